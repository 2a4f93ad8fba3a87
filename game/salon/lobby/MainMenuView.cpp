#include "game/salon/lobby/MainMenuView.h"

#include "engine/log/Debug.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Animator.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/camera/CameraController.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/core/PerformanceOptimizationEvents.h"
#include "game/core/Singleton.h"
#include "game/core/TweenExt.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/ui/LevelEndView.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/unlocks/ToolsUnlockView.h"
#include "game/services/ads/QuorvelKitAds.h"

#include <algorithm>

using engine::Vector3;

namespace
{
constexpr const char* kHideVideoMessageId = "HideVideoNotLoadedYet";
const engine::Color kDayDotGrey{0.5f, 0.5f, 0.5f, 1.f};
const engine::Color kDayDotGreen{0.f, 1.f, 0.f, 1.f};

template <class T> void SetShown(const engine::Ref<T>& link, bool shown)
{
    ExtensionMethods::SetActive(link, shown);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value)
{
    ExtensionMethods::SetText(text, std::move(value));
}

void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action)
{
    if (engine::Button* target = button.Get())
        ExtensionMethods::AddListener(target->onClick, *target, std::move(action));
}
} // namespace

void MainMenuView::Awake()
{
    m_CameraController = engine::FindObjectOfType<CameraController>();
    m_SettingsToken = Brannock::GamePeformance::PerformanceOptimizationEvents::OnApplySettings.Add(
        [this](const Brannock::GamePeformance::PerformaceSettings& settings) { isBlurSupported = settings.IsBlurSupported; });
    MainMenuRefs* refs = Refs.Get();
    if (!refs)
    {
        engine::Debug::LogError("MainMenuView: no scene references");
        return;
    }
    Bind(refs->m_StartButton, [this] { OnStartButtonClicked(); });
    Bind(refs->m_DC_StartButton, [this] { OnStartButtonClicked(); });
    Bind(refs->m_UpgradeButton, [this] { UpgradeButtonClicked.Invoke(); });
    Bind(refs->m_DecorateButton, [this] { DecorateButtonClicked.Invoke(); });
    Bind(refs->m_DC_DecorateButton, [this] { DecorateButtonClicked.Invoke(); });
    Bind(refs->m_StartVIPCustomerButton, [this] { OnStartVIPCustomerButtonClicked(); });
    Bind(refs->m_SkipVIPCustomerButton, [this] { OnSkipVIPCustomerButtonClicked(); });
    Bind(refs->m_LevelsScreenButton, [this] { LevelScreenButtonClicked.Invoke(); });
}

void MainMenuView::OnDestroy()
{
    Brannock::GamePeformance::PerformanceOptimizationEvents::OnApplySettings.Remove(m_SettingsToken);
}

int MainMenuView::GetDay(int levelNumber)
{
    int n = levelNumber;
    int day = 0;
    while (n > GameConst::DayLength(day))
        n -= GameConst::DayLength(day++);
    return day + 1;
}

int MainMenuView::GetLevelsCompletedForDay(int levelNumber)
{
    int m = levelNumber - 1;
    int day = 0;
    while (m >= GameConst::DayLength(day))
        m -= GameConst::DayLength(day++);
    return std::max(m, 0);
}

void MainMenuView::Display()
{
    GameManager* manager = Singleton<GameManager>::Instance();
    if (manager)
    {
        m_GameData = manager->m_GameData;
        m_ToolsUnlock = manager->m_ToolsUnlock;
    }
    const GameDataController* data = m_GameData.Get();
    const int dayLevel = data && data->m_LevelData ? data->m_LevelData->m_LevelNumber : 1;
    currentDay = GetDay(dayLevel);
    if (MainMenuRefs* refs = Refs.Get())
    {
        SetText(refs->m_LevelText, "LEVEL " + std::to_string(data ? data->m_LevelNumber : 1));
        SetText(refs->m_CurrentLevel, std::to_string(currentDay));
        SetText(refs->m_NextLevel, std::to_string(currentDay + 1));
        SetText(refs->m_StartBtnDayText, "DAY " + std::to_string(currentDay));
        SetText(refs->m_DC_StartBtnDayText, "DAY " + std::to_string(currentDay));
    }

    BaseUIScreen::Display();

    if (Chairs)
        Chairs->SetLocalRotation(engine::QuaternionIdentity);
    RotateChairEnabled = false;
    ShowDayDots(dayLevel);
    if (MainMenuRefs* refs = Refs.Get())
    {
        if (m_DayCompleted)
            SetText(refs->m_StartBtnText, "Start");
        SetShown(refs->m_DayCompleteButtons, m_DayCompleted);
    }
    m_DayCompleted = false;
}

void MainMenuView::AnimateOnOpen()
{
    if (m_CameraController && m_CameraController->isSaloonView)
    {
        ShowButtons();
        return;
    }
    StartRoutine(SeatNextCustomer());
}

engine::Routine MainMenuView::SeatNextCustomer()
{
    // The new customer is already in the chair; the one served before leaves first.
    HideButtons();
    GameManager* manager = Singleton<GameManager>::Instance();
    LevelEndView* levelEnd = manager ? manager->m_LevelEnd.Get() : nullptr;
    GameplayController* gameplay = manager ? manager->m_Gameplay.Get() : nullptr;
    if (levelEnd && levelEnd->MoveCharacterOut())
    {
        if (gameplay)
            gameplay->SetCharacterDisplayState(false);
        const engine::Ref<LevelEndView> post = levelEnd;
        // Named first: a lambda written inside the co_await would take `post` from this frame.
        const auto walking = [post] { return post && post->IsWalkingOut(); };
        co_await engine::WaitWhile(walking);
        if (GameManager* live = Singleton<GameManager>::Instance(); live && live->m_Gameplay)
            live->m_Gameplay->SetCharacterDisplayState(true);
    }
    if (GameManager* live = Singleton<GameManager>::Instance())
        live->skippedVIPCustomer = false;
    ShowButtons();
}

void MainMenuView::Hide()
{
    BaseUIScreen::Hide();
    SetVIPBackgroundBlur(false);
}

void MainMenuView::DisplayUI()
{
    if (m_UIObject)
        m_UIObject->GetGameObject()->SetActive(true);
}

void MainMenuView::ShowButtons()
{
    MainMenuRefs* refs = Refs.Get();
    if (!refs)
        return;
    const GameManager* manager = Singleton<GameManager>::Instance();
    const bool vip = manager && manager->isVIPLevel;
    SetShown(refs->m_StartBtn, !vip);
    SetShown(refs->daysContainer, !vip);
    SetShown(refs->m_StartVIPCustomerButton, vip);
    SetShown(refs->m_SkipVIPCustomerButton, vip);
    SetShown(refs->bonusCash, vip);
    if (vip)
    {
        const GameDataController* data = m_GameData.Get();
        std::string bonus = "BONUS <color=yellow>$";
        bonus += std::to_string(data ? data->VIPCustomerCashBonus : 0);
        bonus += "</color>";
        SetText(refs->bonusCash, std::move(bonus));
        SetShown(refs->diamondsContainer, GameConst::IsDiamondUpgradesMetaFile);
        if (GameConst::IsDiamondUpgradesMetaFile && data)
        {
            std::string diamonds = "+";
            diamonds += std::to_string(data->VIPCustomerDiamondBonus());
            SetText(refs->bonusDiamonds, std::move(diamonds));
        }
        SetVIPBackgroundBlur(true);
        if (engine::Button* serve = refs->m_StartVIPCustomerButton.Get())
            if (auto* image = serve->GetGameObject()->GetComponent<engine::Image>())
            {
                if (BK::SDKs::QuorvelKitAds::IsRewardedAdReady())
                    ExtensionMethods::SetEnabledColor(*image);
                else
                    ExtensionMethods::SetDisabledColor(*image);
            }
    }
    SetShown(refs->m_DecorateButton, !vip && currentDay > 1);
}

void MainMenuView::HideButtons()
{
    if (MainMenuRefs* refs = Refs.Get())
    {
        SetShown(refs->m_StartBtn, false);
        SetShown(refs->daysContainer, false);
        SetShown(refs->m_StartVIPCustomerButton, false);
        SetShown(refs->m_SkipVIPCustomerButton, false);
        SetShown(refs->bonusCash, false);
        SetShown(refs->m_DecorateButton, false);
        SetShown(refs->m_DayCompleteButtons, false);
    }
    SetVIPBackgroundBlur(false);
}

void MainMenuView::ShowDayDots(int levelNumber)
{
    MainMenuRefs* refs = Refs.Get();
    if (!refs)
        return;
    const int dayLength = GameConst::DayLength(GetDay(levelNumber) - 1);
    const int done = GetLevelsCompletedForDay(levelNumber);
    for (size_t i = 0; i < refs->m_Days.size(); ++i)
    {
        engine::Image* dot = refs->m_Days[i].Get();
        if (!dot)
            continue;
        if (engine::Transform* parent = dot->GetTransform()->Parent())
            parent->GetGameObject()->SetActive(int(i) < dayLength);
        dot->SetColor(int(i) < done ? kDayDotGreen : kDayDotGrey);
    }
}

void MainMenuView::OnStartButtonClicked()
{
    if (m_CameraController && m_CameraController->isSaloonView)
    {
        StartRoutine(SeatAndStart());
        return;
    }
    StartButtonClicked.Invoke();
}

void MainMenuView::StartNextLevel()
{
    StartRoutine(SeatAndStart());
}

engine::Routine MainMenuView::SeatAndStart()
{
    HideButtons();
    if (MainMenuRefs* refs = Refs.Get())
        SetShown(refs->BG, false);
    co_await engine::NextFrame();
    StartButtonClicked.Invoke();
}

void MainMenuView::OnStartVIPCustomerButtonClicked()
{
    isRewardedButtonClicked = true;
    if (!BK::SDKs::QuorvelKitAds::ShowRewardedAd(VipPlacement, BK::SDKs::QuorvelKitAds::Bind(this, &MainMenuView::OnVipVideo)))
    {
        ShowVideoNotLoadedYetMessage();
        engine::Debug::LogError("Can't reward for this.");
    }
}

void MainMenuView::OnVipVideo(bool watched)
{
    if (watched)
        OnStartButtonClicked();
}

void MainMenuView::OnSkipVIPCustomerButtonClicked()
{
    SkipVIPCustomerButtonClicked.Invoke();
    if (Chairs)
        Chairs->SetLocalRotation(engine::QuaternionIdentity);
}

void MainMenuView::StartGame()
{
    if (Chairs)
    {
        engine::Tweens::Kill(Chairs.Get());
        engine::DORotate(*Chairs, Vector3(0.f), 1.f);
    }
    if (MainMenuRefs* refs = Refs.Get())
    {
        SetShown(refs->m_StartBtnDayText, false);
        if (engine::Text* label = refs->m_StartBtnText.Get())
        {
            Vector3 position = label->GetTransform()->LocalPosition();
            position.y = 11.f;
            label->GetTransform()->SetLocalPosition(position);
        }
        SetShown(refs->m_UpgradeBtn, false);
    }
    HideButtons();
}

void MainMenuView::HideMainMenuUI()
{
    RotateChairEnabled = false;
    if (MainMenuRefs* refs = Refs.Get())
        SetShown(refs->BG, true);
    TweenExt::DOInvoke(this, 0.1f, [this] {
        FreezeCharacter();
        BaseUIScreen::Hide();
    });
}

void MainMenuView::FreezeCharacter()
{
    CharacterControls* customer = GameConst::CurrentCharacter.Get();
    if (!customer || !customer->modelRefs)
        return;
    engine::Animator* animator = customer->modelRefs->m_characterAnimator.Get();
    if (!animator)
        return;
    animator->SetTrigger(customer->isSmallHeightCharacter ? "freezeSmall" : "freeze");
    const GameManager* manager = Singleton<GameManager>::Instance();
    const bool vip = manager && manager->isVIPLevel;
    // A VIP customer sits still sooner; the play camera frames her at once.
    TweenExt::DOInvoke(this, vip ? 0.3f : 1.f, [animator = engine::Ref<engine::Animator>(animator)] {
        if (animator)
            animator->SetEnabled(false);
    });
}

void MainMenuView::SetUpgradeButtonState(bool state)
{
    MainMenuRefs* refs = Refs.Get();
    engine::Button* button = refs ? refs->m_UpgradeButton.Get() : nullptr;
    if (!button)
        return;
    button->SetInteractable(state);
    m_UpgradePunch.Kill();
    button->GetTransform()->SetLocalScale(Vector3(1.f));
    if (!state)
        return;
    engine::Transform* transform = button->GetTransform();
    engine::Sequence loop = engine::Tweens::Sequence();
    loop.Append(engine::DOPunchScale(*transform, Vector3(0.02f), 1.f, 4, 1.f).SetEase(engine::Ease::InBounce))
        .AppendInterval(2.f)
        .SetLoops(-1)
        .OnStepComplete([weak = engine::Ref<engine::Transform>(transform)] {
            if (weak)
                weak->SetLocalScale(Vector3(1.f));
        })
        .SetTarget(this);
    m_UpgradePunch = loop;
}

engine::Vector3 MainMenuView::ReturnUpgradeButtonPos() const
{
    const MainMenuRefs* refs = Refs.Get();
    return refs && refs->m_UpgradeBtn ? refs->m_UpgradeBtn->GetTransform()->Position() : Vector3(0.f);
}

void MainMenuView::CompleteUpgradeTutorial()
{
    engine::PlayerPrefs::SetInt("UpgradeTutorial", 1);
}

void MainMenuView::GetCurrentLevelObjects(int shopLevel)
{
    const auto& chairs = m_EnvUnlocks.Chairs;
    if (shopLevel >= 0 && shopLevel < int(chairs.size()))
    {
        for (size_t i = 0; i < chairs.size(); ++i)
            SetShown(chairs[i], int(i) == shopLevel);
    }
    else if (!chairs.empty())
    {
        SetShown(chairs.back(), true);
    }
    const auto& objects = m_EnvUnlocks.Objects;
    for (int i = 0; i < std::min(shopLevel, int(objects.size())); ++i)
        SetShown(objects[size_t(i)], true);
}

void MainMenuView::ShowVideoNotLoadedYetMessage()
{
    MainMenuRefs* refs = Refs.Get();
    engine::Text* message = refs ? refs->videoNotLoadedYet.Get() : nullptr;
    if (!message)
        return;
    engine::Tweens::Kill(kHideVideoMessageId);
    engine::Tweens::Kill(message);
    engine::Transform* transform = message->GetTransform();
    engine::Tweens::Kill(transform);
    Vector3 position = transform->LocalPosition();
    position.y = -250.f;
    transform->SetLocalPosition(position);
    message->SetColor(ExtensionMethods::SetAlpha(message->GetColor(), 0.f));
    message->GetGameObject()->SetActive(true);
    engine::DOFade(*message, 1.f, 0.1f);
    engine::DOLocalMoveY(*transform, 0.f, 2.f).SetEase(engine::Ease::OutCubic);
    engine::DOFade(*message, 0.f, 1.f).SetDelay(1.f).SetEase(engine::Ease::OutCubic);
    TweenExt::DOInvoke(this, VideoMessageSeconds, [weak = engine::Ref<engine::Text>(message)] {
        if (weak)
            weak->GetGameObject()->SetActive(false);
    }).SetId(kHideVideoMessageId);
}

void MainMenuView::SetVIPBackgroundBlur(bool state)
{
    if (MainMenuRefs* refs = Refs.Get())
        SetShown(refs->blur, state && isBlurSupported);
}

void MainMenuView::ShowToolCabinet(std::function<void()> /*onClose*/)
{
    engine::Debug::LogWarning("MainMenuView: the tools cabinet is not built yet; it stays closed");
}

void MainMenuView::AnimateWordGameButton()
{
    engine::Debug::LogWarning("MainMenuView: there is no word-game button to reveal yet");
}

void MainMenuView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(Refs);
    for (auto& chair : m_EnvUnlocks.Chairs)
        remap(chair);
    for (auto& object : m_EnvUnlocks.Objects)
        remap(object);
    remap(m_CameraController);
    remap(Chairs);
    remap(characterContainer);
    remap(m_GameData);
    remap(m_ToolsUnlock);
}
