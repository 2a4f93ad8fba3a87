/*
 * Turns each frame's touches, or the mouse when there are none, into calls on the event handlers
 * of UI objects. Process takes one pointer at a time: it updates the position, raycasts, then runs
 * Press, ReleasePress, EnterExit and Drag as the input calls for. A PointerEventData per pointer
 * carries the state from frame to frame. When Release is called from a handler, m_Released cuts
 * the remaining steps short, and the pointer map is cleared at the end of Process.
 */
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
// Finds the nearest common ancestor, counting the objects themselves: if a is the parent of b, the
// result is a. A null on either side gives null.
GameObject* CommonRoot(GameObject* a, GameObject* b)
{
    for (GameObject* x = a; x; x = x->ParentObject())
        for (GameObject* y = b; y; y = y->ParentObject())
            if (x == y)
                return x;
    return nullptr;
}
} // namespace

// The result points into m_Pointers, so it must not be kept: the entry goes when its finger lifts
// or the pointers are released.
const PointerEventData* PointerInput::Find(int pointerId) const
{
    auto it = m_Pointers.find(pointerId);
    return it == m_Pointers.end() ? nullptr : &it->second;
}

PointerEventData& PointerInput::Pointer(int pointerId, bool& created)
{
    // An existing entry is left alone, so press, hover and click state lives on between frames;
    // `created` tells the caller there is no earlier position to take a delta from.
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
    // While this is set Release keeps the map entries, because the steps below hold references to
    // them.
    m_Processing = true;
    m_Released = false;
    if (!ProcessTouches(system) && !m_Released && Input::MousePresent())
        ProcessMouse(system);
    m_Processing = false;
    if (m_Released)
        m_Pointers.clear();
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
        // A finger moving from (100, 200) to (104, 203) gives (4, 3). A new touch has no earlier
        // point of its own, and zero keeps it from reading as a jump.
        data.delta = (created || pressed) ? Vector2(0.f) : touch.position - data.position;
        data.position = touch.position;
        Raycast(system, data);
        if (pressed)
            Press(system, data, true);
        if (released && !m_Released)
        {
            ReleasePress(data, true);
            // `data` is dead once erased, hence the continue. The click count goes with it, so a
            // finger's next tap starts again at 1. After a Release the entry is left for Process
            // to clear.
            if (!m_Released)
                m_Pointers.erase(touch.fingerId);
            continue;
        }
        if (!m_Released)
            EnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
        if (!m_Released)
            Drag(system, data);
        if (m_Released)
            break; // a handler turned the event system off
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
    // Comes after the press check, so a click that goes down and up within one frame is still
    // delivered. The mouse goes on hovering after a release, so nothing is exited.
    if (Input::GetMouseButtonUp(0) && !m_Released)
        ReleasePress(data, false);
    if (!m_Released)
        EnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
    if (!m_Released)
        Drag(system, data);
}

// Handlers may destroy objects or turn the event system off at any call, so objects are held
// weakly across calls and m_Released is checked after them.
void PointerInput::Press(EventSystem& system, PointerEventData& data, bool enterOnPress)
{
    const Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;
    data.eligibleForClick = true;
    data.delta = Vector2(0.f);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing elsewhere than on the selected object drops the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over.Get()) != system.CurrentSelectedGameObject())
        system.SetSelectedGameObject(nullptr);
    // A finger hovers over nothing before it lands, so its enter calls are made here, ahead of
    // OnPointerDown.
    if (enterOnPress && !m_Released)
        EnterExit(data, over.Get());
    if (m_Released)
        return;

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over.Get(), [&data](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    if (m_Released)
        return;
    // An object that handles clicks but not presses still has to be recorded as pressed, or
    // ReleasePress would find no match for its click.
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());

    const float now = Time::UnscaledSeconds();
    // Counts presses, not releases: a second press on the same object within DoubleClickTime gives
    // 2, a third 3. Another object or a longer wait starts again at 1.
    if (pressed && data.lastPress.Is(pressed) && now - data.clickTime < DoubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;

    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.Get());
    // Runs before any drag starts, so the handler can still change `data`, for example clear
    // useDragThreshold, which Drag reads later.
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&data](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
}

void PointerInput::ReleasePress(PointerEventData& data, bool exitOnRelease)
{
    const Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;
    const Ref<GameObject> pressed = data.pointerPress;
    const Ref<GameObject> dragged = data.pointerDrag;
    m_Releasing = &data;
    ExecuteEvents::Execute<IPointerUpHandler>(pressed.Get(),
                                              [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });

    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    // A click needs the release to resolve to the same click handler as the press. Only when there
    // is no click can a running drag become a drop on whatever lies under the pointer.
    if (pressed && pressed.Get() == clickTarget && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed.Get(), [&data](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    else if (dragged && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over.Get(),
                                                      [&data](IDropHandler& handler) { handler.OnDrop(data); });

    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // The press fields are already cleared when OnEndDrag runs, while dragging and pointerDrag
    // stay set until it returns.
    if (dragged && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(dragged.Get(),
                                                [&data](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    m_Releasing = nullptr;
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
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 <
        // 100 and waits, while (6, 8) gives 100 and starts the drag. Distance counts from the
        // press, so slow movement adds up.
        if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragged, [&data](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        if (m_Released)
            return;
        data.dragging = true;
        // Read again because OnBeginDrag may have destroyed the object or changed pointerDrag.
        dragged = data.pointerDrag.Get();
    }
    // Once dragging, the press no longer leads to a click.
    if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != dragged)
    {
        // Only a press held by another object is cancelled. An object that takes both press and
        // drag keeps its press, and can still be clicked on release.
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (m_Released)
        return;
    if ((dragged = data.pointerDrag.Get()))
        ExecuteEvents::Execute<IDragHandler>(dragged, [&data](IDragHandler& handler) { handler.OnDrag(data); });
}

void PointerInput::EnterExit(PointerEventData& data, GameObject* entered)
{
    // Held weakly because the exit handlers below may destroy the object; `entered` is fetched
    // from it again after they ran.
    const Ref<GameObject> target(entered);
    GameObject* current = data.pointerEnter.Get();
    if (!entered || !current)
    {
        // Also reached when the entered object was destroyed: its ancestors may still be hovered,
        // so the recorded list is used instead of the parent chain. Moving the list out keeps
        // handlers from changing it during the loop.
        const std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<GameObject>& object : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(
                object.Get(), [&data](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
        data.pointerEnter = nullptr;
        entered = target.Get();
        if (!entered)
            return;
        current = nullptr;
    }
    if (current == entered)
        return;
    // Moving between two children of one panel exits the first and enters the second; the panel,
    // as common root, gets neither call. With no current object the root is null and the whole
    // chain is entered.
    GameObject* root = CommonRoot(current, entered);
    auto chain = [root](GameObject* from) {
        std::vector<Ref<GameObject>> objects;
        for (GameObject* object = from; object && object != root; object = object->ParentObject())
            objects.emplace_back(object);
        return objects;
    };
    // Both chains are taken before any handler runs, since handlers may reparent or destroy
    // objects.
    const std::vector<Ref<GameObject>> left = chain(current);
    const std::vector<Ref<GameObject>> joined = chain(entered);
    for (const Ref<GameObject>& object : left)
    {
        std::erase_if(data.hovered, [&object](const Ref<GameObject>& h) { return !h || h.Is(object.Get()); });
        ExecuteEvents::Execute<IPointerExitHandler>(
            object.Get(), [&data](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
    }
    data.pointerEnter = target;
    for (const Ref<GameObject>& object : joined)
    {
        data.hovered.push_back(object);
        ExecuteEvents::Execute<IPointerEnterHandler>(
            object.Get(), [&data](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
    }
}

void PointerInput::Release(EventSystem&)
{
    if (m_Released)
        return;
    // Set before the loop, so a Release called again by one of the handlers below returns at once.
    m_Released = true;
    for (auto& [id, data] : m_Pointers)
    {
        if (&data == m_Releasing)
            continue; // its release is running and ends it
        if (data.pointerPress || data.pointerDrag)
            ReleasePress(data, true);
        else
            EnterExit(data, nullptr);
    }
    // A pointer being processed stays until Process returns.
    if (!m_Processing)
        m_Pointers.clear();
}

} // namespace engine
