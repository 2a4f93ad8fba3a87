#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/tween/Sequence.h"

#include <array>
#include <memory>
#include <vector>

class CharacterEye;

// The customer's eyes: she blinks every few seconds and glances around from the moment she is
// created; the eye tools close the eye being made up, the spray closes both, and a finished
// eye plays its effect. The lid value runs from 1 (open) to 0 (shut) and is written to the two
// blink shapes as lid * 100 (in this rig 100 is open). Once the eyes are opened by force (after
// a finished tool) she keeps looking around but never blinks again.
class CharacterEyesControls : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterEyesControls)

public:
    // Stops a running open-eyes action; right and left lid values 0..1.
    void SetEyesState(float left, float right);
    void Look(float horizontal, float vertical, float lid, float squint);
    void OpenEyes(bool force);
    void PlayCompletionEffect(int index);
    void OnApplyMakeUp(engine::Vector3 toolPosition);
    void OnMakeupTakeOut();
    void OnApplyEyeliner(bool status);
    void OnApplyHairSpray(bool status);
    // Raises the face-collider bake when the made-up side changes.
    void CheckForColliderBake(bool isRight);
    void SetGlassesLensState(float state);
    void SetSquintState(float state);
    void UpdateEyes();
    void SetEyeColorState(float state);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    std::vector<engine::Ref<CharacterEye>> m_CharacterEyes;
    // The completion effect of each side.
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    engine::Ref<engine::SkinnedMeshRenderer> m_Head;
    std::shared_ptr<engine::Material> m_GlassesMaterial;
    std::shared_ptr<engine::Material> m_EyeBallMaterial;
    engine::Color m_NormalGlasses = engine::Color::white;
    engine::Color m_AbnormalGlasses = engine::Color::white;
    engine::Vector3 eyeLookView{0.f};
    float eyeLid = 1.f;
    float squint = 0.f;
    // Entry 0 the right eye's blink shape, entry 1 the left eye's.
    std::array<int, 2> blinkBlendShapes{-1, -1};
    engine::Sequence LookSequence;
    engine::Sequence BlinkSequence;
    engine::Sequence OpenEyesSequence;
    bool m_ApplyingMakeUp = false;
    bool lastFaceSideIsRight = false;

private:
    void PlayBlinkAnimation();
    void PlayLookAnimation();
    void SetBlinkWeight(int entry, float lid);
};
