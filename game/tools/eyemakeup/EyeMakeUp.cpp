/*
 * Runs the eye-shadow step from touch to completion. FixedUpdate moves the brush and lays stamps
 * into the mask, and at each print delay a copy of that mask goes to a per-eye count that runs as
 * a job. LateUpdate collects the result, and the callback set in Initialize leads to
 * OnProgressUpdateRecieved, which drives the Next button, the bar, the eye effects and completion.
 * Initialize has to run before LoadLevel and ResetTool, because both use the counter it creates.
 */
#include "game/tools/eyemakeup/EyeMakeUp.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/physics/Physics.h"
#include "engine/render3d/RenderTweens.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/coverage/EyeMakeUpProgress.h"
#include "game/character/face/CharacterEyesControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/LevelData.h"
#include "game/core/Utils.h"
#include "game/core/assets/EyebrowLevelsRefs.h"
#include "game/dayloop/EventsManager.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/pool/ToolBurshObjectPool.h"

#include <cctype>

namespace
{
// The eye-shadow guide shape of each art number, VIP levels and others.
constexpr int kVipShapes[5] = {2, 2, 2, 2, 1};
constexpr int kShapes[20] = {3, 3, 2, 5, 4, 1, 4, 4, 4, 4, 2, 3, 1, 3, 4, 1, 4, 4, 2, 1};
} // namespace

// The progress counter is left out because its callback is bound to the object that made it;
// Initialize gives the copy its own. The customer's eyes are left out too and come with LoadLevel.
EyeMakeUp::EyeMakeUp(const EyeMakeUp& other)
    : PaintTool(other), m_FaceGuide(other.m_FaceGuide), m_MakeUpMaterial(other.m_MakeUpMaterial),
      m_DefaultUVTexture(other.m_DefaultUVTexture), m_SideCompleted(other.m_SideCompleted), maskIndex(other.maskIndex)
{
}

EyeMakeUp::~EyeMakeUp() = default;

void EyeMakeUp::RemapReferences(const engine::ReferenceRemap& remap)
{
    PaintTool::RemapReferences(remap);
    remap(m_FaceGuide);
    remap(eyesControls);
    remap(m_NewToolSkin);
}

void EyeMakeUp::Initialize()
{
    TakeSceneReferences();
    // The counter exists before ClearMakeUp so that the first mask is made through the same path
    // as later ones. The callback is a virtual call, so a derived tool receives its own reports.
    m_SidesProgress = std::make_unique<EyeMakeUpProgress>([this] { OnProgressUpdateRecieved(); });
    ClearMakeUp();
    ParkTool();
    SetTransparent(RestAlpha);
    lastPaintTime = engine::Time::Seconds();
    isBrushReady = false;
}

void EyeMakeUp::LoadLevel(const LevelData& level)
{
    if (!m_IsToolInUse || !m_EyebrowLevelsRefs)
        return;
    const bool vip = IsVipLevel();
    const auto texture = ArtEntry(vip ? m_EyebrowLevelsRefs->VIPEyeMakeUps : m_EyebrowLevelsRefs->EyeMakeUps,
                               level.eyeMakeup, "Eye make-up");
    m_DefaultUVTexture = texture;
    m_SidesProgress->UpdateLevelTexture(texture);
    m_MakeUpMaterial = FindMakeUpMaterial();
    if (m_MakeUpMaterial)
    {
        m_MakeUpMaterial->SetTexture("_Details1Texture", texture);
        m_MakeUpMaterial->SetTexture("_Mask1", m_MaskTexture);
    }
    currentProgress = 0.f;
    lastPaintTime = engine::Time::Seconds();
    m_SideCompleted = {false, false};
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
        eyesControls = customer->m_Eyes;
    // Shape numbers count from 1 and the guide index from 0. An unknown shape gives -1 and so ends
    // up as -2, the field's initial value.
    maskIndex = FindMaskNumber(texture ? texture->Name() : std::string(), vip) - 1;
}

void EyeMakeUp::ResetTool()
{
    if (!m_IsToolInUse)
        return;
    // Stamps go back to the pool before the mask is rendered again, otherwise the old strokes
    // would be drawn into the fresh mask. ResetProgress is called even with no count pending, to
    // drop the finished counts as well.
    if (m_brushPool)
        m_brushPool->ResetAllBrushes();
    ClearMakeUp();
    m_SidesProgress->ResetProgress();
    RenderMask();
    currentProgress = 0.f;
    isBrushReady = false;
}

void EyeMakeUp::ClearMakeUp()
{
    // The count in flight reads the old copy: finish it and drop its report first.
    if (m_SidesProgress && m_SidesProgress->IsPending())
        m_SidesProgress->ResetProgress();
    // The material has to be given the mask again after this, also because completion takes it
    // off. MaskProperty picks the layer, so the eyeliner's call leaves the shadow's mask alone.
    GenerateRenderTexture();
    if (m_MakeUpMaterial)
        m_MakeUpMaterial->SetTexture(MaskProperty(), m_MaskTexture);
}

void EyeMakeUp::OnToolStatusChanged(bool status)
{
    ShowGuideOutline(status);
    // Derived tools come through here as well; the type check keeps them from loading the
    // eye-shadow brush's skin.
    if (status && TypeName() == "EyeMakeUp")
        LoadSkin();
    if (status)
        UpdateProgress();
}

void EyeMakeUp::TakeBrushOut()
{
    // Clearing isBrushOnScreen keeps ApplyMakeUp from taking the brush out again at each later
    // print delay without a touch.
    isBrushReady = false;
    isBrushOnScreen = false;
    if (Circle)
        Circle->SetActive(false);
    SetTransparent(RestAlpha);
    FireMakeupTakeoutEvent();
}

void EyeMakeUp::FireMakeupTakeoutEvent() { EventsManager::OnMakeupTakeOut.Invoke(); }

void EyeMakeUp::ShowGuideOutline(bool flag)
{
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
        customer->SetEyemakeupGuide(flag, maskIndex);
}

void EyeMakeUp::MoveBrush()
{
    if (!m_Tool)
        return;
    const float dt = engine::Time::FixedDeltaTime();
    FollowDrag(dt, dt);
    TurnTowardLookTarget(*m_Tool, 3.f * dt);
    TurnAwayFromCamera(10.f * dt);
    ShowGoldenTrailOnVip();
}

// One physics step: the brush moves first, so the ray starts from the tip's new place. Stamping
// happens on every step, while counting, haptics and the brush's look wait for the print delay. A
// lift is noticed at that delay too, so a very short break in the touch need not put the brush
// away.
void EyeMakeUp::ApplyMakeUp()
{
    bool touching = false;
    if (IsPointerHeldOnScene())
    {
        MoveBrush();
        if (m_PaintPoint)
            EventsManager::OnMakeUpTool.Invoke(m_PaintPoint->Position());
        engine::RaycastHit hit;
        if (m_MainCamera && CastRay(*m_MainCamera, PaintPointOnScreen(), 100.f, engine::Physics::DefaultRaycastLayers, hit) &&
            IsMeshHit(hit))
            StrokeTo(StampPosition(hit), brushSize, [this](const engine::Vector3& at) { LayStamp(at, m_brushColor, true); });
        touching = true; // a ray that misses still counts
    }
    if (!PrintDue())
        return;
    if (touching)
    {
        ShowPaintingLook();
        lastPaintTime = engine::Time::Seconds();
        UpdateProgress();
        HapticsController::LowHapticImpact();
    }
    else if (isBrushOnScreen)
        TakeBrushOut();
}

void EyeMakeUp::UpdateProgress()
{
    // Only one count runs at a time. Skipping a turn loses nothing, since the next count reads the
    // whole mask and not just the new stamps.
    if (!m_SidesProgress || m_SidesProgress->IsPending())
        return;
    UpdateMaskTexture();
    m_SidesProgress->UpdateProgress(m_MaskTexture2D);
}

void EyeMakeUp::OnProgressUpdateRecieved()
{
    const float right = m_SidesProgress->RightSideProgress(), left = m_SidesProgress->LeftSideProgress();
    const float progress = right + left;
    const bool vip = IsVipLevel();
    // Both limits apply to the sum of the two eyes. With 0.40 and 0.38 the sum is 0.78: on a VIP
    // level that enables Next without completing, on others it does neither.
    const bool complete = progress >= (vip ? 0.82f : 0.92f);
    if (progress >= (vip ? 0.75f : 0.80f) && gameplayController)
        gameplayController->EnableNextButton(true);
    if (gameplayController)
        gameplayController->UpdateCurrentToolProgress(progress, complete);
    currentProgress = progress;
    if (complete)
    {
        if (m_MakeUpMaterial)
            m_MakeUpMaterial->SetTexture("_Mask1", nullptr);
        ShowGuideOutline(false);
        m_OnToolCompleted.Invoke();
    }
    UpdateSidesCompletionEffect({right, left});
}

void EyeMakeUp::UpdateSidesCompletionEffect(const std::array<float, 2>& progress)
{
    // The flag keeps the effect from replaying with every later count, until LoadLevel clears it.
    for (size_t index = 0; index < 2; ++index)
        if (progress[index] >= 0.47f && !m_SideCompleted[index])
        {
            m_SideCompleted[index] = true;
            if (eyesControls)
                eyesControls->PlayCompletionEffect(int(index));
        }
}

// A name ending in 03 gives n = 3, index 2 and shape 2 on an ordinary level; with "Glam" in it n
// is 13, index 12 and shape 1. Names without two final digits start from 0, so without "Glam" they
// yield -1.
int EyeMakeUp::FindMaskNumber(std::string_view textureName, bool vipLevel)
{
    int n = 0;
    if (textureName.size() >= 2)
    {
        const std::string_view digits = textureName.substr(textureName.size() - 2);
        if (std::isdigit(static_cast<unsigned char>(digits[0])) && std::isdigit(static_cast<unsigned char>(digits[1])))
            n = (digits[0] - '0') * 10 + (digits[1] - '0');
    }
    if (textureName.find("Glam") != std::string_view::npos)
        n += 10;
    const int i = n - 1;
    if (vipLevel)
        return i >= 0 && i < 5 ? kVipShapes[i] : -1;
    return i >= 0 && i < 20 ? kShapes[i] : -1;
}

void EyeMakeUp::OnEnable()
{
    ShowGuideOverlay(m_FaceGuide.Get(), m_DefaultUVTexture);
    AddTouchHandlers();
}

void EyeMakeUp::OnDisable()
{
    // Sent here as well because disabling the tool in the middle of a stroke skips TakeBrushOut,
    // and listeners would otherwise not hear that the brush is gone.
    FireMakeupTakeoutEvent();
    HideGuideOverlay(m_FaceGuide.Get());
    RemoveTouchHandlers();
}

void EyeMakeUp::OnDestroy()
{
    if (m_SidesProgress)
        m_SidesProgress->FreeUpMemory();
}

void EyeMakeUp::FixedUpdate() { ApplyMakeUp(); }

void EyeMakeUp::Update()
{
    if (engine::Input::GetMouseButtonUp(0))
        HideGoldenTrail();
}

void EyeMakeUp::LateUpdate()
{
    if (m_SidesProgress)
        m_SidesProgress->CollectJobResult();
}

// Looked up again at each level load because the material belongs to the current customer. Returns
// null when the customer, face or renderer is absent, so callers check before use.
std::shared_ptr<engine::Material> EyeMakeUp::FindMakeUpMaterial()
{
    CharacterControls* customer = GameConst::CurrentCharacter.Get();
    if (!customer || !customer->m_Face || !customer->m_Face->m_FaceRenderer)
        return nullptr;
    return Utils::FindMaterial(*customer->m_Face->m_FaceRenderer, "makeup");
}

void EyeMakeUp::LoadSkin()
{
    GameManager* manager = GameManager::Instance();
    if (!m_Tool || !manager || !manager->m_toolSkinView || !manager->m_toolSkinView->toolSkinDataObject)
        return;
    ToolSkin* skin = manager->m_toolSkinView->toolSkinDataObject->GetActiveSkin(ToolType::Tool2, false);
    if (!skin || !skin->skin)
    {
        engine::Debug::LogWarning("EyeMakeUp: no active skin for Tool2; the brush keeps its own look");
        return;
    }
    // Runs only once a skin is known to exist; the early returns above leave the brush's own look
    // visible.
    for (int i = 0; i < m_Tool->ChildCount(); ++i)
    {
        engine::GameObject* child = m_Tool->GetChild(i)->GetGameObject();
        if (child->Name().find("Skin") != std::string::npos)
            child->SetActive(false);
    }
    engine::Debug::LogError("TOOL SKIN SELECTED: " + skin->skinName);
    // The last showing's copy goes, so skins do not pile up under the brush.
    if (m_NewToolSkin)
    {
        // The trail may hang under the old copy and would be destroyed with it, so it moves back
        // to the tool first.
        if (m_GoldenTrailParticle && m_GoldenTrailParticle->IsChildOf(m_NewToolSkin->GetTransform()))
            m_GoldenTrailParticle->SetParent(m_Tool.Get(), false);
        engine::Object::Destroy(m_NewToolSkin.Get());
    }
    engine::GameObject* copy = engine::Instantiate(*skin->skin, m_Tool.Get());
    // The "Skin" in the name lets the loop above find and hide this copy on the next load.
    copy->SetName("Skin_" + skin->skinName);
    copy->SetActive(true);
    m_NewToolSkin = copy;
    if (m_GoldenTrailParticle)
    {
        m_GoldenTrailParticle->SetParent(copy->GetTransform(), false);
        m_GoldenTrailParticle->SetLocalPosition({0.f, -0.4f, -1.f});
        m_GoldenTrailParticle->GetGameObject()->SetActive(false);
    }
    GameConst::CanLoadNewSkin = false;
}
