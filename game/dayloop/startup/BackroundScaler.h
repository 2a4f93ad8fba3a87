#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"

// Scales the gameplay background with the screen's width, so it covers any phone's screen.
class BackroundScaler : public engine::Behaviour
{
    ENGINE_COMPONENT(BackroundScaler)
public:
    static constexpr float kLogBase = 2.f;

    void Update() override;

    engine::Vector2 m_ReferenceResolution{1080.f, 1920.f};
    float scaleFactor = 1.f;
};
