/*
 * Builds each frame's input state from queued device events. A sample first clears the previous
 * frame's changes, then applies the events that had to wait, followed by the new ones, and puts
 * back any event whose change cannot be shown in this frame. Afterwards it settles the touch
 * phases, lets a touch drive the mouse, and updates the separate button view read by fixed steps.
 * That order matters, since each stage reads what the one before it left.
 */
#include "engine/input/InputState.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace engine
{

namespace
{
bool IsFinished(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

template <class T> bool Contains(const std::vector<T>& values, const T& value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
} // namespace

InputState& InputState::Get()
{
    // Without an engine, one shared state is used that has no hooks, so it advances only when
    // Sample is called directly.
    if (!Engine::HasCurrent())
    {
        static InputState withoutEngine;
        return withoutEngine;
    }
    Engine& engine = Engine::Current();
    if (InputState* state = engine.FindService<InputState>())
        return *state;
    InputState& state = engine.Service<InputState>();
    // The hooks are attached only when the engine had no InputState yet; later calls return above,
    // so a frame is not sampled twice by this path. They are stored in the state that their
    // lambdas refer to.
    state.m_SampleHook =
        engine.AddScopedPhaseHook(FramePhase::Input, [&state] { state.Sample(Time::UnscaledDeltaTime()); }, SampleHookOrder);
    state.m_FixedStepHook = engine.AddScopedPhaseHook(FramePhase::FixedUpdate, [&state] { state.m_FixedStepSinceSample = true; });
    return state;
}

// The kind keeps equal numbers apart, so finger 1, button 1 and key 1 do not hold each other up.
// Moves of the mouse, scrolls and acceleration get -1 and never wait.
InputState::Target InputState::TargetOf(const Event& event)
{
    switch (event.kind)
    {
    case EventKind::TouchDown:
    case EventKind::TouchMove:
    case EventKind::TouchUp:
    case EventKind::TouchCancel:
        return {0, event.id};
    case EventKind::MouseDown:
    case EventKind::MouseUp:
        return {1, event.id};
    case EventKind::KeyDown:
    case EventKind::KeyUp:
        return {2, event.id};
    default:
        return {-1, 0};
    }
}

void InputState::Sample(float deltaTime)
{
    m_DeltaTime = deltaTime;
    // An ended or canceled touch stays readable for the frame that reported it and is removed
    // here, at the start of the next.
    std::erase_if(m_Touches, IsFinished);
    for (Touch& touch : m_Touches)
    {
        touch.deltaPosition = Vector2(0.f);
        touch.deltaTime = deltaTime;
    }
    for (ButtonState& button : m_DeviceMouse)
        button.down = button.up = false;
    for (ButtonState& key : m_Keys)
        key.down = key.up = false;
    // Taken before any event is applied, so MouseDelta() covers all the motion of this sample,
    // including motion from a touch that drives the mouse.
    m_MousePositionAtFrameStart = m_MousePosition;
    m_ScrollDelta = Vector2(0.f);
    m_ChangedFingers.clear();
    m_DeferredTargets.clear();

    // Waiting events go ahead of newly queued ones because they are older. m_Deferred is emptied
    // so that the loop can refill it for the next sample.
    std::vector<Event> events = std::move(m_Deferred);
    m_Deferred.clear();
    events.insert(events.end(), m_Queue.begin(), m_Queue.end());
    m_Queue.clear();
    for (const Event& event : events)
    {
        const Target target = TargetOf(event);
        // Take press, release, press of one key in a single sample. The press applies, the release
        // must wait, and the second press waits behind it. The next sample shows the release and
        // defers the press again, so the three changes appear over three frames.
        const bool waiting = target.kind >= 0 && Contains(m_DeferredTargets, target);
        if (waiting || !Apply(event))
        {
            m_Deferred.push_back(event);
            if (!waiting)
                m_DeferredTargets.push_back(target);
        }
    }

    // Fingers that began or ended keep that phase. For the others the net motion decides: moves of
    // +5 and -5 pixels in one sample cancel out and give Stationary.
    for (Touch& touch : m_Touches)
        if (!Contains(m_ChangedFingers, touch.fingerId))
            touch.phase = touch.deltaPosition == Vector2(0.f) ? TouchPhase::Stationary : TouchPhase::Moved;
    // Has to run before CarryFixedEdges, which copies the m_Mouse array that is filled here.
    DriveMouseFromTouch();
    CarryFixedEdges();
}

// The index is not checked, so callers must pass 0 to MouseButtons - 1.
const InputState::ButtonState& InputState::Mouse(int button) const
{
    return Time::InFixedTimeStep() ? m_FixedMouse[size_t(button)] : m_Mouse[size_t(button)];
}

const InputState::ButtonState& InputState::Key(int key) const
{
    return Time::InFixedTimeStep() ? m_FixedKeys[size_t(key)] : m_Keys[size_t(key)];
}

void InputState::CarryFixedEdges()
{
    auto carry = [this](auto& fixed, const auto& frame)
    {
        for (size_t i = 0; i < frame.size(); ++i)
        {
            ButtonState& to = fixed[i];
            const ButtonState& from = frame[i];
            to.held = from.held;
            // Suppose a press is sampled in frame 1, which runs no fixed step. In frame 2
            // from.down is false, but the flag is still false and to.down is true, so the edge
            // survives. Once a fixed step has run, the next sample drops it. If press and release
            // both pass without a fixed step, down and up are true together.
            to.down = from.down || (!m_FixedStepSinceSample && to.down);
            to.up = from.up || (!m_FixedStepSinceSample && to.up);
        }
    };
    carry(m_FixedMouse, m_Mouse);
    carry(m_FixedKeys, m_Keys);
    // Reset only after both carries, since each of them reads the flag.
    m_FixedStepSinceSample = false;
}

bool InputState::Apply(const Event& event)
{
    switch (event.kind)
    {
    case EventKind::TouchDown:
    case EventKind::TouchMove:
    case EventKind::TouchUp:
    case EventKind::TouchCancel:
        return ApplyTouch(event);
    case EventKind::MouseMove:
        m_MousePosition = Vector2(event.value);
        m_MouseSeen = true;
        return true;
    case EventKind::MouseScroll:
        m_ScrollDelta += Vector2(event.value);
        return true;
    case EventKind::MouseDown:
    case EventKind::MouseUp:
        m_MouseSeen = true;
        // The id is used as an index unchecked; InputInjector filters it before queueing.
        return ApplyButton(m_DeviceMouse[event.id], event.kind == EventKind::MouseDown);
    case EventKind::KeyDown:
    case EventKind::KeyUp:
        return ApplyButton(m_Keys[event.id], event.kind == EventKind::KeyDown);
    case EventKind::Acceleration:
        m_Acceleration = event.value;
        return true;
    }
    return true;
}

bool InputState::ApplyButton(ButtonState& button, bool pressed)
{
    if (pressed == button.held)
        return true; // a repeat of the state it is already in
    if (pressed ? button.up : button.down)
        return false; // changed back within one frame: the second change is next frame's
    button.held = pressed;
    (pressed ? button.down : button.up) = true;
    return true;
}

bool InputState::ApplyTouch(const Event& event)
{
    const int finger = event.id;
    const Vector2 position(event.value);
    // A refused finger stays refused until it lifts or is canceled, even if the accepted finger
    // leaves first. Its events count as handled, so they are not deferred.
    if (Contains(m_IgnoredFingers, finger))
    {
        if (event.kind == EventKind::TouchUp || event.kind == EventKind::TouchCancel)
            std::erase(m_IgnoredFingers, finger);
        return true;
    }
    Touch* touch = FindTouch(finger);
    const bool changedThisFrame = Contains(m_ChangedFingers, finger);

    if (event.kind == EventKind::TouchDown)
    {
        if (touch && IsFinished(*touch))
            return false; // the finger id comes back before its old touch was reported gone
        // A second TouchDown for a finger that is already down acts as a move and does not create
        // a duplicate touch.
        if (touch)
        {
            touch->deltaPosition += position - touch->position;
            touch->position = position;
            return true;
        }
        if (!multiTouch && !m_Touches.empty())
        {
            // If every remaining touch has just ended, the new finger waits one frame and then
            // begins normally, once the old touches have been removed. Otherwise it is refused.
            const bool allEnding = std::all_of(m_Touches.begin(), m_Touches.end(), IsFinished);
            if (allEnding)
                return false;
            m_IgnoredFingers.push_back(finger);
            return true;
        }
        Touch added;
        added.fingerId = finger;
        added.position = added.rawPosition = position;
        added.deltaTime = m_DeltaTime;
        added.phase = TouchPhase::Began;
        m_Touches.push_back(added);
        m_ChangedFingers.push_back(finger);
        return true;
    }
    // Moves and releases of a finger that has no live touch are dropped.
    if (!touch || IsFinished(*touch))
        return true;
    if (event.kind != EventKind::TouchMove && changedThisFrame && touch->phase == TouchPhase::Began)
        return false; // a tap inside one frame: report the release next frame
    if (event.kind != EventKind::TouchCancel)
    {
        // Deltas accumulate: moves from 10 to 14 and then to 20 in one sample give 10.
        touch->deltaPosition += position - touch->position;
        touch->position = position;
    }
    if (event.kind == EventKind::TouchMove)
        return true;
    touch->phase = event.kind == EventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
    m_ChangedFingers.push_back(finger);
    return true;
}

// The pointer refers into m_Touches and must not be kept across an insertion or removal.
Touch* InputState::FindTouch(int fingerId)
{
    for (Touch& touch : m_Touches)
        if (touch.fingerId == fingerId)
            return &touch;
    return nullptr;
}

void InputState::DriveMouseFromTouch()
{
    // Starting from the device's own buttons each time keeps touch presses out of m_DeviceMouse,
    // so they vanish by themselves when the touch does.
    m_Mouse = m_DeviceMouse;
    if (!simulateMouse)
        return;
    // Only a touch that begins in this sample can take over the mouse. When the driving finger
    // lifts, another finger already resting on the screen does not replace it.
    if (m_MouseFinger < 0)
        for (const Touch& touch : m_Touches)
            if (touch.phase == TouchPhase::Began)
            {
                m_MouseFinger = touch.fingerId;
                break;
            }
    const Touch* touch = m_MouseFinger >= 0 ? FindTouch(m_MouseFinger) : nullptr;
    if (!touch)
    {
        m_MouseFinger = -1;
        return;
    }
    m_MousePosition = touch->position;
    ButtonState& button = m_Mouse[0];
    if (touch->phase == TouchPhase::Began)
        button.down = true;
    // On the release frame held is left as the real mouse has it, and the finger is let go so that
    // a later touch can drive the mouse.
    if (IsFinished(*touch))
    {
        button.up = true;
        m_MouseFinger = -1;
    }
    else
    {
        button.held = true;
    }
}

} // namespace engine
