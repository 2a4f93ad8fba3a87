/*
 * Drives the lip applicator through drag, snap, swelling and peel. LoadLevel creates it on the
 * customer, and FixedUpdate picks the phase from isStripSnapped, m_IsLipBotoxApplied and
 * isPeelOffStripCompleted. Snap ends the drag, StartSwelling hands LipBotoxComplete to the face as
 * its callback, and that callback opens the peel. Two endless animations, the material fade and
 * the scale pulse, have to be stopped explicitly.
 */
#include "game/tools/lipbotox/LipBotox.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"

namespace
{
// Size while dragged; Snap shrinks the strip to 1.
constexpr float kStripScale = 1.5f;
constexpr float kSnapSeconds = 0.2f;
constexpr float kFadeAlpha = 0.1f, kFadeSeconds = 0.5f, kFadePause = 0.1f;
constexpr float kPulseScale = 1.02f, kPulseSeconds = 0.5f;
constexpr float kHandTravelX = 4.f, kHandSeconds = 1.5f;

// A material's alpha as a tween of its own, owned by the strip.
engine::Tween FadeAlpha(const engine::Object* owner, const std::shared_ptr<engine::Material>& material, float to)
{
    // The lambdas hold their own shared_ptr, so the material lives as long as the tween. A null
    // material reads as 1 and ignores writes, so the sequence keeps its timing when toolMaterials
    // has fewer than two entries.
    return engine::Tweens::To(
               [material] { return material ? material->GetColor().a : 1.f; },
               [material](float alpha)
               {
                   if (!material)
                       return;
                   engine::Color color = material->GetColor();
                   color.a = alpha;
                   material->SetColor(color);
               },
               to, kFadeSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetTarget(owner);
}
} // namespace

void LipBotox::Initialize()
{
    InitializeStrip();
    SetTransparent(RestAlpha, RestAlpha);
    // Remembered because PlayHandAnimation moves the hand and must begin at the same place each
    // time.
    if (engine::Transform* hand = m_Hand.Get())
        m_HandStart = hand->LocalPosition();
}

// The first material gets val1 and the second val2; further ones are left alone, and so are null
// entries.
void LipBotox::SetTransparent(float val1, float val2)
{
    for (size_t i = 0; i < toolMaterials.size() && i < 2; ++i)
        if (const std::shared_ptr<engine::Material>& material = toolMaterials[i])
        {
            engine::Color color = material->GetColor();
            color.a = i == 0 ? val1 : val2;
            material->SetColor(color);
        }
}

void LipBotox::LoadLevel(const LevelData& /*level*/)
{
    if (!m_IsToolInUse)
        return;
    // Cleared before the checks below, so a load that stops there does not keep the previous
    // level's phase.
    holdingTap = isAllSet = isPeelOffStripCompleted = isStripAnimationRunning = grabbedStrip = isStripSnapped = false;
    m_IsLipBotoxApplied = m_IsLipBotoxInProgress = false;
    CharacterControls* hub = GameConst::CurrentCharacter.Get();
    const engine::GameObject* stripTemplate = m_LipBotoxTemplate.Get();
    if (!hub || !hub->lipBotoxContainer || !stripTemplate)
    {
        engine::Debug::LogError("LipBotox: no customer, lip container or applicator to load");
        return;
    }
    m_StripContainer = hub->lipBotoxContainer->GetGameObject();
    // The container becomes the parent, and its origin is the target: AtSnapPoint measures the
    // distance to it and Snap moves the strip to local zero.
    engine::GameObject* instance = engine::Instantiate(*stripTemplate, hub->lipBotoxContainer.Get());
    m_Tool = instance->GetTransform();
    m_Tool->SetLocalScale(engine::Vector3(kStripScale));
    strip = instance->GetComponentInChildren<engine::MeshFilter>(true);
    bendModifier = instance->GetComponentInChildren<engine::BendModifier>(true);
    hub->lipBotoxStrip = instance;
    instance->SetActive(false);
    ParkTool();
    // The strip gets its own copy of the mesh, so bending it does not touch the mesh shared with
    // the template. The modifier is told after the swap and before the first offset is set.
    if (engine::MeshFilter* filter = strip.Get(); filter && filter->SharedMesh())
        filter->SetSharedMesh(std::make_shared<engine::Mesh>(*filter->SharedMesh()));
    if (engine::BendModifier* bend = bendModifier.Get())
        bend->MeshChanged();
    SetBendOffset(LaidOnOffset);
    m_StripContainer->SetActive(false);
}

void LipBotox::OnToolStatusChanged(bool status)
{
    engine::Debug::Log(std::string("Botox : ") + (status ? "True" : "False"));
    if (engine::Transform* tool = m_Tool.Get())
        tool->GetGameObject()->SetActive(status);
    // LoadLevel leaves both the strip and its container inactive, and the strip is visible only
    // when both are active.
    if (engine::GameObject* container = m_StripContainer.Get())
        container->SetActive(status);
}

void LipBotox::ResetTool()
{
    if (!m_IsToolInUse)
        return;
    // A reset during the swelling stops the material pulse (and its haptics) before the alphas
    // go back to opaque; the snap does not run on after the park either.
    materialSequence.Kill();
    StopStripAnimations();
    ParkTool();
    SetTransparent(RestAlpha, RestAlpha);
    if (engine::Transform* tool = m_Tool.Get())
        tool->GetGameObject()->SetActive(true);
    isStripSnapped = isPeelOffStripCompleted = isStripAnimationRunning = grabbedStrip = false;
    m_IsLipBotoxApplied = m_IsLipBotoxInProgress = false;
    // Lays the strip flat again, since a reset during the peel leaves the offset somewhere between
    // the two ends.
    SetBendOffset(LaidOnOffset);
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get(); hub && hub->m_Face)
        hub->m_Face->ResetLipBotox();
    // The scale pulse from LipBotoxComplete is not kept in a member, so it can only be stopped
    // through its target, the transform.
    if (engine::Transform* tool = m_Tool.Get())
        engine::Tweens::Kill(tool);
}

void LipBotox::FixedUpdate()
{
    const float dt = engine::Time::FixedDeltaTime();
    engine::Transform* tool = m_Tool.Get();
    if (!tool)
        return;
    // Snapped but not yet applied: the first step starts the swelling, and later steps wait here
    // until LipBotoxComplete sets the flag.
    if (isStripSnapped && !m_IsLipBotoxApplied)
    {
        if (!m_IsLipBotoxInProgress)
            StartSwelling();
        return;
    }
    if (isStripSnapped && !isPeelOffStripCompleted)
    {
        // False means that the offset change is not clamped for this strip.
        if (!PeelStep(dt, false))
            return;
        tool->GetGameObject()->SetActive(false);
        m_OnToolCompleted.Invoke();
        materialSequence.Kill();
        SetLipBotoxTutorialCompleted();
        if (CharacterControls* hub = GameConst::CurrentCharacter.Get())
            hub->PlayLipBotoxCompletionEffect();
        return;
    }
    // A snapped strip gets this far only after it has been peeled off, and then nothing is left to
    // do. Otherwise the drag needs a hold, a set strip and a pressed button together.
    if (isStripSnapped || !holdingTap || !isAllSet || !engine::Input::GetMouseButton(0))
        return;
    const engine::Vector3 step = TakeDragStep(0.33f * dt);
    tool->SetPosition(LimitPosition(tool->Position() + step));
    if (AtSnapPoint())
        Snap();
}

void LipBotox::Snap()
{
    isStripSnapped = true;
    SoundsController::PlaySound(SoundType::LipSuckerPlace);
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get())
        hub->SetLipBotoxGuide(false);
    HapticsController::HeavyHapticImpact();
    SetTransparent(RestAlpha, RestAlpha);
    engine::Transform& tool = *m_Tool;
    // Join runs the move and the shrink from 1.5 to 1 together in 0.2 s. The next physics step may
    // already start the swelling; it fades materials while this changes the transform, so the two
    // do not collide.
    stripSnapSequence = engine::Tweens::Sequence()
                            .Append(engine::DOLocalMove(tool, engine::Vector3(0.f), kSnapSeconds))
                            .Join(engine::DOScale(tool, 1.f, kSnapSeconds));
    stripSnapSequence.SetTarget(this);
}

void LipBotox::StartSwelling()
{
    ApplyMaxTransparency();
    // Keeps FixedUpdate from starting the swelling again on the next step.
    m_IsLipBotoxInProgress = true;
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get(); hub && hub->m_Face)
        hub->m_Face->ApplyLipBotox([this] { LipBotoxComplete(); });
    const std::shared_ptr<engine::Material> frame = toolMaterials.size() > 0 ? toolMaterials[0] : nullptr;
    const std::shared_ptr<engine::Material> gel = toolMaterials.size() > 1 ? toolMaterials[1] : nullptr;
    // One pass takes 0.6 s: both fades together for 0.5 s, then a 0.1 s pause. Yoyo plays it back
    // and forth until it is killed. Whoever kills it triggers ApplyMaxTransparency, so a caller
    // that wants other alphas has to set them after the kill, as ResetTool does.
    materialSequence = engine::Tweens::Sequence()
                           .Append(FadeAlpha(this, gel, kFadeAlpha))
                           .Join(FadeAlpha(this, frame, kFadeAlpha))
                           .AppendInterval(kFadePause)
                           .AppendCallback([this] { HapticImpact(); })
                           .SetLoops(-1, engine::LoopType::Yoyo)
                           .OnKill([this] { ApplyMaxTransparency(); });
    materialSequence.SetTarget(this);
}

void LipBotox::LipBotoxComplete()
{
    // From the next physics step on, FixedUpdate runs the peel instead of waiting.
    m_IsLipBotoxApplied = true;
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get())
        hub->PlayTickParticle();
    // The hand is shown only until the first completed peel has been stored.
    if (!IsLipBotoxTutorialCompleted())
        PlayHandAnimation();
    materialSequence.Kill();
    if (engine::Transform* tool = m_Tool.Get())
        engine::DOScale(*tool, kPulseScale, kPulseSeconds).SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo);
}

bool LipBotox::IsLipBotoxTutorialCompleted() const
{
    // A missing key reads as 0, so a new player counts as not having finished the tutorial.
    return engine::PlayerPrefs::GetInt(TutorialKey, 0) == 1;
}

void LipBotox::SetLipBotoxTutorialCompleted()
{
    if (engine::Transform* hand = m_Hand.Get())
    {
        // The hand's loop is endless, so it is killed before the hand is hidden.
        engine::Tweens::Kill(hand);
        hand->GetGameObject()->SetActive(false);
    }
    engine::PlayerPrefs::SetInt(TutorialKey, 1);
}

void LipBotox::PlayHandAnimation()
{
    engine::Transform* hand = m_Hand.Get();
    if (!hand)
        return;
    hand->GetGameObject()->SetActive(true);
    hand->SetLocalPosition(m_HandStart);
    // The value 4 is the local x the hand moves to, not a distance. Restart puts it back at
    // m_HandStart after each 1.5 s pass.
    engine::DOLocalMoveX(*hand, kHandTravelX, kHandSeconds).SetEase(engine::Ease::OutSine).SetLoops(-1, engine::LoopType::Restart);
}

void LipBotox::HapticImpact()
{
    HapticsController::LowHapticImpact();
}

void LipBotox::RemapReferences(const engine::ReferenceRemap& remap)
{
    StripTool::RemapReferences(remap);
    remap(m_Hand);
    remap(m_StripContainer);
    remap(strip);
}
