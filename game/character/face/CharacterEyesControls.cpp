/*
 * Drives the eyelids, gaze and eye materials from two looping tween sequences and from the tool
 * events. The blink and look loops store their current values in eyeLid and eyeLookView, and each
 * rebuilds itself through a callback at its end. While a tool sets m_ApplyingMakeUp, Look still
 * turns the eyes but leaves the lids as the tool placed them. A change of side also requests a new
 * bake of the face collider.
 */
#include "game/character/face/CharacterEyesControls.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "game/character/RemapList.h"
#include "game/character/face/CharacterEye.h"
#include "game/core/HapticsController.h"
#include "game/core/TweenExt.h"
#include "game/dayloop/EventsManager.h"

namespace
{
constexpr float kBlinkHalfSeconds = 0.1f;
constexpr float kLookSeconds = 0.4f;
constexpr float kLookHoldSeconds = 0.5f;
// These indices must match the order in which Awake fills blinkBlendShapes, right before left,
// although SetEyesState takes left first.
constexpr int kRight = 0;
constexpr int kLeft = 1;
} // namespace

void CharacterEyesControls::SetBlinkWeight(int entry, float lid)
{
    if (engine::SkinnedMeshRenderer* head = m_Head.Get())
        head->SetBlendShapeWeight(blinkBlendShapes[size_t(entry)], lid * 100.f);
}

void CharacterEyesControls::SetEyesState(float left, float right)
{
    // Stopped first, so a running open-eyes action can't write over the weights set below.
    OpenEyesSequence.Kill();
    SetBlinkWeight(kRight, right);
    SetBlinkWeight(kLeft, left);
}

void CharacterEyesControls::Look(float horizontal, float vertical, float lid, float squintValue)
{
    for (const engine::Ref<CharacterEye>& eye : m_CharacterEyes)
        if (eye)
            eye->Look(horizontal, vertical, squintValue);
    if (!m_ApplyingMakeUp)
        SetEyesState(lid, lid);
}

void CharacterEyesControls::OpenEyes(bool force)
{
    if (force)
    {
        // Killing the sequence also drops the callback that would start the next blink.
        // LookSequence is left running.
        BlinkSequence.Kill();
        OpenEyesSequence.Kill();
    }
    // The look loop keeps passing eyeLid to SetEyesState, so without this a blink killed halfway
    // would leave the lids half shut at the next look step.
    eyeLid = 1.f;
    SetBlinkWeight(kRight, 1.f);
    SetBlinkWeight(kLeft, 1.f);
}

void CharacterEyesControls::PlayCompletionEffect(int index)
{
    // An index out of range or a missing effect skips the particles, but the haptic impact below
    // still plays.
    if (index >= 0 && index < int(particles.size()) && particles[size_t(index)])
        particles[size_t(index)]->Play(true);
    HapticsController::HeavyHapticImpact();
}

void CharacterEyesControls::OnApplyMakeUp(engine::Vector3 toolPosition)
{
    m_ApplyingMakeUp = true;
    if (toolPosition.x < 0.f)
    {
        // For a tool at negative x the left lid shuts and the right one stays open. The lids are
        // written before the bake is requested, so the baked face already has the shut eye.
        SetEyesState(0.f, 1.f);
        CheckForColliderBake(true);
    }
    else
    {
        SetEyesState(1.f, 0.f);
        CheckForColliderBake(false);
    }
}

void CharacterEyesControls::OnMakeupTakeOut()
{
    m_ApplyingMakeUp = false;
    SetEyesState(1.f, 1.f);
}

void CharacterEyesControls::OnApplyEyeliner(bool status)
{
    m_ApplyingMakeUp = status;
    status ? SetEyesState(1.f, 1.f) : SetEyesState(0.f, 0.f);
}

void CharacterEyesControls::OnApplyHairSpray(bool status)
{
    m_ApplyingMakeUp = status;
    status ? SetEyesState(0.f, 0.f) : SetEyesState(1.f, 1.f);
}

void CharacterEyesControls::CheckForColliderBake(bool isRight)
{
    // The same side twice in a row raises no event, which avoids baking for each tool update.
    if (isRight != lastFaceSideIsRight)
        EventsManager::OnBakeFaceColliderMesh.Invoke();
    lastFaceSideIsRight = isRight;
}

void CharacterEyesControls::SetGlassesLensState(float state)
{
    // A state below 1 changes nothing, so the glasses keep the colour set in Awake until the full
    // value arrives.
    if (state >= 1.f && m_GlassesMaterial)
        m_GlassesMaterial->SetColor("_Color", m_NormalGlasses);
}

void CharacterEyesControls::SetSquintState(float state)
{
    // The scale is reversed: a state of 0.25 gives a squint of 0.75, and a state of 1 gives none.
    squint = 1.f - state;
    Look(eyeLookView.x, eyeLookView.y, eyeLid, squint);
}

void CharacterEyesControls::UpdateEyes()
{
    Look(eyeLookView.x, eyeLookView.y, eyeLid, squint);
}

void CharacterEyesControls::SetEyeColorState(float state)
{
    // The state slides the mask map vertically by up to 0.2; a state of 0.5 gives 0.1, and values
    // outside 0 to 1 are clamped.
    if (m_EyeBallMaterial)
        m_EyeBallMaterial->SetTextureOffset("_MaskMap", engine::Vector2(0.f, 0.2f * engine::Mathf::Clamp01(state)));
}

void CharacterEyesControls::PlayBlinkAnimation()
{
    // `v` runs 0 to 1 and back, so the lid goes from open to shut to open. During a tool,
    // lastFaceSideIsRight names the side OnApplyMakeUp left open, and that lid alone blinks while
    // the other stays shut.
    auto blink = [this](float v) {
        eyeLid = 1.f - v;
        if (!m_ApplyingMakeUp)
            SetEyesState(eyeLid, eyeLid);
        else
            SetBlinkWeight(lastFaceSideIsRight ? kRight : kLeft, eyeLid);
    };
    // The wait and the restart are part of the sequence, so killing it ends the blinking for good.
    BlinkSequence =
        engine::Tweens::Sequence()
            .Append(TweenExt::DOFloat(this, 0.f, 1.f, kBlinkHalfSeconds, blink).SetEase(engine::Ease::Linear))
            .Append(TweenExt::DOFloat(this, 1.f, 0.f, kBlinkHalfSeconds, blink).SetEase(engine::Ease::Linear))
            .AppendInterval(engine::Random::Range(2.5f, 6.f))
            .AppendCallback([this] { PlayBlinkAnimation(); })
            .SetTarget(this);
}

void CharacterEyesControls::PlayLookAnimation()
{
    // A new target and a new pause are drawn each time the method runs. Each round starts and ends
    // at zero, so consecutive rounds join without a jump; one takes 4.3 to 6.3 seconds.
    const engine::Vector2 target(engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f));
    auto look = [this](engine::Vector2 value) {
        eyeLookView = engine::Vector3(value.x, value.y, 0.f);
        Look(value.x, value.y, eyeLid, squint);
    };
    LookSequence = engine::Tweens::Sequence()
                       .Append(TweenExt::DOVector2(this, engine::Vec2::zero, target, kLookSeconds, look))
                       .AppendInterval(kLookHoldSeconds)
                       .Append(TweenExt::DOVector2(this, target, engine::Vec2::zero, kLookSeconds, look))
                       .AppendInterval(engine::Random::Range(3.f, 5.f))
                       .AppendCallback([this] { PlayLookAnimation(); })
                       .SetTarget(this);
}

void CharacterEyesControls::Awake()
{
    // Without a head mesh the indices keep their initial -1.
    if (const engine::SkinnedMeshRenderer* head = m_Head.Get(); head && head->SharedMesh())
        blinkBlendShapes = {head->SharedMesh()->GetBlendShapeIndex("Head_EyeBlink_R"),
                            head->SharedMesh()->GetBlendShapeIndex("Head_EyeBlink_L")};
    PlayBlinkAnimation();
    PlayLookAnimation();
    if (m_GlassesMaterial)
        m_GlassesMaterial->SetColor("_Color", m_AbnormalGlasses);
    // lastFaceSideIsRight starts out false, so passing true here counts as a change and raises the
    // first bake request.
    CheckForColliderBake(true);
}

void CharacterEyesControls::OnEnable()
{
    EventsManager::OnMakeUpTool.Add(this, &CharacterEyesControls::OnApplyMakeUp);
    EventsManager::OnMakeupTakeOut.Add(this, &CharacterEyesControls::OnMakeupTakeOut);
    EventsManager::OnEyelinerTool.Add(this, &CharacterEyesControls::OnApplyEyeliner);
    EventsManager::OnHairSpray.Add(this, &CharacterEyesControls::OnApplyHairSpray);
}

void CharacterEyesControls::OnDisable()
{
    EventsManager::OnMakeUpTool.Remove(this, &CharacterEyesControls::OnApplyMakeUp);
    EventsManager::OnMakeupTakeOut.Remove(this, &CharacterEyesControls::OnMakeupTakeOut);
    EventsManager::OnEyelinerTool.Remove(this, &CharacterEyesControls::OnApplyEyeliner);
    EventsManager::OnHairSpray.Remove(this, &CharacterEyesControls::OnApplyHairSpray);
}

void CharacterEyesControls::OnDestroy()
{
    // The sequences' callbacks capture `this`, so they must not outlive the component.
    LookSequence.Kill();
    BlinkSequence.Kill();
    OpenEyesSequence.Kill();
}

void CharacterEyesControls::RemapReferences(const engine::ReferenceRemap& remap)
{
    RemapList(remap, m_CharacterEyes);
    RemapList(remap, particles);
    remap(m_Head);
}
