/*
 * Lets beard strands fall on contact and measures how much of the beard is gone. LoadLevel
 * collects the strand colliders, and the size of that list stays the total for the level. A cut
 * marks its strand as falling and restarts MeasureProgress, which counts the colliders that still
 * exist and then completes the tool, ends, or waits for falling strands and counts again.
 * LoadLevel has to run before the tool is shown, because an empty list completes it at once.
 */
#include "game/tools/trimmers/BeardTrimmer.h"

#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/beard/BeardHairMono.h"
#include "game/character/RemapList.h"
#include "game/character/beard/CharacterBeard.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/SoundsController.h"
#include "game/dayloop/GameManager.h"

#include <algorithm>

namespace
{
constexpr float kQuietBeforeCount = 0.1f;
constexpr const char* kExtraHairTag = "Beard-ExtraHair";
constexpr const char* kFinalHairTag = "Beard-Final";
const engine::Vector3 kTrailPosition{0.f, -0.5f, -1.f};
} // namespace

// The copy takes over the strand list and the beard, but starts with no falling strands and no
// measurement of its own.
BeardTrimmer::BeardTrimmer(const BeardTrimmer& other)
    : TrimmerTool(other), m_TotalExtraBeardHairs(other.m_TotalExtraBeardHairs), m_Beard(other.m_Beard)
{
}

void BeardTrimmer::Initialize()
{
    InitializeTrimmer();
}

void BeardTrimmer::LoadLevel(const LevelData& /*level*/)
{
    if (!m_IsToolInUse)
        return;
    m_Beard = m_Gameplay ? m_Gameplay->beard : nullptr;
    const CharacterBeard* beard = m_Beard.Get();
    if (!beard)
        return;
    // Both lists start afresh: entries left from an earlier beard would stay in the total and
    // distort the share of strands gone.
    m_TotalExtraBeardHairs.clear();
    m_FallingStrands.clear();
    if (const engine::Transform* container = beard->m_BeardContainer.Get())
        for (engine::BoxCollider* collider : container->GetGameObject()->GetComponentsInChildren<engine::BoxCollider>(true))
            m_TotalExtraBeardHairs.emplace_back(collider);
}

void BeardTrimmer::ResetTool()
{
    if (!m_IsToolInUse)
        return;
    // Cut strands stay cut.
    ResetTrimmer();
}

void BeardTrimmer::OnToolStatusChanged(bool status)
{
    if (!status)
    {
        SetTransparent(RestAlpha);
        if (engine::GameObject* skin = m_NewToolSkin.Get())
            skin->SetActive(false);
        return;
    }
    // A woman has no beard; a beard grown without strands has nothing to trim either.
    if (!m_Beard || m_TotalExtraBeardHairs.empty())
    {
        if (m_Beard)
            engine::Debug::Log("BeardTrimmer: the beard has no strands; nothing to trim");
        m_OnToolCompleted.Invoke();
        return;
    }
    canPlayTrimmerSound = true;
    // After a reset some strands may be gone already, since cuts are kept; their references are
    // empty and are passed over.
    for (const engine::Ref<engine::BoxCollider>& collider : m_TotalExtraBeardHairs)
        if (engine::BoxCollider* live = collider.Get())
            live->SetEnabled(true);
}

void BeardTrimmer::LoadBeardTrimmerSkin()
{
    LoadSkin(ToolType::Tool1, false, kTrailPosition, false);
}

void BeardTrimmer::OnEnable()
{
    AddListeners();
}

void BeardTrimmer::OnDisable()
{
    SetTransparent(RestAlpha);
    RemoveListeners();
    isAllSet = false;
}

void BeardTrimmer::ExtraHairTriggerDetected(engine::Collider& other)
{
    if (!other.CompareTag(kExtraHairTag))
        return;
    CutHair(other);
    UpdateProgress();
    HapticsController::LowHapticImpact();
    SoundsController::PlayToolActionSound(ToolType::Tool1);
}

void BeardTrimmer::FinalHairTriggerDetacted(engine::Collider& other)
{
    if (!other.GetGameObject()->CompareTag(kFinalHairTag))
        return;
    CutHair(other);
    UpdateProgress();
    HapticsController::HeavyHapticImpact();
}

void BeardTrimmer::FinalHairTriggerDetactedAddMargin(const engine::Collision& other)
{
    if (const engine::Transform* touched = other.GetTransform(); touched && touched->GetGameObject()->CompareTag(kFinalHairTag))
        HapticsController::MediumHapticImpact();
}

void BeardTrimmer::CutHair(engine::Collider& other)
{
    // The touched collider may sit on a child of the object that carries BeardHairMono, so the
    // search goes up through the parents.
    BeardHairMono* strand = other.GetGameObject()->GetComponentInParent<BeardHairMono>(true);
    if (!strand)
    {
        engine::Debug::LogError("BeardTrimmer: the strand " + other.GetGameObject()->Name() + " has no BeardHairMono");
        return;
    }
    // A strand already marked as falling is not listed again, for instance when a second cutting
    // body touches it on its way down.
    if (!strand->isfalling)
        m_FallingStrands.emplace_back(strand->GetGameObject());
    strand->SetFalling();
}

void BeardTrimmer::UpdateProgress()
{
    // Only one measurement runs at a time. Three cuts in quick succession therefore lead to a
    // single count, 0.1 s after the last of them.
    StopRoutine(progressSequence);
    progressSequence = StartRoutine(MeasureProgress());
}

engine::Routine BeardTrimmer::MeasureProgress()
{
    co_await engine::WaitSeconds(kQuietBeforeCount);
    while (true)
    {
        int count = 0;
        for (size_t i = 0; i < m_TotalExtraBeardHairs.size(); ++i)
        {
            // A falling strand still counts as present for as long as its collider exists, which
            // is why a count can come out too low right after a cut and may have to be repeated.
            if (m_TotalExtraBeardHairs[i])
                ++count;
            // The remainder is 0 at 0, 500 and 1000, so a list of 1200 strands is counted with
            // three pauses and a long beard does not hold up a single frame.
            if (i % CountBatch == 0)
                co_await engine::NextFrame();
        }
        // With 200 strands, 5 left give 1 - 5/200 = 0.975 and the work goes on; 3 left give 0.985
        // and the beard is done.
        const float progress = 1.f - float(count) / float(m_TotalExtraBeardHairs.size());
        isComplete = progress >= CompleteProgress;
        if (GameplayController* gameplay = m_Gameplay.Get())
            gameplay->UpdateCurrentToolProgress(progress, isComplete);
        if (isComplete)
        {
            CompleteBeard();
            co_return;
        }
        std::erase_if(m_FallingStrands, [](const engine::Ref<engine::GameObject>& strand) { return !strand; });
        if (m_FallingStrands.empty())
            co_return;
        // Once the listed strands are gone the loop counts again. A cut made during the wait
        // replaces this routine, and its successor works with the same list, the new strand
        // included.
        co_await engine::WaitUntil([this] {
            return std::none_of(m_FallingStrands.begin(), m_FallingStrands.end(),
                                [](const engine::Ref<engine::GameObject>& strand) { return bool(strand); });
        });
        m_FallingStrands.clear();
    }
}

void BeardTrimmer::CompleteBeard()
{
    engine::Tweens::Kill(this);
    ClearBeard();
    m_OnToolCompleted.Invoke();
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->PlayConfetti();
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get(); hub && hub->m_Face)
        hub->m_Face->TempSmile();
}

void BeardTrimmer::ClearBeard()
{
    // The entries themselves stay in the list, so its size remains the level's total and a later
    // showing does not take the beard for one grown without strands.
    for (const engine::Ref<engine::BoxCollider>& collider : m_TotalExtraBeardHairs)
        if (engine::BoxCollider* live = collider.Get())
            engine::Object::Destroy(live->GetGameObject());
}

void BeardTrimmer::RemapReferences(const engine::ReferenceRemap& remap)
{
    TrimmerTool::RemapReferences(remap);
    RemapList(remap, m_TotalExtraBeardHairs);
    remap(m_Beard);
}
