#pragma once
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/math/MathTypes.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/ShopModel.h"
#include "game/core/ui/BaseUIScreen.h"
#include "game/salon/lobby/EnviornmentUnlocks.h"
#include "game/core/assets/SpeechBubbleText.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Animator;
class Material;
} // namespace engine
class CameraController;
class GameDataController;
class MainMenuRefs;
class SettingsView;
class ToolsUnlockView;

// The salon lobby between customers. At each display the next customer walks in, turns and sits
// down in the chair; then the buttons come up: the start button with the day and its dots (or,
// for a VIP customer, the VIP offer), decorate, tools, word game, gallery, settings and levels.
// Its buttons raise events that the game manager binds once; the game manager calls back to hide
// it while the camera moves to the customer's face.
//
// Note: every timed step (walk-in, seating, presentation, loops, delayed calls) is owned by this
// component, so killing its tweens or deactivating its object stops them.
class MainMenuView : public BaseUIScreen
{
    ENGINE_COMPONENT(MainMenuView)
public:
    enum class ToolMenuState
    {
        Tools = 0,
        ToolSkins = 1,
    };

    static constexpr const char* VipPlacement = "rv_vip_customer";
    static constexpr float VideoMessageSeconds = 2.1f;
    static constexpr float VipSkipDelay = 3.f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Display() override;
    void Hide() override;
    void AnimateOnOpen() override;
    // The screen object again, with no animation and no new customer (after the decoration,
    // the cabinet or the word game).
    void DisplayUI();

    // The salon screen's start-day button: the customer is seated at once and play starts.
    void StartNextLevel();
    // The hand-over into play, in this order, 0.2 s apart.
    void StartGame();
    void HideMainMenuUI();

    // Day arithmetic over the day table (days of five past its end).
    static int GetDay(int levelNumber);
    static int GetLevelsCompletedForDay(int levelNumber);

    // VIP offer
    void PlayVIPEnterAnimation(bool flag);
    void SetVIPBackgroundBlur(bool state);
    void PlayVIPButtonIdleAnimation();
    void RewardedVideoLoaded(const std::string& msg);

    // Widgets
    void AnimateWordGameButton();
    void ShowWordGame();
    void GalleryButtonClicked();
    void SettingsButtonClicked();
    void ToolsButtonClicked();
    void SetUpgradeButtonState(bool state);
    engine::Vector3 ReturnUpgradeButtonPos() const;
    void CompleteUpgradeTutorial();
    void GetCurrentLevelObjects(int shopLevel);
    void ShowFloater(const std::string& text);
    void ShowVideoNotLoadedYetMessage();
    // Opens the tools cabinet; `onClose` runs when it closes. Taps on the rack's slots open a
    // family's skins or tell a locked tool's day; taps on owned skins make them the tool's look.
    void ShowToolCabinet(std::function<void()> onClose);
    // Chair spin: the touch input's handlers and the check at the physics rate.
    void TapHoldStart();
    void TapHoldEnd();
    void OnDrag(engine::Vector2 delta);
    void FixedUpdate() override;
    void Update() override;

    // Operations nothing calls, kept with the lobby.
    void AnimateLight();
    void SetSpeechBubbleText();
    void PlayFaceAnimations();
    void PutCharacterBack();
    void EnableControls();
    void UpdateShopFlash();
    void SetShopModelData(std::vector<ShopModel> list) { m_ShopUpgrades = std::move(list); }
    void AddShopPriceData(const ShopModel& model) { m_ShopUpgrades.push_back(model); }
    void AddLevelBtns_(int /*count*/, int /*level*/, GameDataController* /*gameData*/) {}
    void OnFreestyleButtonClicked() {}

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
    engine::Ref<SettingsView> m_SettingsView;
    SpeechBubbleText m_SpeechBubbleStrings;
    std::shared_ptr<engine::Material> m_LightEffectMaterial;
    EnviornmentUnlocks m_EnvUnlocks;
    std::vector<ShopModel> m_ShopUpgrades;
    engine::Event<> StartButtonClicked;
    engine::Event<> UpgradeButtonClicked;
    engine::Event<> DecorateButtonClicked;
    engine::Event<> LevelScreenButtonClicked;
    engine::Event<> StartVIPCustomerButtonClicked;
    engine::Event<> SkipVIPCustomerButtonClicked;
    // The current customer, taken at each display.
    engine::Ref<engine::GameObject> customerModel;
    engine::Ref<engine::Animator> customerAnimator;
    engine::RoutineHandle IdleFaceAnimRoutine;
    engine::Ref<CameraController> m_CameraController;
    engine::Vector3 m_DragMovement{0.f};
    // The chair pivot that holds the seated customer and spins.
    engine::Ref<engine::Transform> Chairs;
    // The customer's parent before she was seated, given back when play starts.
    engine::Ref<engine::Transform> characterContainer;
    engine::Vector3 endRot{0.f};
    bool RotateChairEnabled = false;
    bool TapEnabled = false;
    bool Dragged = false;
    int currentDay = 1;
    engine::Tween saloonButtonIdleSequence;
    engine::Tween vipButtonIdleSequence;
    engine::Ref<GameDataController> m_GameData;
    engine::Ref<ToolsUnlockView> m_ToolsUnlock;
    bool isBlurSupported = true;
    ToolMenuState toolMenuState = ToolMenuState::Tools;
    engine::Tween floaterSeq;
    // Chair spin: the signed turns of the next spin, and the state of the touch.
    int rotateCount = 0;
    bool holdTap = false;
    bool once = false;
    bool dragged = false;
    engine::Tween RotatingChairTween;

private:
    // The cabinet (MainMenuCabinet.cpp).
    engine::Routine CheckForCabinetItemClick();
    void OnCabinetHit(engine::GameObject* hit);
    void CloseCabinet();
    void FinishCabinet();
    void BackToTools();
    void LeaveCabinet();
    void RunCabinetCallback();
    void SetCloseButtonAction(void (MainMenuView::*action)());
    void SetCloseButtonLabel(const char* text);
    void SpinChair();
    std::function<void()> m_CabinetCallback;
    bool m_CabinetHideOnClose = false;
    // The touch held now began on the interface.
    bool m_TouchBeganOnInterface = false;
    void HideForWalkIn();
    void SetCustomerShown(bool shown);
    void ShowButtons();
    void SetBonusTexts();
    void RefreshWordGameButton();
    void PlayDecorateArrowBounce();
    void ShowDayDots(int levelNumber);
    void FreezeCharacter();
    void TurnChairBack(float duration);
    void OnVipVideo(bool watched);
    void RunFlash();
    void SetShineAtRest();
    engine::Routine CharacterIn();
    engine::Routine SeatAndStart();
    engine::Routine PlayFaceIdleAnimation();
    bool IsVipCustomer() const;

    bool m_DayCompleted = false;
    bool m_WordGameUnlocked = false;
    int m_ToolsUnlocked = 0;
    engine::Tween m_UpgradePunch;
    engine::Tween m_RaysTurn;
    engine::Tween m_VipSequence;
    int m_SettingsToken = 0;
};
