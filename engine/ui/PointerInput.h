#pragma once
#include "engine/ui/PointerEventData.h"

#include <unordered_map>
#include <vector>

namespace engine
{

class EventSystem;

// The pointer side of the event system: one event record per finger (and one for the mouse
// when a mouse is present), and the press, click, drag and hover sequences made from them.
class PointerInput
{
public:
    static constexpr int MousePointerId = -1;
    static constexpr float DoubleClickTime = 0.3f;

    void Process(EventSystem& system);
    // Ends every press and hover, as when the event system goes away.
    void Release(EventSystem& system);
    const PointerEventData* Find(int pointerId) const;

private:
    bool ProcessTouches(EventSystem& system);
    void ProcessMouse(EventSystem& system);
    PointerEventData& Pointer(int pointerId, bool& created);
    void Raycast(const EventSystem& system, PointerEventData& data);
    void Press(EventSystem& system, PointerEventData& data, bool enterOnPress);
    void ReleasePress(PointerEventData& data, bool exitOnRelease);
    void Drag(const EventSystem& system, PointerEventData& data);
    void EnterExit(PointerEventData& data, GameObject* entered);

    std::unordered_map<int, PointerEventData> m_Pointers;
    std::vector<RaycastResult> m_Hits;
    bool m_Processing = false;
    bool m_Released = false; // the event system went off: every press and hover has ended
    const PointerEventData* m_Releasing = nullptr;
};

} // namespace engine
