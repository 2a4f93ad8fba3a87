#pragma once
#include <functional>

namespace engine
{
class Engine;
}

// A component's window among the developer panels: opened in OnEnable, closed in OnDisable.
// Outside a development build opening does nothing. A copy (an instantiated panel) starts
// closed, as its original's window is not its own.
class DeveloperGuiSlot
{
public:
    DeveloperGuiSlot() = default;
    DeveloperGuiSlot(const DeveloperGuiSlot&) {}
    DeveloperGuiSlot& operator=(const DeveloperGuiSlot&) = delete;
    ~DeveloperGuiSlot() { Close(); }

    void Open(std::function<void()> draw);
    void Close();
    bool IsOpen() const { return m_Token != 0; }

private:
    int m_Token = 0;
    const engine::Engine* m_Engine = nullptr;
};
