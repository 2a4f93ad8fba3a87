/*
 * Runs the salon's loop from one customer to the next and connects the views, the stored data and
 * the in-level controller. LoadGame prepares a customer, MoveToGame leads into play,
 * LevelCompleted fills the level-end screen, and PostLevelEndSequence pays the reward and picks
 * what comes before the restart. RestartGame then loads the next customer and shows either the
 * lobby or the day's end. The isVIPLevel flag steers payment, looks and numbering along the whole
 * path. References to views are checked at use, and timed steps run as routines or delayed calls.
 */
#include "game/dayloop/GameManager.h"

#include "engine/core/EventsRecord.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/Instantiate.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/camera/CameraController.h"
#include "game/character/face/CharacterEyesControls.h"
#include "game/character/face/CharacterFaceCollider.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/core/assets/BackgroundColors.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/dayloop/photos/GalleryView.h"
#include "game/dayloop/photos/RenderCharacterImage.h"
#include "game/dayloop/photos/ScreenshotHandler.h"
#include "game/dayloop/startup/GameStart.h"
#include "game/dayloop/ui/CashAnimation.h"
#include "game/dayloop/ui/DayCompletedView.h"
#include "game/dayloop/ui/GameplayView.h"
#include "game/dayloop/ui/LevelEndRefs.h"
#include "game/dayloop/ui/LevelEndView.h"
#include "game/dayloop/ui/ParticleController.h"
#include "game/salon/SaloonView.h"
#include "game/salon/gifts/GiftPackView.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/salon/menus/LevelsMenu.h"
#include "game/salon/menus/RateUsView.h"
#include "game/salon/unlocks/ToolsUnlockView.h"
#include "game/services/ads/AdsEventManager.h"
#include "game/services/ads/QuorvelKitAds.h"
#include "game/services/analytics/AnalyticsCaller.h"
#include "game/services/crosspromo/RingmoorCrossPromoView.h"
#include "game/services/ui/RewardView.h"
#include "game/wordgame/host/WordGameTutorialView.h"

#include <algorithm>

using Ads = BK::SDKs::QuorvelKitAds;
using engine::Vector3;

namespace
{
constexpr int kVipCashBonusFactor = 4;
constexpr float kWalkOutDelay = 0.15f;
constexpr float kDayEndRestartDelay = 2.6f;
constexpr float kCabinetWait = 0.7f;
constexpr int kMaxShopLevel = 7;
constexpr int kRewardedInterstitialCash = 100;

int StoredLevelNumber()
{
    return engine::PlayerPrefs::GetInt(GameDataController::LevelNumberKey, 1);
}

void SetShown(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}
} // namespace

// Looked up afresh on each call and null without an in-level controller, so callers must test the
// result before using it.
GameplayWorldRefs* GameManager::World() const
{
    const GameplayController* gameplay = m_Gameplay.Get();
    return gameplay ? gameplay->m_GameplayWorldRefs.Get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Start-up

void GameManager::Initialize()
{
    GameDataController* data = m_GameData.Get();
    if (!data)
    {
        engine::Debug::LogError("GameManager has no game data");
        return;
    }
    // The data must be initialised before LoadDataToObject hands its comments, names and shop
    // prices to the views; the cash and diamond counters at the end read it too.
    data->Initialize();
    LoadDataToObject();
    if (GameplayController* gameplay = m_Gameplay.Get())
        gameplay->Initialize();
    RegisterListeners();
    if (ToolSkinView* skins = m_toolSkinView.Get(); skins && skins->toolSkinDataObject)
    {
        // The authored catalogue keeps the default states; the game works on its copy.
        skins->toolSkinDataObject = std::make_shared<ToolSkinData>(*skins->toolSkinDataObject);
        skins->toolSkinDataObject->LoadPrefsData();
    }
    if (m_ToolsUnlock)
        m_ToolsUnlock->Initialize();
    if (m_SaloonView)
        m_SaloonView->Initialize();
    if (m_GiftPackView)
        m_GiftPackView->Initialize();
    if (m_DayCompletedView)
        m_DayCompletedView->Initialize();
    UpdateCash();
    UpdateDiamonds(false);
}

void GameManager::LoadDataToObject()
{
    GameDataController* data = m_GameData.Get();
    if (!data)
        return;
    SetCommentsData(data->m_CommentsModel);
    SetCharacterData(data->m_CharacterInfoModel);
    SetShopData(data->m_ShopUpgrade);
}

void GameManager::RegisterListeners()
{
    MainMenuView* lobby = m_MainMenuView.Get();
    LevelEndView* levelEnd = m_LevelEnd.Get();
    DayCompletedView* dayComplete = m_DayCompletedView.Get();
    GiftPackView* gift = m_GiftPackView.Get();
    if (lobby)
    {
        // Emptying the lobby's events before adding handlers keeps a repeated registration from
        // running StartGame twice per click. It also drops handlers that others have added, so
        // those must register after this.
        lobby->StartButtonClicked.RemoveAllListeners();
        lobby->UpgradeButtonClicked.RemoveAllListeners();
        lobby->LevelScreenButtonClicked.RemoveAllListeners();
        lobby->DecorateButtonClicked.RemoveAllListeners();
        lobby->StartVIPCustomerButtonClicked.RemoveAllListeners();
        lobby->SkipVIPCustomerButtonClicked.RemoveAllListeners();
    }
    if (levelEnd)
        levelEnd->OnCollectButtonClickEvent.RemoveAllListeners();
    if (dayComplete)
    {
        dayComplete->OnCollectButtonClickEvent.RemoveAllListeners();
        dayComplete->OnAdsButtonClickEvent.RemoveAllListeners();
    }
    if (gift)
    {
        gift->OnCloseButtonClickEvent.RemoveAllListeners();
        gift->OnGetSkinButtonClickEvent.RemoveAllListeners();
    }

    if (lobby)
    {
        lobby->StartButtonClicked.Add(this, &GameManager::StartGame);
        lobby->UpgradeButtonClicked.Add(this, &GameManager::UpdateShopLevel);
        lobby->LevelScreenButtonClicked.Add(this, &GameManager::ShowLevelScreen);
        lobby->DecorateButtonClicked.Add(this, &GameManager::ShowSaloonDecor);
        // An ordinary and a VIP customer start through the same handler: LoadGame has already
        // prepared the right one according to isVIPLevel.
        lobby->StartVIPCustomerButtonClicked.Add(this, &GameManager::StartGame);
        lobby->SkipVIPCustomerButtonClicked.Add(this, &GameManager::OnSkipVIPCustomerButtonClicked);
    }
    if (LevelsMenu* levels = m_LevelsMenu.Get())
        levels->LevelCloseButtonClicked.Add(this, &GameManager::HideLevelScreen);
    if (levelEnd)
        levelEnd->OnDoneButtonClickEvent.Add(this, &GameManager::OnLevelEndDoneButtonClicked);
    if (dayComplete)
    {
        dayComplete->OnCollectButtonClickEvent.Add(this, &GameManager::CollectCoins);
        dayComplete->OnAdsButtonClickEvent.Add(this, &GameManager::ShowRewardedAds);
    }
    if (gift)
    {
        gift->OnCloseButtonClickEvent.Add(this, &GameManager::OnCloseGiftPackView);
        gift->OnGetSkinButtonClickEvent.Add(this, &GameManager::ShowRewardedAdOnSkin);
    }
}

void GameManager::LoadingCompleted()
{
    if (MainMenuView* lobby = m_MainMenuView.Get())
    {
        // The count is handed over before the lobby is displayed; without a tools view it is 0.
        lobby->ToolsUnlocked(m_ToolsUnlock ? m_ToolsUnlock->ToolsUnlocked : 0);
        lobby->Display();
    }
}

void GameManager::OnGameLaunch()
{
    SoundsController::PlaySound(SoundType::GameLaunch);
    SoundsController::OnGameStart();
}

// ---------------------------------------------------------------------------------------------
// A customer's load and the play start

void GameManager::LoadGame()
{
    GameDataController* data = m_GameData.Get();
    GameplayController* gameplay = m_Gameplay.Get();
    if (!data || !gameplay)
    {
        engine::Debug::LogError("GameManager: no game data or in-level controller to load a customer with");
        return;
    }
    isLevelEnd = false;
    // The level record has to be there before PickCharacter, which asks it for Tool2 and Tool8.
    data->LoadLevelData();
    if (isVIPLevel)
    {
        // A VIP's cash is raised at load, not at the level's end: earned cash of 20 becomes 25 and
        // the bonus 4 * 25 = 100. LevelCompleted shows both amounts and PostLevelEndSequence pays
        // their sum, 125.
        data->SetEarnedLevelCash(data->EarnedLevelCash() + 5);
        data->VIPCustomerCashBonus = kVipCashBonusFactor * data->EarnedLevelCash();
        AdsEventManager::RewardedVideoViewOpenEvent.Invoke();
    }
    // The choice is left in GameConst::m_PickAvatar, so it is made before the character is set up.
    // The studio picture comes after both setup calls because it copies the world's current
    // customer.
    PickCharacter();
    gameplay->SetUpCharacter();
    gameplay->LoadGame();
    SetInitialCharacterImage();
    // ShopUpgradeCost also refreshes the price label, so asking for the price here brings the
    // button's text up to date as well as its state.
    if (m_MainMenuView)
        m_MainMenuView->SetUpgradeButtonState(data->m_Cash >= ShopUpgradeCost());
    GameplayWorldRefs* world = World();
    m_Character = world && world->currentCharacter ? world->currentCharacter->GetGameObject() : nullptr;
    Ads::ShowBanner();
}

// Each call raises the stored amount by another 5 (20 becomes 25, then 30), so it must run once
// per finished level. VIP levels do not use it, having had their 5 in LoadGame.
int GameManager::GenerateLevelCashReward()
{
    GameDataController* data = m_GameData.Get();
    if (!data)
        return 0;
    const int reward = data->EarnedLevelCash() + 5;
    data->SetEarnedLevelCash(reward);
    return reward;
}

void GameManager::PickCharacter()
{
    const GameDataController* data = m_GameData.Get();
    int index = 0;
    if (isVIPLevel)
    {
        const int count = m_VIPCharacterInfo ? int(m_VIPCharacterInfo->characterTones.size()) : 0;
        const int vipNumber = data ? data->m_VIPLevelNumber : 1;
        // VIP numbers start at 1 and wrap around the looks: with 10 looks, 1 and 11 both give
        // index 0. The second remainder keeps a number below 1 in range, so 0 gives 9 instead of
        // -1.
        index = count > 0 ? ((vipNumber - 1) % count + count) % count : 0;
    }
    else
    {
        const int count = m_CharacterInfo ? int(m_CharacterInfo->characterTones.size()) : 0;
        const int level = data ? data->m_LevelNumber : 1;
        // Early levels have a fixed look from InitialCharaters, with level 1 at index 0. Beyond
        // the defined levels or the end of that list the look is random, and an empty table of
        // looks falls back to index 0.
        if (level > GameConst::InitialDefinedLevels || level < 1 || level > int(InitialCharaters.size()))
            index = count > 0 ? engine::Random::Range(0, count) : 0;
        else
            index = InitialCharaters[size_t(level - 1)];
        // Eye shadow and lipstick only go to the first six looks.
        const bool makeUpLevel = data && data->m_LevelData &&
                                 (data->m_LevelData->HasTool(ToolType::Tool2) || data->m_LevelData->HasTool(ToolType::Tool8));
        // Redrawing ends because index 0 is among the possible results; the count check keeps an
        // empty table from looping. A fixed early look above 5 is replaced here too.
        if (makeUpLevel && count > 0)
            while (index > 5)
                index = engine::Random::Range(0, count);
    }
    GameConst::m_PickAvatar = index;
}

// The argument is ignored: the answer is for the stored VIP number, whichever level the caller
// names. Missing data or looks count as not male.
bool GameManager::IsMaleVipLevel(int /*vipLevel*/) const
{
    const GameDataController* data = m_GameData.Get();
    if (data == nullptr || m_VIPCharacterInfo == nullptr)
        return false;
    const CharacterTone* tone = m_VIPCharacterInfo->ToneForNumber(data->m_VIPLevelNumber);
    return tone != nullptr && tone->IsMale();
}

// Places a copy of the current customer under the picture container and returns it, or null when
// the container or the customer is missing. Callers finish the pose and activate the copy
// themselves; EmptyStudio removes it later.
engine::GameObject* GameManager::CopyCustomerToStudio(const Vector3& localPosition)
{
    GameplayWorldRefs* world = World();
    engine::Transform* studio = m_InitialCharacterImgContainer.Get();
    engine::Transform* customer = world ? world->currentCharacter.Get() : nullptr;
    if (!studio || !customer)
        return nullptr;
    engine::GameObject* copy = engine::Instantiate(*customer->GetGameObject(), studio);
    // A photograph needs no face collider: left listening, the copy would re-bake and re-cook its
    // face when the next customer's eyes ask for a bake, in the frame before it is destroyed.
    for (CharacterFaceCollider* collider : copy->GetComponentsInChildren<CharacterFaceCollider>(true))
        collider->SetEnabled(false);
    engine::Transform* transform = copy->GetTransform();
    transform->SetLocalPosition(localPosition);
    transform->SetLocalRotation(engine::QuaternionIdentity);
    // The scale comes from the live customer's controls, not from the copy; without them the copy
    // keeps the scale it was instantiated with.
    if (const CharacterControls* hub = GameConst::CurrentCharacter.Get())
        transform->SetLocalScale(hub->pictureScale);
    return copy;
}

void GameManager::SetInitialCharacterImage()
{
    GameplayWorldRefs* world = World();
    const BackgroundColors* colours = world ? world->imageBackgroundColor.get() : nullptr;
    if (world && world->imageBackgroundMaterial && colours && !colours->m_Colors.empty())
    {
        const int count = int(colours->m_Colors.size());
        // Ordinary customers get the third colour, or the last one when there are fewer: two
        // colours give min(2, 1) = 1. VIPs get a random one.
        const int index = isVIPLevel ? engine::Random::Range(0, count) : std::min(2, count - 1);
        world->imageBackgroundMaterial->SetColor(colours->m_Colors[size_t(index)]);
    }
    // The previous figure must go before the new copy is added, or the two could share one
    // picture.
    EmptyStudio();
    engine::GameObject* copy = CopyCustomerToStudio(Vector3(0.f));
    if (!copy)
        return;
    // The untreated customer is photographed in the first frame of the standing animation. The
    // final picture differs: there the animator is switched off to hold the pose.
    if (const auto* model = copy->GetComponent<CharacterModelRefs>())
        if (engine::Animator* animator = model->m_characterAnimator.Get())
            animator->Play("StandStill", 0, 0.f);
    if (auto* hub = copy->GetComponentInChildren<CharacterControls>(true); hub && hub->m_Eyes)
        hub->m_Eyes->OpenEyes(true);
    copy->SetActive(true);
}

void GameManager::EmptyStudio()
{
    // Counting upwards works because Destroy takes effect later, so children keep their indices
    // during the loop. With immediate removal every second child would be skipped.
    if (engine::Transform* studio = m_InitialCharacterImgContainer.Get())
        for (int i = 0; i < studio->ChildCount(); ++i)
            engine::Object::Destroy(studio->GetChild(i)->GetGameObject());
}

// Takes the picture from the world's renderer, or gives null when there is none; callers pass the
// result on to the image untested.
std::shared_ptr<engine::Texture2D> GameManager::GetCharacterPicture() const
{
    GameplayWorldRefs* world = World();
    RenderCharacterImage* renderer = world ? world->initCharacterRenderTexture.Get() : nullptr;
    return renderer ? renderer->GetCharacterPicture() : nullptr;
}

std::shared_ptr<engine::Texture2D> GameManager::GetGalleryPicture() const
{
    GameplayWorldRefs* world = World();
    RenderCharacterImage* renderer = world ? world->initCharacterRenderTexture.Get() : nullptr;
    return renderer ? renderer->GetGalleryPicture() : nullptr;
}

void GameManager::TakeInitPicture()
{
    if (LevelEndView* levelEnd = m_LevelEnd.Get(); levelEnd && levelEnd->refs)
    {
        // The last customer's post is not shown again: its pictures go before hers is drawn.
        if (engine::RawImage* after = levelEnd->refs->finalImage.Get())
            after->SetTexture(nullptr);
        if (engine::RawImage* before = levelEnd->refs->initialImage.Get())
        {
            before->SetTexture(nullptr);
            before->SetTexture(GetCharacterPicture());
        }
    }
    // The studio is cleared after the picture is taken: it holds the copy that
    // SetInitialCharacterImage placed there, the one record of how the customer looked before
    // treatment.
    EmptyStudio();
}

void GameManager::StartGame()
{
    // The move takes several frames, so this returns at once, before the level has started.
    StartRoutine(MoveToGame());
}

engine::Routine GameManager::MoveToGame()
{
    TakeInitPicture();
    // Lets a frame pass after the picture and the clearing of the studio, so that the camera and
    // the lobby start to move in the next one.
    co_await engine::NextFrame();

    SoundsController::OnGameplayStart();
    if (cameraController)
        cameraController->SetGameStartState();
    if (m_MainMenuView)
        m_MainMenuView->StartGame();
    co_await engine::WaitSeconds(0.2f);

    // The lobby gets 0.2 s for its start before its interface is hidden, and play begins another
    // 0.2 s later, about 0.4 s after the camera set off.
    if (m_MainMenuView)
        m_MainMenuView->HideMainMenuUI();
    co_await engine::WaitSeconds(0.2f);

    if (m_Gameplay)
        m_Gameplay->StartGame();
    // The environment stays hidden during play; EnableEnvironment brings it back on the way to the
    // lobby or at the day's end.
    DisableEnvironment();
    HapticsController::HeavyHapticImpact();
    if (m_SaloonView)
    {
        m_SaloonView->SetFrontTableProps(false);
        m_SaloonView->SetGameplayBackgroundState(true);
    }
    // The saloon camera stays on for half a second into the level. LevelCompleted switches it on
    // again.
    TweenExt::DOInvoke(this, 0.5f, [this] {
        if (cameraController)
            cameraController->SetSaloonCameraState(false);
    });
}

// Starts a level chosen by number and goes straight into play. Unlike LoadGame it picks and sets
// up no new character, so the customer already in the chair is the one treated.
void GameManager::SelectLevel()
{
    GameDataController* data = m_GameData.Get();
    GameplayController* gameplay = m_Gameplay.Get();
    if (!data || !gameplay)
        return;
    // The number has to be loaded before the record, so that LoadLevelData works with the chosen
    // level.
    data->LoadNumberLevel();
    data->LoadLevelData();
    // The face of the last load is cleared so the replayed level's art is the only one on it.
    gameplay->ClearLevelArt();
    gameplay->LoadGame();
    if (m_MainMenuView)
        m_MainMenuView->SetUpgradeButtonState(data->m_Cash >= ShopUpgradeCost());
    StartRoutine(MoveToGame());
}

void GameManager::UpdateCash()
{
    if (m_CashAnimation && m_GameData)
        m_CashAnimation->UpdateCoins(m_GameData->m_Cash);
}

void GameManager::UpdateDiamonds(bool forceUpdate)
{
    if (m_CashAnimation && m_GameData)
        m_CashAnimation->UpdateDiamonds(m_GameData->Diamonds(), forceUpdate);
}

// Does two jobs: returns the price of the next upgrade and brings the lobby's button in line with
// it. A result of 0 can mean that the rows have run out, in which case the button is hidden, so
// buyers must check the shop level too.
int GameManager::ShopUpgradeCost()
{
    GameDataController* data = m_GameData.Get();
    MainMenuView* lobby = m_MainMenuView.Get();
    if (!data || !lobby)
        return 0;
    const int index = data->LoadShopLevel();
    MainMenuRefs* refs = lobby->Refs.Get();
    // The stored shop level doubles as the row index: with 3 rows, levels 0 to 2 have a price and
    // level 3 has none.
    if (index < 0 || index >= int(lobby->m_ShopUpgrades.size()))
    {
        if (refs)
            SetShown(refs->m_UpgradeBtn.Get(), false);
        return 0;
    }
    const int price = lobby->m_ShopUpgrades[size_t(index)].m_shopPrice;
    if (refs && refs->m_ShopUpdgradeCost)
    {
        std::string text = "$";
        text += std::to_string(price);
        refs->m_ShopUpdgradeCost->SetText(std::move(text));
    }
    return price;
}

void GameManager::UpdateShopLevel()
{
    GameDataController* data = m_GameData.Get();
    MainMenuView* lobby = m_MainMenuView.Get();
    if (!data || !lobby)
        return;
    const int shopLevel = data->LoadShopLevel();
    const bool rowLeft = shopLevel >= 0 && shopLevel < int(lobby->m_ShopUpgrades.size());
    const int cost = ShopUpgradeCost();
    // Past the last row there is nothing to buy, even for nothing.
    if (!rowLeft || data->m_Cash < cost || shopLevel > kMaxShopLevel)
        return;
    // The negative amount takes the price from the balance: 500 in cash and a cost of 300 leave
    // 200.
    data->SaveCash(-cost, "upgrade");
    data->SaveShopLevel(shopLevel + 1);
    engine::EventsRecord::Write("upgrade", {{"shop_level", shopLevel + 1}, {"cost", cost}});
    UpdateCash();
    // The shop level has moved on by now, so this second ShopUpgradeCost call gives the next row's
    // price, and the remaining cash is compared with that.
    lobby->SetUpgradeButtonState(data->m_Cash >= ShopUpgradeCost());
    PlayConfetti(lobby->ReturnUpgradeButtonPos());
    lobby->CompleteUpgradeTutorial();
}

// ---------------------------------------------------------------------------------------------
// The level's end

void GameManager::LevelCompleted(float progress)
{
    GameDataController* data = m_GameData.Get();
    LevelEndView* levelEnd = m_LevelEnd.Get();
    if (!data || !levelEnd)
    {
        engine::Debug::LogError("GameManager: no game data or level-end screen to end the level with");
        return;
    }
    isLevelEnd = true;
    const int level = data->m_LevelNumber;
    // The picture is taken before anything else changes, above all before the face turns happy
    // further down, so it shows the customer as the tools left them.
    CaptureFinalImage();
    SoundsController::PlaySound(SoundType::ImageCapture);

    const int day = GetDay();
    int giftLevel = -1;
    // Looks for the nearest gift level among as many levels as the current day is long, starting
    // with this one: for a day of 4 and level 6 it tests 6, 7, 8 and 9. GetDay counts from 1 and
    // DayLength from 0, hence day - 1. The result stays -1 when there is no gift.
    if (m_GiftPackView)
        for (int i = 0; i < GameConst::DayLength(day - 1); ++i)
            if (m_GiftPackView->IsGiftLevel(level + i))
            {
                giftLevel = level + i;
                break;
            }

    if (isVIPLevel)
    {
        // A VIP's reward and bonus were fixed in LoadGame, so they are just read here. VIP levels
        // put nothing into the day's tip jar.
        levelEnd->m_LevelCashReward = data->EarnedLevelCash();
        levelEnd->m_VIPBonusCashReward = data->VIPCustomerCashBonus;
        GameConst::CanPlayVipParticles = true;
    }
    else
    {
        // The same reward counts twice: it stays in the earned cash, paid by PostLevelEndSequence,
        // and is added to the jar that the day-complete screen offers. Earned cash of 20 makes a
        // reward of 25, and a jar of 40 becomes 65.
        const int reward = GenerateLevelCashReward();
        data->SetDayCompleteTipCash(data->DayCompleteTipCash() + reward);
        levelEnd->m_LevelCashReward = reward;
    }
    // The screen's fields are all filled in before Display, so that it opens with this level's
    // values instead of the last one's.
    levelEnd->m_DayNumber = day;
    levelEnd->m_GiftUnlockLevel = giftLevel;
    levelEnd->m_ToolUnlockData = m_ToolsUnlock ? m_ToolsUnlock->CurrentToolToUnlockData() : ToolUnlockData{};
    levelEnd->m_LevelProgress = progress;
    levelEnd->Display();
    engine::EventsRecord::Write("level_end", {{"level", level},
                                              {"vip", isVIPLevel},
                                              {"replay", data->isReplay},
                                              {"reward", levelEnd->m_LevelCashReward},
                                              {"bonus", isVIPLevel ? levelEnd->m_VIPBonusCashReward : 0},
                                              {"day", day},
                                              {"jar", data->DayCompleteTipCash()}});

    if (CharacterControls* hub = GameConst::CurrentCharacter.Get(); hub && hub->m_Face)
        hub->m_Face->Happy();
    AdsEventManager::LevelCompleted.Invoke(level);
    AnalyticsCaller::LevelComplete();

    // Turns back what MoveToGame set for play: the front table's props return, the gameplay
    // background goes and the saloon camera comes on again.
    if (m_SaloonView)
    {
        m_SaloonView->SetFrontTableProps(true);
        m_SaloonView->SetGameplayBackgroundState(false);
    }
    if (cameraController)
        cameraController->SetSaloonCameraState(true);
    Ads::HideBanner();
}

void GameManager::CaptureFinalImage()
{
    // The treated copy must be standing in the studio first, since both the level-end picture and
    // the gallery picture are taken from it.
    SpawnFinalCharacterImage();
    if (LevelEndView* levelEnd = m_LevelEnd.Get(); levelEnd && levelEnd->refs && levelEnd->refs->finalImage)
        levelEnd->refs->finalImage->SetTexture(GetCharacterPicture());
    ScreenshotHandler::TakeScreenshot_Static(GetGalleryPicture());
}

void GameManager::SpawnFinalCharacterImage()
{
    EmptyStudio();
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get())
    {
        // The drawing guides are switched off on the live customer before the copying and again on
        // the copy, so that neither picture shows them.
        hub->SetEyelinerGuide(false);
        hub->SetEyemakeupGuide(false, 0);
    }
    // The treated figure stands 2.1 units above the container's origin, while the untreated one
    // stands on it.
    engine::GameObject* copy = CopyCustomerToStudio(Vector3(0.f, 2.1f, 0.f));
    if (!copy)
        return;
    // The copy keeps the treated pose.
    if (const auto* model = copy->GetComponent<CharacterModelRefs>())
        if (engine::Animator* animator = model->m_characterAnimator.Get())
            animator->SetEnabled(false);
    copy->SetActive(true);
    if (auto* hub = copy->GetComponentInChildren<CharacterControls>(true))
    {
        if (hub->m_Eyes)
            hub->m_Eyes->OpenEyes(true);
        hub->SetEyelinerGuide(false);
        hub->SetEyemakeupGuide(false, 0);
    }
}

int GameManager::GetDay() const
{
    const GameDataController* data = m_GameData.Get();
    if (!data)
        return 1;
    // A VIP record carries the VIP number; the day is the stored level number's.
    int n = isVIPLevel || !data->m_LevelData ? data->m_LevelNumber : data->m_LevelData->m_LevelNumber;
    // Whole days are taken off until the number fits into one. With days of 3 and 4 levels, level
    // 5 leaves 2 after the first day and gives day 2, while level 3 still fits and gives day 1.
    int day = 0;
    while (GameConst::DayLength(day) < n)
        n -= GameConst::DayLength(day++);
    return day + 1;
}

void GameManager::UpdateLevelNumber()
{
    GameDataController* data = m_GameData.Get();
    if (!data)
        return;
    if (isVIPLevel)
    {
        // A VIP level advances its own counter and leaves the ordinary level number alone. For
        // ordinary levels the larger number wins: replaying level 4 with 12 stored keeps 12.
        data->SaveNumberVIPLevel();
        return;
    }
    // A replayed level never takes the stored number back.
    data->SaveNumberLevel(std::max(StoredLevelNumber(), data->m_LevelNumber + 1));
}

void GameManager::OnLevelEndDoneButtonClicked()
{
    HapticsController::HeavyHapticImpact();
    engine::Debug::Log("Level End");
    // The level's payment and restart wait behind the promotion screen: closing it starts the same
    // sequence that the other branch starts at once. The level-end screen is hidden on both paths.
    if (CanShowRingmoorCrossPromo())
    {
        if (cameraController)
        {
            cameraController->SetCameraState(2, 0.5f);
            cameraController->SetGameEndState();
        }
        StartRingmoorCrossPromo();
    }
    else
    {
        StartPostLevelEndSequence(true);
    }
    if (m_LevelEnd)
        m_LevelEnd->Hide();
}

bool GameManager::CanShowRingmoorCrossPromo() const
{
    const GameDataController* data = m_GameData.Get();
    if (!data)
        return false;
    const auto& levels = GameConst::RingmoorCrossPromoUnlockLevels;
    // Matches exactly one level past each listed number: an entry of 5 holds at level 6, but not
    // at 5 or 7.
    return std::any_of(levels.begin(), levels.end(), [&](int level) { return data->m_LevelNumber == level + 1; });
}

void GameManager::StartRingmoorCrossPromo()
{
    ResetCameraRotation();
    RingmoorCrossPromoView* screen = m_RingmoorCrossPromoView.Get();
    if (!screen)
    {
        // Without a screen there would be no close event to continue from, and the level would be
        // neither paid nor followed by a restart, so the sequence starts directly.
        StartPostLevelEndSequence(true);
        return;
    }
    // The screen can open more than once; clearing first leaves one close handler, so that one
    // closing pays one level.
    screen->m_OnMenuClose.RemoveAllListeners();
    screen->m_OnMenuClose.Add(this, &GameManager::OnRingmoorCrossPromoClosed);
    screen->Display();
}

void GameManager::OnRingmoorCrossPromoClosed()
{
    if (m_MainMenuView)
        m_MainMenuView->SetVIPBackgroundBlur(false);
    StartPostLevelEndSequence(true);
}

// The argument has no effect: both values start the same sequence.
void GameManager::StartPostLevelEndSequence(bool /*ShowInterstitial*/)
{
    StartRoutine(PostLevelEndSequence());
}

engine::Routine GameManager::PostLevelEndSequence()
{
    ResetCameraRotation();
    GameDataController* data = m_GameData.Get();
    if (!data)
        co_return;
    // Payment comes before the choice of screen, so every ending below finds the cash already
    // saved. A VIP with 25 earned and a bonus of 100 adds 125.
    if (isVIPLevel)
    {
        data->SaveCash(data->EarnedLevelCash() + data->VIPCustomerCashBonus, "vip_level");
        if (GameConst::IsDiamondUpgradesMetaFile)
            data->AddDiamonds(data->VIPCustomerDiamondBonus(), "vip_level");
    }
    else
    {
        data->SaveCash(data->EarnedLevelCash(), "level");
    }

    // One ending is taken, and the order sets the priority: VIP, finished day, tool unlock, word
    // game, gift box, plain restart. A finished day therefore goes ahead of a tool that reached
    // 100 percent on the same level. The tool, word game and gift endings restart later, once the
    // player has dealt with their screens.
    MainMenuView* lobby = m_MainMenuView.Get();
    ToolsUnlockView* tools = m_ToolsUnlock.Get();
    if (isVIPLevel)
    {
        engine::Debug::Log("VIP Level End");
        InitiateRestartGameTransiton(0.f);
    }
    else if (data->m_LevelData && data->m_LevelData->m_IsDayComplete)
    {
        engine::Debug::Log("Day complete Level End");
        // RestartGame reads this flag back to choose the day-complete screen over the ordinary
        // lobby.
        if (lobby)
            lobby->DayCompleted(true);
        TweenExt::DOInvoke(this, kWalkOutDelay, [this] {
            if (m_LevelEnd)
                m_LevelEnd->MoveCharacterOut();
        });
        EnableEnvironment();
        if (m_CashAnimation && lobby && lobby->Refs && lobby->Refs->m_StartButton)
            m_CashAnimation->AnimateCoins(lobby->Refs->m_StartButton->GetGameObject(), data->m_Cash);
        // The customer starts to leave after 0.15 s, so a delay of 2.6 s leaves about 2.45 s of
        // walking before the restart.
        InitiateRestartGameTransiton(kDayEndRestartDelay);
    }
    else if (tools && tools->currentToolsPercentage >= 100.f && !tools->AllToolsUnlocked())
    {
        engine::Debug::Log("Tool Unlocks Level End");
        tools->Display();
        co_await engine::WaitSeconds(0.5f);
        // The view is fetched again because it may have gone during the half-second wait.
        if (ToolsUnlockView* live = m_ToolsUnlock.Get())
        {
            // The handler clears the event when it runs, so a second tap cannot start a second
            // cabinet routine and with it a second restart.
            live->m_PlayToolCabinetAnimation.RemoveAllListeners();
            live->m_PlayToolCabinetAnimation.Add([this](bool playAnimation) {
                if (m_ToolsUnlock)
                    m_ToolsUnlock->m_PlayToolCabinetAnimation.RemoveAllListeners();
                OnToolsScreenTapped(playAnimation);
            });
        }
    }
    else if (CanShowWordGameTutorial())
    {
        if (cameraController)
        {
            cameraController->SetCameraState(2, 0.5f);
            cameraController->SetGameEndState();
        }
        StartWordGameTutorial();
    }
    else if (m_GiftPackView && m_GiftPackView->ShowGiftPackScreen() && m_GiftPackView->SkinsAvailable())
    {
        engine::Debug::Log("Gift Pack Level End");
        m_GiftPackView->Display();
        SoundsController::PlaySound(SoundType::ToolGift);
    }
    else
    {
        engine::Debug::Log("Normal Level End");
        InitiateRestartGameTransiton(0.f);
    }
}

void GameManager::OnToolsScreenTapped(bool playAnimation)
{
    StartRoutine(ToolsScreenTapped(playAnimation));
}

// Shared ending of the two cabinet visits. After a tool unlock (hapticFirst false) it brings back
// the customer and the environment, which that path had hidden; after a gift skin it gives the
// haptic hit instead. Both turn the camera away, start the restart and fade out the tools' texts.
void GameManager::CloseCabinetAfterReveal(float restartDelay, bool hapticFirst)
{
    if (hapticFirst)
        HapticsController::HeavyHapticImpact();
    if (cameraController)
        cameraController->SetToolsCabinetView(false);
    if (!hapticFirst && m_Gameplay)
        m_Gameplay->SetCharacterDisplayState(true);
    InitiateRestartGameTransiton(restartDelay);
    if (ToolsUnlockView* tools = m_ToolsUnlock.Get())
    {
        SetShown(tools->toolViewHeader.Get(), false);
        tools->SetTextAlpha(0.f, 0.2f);
    }
    if (!hapticFirst)
        EnableEnvironment();
}

engine::Routine GameManager::ToolsScreenTapped(bool playAnimation)
{
    // Without the animation the tool goes straight to the closet and the restart follows after
    // 0.75 s. With it the camera has to reach the cabinet first, and the restart is left to the
    // callback given to ShowToolCabinet.
    if (!playAnimation)
    {
        if (m_ToolsUnlock)
            m_ToolsUnlock->ToolToClosetTransition();
        InitiateRestartGameTransiton(0.75f);
        co_return;
    }
    if (cameraController)
        cameraController->SetToolsCabinetView(true);
    co_await engine::WaitSeconds(kCabinetWait);
    if (m_ToolsUnlock)
        m_ToolsUnlock->ToolToClosetTransition();
    DisableEnvironment();
    if (m_MainMenuView)
        m_MainMenuView->ShowToolCabinet([this] { CloseCabinetAfterReveal(0.6f, false); });
}

bool GameManager::CanShowWordGameTutorial() const
{
    const GameDataController* data = m_GameData.Get();
    // Unlocking or skipping the word game settles the matter, and the tutorial is not offered
    // again. Otherwise it is due once the level number is past the unlock level: an unlock level
    // of 10 offers it from 11 on.
    if (!data || data->WordGameUnlocked() || data->WordGameSkipped())
        return false;
    return GameConst::IsWordEnabled && GameConst::WordGameUnlockLevel < data->m_LevelNumber;
}

void GameManager::StartWordGameTutorial()
{
    WordGameTutorialView* tutorial = m_WordGameTutorialView.Get();
    if (!tutorial)
    {
        // With no tutorial to close, the restart has to be started here or the game would stay at
        // the finished level.
        InitiateRestartGameTransiton(0.f);
        return;
    }
    tutorial->m_OnMenuClose.RemoveAllListeners();
    tutorial->m_OnMenuClose.Add(this, &GameManager::OnWordGameTutorialClosed);
    tutorial->Display();
}

void GameManager::OnWordGameTutorialClosed()
{
    if (m_MainMenuView)
    {
        m_MainMenuView->SetVIPBackgroundBlur(false);
        // The tutorial can close with or without an unlock; the lobby is told about the word game
        // only if the data says that it is unlocked.
        if (m_GameData && m_GameData->WordGameUnlocked())
            m_MainMenuView->WordGameUnlocked(true);
    }
    InitiateRestartGameTransiton(0.f);
}

void GameManager::ShowRewardedAdOnSkin()
{
    // The return value says whether an advert opened, not whether it was watched. The skin is
    // granted later, through the callback and only with watched true; if nothing opened, the box
    // gets its buttons back and the lobby shows a message.
    const bool shown = Ads::ShowRewardedAd("rv_gift_box", Ads::Bind<GameManager>(this, [](GameManager& manager, bool watched) {
                                               if (watched)
                                                   manager.OnGiftSkinUnlock();
                                           }));
    if (shown)
        return;
    if (m_GiftPackView)
        m_GiftPackView->SetButtonStatus(false);
    if (m_MainMenuView)
        m_MainMenuView->ShowVideoNotLoadedYetMessage();
}

void GameManager::OnGiftSkinUnlock()
{
    // Once per showing, and never after the box was closed.
    if (m_GiftPackView && !m_GiftPackView->BeginOpening())
        return;
    // The box is opening: its buttons go, so a close cannot start a second restart beside the
    // cabinet's.
    if (m_GiftPackView)
        m_GiftPackView->SetButtonStatus(true);
    StartRoutine(GiftSkinUnlock());
}

engine::Routine GameManager::GiftSkinUnlock()
{
    // The box finishes its opening animation before the camera turns to the cabinet. The view is
    // looked up again after the waits, since it may have gone meanwhile.
    if (GiftPackView* gift = m_GiftPackView.Get())
        co_await gift->GiftPackOpenAnimation();
    if (cameraController)
        cameraController->SetToolsCabinetView(true);
    co_await engine::WaitSeconds(kCabinetWait);
    if (GiftPackView* gift = m_GiftPackView.Get())
    {
        gift->Hide();
        gift->ToolToClosetTransition();
    }
    // The restart hangs on this callback: closing the cabinet leads to CloseCabinetAfterReveal
    // with 0.5 s, the haptic hit first.
    if (m_MainMenuView)
        m_MainMenuView->ShowToolCabinet([this] { CloseCabinetAfterReveal(0.5f, true); });
}

void GameManager::OnCloseGiftPackView()
{
    if (m_GiftPackView)
        m_GiftPackView->Hide();
    HapticsController::HeavyHapticImpact();
    // Closing the box grants no skin and still has to move the game on to the next customer.
    InitiateRestartGameTransiton(0.f);
}

// The way out of a finished level, shared by the plain, day-end, tool, word game and gift endings.
// The delay is a request: anything below MinimumRestartDelay is raised to it, so passing 0 means
// as soon as allowed, not at once.
void GameManager::InitiateRestartGameTransiton(float delay)
{
    if (cameraController)
        cameraController->SetGameEndState();
    if (m_LevelEnd)
        m_LevelEnd->RestartGame(std::max(delay, MinimumRestartDelay));
}

void GameManager::RestartGame()
{
    // The old customer's level is reset before LoadGame sets up the next one, so that the reset
    // cannot touch the new customer.
    if (m_Gameplay)
        m_Gameplay->ResetGame();
    LoadGame();
    MainMenuView* lobby = m_MainMenuView.Get();
    if (!lobby)
        return;
    if (lobby->WordGameUnlocked())
        lobby->AnimateWordGameButton();
    lobby->ToolsUnlocked(m_ToolsUnlock ? m_ToolsUnlock->ToolsUnlocked : 0);
    // On a finished day the new customer is loaded but kept out of sight, and the tip jar screen
    // opens after DayCompleteScreenDelay. The early return skips the ordinary lobby;
    // HideDayCompleteScreenAndContinue takes over from there.
    if (lobby->DayCompleted())
    {
        if (m_Gameplay)
            m_Gameplay->SetCharacterDisplayState(false);
        if (cameraController)
            cameraController->SetSaloonView();
        TweenExt::DOInvoke(this, DayCompleteScreenDelay, [this] {
            if (m_Gameplay)
                m_Gameplay->SetCharacterDisplayState(true);
            if (MainMenuView* live = m_MainMenuView.Get())
            {
                // Displaying applies the finished day to the lobby.
                live->Display();
                live->Hide();
            }
            ShowDayCompleteScreen();
        });
        return;
    }
    EnableEnvironment();
    // PostLevelEndSequence has already saved the money. This runs the counter up to the stored
    // balance and pays nothing.
    if (m_CashAnimation && m_GameData && lobby->Refs && lobby->Refs->m_StartButton)
        m_CashAnimation->AnimateCoins(lobby->Refs->m_StartButton->GetGameObject(), m_GameData->m_Cash);
    UpdateDiamonds(false);
    lobby->Display();
    SoundsController::OnGameStart();
}

void GameManager::OnSkipVIPCustomerButtonClicked()
{
    // Skipping uses up the offer: the VIP number is advanced as if the customer had been served.
    // The record is written first so that it carries the skipped number, not the next one.
    skippedVIPCustomer = true;
    if (m_MainMenuView)
        m_MainMenuView->Hide();
    if (m_GameData)
    {
        engine::EventsRecord::Write("vip_offer", {{"vip", m_GameData->m_VIPLevelNumber}, {"choice", "skipped"}});
        m_GameData->SaveNumberVIPLevel();
    }
    if (m_LevelEnd)
        m_LevelEnd->RestartGameVIPCustomerSkipped(0.f);
}

// A shorter restart for a skipped VIP: no level was played, so there is no coin animation and no
// check for a finished day.
void GameManager::RestartGameVIPCustomerSkipped()
{
    if (m_Gameplay)
        m_Gameplay->ResetGame();
    LoadGame();
    if (m_MainMenuView)
        m_MainMenuView->Display();
}

// ---------------------------------------------------------------------------------------------
// The day's end

void GameManager::ShowDayCompleteScreen()
{
    // The multiplier is drawn once per showing and also kept here, because AddRewardCash pays with
    // this member; the screen and the payment must agree.
    m_RewardMultiplier = GenerateRewardMultiplier();
    if (DayCompletedView* screen = m_DayCompletedView.Get())
    {
        screen->m_RewardMultiplier = m_RewardMultiplier;
        screen->Display();
    }
    SoundsController::PlaySound(SoundType::ToolGift);
}

int GameManager::GenerateRewardMultiplier()
{
    // Gives 1 or 2, about equally often: the draw rounds to 2 or 3, and halving makes 1.0, which
    // stays 1, or 1.5, which rounds to 2.
    const int a = engine::Mathf::RoundToInt(engine::Random::Range(2.f, 3.f));
    m_RewardMultiplier = engine::Mathf::RoundToInt(float(a) * 0.5f);
    return m_RewardMultiplier;
}

void GameManager::ShowRewardedAds()
{
    // The jar is paid from the callback, and only for a watched advert. If none could be shown,
    // the day-complete screen stays open, so the player can still collect or try again.
    const bool shown = Ads::ShowRewardedAd("rv_tips_jar", Ads::Bind<GameManager>(this, [](GameManager& manager, bool watched) {
                                               if (watched)
                                                   manager.AddRewardCash();
                                           }));
    if (!shown && m_MainMenuView)
        m_MainMenuView->ShowVideoNotLoadedYetMessage();
}

void GameManager::AddRewardCash()
{
    GameDataController* data = m_GameData.Get();
    if (!data)
        return;
    // A jar of 65 with a multiplier of 2 pays 130. The amount is worked out and recorded before
    // the jar is emptied, because both steps read the jar.
    const int paid = data->DayCompleteTipCash() * m_RewardMultiplier;
    RecordDayComplete(paid);
    data->SaveCash(paid, "tip_jar");
    if (m_CashAnimation && m_MainMenuView && m_MainMenuView->Refs && m_MainMenuView->Refs->m_StartButton)
        m_CashAnimation->AnimateCoins(m_MainMenuView->Refs->m_StartButton->GetGameObject(), data->m_Cash);
    SoundsController::PlaySound(SoundType::TipOpen);
    data->SetDayCompleteTipCash(0);
    HideDayCompleteScreenAndContinue();
}

void GameManager::RecordDayComplete(int paid) const
{
    const GameDataController* data = m_GameData.Get();
    engine::EventsRecord::Write("day_complete", {{"day", GetDay()},
                                                 {"jar", data ? data->DayCompleteTipCash() : 0},
                                                 {"multiplier", m_RewardMultiplier},
                                                 {"paid", paid}});
}

void GameManager::CollectCoins()
{
    // Collecting without the advert records a payment of 0 and empties the jar without adding
    // cash. The levels' own rewards were saved one by one in PostLevelEndSequence.
    RecordDayComplete(0);
    if (m_GameData)
        m_GameData->SetDayCompleteTipCash(0);
    HideDayCompleteScreenAndContinue();
}

// Both ways of leaving the day-complete screen end here. The player goes to the saloon instead of
// the lobby, with the back button switched off.
void GameManager::HideDayCompleteScreenAndContinue()
{
    HapticsController::HeavyHapticImpact();
    EnableEnvironment();
    if (m_DayCompletedView)
        m_DayCompletedView->Hide();
    if (m_Gameplay)
        m_Gameplay->isGameStarted = false;
    if (SaloonView* saloon = m_SaloonView.Get())
    {
        saloon->ResetOnDayEnd();
        saloon->Display();
        saloon->SetBackButtonState(false);
    }
    SoundsController::OnGameStart();
    ShowCrossPromo("Game Manager HideDayCompleteScreenAndContinue");
}

// ---------------------------------------------------------------------------------------------
// Operations other parts call

void GameManager::EnableEnvironment()
{
    if (m_GameStart && m_GameStart->m_Environment)
        m_GameStart->m_Environment->SetActive(true);
}

void GameManager::DisableEnvironment()
{
    if (m_GameStart && m_GameStart->m_Environment)
        m_GameStart->m_Environment->SetActive(false);
}

void GameManager::ShowToolsScreen()
{
    // Read before the cabinet view is set and captured by value, so that closing undoes what
    // opening did even if the flag changes in between.
    const bool salonView = cameraController && cameraController->isSaloonView;
    if (cameraController)
    {
        cameraController->SetToolsCabinetView(true);
        if (salonView && cameraController->m_MainCamera)
            cameraController->m_MainCamera->GetGameObject()->SetActive(false);
    }
    if (m_ToolsUnlock)
        m_ToolsUnlock->SetTextAlpha(1.f, 0.2f);
    if (!m_MainMenuView)
        return;
    m_MainMenuView->ShowToolCabinet([this, salonView] {
        // The main camera was switched off only when coming from the saloon view. It returns half
        // a second after the closing starts, while the cabinet view is left at once.
        if (salonView)
            TweenExt::DOInvoke(this, 0.5f, [this] {
                if (cameraController && cameraController->m_MainCamera)
                    cameraController->m_MainCamera->GetGameObject()->SetActive(true);
            });
        if (cameraController)
            cameraController->SetToolsCabinetView(false);
        if (m_MainMenuView)
            m_MainMenuView->DisplayUI();
        if (ToolsUnlockView* tools = m_ToolsUnlock.Get())
        {
            tools->SetTextAlpha(0.f, 0.2f);
            SetShown(tools->toolViewHeader.Get(), false);
        }
    });
}

void GameManager::ShowLevelScreen()
{
    LevelsMenu* levels = m_LevelsMenu.Get();
    GameDataController* data = m_GameData.Get();
    if (!levels || !data)
        return;
    levels->Display();
    // The list is filled after the menu is displayed, and it receives the data controller together
    // with the current level.
    levels->AddLevelBtns(data->TotalLevels - 1, data->m_LevelNumber, data);
}

void GameManager::HideLevelScreen()
{
    if (m_LevelsMenu)
        m_LevelsMenu->HideLevelScreen();
}

void GameManager::ShowSaloonDecor()
{
    HapticsController::LowHapticImpact();
    if (m_MainMenuView)
        m_MainMenuView->Hide();
    if (m_SaloonView)
        m_SaloonView->Display();
}

void GameManager::OnHideSaloonDecor()
{
    if (m_MainMenuView)
        m_MainMenuView->DisplayUI();
}

void GameManager::SetSaloonForHairSpray(bool frontTableState, engine::Transform* chairParent, bool isReseting)
{
    SetSaloonFrontTableState(frontTableState);
    UpdateChairParent(chairParent, isReseting);
}

void GameManager::SetSaloonFrontTableState(bool state)
{
    if (m_SaloonView)
        m_SaloonView->SetFrontTableState(state);
}

void GameManager::UpdateChairParent(engine::Transform* chairParent, bool isReseting)
{
    if (m_SaloonView)
        m_SaloonView->UpdateChairParent(chairParent, isReseting);
}

void GameManager::SetBackgroundBlur(bool state)
{
    if (m_MainMenuView)
        m_MainMenuView->SetVIPBackgroundBlur(state);
}

void GameManager::ShowRatingsScreen()
{
    // The screen opens for exactly 1; any other value from CanShowRatings keeps it closed.
    if (m_GameData && m_GameData->CanShowRatings() == 1 && m_RateUsView)
        m_RateUsView->Display();
}

void GameManager::PlayConfetti(const Vector3& pos)
{
    if (GameplayController* gameplay = m_Gameplay.Get(); gameplay && gameplay->m_ParticleController)
        gameplay->m_ParticleController->PlayConfetti(pos);
}

void GameManager::PlayConfetti()
{
    PlayConfetti(Vector3(0.f));
}

std::vector<engine::MeshFilter*> GameManager::GetNailMeshFilters() const
{
    engine::Transform* container = GetNailContainer();
    // The flag includes inactive children, so hidden nails are returned too. Without a container
    // the list is empty.
    return container ? container->GetGameObject()->GetComponentsInChildren<engine::MeshFilter>(true)
                     : std::vector<engine::MeshFilter*>{};
}

engine::Transform* GameManager::GetNailContainer() const
{
    const GameplayWorldRefs* world = World();
    return world ? world->m_NailContainer.Get() : nullptr;
}

// Slides a screen in from outside its layout. The sections' current positions are taken as their
// resting places, so they must be at rest when this is called; a missing background or section
// leaves everything untouched.
void GameManager::OnEntryGUI(engine::Image* bg, engine::GameObject* topSection, engine::GameObject* /*midSection*/,
                             engine::GameObject* bottomSection)
{
    if (!bg || !topSection || !bottomSection)
        return;
    const engine::Color color = bg->GetColor();
    engine::Transform* top = topSection->GetTransform();
    engine::Transform* bottom = bottomSection->GetTransform();
    const Vector3 topAt = top->Position();
    const Vector3 bottomAt = bottom->Position();
    // The start state is set before the sequence is built: a transparent background, the top 200
    // units up and the bottom 200 down. The tweens then lead back to the stored colour and
    // positions.
    bg->SetColor(ExtensionMethods::SetAlpha(color, 0.f));
    top->SetPosition(topAt + Vector3(0.f, 200.f, 0.f));
    bottom->SetPosition(bottomAt - Vector3(0.f, 200.f, 0.f));
    // The top section starts at 0.2 s, halfway through the 0.4 s fade, so the two overlap.
    engine::Tweens::Sequence()
        .Append(engine::DOColor(*bg, color, 0.4f))
        .Insert(0.2f, engine::DOMove(*top, topAt, 0.5f))
        .Append(engine::DOMove(*bottom, bottomAt, 0.5f))
        .SetTarget(this);
}

void GameManager::OnExitGUI(engine::Image* bg, engine::GameObject* topSection, engine::GameObject* /*midSection*/,
                            engine::GameObject* bottomSection)
{
    if (!bg || !topSection || !bottomSection)
        return;
    // The steps follow one another for 3 s in all: the fade, the top, then the bottom. The targets
    // are fixed local positions, not offsets, so the sections end at 500 and -500 wherever they
    // started.
    engine::Tweens::Sequence()
        .Append(engine::DOFade(*bg, 0.f, 1.f))
        .Append(engine::DOLocalMove(*topSection->GetTransform(), Vector3(0.f, 500.f, 0.f), 1.f))
        .Append(engine::DOLocalMove(*bottomSection->GetTransform(), Vector3(0.f, -500.f, 0.f), 1.f))
        .SetTarget(this);
}

void GameManager::RotateCamera(float angle)
{
    if (cameraController)
        cameraController->SetCameraRotation(angle);
}

void GameManager::ResetCameraRotation()
{
    if (cameraController)
        cameraController->ResetCameraRotation();
}

float GameManager::CalculateProgress() const
{
    // Without an in-level controller the progress is 0.
    return m_Gameplay ? m_Gameplay->CalculateLevelProgress() : 0.f;
}

void GameManager::ResetGame()
{
    if (m_Gameplay)
        m_Gameplay->ResetGame();
}

int GameManager::ReturnShopLevel() const
{
    return m_GameData ? m_GameData->LoadShopLevel() : 0;
}

void GameManager::SetLevelUnlocks()
{
    if (m_MainMenuView)
        m_MainMenuView->GetCurrentLevelObjects(ReturnShopLevel());
    // Called for its effect on the upgrade button, the price label or the hiding; the returned
    // price is not needed.
    ShopUpgradeCost();
}

void GameManager::ShowLevelFail()
{
    if (m_GamePlayView)
        m_GamePlayView->ShowRetryDialogue();
}

void GameManager::LevelFailed()
{
    if (m_LevelEnd)
        m_LevelEnd->Display();
}

void GameManager::UpdateSkin(int index)
{
    // Keeps one counter per tool index: the first call for index 3 stores 1 under ToolType3, the
    // next one 2.
    const std::string key = "ToolType" + std::to_string(index);
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + 1);
}

void GameManager::TweenTool(engine::GameObject* obj)
{
    if (!obj)
        return;
    engine::DOPunchScale(*obj->GetTransform(), Vector3(0.1f), 0.5f, 4, 1.f).SetDelay(1.f);
}

void GameManager::SetBackgroundColor()
{
    // The data is asked first, and the background is changed only when it answers yes.
    if (m_GameData && m_GameData->UpdateEnvBG() && m_GameStart)
        m_GameStart->SetBackgroundColor();
}

void GameManager::ReloadGame()
{
    // The loading screen goes up before the load begins, so that it covers the scene change.
    if (m_LoadingScreen)
        m_LoadingScreen->SetActive(true);
    engine::SceneManager& scenes = engine::SceneManager::Get();
    // Loads the active scene again by its own build index, which starts the scene from its
    // authored state.
    scenes.LoadScene(scenes.ActiveScene().BuildIndex());
}

// Shows the reward popup and pays when it is closed, not when it opens. A popup that stays open
// therefore pays nothing yet.
void GameManager::GrantRewardedInterstitialReward()
{
    RewardView* popup = m_RewardView.Get();
    if (!popup)
        return;
    popup->SetRewardAmount(kRewardedInterstitialCash);
    // A grant still waiting for its close gives way: one popup, one payment.
    popup->OnClose.Remove(m_RewardCloseListener);
    // The handler holds a reference instead of a bare pointer, because the popup may be closed
    // after the manager is gone; it then does nothing.
    m_RewardCloseListener = popup->OnClose.Add([manager = engine::Ref<GameManager>(this)] {
        GameManager* owner = manager.Get();
        if (!owner)
            return;
        // The handler takes itself off and resets the id to 0 before paying, so that closing the
        // popup again later cannot pay a second time.
        if (RewardView* view = owner->m_RewardView.Get())
            view->OnClose.Remove(owner->m_RewardCloseListener);
        owner->m_RewardCloseListener = 0;
        GameDataController* data = owner->m_GameData.Get();
        if (!data)
            return;
        data->SaveCash(kRewardedInterstitialCash, "rewarded_interstitial");
        MainMenuView* lobby = owner->m_MainMenuView.Get();
        // The cash is saved whether or not the lobby is there to show it; the animation needs the
        // start button as its anchor.
        if (owner->m_CashAnimation && lobby && lobby->Refs && lobby->Refs->m_StartButton)
            owner->m_CashAnimation->AnimateCoins(lobby->Refs->m_StartButton->GetGameObject(), data->m_Cash);
    });
    popup->Display();
}

void GameManager::SetCommentsData(const std::vector<CommentsModel>& comments)
{
    if (m_LevelEnd)
        m_LevelEnd->SetCommentsData(comments);
}

void GameManager::SetCharacterData(const std::vector<CharacterInfoModel>& names)
{
    if (m_LevelEnd)
        m_LevelEnd->m_CharacterNames = names;
}

void GameManager::SetShopData(const std::vector<ShopModel>& prices)
{
    // ShopUpgradeCost indexes these rows by the stored shop level, so their order is the order of
    // the upgrades.
    if (m_MainMenuView)
        m_MainMenuView->m_ShopUpgrades = prices;
}

void GameManager::RemapReferences(const engine::ReferenceRemap& remap)
{
    // A new reference member needs its own line here, or a copied object would go on pointing at
    // the original's objects.
    remap(m_Gameplay);
    remap(m_GameData);
    remap(m_LoadingScreen);
    remap(m_MainMenuView);
    remap(m_LevelsMenu);
    remap(m_LevelEnd);
    remap(m_DayCompletedView);
    remap(m_SaloonView);
    remap(m_ToolsUnlock);
    remap(m_GiftPackView);
    remap(m_GamePlayView);
    remap(m_RateUsView);
    remap(m_GalleryView);
    remap(m_RewardView);
    remap(m_GameStart);
    remap(m_CashAnimation);
    remap(cameraController);
    remap(m_toolSkinView);
    remap(m_toolBurshObjectPool);
    remap(m_WordGameTutorialView);
    remap(m_RingmoorCrossPromoView);
    remap(m_Character);
    remap(m_InitialCharacterImgContainer);
    remap(m_FinalCharacterImgContainer);
}
