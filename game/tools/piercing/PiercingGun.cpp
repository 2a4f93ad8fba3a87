/*
 * Runs the ear-piercing step. LoadLevel marks the same random spots on both ears, the first
 * sideways drag picks an ear, and FixedUpdate then moves the gun with the drag. Keeping the gun's
 * trigger body on a marked spot fills a timer, and when it runs over, Pierce plays a sequence that
 * fires the gun and fits the earring. CheckSideDone moves on to the other ear and finally sets the
 * completed flag, which FixedUpdate reports through m_OnToolCompleted. While the sequence plays,
 * toolHasControl and isToolAnimationRunning shut out dragging and new contacts.
 */
#include "game/tools/piercing/PiercingGun.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/camera/CameraController.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/SoundsController.h"
#include "game/core/SubscribtionMethods.h"
#include "game/core/TweenExt.h"
#include "game/core/Utils.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/piercing/PiercingPoint.h"

#include <cmath>

namespace
{
constexpr int kSpotsPerEar = 3;
constexpr float kSideThreshold = 0.01f;
constexpr float kCameraDrop = 0.15f;
// Added once per trigger-stay callback and not scaled by elapsed time, so the aiming time depends
// on how often the callbacks arrive.
constexpr float kAimStep = 0.1f;
constexpr float kAimPulseEvery = 0.5f;
constexpr float kTurnToLook = 3.f;
const char* const kSpotTag = "PiercingPoint";

// Hands out a pointer to the character's own list, or null when there is no current character.
std::vector<engine::Ref<PiercingPoint>>* EarOf(bool right)
{
    CharacterControls* hub = GameConst::CurrentCharacter.Get();
    if (!hub)
        return nullptr;
    return right ? &hub->rightEarPoints : &hub->leftEarPoints;
}

// The index passed on is the spot's place in the list, so an empty entry is skipped without
// renumbering those after it. Entries past kSpotsPerEar are ignored.
template <class F> void ForEachSpot(bool right, F&& visit)
{
    if (std::vector<engine::Ref<PiercingPoint>>* ear = EarOf(right))
        for (size_t i = 0; i < ear->size() && i < size_t(kSpotsPerEar); ++i)
            if (PiercingPoint* spot = (*ear)[i].Get())
                visit(*spot, int(i));
}
} // namespace

void PiercingGun::Initialize()
{
    toolMaterialTransparency = 1.f;
    SetTransparent(1.f);
    if (GameManager* manager = Singleton<GameManager>::Instance())
        m_Gameplay = manager->m_Gameplay;
}

void PiercingGun::LoadLevel(const LevelData& /*level*/)
{
    if (!m_IsToolInUse)
        return;
    isAllSet = isSideSelected = holdingTap = isFirstSideComplete = isPiercingCompleted = isToolAnimationRunning = false;
    currentSideIsRight = true;
    ParkTool();
    if (engine::Transform* rotation = m_ToolObjectForRotation.Get())
        rotation->SetLocalRotation(engine::QuaternionIdentity);
    // The upper bound is exclusive, so this gives 1 to 3.
    numberOfPiercings = engine::Random::Range(1, kSpotsPerEar + 1);
    // All spots are unmarked first, so none stays marked from an earlier level.
    for (bool right : {false, true})
        ForEachSpot(right, [](PiercingPoint& spot, int) { spot.Initialize(false); });
    std::vector<int> chosen;
    for (int i = 0; i < numberOfPiercings; ++i)
    {
        // Earlier picks are passed as exclusions, and with at most three draws from three indices
        // one is still free each time. Picks 0 and 2 mark those two spots on each ear, four
        // piercings in all.
        const int a = Utils::RandomNumberExcept(0, kSpotsPerEar, chosen);
        chosen.push_back(a);
        for (bool right : {false, true})
            ForEachSpot(right, [a](PiercingPoint& spot, int index) { if (index == a) spot.Initialize(true); });
    }
    // With no templates this is null, which the firing callback tests before using it.
    earningToUse = earingTemplates.empty() ? nullptr
                                           : earingTemplates[size_t(engine::Random::Range(0, int(earingTemplates.size())))];
}

void PiercingGun::OnToolStatusChanged(bool status)
{
    if (engine::Transform* tool = m_Tool.Get())
        tool->GetGameObject()->SetActive(status);
}

void PiercingGun::ResetTool()
{
    // Unlike LoadLevel, a reset keeps the marked spots, the chosen earring and isAllSet.
    if (!m_IsToolInUse)
        return;
    isSideSelected = holdingTap = isFirstSideComplete = isPiercingCompleted = isToolAnimationRunning = false;
    currentSideIsRight = true;
    ParkTool();
    if (engine::Transform* rotation = m_ToolObjectForRotation.Get())
        rotation->SetLocalRotation(engine::QuaternionIdentity);
    toolMaterialTransparency = 1.f;
    SetTransparent(1.f);
}

void PiercingGun::SetTransparent(float val)
{
    // The look changes by swapping materials: exactly 1 selects the opaque one and any other value
    // the transparent one, whatever its size.
    if (engine::SkinnedMeshRenderer* renderer = m_ToolRenderer.Get())
        renderer->SetSharedMaterial(val != 1.f ? transparentMaterial : opaqueMaterial);
}

void PiercingGun::FixedUpdate()
{
    // toolHasControl holds back completion as well as dragging, so the last piercing's sequence
    // finishes before the tool reports that it is done.
    if (toolHasControl || !isAllSet || !holdingTap)
        return;
    if (!isSideSelected)
    {
        // The choice is mirrored: a drag to the right, such as 0.02, picks the left ear, and one
        // to the left picks the right ear. Movement within 0.01 either way leaves the side open
        // and ends the step.
        if (m_DragMovement.x > kSideThreshold)
            ChooseSide(false);
        else if (m_DragMovement.x < -kSideThreshold)
            ChooseSide(true);
        else
            return;
    }
    CharacterControls* hub = GameConst::CurrentCharacter.Get();
    // Tested after the side choice, because ChooseSide can itself find both ears finished.
    if (isPiercingCompleted)
    {
        if (hub)
            hub->ResetTurnWithAnimation();
        m_OnToolCompleted.Invoke();
        return;
    }
    if (hub)
    {
        // The turn is requested on each step, so when CheckSideDone switches ears the character
        // follows without a separate call. The right ear is shown by turning left.
        if (currentSideIsRight)
            hub->TurnPlayerLeft();
        else
            hub->TurnPlayerRight();
    }
    engine::Transform* tool = m_Tool.Get();
    if (!tool || !engine::Input::GetMouseButton(0))
        return;
    const float dt = engine::Time::FixedDeltaTime();
    tool->SetPosition(LimitPosition(tool->Position() + TakeDragStep(0.33f * dt)));
    engine::Transform* turning = m_ToolObjectForRotation.Get();
    const engine::Transform* target = m_LookTarget.Get();
    if (turning && target)
    {
        const engine::Vector3 towards = target->Position() - turning->Position();
        // A target at the model's own position gives no direction to look along, so the rotation
        // is left alone.
        if (glm::length(towards) > 1e-6f)
        {
            const engine::Quaternion look = engine::QuaternionMath::LookRotation(towards, engine::Vec3::back);
            // Turns by a fraction of the remaining angle: a fixed step of 0.02 s covers 0.06 of
            // it, so the turn slows as it nears the target.
            turning->SetRotation(engine::QuaternionMath::Slerp(turning->Rotation(), look, kTurnToLook * dt));
        }
    }
}

void PiercingGun::ChooseSide(bool right)
{
    currentSideIsRight = right;
    isSideSelected = true;
    // The drop is relative, so the flag keeps it to once per enable and tells OnDisable that there
    // is a drop to undo.
    if (!m_CameraLowered)
    {
        m_CameraLowered = true;
        if (GameplayController* gameplay = m_Gameplay.Get(); gameplay && gameplay->m_Camera)
            gameplay->m_Camera->ChangeCameraHeight(-kCameraDrop);
    }
    SetEarColliders(right);
    // The ear just picked may have nothing to pierce, in which case the side switches at once.
    CheckSideDone();
}

bool PiercingGun::EarHasPierceableSpot(bool right) const
{
    bool any = false;
    ForEachSpot(right, [&any](PiercingPoint& spot, int) { any = any || spot.isPierceable; });
    return any;
}

void PiercingGun::SetEarColliders(bool right)
{
    ForEachSpot(right, [](PiercingPoint& spot, int) { spot.SetColliderState(); });
}

void PiercingGun::CheckSideDone()
{
    // Runs at most twice from a fresh start. An ear with no pierceable spot sets
    // isFirstSideComplete and hands over to the other ear; if that one has none either, the second
    // pass sets isPiercingCompleted. A pierceable spot on the new ear ends the loop.
    while (!isPiercingCompleted && !EarHasPierceableSpot(currentSideIsRight))
    {
        if (isFirstSideComplete)
        {
            isPiercingCompleted = true;
            return;
        }
        isFirstSideComplete = true;
        currentSideIsRight = !currentSideIsRight;
        SetEarColliders(currentSideIsRight);
    }
}

void PiercingGun::Update()
{
    // Without a current spot the ring shows empty; otherwise it shows the share of the aiming time
    // already collected.
    if (engine::Image* fill = fillCircle.Get())
        fill->SetFillAmount(m_CurrentPiercing ? timeOnPiercePoint / timeBeforePierce : 0.f);
}

void PiercingGun::OnSpotStay(engine::Collider& other)
{
    // Contacts are ignored during the sequence, so the nozzle passing over a spot cannot start
    // another piercing.
    if (isToolAnimationRunning || !other.GetGameObject()->CompareTag(kSpotTag))
        return;
    PiercingPoint* spot = other.GetGameObject()->GetComponent<PiercingPoint>();
    // The first contact only records the spot; the timer starts with the next callback.
    if (!m_CurrentPiercing)
    {
        m_CurrentPiercing = spot;
        toolMaterialTransparency = SeeThrough;
        SetTransparent(toolMaterialTransparency);
        if (spot && !spot->isPierceable)
            m_CurrentPiercing = nullptr;
        return;
    }
    // Only the recorded spot advances the timer, so a neighbour touched at the same time adds
    // nothing. Past this test spot is not null, which makes the dereference below valid.
    if (spot != m_CurrentPiercing.Get())
        return;
    if (std::fmod(timeOnPiercePoint, kAimPulseEvery) == 0.f)
        HapticsController::LowHapticImpact();
    timeOnPiercePoint += kAimStep;
    // With a threshold of 0.25, the third counted contact brings the timer to 0.3 and fires.
    if (timeOnPiercePoint > timeBeforePierce)
    {
        toolMaterialTransparency = 1.f;
        SetTransparent(toolMaterialTransparency);
        // Both flags go up before the sequence is built, and its last callback takes them down.
        isToolAnimationRunning = toolHasControl = true;
        Pierce(*spot);
    }
}

void PiercingGun::OnSpotExit(engine::Collider& other)
{
    if (!other.GetGameObject()->CompareTag(kSpotTag))
        return;
    // Leaving a neighbouring spot must not cancel the aim at the recorded one.
    if (other.GetGameObject()->GetComponent<PiercingPoint>() != m_CurrentPiercing.Get())
        return;
    toolMaterialTransparency = 1.f;
    SetTransparent(toolMaterialTransparency);
    m_CurrentPiercing = nullptr;
    // Partial aim is not kept; coming back to the spot starts from zero.
    timeOnPiercePoint = 0.f;
}

void PiercingGun::SetTriggerPull(float weight)
{
    if (engine::SkinnedMeshRenderer* renderer = m_ToolRenderer.Get())
        renderer->SetBlendShapeWeight(0, weight);
}

void PiercingGun::Pierce(PiercingPoint& spot)
{
    engine::Transform* nozzle = piercingToolObject.Get();
    if (!nozzle)
    {
        engine::Debug::LogError("PiercingGun: no nozzle to pierce with");
        return;
    }
    // The callbacks run after this method has returned, so they hold a Ref and check it when
    // firing instead of keeping the plain reference.
    engine::Ref<PiercingPoint> target(&spot);
    // The pose is read once here, so the nozzle flies to where the spot was when the sequence
    // began.
    const engine::Vector3 at = spot.GetTransform()->Position();
    const engine::Quaternion turned = spot.GetTransform()->Rotation();
    auto setRing = [this](bool shown)
    {
        if (engine::GameObject* ring = circle.Get())
            ring->SetActive(shown);
        if (engine::Image* fill = fillCircle.Get())
            fill->GetGameObject()->SetActive(shown);
    };
    auto pull = [this](float from, float to)
    { return TweenExt::DOFloat(this, from, to, 0.15f, [this](float weight) { SetTriggerPull(weight); }); };
    // Joined tweens run beside the one before them, so the whole takes 1.35 s: 0.5 to the spot,
    // 0.15 to pull the trigger, 0.15 to release it, a 0.05 pause, 0.4 back to the nozzle's local
    // origin and a final 0.1.
    m_PierceSequence =
        engine::Tweens::Sequence()
            .AppendCallback(
                [this, setRing]
                {
                    setRing(false);
                    SetTransparent(1.f);
                })
            .Append(engine::DOMove(*nozzle, at, 0.5f))
            .Join(engine::DORotateQuaternion(*nozzle, turned, 0.5f))
            .Append(pull(0.f, 100.f))
            .AppendCallback(
                [this, target]
                {
                    HapticsController::HeavyHapticImpact();
                    SoundsController::PlayOwSound();
                    if (PiercingPoint* live = target.Get(); live && earningToUse)
                        live->OnPierce(*earningToUse);
                    m_CurrentPiercing = nullptr;
                    timeOnPiercePoint = 0.f;
                    // Comes after OnPierce so that the ear is judged with this spot's new state.
                    CheckSideDone();
                })
            .Append(pull(100.f, 0.f))
            .AppendInterval(0.05f)
            .Append(engine::DOLocalMove(*nozzle, engine::Vector3(0.f), 0.4f))
            .Join(engine::DOLocalRotateQuaternion(*nozzle, engine::QuaternionIdentity, 0.4f))
            .AppendInterval(0.1f)
            .AppendCallback(
                [this, setRing]
                {
                    SetTransparent(toolMaterialTransparency);
                    setRing(true);
                    // Control returns last, once the nozzle is home, and only then do dragging and
                    // spot contacts resume.
                    isToolAnimationRunning = toolHasControl = false;
                });
    m_PierceSequence.SetTarget(this);
}

void PiercingGun::OnTapHoldStart()
{
    if (!isAllSet)
        return;
    holdingTap = true;
    if (GameplayController* gameplay = m_Gameplay.Get())
        gameplay->SetCameraZoom(0.7f, 0.7f);
    // A tween still moving the tool would compete with the drag for its position.
    if (engine::Transform* tool = m_Tool.Get())
        engine::Tweens::Kill(tool);
}

void PiercingGun::OnEnable()
{
    AddTouchHandlers();
    if (engine::Rigidbody* body = m_ToolRigidbody.Get())
    {
        // These two listeners match the two removed in OnDisable, so repeated enabling does not
        // stack them.
        SubscribtionMethods::AddTriggerStayListener(*body, this, &PiercingGun::OnSpotStay);
        SubscribtionMethods::AddTriggerExitListener(*body, this, &PiercingGun::OnSpotExit);
    }
    // Movement left from an earlier use could otherwise pick an ear before the player drags.
    m_DragMovement = engine::Vector3(0.f);
}

void PiercingGun::OnDisable()
{
    RemoveTouchHandlers();
    if (engine::Rigidbody* body = m_ToolRigidbody.Get())
    {
        SubscribtionMethods::RemoveTriggerStayListener(*body, this, &PiercingGun::OnSpotStay);
        SubscribtionMethods::RemoveTriggerExitListener(*body, this, &PiercingGun::OnSpotExit);
    }
    // Blocks both FixedUpdate and OnTapHoldStart until the tool is set up again.
    isAllSet = false;
    if (GameplayController* gameplay = m_Gameplay.Get())
    {
        gameplay->SetCameraZoom(2.2f, 1.9f);
        // Raises the camera by the amount ChooseSide lowered it, and only if it did, so the net
        // change is zero.
        if (m_CameraLowered && gameplay->m_Camera)
            gameplay->m_Camera->ChangeCameraHeight(kCameraDrop);
    }
    m_CameraLowered = false;
}

void PiercingGun::RemapReferences(const engine::ReferenceRemap& remap)
{
    AbstractTool::RemapReferences(remap);
    remap(m_ToolRigidbody);
    remap(m_ToolObjectForRotation);
    remap(m_ToolRenderer);
    remap(circle);
    remap(fillCircle);
    remap(piercingToolObject);
    // The spot being aimed at is a reference like the others, so it is remapped along with them.
    remap(m_CurrentPiercing);
    remap(m_Gameplay);
}
