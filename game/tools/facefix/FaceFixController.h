#pragma once
#include "engine/object/Behaviour.h"

// A scene marker of the face-shape fix; its hooks are empty and it does nothing.
class FaceFixController : public engine::Behaviour
{
    ENGINE_COMPONENT(FaceFixController)

public:
    void Start() override {}
    void Update() override {}
};
