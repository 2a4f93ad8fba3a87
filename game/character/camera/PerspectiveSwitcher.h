#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine
{
class Camera;
}

// A developer toggle on a camera: each press of the space bar blends its projection between
// orthographic and perspective over 0.3 s.
class PerspectiveSwitcher : public engine::Behaviour
{
    ENGINE_COMPONENT(PerspectiveSwitcher)
public:
    static constexpr float kBlendSeconds = 0.3f;
    static constexpr float kEase = 8.f;

    float fov = 60.f;
    float near = 0.3f;
    float far = 1000.f;
    float orthographicSize = 50.f;
    float aspect = 1.f;
    engine::Matrix4x4 ortho{1.f};
    engine::Matrix4x4 perspective{1.f};
    bool orthoOn = false;
    engine::Ref<engine::Camera> m_Camera;

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;
    // The two matrices from the settings and the screen's aspect.
    void ComputeMatrices();
};
