#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render3d/Material.h"

#include <memory>
#include <vector>

// The hair of both eyebrows for the current level, in three groups under the rig: the final
// brow that must stay, the extra hairs the trimmer cuts and the stray hairs the tweezer plucks.
// The in-level controller fills the groups, then Initialize gives the extra and stray hairs
// material copies of their own (whose colours the pulses animate) and switches every hair
// collider off. The gasp moves and scales the rig's transform.
class CharacterEyebrow : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterEyebrow)

public:
    // After the three containers are set: material copies, colliders off, the extra-hair count.
    // The previous copies' pulses end with them.
    void Initialize();
    // Every collider of the last Initialize that still exists.
    void SetCollidersState(bool state);
    // The extra hairs' colour; before the level's hairs are set up (no animated copy) nothing happens.
    void UpdateEyebrowColor(const engine::Color& color);
    // The endless pulses of the extra hairs (from grey toward their colour and back) and of the
    // stray hairs (toward white and back); each restarts from its start.
    void AnimateEyehair();
    void AnimateTweezerEyehair();
    // The extra hairs' pulse ends and their colour returns to the authored one.
    void StopAnimating();
    // Destroys everything under the rig (at the end of the frame).
    void Clear();
    // Trimming is done: the extra hairs go and the kept brow takes the trimmed look.
    void ClearExtra();
    // `count` stray hairs a little below random points of the final brow.
    void GenerateTweezerEyebrowLevelV2(int count);
    // One stray hair at `position`, turned by the angle between its forward and `rotation` (an
    // outward direction, not an angle).
    void CreateTweezerEyebrowV2(const engine::Vector3& position, const engine::Vector3& rotation,
                                engine::Transform* parent);
    // The older generator: one stray hair under every n-th final-brow piece; the level flow does
    // not use it.
    void GenerateTweezerEyebrowLevel(int count);
    void CreateTweezerEyebrow(const engine::Vector3& point, engine::Transform* parent);

    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    std::vector<engine::Ref<engine::GameObject>> m_TweezerEyebrowTemplates;
    engine::Ref<engine::Transform> m_ExtraEyebrowsContainer;
    engine::Ref<engine::Transform> m_FinalEyebrowsContainer;
    engine::Ref<engine::Transform> m_TweezerEyebrowsContainer;
    std::shared_ptr<engine::Material> m_ExtraEyebrowMaterial;
    std::shared_ptr<engine::Material> m_AnimatedExtraEyebrowMaterial;
    std::shared_ptr<engine::Material> m_TweezerEyebrowMaterial;
    std::shared_ptr<engine::Material> m_AnimatedTweezerEyebrowMaterial;
    std::vector<engine::Ref<engine::MeshCollider>> m_Colliders;
    engine::Color highlightColor{0.f, 0.f, 0.f, 0.f};
    int totalExtraEyebrows = 0;
    bool animateEyebrows = false;
    bool ToColor = true;
    float progress = 0.f;

private:
    engine::GameObject* NewStrayHair(engine::Transform* parent);
    engine::Transform* NewTweezerContainer();
    void KillPulses();
};
