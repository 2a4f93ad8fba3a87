#pragma once
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/ShopModel.h"
#include "game/core/ui/BaseUIScreen.h"
#include "game/salon/lobby/EnviornmentUnlocks.h"

#include <functional>
#include <vector>

class CameraController;
class GameDataController;
class MainMenuRefs;
class ToolsUnlockView;

// The salon lobby between customers: the start button with the day, or for a VIP customer the
// serve and skip buttons; the shop-upgrade button; the no-video message other screens use.
// Its buttons raise events that the game manager binds; the game manager calls back to hide it
// as play starts. The customer is seated in the chair when the lobby opens.
class MainMenuView : public BaseUIScreen
{
    ENGINE_COMPONENT(MainMenuView)
public:
    static constexpr const char* VipPlacement = "rv_vip_customer";
    static constexpr float VideoMessageSeconds = 2.1f;

    void Awake() override;
    void OnDestroy() override;
    void Display() override;
    void Hide() override;
    void AnimateOnOpen() override;
    // Shows the screen object again, without animation or a new customer.
    void DisplayUI();

    // The start-day button of the salon screen: the customer is seated and play starts.
    void StartNextLevel();
    // The hand-over into play, in this order, 0.2 s apart.
    void StartGame();
    void HideMainMenuUI();

    // Day arithmetic over the day table; past its end every day keeps the table's last length.
    static int GetDay(int levelNumber);
    static int GetLevelsCompletedForDay(int levelNumber);

    // Widgets
    void SetUpgradeButtonState(bool state);
    engine::Vector3 ReturnUpgradeButtonPos() const;
    void CompleteUpgradeTutorial();
    void GetCurrentLevelObjects(int shopLevel);
    void ShowVideoNotLoadedYetMessage();
    void SetVIPBackgroundBlur(bool state);
    // The cabinet and the word-game reveal come with their screens: until then they only log.
    void ShowToolCabinet(std::function<void()> onClose);
    void AnimateWordGameButton();

    // Buttons
    void OnStartButtonClicked();
    void OnStartVIPCustomerButtonClicked();
    void OnSkipVIPCustomerButtonClicked();

    bool DayCompleted() const { return m_DayCompleted; }
    void DayCompleted(bool value) { m_DayCompleted = value; }
    bool WordGameUnlocked() const { return m_WordGameUnlocked; }
    void WordGameUnlocked(bool value) { m_WordGameUnlocked = value; }
    int ToolsUnlocked() const { return m_ToolsUnlocked; }
    void ToolsUnlocked(int value) { m_ToolsUnlocked = value; }

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<MainMenuRefs> Refs;
    EnviornmentUnlocks m_EnvUnlocks;
    std::vector<ShopModel> m_ShopUpgrades;
    engine::Event<> StartButtonClicked;
    engine::Event<> UpgradeButtonClicked;
    engine::Event<> DecorateButtonClicked;
    engine::Event<> LevelScreenButtonClicked;
    engine::Event<> StartVIPCustomerButtonClicked;
    engine::Event<> SkipVIPCustomerButtonClicked;
    engine::Ref<CameraController> m_CameraController;
    // The chair pivot that holds the seated customer.
    engine::Ref<engine::Transform> Chairs;
    engine::Ref<engine::Transform> characterContainer;
    bool RotateChairEnabled = false;
    int currentDay = 1;
    engine::Ref<GameDataController> m_GameData;
    engine::Ref<ToolsUnlockView> m_ToolsUnlock;
    bool isBlurSupported = true;

private:
    void ShowButtons();
    void HideButtons();
    void ShowDayDots(int levelNumber);
    void FreezeCharacter();
    void OnVipVideo(bool watched);
    engine::Routine SeatAndStart();
    engine::Routine SeatNextCustomer();

    bool m_DayCompleted = false;
    bool m_WordGameUnlocked = false;
    int m_ToolsUnlocked = 0;
    engine::Tween m_UpgradePunch;
    int m_SettingsToken = 0;
};
