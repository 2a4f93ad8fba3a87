#pragma once
#include "engine/events/Event.h"
#include "engine/math/MathTypes.h"
#include "engine/core/Routine.h"
#include "engine/object/Behaviour.h"

// Turns the first touch into the play input the tools and the camera listen to: a drag every
// frame while a finger is held on the play area, and the start and end of that hold. A touch
// over the interface counts as no touch. The events are static, so listeners need no instance;
// they add their handlers on enable and remove the same ones on disable. Every touch that ends,
// over the interface or not, raises EventsManager::OnBodyPartClicked with None at the end of
// that frame, after every late update: the face-shape fix checks its part on the release first.
//
// The face-shape fix keeps a plain InputManager of its own and calls DragControls every frame
// while the pointer is held, reading MovementDirection.
class InputManager : public engine::Behaviour
{
    ENGINE_COMPONENT(InputManager)
public:
    using OnDragEvent = engine::Event<engine::Vector2>;
    using TapHoldEvent = engine::Event<>;

    static inline OnDragEvent OnDrag;
    static inline TapHoldEvent TapHoldStart;
    static inline TapHoldEvent TapHoldEnd;

    void Awake() override;
    void Update() override;

    void DragControls();
    const engine::Vector3& MovementDirection() const { return m_movementDirection; }

    bool IsPointerOverUIObject(engine::Vector2 currentPosition) const;
    void OnMouseTapHold(bool hold);
    void OnMouseMoved(engine::Vector2 deltaDrag);

    bool TapHold() const { return m_TapHold; }

private:
    engine::Routine ReleaseBodyPart();

    bool m_TapHold = false;
    engine::Vector3 m_movementDirection{0.f};
    engine::Vector3 m_lastMousePosition{0.f};
};
