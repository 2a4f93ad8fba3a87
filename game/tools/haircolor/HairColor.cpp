/*
 * Paints a mask on the customer's hair while the finger is held and measures how much of it is
 * covered. Update calls Spray, which moves the can, casts a ray and lays stamps on each frame,
 * while progress counts, particles and haptics are limited by m_PrintDelay. A count is started by
 * UpdateProgress, collected in LateUpdate and handled by OnProgressUpdateRecieved, which decides
 * completion. Initialize has to run before LoadLevel, which uses the progress object it creates.
 * m_CanResetMaskTexture and m_AlreadyReset decide whether a reset may wipe the mask.
 */
#include "game/tools/haircolor/HairColor.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/coverage/TextureFillProgress.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/LevelData.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/core/assets/EyebrowLevelsRefs.h"
#include "game/dayloop/EventsManager.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/pool/ToolBurshObjectPool.h"

#include <algorithm>

using engine::Vector3;

// Copies the configured values only. The hair material, masks, tweens and progress object keep
// their defaults, so a copy needs its own Initialize; the progress callback also captures the
// instance that created it.
HairColor::HairColor(const HairColor& other)
    : PaintTool(other), VipCharacterCompletionValue(other.VipCharacterCompletionValue),
      ColorToExclude(other.ColorToExclude), m_NormalHairMaterial(other.m_NormalHairMaterial),
      m_SprayParticles(other.m_SprayParticles), m_sprayCanMaterial(other.m_sprayCanMaterial)
{
}

// Defined here because the header only forward-declares TextureFillProgress, and unique_ptr needs
// the complete type to delete it.
HairColor::~HairColor() = default;

void HairColor::RemapReferences(const engine::ReferenceRemap& remap)
{
    PaintTool::RemapReferences(remap);
    remap(m_SprayParticles);
}

void HairColor::Initialize()
{
    TakeSceneReferences();
    m_PrintDelay = 0.1f;
    m_TextureProgress = std::make_unique<TextureFillProgress>([this] { OnProgressUpdateRecieved(); });
    ParkTool();
    SetTransparent(RestAlpha);
    lastPaintTime = engine::Time::Seconds();
    isBrushReady = false;
    m_drag = engine::Vector2(0.f);
    m_TempMaskTexture = std::make_shared<engine::RenderTexture>(kMaskSize, kMaskSize, 0, engine::RenderTextureFormat::R8);
    m_TempMaskTexture->Create();
    // Paired with the Remove in OnDestroy, since the event holds a pointer to this object.
    EventsManager::OnCharacterMovedOut.Add(this, &HairColor::ResetTool);
}

// The result selects the completion range, the excluded overlay colours and the spray colour, so
// those lists share one indexing. Without a customer it is 0.
int HairColor::HairIndex() const
{
    const CharacterControls* customer = GameConst::CurrentCharacter.Get();
    if (!customer)
        return 0;
    return IsVipLevel() ? customer->GetActiveHairIndex() : customer->currentVIPHairIndex;
}

void HairColor::LoadLevel(const LevelData& /*level*/)
{
    CharacterControls* customer = GameConst::CurrentCharacter.Get();
    if (!customer)
        return;
    // A VIP already wears the hair to colour. Another customer gets the VIP hair only when this
    // tool is used in the level, and otherwise the normal material.
    if (IsVipLevel())
        m_HairMaterial = customer->GetVipHairMaterial();
    else if (m_IsToolInUse)
        m_HairMaterial = customer->ActivateVipHair();
    else
        m_HairMaterial = m_NormalHairMaterial;
    // This has to happen before the flag below is set again. For an unused tool ResetTool returns
    // before ClearHairColor, so the null assigned here is what detaches a mask; for a used one the
    // temporary mask stays only until ClearHairColor assigns m_MaskTexture.
    if (!m_CanResetMaskTexture && m_HairMaterial)
        m_HairMaterial->SetTexture("_Mask", m_IsToolInUse ? m_TempMaskTexture : nullptr);
    // The reset is allowed again before it runs, so a level after a completed colouring gets a
    // fresh mask on its hair.
    m_CanResetMaskTexture = true;
    m_AlreadyReset = false;
    ResetTool();
    if (!m_IsToolInUse || !m_HairMaterial)
        return;
    // ResetTool has already run with the previous level's texture, so a count still pending was
    // finished against the texture it belonged to. The cast gives null when the main texture is
    // not a Texture2D.
    m_DefaultUVTexture = std::dynamic_pointer_cast<engine::Texture2D>(m_HairMaterial->GetTexture("_MainTex"));
    m_TextureProgress->UpdateLevelTexture(m_DefaultUVTexture);
    const int hair = HairIndex();
    customer->SwitchHairMaterialToNormal();
    // A hair without an entry uses the ValueRange defaults: index 5 in a list of 4 draws its
    // target between 0.6 and 0.95.
    const ValueRange range = hair >= 0 && hair < int(VipCharacterCompletionValue.size())
                                 ? VipCharacterCompletionValue[size_t(hair)]
                                 : ValueRange{};
    completionPercentage = engine::Random::Range(range.MinValue, range.MaxValue);
    ChooseOverlayColor(hair);
    currentProgress = 0.f;
    lastPaintTime = engine::Time::Seconds();
}

// Keeps the indexes missing from the hair's exclusion list. With 4 colours, excluding 1 and 3
// leaves 0 and 2, while excluding all four gives back all four. The result is empty only without
// the colour asset or without colours in it.
std::vector<int> HairColor::OverlayCandidates(int hairIndex) const
{
    std::vector<int> candidates;
    if (!m_EyebrowLevelsRefs)
        return candidates;
    const int count = int(m_EyebrowLevelsRefs->VipHairOverlayColor.size());
    // Gives the reference below something to bind to when the hair has no list. Both branches are
    // const lvalues of the same type, so the exclusion list is not copied.
    const std::vector<int> none;
    const std::vector<int>& excluded = hairIndex >= 0 && hairIndex < int(ColorToExclude.size())
                                           ? ColorToExclude[size_t(hairIndex)].indexList
                                           : none;
    for (int i = 0; i < count; ++i)
        if (std::find(excluded.begin(), excluded.end(), i) == excluded.end())
            candidates.push_back(i);
    if (candidates.empty() && count > 0)
    {
        engine::Debug::LogWarning("HairColor: hair " + std::to_string(hairIndex) +
                                  " excludes every overlay colour; any may be drawn");
        for (int i = 0; i < count; ++i)
            candidates.push_back(i);
    }
    return candidates;
}

void HairColor::ChooseOverlayColor(int hairIndex)
{
    const std::vector<int> candidates = OverlayCandidates(hairIndex);
    if (candidates.empty())
        return;
    // The draw is a position in candidates, not a colour index: with candidates 0 and 2, position
    // 1 gives colour 2. A non-empty list also proves that m_EyebrowLevelsRefs is set.
    const engine::Color color =
        m_EyebrowLevelsRefs->VipHairOverlayColor[size_t(candidates[size_t(engine::Random::Range(0, int(candidates.size())))])];
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
        customer->SetEyebrowColor(color);
    // Relies on LoadLevel having returned already when there is no hair material.
    m_HairMaterial->SetColor("_OverlayColor", color);
}

void HairColor::ResetTool()
{
    // Placed before the guard, so the pooled brushes are reset on every call, even when the mask
    // must stay.
    if (m_IsToolInUse && m_brushPool)
        m_brushPool->ResetAllBrushes();
    if (!m_CanResetMaskTexture || m_AlreadyReset)
        return;
    // Set before the check for use, so a later OnCharacterMovedOut in the same level does not
    // repeat the reset. LoadLevel clears it.
    m_AlreadyReset = true;
    if (!m_IsToolInUse)
        return;
    ClearHairColor();
    RenderMask();
    currentProgress = 0.f;
    isBrushReady = m_IsComplete = m_IncreaseSaturation = m_TutorialComplete = false;
}

void HairColor::ClearHairColor()
{
    if (m_TextureProgress && m_TextureProgress->IsPending())
        m_TextureProgress->UpdateLevelTexture(m_DefaultUVTexture); // finishes the count and drops it
    SetSprayColor();
    GenerateRenderTexture();
    if (m_HairMaterial)
        m_HairMaterial->SetTexture("_Mask", m_IsToolInUse ? m_MaskTexture : nullptr);
}

// Gives the hair's base colour, the particles and the can the same colour, looked up by hair
// index. This is separate from the overlay colour, which is drawn at random. An index outside the
// list is logged and leaves the previous colours in place.
void HairColor::SetSprayColor()
{
    if (!m_IsToolInUse || !m_EyebrowLevelsRefs)
        return;
    const auto& colors = m_EyebrowLevelsRefs->VipHairSprayColor;
    const int hair = HairIndex();
    if (hair < 0 || hair >= int(colors.size()))
    {
        engine::Debug::LogWarning("HairColor: no spray colour for hair " + std::to_string(hair));
        return;
    }
    const engine::Color color = colors[size_t(hair)];
    if (m_HairMaterial)
        m_HairMaterial->SetColor("_Color", color);
    if (m_SprayParticles)
        m_SprayParticles->Main().startColor = color;
    if (m_sprayCanMaterial)
        m_sprayCanMaterial->SetColor(color);
}

void HairColor::OnToolStatusChanged(bool status)
{
    if (!status)
    {
        ShowGuideOutline(false);
        return;
    }
    // Looks at direct children only and hides those whose name contains EyeMakeUp.
    if (m_Tool)
        for (int i = 0; i < m_Tool->ChildCount(); ++i)
        {
            engine::GameObject* child = m_Tool->GetChild(i)->GetGameObject();
            if (child->Name().find("EyeMakeUp") != std::string::npos)
                child->SetActive(false);
        }
    GameConst::CanLoadNewSkin = false;
    HideGoldenTrail();
}

void HairColor::Update()
{
    Spray();
    if (engine::Input::GetMouseButtonUp(0))
        HideGoldenTrail();
}

// Stamps follow every frame, but everything after the delay check runs at most once per
// m_PrintDelay. Once m_IsComplete is set nothing here runs, not even putting the can away.
void HairColor::Spray()
{
    if (m_IsComplete)
        return;
    bool spraying = false;
    if (IsPointerHeldOnScene())
    {
        MoveBrush();
        Vector3 hit;
        if (HitTestHair(hit))
        {
            if (isBrushReady)
            {
                if (StrokeTo(hit, brushSize, [this](const Vector3& at) { LayStamp(at, m_brushColor, true); }) > 0)
                    SoundsController::PlayToolActionSound(ToolType::Tool9);
            }
            else
            {
                // Until the brush is ready the stroke gets an empty handler, so no stamp is laid
                // through it and only the sound starts. TakeBrushOut clears isBrushReady, so the
                // next press may begin this way again.
                StrokeTo(hit, brushSize, {});
                SoundsController::StartToolSound(ToolType::Tool9);
            }
        }
        // True whenever the pointer is held on the scene, even if the ray misses the hair: the can
        // then still sprays and vibrates, but nothing is painted.
        spraying = true;
    }
    // lastPaintTime is renewed only while spraying, so the can leaves shortly after release. With
    // a delay of 0.1 s, a last renewal at 2.00 s and a release at 2.04 s, a frame at 2.12 s takes
    // it out. Pressing again before the delay has passed keeps it on screen.
    if (engine::Time::Seconds() - lastPaintTime <= m_PrintDelay)
        return;
    if (spraying)
    {
        if (m_SprayParticles && !m_SprayParticles->IsPlaying())
            m_SprayParticles->Play();
        // Stops the return started by TakeBrushOut, which would otherwise pull the can against
        // MoveBrush.
        tweenPos.Kill();
        tweenRot.Kill();
        isBrushOnScreen = true;
        SetTransparent(HeldAlpha);
        lastPaintTime = engine::Time::Seconds();
        UpdateProgress();
        HapticsController::LowHapticImpact();
    }
    else if (isBrushOnScreen)
    {
        TakeBrushOut();
        SoundsController::StopToolSound(ToolType::Tool9);
    }
}

// True only for a hit on the paintable mesh, with the stamp position in `stamp`. A hit on the head
// is reported to the event and the face but not painted. A ray that hits nothing returns before
// either is told, so their last state stays.
bool HairColor::HitTestHair(Vector3& stamp)
{
    if (!m_MainCamera)
        return false;
    engine::RaycastHit hit;
    if (!CastRay(*m_MainCamera, PaintPointOnScreen(), 60.f, engine::Physics::DefaultRaycastLayers, hit))
        return false;
    const bool onHead = hit.collider->CompareTag("Head");
    EventsManager::OnHairSpray.Invoke(onHead);
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get(); customer && customer->m_Face)
        customer->m_Face->HairSprayApplied(onHead);
    if (onHead || !IsMeshHit(hit))
        return false;
    stamp = StampPosition(hit);
    return true;
}

void HairColor::MoveBrush()
{
    if (!m_Tool)
        return;
    const float dt = engine::Time::DeltaTime();
    // The can moves first, so the customer is turned by its new position.
    FollowDrag(dt, dt);
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
    {
        const Vector3 at = m_Tool->Position();
        customer->RotateForHairSpray(engine::Vector2(at.x, at.y), m_drag);
    }
    TurnTowardLookTarget(*m_Tool, 3.f * dt);
    TurnAwayFromCamera(5.f * dt);
    ShowGoldenTrailOnVip();
}

void HairColor::TakeBrushOut()
{
    if (m_SprayParticles)
        m_SprayParticles->Stop();
    // Clearing isBrushOnScreen makes Spray call this once per release rather than at every later
    // check.
    isBrushReady = isBrushOnScreen = false;
    if (m_Tool && m_StartPoint)
    {
        tweenPos = engine::DOMove(*m_Tool, m_StartPoint->Position(), 0.5f).SetEase(engine::Ease::Linear);
        tweenRot = engine::DORotateQuaternion(*m_Tool, engine::Quaternion(1.f, 0.f, 0.f, 0.f), 0.5f)
                       .SetEase(engine::Ease::Linear);
    }
    SetTransparent(RestAlpha);
    FireMakeupTakeoutEvent();
    CharacterControls* customer = GameConst::CurrentCharacter.Get();
    if (customer)
        customer->ResetRotation();
    m_drag = engine::Vector2(0.f);
    if (customer && customer->m_Face)
        customer->m_Face->HairSprayApplied(false);
}

void HairColor::FireMakeupTakeoutEvent() { EventsManager::OnMakeupTakeOut.Invoke(); }

// One count at a time. While one is pending the call is dropped, and the paint added meanwhile is
// included in the next count.
void HairColor::UpdateProgress()
{
    if (!m_TextureProgress || m_TextureProgress->IsPending())
        return;
    UpdateMaskTexture();
    m_TextureProgress->UpdateProgress(m_MaskTexture2D);
}

// Callback given to TextureFillProgress. With a target of 0.9, a share of 0.85 enables Next
// without completing; 0.9 completes the step.
void HairColor::OnProgressUpdateRecieved()
{
    const float p = m_TextureProgress->Progress();
    m_IsComplete = p >= completionPercentage;
    m_TutorialComplete = p >= 0.05f;
    if (p > 0.8f && gameplayController)
        gameplayController->EnableNextButton(true);
    if (gameplayController)
        gameplayController->UpdateCurrentToolProgress(p, m_IsComplete);
    currentProgress = p;
    if (!m_IsComplete)
        return;
    // Cleared before the completion event, so a reset triggered by a listener leaves the coloured
    // hair as it is.
    m_CanResetMaskTexture = false;
    ShowGuideOutline(false);
    m_OnToolCompleted.Invoke();
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
        customer->ResetRotation();
    // Spray returns at once when complete, so the can has to be put away and its sound stopped
    // here.
    if (isBrushOnScreen)
    {
        TakeBrushOut();
        SoundsController::StopToolSound(ToolType::Tool9);
    }
}

void HairColor::Pulse()
{
    if (!m_HairMaterial)
        return;
    float h = 0.f, s = 0.f, v = 0.f;
    engine::Color::RGBToHSV(m_HairMaterial->GetColor("_OverlayColor"), h, s, v);
    if (!m_TutorialComplete)
    {
        const float to = m_IncreaseSaturation ? s + 0.3f : s - 0.3f;
        m_Pulse = TweenExt::DOFloat(this, s, to, 0.5f,
                                    [this, h, v](float saturation)
                                    {
                                        if (m_HairMaterial)
                                            m_HairMaterial->SetColor("_OverlayColor",
                                                                     engine::Color::HSVToRGB(h, saturation, v, true));
                                    })
                      .SetEase(engine::Ease::InOutSine)
                      .OnComplete([this] { Pulse(); });
    }
    else if (m_IncreaseSaturation)
        m_HairMaterial->SetColor("_OverlayColor", engine::Color::HSVToRGB(h, s + 0.3f, v, true));
    // Flipped after the target was computed, so it sets the direction of the next swing.
    m_IncreaseSaturation = !m_IncreaseSaturation;
}

void HairColor::OnEnable()
{
    AddTouchHandlers();
    CharacterControls* customer = GameConst::CurrentCharacter.Get();
    if (customer)
        customer->HairToolEnabled();
    if (gameplayController)
        gameplayController->SetCameraZoom(2.2f, 3.3f);
    if (GameManager* manager = GameManager::Instance())
        manager->SetSaloonForHairSpray(false, customer ? customer->characterTransform.Get() : nullptr, false);
    // Does nothing until LoadLevel has set a hair material.
    Pulse();
}

void HairColor::OnDisable()
{
    // Each swing starts the next on completion, so killing the current one ends the pulse.
    m_Pulse.Kill();
    FireMakeupTakeoutEvent();
    RemoveTouchHandlers();
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
        customer->HairToolDisabled();
    if (gameplayController)
        gameplayController->SetCameraZoom(2.2f, 1.9f);
    if (GameManager* manager = GameManager::Instance())
        manager->SetSaloonForHairSpray(true, nullptr, true);
}

void HairColor::OnDestroy()
{
    EventsManager::OnCharacterMovedOut.Remove(this, &HairColor::ResetTool);
    if (m_TextureProgress)
        m_TextureProgress->FreeUpMemory();
}

void HairColor::LateUpdate()
{
    // Polled every frame, with or without a finger down, so a count started by the last spray is
    // still collected.
    if (m_TextureProgress)
        m_TextureProgress->CollectJobResult();
}
