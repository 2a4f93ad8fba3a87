/*
 * Moves the stick with the drag, stamps a mask under its tip and measures how much of the lips the
 * mask covers. Update moves and stamps and, at intervals, passes the mask to a
 * TextureFillProgress; LateUpdate collects the result, and OnProgressUpdateRecieved turns it into
 * the Next button, completion and the progress display. Initialize must run before LoadLevel on a
 * tool in use, because it creates the counter that LoadLevel resets. canPaint links the trigger
 * callbacks, registered only while the tool is enabled, to the stamping.
 */
#include "game/tools/lipstick/LipStick.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render3d/RenderTweens.h"
#include "engine/time/Time.h"
#include "game/character/CharacterControls.h"
#include "game/character/camera/CameraController.h"
#include "game/character/coverage/TextureFillProgress.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/LevelData.h"
#include "game/core/SubscribtionMethods.h"
#include "game/core/Utils.h"
#include "game/core/assets/EyebrowLevelsRefs.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/pool/ToolBurshObjectPool.h"

using engine::Vector3;

// A copy gets the materials and scene references but neither the counter nor the level state. The
// counter's callback captures the tool that made it, so a copy needs its own Initialize to receive
// its own results.
LipStick::LipStick(const LipStick& other)
    : PaintTool(other), m_LipStickMaterial(other.m_LipStickMaterial), m_ToolRigidbody(other.m_ToolRigidbody),
      m_lipStickColorMaterial(other.m_lipStickColorMaterial), m_LipsGuide(other.m_LipsGuide)
{
}

// Defined here because the header only forward-declares TextureFillProgress, and the unique_ptr
// needs the full type to delete it.
LipStick::~LipStick() = default;

void LipStick::RemapReferences(const engine::ReferenceRemap& remap)
{
    PaintTool::RemapReferences(remap);
    remap(m_ToolRigidbody);
    remap(m_LipsGuide);
}

// Next opens at 90% of the completion share: 0.76 for completion gives 0.684 for Next. A type
// without a case gets 0.75 and 0.675.
LipStick::Thresholds LipStick::ThresholdsOf(CharacterType type)
{
    float complete = 0.75f;
    switch (type)
    {
    case CharacterType::Caucasian: complete = 0.80f; break;
    case CharacterType::Asian: complete = 0.76f; break;
    case CharacterType::African: complete = 0.73f; break;
    default: break;
    }
    return {0.9f * complete, complete};
}

// Without a current customer it falls back to Caucasian, so LoadLevel still has an art index and
// the progress callback still has limits.
CharacterType LipStick::CustomerType() const
{
    const CharacterControls* customer = GameConst::CurrentCharacter.Get();
    return customer ? customer->type : CharacterType::Caucasian;
}

void LipStick::Initialize()
{
    TakeSceneReferences();
    m_TextureProgress = std::make_unique<TextureFillProgress>([this] { OnProgressUpdateRecieved(); });
    SetTransparent(RestAlpha);
    lastPaintTime = engine::Time::Seconds();
}

// A pending count is ended before the mask is regenerated, so its result cannot arrive for the new
// one. When LoadLevel calls this, m_DefaultUVTexture is still the previous level's texture. The
// material is bound again afterwards because it may hold the former mask.
void LipStick::ClearLipStick()
{
    if (m_TextureProgress && m_TextureProgress->IsPending())
        m_TextureProgress->UpdateLevelTexture(m_DefaultUVTexture); // finishes the count and drops it
    GenerateRenderTexture();
    if (m_LipStickMaterial)
        m_LipStickMaterial->SetTexture("_Mask", m_MaskTexture);
}

// Serves two cases. In use, the lips get the level's shade, a fresh mask and a restarted count;
// otherwise both lip textures are the bare one and there is no mask, so the customer simply has
// unpainted lips.
void LipStick::LoadLevel(const LevelData& level)
{
    if (!m_EyebrowLevelsRefs)
        return;
    const auto& refs = *m_EyebrowLevelsRefs;
    const size_t type = size_t(CustomerType());
    // Checked before anything is changed, so a customer type without art leaves the materials as
    // they were.
    if (type >= refs.DefaultLipSticks.size() || refs.DefaultLipSticks[type].textures.empty())
    {
        engine::Debug::LogError("LipStick: the level art has no bare lips for customer type " + std::to_string(type));
        return;
    }
    const auto bare = refs.DefaultLipSticks[type].textures[0];
    std::shared_ptr<engine::Texture2D> texture = bare;
    if (m_IsToolInUse)
    {
        ClearLipStick();
        // A customer type beyond the shade table yields a null texture instead of an out-of-range
        // read.
        texture = type < refs.LipSticks.size() ? ArtEntry(refs.LipSticks[type].textures, level.lipstick, "Lipstick") : nullptr;
    }
    m_DefaultUVTexture = texture;
    if (m_LipStickMaterial)
    {
        m_LipStickMaterial->SetTexture("_MainTex", texture);
        m_LipStickMaterial->SetTexture("_BaseLips", bare);
    }
    // Lipstick numbers start at 1: number 3 takes tube colour 2, while 0 gives -1 and leaves the
    // tube's colour alone.
    const int shade = level.lipstick - 1;
    if (m_lipStickColorMaterial && shade >= 0 && shade < int(refs.LipStickTubeColors.size()))
        m_lipStickColorMaterial->SetColor("_Color", refs.LipStickTubeColors[size_t(shade)]);
    // Cleared first, so that a customer without a face renderer does not inherit the previous
    // customer's makeup material.
    _makeupMaterial = nullptr;
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get(); customer && customer->m_Face &&
                                                                         customer->m_Face->m_FaceRenderer)
        _makeupMaterial = Utils::FindMaterial(*customer->m_Face->m_FaceRenderer, "makeup");
    if (m_LipStickMaterial && _makeupMaterial)
        m_LipStickMaterial->SetTexture("_SkinTexture", _makeupMaterial->GetTexture("_MainTex"));
    // Leaves before the count and the completion state are touched; they matter only to a tool
    // that will be painted with.
    if (!m_IsToolInUse)
    {
        if (m_LipStickMaterial)
            m_LipStickMaterial->SetTexture("_Mask", nullptr);
        return;
    }
    m_TextureProgress->UpdateLevelTexture(m_DefaultUVTexture);
    if (m_LipStickMaterial)
        m_LipStickMaterial->SetTexture("_Mask", m_MaskTexture);
    // ApplyLipStick returns at once while this flag is set, so it must be cleared for the new
    // level to be paintable.
    isApplyLipStickCompleted = false;
    currentProgress = 0.f;
    lastPaintTime = engine::Time::Seconds();
}

void LipStick::ResetTool()
{
    if (!m_IsToolInUse)
        return;
    if (m_brushPool)
        m_brushPool->ResetAllBrushes();
    // Rendered after the brushes are reset, so the mask is drawn from the pool's new state. The
    // leftover drag is dropped below, or the stick would go on moving.
    RenderMask();
    currentProgress = 0.f;
    m_DragMovement = Vector3(0.f);
}

void LipStick::OnToolStatusChanged(bool status)
{
    if (m_Tool)
        m_Tool->GetGameObject()->SetActive(status);
    if (status)
        HideGoldenTrail();
}

void LipStick::Update()
{
    ApplyLipStick();
    // HitTestLips sets the dent on a hit but does not clear it on a miss, so a stick that slides
    // off the lips leaves its last dent until this release.
    if (engine::Input::GetMouseButtonUp(0))
    {
        if (m_LipStickMaterial)
            m_LipStickMaterial->SetFloat("_DeformAmount", 0.f);
        HideGoldenTrail();
    }
}

// The stick moves before the hit test, so the stamp lands where the tip is in this frame.
// `touching` records that the pointer is held on the scene, whether or not the lips were hit.
void LipStick::ApplyLipStick()
{
    if (isApplyLipStickCompleted)
        return;
    bool touching = false;
    if (IsPointerHeldOnScene())
    {
        MoveBrush();
        Vector3 stamp;
        if (HitTestLips(stamp))
            LayStamp(stamp, m_brushColor, false);
        touching = true;
    }
    if (touching && PrintDue())
    {
        ShowPaintingLook();
        // The clock restarts even when UpdateProgress skips its turn because a count is still
        // pending.
        lastPaintTime = engine::Time::Seconds();
        UpdateProgress();
        HapticsController::LowHapticImpact();
    }
}

// Needs all of these: a ray hit on the lips layer within 100 units, the stick inside the lips
// trigger, and a hit that passes IsMeshHit. `stamp` is written only when the result is true.
bool LipStick::HitTestLips(Vector3& stamp)
{
    if (!m_MainCamera)
        return false;
    engine::RaycastHit hit;
    const int lips = engine::LayerMask::GetMask({"Lips"});
    if (!CastRay(*m_MainCamera, PaintPointOnScreen(), 100.f, lips, hit) || !canPaint || !IsMeshHit(hit))
        return false;
    if (m_LipStickMaterial)
    {
        m_LipStickMaterial->SetFloat("_DeformAmount", 0.008f);
        m_LipStickMaterial->SetVector("_HitPosition", engine::Vector4(hit.point, 0.f));
    }
    stamp = StampPosition(hit);
    return true;
}

void LipStick::MoveBrush()
{
    if (!m_Tool)
        return;
    const float dt = engine::Time::DeltaTime();
    FollowDrag(dt, dt);
    TurnTowardLookTarget(*m_Tool, 3.f * dt);
    ShowGoldenTrailOnVip();
}

// The tag tested here and the layer of the same name in HitTestLips are separate settings, and a
// stamp depends on both.
void LipStick::TriggeredDetected(engine::Collider& other)
{
    engine::Debug::Log("Collided");
    if (other.CompareTag("Lips"))
    {
        engine::Debug::Log("Lips");
        canPaint = true;
    }
}

void LipStick::TriggeredEnded(engine::Collider& other)
{
    if (other.CompareTag("Lips"))
        canPaint = false;
}

// One count runs at a time; stamps laid meanwhile stay in the mask for a later count. The order
// matters: the mask is rendered, then m_MaskTexture2D is refreshed from it, and that texture is
// what the counter receives.
void LipStick::UpdateProgress()
{
    if (!m_TextureProgress || m_TextureProgress->IsPending())
        return;
    RenderMask();
    UpdateMaskTexture();
    m_TextureProgress->UpdateProgress(m_MaskTexture2D);
}

void LipStick::OnProgressUpdateRecieved()
{
    const float p = m_TextureProgress->Progress();
    const Thresholds limits = ThresholdsOf(CustomerType());
    const bool wasComplete = isApplyLipStickCompleted;
    isApplyLipStickCompleted = p >= limits.complete;
    if (p >= limits.next && gameplayController)
        gameplayController->EnableNextButton(true);
    if (isApplyLipStickCompleted && !wasComplete)
    {
        if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
            customer->PlayFaceMaskCompletionEffect();
        // Listeners run before currentProgress takes the new share, so they still find the
        // previous one there.
        m_OnToolCompleted.Invoke();
        if (m_LipStickMaterial)
        {
            m_LipStickMaterial->SetTexture("_Mask", nullptr);
            m_LipStickMaterial->SetFloat("_DeformAmount", 0.f);
        }
    }
    if (gameplayController)
        gameplayController->UpdateCurrentToolProgress(p, isApplyLipStickCompleted);
    currentProgress = p;
}

// The collider, listeners, camera and zoom set up here are each undone in OnDisable; a change on
// one side needs its counterpart on the other.
void LipStick::OnEnable()
{
    ShowGuideOverlay(m_LipsGuide.Get(), m_DefaultUVTexture);
    AddTouchHandlers();
    m_DragMovement = Vector3(0.f);
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
        customer->SetLipsCollider(true);
    if (m_ToolRigidbody)
    {
        SubscribtionMethods::AddTriggerStartedListener(*m_ToolRigidbody, this, &LipStick::TriggeredDetected);
        SubscribtionMethods::AddTriggerExitListener(*m_ToolRigidbody, this, &LipStick::TriggeredEnded);
    }
    if (gameplayController)
    {
        gameplayController->SetCameraZoom(0.9f, 0.8f);
        if (CameraController* camera = gameplayController->m_Camera.Get())
            camera->SetLipStickCamera();
    }
}

void LipStick::OnDisable()
{
    HideGuideOverlay(m_LipsGuide.Get());
    // MoveBrush has been turning the stick, so its local rotation is put back for the next use.
    if (m_Tool)
        m_Tool->SetLocalRotation(engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    RemoveTouchHandlers();
    // The contact listeners go with the tool, so enabling it again adds them only once.
    if (m_ToolRigidbody)
    {
        SubscribtionMethods::RemoveTriggerStartedListener(*m_ToolRigidbody, this, &LipStick::TriggeredDetected);
        SubscribtionMethods::RemoveTriggerExitListener(*m_ToolRigidbody, this, &LipStick::TriggeredEnded);
    }
    // With the listeners gone no exit event will reach TriggeredEnded, so a stick disabled while
    // inside the lips would otherwise keep permission to paint.
    canPaint = false;
    if (gameplayController)
    {
        gameplayController->SetCameraZoom(2.2f, 1.9f);
        if (CameraController* camera = gameplayController->m_Camera.Get())
            camera->ResetLipStickCamera();
    }
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
        customer->SetLipsCollider(false);
}

void LipStick::OnDestroy()
{
    if (m_TextureProgress)
        m_TextureProgress->FreeUpMemory();
}

void LipStick::LateUpdate()
{
    // Polled each frame, so a count started by Update is picked up here when it is ready.
    if (m_TextureProgress)
        m_TextureProgress->CollectJobResult();
}
