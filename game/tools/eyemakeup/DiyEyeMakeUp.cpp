/*
 * Paints eye make-up into a working copy of the customer's skin texture. A press outside the UI
 * starts a short bar; once it has filled, Update lays fading stamps along the stroke, and at
 * intervals the mask camera's picture of them is handed to a blend. LateUpdate collects the
 * result, which ApplyBlendTexture copies back so that paint builds up. Releasing a valid press
 * completes the step. Initialize must run before LoadLevel, and a pending blend must be finished
 * before the skin textures are replaced or overwritten.
 */
#include "game/tools/eyemakeup/DiyEyeMakeUp.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/RenderTweens.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/coverage/EyeMakeUpBlending.h"
#include "game/character/coverage/EyeMakeUpProgress.h"
#include "game/character/face/CharacterEyesControls.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/LevelData.h"
#include "game/core/TweenExt.h"
#include "game/core/Utils.h"
#include "game/core/ui/SpriteProgressBar.h"
#include "game/dayloop/EventsManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/eyemakeup/EyeMakeUp.h"
#include "game/tools/pool/ToolBurshObjectPool.h"

#include <algorithm>

using engine::Vector3;

namespace
{
// The bar fills in 0.75 s after a 0.2 s wait; the circle is 150 times the brush's size.
constexpr float kBarDelay = 0.2f;
constexpr float kBarSeconds = 0.75f;
constexpr float kCircleScale = 150.f;
constexpr float kReturnSeconds = 0.5f;
} // namespace

// The blend, the progress measure and the working skins are not copied, so a copy needs its own
// Initialize and LoadLevel. The callbacks of the first two capture `this` and would otherwise call
// the source object.
DiyEyeMakeUp::DiyEyeMakeUp(const DiyEyeMakeUp& other)
    : PaintTool(other), m_ToolModel(other.m_ToolModel), m_BrushesData(other.m_BrushesData),
      m_MakeUpBrushTipMaterial(other.m_MakeUpBrushTipMaterial), m_CanvasBaseSkin(other.m_CanvasBaseSkin),
      m_ProgressBar(other.m_ProgressBar), m_FaceGuide(other.m_FaceGuide), m_MakeUpMaterial(other.m_MakeUpMaterial),
      m_DefaultSkinTexture(other.m_DefaultSkinTexture)
{
}

// Defined here, where the headers of the blend and progress classes are included, because
// unique_ptr needs the complete type to delete its object.
DiyEyeMakeUp::~DiyEyeMakeUp() = default;

void DiyEyeMakeUp::RemapReferences(const engine::ReferenceRemap& remap)
{
    PaintTool::RemapReferences(remap);
    remap(m_ToolModel);
    remap(m_CanvasBaseSkin);
    remap(m_ProgressBar);
    remap(m_FaceGuide);
    remap(eyesControls);
}

void DiyEyeMakeUp::Initialize()
{
    TakeSceneReferences();
    m_PrintDelay = 0.06f;
    m_SidesProgress = std::make_unique<EyeMakeUpProgress>([this] { OnProgressUpdateRecieved(); });
    m_EyeMakeUpBlending =
        std::make_unique<EyeMakeUpBlending>([this](std::span<std::uint8_t> pixels) { ApplyBlendTexture(pixels); });
    ClearMakeUp();
    ParkTool();
    // Taken once at rest; TakeBrushOut turns the model back to this rotation.
    if (m_ToolModel)
        m_RestRotation = m_ToolModel->LocalRotation();
    SetTransparent(RestAlpha);
    lastPaintTime = engine::Time::Seconds();
    ShowBar(false);
}

void DiyEyeMakeUp::ClearMakeUp()
{
    // The readable copy of the mask takes the skin's format because UpdateProgress refuses to
    // blend textures whose formats differ. Before a skin is known, RGBA32 is used.
    const engine::TextureFormat copyFormat = m_DefaultSkinTexture ? m_DefaultSkinTexture->Format() : engine::TextureFormat::RGBA32;
    GenerateRenderTexture(engine::RenderTextureFormat::ARGB32, copyFormat);
    if (m_MakeUpMaterial)
        m_MakeUpMaterial->SetMainTexture(m_MaskTexture);
    RenderMask();
}

void DiyEyeMakeUp::LoadLevel(const LevelData& level)
{
    // A tool that is not in use allocates no skin copies and leaves the make-up material alone.
    if (!m_IsToolInUse)
        return;
    FinishBlends();
    // Levels number the make-up from 1, so 3 reads entry 2; 0 and negative values fall back to
    // entry 0.
    if (m_EyebrowLevelsRefs)
        m_MakeUpData.m_MakeUpShades = m_EyebrowLevelsRefs->GetMakeUpData(std::max(0, level.diyEyeMakeup - 1));
    if (m_BrushesData && !m_BrushesData->m_Masks.empty())
    {
        // Levels cycle through the masks: level 7 with three masks gives 1. C++ remainders keep
        // the sign, so -1 gives -1, and adding 3 makes it 2.
        maskIndex = level.m_LevelNumber % int(m_BrushesData->m_Masks.size());
        if (maskIndex < 0)
            maskIndex += int(m_BrushesData->m_Masks.size());
        m_DefaultUVTexture = m_BrushesData->m_Masks[size_t(maskIndex)];
    }
    // The reverse of the eye shadow's layers: the painted colour under the eye region.
    m_MakeUpMaterial = EyeMakeUp::FindMakeUpMaterial();
    if (m_MakeUpMaterial)
    {
        m_MakeUpMaterial->SetTexture("_Details1Texture", m_MaskTexture);
        m_MakeUpMaterial->SetTexture("_Mask1", m_DefaultUVTexture);
    }
    currentProgress = 0.f;
    lastPaintTime = engine::Time::Seconds();
    m_SideCompleted = {false, false};
    CharacterControls* customer = GameConst::CurrentCharacter.Get();
    eyesControls = customer ? customer->m_Eyes : nullptr;
    // The shade is read from m_MakeUpData, so this has to follow the loading of the level's
    // shades.
    SetMakeupBrush(0);
    SetMakeUpSprite(0);

    m_DefaultSkinTexture = GameConst::m_CharacterSkinTexture;
    if (m_DefaultSkinTexture)
    {
        const int width = m_DefaultSkinTexture->Width(), height = m_DefaultSkinTexture->Height();
        // Two working copies: m_NewSkinTexture holds the paint so far and is what the canvas
        // shows, while m_TempSkinTexture receives each blend's output. Both start as the unpainted
        // skin.
        m_NewSkinTexture = std::make_shared<engine::Texture2D>(width, height, m_DefaultSkinTexture->Format(), false);
        m_TempSkinTexture = std::make_shared<engine::Texture2D>(width, height, m_DefaultSkinTexture->Format(), false);
        CopySkin(m_NewSkinTexture);
        CopySkin(m_TempSkinTexture);
        if (m_CanvasBaseSkin)
            m_CanvasBaseSkin->SetSprite(std::make_shared<engine::Sprite>(
                m_NewSkinTexture, engine::Rect(0.f, 0.f, float(width), float(height)), engine::Vector2(0.5f), float(width)));
    }
    // The mask camera's first picture, taken with the tool out for a moment.
    engine::GameObject* self = GetGameObject();
    // Switching an inactive tool on and off can run OnEnable and OnDisable, so this comes after
    // the mask texture that OnEnable shows has been chosen.
    const bool wasActive = self->ActiveSelf();
    self->SetActive(true);
    RenderMask();
    UpdateMaskTexture();
    self->SetActive(wasActive);
}

void DiyEyeMakeUp::ResetTool()
{
    if (!m_IsToolInUse)
        return;
    // The blend is finished before the skins are overwritten; a result arriving later would bring
    // the old paint back.
    FinishBlends();
    if (m_brushPool)
        m_brushPool->ResetAllBrushes();
    CopySkin(m_NewSkinTexture);
    CopySkin(m_TempSkinTexture);
    currentProgress = 0.f;
}

void DiyEyeMakeUp::CopySkin(const std::shared_ptr<engine::Texture2D>& into) const
{
    // Before the first skin has been loaded there is nothing to copy, and the call does nothing.
    if (!into || !m_DefaultSkinTexture)
        return;
    const auto from = m_DefaultSkinTexture->GetRawTextureData();
    auto to = into->GetRawTextureData();
    if (from.size() != to.size())
    {
        engine::Debug::LogError("DiyEyeMakeUp: the skin texture changed size; the painted skin is left as it is");
        return;
    }
    // The raw bytes are copied without conversion, which is why the sizes had to match. Apply then
    // passes the changed pixels on to the rendered texture.
    std::copy(from.begin(), from.end(), to.begin());
    into->Apply(false);
}

void DiyEyeMakeUp::FinishBlends()
{
    // A blend in flight reads the accumulated skin and writes the temporary one.
    if (m_EyeMakeUpBlending && m_EyeMakeUpBlending->IsPending())
        m_EyeMakeUpBlending->CollectJobResult();
}

void DiyEyeMakeUp::SetMakeupBrush(int index)
{
    // A bad index leaves the current brush, its model and the circle as they were.
    if (!m_BrushesData || index < 0 || index >= int(m_BrushesData->m_MakeBrushes.size()))
    {
        engine::Debug::LogWarning("DiyEyeMakeUp: there is no brush " + std::to_string(index));
        return;
    }
    if (m_ToolModel)
    {
        // Inactive renderers have to be included, since an earlier call switched off all but one.
        // Their order must match m_MakeBrushes, as one index selects both.
        const auto renderers = m_ToolModel->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
        for (size_t i = 0; i < renderers.size(); ++i)
            renderers[i]->GetGameObject()->SetActive(int(i) == index);
    }
    m_CurrentBrush = m_BrushesData->m_MakeBrushes[size_t(index)];
    // The circle follows the stamp size: a brush of 0.02 gives a scale of 0.02 × 150 = 3.
    if (Circle)
        Circle->GetTransform()->SetLocalScale(Vector3(m_CurrentBrush.brushSize * kCircleScale));
}

void DiyEyeMakeUp::SetMakeUpSprite(int index)
{
    const auto& shades = m_MakeUpData.m_MakeUpShades;
    if (index < 0 || index >= int(shades.size()))
    {
        engine::Debug::LogWarning("DiyEyeMakeUp: the level's shades have no shade " + std::to_string(index));
        return;
    }
    // The paint is a more saturated and darker version of the shade, by 0.2 each, with the hue
    // unchanged. The brush tip gets the same colour.
    m_brushColor = ExtensionMethods::AddHSV(shades[size_t(index)], 0.f, 0.2f, -0.2f);
    if (m_MakeUpBrushTipMaterial)
        m_MakeUpBrushTipMaterial->SetColor(m_brushColor);
}

void DiyEyeMakeUp::Update()
{
    if (engine::Input::GetMouseButtonDown(0))
    {
        const Vector3 pointer = engine::Input::MousePosition();
        // Decided once, at the press: a hold that starts on the UI does not paint even if it
        // slides onto the face.
        isValidTouch = !Utils::IsPointerOverUIObject(engine::Vector2(pointer.x, pointer.y));
        if (isValidTouch)
            TakeBrushIn();
    }
    if (engine::Input::GetMouseButtonUp(0))
    {
        // A tap on the menu takes the brush out without ending the step.
        const bool completes = isValidTouch;
        isValidTouch = false;
        TakeBrushOut(completes);
    }
    // On the frame of the release isValidTouch is already false, so no stamp follows TakeBrushOut.
    // During a hold the brush follows the finger at once, but it paints only after the bar has
    // filled.
    if (engine::Input::GetMouseButton(0) && isValidTouch)
    {
        MoveBrush();
        if (isBrushReady)
            ApplyMakeUp(true);
    }
}

void DiyEyeMakeUp::LateUpdate()
{
    // Both jobs are polled each frame, after Update has had its chance to start a blend; their
    // results come back through the callbacks given in Initialize.
    if (m_SidesProgress)
        m_SidesProgress->CollectJobResult();
    if (m_EyeMakeUpBlending)
        m_EyeMakeUpBlending->CollectJobResult();
}

void DiyEyeMakeUp::ShowBar(bool show)
{
    if (m_ProgressBar)
        m_ProgressBar->GetGameObject()->SetActive(show);
}

void DiyEyeMakeUp::TakeBrushIn()
{
    ShowBar(true);
    if (Circle)
        Circle->SetActive(true);
    if (SpriteProgressBar* bar = m_ProgressBar.Get())
    {
        // A quick second press must not leave two tweens driving the bar, so the old one goes and
        // the wait starts again from 0.
        engine::Tweens::Kill(bar);
        bar->SetCurrentValue(0.f);
        // The brush becomes ready 0.2 + 0.75 = 0.95 s after the press. The bar is the tween's
        // target, which lets TakeBrushOut cancel it by killing the bar's tweens.
        TweenExt::DOFloat(bar, 0.f, 1.f, kBarSeconds, [bar](float value) { bar->SetCurrentValue(value); })
            .SetDelay(kBarDelay)
            .OnComplete(
                [this]
                {
                    ShowBar(false);
                    Vector3 hit;
                    // Moves the stroke's last point to where the brush is now, so it is not left
                    // over from an earlier stroke.
                    if (HitTestUVPosition(hit))
                        lastUVWorldPoint = hit;
                    isBrushReady = true;
                    HapticsController::MediumHapticImpact();
                });
    }
    else
        isBrushReady = true;
    HapticsController::LowHapticImpact();
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
        customer->SetEyemakeupGuide(false, 0);
}

void DiyEyeMakeUp::TakeBrushOut(bool completes)
{
    if (Circle)
        Circle->SetActive(false);
    isBrushOnScreen = isBrushReady = false;
    // Cancels a bar that is still filling; otherwise its end would make the brush ready after the
    // finger has gone.
    if (SpriteProgressBar* bar = m_ProgressBar.Get())
        engine::Tweens::Kill(bar);
    ShowBar(false);
    if (m_ToolModel)
    {
        // A return turn still running from an earlier release is replaced, so two tweens do not
        // drive the rotation.
        tweenRot.Kill();
        tweenRot = engine::DOLocalRotateQuaternion(*m_ToolModel, m_RestRotation, kReturnSeconds).SetEase(engine::Ease::Linear);
    }
    SetTransparent(RestAlpha);
    EventsManager::OnMakeupTakeOut.Invoke();
    if (completes)
    {
        if (gameplayController)
            gameplayController->EnableNextButton(true);
        m_OnToolCompleted.Invoke();
    }
    HapticsController::LowHapticImpact();
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
        customer->SetEyemakeupGuide(true, maskIndex);
}

void DiyEyeMakeUp::MoveBrush()
{
    if (!m_Tool)
        return;
    const float dt = engine::Time::DeltaTime();
    // The follow and turn amounts are scaled by the frame time, so the brush's speed depends
    // little on the frame rate.
    FollowDrag(dt, dt);
    if (m_ToolModel)
        TurnTowardLookTarget(*m_ToolModel, 3.f * dt);
    TurnAwayFromCamera(10.f * dt);
}

bool DiyEyeMakeUp::HitTestUVPosition(Vector3& uvWorldPosition) const
{
    engine::RaycastHit hit;
    // A miss, or a hit on something other than the mesh, returns false and leaves uvWorldPosition
    // untouched.
    if (!m_MainCamera || !CastRay(*m_MainCamera, PaintPointOnScreen(), 100.f, engine::Physics::DefaultRaycastLayers, hit) ||
        !IsMeshHit(hit))
        return false;
    uvWorldPosition = StampPosition(hit);
    return true;
}

void DiyEyeMakeUp::ApplyMakeUp(bool applyMakeup)
{
    if (applyMakeup)
    {
        // Raised on each painting frame, even when the ray then misses the face.
        if (m_PaintPoint)
            EventsManager::OnMakeUpTool.Invoke(m_PaintPoint->Position());
        Vector3 hit;
        // StrokeTo calls Paint for the places to stamp, so one frame can lay several stamps or
        // none.
        if (HitTestUVPosition(hit))
            StrokeTo(hit, m_CurrentBrush.brushSize, [this](const Vector3& at) { Paint(at); });
    }
    // Stamps are laid every frame, but rendering the mask and blending are costlier and wait until
    // a print is due.
    if (applyMakeup && PrintDue())
    {
        // The return turn from the last release would otherwise fight MoveBrush over the model's
        // rotation.
        tweenRot.Kill();
        isBrushOnScreen = true;
        SetTransparent(HeldAlpha);
        lastPaintTime = engine::Time::Seconds();
        UpdateProgress();
    }
}

void DiyEyeMakeUp::Paint(const Vector3& position)
{
    if (!m_brushPool || !m_PaintContainer)
        return;
    engine::Color color = m_brushColor;
    color.a = m_CurrentBrush.brushAlpha;
    engine::SpriteRenderer* stamp = m_brushPool->GetBrush(color);
    if (!stamp)
        return;
    // A stamp from the pool may still carry an old fade, whose end would hand it back while it is
    // in use again.
    engine::Tweens::Kill(stamp);
    // A brush with its own colour ignores the chosen shade and is tinted by the customer's skin.
    // Alpha is multiplied too: 0.5 on an opaque skin stays 0.5.
    if (m_CurrentBrush.hasColor)
    {
        const CharacterControls* customer = GameConst::CurrentCharacter.Get();
        const engine::Color skin = customer ? customer->GetSkinTone().skinColor : engine::Color::white;
        engine::Color own = m_CurrentBrush.color * skin;
        own.a = m_CurrentBrush.color.a * skin.a;
        stamp->SetColor(own);
    }
    if (m_CurrentBrush.sprite)
        stamp->SetSprite(m_CurrentBrush.sprite);
    engine::Transform* transform = stamp->GetTransform();
    transform->SetLocalScale(Vector3(m_CurrentBrush.brushSize));
    // Parented before the depth is worked out, so ChildCount includes this stamp: the first lies
    // at z 99.99, the tenth at 99.9.
    transform->SetParent(m_PaintContainer.Get(), false);
    stamp->GetGameObject()->SetLayer(m_PaintContainer->GetGameObject()->Layer());
    transform->SetLocalRotation(engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    // Later stamps lie nearer the camera, so they are drawn over the earlier ones.
    transform->SetLocalPosition(Vector3(position.x, position.y, 100.f - 0.01f * float(m_PaintContainer->ChildCount())));
    transform->SetAsLastSibling();
    ToolBurshObjectPool* pool = m_brushPool.Get();
    // `strength` is the fade's length in seconds, so a larger value keeps the stamp in the mask
    // for more blends. The finished stamp returns to the pool; paint already blended stays in the
    // skin.
    engine::DOFade(*stamp, 0.f, m_CurrentBrush.strength)
        .SetEase(engine::Ease::Linear)
        .OnComplete([pool, stamp] { pool->AddBrush(stamp); });
}

void DiyEyeMakeUp::UpdateProgress()
{
    if (!m_EyeMakeUpBlending || !m_NewSkinTexture || !m_TempSkinTexture || !m_MaskTexture2D)
        return;
    // The camera must draw the stamps before the picture is read back, and the blend needs that
    // fresh copy.
    RenderMask();
    UpdateMaskTexture();
    // The blend pairs pixel i of each texture: textures of another size are refused, not read past.
    const auto sameSize = [this](const engine::Texture2D& texture)
    {
        return texture.Width() == m_MaskTexture2D->Width() && texture.Height() == m_MaskTexture2D->Height() &&
               texture.Format() == m_MaskTexture2D->Format();
    };
    if (!sameSize(*m_NewSkinTexture) || !sameSize(*m_TempSkinTexture))
    {
        engine::Debug::LogError("DiyEyeMakeUp: the skin texture (" + std::to_string(m_NewSkinTexture->Width()) + " x " +
                                std::to_string(m_NewSkinTexture->Height()) + ") is not the mask's size; nothing is blended");
        return;
    }
    // Reads the painted skin and the mask and writes to the temporary skin, so the source stays
    // unchanged while the blend runs.
    m_EyeMakeUpBlending->Blend(m_NewSkinTexture, m_MaskTexture2D, m_TempSkinTexture);
}

void DiyEyeMakeUp::ApplyBlendTexture(std::span<std::uint8_t> /*finalTexture*/)
{
    if (!m_TempSkinTexture || !m_NewSkinTexture)
        return;
    // The result is taken from m_TempSkinTexture, so the span goes unused. Copying it into
    // m_NewSkinTexture makes the next blend start from this paint and updates the canvas.
    m_TempSkinTexture->Apply(false);
    const auto from = m_TempSkinTexture->GetRawTextureData();
    auto to = m_NewSkinTexture->GetRawTextureData();
    if (from.size() == to.size())
        std::copy(from.begin(), from.end(), to.begin());
    m_NewSkinTexture->Apply(false);
}

void DiyEyeMakeUp::OnProgressUpdateRecieved()
{
    // The per-side measure this flow never feeds; kept as the tool has it.
    if (!m_SidesProgress)
        return;
    const float right = m_SidesProgress->RightSideProgress(), left = m_SidesProgress->LeftSideProgress();
    const float progress = right + left;
    // Each side adds up to about half of the total. Right 0.5 and left 0.35 make 0.85: the next
    // button is enabled and the right side's effect plays, but the tool is not complete.
    if (progress > 0.8f && gameplayController)
        gameplayController->EnableNextButton(true);
    if (progress >= 0.99f)
    {
        if (m_MakeUpMaterial)
            m_MakeUpMaterial->SetTexture("_Mask1", nullptr);
        m_OnToolCompleted.Invoke();
    }
    const float sides[2] = {right, left};
    // Index 0 is the right side and 1 the left. 0.495 is half of the 0.99 that completes the tool,
    // and the flag limits the effect to once per side until LoadLevel clears it.
    for (size_t index = 0; index < 2; ++index)
        if (sides[index] >= 0.495f && !m_SideCompleted[index])
        {
            m_SideCompleted[index] = true;
            if (eyesControls)
                eyesControls->PlayCompletionEffect(int(index));
        }
}

void DiyEyeMakeUp::OnEnable()
{
    // The guide shows the mask that LoadLevel picked for this level.
    ShowGuideOverlay(m_FaceGuide.Get(), m_DefaultUVTexture);
    AddTouchHandlers();
}

void DiyEyeMakeUp::OnDisable()
{
    // Also raised here, so listeners learn that the brush has gone when the tool is switched off
    // in the middle of a stroke.
    EventsManager::OnMakeupTakeOut.Invoke();
    HideGuideOverlay(m_FaceGuide.Get());
    RemoveTouchHandlers();
}

void DiyEyeMakeUp::OnDestroy()
{
    // The pending blend still uses the skin textures, so it is finished before this object and its
    // references to them go.
    FinishBlends();
    if (m_SidesProgress)
        m_SidesProgress->FreeUpMemory();
}
