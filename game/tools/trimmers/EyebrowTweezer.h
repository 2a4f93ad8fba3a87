#pragma once
#include "engine/events/Event.h"
#include "engine/math/MathTypes.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/tools/trimmers/HeldTool.h"

class CharacterEyebrow;

namespace engine
{
class Collider;
}

// Plucks the stray hairs below the brows. The eyebrow trimmer owns it: it initialises, loads,
// resets and brings it in, and hears OnCompleteEvent (the tweezer never raises its own tool
// completion). Dragged onto a stray hair while held, it closes on the hair at the next physics
// step; further drags pull the hair straight down until it comes out with a puff and a gasp.
class EyebrowTweezer : public HeldTool
{
    ENGINE_COMPONENT(EyebrowTweezer)

public:
    EyebrowTweezer();
    // A copy gets its own completion event, without listeners.
    EyebrowTweezer(const EyebrowTweezer& other);

    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool status) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // One frame's pull of the caught hair, `delta` already scaled; straight down, whatever its way.
    void TweezEyebrowHair(engine::Vector2 delta);
    // The stray hairs still shown; none left raises OnCompleteEvent.
    void UpdateProgress();

    static constexpr float DragFactor = 0.0125f;
    static constexpr float PullFactor = 0.0035f;
    // Pull on one hair that takes it out.
    static constexpr float PullToPluck = 0.03f;

    engine::Ref<engine::ParticleSystem> m_HairTweezParticle;
    engine::Ref<engine::SkinnedMeshRenderer> m_TweezerModel;
    float m_EyebrowHairMovement = 0.f;
    bool isTweezingHair = false;
    bool tweezableHairFound = false;
    engine::Ref<engine::Transform> m_CurrentEyebrowHair;
    engine::Event<> OnCompleteEvent;
    engine::Ref<CharacterEyebrow> eyebrow;
    int remainingEyebrowCount = -1;
    engine::Quaternion eyebrowHairTweezRotation;

protected:
    void OnDragged(engine::Vector2 delta) override;
    void OnTapHoldStart() override { holdingTap = true; }
    void OnTapHoldEnd() override { holdingTap = false; }

private:
    void TriggeredDetected(engine::Collider& other);
    void TweezableHairFound(engine::Transform& hair);
    void ClearTweezableHair();
    // Tweens blend shape 0 (the opening) of the model from `from` to `to` in 0.1 s.
    void TweenOpening(float from, float to);
};
