/*
 * Runs the hold cycle of a clipper: a hold fades the materials, starts a short delay and then
 * switches the cutting bodies on, and a release undoes this. Movement happens in FixedUpdate while
 * the hold lasts, fed by the drag handler. Contacts of the three bodies are relayed to handlers
 * that the derived class must supply, so AddListeners has to run before a cut can be noticed.
 */
#include "game/tools/trimmers/TrimmerTool.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundsController.h"
#include "game/core/SubscribtionMethods.h"
#include "game/dayloop/GameManager.h"

namespace
{
constexpr float kCuttingDelay = 0.1f;
constexpr float kReturnSeconds = 0.1f;
} // namespace

// Changes alpha alone and skips empty slots. A copied tool holds the same material objects, so it
// fades together with this one.
void TrimmerTool::SetTransparent(float val)
{
    for (const std::shared_ptr<engine::Material>& material : toolMaterials)
        if (material)
        {
            engine::Color color = material->GetColor();
            color.a = val;
            material->SetColor(color);
        }
}

void TrimmerTool::InitializeTrimmer()
{
    ParkTool();
    m_MainCamera = engine::Camera::Main();
    if (engine::GameObject* colliders = m_Colliders.Get())
        colliders->SetActive(false);
    SetTransparent(RestAlpha);
    // Without a manager m_Gameplay keeps its former value.
    if (GameManager* manager = Singleton<GameManager>::Instance())
        m_Gameplay = manager->m_Gameplay;
}

void TrimmerTool::ResetTrimmer()
{
    ParkTool();
    if (engine::GameObject* colliders = m_Colliders.Get())
        colliders->SetActive(false);
    SetTransparent(RestAlpha);
    isComplete = false;
    if (engine::Transform* tool = m_Tool.Get())
        tool->GetGameObject()->SetActive(true);
}

void TrimmerTool::Start()
{
    if (engine::ParticleSystem* particle = m_EyebrowParticle.Get())
        particle->GetTransform()->SetParent(GetTransform()->Parent(), true);
}

void TrimmerTool::FixedUpdate()
{
    if (holdingTap && isAllSet)
        MovementStep(engine::Time::FixedDeltaTime());
}

void TrimmerTool::OnDragged(engine::Vector2 delta)
{
    AccumulateDrag(delta, DragFactor);
}

void TrimmerTool::OnTapHoldStart()
{
    engine::Transform* tool = m_Tool.Get();
    // A hold that begins before the tool is all set is ignored as a whole: holdingTap stays false,
    // so later drags do not move the part.
    if (!isAllSet || !tool)
        return;
    holdingTap = true;
    SetTransparent(HeldAlpha);
    // Ends a return glide or an earlier delay still running on the part, which would otherwise
    // work against the new hold.
    engine::Tweens::Kill(tool);
    // Cutting starts 0.1 s into the hold; a hold released sooner still switches the bodies on.
    engine::Ref<engine::GameObject> colliders = m_Colliders;
    // The target is the part's own present position, so the move serves as a 0.1 s timer. The
    // callback holds a Ref and checks it, because the colliders may be gone by then.
    engine::DOMove(*tool, tool->Position(), kCuttingDelay)
        .SetEase(engine::Ease::Linear)
        .OnComplete(
            [colliders]
            {
                if (engine::GameObject* live = colliders.Get())
                    live->SetActive(true);
            });
    // Called at once, ahead of the delayed switch, so whatever the derived class prepares is in
    // place before the cutting bodies come on.
    OnHoldStarted();
    if (canPlayTrimmerSound)
        SoundsController::StartToolSound(ToolType::Tool1);
}

void TrimmerTool::OnTapHoldEnd()
{
    holdingTap = false;
    SetTransparent(RestAlpha);
    // Switching the bodies off here is what stops the cutting; the part itself may stay where it
    // was released.
    if (engine::GameObject* colliders = m_Colliders.Get())
        colliders->SetActive(false);
    if (engine::Rigidbody* body = m_ToolRigidbody.Get())
        body->SetVelocity(engine::Vector3(0.f));
    // Only a finished trimmer glides back to its start and straightens its model. An unfinished
    // one waits in place for the next hold.
    if (isComplete)
    {
        if (engine::Transform* tool = m_Tool.Get(); tool && m_StartPoint)
            engine::DOMove(*tool, m_StartPoint->Position(), kReturnSeconds).SetEase(engine::Ease::Linear);
        if (engine::Transform* model = m_ToolModel.Get())
            engine::DORotateQuaternion(*model, engine::QuaternionIdentity, kReturnSeconds).SetEase(engine::Ease::Linear);
    }
    // Called whether or not a sound was started, so a change of canPlayTrimmerSound during the
    // hold cannot leave it running.
    SoundsController::StopToolSound(ToolType::Tool1);
}

// The two hair bodies report trigger contacts and the margin reports collisions, hence the
// different helper. Bodies that are not set are skipped.
void TrimmerTool::AddListeners()
{
    AddTouchHandlers();
    if (engine::Rigidbody* body = rb_ExtraHair.Get())
        SubscribtionMethods::AddTriggerStartedListener(*body, this, &TrimmerTool::ExtraHairTriggerDetected);
    if (engine::Rigidbody* body = rb_FinalHair.Get())
        SubscribtionMethods::AddTriggerStartedListener(*body, this, &TrimmerTool::FinalHairTriggerDetacted);
    if (engine::Rigidbody* body = rb_CuttingMargin.Get())
        SubscribtionMethods::AddCollisionStartedListener(*body, this, &TrimmerTool::FinalHairTriggerDetactedAddMargin);
}

// Mirrors AddListeners body by body and method by method; a relay added there needs its removal
// here, or it would stay attached after disabling.
void TrimmerTool::RemoveListeners()
{
    RemoveTouchHandlers();
    if (engine::Rigidbody* body = rb_ExtraHair.Get())
        SubscribtionMethods::RemoveTriggerStartedListener(*body, this, &TrimmerTool::ExtraHairTriggerDetected);
    if (engine::Rigidbody* body = rb_FinalHair.Get())
        SubscribtionMethods::RemoveTriggerStartedListener(*body, this, &TrimmerTool::FinalHairTriggerDetacted);
    if (engine::Rigidbody* body = rb_CuttingMargin.Get())
        SubscribtionMethods::RemoveCollisionStartedListener(*body, this, &TrimmerTool::FinalHairTriggerDetactedAddMargin);
}

void TrimmerTool::RemapReferences(const engine::ReferenceRemap& remap)
{
    HeldTool::RemapReferences(remap);
    remap(m_EyebrowParticle);
    remap(m_Colliders);
    remap(rb_ExtraHair);
    remap(rb_FinalHair);
    remap(rb_CuttingMargin);
    remap(m_Gameplay);
}
