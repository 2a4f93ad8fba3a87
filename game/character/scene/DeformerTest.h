#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>

namespace engine
{
class Camera;
class Material;
class Transform;
} // namespace engine

// While the left mouse button is held, casts a ray through the pointer and hands the hit point
// to the material's "_HitPosition" (a deforming shader's centre).
class DeformerTest : public engine::Behaviour
{
    ENGINE_COMPONENT(DeformerTest)
public:
    static constexpr float kRayLength = 100.f;

    void Update() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Camera> mainCamera;
    std::shared_ptr<engine::Material> mat;
    // Set in the scene, not used.
    engine::Ref<engine::Transform> deformer;
    engine::Ref<engine::Transform> skinnedDeformer;
};
