#pragma once
#include "engine/object/GameObject.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/tween/Sequence.h"
#include "game/tools/framework/StripTool.h"

#include <string_view>

// The lip botox treatment (Tool10): the player drags a clear applicator strip onto the mouth,
// where it snaps; the lips swell through the face's "Lips-Botox" shape while the strip's
// materials pulse (no peel meanwhile); when they are full the strip pulses and is pulled off
// like the wax strip. The first time ever a hand shows the pulling gesture.
class LipBotox : public StripTool
{
    ENGINE_COMPONENT(LipBotox)

public:
    // 1 once the player has pulled a lip strip off; absent (0) before.
    static constexpr std::string_view TutorialKey = "LipBotoxTutorial";
    static constexpr float SwellingAlpha = 0.2f;

    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool status) override;

    using StripTool::SetTransparent;
    // The frame material's alpha, then the gel's.
    void SetTransparent(float val1, float val2);
    // The end of the swelling.
    void LipBotoxComplete();
    bool IsLipBotoxTutorialCompleted() const;
    void SetLipBotoxTutorialCompleted();
    void PlayHandAnimation();
    void HapticImpact();
    void ApplyMaxTransparency() { SetTransparent(SwellingAlpha, SwellingAlpha); }

    void FixedUpdate() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::GameObject> m_LipBotoxTemplate;
    engine::Ref<engine::Transform> m_Hand;
    engine::Ref<engine::GameObject> m_StripContainer;
    engine::Ref<engine::MeshFilter> strip;
    bool m_IsLipBotoxApplied = false;
    bool m_IsLipBotoxInProgress = false;
    engine::Sequence materialSequence;

protected:
    void OnTapHoldStart() override { BeginHold(SwellingAlpha); }

private:
    void StartSwelling();
    void Snap();
    engine::Vector3 m_HandStart{0.f};
};
