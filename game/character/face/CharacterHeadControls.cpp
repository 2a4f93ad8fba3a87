/*
 * Turns the customer's head bone after a wrong trimmer move and eases it back to rest. Init picks
 * the rest rotation that TakingHeadBack and BringHeadBack both aim for, so it has to run before
 * either; until then initRotation is zero. HeadTilt cancels a pending return, turns the bone if
 * the limits allow, then starts TakingHeadBack, which checks the trimmer once a frame.
 */
#include "game/character/face/CharacterHeadControls.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/RemapList.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/core/TweenExt.h"
#include "game/dayloop/GameManager.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/framework/AbstractTool.h"

#include <exception>

using engine::Vector3;

namespace
{
constexpr float kTiltTime = 0.2f;
constexpr float kTrimmerMove = 0.01f;
constexpr float kTakingBackTime = 2.f;

// With no GameManager the level counts as a normal one.
bool IsVipLevel()
{
    const GameManager* manager = Singleton<GameManager>::Instance();
    return manager && manager->isVIPLevel;
}
} // namespace

Vector3 CharacterHeadControls::RestRotation(bool vip)
{
    // The VIP pose leans on x alone and the normal pose mostly on z, the same axes HeadTilt turns
    // and tests for each kind.
    return vip ? Vector3(-10.f, 0.f, 0.f) : Vector3(0.808f, -2.876f, 13.277f);
}

void CharacterHeadControls::Init()
{
    faceTiltTimer = hairTransplantFaceTiltTime;
    // Only stores the target; the bone does not move until a return runs.
    initRotation = RestRotation(IsVipLevel());
}

void CharacterHeadControls::HeadTilt(float yAxis)
{
    engine::Transform* head = m_Head.Get();
    if (!head)
        return;
    const Vector3 e = head->LocalEulerAngles();
    // With intensity 0.25, a yAxis of -0.2 gives -7.5 degrees: a normal head resting at z 13.277
    // would go to 5.777, which is below faceDownLimit 20, so it turns.
    const float d = intensity * yAxis * 150.f;
    float x = e.x, z = e.z, tested = 0.f;
    if (IsVipLevel())
        tested = x = e.x + d;
    else
        tested = z = e.z + d;

    // Stops the old return before the new tilt, or two tweens would pull the same bone towards
    // different rotations.
    BringHeadBackTween.Kill();
    if (BringHeadBackRoutine.IsRunning())
        StopRoutine(BringHeadBackRoutine);
    // An empty handle also keeps Updates idle if no trimmer is found below.
    BringHeadBackRoutine = {};

    // Note: the sum is tested as it is, not wrapped, so a normal head's upward tilt (z from its
    // rest of about 13 up past 20) stays inside the limits and does not move.
    if (tested < faceDownLimit || tested > faceUpLimit)
    {
        BringHeadBackTween.Kill();
        BringHeadBackTween = engine::DOLocalRotate(*head, Vector3(x, e.y, z), kTiltTime);
    }

    engine::Transform* tool = FindTrimmer();
    trimmer = tool;
    if (!tool)
        return;
    // Taken before the routine starts, because TakingHeadBack measures the trimmer's movement from
    // this point.
    m_TrimmerPosition = tool->Position();
    BringHeadBackRoutine = StartRoutine(TakingHeadBack(kTakingBackTime));
}

engine::Routine CharacterHeadControls::TakingHeadBack(float time)
{
    for (;;)
    {
        const engine::Transform* tool = trimmer.Get();
        // A trimmer that is gone cannot move on: the head comes back rather than stay turned.
        if (!tool)
            break;
        // Updates writes gap too, with a different distance, so it is measured afresh here right
        // before the test. Moving 0.006 on x and 0.008 on y makes 0.01, about the least that ends
        // the wait.
        gap = glm::length(tool->Position() - m_TrimmerPosition);
        if (gap >= kTrimmerMove)
            break;
        co_await engine::NextFrame();
    }
    // The tween runs on after the routine ends, and stays in BringHeadBackTween so that a later
    // HeadTilt can still kill it.
    if (engine::Transform* head = m_Head.Get())
        BringHeadBackTween = engine::DOLocalRotate(*head, initRotation, time);
    co_await engine::NextFrame();
    BringHeadBackRoutine = {};
}

void CharacterHeadControls::BringHeadBack(float time, float delay)
{
    // One handle holds first the delay and then the rotation, so killing it cancels whichever is
    // under way. initRotation is read when the delay ends, not at the call. BringHeadBack(1, 1)
    // starts turning after 1 s and arrives after 2 s.
    BringHeadBackTween = TweenExt::DOInvoke(this, delay,
                                            [this, time]
                                            {
                                                if (engine::Transform* head = m_Head.Get())
                                                    BringHeadBackTween =
                                                        engine::DOLocalRotate(*head, initRotation, time);
                                            });
}

void CharacterHeadControls::ResetTransform()
{
    for (const engine::Ref<engine::Transform>& reset : transformsToReset)
        if (engine::Transform* transform = reset.Get())
        {
            // Local y and z positions stay as they are. These tweens are not kept in a handle, so
            // HeadTilt does not cancel them.
            engine::DOLocalMoveX(*transform, 0.f, 0.1f);
            engine::DOLocalRotateQuaternion(*transform, engine::QuaternionIdentity, 0.1f);
        }
}

void CharacterHeadControls::Updates()
{
    if (!BringHeadBackRoutine.IsRunning())
        return;
    const GameManager* manager = Singleton<GameManager>::Instance();
    const GameplayController* gameplay = manager ? manager->m_Gameplay.Get() : nullptr;
    const CharacterEyebrow* eyebrow = gameplay ? gameplay->eyebrow.Get() : nullptr;
    const engine::Transform* tool = trimmer.Get();
    if (!eyebrow || !tool)
        return;
    const Vector3 between = eyebrow->GetTransform()->Position() - tool->Position();
    // Only x and y count: an offset of (3, 4, 12) gives 5, not 13.
    gap = glm::length(engine::Vector2(between.x, between.y));
}

void CharacterHeadControls::PlayLookAnimation()
{
    engine::Transform* head = m_Head.Get();
    if (!head)
        return;
    _animating = true;
    const float r1 = engine::Random::Range(-45.f, 45.f);
    const float r2 = engine::Random::Range(-15.f, 10.f);
    // Writes absolute angles to the bone HeadTilt also turns, taking v.y as the local x angle.
    // While _holdingTap is set the sequence runs on but leaves the bone alone.
    auto look = [this](Vector3 v)
    {
        if (!_holdingTap)
            if (engine::Transform* bone = m_Head.Get())
                bone->SetLocalEulerAngles(Vector3(v.y, 0.f, 0.f));
    };
    lookSequence.Kill();
    lookSequence = engine::Tweens::Sequence()
                       .Append(TweenExt::DOVector3(this, Vector3(0.f), Vector3(r2, r1, 0.f), 0.25f, look))
                       .Append(TweenExt::DOFloat(this, 0.f, 1.f, engine::Random::Range(0.5f, 1.5f)))
                       .Append(TweenExt::DOVector3(this, Vector3(r2, r1, 0.f), Vector3(0.f), 0.25f, look))
                       .OnComplete(
                           [this]
                           {
                               if (!_holdingTap)
                                   _inputRotation = 0.f;
                               _animating = false;
                               // Each finished glance books the next one, so a single call keeps
                               // the glances going.
                               TweenExt::DOInvoke(this, engine::Random::Range(5.f, 10.f),
                                                  [this] { PlayLookAnimation(); });
                           });
    lookSequence.SetTarget(this);
}

void CharacterHeadControls::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_Head);
    RemapList(remap, transformsToReset);
    remap(trimmer);
}

engine::Transform* CharacterHeadControls::FindTrimmer() const
{
    const GameManager* manager = Singleton<GameManager>::Instance();
    const GameplayController* gameplay = manager ? manager->m_Gameplay.Get() : nullptr;
    if (!gameplay)
        return nullptr;
    // HeadTilt has already turned the head when it asks for the trimmer, so a failed lookup is
    // logged and reported as null rather than thrown out of the tilt.
    try
    {
        const AbstractProcedure* procedure = gameplay->FindProcedureObject(ToolType::Tool1);
        const AbstractTool* tool = procedure ? procedure->CurrentTool() : nullptr;
        return tool ? tool->m_Tool.Get() : nullptr;
    }
    catch (const std::exception& error)
    {
        engine::Debug::LogError(std::string("CharacterHeadControls: no trimmer to wait for: ") +
                                error.what());
        return nullptr;
    }
}
