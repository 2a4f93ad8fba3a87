/*
 * The strip moves through stages held in flags shared with StripTool. LoadLevel instantiates the
 * strip under the customer's nose container and clears the flags. While a hold lasts, FixedUpdate
 * drags it until it reaches the snap point, where Snap runs once. Later steps then feed PeelStep
 * until the peel is done and OnStripPeelOffCompleted fires. LoadLevel has to succeed first, since
 * FixedUpdate and OnToolStatusChanged do nothing without the m_Tool it sets.
 */
#include "game/tools/blackheads/BlackheadsWaxStrip.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/object/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/TweenExt.h"
#include "game/dayloop/GameManager.h"

#include <array>

namespace
{
constexpr float kStripScale = 1.1f;
constexpr float kSnapSeconds = 0.2f;
// Share of the remaining way covered per second. With a fixed step of 0.02 s each step covers 5 ×
// 0.02 = 0.1 of it.
constexpr float kFollow = 5.f;
constexpr float kGizmoRotation = 200.f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1.f;
} // namespace

BlackheadsWaxStrip::BlackheadsWaxStrip(const BlackheadsWaxStrip& other)
    : StripTool(other), waxStripTemplate(other.waxStripTemplate), strip(other.strip)
{
}

int BlackheadsWaxStrip::FittedShape(bool vipLevel, int avatarType)
{
    static constexpr std::array<int, 3> kShapeByModel{0, 2, 1};
    if (vipLevel)
        return 1;
    // This test must precede the lookup: type 0 would turn into a huge index after the cast. Types
    // 1, 2 and 3 read entries 0, 1 and 2, giving shapes 0, 2 and 1.
    if (avatarType < 1 || avatarType > 3)
    {
        engine::Debug::LogError("BlackheadsWaxStrip: no fitted shape for head shape " + std::to_string(avatarType));
        return 0;
    }
    return kShapeByModel[size_t(avatarType - 1)];
}

void BlackheadsWaxStrip::Initialize()
{
    InitializeStrip();
    SetTransparent(RestAlpha);
}

void BlackheadsWaxStrip::LoadLevel(const LevelData& /*level*/)
{
    holdingTap = isAllSet = isPeelOffStripCompleted = isStripAnimationRunning = grabbedStrip = isStripSnapped = false;
    CharacterControls* hub = GameConst::CurrentCharacter.Get();
    const engine::GameObject* stripTemplate = waxStripTemplate.Get();
    if (!hub || !hub->blackheadMaskStripContainer || !stripTemplate)
    {
        engine::Debug::LogError("BlackheadsWaxStrip: no customer, nose container or strip to load");
        return;
    }
    // Parenting to the nose container makes local position zero the fitted place, which is where
    // Snap sends the strip.
    engine::GameObject* instance = engine::Instantiate(*stripTemplate, hub->blackheadMaskStripContainer.Get());
    m_Tool = instance->GetTransform();
    m_Tool->SetLocalScale(engine::Vector3(kStripScale));
    strip = instance->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    bendModifier = instance->GetComponentInChildren<engine::BendModifier>(true);
    engine::SkinnedMeshRenderer* renderer = strip.Get();
    if (renderer && renderer->SharedMesh())
    {
        for (int shape = 0; shape < renderer->SharedMesh()->BlendShapeCount(); ++shape)
            renderer->SetBlendShapeWeight(shape, 0.f);
        instance->SetActive(false);
        // This instance gets its own mesh, so deforming it leaves the template's shared mesh
        // alone.
        renderer->SetSharedMesh(std::make_shared<engine::Mesh>(*renderer->SharedMesh()));
    }
    else
        instance->SetActive(false);
    if (engine::BendModifier* bend = bendModifier.Get())
    {
        // The bend is told of the mesh after the copy has replaced it, and before an offset is set
        // on it.
        bend->MeshChanged();
        SetBendOffset(LaidOnOffset);
        bend->SetGizmoRotation(engine::Vector3(0.f, 0.f, kGizmoRotation));
    }
    // An endless pulse between 1.1 and 1.1 × 1.1 = 1.21 draws the eye to the waiting strip.
    engine::DOScale(*m_Tool, m_Tool->LocalScale() * kPulseScale, kPulseSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void BlackheadsWaxStrip::OnToolStatusChanged(bool status)
{
    if (engine::Transform* tool = m_Tool.Get())
        tool->GetGameObject()->SetActive(status);
}

void BlackheadsWaxStrip::ResetTool()
{
    // The idle loop and the snap would otherwise go on and fight the next peel.
    StopStripAnimations();
    SetTransparent(RestAlpha);
    isStripSnapped = isPeelOffStripCompleted = isStripAnimationRunning = grabbedStrip = false;
    SetBendOffset(LaidOnOffset);
    if (engine::SkinnedMeshRenderer* renderer = strip.Get(); renderer && renderer->SharedMesh())
        for (int shape = 0; shape < renderer->SharedMesh()->BlendShapeCount(); ++shape)
            renderer->SetBlendShapeWeight(shape, 0.f);
}

void BlackheadsWaxStrip::FixedUpdate()
{
    const float dt = engine::Time::FixedDeltaTime();
    engine::Transform* tool = m_Tool.Get();
    if (!tool)
        return;
    if (!isStripSnapped)
    {
        if (!holdingTap || !isAllSet || !engine::Input::GetMouseButton(0))
            return;
        const engine::Vector3 step = TakeDragStep(0.33f * dt);
        const engine::Vector3 local = tool->LocalPosition();
        // The limit is applied to the target, before the easing. x is subtracted because the
        // container's space is mirrored.
        const engine::Vector3 target = LimitPosition(engine::Vector3(local.x - step.x, local.y + step.y, local.z));
        // Clamp01 keeps a step longer than 0.2 s from overshooting the target.
        tool->SetLocalPosition(local + (target - local) * engine::Mathf::Clamp01(kFollow * dt));
        if (AtSnapPoint())
            Snap();
        return;
    }
    // The flag is tested first, so PeelStep is no longer called once the peel is complete.
    if (isPeelOffStripCompleted || !PeelStep(dt, true))
        return;
    tool->GetGameObject()->SetActive(false);
    OnStripPeelOffCompleted.Invoke();
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get())
        hub->PlayWaxStripCompletionEffect();
}

void BlackheadsWaxStrip::Snap()
{
    // Set before the event, so listeners already see the strip as snapped and the next FixedUpdate
    // goes to the peel.
    isStripSnapped = true;
    OnStripSnapped.Invoke();
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get())
        hub->SetBlackheadStripGuide(false);
    HapticsController::HeavyHapticImpact();
    SetTransparent(RestAlpha);
    const GameManager* manager = Singleton<GameManager>::Instance();
    const int shape = FittedShape(manager && manager->isVIPLevel, GameConst::m_PickAvatarType);
    engine::Transform& tool = *m_Tool;
    // The tween captures this reference and resolves it at each step, so a renderer that has gone
    // is skipped.
    engine::Ref<engine::SkinnedMeshRenderer> renderer = strip;
    // Move, scale and moulding run together for 0.2 s; halfway, at 0.1 s, the shape's weight is
    // 50. The idle animation waits for the end, so it starts from the fitted pose.
    stripSnapSequence = engine::Tweens::Sequence()
                            .Append(engine::DOLocalMove(tool, engine::Vector3(0.f), kSnapSeconds).SetEase(engine::Ease::Linear))
                            .Join(engine::DOScale(tool, 1.f, kSnapSeconds).SetEase(engine::Ease::Linear))
                            .Join(TweenExt::DOFloat(this, 0.f, 100.f, kSnapSeconds,
                                                    [renderer, shape](float weight)
                                                    {
                                                        if (engine::SkinnedMeshRenderer* live = renderer.Get())
                                                            live->SetBlendShapeWeight(shape, weight);
                                                    })
                                      .SetEase(engine::Ease::Linear))
                            .OnComplete([this] { PlayStripIdleAnimation(); });
    stripSnapSequence.SetTarget(this);
}

void BlackheadsWaxStrip::OnTapHoldStart()
{
    // The pulse can be caught at any size, so a hold that begins puts the scale back to 1.1.
    if (BeginHold(HeldAlpha))
        m_Tool->SetLocalScale(engine::Vector3(kStripScale)); // the pulse has stopped
}

void BlackheadsWaxStrip::RemapReferences(const engine::ReferenceRemap& remap)
{
    StripTool::RemapReferences(remap);
    // waxStripTemplate is not remapped, so a copy goes on using the same template.
    remap(strip);
}
