#pragma once
#include "engine/object/Behaviour.h"

// Lets only the opaque pixels of the image beside it take touches.
class AlphaHitButton : public engine::Behaviour
{
    ENGINE_COMPONENT(AlphaHitButton)
public:
    void Start() override;

    float m_MinAlphaForHit = 1.f;
};
