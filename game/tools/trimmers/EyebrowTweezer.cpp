/*
 * Drives a hand-held part that catches one stray hair at a time and pulls it out. Drags have two
 * routes: with no hair caught they pile up for the movement step in FixedUpdate, and with a hair
 * caught they go straight into the pull. The trigger callback merely records the hair and sets two
 * flags; the next FixedUpdate of an active hold snaps the body to it and closes the tips. Once the
 * pull passes its limit the hair is hidden, the tips open, and a delayed recount decides whether
 * the whole job is complete.
 */
#include "game/tools/trimmers/EyebrowTweezer.h"

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/physics/Collider.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/SubscribtionMethods.h"
#include "game/core/TweenExt.h"

#include <glm/geometric.hpp>

namespace
{
constexpr float kOpenWeight = 100.f;
constexpr float kClosedWeight = 0.f;
constexpr float kOpeningSeconds = 0.1f;
constexpr float kReturnSeconds = 0.1f;
constexpr float kProgressDelay = 0.1f;
// Turn rate per second: at a frame time of 0.02 s the hair covers 0.08 of the angle still left.
constexpr float kHairTurn = 4.f;
// Scales the drop but not the pull that is counted, so a hair comes out after sinking a little
// over 0.03 x 1.5 = 0.045.
constexpr float kPullDrop = 1.5f;
constexpr const char* kStrayHairTag = "Eyebrow-Tweezer";
const engine::Vector3 kTrailPosition{0.f, -0.5f, 0.f};
} // namespace

// Half a turn about the up axis, the world rotation a caught hair eases toward while it is pulled.
EyebrowTweezer::EyebrowTweezer() : eyebrowHairTweezRotation(engine::QuaternionMath::AngleAxis(180.f, engine::Vec3::up)) {}

// A catch in progress is not carried over: the flags, the pull so far and the caught hair start
// from their defaults.
EyebrowTweezer::EyebrowTweezer(const EyebrowTweezer& other)
    : HeldTool(other), m_HairTweezParticle(other.m_HairTweezParticle), m_TweezerModel(other.m_TweezerModel),
      eyebrow(other.eyebrow), remainingEyebrowCount(other.remainingEyebrowCount),
      eyebrowHairTweezRotation(other.eyebrowHairTweezRotation)
{
}

void EyebrowTweezer::Initialize()
{
    if (engine::Rigidbody* body = m_ToolRigidbody.Get())
    {
        // Centres the body on its parent in x and y and keeps its authored depth.
        engine::Transform* part = body->GetTransform();
        part->SetLocalPosition(engine::Vector3(0.f, 0.f, part->LocalPosition().z));
    }
    m_MainCamera = engine::Camera::Main();
    isTweezingHair = false;
    if (engine::SkinnedMeshRenderer* model = m_TweezerModel.Get())
        model->SetBlendShapeWeight(0, kOpenWeight);
}

void EyebrowTweezer::LoadLevel(const LevelData& /*level*/)
{
    // Needs `eyebrow` to be set beforehand; without a rig or container the count is 0. This counts
    // direct children, shown or not, while UpdateProgress later counts visible mesh renderers.
    const CharacterEyebrow* rig = eyebrow.Get();
    const engine::Transform* strays = rig ? rig->m_TweezerEyebrowsContainer.Get() : nullptr;
    remainingEyebrowCount = strays ? strays->ChildCount() : 0;
}

void EyebrowTweezer::ResetTool()
{
    isTweezingHair = false;
    if (engine::SkinnedMeshRenderer* model = m_TweezerModel.Get())
        model->SetBlendShapeWeight(0, kOpenWeight);
}

void EyebrowTweezer::OnToolStatusChanged(bool status)
{
    // Runs when the tool is brought in. A worn skin has its own blades as first child, and
    // m_TweezerModel must point at them or the opening tweens would move a mesh that is no longer
    // shown.
    if (!status)
        return;
    // Without an active sub-tool skin the authored blades stay, and so does their mesh.
    if (engine::GameObject* model = LoadSkin(ToolType::Tool1, true, kTrailPosition, true))
        if (model->GetTransform()->ChildCount() > 0)
            if (auto* blades = model->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::SkinnedMeshRenderer>())
                m_TweezerModel = blades;
}

void EyebrowTweezer::Start()
{
    // The puff stays where it is emitted.
    if (engine::ParticleSystem* puff = m_HairTweezParticle.Get())
        if (engine::Transform* parent = GetTransform()->Parent())
            puff->GetTransform()->SetParent(parent->Parent(), true);
}

void EyebrowTweezer::OnEnable()
{
    AddTouchHandlers();
    if (engine::Rigidbody* body = m_ToolRigidbody.Get())
        SubscribtionMethods::AddTriggerStartedListener(*body, this, &EyebrowTweezer::TriggeredDetected);
}

void EyebrowTweezer::OnDisable()
{
    RemoveTouchHandlers();
    if (engine::Rigidbody* body = m_ToolRigidbody.Get())
        SubscribtionMethods::RemoveTriggerStartedListener(*body, this, &EyebrowTweezer::TriggeredDetected);
}

void EyebrowTweezer::OnDragged(engine::Vector2 delta)
{
    // While a hair is caught nothing is added to the drag store, so the pull does not also move
    // the tool sideways.
    if (isTweezingHair)
        TweezEyebrowHair(delta * PullFactor);
    else
        AccumulateDrag(delta, DragFactor);
}

void EyebrowTweezer::TriggeredDetected(engine::Collider& other)
{
    // One hair at a time: further hairs touched during a pull are ignored, as are contacts made
    // without a hold.
    if (isTweezingHair || !holdingTap || !other.CompareTag(kStrayHairTag))
        return;
    // Both flags are needed: isTweezingHair reroutes the drags at once, and tweezableHairFound
    // keeps the pull waiting until the body has been placed on the hair.
    isTweezingHair = true;
    tweezableHairFound = true;
    m_CurrentEyebrowHair = other.GetTransform();
}

void EyebrowTweezer::FixedUpdate()
{
    // Letting go does not drop a caught hair; it stays caught with its pull so far, and the next
    // hold carries on.
    if (!holdingTap || !isAllSet)
        return;
    if (tweezableHairFound)
    {
        tweezableHairFound = false;
        if (engine::Transform* hair = m_CurrentEyebrowHair.Get())
            TweezableHairFound(*hair);
    }
    // A caught hair holds the tweezer where it is.
    if (isTweezingHair)
        return;
    MovementStep(engine::Time::FixedDeltaTime());
}

void EyebrowTweezer::TweenOpening(float from, float to)
{
    engine::SkinnedMeshRenderer* model = m_TweezerModel.Get();
    if (!model)
        return;
    // An opening and a closing tween would otherwise both write the same blend weight when a hair
    // comes out quickly.
    engine::Tweens::Kill(model);
    engine::Ref<engine::SkinnedMeshRenderer> weak(model);
    TweenExt::DOFloat(model, from, to, kOpeningSeconds, [weak](float weight) {
        if (engine::SkinnedMeshRenderer* live = weak.Get())
            live->SetBlendShapeWeight(0, weight);
    });
}

void EyebrowTweezer::TweezableHairFound(engine::Transform& hair)
{
    m_EyebrowHairMovement = 0.f;
    m_CurrentEyebrowHair = &hair;
    if (engine::Rigidbody* body = m_ToolRigidbody.Get())
        body->MovePosition(hair.Position());
    // The tips close on the hair.
    TweenOpening(kOpenWeight, kClosedWeight);
}

void EyebrowTweezer::TweezEyebrowHair(engine::Vector2 delta)
{
    engine::Transform* hair = m_CurrentEyebrowHair.Get();
    engine::Transform* tool = m_Tool.Get();
    if (!isTweezingHair || tweezableHairFound || !hair || !tool)
        return;
    const float dt = engine::Time::DeltaTime();
    hair->SetRotation(engine::QuaternionMath::Slerp(hair->Rotation(), eyebrowHairTweezRotation, engine::Mathf::Clamp01(kHairTurn * dt)));
    // Only the length of the drag counts, so moving the finger up or sideways pulls as well as
    // moving it down.
    const float m = glm::length(delta);
    const float s = m * dt;
    m_EyebrowHairMovement += s;
    // Straight down, whichever way the finger goes.
    const engine::Vector3 pulled = tool->Position() + engine::Vec3::down * (s * kPullDrop);
    if (engine::Rigidbody* body = m_ToolRigidbody.Get())
        body->MovePosition(pulled);
    // The hair gets the same target as the body, which keeps it between the tips.
    hair->SetPosition(pulled);
    if (m > 0.1f)
        HapticsController::HeavyHapticImpact();
    if (m > 0.02f)
        HapticsController::MediumHapticImpact();
    else if (m > 0.001f)
        HapticsController::LowHapticImpact();
    // Example: a drag of length 100 is scaled to m = 0.35; at 0.02 s per frame s is 0.007, so four
    // such pulls give 0.028 and the fifth, at 0.035, plucks the hair.
    if (m_EyebrowHairMovement > PullToPluck)
        ClearTweezableHair();
}

void EyebrowTweezer::ClearTweezableHair()
{
    engine::Transform* hair = m_CurrentEyebrowHair.Get();
    if (!hair)
        return;
    const engine::Vector3 at = hair->Position();
    // Hidden rather than destroyed; the recount in UpdateProgress skips inactive hairs.
    hair->GetGameObject()->SetActive(false);
    isTweezingHair = false;
    // Drag left over from before the catch would otherwise jerk the freed tool.
    m_DragMovement = engine::Vector3(0.f);
    HapticsController::HeavyHapticImpact();
    if (engine::ParticleSystem* puff = m_HairTweezParticle.Get())
    {
        puff->GetTransform()->SetPosition(at);
        puff->Emit(1);
    }
    TweenOpening(kClosedWeight, kOpenWeight);
    m_CurrentEyebrowHair = nullptr;
    // Catching moved the body to the hair's depth, so z alone goes back to the start point's and
    // the player keeps the place in x and y.
    if (engine::Transform* tool = m_Tool.Get(); tool && m_StartPoint)
        engine::DOMoveZ(*tool, m_StartPoint->Position().z, kReturnSeconds);
    TweenExt::DOInvoke(this, kProgressDelay, [this] { UpdateProgress(); });
    // The recount is still 0.1 s away, so the hair just plucked is normally still in the count:
    // with 2 left the argument is false, with 1 left it is true.
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get(); hub && hub->m_Face)
        hub->m_Face->PlayGaspAnimation(remainingEyebrowCount < 2);
}

void EyebrowTweezer::UpdateProgress()
{
    const CharacterEyebrow* rig = eyebrow.Get();
    const engine::Transform* strays = rig ? rig->m_TweezerEyebrowsContainer.Get() : nullptr;
    const int count = strays ? int(strays->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(false).size()) : 0;
    // A missing rig or container also counts as 0 and raises the event. Listeners still see the
    // previous remainingEyebrowCount, since it is written afterwards.
    if (count == 0)
        OnCompleteEvent.Invoke();
    remainingEyebrowCount = count;
}

void EyebrowTweezer::RemapReferences(const engine::ReferenceRemap& remap)
{
    HeldTool::RemapReferences(remap);
    remap(m_HairTweezParticle);
    remap(m_TweezerModel);
    remap(m_CurrentEyebrowHair);
    remap(eyebrow);
}
