#pragma once
#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <vector>

namespace engine
{

// The device state behind Input and InputInjector: the queue of raw events and the frame state
// made from them. One per engine, sampled in its FramePhase::Input. Internal to the input module.
class InputState : public EngineService
{
public:
    // Runs before every other input hook, so they all read this frame's devices.
    static constexpr int SampleHookOrder = -1000;

    enum class EventKind
    {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        MouseScroll,
        KeyDown,
        KeyUp,
        Acceleration,
    };
    struct Event
    {
        EventKind kind;
        int id; // finger, button or key
        Vector3 value;
    };

    static constexpr int MouseButtons = 3;
    static constexpr int KeyCount = static_cast<int>(KeyCode::Count);

    static InputState& Get();

    void Queue(const Event& event) { m_Queue.push_back(event); }
    void Sample(float deltaTime);

    const std::vector<Touch>& Touches() const { return m_Touches; }
    bool multiTouch = true;
    bool simulateMouse = true;

    struct ButtonState
    {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    // Inside a fixed step these answer with the fixed steps' edges (see m_FixedMouse).
    const ButtonState& Mouse(int button) const;
    const ButtonState& Key(int key) const;
    Vector2 MousePosition() const { return m_MousePosition; }
    Vector2 MouseDelta() const { return m_MousePosition - m_MousePositionAtFrameStart; }
    Vector2 ScrollDelta() const { return m_ScrollDelta; }
    Vector3 Acceleration() const { return m_Acceleration; }
    bool MouseSeen() const { return m_MouseSeen; }

private:
    // A target is a finger, a button or a key; once one of its events waits for the next frame,
    // every later event of the same target waits too, so order is kept.
    struct Target
    {
        int kind; // 0 finger, 1 mouse button, 2 key
        int id;
        bool operator==(const Target&) const = default;
    };
    static Target TargetOf(const Event& event);
    // False when the event has to wait for the next sample.
    bool Apply(const Event& event);
    bool ApplyTouch(const Event& event);
    static bool ApplyButton(ButtonState& button, bool pressed);
    Touch* FindTouch(int fingerId);
    void DriveMouseFromTouch();

    std::vector<Event> m_Queue;
    std::vector<Event> m_Deferred;
    std::vector<Target> m_DeferredTargets;
    std::vector<Touch> m_Touches;
    std::vector<int> m_IgnoredFingers; // fingers refused while multi-touch is off
    std::vector<int> m_ChangedFingers; // fingers that began or ended in this sample
    std::array<ButtonState, MouseButtons> m_DeviceMouse{};
    std::array<ButtonState, MouseButtons> m_Mouse{};
    std::array<ButtonState, KeyCount> m_Keys{};
    int m_MouseFinger = -1;
    Vector2 m_MousePosition{0.f};
    Vector2 m_MousePositionAtFrameStart{0.f};
    Vector2 m_ScrollDelta{0.f};
    Vector3 m_Acceleration{0.f};
    float m_DeltaTime = 0.f;
    bool m_MouseSeen = false;
    // What the fixed steps see: every fixed step of a frame sees that frame's presses and
    // releases; the edges of a frame that ran no fixed step are carried to the next fixed step,
    // so a tool stepping in FixedUpdate never misses a tap. Held states are always current.
    std::array<ButtonState, MouseButtons> m_FixedMouse{};
    std::array<ButtonState, KeyCount> m_FixedKeys{};
    bool m_FixedStepSinceSample = true;
    void CarryFixedEdges();
    PhaseHook m_SampleHook; // none without an engine
    PhaseHook m_FixedStepHook;
};

} // namespace engine
