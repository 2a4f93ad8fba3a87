#pragma once
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "game/tools/trimmers/TrimmerTool.h"

#include <vector>

class CharacterBeard;

// The Tool1 sub-tool for men: every strand of the beard its cutting bodies touch falls off the
// face. Progress is the share of strands that no longer exist, measured once cutting pauses;
// at 98 % the rest of the beard goes and the tool completes. Without a beard (a woman) it
// completes the moment it is shown, so the chain passes through it.
class BeardTrimmer : public TrimmerTool
{
    ENGINE_COMPONENT(BeardTrimmer)

public:
    BeardTrimmer() = default;
    BeardTrimmer(const BeardTrimmer& other);

    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool status) override;
    // Part of the trimmer family's skin loading; no step of the beard trimmer calls it.
    void LoadBeardTrimmerSkin();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // Restarts the measurement: 0.1 s without a cut, then the strands that still exist are
    // counted, a frame's pause after index 0 and every further multiple of 500.
    void UpdateProgress();
    // Destroys every strand collider's object that still exists.
    void ClearBeard();

    // Share of strands gone at which the beard is done.
    static constexpr float CompleteProgress = 0.98f;
    static constexpr int CountBatch = 500;

    std::vector<engine::Ref<engine::BoxCollider>> m_TotalExtraBeardHairs;
    engine::Ref<CharacterBeard> m_Beard;
    engine::RoutineHandle progressSequence;

protected:
    void ExtraHairTriggerDetected(engine::Collider& other) override;
    void FinalHairTriggerDetacted(engine::Collider& other) override;
    void FinalHairTriggerDetactedAddMargin(const engine::Collision& other) override;

private:
    void CutHair(engine::Collider& other);
    engine::Routine MeasureProgress();
    void CompleteBeard();

    // The strands this tool cut that may still be falling: a count that met them is taken
    // again once they are gone, so the last cut always leads to a count that can complete.
    std::vector<engine::Ref<engine::GameObject>> m_FallingStrands;
};
