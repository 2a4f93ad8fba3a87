/*
 * Runs a treatment in two stages: a strip is snapped on and peeled off, then the tweezer appears
 * and the player pulls blackheads out one at a time. A trigger contact marks a blackhead, the next
 * FixedUpdate latches onto it, and from then on OnDragged feeds the pull instead of the tool's
 * travel until RemoveBlackhead frees the tweezer. pickingBlackhead and blackheadFound carry that
 * hand-over between the physics and input callbacks. UpdateProgress recounts what remains and
 * raises the completion event at zero. Initialize must come before LoadLevel, since it finds the
 * gameplay controller the blackheads are read from.
 */
#include "game/tools/blackheads/BlackheadsTweezer.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/SoundsController.h"
#include "game/core/SubscribtionMethods.h"
#include "game/core/TweenExt.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/salon/ToolSkinView.h"
#include "game/tools/blackheads/BlackheadsWaxStrip.h"
#include "game/tools/blackheads/CharacterBlackheads.h"

#include <glm/geometric.hpp>

namespace
{
// Share of the remaining distance the held tweezer covers per second, before clamping.
constexpr float kFollow = 10.f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kNoseCameraDelay = 0.5f;
constexpr int kNoseCameraStep = 4;
constexpr float kColliderDelay = 0.1f;
constexpr float kReturnSeconds = 0.1f;
constexpr float kProgressDelay = 0.1f;
const char* const kBlackheadTag = "Blackhead";
} // namespace

// The pose a blackhead turns toward while it is pulled: up and back are perpendicular unit
// vectors, so their sum lies halfway, a tilt of 45 degrees.
BlackheadsTweezer::BlackheadsTweezer()
    : blackheadPickRotation(engine::QuaternionMath::FromToRotation(
          engine::Vec3::up, glm::normalize(engine::Vec3::up + engine::Vec3::back)))
{
}

void BlackheadsTweezer::Initialize()
{
    BlackheadsWaxStrip* strip = m_MaskStrip.Get();
    if (strip)
        strip->Initialize();
    m_MainCamera = engine::Camera::Main();
    if (engine::GameObject* colliders = m_Colliders.Get())
        colliders->SetActive(false);
    SetTransparent(RestAlpha);
    if (GameManager* manager = Singleton<GameManager>::Instance())
        m_Gameplay = manager->m_Gameplay;
    // The stars stay where they are played, whatever the tweezer does next.
    if (engine::ParticleSystem* stars = m_StarsParticle.Get())
        stars->GetTransform()->SetParent(GetTransform()->Parent(), true);
    if (strip)
    {
        strip->OnStripSnapped.Add(this, &BlackheadsTweezer::OnStripSnapped);
        strip->OnStripPeelOffCompleted.Add(this, &BlackheadsTweezer::OnStripCompleted);
    }
}

void BlackheadsTweezer::LoadLevel(const LevelData& level)
{
    // The tweezer stays hidden even on a level that uses it; OnStripCompleted shows it once the
    // strip is off.
    if (engine::Transform* tool = m_Tool.Get())
        tool->GetGameObject()->SetActive(false);
    if (!m_IsToolInUse)
        return;
    if (BlackheadsWaxStrip* strip = m_MaskStrip.Get())
        strip->LoadLevel(level);
    m_Blackheads = m_Gameplay ? m_Gameplay->blackheads : nullptr;
    m_BlackheadsCount = m_RemainingBlackheadsCount = m_Blackheads ? m_Blackheads->RemainingMajorBlackheads() : 0;
}

void BlackheadsTweezer::OnToolStatusChanged(bool status)
{
    if (status)
    {
        LoadSkin();
        TweenExt::DOInvoke(this, kNoseCameraDelay,
                           [this]
                           {
                               if (GameplayController* gameplay = m_Gameplay.Get())
                                   gameplay->SetCameraPosition(kNoseCameraStep);
                           });
    }
    BlackheadsWaxStrip* strip = m_MaskStrip.Get();
    if (!strip)
        return;
    strip->GetGameObject()->SetActive(true);
    engine::Transform* stripTool = strip->m_Tool.Get();
    const engine::Transform* waiting = m_StripStartPoint.Get();
    if (!stripTool || !waiting)
        return;
    // The strip is told its status and gets isAllSet only when the slide ends. The callback holds
    // a Ref, so a strip destroyed in the meantime is skipped.
    engine::Ref<BlackheadsWaxStrip> weak(strip);
    engine::DOMove(*stripTool, waiting->Position(), kSlideSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(
            [weak, status]
            {
                if (BlackheadsWaxStrip* live = weak.Get())
                {
                    live->OnToolStatusChanged(status);
                    live->isAllSet = true;
                }
            });
}

void BlackheadsTweezer::LoadSkin()
{
    GameManager* manager = Singleton<GameManager>::Instance();
    ToolSkinView* view = manager ? manager->m_toolSkinView.Get() : nullptr;
    ToolSkin* skin = view && view->toolSkinDataObject ? view->toolSkinDataObject->GetActiveSkin(ToolType::Tool6, false) : nullptr;
    engine::Transform* tool = m_Tool.Get();
    // Without an active skin the tweezer keeps the model it was built with.
    if (!tool || !skin || !skin->skin)
        return;
    // Models are hidden by name: a child counts when "Skin" stands anywhere in it. The instance
    // made below is named "Skin_" plus its skin name, so it matches too.
    for (int i = 0; i < tool->ChildCount(); ++i)
        if (engine::GameObject* child = tool->GetChild(i)->GetGameObject(); child->Name().find("Skin") != std::string::npos)
            child->SetActive(false);
    // One skin instance at a time: the previous showing's goes.
    if (engine::GameObject* previous = m_NewToolSkin.Get())
    {
        // The trail was hung under the previous model, so it has to move back to the tool first or
        // it would be destroyed along with that model.
        if (engine::Transform* trail = m_GoldenTrailParticle.Get(); trail && trail->Parent() == previous->GetTransform())
            trail->SetParent(tool, true);
        engine::Object::DestroyImmediate(previous);
    }
    engine::Debug::LogError("TOOL SKIN SELECTED: " + skin->skinName);
    engine::GameObject* model = engine::Instantiate(*skin->skin, tool);
    model->SetActive(true);
    model->SetName("Skin_" + skin->skinName);
    m_NewToolSkin = model;
    // UpdateToolRotation and OnTapHoldEnd turn m_ToolModel, so it has to follow the change of
    // instance.
    m_ToolModel = model->GetTransform();
    // The blades that close are the skin's own: its animator is the one to tell.
    if (engine::Animator* animator = model->GetComponent<engine::Animator>())
        m_Animator = animator;
    GameConst::CanLoadNewSkin = false;
    if (engine::Transform* trail = m_GoldenTrailParticle.Get())
    {
        trail->SetParent(model->GetTransform(), true);
        trail->GetGameObject()->SetActive(false);
    }
}

void BlackheadsTweezer::ResetTool()
{
    if (!m_IsToolInUse)
        return;
    // With the colliders off no contact can latch; the next hold switches them on again.
    if (engine::GameObject* colliders = m_Colliders.Get())
        colliders->SetActive(false);
    SetTransparent(RestAlpha);
    // The latched blackhead is let go with its pull; the controller has put it back already.
    pickingBlackhead = blackheadFound = isComplete = false;
    m_CurrentBlackhead = nullptr;
    m_BlackheadMovement = 0.f;
    SetPicking(false);
    if (BlackheadsWaxStrip* strip = m_MaskStrip.Get())
        strip->ResetTool();
}

void BlackheadsTweezer::OnStripSnapped()
{
    // Only the small ones go with the strip. The tweezer's progress is counted from
    // RemainingMajorBlackheads.
    if (GameplayController* gameplay = m_Gameplay.Get(); gameplay && gameplay->blackheads)
        gameplay->blackheads->ClearSmallBlackheads();
}

void BlackheadsTweezer::OnStripCompleted()
{
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->PlayConfetti();
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get(); hub && hub->m_Face)
        hub->m_Face->TempSmile();
    SoundsController::PlaySound(SoundType::ToolComplete);
    // The second stage opens here: FixedUpdate and the hold handlers ignore the tool until it is
    // active in the hierarchy.
    if (engine::Transform* tool = m_Tool.Get())
        tool->GetGameObject()->SetActive(true);
    if (GameplayController* gameplay = m_Gameplay.Get())
        gameplay->SetCameraZoom(0.5f, 0.5f);
}

void BlackheadsTweezer::SetTransparent(float val)
{
    for (const std::shared_ptr<engine::Material>& material : toolMaterials)
        if (material)
        {
            // Only the alpha is replaced. The material is changed in place, so whatever else holds
            // the same one shows the new alpha too.
            engine::Color color = material->GetColor();
            color.a = val;
            material->SetColor(color);
        }
}

void BlackheadsTweezer::UpdateToolRotation()
{
    const float dt = engine::Time::DeltaTime();
    engine::Transform* model = m_ToolModel.Get();
    engine::Transform* tool = m_Tool.Get();
    const engine::Transform* target = m_LookTarget.Get();
    const engine::Camera* camera = m_MainCamera.Get();
    // A direction of zero length gives nothing to look along, hence the length checks here and
    // below. The turn is eased: at 60 frames a second the factor is 6 / 60 = 0.1 of the remaining
    // angle per frame.
    if (model && target && glm::length(target->Position() - model->Position()) > 1e-6f)
        model->SetRotation(engine::QuaternionMath::Slerp(
            model->Rotation(), engine::QuaternionMath::LookRotation(target->Position() - model->Position(), engine::Vec3::forward), 6.f * dt));
    // The tool itself turns to point along the line from the camera to it, at 10 / 60, about 0.17
    // of the rest per frame.
    if (tool && camera && glm::length(tool->Position() - camera->GetTransform()->Position()) > 1e-6f)
        tool->SetLocalRotation(engine::QuaternionMath::Slerp(
            tool->LocalRotation(), engine::QuaternionMath::LookRotation(tool->Position() - camera->GetTransform()->Position()), 10.f * dt));
}

void BlackheadsTweezer::StopBody()
{
    if (engine::Rigidbody* body = m_ToolRigidbody.Get(); body && !body->IsKinematic())
        body->SetVelocity(engine::Vector3(0.f));
}

void BlackheadsTweezer::SetPicking(bool picking)
{
    if (engine::Animator* animator = m_Animator.Get())
        animator->SetBool("picking", picking);
}

void BlackheadsTweezer::FixedUpdate()
{
    engine::Transform* tool = m_Tool.Get();
    if (!holdingTap || !isAllSet || !tool || !tool->GetGameObject()->ActiveInHierarchy())
        return;
    // The trigger callback only sets flags; the work is done here in the physics step. Latch
    // clears blackheadFound, so it runs once per contact.
    if (blackheadFound)
    {
        Latch();
        return;
    }
    // While a blackhead is held OnDragged moves the tool, and a follow step here would work
    // against the pull.
    if (pickingBlackhead)
        return;
    const float dt = engine::Time::FixedDeltaTime();
    if (engine::Input::GetMouseButton(0))
    {
        const engine::Vector3 step = TakeDragStep(dt);
        StopBody();
        const engine::Vector3 from = tool->Position();
        // The target is limited first, then part of the way is covered. With a step of 0.02 s the
        // factor is 10 * 0.02 = 0.2, so a target 0.5 away moves the tool by 0.1. The clamp
        // prevents overshooting when a step is longer than 0.1 s.
        const engine::Vector3 to = from + (LimitPosition(from + step) - from) * engine::Mathf::Clamp01(kFollow * dt);
        if (engine::Rigidbody* body = m_ToolRigidbody.Get())
            body->MovePosition(to);
        else
            tool->SetPosition(to);
        ShowGoldenTrailOnVip();
    }
    if (engine::Input::GetMouseButtonUp(0))
        HideGoldenTrail();
}

void BlackheadsTweezer::Latch()
{
    // OnDragged ignores drags while this flag is set, so the pull can begin only from here, with
    // its total at zero.
    blackheadFound = false;
    m_BlackheadMovement = 0.f;
    engine::Transform* blackhead = m_CurrentBlackhead.Get();
    if (!blackhead)
        return;
    const engine::Vector3 at = blackhead->Position();
    // Transform and body get the same place, so drawing and physics agree on where the tool is.
    m_Tool->SetPosition(at);
    if (engine::Rigidbody* body = m_ToolRigidbody.Get())
        body->MovePosition(at);
    SetPicking(true);
    for (engine::ParticleSystem* particle : {m_SkinParticle.Get(), m_BlackheadParticle.Get()})
        if (particle)
        {
            engine::Transform* place = particle->GetTransform();
            // Only x and y follow the blackhead; each effect keeps its own depth.
            place->SetPosition(engine::Vector3(at.x, at.y, place->Position().z));
        }
    if (engine::ParticleSystem* pulling = m_BlackheadParticle.Get())
        pulling->Play();
}

void BlackheadsTweezer::OnBlackheadStay(engine::Collider& other)
{
    // The first contact wins: a neighbouring blackhead touched during a pull is ignored until the
    // current one is removed or the tool is reset.
    if (pickingBlackhead || !other.GetGameObject()->CompareTag(kBlackheadTag))
        return;
    pickingBlackhead = blackheadFound = true;
    m_CurrentBlackhead = other.GetTransform();
}

void BlackheadsTweezer::OnDragged(engine::Vector2 delta)
{
    // A free tweezer only stores the drag; FixedUpdate takes it up in steps.
    if (!pickingBlackhead)
    {
        AccumulateDrag(delta, DragFactor);
        return;
    }
    engine::Transform* blackhead = m_CurrentBlackhead.Get();
    // The contact is marked but not latched yet, or the blackhead is gone: there is nothing to
    // pull.
    if (blackheadFound || !blackhead)
        return;
    const float dt = engine::Time::DeltaTime();
    const engine::Vector2 pull = delta * PullFactor;
    const float speed = glm::length(pull);
    blackhead->SetRotation(engine::QuaternionMath::Slerp(blackhead->Rotation(), blackheadPickRotation, 2.f * dt));
    // Only the length of the drag counts, so pulling in any direction adds up. With speed 2 and a
    // frame of 0.02 s, m is 0.04: the blackhead moves 0.02 along its own up axis and 0.004 down,
    // and the tool sinks 0.008.
    const float m = speed * dt;
    m_BlackheadMovement += m;
    const engine::Vector3 up = glm::length(blackhead->Up()) > 0.f ? glm::normalize(blackhead->Up()) : engine::Vec3::up;
    blackhead->SetPosition(blackhead->Position() + up * (0.5f * m) + engine::Vec3::down * (0.1f * m));
    if (engine::Transform* tool = m_Tool.Get())
    {
        const engine::Vector3 lowered = tool->Position() + engine::Vec3::down * (0.2f * m);
        tool->SetPosition(lowered);
        if (engine::Rigidbody* body = m_ToolRigidbody.Get())
            body->MovePosition(lowered);
    }
    // Eases the animation speed toward half the pull speed, by a share equal to the frame time.
    if (engine::Animator* animator = m_Animator.Get())
        animator->SetSpeed(engine::Mathf::Lerp(animator->Speed(), speed * 0.5f, engine::Mathf::Clamp01(dt)));
    if (speed > 0.1f)
        HapticsController::HeavyHapticImpact();
    if (speed > 0.02f)
        HapticsController::MediumHapticImpact();
    else if (speed > 0.001f)
        HapticsController::LowHapticImpact();
    // Latch restarts this total for the next blackhead; removal leaves it as it is.
    if (m_BlackheadMovement > PullToRemove)
        RemoveBlackhead();
}

void BlackheadsTweezer::RemoveBlackhead()
{
    engine::Transform* blackhead = m_CurrentBlackhead.Get();
    if (!blackhead)
        return;
    // Read now because the stars are placed here after the blackhead has been switched off.
    const engine::Vector3 at = blackhead->Position();
    blackhead->GetGameObject()->SetActive(false);
    SetPicking(false);
    if (engine::ParticleSystem* pulling = m_BlackheadParticle.Get())
        pulling->Stop();
    pickingBlackhead = blackheadFound = false;
    // Drops any stored finger movement, so the freed tweezer does not jump by it.
    m_DragMovement = engine::Vector3(0.f);
    HapticsController::HeavyHapticImpact();
    const engine::Transform* start = m_StartPoint.Get();
    // The resting depth is the start point's z, or the tool's present z without a start point.
    const float restZ = start ? start->Position().z : m_Tool->Position().z;
    if (engine::ParticleSystem* stars = m_StarsParticle.Get())
    {
        stars->GetTransform()->SetPosition(engine::Vector3(at.x, at.y, restZ));
        stars->Play();
    }
    m_CurrentBlackhead = nullptr;
    // Only the depth returns; x and y stay, so the player goes on from where the blackhead was.
    if (engine::Transform* tool = m_Tool.Get())
        engine::DOMoveZ(*tool, restZ, kReturnSeconds);
    // The count is still the one from before this removal, as UpdateProgress runs 0.1 s later.
    // Removing the last blackhead sees 1 and passes true; with two left it passes false.
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get(); hub && hub->m_Face)
        hub->m_Face->PlayGaspAnimation(m_RemainingBlackheadsCount < 2);
    TweenExt::DOInvoke(this, kProgressDelay, [this] { UpdateProgress(); });
}

void BlackheadsTweezer::UpdateProgress()
{
    const CharacterBlackheads* blackheads = m_Blackheads.Get();
    // Counted afresh rather than decremented. Without a blackheads object the count is 0, which
    // completes the tool.
    m_RemainingBlackheadsCount = blackheads ? blackheads->RemainingMajorBlackheads() : 0;
    // Set before the event is raised, so listeners already find the tool complete.
    isComplete = m_RemainingBlackheadsCount == 0;
    if (isComplete)
        m_OnToolCompleted.Invoke();
}

void BlackheadsTweezer::OnTapHoldStart()
{
    engine::Transform* tool = m_Tool.Get();
    if (!isAllSet || !tool || !tool->GetGameObject()->ActiveInHierarchy())
        return;
    holdingTap = true;
    SetTransparent(HeldAlpha);
    // Ends a running move, such as the return in depth after a removal, before the hold takes
    // over.
    engine::Tweens::Kill(tool);
    engine::Ref<engine::GameObject> colliders = m_Colliders;
    // A move to where the tool already stands serves as a 0.1 s timer, after which the colliders
    // come on.
    engine::DOMove(*tool, tool->Position(), kColliderDelay)
        .OnComplete(
            [colliders]
            {
                if (engine::GameObject* live = colliders.Get())
                    live->SetActive(true);
            });
    // Letting go stops the picking animation but keeps the latch, so a new hold on the same
    // blackhead starts it again.
    SetPicking(pickingBlackhead);
}

void BlackheadsTweezer::OnTapHoldEnd()
{
    engine::Transform* tool = m_Tool.Get();
    if (!tool || !tool->GetGameObject()->ActiveInHierarchy())
        return;
    holdingTap = false;
    SetTransparent(RestAlpha);
    if (engine::GameObject* colliders = m_Colliders.Get())
        colliders->SetActive(false);
    StopBody();
    SetPicking(false);
    // Until the treatment is complete the tool stays where it was released; afterwards it glides
    // to its start point and the model's rotation is straightened.
    if (isComplete)
    {
        if (const engine::Transform* start = m_StartPoint.Get())
            engine::DOMove(*tool, start->Position(), kReturnSeconds).SetEase(engine::Ease::Linear);
        if (engine::Transform* model = m_ToolModel.Get())
            engine::DOLocalRotateQuaternion(*model, engine::QuaternionIdentity, kReturnSeconds).SetEase(engine::Ease::Linear);
    }
}

void BlackheadsTweezer::OnEnable()
{
    // Each listener added here has its removal in OnDisable with the same method; without it,
    // enabling the tool again would handle a contact twice.
    AddTouchHandlers();
    if (engine::Rigidbody* body = m_ToolRigidbody.Get())
    {
        SubscribtionMethods::AddTriggerStayListener(*body, this, &BlackheadsTweezer::OnBlackheadStay);
        SubscribtionMethods::AddTriggerExitListener(*body, this, &BlackheadsTweezer::OnContactWithoutEffect);
        SubscribtionMethods::AddCollisionStartedListener(*body, this, &BlackheadsTweezer::OnCollisionWithoutEffect);
    }
}

void BlackheadsTweezer::OnDisable()
{
    RemoveTouchHandlers();
    if (engine::Rigidbody* body = m_ToolRigidbody.Get())
    {
        SubscribtionMethods::RemoveTriggerStayListener(*body, this, &BlackheadsTweezer::OnBlackheadStay);
        SubscribtionMethods::RemoveTriggerExitListener(*body, this, &BlackheadsTweezer::OnContactWithoutEffect);
        SubscribtionMethods::RemoveCollisionStartedListener(*body, this, &BlackheadsTweezer::OnCollisionWithoutEffect);
    }
    // Blocks FixedUpdate and new holds until the flag is set again.
    isAllSet = false;
    if (GameplayController* gameplay = m_Gameplay.Get())
        gameplay->SetCameraZoom(2.2f, 1.9f);
}

void BlackheadsTweezer::RemapReferences(const engine::ReferenceRemap& remap)
{
    // The base handles its own four references. A Ref added to this class needs a line below, or
    // it would keep its old object after a remap.
    AbstractTool::RemapReferences(remap);
    remap(m_StripStartPoint);
    remap(m_MaskStrip);
    remap(m_ToolModel);
    remap(m_Colliders);
    remap(m_ToolRigidbody);
    remap(m_StarsParticle);
    remap(m_SkinParticle);
    remap(m_BlackheadParticle);
    remap(m_Animator);
    remap(m_MainCamera);
    remap(m_Blackheads);
    remap(m_CurrentBlackhead);
    remap(m_Gameplay);
    remap(m_NewToolSkin);
}
