#pragma once
#include "engine/core/Routine.h"
#include "engine/math/MathTypes.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render3d/MeshFilter.h"
#include "game/core/CharactersData.h"
#include "game/core/DateTime.h"
#include "game/core/GameDataController.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameplayController.h"
#include "game/salon/ToolSkinView.h"
#include "game/tools/pool/ToolBurshObjectPool.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Image;
class Texture2D;
} // namespace engine
class CameraController;
class CashAnimation;
class DayCompletedView;
class GalleryView;
class GameStart;
class GameplayView;
class GiftPackView;
class LevelEndView;
class LevelsMenu;
class MainMenuView;
class RateUsView;
class RewardView;
class RingmoorCrossPromoView;
class SaloonView;
class ToolsUnlockView;
class WordGameTutorialView;

// The scene singleton that runs the game's loop of customers: it owns the screens, connects
// their buttons to the flow of the game once at start-up, loads each customer, takes the player
// into play, and after each level pays, chooses what follows and loads the next customer.
class GameManager : public Singleton<GameManager>
{
    ENGINE_COMPONENT(GameManager)

public:
    static constexpr float MinimumRestartDelay = 0.5f;
    static constexpr float DayCompleteScreenDelay = 0.7f;

    // Start-up (Part of the scene start-up and the loading scene)
    void Initialize();
    void LoadingCompleted();
    void OnGameLaunch();
    void RegisterListeners();
    void LoadDataToObject();

    // A customer's load and the play start
    void LoadGame();
    int GenerateLevelCashReward();
    void PickCharacter();
    // Whether the VIP customer of the stored VIP level number is male; the argument is not used.
    bool IsMaleVipLevel(int vipLevel) const;
    void SetInitialCharacterImage();
    void EmptyStudio();
    // A copy of the seated customer in the picture rig's container, at her picture scale.
    engine::GameObject* CopyCustomerToStudio(const engine::Vector3& localPosition);
    void TakeInitPicture();
    std::shared_ptr<engine::Texture2D> GetCharacterPicture() const;
    std::shared_ptr<engine::Texture2D> GetGalleryPicture() const;
    void StartGame();
    // Replays the level the levels menu asked for, with the customer of the last load.
    void SelectLevel();
    void UpdateCash();
    void UpdateDiamonds(bool forceUpdate);
    int ShopUpgradeCost();
    void UpdateShopLevel();

    // The level's end and what follows
    void LevelCompleted(float progress);
    void CaptureFinalImage();
    void SpawnFinalCharacterImage();
    int GetDay() const;
    void UpdateLevelNumber();
    void OnLevelEndDoneButtonClicked();
    bool CanShowRingmoorCrossPromo() const;
    void StartRingmoorCrossPromo();
    void OnRingmoorCrossPromoClosed();
    void StartPostLevelEndSequence(bool ShowInterstitial);
    void OnToolsScreenTapped(bool playAnimation);
    bool CanShowWordGameTutorial() const;
    void StartWordGameTutorial();
    void OnWordGameTutorialClosed();
    void ShowRewardedAdOnSkin();
    void OnGiftSkinUnlock();
    void OnCloseGiftPackView();
    void InitiateRestartGameTransiton(float delay);
    void RestartGame();
    void OnSkipVIPCustomerButtonClicked();
    void RestartGameVIPCustomerSkipped();

    // The day's end
    void ShowDayCompleteScreen();
    int GenerateRewardMultiplier();
    void ShowRewardedAds();
    void AddRewardCash();
    void CollectCoins();
    // The day's end in the events record: its jar, the multiplier and what the jar paid.
    void RecordDayComplete(int paid) const;
    void HideDayCompleteScreenAndContinue();

    // Operations other parts call
    void EnableEnvironment();
    void DisableEnvironment();
    void ShowToolsScreen();
    void ShowLevelScreen();
    void HideLevelScreen();
    void ShowSaloonDecor();
    void OnHideSaloonDecor();
    void SetSaloonForHairSpray(bool frontTableState, engine::Transform* chairParent, bool isReseting);
    void SetSaloonFrontTableState(bool state);
    void UpdateChairParent(engine::Transform* chairParent, bool isReseting);
    // The lobby's blur behind a dialogue (the cross-promotion, the word-game help request).
    void SetBackgroundBlur(bool state);
    void ShowRatingsScreen();
    void PlayConfetti(const engine::Vector3& pos);
    void PlayConfetti();
    // The mesh filters under the in-level scene's nail container, in scene order, and that container.
    std::vector<engine::MeshFilter*> GetNailMeshFilters() const;
    engine::Transform* GetNailContainer() const;
    void OnEntryGUI(engine::Image* bg, engine::GameObject* topSection, engine::GameObject* midSection,
                    engine::GameObject* bottomSection);
    void OnExitGUI(engine::Image* bg, engine::GameObject* topSection, engine::GameObject* midSection,
                   engine::GameObject* bottomSection);
    void ShowCrossPromo(const std::string& /*placement*/) {}
    void HideCrossPromo() {}
    void RotateCamera(float angle);
    void ResetCameraRotation();
    float CalculateProgress() const;
    void ResetGame();
    int ReturnShopLevel() const;
    void SetLevelUnlocks();
    // The HUD's retry dialogue.
    void ShowLevelFail();
    void LevelFailed();
    void UpdateSkin(int index);
    void TweenTool(engine::GameObject* obj);
    void ReloadGame();
    // Now and then (every 3 to 6 calls) the salon takes a new wall colour.
    void SetBackgroundColor();
    // The reward popup with 100 cash, paid once when it next closes. The close listener removes
    // itself and holds the manager weakly, so a second grant pays its own 100 and no more.
    void GrantRewardedInterstitialReward();
    void SetCommentsData(const std::vector<CommentsModel>& comments);
    void SetCharacterData(const std::vector<CharacterInfoModel>& names);
    void SetShopData(const std::vector<ShopModel>& prices);
    void SetLevelData(const std::vector<LevelDataPtr>& /*levels*/) {}

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<GameplayController> m_Gameplay;
    engine::Ref<GameDataController> m_GameData;
    engine::Ref<engine::GameObject> m_LoadingScreen;
    engine::Ref<MainMenuView> m_MainMenuView;
    engine::Ref<LevelsMenu> m_LevelsMenu;
    engine::Ref<LevelEndView> m_LevelEnd;
    engine::Ref<DayCompletedView> m_DayCompletedView;
    engine::Ref<SaloonView> m_SaloonView;
    engine::Ref<ToolsUnlockView> m_ToolsUnlock;
    engine::Ref<GiftPackView> m_GiftPackView;
    engine::Ref<GameplayView> m_GamePlayView;
    engine::Ref<RateUsView> m_RateUsView;
    engine::Ref<GalleryView> m_GalleryView;
    engine::Ref<RewardView> m_RewardView;
    engine::Ref<GameStart> m_GameStart;
    engine::Ref<CashAnimation> m_CashAnimation;
    engine::Ref<CameraController> cameraController;
    std::shared_ptr<const CharactersData> m_CharacterInfo;
    std::shared_ptr<const CharactersData> m_VIPCharacterInfo;
    // The skin picker; its catalogue is the live one every tool reads.
    engine::Ref<ToolSkinView> m_toolSkinView;
    // The stamps of every painting tool.
    engine::Ref<ToolBurshObjectPool> m_toolBurshObjectPool;
    engine::Ref<WordGameTutorialView> m_WordGameTutorialView;
    engine::Ref<RingmoorCrossPromoView> m_RingmoorCrossPromoView;
    int m_RewardMultiplier = 1;
    engine::Ref<engine::GameObject> m_Character;
    bool isVIPLevel = false;
    bool isLevelEnd = false;
    bool skippedVIPCustomer = false;
    // The photo studio: the customer copies photographed for the before and after pictures.
    engine::Ref<engine::Transform> m_InitialCharacterImgContainer;
    engine::Ref<engine::Transform> m_FinalCharacterImgContainer;
    // The customer for levels 1 to 5.
    std::vector<int> InitialCharaters{1, 2, 5, 6, 0};
    int currentElementUnlocked = 0;
    DateTime lastDisplayInterstitialTime;
    bool canShowInterstitial = true;

private:
    int m_RewardCloseListener = 0;

    engine::Routine MoveToGame();
    engine::Routine PostLevelEndSequence();
    engine::Routine ToolsScreenTapped(bool playAnimation);
    engine::Routine GiftSkinUnlock();
    void CloseCabinetAfterReveal(float restartDelay, bool hapticFirst);
    // Copies the customer in the chair under the studio: posed and with her eyes open.
    GameplayWorldRefs* World() const;
};
