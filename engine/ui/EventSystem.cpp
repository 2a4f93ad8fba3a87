/*
 * Keeps the selected object, collects raycast hits across all canvases and drives pointer input.
 * Process first drops a selection that has become inactive, then hands the step to PointerInput,
 * which holds the pointer data that the queries here read. The event system registers with
 * UISystem while enabled, and Current asks UISystem for the one in charge.
 */
#include "engine/ui/EventSystem.h"

#include "engine/log/Debug.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine
{

EventSystem::EventSystem() : m_Input(std::make_shared<PointerInput>()) {}

// A copy starts with no pointers and no selection.
EventSystem::EventSystem(const EventSystem& other)
    : UIBehaviour(other), m_Input(std::make_shared<PointerInput>()), m_DragThreshold(other.m_DragThreshold)
{
}

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Current()
{
    UISystem* system = UISystem::Find();
    return system ? system->CurrentEventSystem() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* selected)
{
    // The handlers called below may call back into this method. Refusing the nested call keeps
    // each deselect paired with its select.
    if (m_Selecting)
    {
        Debug::LogError("EventSystem: SetSelectedGameObject called while a selection change is running");
        return;
    }
    // Selecting the same object again, or clearing an empty selection, runs no handlers.
    if (m_Selected.Is(selected) || (!selected && !m_Selected))
        return;
    m_Selecting = true;
    ExecuteEvents::Execute<IDeselectHandler>(m_Selected.Get(), [](IDeselectHandler& handler) { handler.OnDeselect(); });
    // Stored between the two calls, so OnDeselect still sees the old object as selected and
    // OnSelect already sees the new one.
    m_Selected = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& handler) { handler.OnSelect(); });
    m_Selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    results.clear();
    UISystem& system = UISystem::Get();
    // Brings pending layout up to date first, so the raycasters test rects where they now belong.
    system.UpdateLayout();
    const UIParts::Freeze freeze;
    for (const GraphicRaycaster* raycaster : system.Raycasters())
        if (raycaster->IsActive())
            raycaster->Raycast(eventData, results);
    // The drawing order covers every canvas, so it alone says what is on top.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // Greater depth comes first: a hit at depth 7 precedes one at depth 3 however far away it
        // is. Distance only settles equal depths, and hits equal in both keep the order in which
        // the raycasters added them.
        if (a.depth != b.depth)
            return a.depth > b.depth;
        return a.distance < b.distance;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    const PointerEventData* data = m_Input->Find(pointerId);
    return data && data->pointerEnter;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const
{
    return m_Input->Find(pointerId);
}

void EventSystem::Process()
{
    if (m_Selected && !m_Selected->ActiveInHierarchy())
        SetSelectedGameObject(nullptr);
    // A handler may destroy this event system at once; the pointers finish their step first.
    const std::shared_ptr<PointerInput> input = m_Input;
    input->Process(*this);
}

void EventSystem::OnEnable()
{
    UISystem::Get().AddEventSystem(*this);
}

void EventSystem::OnDisable()
{
    // Pointers are released and the selection cleared before removal, so deselect handlers run
    // while this event system is still registered.
    m_Input->Release(*this);
    SetSelectedGameObject(nullptr);
    if (UISystem* system = UISystem::Find())
        system->RemoveEventSystem(*this);
}

} // namespace engine
