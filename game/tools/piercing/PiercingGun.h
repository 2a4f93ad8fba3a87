#pragma once
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "game/tools/framework/AbstractTool.h"

#include <memory>
#include <vector>

class GameplayController;
class PiercingPoint;

// The ear piercing (Tool11): the player chooses an ear with a sideways drag, which turns the
// customer; holds the gun over a marked spot until its ring fills, the gun fires and an earring
// goes in; when the first ear's marked spots are done the work moves to the other ear (entry i
// of the left ear is the twin of entry i of the right), and both done completes the treatment.
//
// After a reset an ear whose marked spots are all pierced already counts as done: choosing it
// moves the work to the other ear, and with both done the next held step completes.
class PiercingGun : public AbstractTool
{
    ENGINE_COMPONENT(PiercingGun)

public:
    static constexpr float DragFactor = 0.001f;
    static constexpr float SeeThrough = 0.3f;

    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool status) override;
    // The transparent look for any value but 1.
    void SetTransparent(float val);

    void FixedUpdate() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Rigidbody> m_ToolRigidbody;
    engine::Ref<engine::Transform> m_ToolObjectForRotation;
    // Blend shape 0 is the trigger pulled.
    engine::Ref<engine::SkinnedMeshRenderer> m_ToolRenderer;
    std::shared_ptr<engine::Material> opaqueMaterial;
    std::shared_ptr<engine::Material> transparentMaterial;
    engine::Ref<engine::GameObject> circle;
    engine::Ref<engine::Image> fillCircle;
    // The nozzle that travels to the spot when the gun fires.
    engine::Ref<engine::Transform> piercingToolObject;
    engine::Ref<PiercingPoint> m_CurrentPiercing;
    bool holdingTap = false;
    engine::Ref<GameplayController> m_Gameplay;
    // Aim time needed, in 0.1 a physics step of contact.
    float timeBeforePierce = 5.f;
    int numberOfPiercings = 0;
    bool currentSideIsRight = true;
    bool isFirstSideComplete = false;
    bool isPiercingCompleted = false;
    bool isToolAnimationRunning = false;
    bool isSideSelected = false;
    float toolMaterialTransparency = 1.f;
    std::vector<engine::Ref<engine::GameObject>> earingTemplates;
    engine::Ref<engine::GameObject> earningToUse;
    float timeOnPiercePoint = 0.f;

protected:
    void OnDragged(engine::Vector2 delta) override { AccumulateDrag(delta, DragFactor); }
    void OnTapHoldStart() override;
    void OnTapHoldEnd() override { holdingTap = false; }

private:
    void OnSpotStay(engine::Collider& other);
    void OnSpotExit(engine::Collider& other);
    void ChooseSide(bool right);
    // Moves the work on while the current ear has no pierceable marked spot: to the other ear,
    // or to completion when the first ear was done already.
    void CheckSideDone();
    bool EarHasPierceableSpot(bool right) const;
    void SetEarColliders(bool right);
    void Pierce(PiercingPoint& spot);
    void SetTriggerPull(float weight);

    engine::Sequence m_PierceSequence;
    // The camera was lowered for this showing (once, raised again on hide).
    bool m_CameraLowered = false;
};
