#pragma once
#include "engine/core/Engine.h"
#include "game/core/debug/DeveloperGuiSlot.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The in-game options panel: named actions in categories, drawn as one developer window. An
// action with a confirmation text runs only after the tester has confirmed it.
class DebugOptions : public engine::EngineService
{
public:
    struct Option
    {
        std::string name;
        std::string category;
        int sortPriority = 0;
        std::function<void()> action;
        std::string confirmation; // empty: runs at once
    };

    DebugOptions();
    static DebugOptions& Get() { return engine::Engine::Current().Service<DebugOptions>(); }

    // An option of the same name and category is replaced.
    void AddOption(Option option);
    // Categories in first-added order; within one, by sort priority, then as added.
    std::vector<const Option*> OptionsInOrder() const;
    const Option* Find(std::string_view name) const;

    // Runs the option, or asks for its confirmation first.
    void Invoke(std::string_view name);
    const Option* PendingConfirmation() const;
    void Confirm();
    void Cancel() { m_Pending.clear(); }

    void OnGUI();

private:
    std::vector<Option> m_Options;
    std::string m_Pending;
    DeveloperGuiSlot m_Gui;
};
