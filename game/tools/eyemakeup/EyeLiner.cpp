/*
 * Paints the eyeliner by reusing the eye-shadow brush's strokes, mask and counting, redirected to
 * the make-up material's second layer through MaskProperty. LoadLevel binds the customer and the
 * shape, physics steps move the brush, and finished counts come back through
 * OnProgressUpdateRecieved. That stores currentProgress, which MoveBrush and TakeBrushOut read to
 * decide whether the shape preview on the head shows.
 */
#include "game/tools/eyemakeup/EyeLiner.h"

#include "game/character/CharacterControls.h"
#include "game/character/coverage/EyeMakeUpProgress.h"
#include "game/character/face/CharacterEyesControls.h"
#include "game/core/GameConst.h"
#include "game/core/LevelData.h"
#include "game/core/assets/EyebrowLevelsRefs.h"
#include "game/dayloop/EventsManager.h"
#include "game/dayloop/GameplayController.h"

void EyeLiner::RemapReferences(const engine::ReferenceRemap& remap)
{
    EyeMakeUp::RemapReferences(remap);
    for (auto& marker : masksPerSide)
        remap(marker);
    remap(m_HeadOverlayObject);
}

// Replaces the base version instead of extending it, since that one binds eye-shadow art to the
// first layer. The material has to be found before UseLiner, which writes the shape and the mask
// into it.
void EyeLiner::LoadLevel(const LevelData& level)
{
    if (!m_IsToolInUse || !m_EyebrowLevelsRefs)
        return;
    for (const auto& marker : masksPerSide)
        if (marker)
            marker->SetActive(false);
    m_MakeUpMaterial = FindMakeUpMaterial();
    const bool vip = IsVipLevel();
    UseLiner(ArtEntry(vip ? m_EyebrowLevelsRefs->VIPEyeLiners : m_EyebrowLevelsRefs->EyeLiners, level.eyeLiner, "Eyeliner"));
    m_SideCompleted = {false, false};
    CharacterControls* customer = GameConst::CurrentCharacter.Get();
    eyesControls = customer ? customer->m_Eyes : nullptr;
    m_HeadOverlayObject = customer && customer->HeadOverlay ? customer->HeadOverlay->GetGameObject() : nullptr;
}

void EyeLiner::UseLiner(const std::shared_ptr<engine::Texture2D>& texture)
{
    // The counter and both materials take the same texture, so the shape previewed, painted and
    // measured stays one and the same.
    m_DefaultUVTexture = texture;
    m_SidesProgress->UpdateLevelTexture(texture);
    if (m_MakeUpMaterial)
    {
        m_MakeUpMaterial->SetTexture("_Details2Texture", texture);
        m_MakeUpMaterial->SetTexture("_Mask2", m_MaskTexture);
    }
    if (m_HeadOverlayMaterial)
        m_HeadOverlayMaterial->SetTexture("_EyeLiner", texture);
}

void EyeLiner::OnEyeLinerChanged(int index)
{
    if (!m_EyebrowLevelsRefs)
        return;
    // The wipe comes before the swap, so strokes made on the old shape are not counted towards the
    // new one.
    ResetTool();
    // The list index counts from 0; Entry takes the level's 1-based numbers.
    const bool vip = IsVipLevel();
    UseLiner(ArtEntry(vip ? m_EyebrowLevelsRefs->VIPEyeLiners : m_EyebrowLevelsRefs->EyeLiners, index + 1, "Eyeliner"));
}

void EyeLiner::ClearMakeUp() { EyeMakeUp::ClearMakeUp(); }

void EyeLiner::OnToolStatusChanged(bool status)
{
    EyeMakeUp::OnToolStatusChanged(status);
    if (status)
    {
        if (m_HeadOverlayObject)
            m_HeadOverlayObject->SetActive(true);
        if (m_Tool && m_Tool->ChildCount() > 0)
            m_Tool->GetChild(0)->GetGameObject()->SetActive(true);
        if (m_HeadOverlayMaterial)
        {
            m_HeadOverlayMaterial->SetFloat("_Step", 1.f);
            m_HeadOverlayMaterial->SetColor("_Color", engine::Color(1.f, 1.f, 1.f, 80.f / 255.f));
        }
        HideGoldenTrail();
    }
    else if (m_HeadOverlayObject)
        m_HeadOverlayObject->SetActive(false);
    ShowGuideOutline(status);
    EventsManager::OnEyelinerTool.Invoke(status);
}

void EyeLiner::ShowGuideOutline(bool flag)
{
    // Remembered so that MoveBrush, which runs on every physics step of a touch, switches the
    // guide off once and not on each step.
    outlineShown = flag;
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get())
        customer->SetEyelinerGuide(flag);
}

void EyeLiner::MoveBrush()
{
    EyeMakeUp::MoveBrush();
    if (m_HeadOverlayObject && m_HeadOverlayObject->ActiveSelf() && currentProgress > 0.05f)
        m_HeadOverlayObject->SetActive(false);
    if (outlineShown)
        ShowGuideOutline(false);
}

void EyeLiner::TakeBrushOut()
{
    EyeMakeUp::TakeBrushOut();
    // Below 0.3 a lift brings the preview back even after MoveBrush hid it: at 0.2 it returns on
    // the lift and goes again with the next move.
    if (m_HeadOverlayObject)
        m_HeadOverlayObject->SetActive(currentProgress < 0.3f);
    ShowGuideOutline(true);
}

void EyeLiner::OnProgressUpdateRecieved()
{
    const float right = m_SidesProgress->RightSideProgress(), left = m_SidesProgress->LeftSideProgress();
    const float progress = right + left;
    // The limits apply to the sum of both eyes, and VIP levels get no lower ones here. 0.45 and
    // 0.40 make 0.85, which enables Next but does not complete the step.
    const bool complete = progress >= 0.92f;
    if (gameplayController)
    {
        if (progress > 0.8f)
            gameplayController->EnableNextButton(true);
        gameplayController->UpdateCurrentToolProgress(progress, complete);
    }
    currentProgress = progress;
    if (complete)
    {
        if (m_MakeUpMaterial)
            m_MakeUpMaterial->SetTexture("_Mask2", nullptr);
        ShowGuideOutline(false);
        m_OnToolCompleted.Invoke();
    }
    UpdateSidesCompletionEffect({right, left});
}

void EyeLiner::UpdateSidesCompletionEffect(const std::array<float, 2>& progress)
{
    // The flag makes each side fire once. With 0.50 right and 0.43 left the sum of 0.93 completes
    // the step, yet only the right eye gets its effect and marker; the tool's UI is hidden here
    // once both flags are set.
    for (size_t index = 0; index < 2; ++index)
        if (progress[index] >= 0.47f && !m_SideCompleted[index])
        {
            m_SideCompleted[index] = true;
            if (eyesControls)
                eyesControls->PlayCompletionEffect(int(index));
            if (index < masksPerSide.size() && masksPerSide[index])
                masksPerSide[index]->SetActive(true);
        }
    if (m_SideCompleted[0] && m_SideCompleted[1] && gameplayController)
        gameplayController->HideCurrentToolUI();
}
