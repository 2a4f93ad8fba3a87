#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/ParticleSystem.h"
#include "game/tools/trimmers/HeldTool.h"

#include <memory>
#include <vector>

class GameplayController;

// The clipper of the eyebrow and the beard trimmer: held, it turns see-through and, 0.1 s
// after the hold began, switches on its cutting bodies (a trigger for extra hair, one for the
// final hair, and a solid margin around the blade); released, it switches them off again.
class TrimmerTool : public HeldTool
{
public:
    TrimmerTool() = default;
    TrimmerTool(const TrimmerTool& other) = default;

    void SetTransparent(float val);
    void Start() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    static constexpr float DragFactor = 0.0125f;

    // Burst of cut hairs; it leaves the tool before the first frame so particles stay behind.
    engine::Ref<engine::ParticleSystem> m_EyebrowParticle;
    engine::Ref<engine::GameObject> m_Colliders;
    engine::Ref<engine::Rigidbody> rb_ExtraHair;
    engine::Ref<engine::Rigidbody> rb_FinalHair;
    engine::Ref<engine::Rigidbody> rb_CuttingMargin;
    std::vector<std::shared_ptr<engine::Material>> toolMaterials;
    engine::Ref<GameplayController> m_Gameplay;
    bool isComplete = false;
    bool canPlayTrimmerSound = false;

protected:
    // Parked, colliders off, opaque, the controller fetched.
    void InitializeTrimmer();
    // Parked and visible again, colliders off, opaque, not complete.
    void ResetTrimmer();
    void OnDragged(engine::Vector2 delta) override;
    void OnTapHoldStart() override;
    void OnTapHoldEnd() override;
    // The touch handlers and the three contact relays, added on enable and removed on disable.
    void AddListeners();
    void RemoveListeners();
    virtual void ExtraHairTriggerDetected(engine::Collider& other) = 0;
    virtual void FinalHairTriggerDetacted(engine::Collider& other) = 0;
    virtual void FinalHairTriggerDetactedAddMargin(const engine::Collision& other) = 0;
    // The hold reaches the customer's hair (the eyebrow trimmer switches the rig's colliders on).
    virtual void OnHoldStarted() {}
};
