/*
 * Cuts extra brow hair, scores how much of the final brow is kept and then hands over to the
 * tweezer. LoadLevel records the number of extra hairs and the starting area of the final brow; a
 * tagged cut destroys the hair it touched and schedules UpdateProgress, which measures both areas
 * anew. Once the extra hair counts as gone, CheckForTweezer either completes the tool or shows the
 * tweezer, whose own completion is then passed on as the trimmer's.
 */
#include "game/tools/trimmers/EyebrowTrimmer.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/PerformanceOptimization.h"
#include "game/core/PerformanceOptimizationEvents.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/dayloop/GameManager.h"
#include "game/tools/trimmers/EyebrowTweezer.h"

#include <glm/geometric.hpp>
#include <string>

using Brannock::GamePeformance::DevicePerformaceType;
using Brannock::GamePeformance::PerformaceSettings;
using Brannock::GamePeformance::PerformanceOptimization;
using Brannock::GamePeformance::PerformanceOptimizationEvents;

namespace
{
constexpr float kProgressDelay = 0.1f;
constexpr float kTweezerSlideSeconds = 0.2f;
// The factor cancels out in the final brow's score, which divides one area by another. It matters
// where the extra hair's area is compared with CompleteArea, so changing one means adjusting the
// other.
constexpr float kAreaScale = 100000.f;
constexpr const char* kExtraHairTag = "Eyebrow-ExtraHair";
constexpr const char* kFinalHairTag = "Eyebrow-Final";
// The stored key the salon's gift box reads as the eyebrow tweezer's unlocked flag.
constexpr const char* kTweezerUnlockedKey = "ToolUnlocked8";
const engine::Vector3 kTrailPosition{0.f, -0.5f, -1.f};
} // namespace

EyebrowTrimmer::EyebrowTrimmer(const EyebrowTrimmer& other)
    : TrimmerTool(other), m_Tweezer(other.m_Tweezer), m_TotalExtraEyebrowCount(other.m_TotalExtraEyebrowCount),
      totalFinalSurfaceArea(other.totalFinalSurfaceArea), m_Eyebrow(other.m_Eyebrow), isVeryLowEndDevice(other.isVeryLowEndDevice)
{
}

void EyebrowTrimmer::Awake()
{
    // For the life of the scene, as a binding that goes with the trimmer.
    PerformanceOptimizationEvents::OnApplySettings.Add(this, &EyebrowTrimmer::OnApplySettings);
}

void EyebrowTrimmer::OnDestroy()
{
    PerformanceOptimizationEvents::OnApplySettings.Remove(this, &EyebrowTrimmer::OnApplySettings);
}

void EyebrowTrimmer::OnApplySettings(const PerformaceSettings& /*settings*/)
{
    // The device type comes from the shared instance, not from the settings passed in. Without an
    // instance the device counts as not very low end and gets the fuller particle bursts.
    const PerformanceOptimization* tiers = PerformanceOptimization::Instance();
    isVeryLowEndDevice = tiers && tiers->CurrentSettings().DeviceType == DevicePerformaceType::VeryLowEnd;
}

void EyebrowTrimmer::Initialize()
{
    InitializeTrimmer();
    if (EyebrowTweezer* tweezer = m_Tweezer.Get())
        tweezer->Initialize();
}

void EyebrowTrimmer::LoadLevel(const LevelData& level)
{
    if (!m_IsToolInUse)
        return;
    m_Eyebrow = m_Gameplay ? m_Gameplay->eyebrow : nullptr;
    const CharacterEyebrow* rig = m_Eyebrow.Get();
    const engine::Transform* extra = rig ? rig->m_ExtraEyebrowsContainer.Get() : nullptr;
    // A missing rig or container gives 0, the same as a brow without extra hair, and so makes
    // OnToolStatusChanged skip the trimming.
    m_TotalExtraEyebrowCount = extra ? float(extra->ChildCount()) : 0.f;
    // This reads m_Eyebrow, so it has to come after the assignment above. It also has to come
    // before the first cut, because the uncut area is what later areas are divided by.
    totalFinalSurfaceArea = CalculateFinalEyebrowSurfaceArea();
    if (EyebrowTweezer* tweezer = m_Tweezer.Get())
    {
        // The brow is handed over first, so that it is already set when the tweezer loads its
        // level.
        tweezer->eyebrow = m_Eyebrow;
        tweezer->LoadLevel(level);
    }
}

void EyebrowTrimmer::ResetTool()
{
    if (!m_IsToolInUse)
        return;
    ResetTrimmer();
    if (EyebrowTweezer* tweezer = m_Tweezer.Get())
    {
        tweezer->ResetTool();
        tweezer->GetGameObject()->SetActive(false);
    }
}

void EyebrowTrimmer::OnToolStatusChanged(bool status)
{
    if (status)
    {
        // A brow without extra hair goes straight to the tweezer, or to completion.
        if (m_TotalExtraEyebrowCount == 0.f)
            CheckForTweezer();
        else
            canPlayTrimmerSound = true;
        LoadTrimmerSkin();
        return;
    }
    SetTransparent(RestAlpha);
    if (engine::GameObject* skin = m_NewToolSkin.Get())
        skin->SetActive(false);
    if (EyebrowTweezer* tweezer = m_Tweezer.Get())
    {
        tweezer->GetGameObject()->SetActive(false);
        tweezer->OnToolStatusChanged(false);
    }
}

void EyebrowTrimmer::LoadTrimmerSkin()
{
    LoadSkin(ToolType::Tool1, false, kTrailPosition, false);
}

void EyebrowTrimmer::OnEnable()
{
    AddListeners();
    if (CharacterEyebrow* rig = m_Eyebrow.Get())
        rig->SetCollidersState(true);
    if (EyebrowTweezer* tweezer = m_Tweezer.Get())
        tweezer->OnCompleteEvent.Add(this, &EyebrowTrimmer::OnEyebrowTweezerCompleted);
}

void EyebrowTrimmer::OnDisable()
{
    SetTransparent(RestAlpha);
    RemoveListeners();
    // This mirrors OnEnable: a trimmer shown several times would otherwise hold several
    // subscriptions and report one tweezer completion more than once.
    if (EyebrowTweezer* tweezer = m_Tweezer.Get())
        tweezer->OnCompleteEvent.Remove(this, &EyebrowTrimmer::OnEyebrowTweezerCompleted);
    if (CharacterEyebrow* rig = m_Eyebrow.Get())
        rig->SetCollidersState(false);
    isAllSet = false;
}

void EyebrowTrimmer::OnHoldStarted()
{
    if (CharacterEyebrow* rig = m_Eyebrow.Get())
        rig->SetCollidersState(true);
}

void EyebrowTrimmer::ExtraHairTriggerDetected(engine::Collider& other)
{
    if (!other.CompareTag(kExtraHairTag))
        return;
    CutHair(other);
    // The delay gives the destroyed hair time to leave its container before the areas are
    // measured. Unlike the beard's measurement, a further cut does not restart the wait; each cut
    // schedules an update of its own.
    TweenExt::DOInvoke(this, kProgressDelay, [this] { UpdateProgress(); });
    HapticsController::LowHapticImpact();
    SoundsController::PlayToolActionSound(ToolType::Tool1);
}

void EyebrowTrimmer::FinalHairTriggerDetacted(engine::Collider& other)
{
    if (!other.GetGameObject()->CompareTag(kFinalHairTag))
        return;
    CutHair(other);
    TweenExt::DOInvoke(this, kProgressDelay, [this] { UpdateProgress(); });
    HapticsController::HeavyHapticImpact();
}

void EyebrowTrimmer::FinalHairTriggerDetactedAddMargin(const engine::Collision& other)
{
    const engine::Transform* touched = other.GetTransform();
    if (!touched || !touched->GetGameObject()->CompareTag(kFinalHairTag))
        return;
    HapticsController::MediumHapticImpact();
    const engine::Transform* tool = m_Tool.Get();
    // Without a contact point there is no height to compare, and reading the front of an empty
    // list would be undefined; the haptic tap above has been given by then.
    if (!tool || other.contacts.empty())
        return;
    // Touching the brow at the tool's own height is no wrong move.
    const float d = tool->Position().y - other.contacts.front().point.y;
    // The height difference is doubled here and its sign flipped in WrongMove. With the tool at y
    // 1.5 and the contact at 1.25, d is 0.25, WrongMove gets 0.5 and the gameplay receives -0.5; a
    // tool below the contact yields a positive value.
    if (d != 0.f)
        WrongMove(2.f * d);
}

void EyebrowTrimmer::WrongMove(float y)
{
    if (GameplayController* gameplay = m_Gameplay.Get())
        gameplay->WrongMove(-y, 1.f);
}

void EyebrowTrimmer::OnEyebrowTweezerCompleted()
{
    m_OnToolCompleted.Invoke();
}

// Scales the drawn number by 0.6 and rounds it: 1 becomes 0.6 and then 1, 3 becomes 1.8 and then
// 2, 5 becomes 3. A very low end device emits a single particle whatever was drawn.
int EyebrowTrimmer::ParticleCount(bool veryLowEnd, int k)
{
    return veryLowEnd ? 1 : engine::Mathf::RoundToInt(float(k) * 0.6f);
}

void EyebrowTrimmer::CutHair(engine::Collider& other)
{
    // The hair goes before the checks below, so a trimmer without a particle system or tool
    // transform still cuts and merely shows no burst.
    engine::Object::Destroy(other.GetGameObject());
    engine::ParticleSystem* particle = m_EyebrowParticle.Get();
    const engine::Transform* tool = m_Tool.Get();
    if (!particle || !tool)
        return;
    particle->GetTransform()->SetPosition(tool->Position());
    particle->Emit(ParticleCount(isVeryLowEndDevice, engine::Random::Range(1, 6)));
}

// Adds up the area of the triangles that face `direction`, each as seen along it. The cross
// product's length is twice a triangle's area, hence the final half. For a = (0,0,0), b = (0,0,1),
// c = (0,1,0) and direction (1,0,0) the cross product is (1,0,0), p is 1 and the result 0.5; with
// b and c swapped p is -1 and the triangle is left out.
float EyebrowTrimmer::CalculateFacingArea(const engine::Mesh& mesh, engine::Vector3 direction)
{
    const float length = glm::length(direction);
    // A direction of almost no length becomes the zero vector instead of being divided by its
    // length; every p is then 0 and so is the area.
    direction = length > 1e-5f ? direction / length : engine::Vector3(0.f);
    const std::vector<engine::Vector3>& vertices = mesh.Vertices();
    const std::vector<int> triangles = mesh.Triangles();
    float sum = 0.f;
    // Testing i + 2 ignores an incomplete last triple and also copes with an empty list, where
    // subtracting from the unsigned size would wrap around.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    {
        const engine::Vector3& a = vertices[size_t(triangles[i])];
        const engine::Vector3& b = vertices[size_t(triangles[i + 1])];
        const engine::Vector3& c = vertices[size_t(triangles[i + 2])];
        const float p = glm::dot(direction, glm::cross(c - a, b - a));
        if (p > 0.f)
            sum += p;
    }
    return sum * 0.5f;
}

float EyebrowTrimmer::CalculateSurfaceArea(const engine::Transform* container)
{
    if (!container)
        return 0.f;
    float sum = 0.f;
    // Vertices are used as the mesh stores them, without the object's transform, so moving,
    // turning or scaling a hair does not change its measured area. The direction is accordingly
    // each mesh's own x axis.
    for (const engine::MeshFilter* filter : container->GetGameObject()->GetComponentsInChildren<engine::MeshFilter>(false))
        if (filter->SharedMesh())
            sum += CalculateFacingArea(*filter->SharedMesh(), engine::Vector3(1.f, 0.f, 0.f));
    return sum * kAreaScale;
}

float EyebrowTrimmer::CalculateFinalEyebrowSurfaceArea() const
{
    const CharacterEyebrow* rig = m_Eyebrow.Get();
    return rig ? CalculateSurfaceArea(rig->m_FinalEyebrowsContainer.Get()) : 0.f;
}

float EyebrowTrimmer::CalculateExtraEyebrowSurfaceArea() const
{
    const CharacterEyebrow* rig = m_Eyebrow.Get();
    return rig ? CalculateSurfaceArea(rig->m_ExtraEyebrowsContainer.Get()) : 0.f;
}

// Reports the final brow's score after every delayed cut and, once the extra hair is gone, ends
// the trimming. Completion drops the other pending updates, as each of them would find the extra
// hair gone too and start the tweezer or complete the tool again.
void EyebrowTrimmer::UpdateProgress()
{
    CharacterEyebrow* rig = m_Eyebrow.Get();
    const engine::Transform* extra = rig ? rig->m_ExtraEyebrowsContainer.Get() : nullptr;
    // The area test ends the work even when a few tiny or turned-away hairs remain; the other two
    // cover a brow that has no container or no hairs in it.
    isComplete = CalculateExtraEyebrowSurfaceArea() <= CompleteArea || !extra || extra->ChildCount() == 0;
    // A brow with no area to lose cannot have lost any: its score is whole.
    const float score = totalFinalSurfaceArea > 0.f ? CalculateFinalEyebrowSurfaceArea() / totalFinalSurfaceArea : 1.f;
    // The score goes out before completion is looked at, so the last cut counts as well. A final
    // brow that started at an area of 40 and has 30 left scores 0.75.
    if (GameplayController* gameplay = m_Gameplay.Get())
        gameplay->UpdateFinalEyebrowProgress(score);
    if (!isComplete)
        return;
    // The updates earlier cuts left pending are dropped.
    engine::Tweens::Kill(this);
    if (rig)
        rig->ClearExtra();
    CheckForTweezer();
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->PlayConfetti();
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get(); hub && hub->m_Face)
        hub->m_Face->TempSmile();
}

// Reached from UpdateProgress after the last extra hair, or straight from OnToolStatusChanged when
// there was none to cut. The trimmer falls silent first, as its part is over on either path.
void EyebrowTrimmer::CheckForTweezer()
{
    canPlayTrimmerSound = false;
    SoundsController::StopToolSound(ToolType::Tool1);
    const CharacterEyebrow* rig = m_Eyebrow.Get();
    const engine::Transform* strays = rig ? rig->m_TweezerEyebrowsContainer.Get() : nullptr;
    EyebrowTweezer* tweezer = m_Tweezer.Get();
    // With no stray hairs to pluck, or no tweezer to pluck them with, the trimmer is the last step
    // and completes here.
    if (!strays || strays->ChildCount() == 0 || !tweezer)
    {
        m_OnToolCompleted.Invoke();
        return;
    }
    if (isComplete)
        SoundsController::PlaySound(SoundType::ToolComplete);
    // The flag is stored only on the way to the tweezer; a brow without strays has returned above
    // and leaves the stored value alone.
    engine::PlayerPrefs::SetInt(kTweezerUnlockedKey, 1);
    tweezer->GetGameObject()->SetActive(true);
    if (engine::Transform* tool = m_Tool.Get())
        tool->GetGameObject()->SetActive(false);
    // The slide may outlast the tweezer, so the callback keeps a reference it can test instead of
    // the raw pointer.
    engine::Ref<EyebrowTweezer> weak(tweezer);
    // The tweezer becomes ready when its slide to the start point ends, 0.2 s later. If the tool
    // or the start point is missing there is no slide to wait for, and it is made ready at once.
    if (engine::Transform* tweezerTool = tweezer->m_Tool.Get(); tweezerTool && tweezer->m_StartPoint)
        engine::DOMove(*tweezerTool, tweezer->m_StartPoint->Position(), kTweezerSlideSeconds)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete(
                [weak]
                {
                    if (EyebrowTweezer* live = weak.Get())
                        live->isAllSet = true;
                });
    else
        tweezer->isAllSet = true;
    if (CharacterEyebrow* live = m_Eyebrow.Get())
        live->AnimateTweezerEyehair();
    tweezer->OnToolStatusChanged(true);
}

void EyebrowTrimmer::RemapReferences(const engine::ReferenceRemap& remap)
{
    TrimmerTool::RemapReferences(remap);
    remap(m_Tweezer);
    remap(m_Eyebrow);
}
