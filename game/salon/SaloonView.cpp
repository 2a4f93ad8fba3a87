#include "game/salon/SaloonView.h"

#include "game/character/camera/CameraController.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/HapticsController.h"
#include "game/core/Singleton.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/salon/decor/SaloonViewRefs.h"
#include "game/salon/decor/SaloonWorldViewRefs.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/services/ads/AdsEventManager.h"
#include "game/services/ads/QuorvelKitAds.h"

#include <algorithm>

namespace
{
void SetShown(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void BindButton(const engine::Ref<engine::Button>& button, std::function<void()> action)
{
    if (engine::Button* target = button.Get())
        ExtensionMethods::AddListener(target->onClick, *target, std::move(action));
}

void UnbindButton(const engine::Ref<engine::Button>& button)
{
    if (engine::Button* target = button.Get())
        target->onClick.RemoveAllListeners();
}
} // namespace

void SaloonView::OnEnable()
{
    if (SaloonViewRefs* refs = m_ViewRefs.Get())
    {
        BindButton(refs->m_CloseButton, [this] { CloseButtonClicked(); });
        BindButton(refs->m_StartNextDayButton, [this] { StartDayButtonClicked(); });
    }
}

void SaloonView::OnDisable()
{
    if (SaloonViewRefs* refs = m_ViewRefs.Get())
    {
        UnbindButton(refs->m_CloseButton);
        UnbindButton(refs->m_StartNextDayButton);
    }
}

void SaloonView::Display()
{
    BaseUIScreen::Display();
    if (CameraController* camera = m_CamController.Get(); camera && !camera->isSaloonView)
        camera->SetSaloonView(true);
    SetBackButtonState(true);
    AdsEventManager::RewardedVideoViewOpenEvent.Invoke();
    BK::SDKs::QuorvelKitAds::HideBanner();
}

void SaloonView::Hide()
{
    BaseUIScreen::Hide();
    if (CameraController* camera = m_CamController.Get())
        camera->SetSaloonView(false);
}

void SaloonView::ResetOnDayEnd()
{
    // Nothing is in advert mode until the decoration groups exist.
}

void SaloonView::SetBackButtonState(bool state)
{
    if (SaloonViewRefs* refs = m_ViewRefs.Get())
    {
        SetShown(refs->m_CloseButton ? refs->m_CloseButton->GetGameObject() : nullptr, state);
        SetShown(refs->m_StartNextDayButton ? refs->m_StartNextDayButton->GetGameObject() : nullptr, !state);
    }
}

void SaloonView::SetFrontTableState(bool state)
{
    if (SaloonWorldViewRefs* world = m_WorldViewRefs.Get())
        SetShown(world->m_FrontTable.Get(), state);
}

void SaloonView::SetFrontTableProps(bool state)
{
    if (SaloonWorldViewRefs* world = m_WorldViewRefs.Get())
        SetShown(world->m_FrontTableProps.Get(), state);
}

void SaloonView::SetGameplayBackgroundState(bool state)
{
    SaloonWorldViewRefs* world = m_WorldViewRefs.Get();
    engine::SpriteRenderer* background = world ? world->m_GameplayBackground.Get() : nullptr;
    if (!background)
        return;
    engine::Tweens::Kill(background);
    engine::Color color = background->GetColor();
    if (!state)
    {
        background->GetGameObject()->SetActive(false);
        background->SetColor(ExtensionMethods::SetAlpha(color, 0.f));
        return;
    }
    background->GetGameObject()->SetActive(true);
    background->SetColor(ExtensionMethods::SetAlpha(color, 0.f));
    TweenExt::DOFloat(background, 0.f, 1.f, BackgroundFadeSeconds,
                      [weak = engine::Ref<engine::SpriteRenderer>(background), color](float t) {
                          if (weak)
                              weak->SetColor(ExtensionMethods::SetAlpha(color, std::clamp(t, 0.f, 1.f)));
                      })
        .SetEase(engine::Ease::OutQuad);
}

void SaloonView::UpdateChairParent(engine::Transform* parent, bool isReseting)
{
    SaloonWorldViewRefs* world = m_WorldViewRefs.Get();
    engine::Transform* chair = world ? world->m_Chair.Get() : nullptr;
    if (!chair)
        return;
    if (!isReseting)
        chair->SetLocalPosition(engine::Vector3(0.f, 0.f, 0.35f));
    chair->SetParent(parent ? parent : world->ChairParent.Get(), true);
    if (isReseting)
    {
        chair->SetLocalPosition(engine::Vector3(0.f));
        chair->SetLocalEulerAngles(engine::Vector3(-90.f, 0.f, 0.f));
    }
}

void SaloonView::CloseButtonClicked()
{
    HapticsController::LowHapticImpact();
    Hide();
    GameManager* manager = Singleton<GameManager>::Instance();
    if (!manager)
        return;
    if (manager->isVIPLevel && m_mainMenuView)
        m_mainMenuView->SetVIPBackgroundBlur(true);
    const GameplayController* gameplay = manager->m_Gameplay.Get();
    CameraController* camera = m_CamController.Get();
    if (!gameplay || !gameplay->isGameStarted || !camera)
    {
        manager->OnHideSaloonDecor();
        return;
    }
    camera->SaloonToGameCameraTransition(1.5f, engine::Ease::OutCubic, [manager = engine::Ref<GameManager>(manager)] {
        if (manager)
            manager->OnHideSaloonDecor();
    });
    SoundsController::PlaySound(SoundType::SceneTransition);
}

void SaloonView::StartDayButtonClicked()
{
    HapticsController::LowHapticImpact();
    if (m_mainMenuView)
        m_mainMenuView->StartNextLevel();
    Hide();
}

void SaloonView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(m_ViewRefs);
    remap(m_WorldViewRefs);
    remap(m_GameData);
    remap(m_CamController);
    remap(m_mainMenuView);
}
