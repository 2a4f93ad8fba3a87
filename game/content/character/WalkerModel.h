#pragma once
#include "game/content/CustomerLooks.h"

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

// The walking customer: a copy of a customer look standing on her own feet in metres (no
// chair, no game scale), with hinged legs and arms under "Model" and an animator whose states
// "TTG_walk1" (a looping stride) and "TTB_wave" (the right hand waving) CharacterController_
// plays. Her model faces backwards in her own frame, so the walker's turns face her the way
// she goes.
class WalkerModel
{
public:
    static constexpr float kHipHeight = 0.9f;

    static engine::GameObject* Build(const CustomerLooks::Look& look, engine::Transform* parent);
};
