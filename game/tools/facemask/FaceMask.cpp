/*
 * Runs the face mask in two phases, cream and peel, chosen each fixed step by two completion
 * flags. In the cream phase the pointer moves the tube and lays stamps, and the mask texture is
 * handed now and then to a fill counter; LateUpdate collects its result, and
 * OnProgressUpdateRecieved ends the phase at 85 % cover. The mask then dries, and dragging it
 * changes the bend of the mask mesh until it passes a limit and the tool completes. Initialize has
 * to run before LoadLevel, which uses the counter without a test and resets both flags.
 */
#include "game/tools/facemask/FaceMask.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Physics.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/RenderTweens.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/coverage/TextureFillProgress.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/LevelData.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/core/Utils.h"
#include "game/core/assets/EyebrowLevelsRefs.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/eyemakeup/EyeMakeUp.h"
#include "game/tools/pool/ToolBurshObjectPool.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;
using engine::Vector3;

// Copies the scene references and materials only; the phase flags, the fill counter, the mesh copy
// and the running tweens are not passed on.
FaceMask::FaceMask(const FaceMask& other)
    : PaintTool(other), m_FaceGuide(other.m_FaceGuide), m_ClosedTube(other.m_ClosedTube), m_OpenTube(other.m_OpenTube),
      creamObject(other.creamObject), creamBone(other.creamBone), creamMaterial(other.creamMaterial), hand(other.hand),
      m_FaceMaskMaterial(other.m_FaceMaskMaterial)
{
}

FaceMask::~FaceMask() = default;

void FaceMask::RemapReferences(const engine::ReferenceRemap& remap)
{
    PaintTool::RemapReferences(remap);
    remap(m_FaceGuide);
    remap(m_ClosedTube);
    remap(m_OpenTube);
    remap(creamObject);
    remap(creamBone);
    remap(hand);
    remap(bendModifier);
}

void FaceMask::Initialize()
{
    TakeSceneReferences();
    brushSize = 0.05f;
    m_TextureProgress = std::make_unique<TextureFillProgress>([this] { OnProgressUpdateRecieved(); });
    ClearFaceMask();
    if (m_Tool)
        lastToolPos = m_Tool->Position();
    SetTransparent(RestAlpha);
    lastPaintTime = engine::Time::Seconds();
    // A vector of length 1 pointing left and down, so its dot product with a drag direction in
    // PeelFaceMask lies between -1 and 1.
    peelOffDirection = Vector2(-0.8944272f, -0.4472136f);
}

void FaceMask::ClearFaceMask()
{
    // The count in flight reads the old copy: re-setting the target finishes it and drops it.
    if (m_TextureProgress && m_TextureProgress->IsPending())
        m_TextureProgress->UpdateLevelTexture(m_DefaultUVTexture);
    GenerateRenderTexture();
    if (m_FaceMaskMaterial)
        m_FaceMaskMaterial->SetTexture("_Mask", m_MaskTexture);
}

// Dresses the customer and the tube for the level and returns to the cream phase. Nothing changes
// when the level does not use the tool or the art table is missing.
void FaceMask::LoadLevel(const LevelData& level)
{
    if (!m_IsToolInUse || !m_EyebrowLevelsRefs)
        return;
    CharacterControls* customer = GameConst::CurrentCharacter.Get();
    m_FaceMaskMaterial = customer ? customer->faceMaskMaterial : nullptr;
    // Follows the change of material, so the cleared mask is bound to this customer's material and
    // not to the last one's.
    ClearFaceMask();
    const bool vip = IsVipLevel();
    const auto& refs = *m_EyebrowLevelsRefs;
    m_DefaultUVTexture = ArtEntry(vip ? refs.VIPFaceMasks : refs.FaceMasks, level.facemask, "Face mask");
    if (m_FaceMaskMaterial)
        m_FaceMaskMaterial->SetTexture("_MainTex", m_DefaultUVTexture);
    if (creamMaterial)
        creamMaterial->SetTexture("_MainTex", m_DefaultUVTexture);
    // Uses the same level.facemask index as the mask art, so the tube matches the mask it lays.
    const auto tube = ArtEntry(vip ? refs.VIPFaceMaskTubeTextures : refs.FaceMaskTubeTextures, level.facemask,
                                     "Face mask tube");
    for (const auto& material : ToolMaterials)
        if (material)
            material->SetTexture("_MainTex", tube);

    _makeupMaterial = nullptr;
    if (customer && customer->m_Face && customer->m_Face->m_FaceRenderer)
        _makeupMaterial = Utils::FindMaterial(*customer->m_Face->m_FaceRenderer, "makeup");
    // Gender matters on VIP levels only: a male VIP takes VIPMalePimples, another VIP takes
    // VIPPimples, and a normal level takes Pimples for anyone.
    const bool maleVip = vip && customer && customer->gender == CharacterGender::Male;
    const auto pimples = ArtEntry(maleVip ? refs.VIPMalePimples : vip ? refs.VIPPimples : refs.Pimples,
                                        level.pimple, "Pimples");
    if (_makeupMaterial)
        _makeupMaterial->SetTexture("_Pimples", pimples);

    // Gives the counter the new level's art, after ClearFaceMask has dealt with a count still
    // pending against the old one.
    m_TextureProgress->UpdateLevelTexture(m_DefaultUVTexture);
    if (m_FaceMaskMaterial)
    {
        m_FaceMaskMaterial->SetTexture("_Mask", m_MaskTexture);
        // The start of the drying slide; PlayFaceMaskDryEffect moves this offset to -0.9, so a
        // replayed level has to be put back here.
        m_FaceMaskMaterial->SetTextureOffset("_DryTexture", Vector2(0.1f, 0.f));
    }
    isApplyFaceMaskCompleted = isPeelOffFaceMaskCompleted = isFaceMaskAnimationRunning = false;
    grabbedFaceMask = isMaskDried = false;
    if (m_Tool)
        lastToolPos = m_Tool->Position();
    currentProgress = 0.f;
    lastPaintTime = engine::Time::Seconds();

    // The mask object bends a copy of its own; the last level's copy is let go.
    if (customer && customer->faceMask && customer->faceMaskMesh)
    {
        m_MaskMeshCopy = std::make_shared<engine::Mesh>(*customer->faceMaskMesh);
        if (auto* filter = customer->faceMask->GetComponent<engine::MeshFilter>())
            filter->SetSharedMesh(m_MaskMeshCopy);
        bendModifier = customer->faceMask->GetComponent<engine::BendModifier>();
        if (bendModifier)
        {
            bendModifier->MeshChanged();
            // The mask's resting bend. PlayFaceMaskDryEffect compares against this same 0.1 to
            // tell whether the player has begun to peel, so the two numbers must agree.
            SetBend(0.1f);
            bendModifier->SetEnabled(false);
        }
    }
}

// Clears the stamps and the stroke state. The phase flags stay as they are; LoadLevel is what goes
// back to the cream phase.
void FaceMask::ResetTool()
{
    if (!m_IsToolInUse)
        return;
    if (m_brushPool)
        m_brushPool->ResetAllBrushes();
    RenderMask();
    currentProgress = 0.f;
    isBrushReady = false;
    m_DragMovement = Vector3(0.f);
}

void FaceMask::OnToolStatusChanged(bool status)
{
    if (m_Tool)
        m_Tool->GetGameObject()->SetActive(status);
    ShowFaceMask(status);
    // Runs for both states, so the tool appears with its cap on and leaves no cream or circle
    // behind when hidden.
    CloseTube();
    if (status)
        HideGoldenTrail();
}

void FaceMask::ShowFaceMask(bool state)
{
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
        customer->SetFaceMaskState(state);
}

void FaceMask::SetBend(float x)
{
    if (!bendModifier)
        return;
    // Changes x alone and keeps the other parts of the offset.
    Vector3 offset = bendModifier->Offset();
    offset.x = x;
    bendModifier->SetOffset(offset);
}

float FaceMask::Bend() const { return bendModifier ? bendModifier->Offset().x : 0.f; }

// Once both flags are set neither phase runs, so the completion in PeelFaceMask happens once per
// level.
void FaceMask::FixedUpdate()
{
    if (!isApplyFaceMaskCompleted)
        ApplyFaceMask();
    else if (!isPeelOffFaceMaskCompleted)
        PeelFaceMask();
}

// One fixed step of the cream phase: handle press and release, move the tube, lay stamps where the
// ray meets the mask, then start a count if one is due.
void FaceMask::ApplyFaceMask()
{
    if (engine::Input::GetMouseButtonDown(0))
    {
        if (m_Tool)
            lastToolPos = m_Tool->Position();
        // Makes the first hit of the new stroke open the tube and start its sound again, since the
        // release took both away.
        isBrushReady = false;
    }
    if (engine::Input::GetMouseButtonUp(0))
    {
        RemoveCreamTube();
        SoundsController::StopToolSound(ToolType::Tool2);
        HideGoldenTrail();
    }
    bool touching = false;
    if (IsPointerHeldOnScene())
    {
        MoveBrush();
        engine::RaycastHit hit;
        if (m_MainCamera && CastRay(*m_MainCamera, PaintPointOnScreen(), 100.f, engine::Physics::DefaultRaycastLayers, hit) &&
            IsMeshHit(hit) && hit.collider->CompareTag("FaceMask"))
        {
            if (!isBrushReady)
            {
                OpenTube();
                SoundsController::StartToolSound(ToolType::Tool2);
            }
            // A stroke can lay several stamps or none in one step; the action sound plays only
            // when at least one was laid.
            const int laid =
                StrokeTo(StampPosition(hit), brushSize, [this](const Vector3& at) { LayStamp(at, m_brushColor, true); });
            if (laid > 0)
                SoundsController::PlayToolActionSound(ToolType::Tool2);
        }
        // Set whenever the pointer is held on the scene, even if the ray missed the mask.
        touching = true;
    }
    if (touching && PrintDue())
    {
        ShowPaintingLook();
        lastPaintTime = engine::Time::Seconds();
        UpdateProgress();
        HapticsController::LowHapticImpact();
    }
}

// Starts a new count unless one is still running; a skipped call loses nothing, because the next
// one counts the whole mask again. The steps depend on each other: draw the mask, copy it into
// m_MaskTexture2D, then count that copy.
void FaceMask::UpdateProgress()
{
    if (!m_TextureProgress || m_TextureProgress->IsPending())
        return;
    RenderMask();
    UpdateMaskTexture();
    m_TextureProgress->UpdateProgress(m_MaskTexture2D);
}

// The callback given to the counter in Initialize. It reports the cover and, at 0.85 or more,
// makes the one switch from cream to peel: the painted mask is taken off the material, the tube
// goes away and drying starts.
void FaceMask::OnProgressUpdateRecieved()
{
    if (isApplyFaceMaskCompleted)
        return; // a count that finished after the cream phase ended changes nothing
    const float p = m_TextureProgress->Progress();
    isApplyFaceMaskCompleted = p >= 0.85f;
    if (isApplyFaceMaskCompleted)
    {
        if (!IsFaceMaskTutorialCompleted())
            PlayHandAnimation();
        if (m_FaceMaskMaterial)
            m_FaceMaskMaterial->SetTexture("_Mask", nullptr);
        // The cream phase usually ends with the finger down: the tube's loop stops with it.
        SoundsController::StopToolSound(ToolType::Tool2);
        RemoveCreamTube();
        if (m_Tool)
        {
            m_Tool->GetGameObject()->SetActive(false);
            engine::DOLocalMoveX(*m_Tool, 0.f, 0.2f);
        }
        PlayFaceMaskDryEffect();
        if (_makeupMaterial)
            _makeupMaterial->SetFloat("_PimplesDetail", 0.f);
    }
    if (gameplayController)
        gameplayController->UpdateCurrentToolProgress(p, false);
    // Stays at the last count, for example 0.87, and PeelFaceMask keeps reporting that value.
    currentProgress = p;
}

// Slides the dry texture from 0.1 to -0.9 over 1.5 s. Peeling does not wait for it: the player may
// grab the mask while it is still drying.
void FaceMask::PlayFaceMaskDryEffect()
{
    if (!m_FaceMaskMaterial)
        return;
    engine::DOOffset(*m_FaceMaskMaterial, Vector2(-0.9f, 0.f), "_DryTexture", 1.5f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete(
            [this]
            {
                isMaskDried = true;
                // The idle sway starts only if the mask is untouched, that is, not held and still
                // at its resting bend; otherwise it would overwrite the player's peeling.
                if (!grabbedFaceMask && engine::Mathf::Approximately(Bend(), 0.1f))
                    PlayFaceMaskIdleAnimation();
            });
}

void FaceMask::PlayFaceMaskIdleAnimation()
{
    if (isFaceMaskAnimationRunning || !isMaskDried || !bendModifier)
        return;
    isFaceMaskAnimationRunning = true;
    SetBend(0.09f);
    // Sways between 0.09 and 0.06, one second each way, with no end of its own; PeelFaceMask kills
    // it on the first grab.
    facemaskIdleTween = TweenExt::DOFloat(this, 0.09f, 0.06f, 1.f, [this](float x) { SetBend(x); })
                            .SetEase(engine::Ease::InOutSine)
                            .SetLoops(-1, engine::LoopType::Yoyo);
}

void FaceMask::PlayHandAnimation()
{
    if (!hand)
        return;
    hand->GetGameObject()->SetActive(true);
    // Loops without end until SetFaceMaskTutorialCompleted kills it by its target.
    engine::DOLocalMoveX(*hand, 4.f, 1.5f).SetEase(engine::Ease::OutSine).SetLoops(-1, engine::LoopType::Restart);
}

bool FaceMask::IsFaceMaskTutorialCompleted() { return engine::PlayerPrefs::GetInt(TutorialKey, 0) == 1; }

void FaceMask::SetFaceMaskTutorialCompleted()
{
    if (hand)
    {
        engine::Tweens::Kill(hand.Get());
        hand->GetGameObject()->SetActive(false);
    }
    engine::PlayerPrefs::SetInt(TutorialKey, 1);
}

Vector2 FaceMask::PointerWorldPoint() const
{
    if (!m_MainCamera)
        return Vector2(0.f);
    const Vector3 pointer = engine::Input::MousePosition();
    // A fixed depth of 10 puts each pointer position on the same plane, so differences between two
    // calls are plain movements in world units.
    const Vector3 world = m_MainCamera->ScreenToWorldPoint(Vector3(pointer.x, pointer.y, 10.f));
    return Vector2(world.x, world.y);
}

// One fixed step of the peel phase. A grab starts with a press off the UI and ends with a release;
// while it lasts, pointer movement is turned into bend, and passing the limit completes the tool.
void FaceMask::PeelFaceMask()
{
    const Vector2 p = PointerWorldPoint();
    if (grabbedFaceMask && engine::Input::GetMouseButtonUp(0))
    {
        grabbedFaceMask = false;
        if (bendModifier)
            bendModifier->SetEnabled(false);
        SoundsController::OnMaskPeelOffPause();
    }
    else if (!grabbedFaceMask && engine::Input::GetMouseButtonDown(0))
    {
        const Vector3 pointer = engine::Input::MousePosition();
        if (!Utils::IsPointerOverUIObject(Vector2(pointer.x, pointer.y)))
        {
            grabbedFaceMask = true;
            if (bendModifier)
                bendModifier->SetEnabled(true);
            // Both start at the grab point, so the first step has no movement and the mask does
            // not jump.
            maskGrabPosition = lastFingerPosition = p;
            SoundsController::OnMaskPeelOffStart();
        }
    }
    if (grabbedFaceMask)
    {
        // The sway writes the same bend as the finger, so it has to stop before the drag is
        // applied.
        if (isFaceMaskAnimationRunning)
        {
            facemaskIdleTween.Kill();
            isFaceMaskAnimationRunning = false;
        }
        const Vector2 delta = p - lastFingerPosition;
        const float dist = engine::VectorMath::Magnitude(delta);
        // Avoids dividing by zero when the finger rests; the direction is then zero and the bend
        // stays put.
        const Vector2 dir = dist <= 0.00001f ? Vector2(0.f) : delta / dist;
        const float dot = peelOffDirection.x * dir.x + peelOffDirection.y * dir.y;
        // Movement nearly square to the peel axis is ignored. Dragging against peelOffDirection,
        // to the right and up, lowers the bend, and dragging along it raises it again. From 0.1
        // down to -0.07 is 0.17, so a straight pull takes about 0.17 / 0.15 = 1.13 world units.
        if (std::abs(dot) > 0.05f)
            SetBend(Bend() + dist * dot * 0.15f);
        if (Bend() < -0.07f)
        {
            SetFaceMaskTutorialCompleted();
            // Set before the completion event, and it also keeps the release branch from running
            // again, so the bend modifier stays enabled for the last stretch.
            isPeelOffFaceMaskCompleted = true;
            grabbedFaceMask = false;
            // Finishes the peel without the finger and hides the mask after 0.5 s. The completion
            // event below does not wait for it.
            TweenExt::DOFloat(this, -0.07f, -0.13f, 0.5f, [this](float x) { SetBend(x); })
                .SetEase(engine::Ease::Linear)
                .OnComplete(
                    [this]
                    {
                        ShowFaceMask(false);
                        SoundsController::MaskPeelOffCompleted();
                    });
            if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
                customer->PlayFaceMaskCompletionEffect();
            m_OnToolCompleted.Invoke();
        }
        lastFingerPosition = p;
        // A pulse adds 0.1 s of waiting that the following fixed steps count down, so the haptics
        // come at a steady pace however fast the finger moves.
        if (currentWaitTillNextHaptic <= 0.f)
        {
            HapticsController::LowHapticImpact();
            currentWaitTillNextHaptic += 0.1f;
        }
        else
            currentWaitTillNextHaptic -= engine::Time::FixedDeltaTime();
    }
    const bool complete = isPeelOffFaceMaskCompleted;
    if (complete && m_FaceMaskMaterial)
        m_FaceMaskMaterial->SetTexture("_Mask", nullptr);
    if (gameplayController)
        gameplayController->UpdateCurrentToolProgress(currentProgress, complete);
}

// Moves the tube with the drag and lets the cream trail behind it.
void FaceMask::MoveBrush()
{
    if (!m_Tool)
        return;
    const float dt = engine::Time::FixedDeltaTime();
    // Taken before FollowDrag so that lastToolPos can be worked out from where the tool stood at
    // the start of the step.
    const Vector3 before = m_Tool->Position();
    const Vector3 step = FollowDrag(dt, dt);
    // Pulls the bone toward the position stored in the previous step, which makes the cream lag.
    // With a 0.02 s step it covers 20 x 0.02 = 0.4 of the gap.
    if (creamBone)
        creamBone->SetPosition(engine::VectorMath::Lerp(creamBone->Position(), lastToolPos, std::clamp(20.f * dt, 0.f, 1.f)));
    TurnTowardLookTarget(*m_Tool, 3.f * dt);
    TurnAwayFromCamera(10.f * dt);
    // Stores a point only part of the way along this step, 10 x 0.02 = 0.2 of it with the same
    // step length; the clamp keeps a long step from overshooting.
    lastToolPos = engine::VectorMath::Lerp(before, before + step, std::clamp(10.f * dt, 0.f, 1.f));
    ShowGoldenTrailOnVip();
}

void FaceMask::OpenTube()
{
    if (creamObject)
        creamObject->SetActive(true);
    if (m_ClosedTube)
        m_ClosedTube->SetActive(false);
    if (m_OpenTube)
        m_OpenTube->SetActive(true);
    if (Circle)
        Circle->SetActive(true);
}

void FaceMask::CloseTube()
{
    SetTransparent(RestAlpha);
    if (creamObject)
        creamObject->SetActive(false);
    if (m_ClosedTube)
        m_ClosedTube->SetActive(true);
    if (m_OpenTube)
        m_OpenTube->SetActive(false);
    if (Circle)
        Circle->SetActive(false);
}

// Unlike CloseTube it leaves the open tube in view: between strokes only the cream and the circle
// go.
void FaceMask::RemoveCreamTube()
{
    SetTransparent(RestAlpha);
    if (creamObject)
        creamObject->SetActive(false);
    if (Circle)
        Circle->SetActive(false);
}

void FaceMask::OnEnable()
{
    ShowGuideOverlay(m_FaceGuide.Get(), m_DefaultUVTexture);
    AddTouchHandlers();
    m_DragMovement = Vector3(0.f);
}

void FaceMask::OnDisable()
{
    HideGuideOverlay(m_FaceGuide.Get());
    RemoveTouchHandlers();
    // Covers a tool disabled in mid-stroke, where the release that would stop the looping sound is
    // not handled any more.
    SoundsController::StopToolSound(ToolType::Tool2);
}

void FaceMask::OnDestroy()
{
    if (m_TextureProgress)
        m_TextureProgress->FreeUpMemory();
}

void FaceMask::LateUpdate()
{
    // Runs in both phases, so a count begun before the switch to peeling is still collected.
    if (m_TextureProgress)
        m_TextureProgress->CollectJobResult();
}
