#include "engine/ui/PointerInput.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine
{

namespace
{
GameObject* CommonRoot(GameObject* a, GameObject* b)
{
    for (GameObject* x = a; x; x = x->ParentObject())
        for (GameObject* y = b; y; y = y->ParentObject())
            if (x == y)
                return x;
    return nullptr;
}
} // namespace

const PointerEventData* PointerInput::Find(int pointerId) const
{
    auto it = m_Pointers.find(pointerId);
    return it == m_Pointers.end() ? nullptr : &it->second;
}

PointerEventData& PointerInput::Pointer(int pointerId, bool& created)
{
    auto [it, inserted] = m_Pointers.try_emplace(pointerId);
    created = inserted;
    it->second.pointerId = pointerId;
    return it->second;
}

void PointerInput::Raycast(const EventSystem& system, PointerEventData& data)
{
    m_Hits.clear();
    system.RaycastAll(data, m_Hits);
    data.pointerCurrentRaycast = m_Hits.empty() ? RaycastResult() : m_Hits.front();
}

void PointerInput::Process(EventSystem& system)
{
    if (!ProcessTouches(system) && Input::MousePresent())
        ProcessMouse(system);
}

bool PointerInput::ProcessTouches(EventSystem& system)
{
    const int count = Input::TouchCount();
    for (int i = 0; i < count; ++i)
    {
        const Touch touch = Input::GetTouch(i);
        bool created = false;
        PointerEventData& data = Pointer(touch.fingerId, created);
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        data.Reset();
        data.button = PointerButton::Left;
        data.delta = (created || pressed) ? Vector2(0.f) : touch.position - data.position;
        data.position = touch.position;
        Raycast(system, data);
        if (pressed)
            Press(system, data, true);
        if (released)
        {
            ReleasePress(data, true);
            m_Pointers.erase(touch.fingerId);
            continue;
        }
        EnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
        Drag(system, data);
    }
    return count > 0;
}

void PointerInput::ProcessMouse(EventSystem& system)
{
    bool created = false;
    PointerEventData& data = Pointer(MousePointerId, created);
    const Vector2 position(Input::MousePosition());
    data.Reset();
    data.button = PointerButton::Left;
    data.delta = created ? Vector2(0.f) : position - data.position;
    data.position = position;
    Raycast(system, data);
    if (Input::GetMouseButtonDown(0))
        Press(system, data, false);
    if (Input::GetMouseButtonUp(0))
        ReleasePress(data, false);
    EnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
    Drag(system, data);
}

void PointerInput::Press(EventSystem& system, PointerEventData& data, bool enterOnPress)
{
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    data.delta = Vector2(0.f);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing elsewhere than on the selected object drops the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != system.CurrentSelectedGameObject())
        system.SetSelectedGameObject(nullptr);
    if (enterOnPress)
        EnterExit(data, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&data](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const float now = Time::UnscaledSeconds();
    if (pressed && data.lastPress.Is(pressed) && now - data.clickTime < DoubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;

    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&data](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
}

void PointerInput::ReleasePress(PointerEventData& data, bool exitOnRelease)
{
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });

    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* dragged = data.pointerDrag.Get();
    if (pressed && pressed == clickTarget && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&data](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    else if (dragged && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&data](IDropHandler& handler) { handler.OnDrop(data); });

    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (dragged && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(dragged, [&data](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A finger that lifts is over nothing any more.
    if (exitOnRelease)
        EnterExit(data, nullptr);
}

void PointerInput::Drag(const EventSystem& system, PointerEventData& data)
{
    GameObject* dragged = data.pointerDrag.Get();
    if (!data.IsPointerMoving() || !dragged)
        return;
    if (!data.dragging)
    {
        const float threshold = float(system.PixelDragThreshold());
        const Vector2 moved = data.position - data.pressPosition;
        if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragged, [&data](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        data.dragging = true;
    }
    // Once dragging, the press no longer leads to a click.
    if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != dragged)
    {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if ((dragged = data.pointerDrag.Get()))
        ExecuteEvents::Execute<IDragHandler>(dragged, [&data](IDragHandler& handler) { handler.OnDrag(data); });
}

void PointerInput::EnterExit(PointerEventData& data, GameObject* entered)
{
    GameObject* current = data.pointerEnter.Get();
    if (!entered || !current)
    {
        const std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<GameObject>& object : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(
                object.Get(), [&data](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
        data.pointerEnter = nullptr;
        if (!entered)
            return;
        current = nullptr;
    }
    if (current == entered)
        return;
    GameObject* root = CommonRoot(current, entered);
    for (GameObject* object = current; object && object != root; object = object->ParentObject())
    {
        ExecuteEvents::Execute<IPointerExitHandler>(
            object, [&data](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
        std::erase_if(data.hovered, [object](const Ref<GameObject>& h) { return h.Is(object); });
    }
    data.pointerEnter = entered;
    for (GameObject* object = entered; object && object != root; object = object->ParentObject())
    {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            object, [&data](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
        data.hovered.emplace_back(object);
    }
}

void PointerInput::Release(EventSystem&)
{
    for (auto& [id, data] : m_Pointers)
    {
        if (data.pointerPress || data.pointerDrag)
            ReleasePress(data, true);
        else
            EnterExit(data, nullptr);
    }
    m_Pointers.clear();
}

} // namespace engine
