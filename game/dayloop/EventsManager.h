#pragma once
#include "engine/events/Event.h"
#include "engine/math/MathTypes.h"
#include "game/core/CharacterBodyPart.h"

namespace engine
{
class Object;
}

// The argument types of the scene-wide events.
class BoolEvent : public engine::Event<bool>
{
};
class VectorEvent : public engine::Event<engine::Vector3>
{
};
class ObjectEvent : public engine::Event<engine::Object*>
{
};
class CharacterBodyPartEvent : public engine::Event<CharacterBodyPart>
{
};

// Moments of play that tools, the customer, the camera and the level flow tell each other about
// without holding references to each other. The events live for the whole run; components add
// their handlers while enabled and remove them when disabled.
class EventsManager
{
public:
    // The face's deformed mesh must be baked into its collider again.
    static inline engine::Event<> OnBakeFaceColliderMesh;
    static inline CharacterBodyPartEvent OnBodyPartClicked;
    // An eye brush was put away, or an eye tool disabled.
    static inline engine::Event<> OnMakeupTakeOut;
    // The eyeliner's shown (true) or hidden state.
    static inline BoolEvent OnEyelinerTool;
    // The world position of the eye brush's tip, on every step it paints.
    static inline VectorEvent OnMakeUpTool;
    // The procedure (an AbstractProcedure) that has just been shown; never empty.
    static inline ObjectEvent OnToolSwitched;
    // The served customer has left.
    static inline engine::Event<> OnCharacterMovedOut;
    // The served customer starts to walk out.
    static inline engine::Event<> OnCharacterMovedOutStart;
    // Each hit test of the hair spray: true when it hits the head.
    static inline BoolEvent OnHairSpray;
};
