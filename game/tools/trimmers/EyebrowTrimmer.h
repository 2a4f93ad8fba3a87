#pragma once
#include "game/core/PerformaceSettings.h"
#include "game/tools/trimmers/TrimmerTool.h"

class CharacterEyebrow;
class EyebrowTweezer;

namespace engine
{
class Mesh;
}

// The first sub-tool of the Tool1 chain. Held and rubbed over the brows, its cutting bodies cut
// away every extra hair of the eyebrow rig they touch; cutting into the final brow takes that
// piece and lowers the level's eyebrow score, and brushing the final brow with the margin is a
// wrong move. Trimming is complete when the extra hair's facing area is down to 1.0; then the
// tweezer comes in when the level has stray hairs (and the trimmer completes when the tweezer
// does), or the trimmer completes at once. A man's rig has neither, so it completes when shown.
class EyebrowTrimmer : public TrimmerTool
{
    ENGINE_COMPONENT(EyebrowTrimmer)

public:
    EyebrowTrimmer() = default;
    EyebrowTrimmer(const EyebrowTrimmer& other);

    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool status) override;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // In the mesh's own space: half the sum, over the triangles (a, b, c), of the positive parts
    // of dot(direction, (c - a) x (b - a)); a direction of length 1e-5 or less counts as zero.
    static float CalculateFacingArea(const engine::Mesh& mesh, engine::Vector3 direction);
    // The facing areas toward +x of the active mesh filters under `container`, times 100000.
    static float CalculateSurfaceArea(const engine::Transform* container);
    float CalculateFinalEyebrowSurfaceArea() const;
    float CalculateExtraEyebrowSurfaceArea() const;
    // How many hair bits a cut emits: one on the lowest device tier, else k x 0.6 rounded for a
    // random k from 1 to 5.
    static int ParticleCount(bool veryLowEnd, int k);

    void WrongMove(float y);
    void OnEyebrowTweezerCompleted();

    // Extra hair with at most this facing area left counts as trimmed.
    static constexpr float CompleteArea = 1.f;

    engine::Ref<EyebrowTweezer> m_Tweezer;
    float m_TotalExtraEyebrowCount = 0.f;
    float totalFinalSurfaceArea = 0.f;
    engine::Ref<CharacterEyebrow> m_Eyebrow;
    bool isVeryLowEndDevice = false;

protected:
    void ExtraHairTriggerDetected(engine::Collider& other) override;
    void FinalHairTriggerDetacted(engine::Collider& other) override;
    void FinalHairTriggerDetactedAddMargin(const engine::Collision& other) override;
    void OnHoldStarted() override;

private:
    void OnApplySettings(const Brannock::GamePeformance::PerformaceSettings& settings);
    void CutHair(engine::Collider& other);
    void UpdateProgress();
    void CheckForTweezer();
    void LoadTrimmerSkin();
};
