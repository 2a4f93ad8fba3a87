#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/ParticleSystem.h"
#include "game/tools/framework/AbstractTool.h"

#include <memory>
#include <vector>

class BlackheadsWaxStrip;
class CharacterBlackheads;
class GameplayController;

// The blackhead treatment (Tool6): first the nose strip (BlackheadsWaxStrip, which this tool
// shows, loads and resets) takes the small blackheads away; then the tweezer comes, and the
// player drags it onto each large blackhead, which it latches onto and pulls out with further
// dragging. Removing the last one completes the treatment 0.1 s later.
class BlackheadsTweezer : public AbstractTool
{
    ENGINE_COMPONENT(BlackheadsTweezer)

public:
    static constexpr float DragFactor = 0.003f;
    static constexpr float PullFactor = 0.0035f;
    // Pull distance that takes a latched blackhead out.
    static constexpr float PullToRemove = 0.05f;

    BlackheadsTweezer();

    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool status) override;

    void OnStripSnapped();
    void OnStripCompleted();
    void SetTransparent(float val);
    // Not called by the tweezer's own steps.
    void UpdateToolRotation();

    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Transform> m_StripStartPoint;
    engine::Ref<BlackheadsWaxStrip> m_MaskStrip;
    engine::Ref<engine::Transform> m_ToolModel;
    engine::Ref<engine::GameObject> m_Colliders;
    engine::Ref<engine::Rigidbody> m_ToolRigidbody;
    engine::Ref<engine::ParticleSystem> m_StarsParticle;
    engine::Ref<engine::ParticleSystem> m_SkinParticle;
    engine::Ref<engine::ParticleSystem> m_BlackheadParticle;
    engine::Ref<engine::Animator> m_Animator;
    bool holdingTap = false;
    bool pickingBlackhead = false;
    bool blackheadFound = false;
    int m_BlackheadsCount = 0;
    int m_RemainingBlackheadsCount = 0;
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<CharacterBlackheads> m_Blackheads;
    engine::Ref<engine::Transform> m_CurrentBlackhead;
    float m_BlackheadMovement = 0.f;
    std::vector<std::shared_ptr<engine::Material>> toolMaterials;
    engine::Ref<GameplayController> m_Gameplay;
    bool isComplete = false;
    engine::Ref<engine::GameObject> m_NewToolSkin;
    // 45 degrees about x: up turned halfway to back.
    engine::Quaternion blackheadPickRotation;

protected:
    void OnDragged(engine::Vector2 delta) override;
    void OnTapHoldStart() override;
    void OnTapHoldEnd() override;

private:
    void LoadSkin();
    void Latch();
    void RemoveBlackhead();
    void UpdateProgress();
    void OnBlackheadStay(engine::Collider& other);
    void OnContactWithoutEffect(engine::Collider&) {}
    void OnCollisionWithoutEffect(const engine::Collision&) {}
    void StopBody();
    void SetPicking(bool picking);
};
