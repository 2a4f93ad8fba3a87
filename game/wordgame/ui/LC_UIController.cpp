/*
 * Connects the word game's screens with the game controller: it fills the pack and level lists,
 * updates the top bar and theme, and runs the opening and closing sequences around the phone
 * transition. A category click stores the selected pack and category, which then feed the level
 * list, the top bar titles and the start of a chosen level. Screen manager events drive the top
 * bar fades and the refresh of the home state. Opening and closing are chains of callbacks, which
 * hold a Ref to this controller and test it before using it, because it may be destroyed while
 * they wait.
 */
#include "game/wordgame/ui/LC_UIController.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/data/ActiveLevel.h"
#include "game/wordgame/lists/ListItems.h"
#include "game/wordgame/phone/PhoneTransitionUI.h"
#include "game/wordgame/screens/LC_ScreenManager.h"
#include "game/wordgame/ui/BackgroundUI.h"
#include "game/wordgame/ui/LC_CoinController.h"
#include "game/wordgame/ui/UIAnimation.h"

namespace Lexicrest
{
namespace
{
// An empty Ref is skipped, so callers can switch optional objects without testing them first.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

// A missing game controller counts as completed, so the play button is hidden and ShowUI doesn't
// try to start a next level.
bool CatalogueCompleted()
{
    const LC_GameController* game = LC_GameController::Instance();
    return !game || game->IsLastLevelInGameCompleted();
}
} // namespace

// Copies the assigned references and settings. The pools, the selected pack and category and the
// listener tokens are left out: the copy's own Start builds and registers them. A new reference
// field needs an entry here and another in RemapReferences.
LC_UIController::LC_UIController(const LC_UIController& other)
    : SingletonComponent(other), mainCanvasGroup(other.mainCanvasGroup), gamePointsText(other.gamePointsText),
      playButton(other.playButton), playButtonText(other.playButtonText), backgroundImages(other.backgroundImages),
      packItemUI(other.packItemUI), categoryItemUI(other.categoryItemUI), packListContainer(other.packListContainer),
      levelItemUI(other.levelItemUI), levelListContainer(other.levelListContainer),
      coinsPerHintText(other.coinsPerHintText), coinsPerMultiHintText(other.coinsPerMultiHintText),
      coinsPerTargetHintText(other.coinsPerTargetHintText),
      hintSelectIconNormalColor(other.hintSelectIconNormalColor),
      hintSelectIconActiveColor(other.hintSelectIconActiveColor), hintSelectIcon(other.hintSelectIcon),
      hintSelectOverlay(other.hintSelectOverlay), normalHintButton(other.normalHintButton),
      freeHintButton(other.freeHintButton), topBarBackButton(other.topBarBackButton), topBarCoin(other.topBarCoin),
      topBarPackText(other.topBarPackText), topBarCategoryText(other.topBarCategoryText),
      topBarLevelText(other.topBarLevelText), topBarAnimDuration(other.topBarAnimDuration),
      buttonsBackgroundImages(other.buttonsBackgroundImages), mainBackgroudObject(other.mainBackgroudObject),
      phoneTransitionUI(other.phoneTransitionUI), mainScreenPlayButton(other.mainScreenPlayButton),
      letterWheelTutorial(other.letterWheelTutorial), freeAdsCoinsButton(other.freeAdsCoinsButton),
      freeAdsCoins(other.freeAdsCoins)
{
}

LC_UIController::~LC_UIController() = default;

void LC_UIController::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(mainCanvasGroup);
    remap(gamePointsText);
    remap(playButton);
    remap(playButtonText);
    // Taken by reference, so the remap changes the stored entries and not a copy of them.
    for (auto& background : backgroundImages)
        remap(background);
    remap(packItemUI);
    remap(categoryItemUI);
    remap(packListContainer);
    remap(levelItemUI);
    remap(levelListContainer);
    remap(coinsPerHintText);
    remap(coinsPerMultiHintText);
    remap(coinsPerTargetHintText);
    remap(hintSelectIcon);
    remap(hintSelectOverlay);
    remap(normalHintButton);
    remap(freeHintButton);
    remap(topBarBackButton);
    remap(topBarCoin);
    remap(topBarPackText);
    remap(topBarCategoryText);
    remap(topBarLevelText);
    for (auto& image : buttonsBackgroundImages)
        remap(image);
    remap(mainBackgroudObject);
    remap(phoneTransitionUI);
    remap(mainScreenPlayButton);
    remap(letterWheelTutorial);
    remap(freeAdsCoinsButton);
    remap(freeAdsCoins);
}

// The order matters: the pools must exist and the selection must be set before UpdateUI, since the
// list setup draws its items from the pools and reads the selection.
void LC_UIController::Start()
{
    engine::Transform* self = GetTransform();
    if (packItemUI)
        packItemUIPool = ObjectPool(packItemUI->GetGameObject(), 1,
                                    ObjectPool::CreatePoolContainer(self, "pack_item_pool_container"));
    if (categoryItemUI)
        categoryItemUIPool = ObjectPool(categoryItemUI->GetGameObject(), 1,
                                        ObjectPool::CreatePoolContainer(self, "category_item_pool_container"));
    if (levelItemUI)
        levelItemUIPool = ObjectPool(levelItemUI->GetGameObject(), 1,
                                     ObjectPool::CreatePoolContainer(self, "level_item_pool_container"));

    // If a level is already active, its pack and category become the selection, so the level list
    // is filled from the start. Otherwise that list stays empty until a category is chosen or a
    // level starts.
    if (const LC_GameController* game = LC_GameController::Instance(); game && game->CurrentActiveLevel())
    {
        selectedPackInfo = game->CurrentActiveLevel()->packInfo;
        selectedCategoryInfo = game->CurrentActiveLevel()->categoryInfo;
    }
    ShowHomeState();
    ShowHintPrices();
    UpdateUI();
    SetActive(playButton, !CatalogueCompleted());

    if (auto* screens = WrenfieldGames::LC_ScreenManager::Instance())
    {
        engine::Ref<LC_UIController> me(this);
        // The tokens are kept because OnDestroy needs them to remove these two listeners.
        showingToken = screens->OnShowingScreen.AddListener(
            [me](const std::string& id)
            {
                if (me)
                    me->OnScreenShowing(id);
            });
        switchingToken = screens->OnSwitchingScreens.AddListener(
            [me](const std::string& from, const std::string& to)
            {
                if (me)
                    me->OnSwitchingScreens(from, to);
            });
    }
    // The game starts closed, both transparent and inactive. Opening undoes this in two steps:
    // ShowCanvasTransparent activates the object, and ShowOpenedInterface later raises the alpha.
    if (mainCanvasGroup)
    {
        mainCanvasGroup->SetAlpha(0.f);
        mainCanvasGroup->GetGameObject()->SetActive(false);
    }
}

void LC_UIController::OnDestroy()
{
    // The screen manager may already be gone at this point, and then there is no list left to
    // remove the listeners from.
    if (auto* screens = WrenfieldGames::LC_ScreenManager::Instance())
    {
        screens->OnShowingScreen.RemoveListener(showingToken);
        screens->OnSwitchingScreens.RemoveListener(switchingToken);
    }

}

// Tells whether the canvas object is active, not whether it can be seen: it is already true while
// the canvas is still transparent during opening, and stays true until the phone has finished
// hiding.
bool LC_UIController::IsGameOpen() const
{
    return mainCanvasGroup && mainCanvasGroup->GetGameObject()->ActiveInHierarchy();
}

void LC_UIController::ShowHomeState()
{
    const LC_GameController* game = LC_GameController::Instance();
    if (gamePointsText && game)
        gamePointsText->SetText(std::to_string(game->GamePoints()));
}

void LC_UIController::ShowHintPrices()
{
    const LC_GameController* game = LC_GameController::Instance();
    if (!game)
        return;
    if (coinsPerHintText)
        coinsPerHintText->SetText(std::to_string(game->CoinCostPerHint()));
    if (coinsPerMultiHintText)
        coinsPerMultiHintText->SetText(std::to_string(game->CoinCostPerMultiHint()));
    if (coinsPerTargetHintText)
        coinsPerTargetHintText->SetText(std::to_string(game->CoinCostPerTargetHint()));
}

// Rebuilds both lists from scratch. With 11 as the last completed level the button reads "PLAY
// LEVEL 12". After the last level the text is left as it was, and Start and OnScreenShowing hide
// playButton.
void LC_UIController::UpdateUI()
{
    const LC_GameController* game = LC_GameController::Instance();
    if (playButtonText && game && !CatalogueCompleted())
        playButtonText->SetText("PLAY LEVEL " + std::to_string(game->LastCompletedLevelNumber() + 1));
    SetupPackList();
    SetupLevelList();
}

void LC_UIController::SetupPackList()
{
    packItemUIPool.ReturnAllObjectsToPool();
    // Pack items get the category pool in Setup, so the category items of the previous build have
    // to go back along with the packs.
    categoryItemUIPool.ReturnAllObjectsToPool();
    const LC_GameController* game = LC_GameController::Instance();
    if (!game)
        return;
    engine::Ref<LC_UIController> me(this);
    for (const auto& pack : game->PackInfos())
    {
        auto* item = packItemUIPool.GetObject<PackItemUI>(packListContainer.Get());
        if (!item)
            continue;
        item->Setup(pack, categoryItemUIPool);
        // The item may outlive this controller, so the callback holds a Ref and does nothing once
        // the controller is gone.
        item->OnCategorySelected = [me](const std::shared_ptr<PackInfo>& packInfo, int index)
        {
            if (me)
                me->OnCategorySelected(packInfo, index);
        };
    }
}

// The old items go back before the selection is tested, so a missing selection leaves an empty
// list rather than an outdated one.
void LC_UIController::SetupLevelList()
{
    levelItemUIPool.ReturnAllObjectsToPool();
    if (!selectedPackInfo || !selectedCategoryInfo)
        return;
    engine::Ref<LC_UIController> me(this);
    const auto& levels = selectedCategoryInfo->LevelDatas;
    for (size_t i = 0; i < levels.size(); ++i)
    {
        auto* item = levelItemUIPool.GetObject<LevelItemUI>(levelListContainer.Get());
        if (!item || !levels[i])
            continue;
        item->Setup(*levels[i], selectedCategoryInfo->theme.get());
        // The index is the level's place within its category, counted from 0. OnLevelSelected
        // passes such an index to StartLevel together with the selected pack and category.
        item->Index = int(i);
        item->Data = levels[i];
        item->OnListItemClicked = [me](int index, const std::any& data)
        {
            if (me)
                me->OnLevelSelected(index, data);
        };
    }
}

void LC_UIController::OnCategorySelected(const std::shared_ptr<PackInfo>& packInfo, int categoryIndex)
{
    // With three categories the indexes 0 to 2 pass, while -1 and 3 are ignored and leave the old
    // selection in place.
    if (!packInfo || categoryIndex < 0 || categoryIndex >= int(packInfo->categoryInfos.size()))
        return;
    selectedPackInfo = packInfo;
    selectedCategoryInfo = packInfo->categoryInfos[size_t(categoryIndex)];
    // The selection and the list are ready before the screen is shown, because OnSwitchingScreens
    // takes the "level" titles from the selection.
    SetupLevelList();
    if (auto* screens = WrenfieldGames::LC_ScreenManager::Instance())
        screens->Show("level");
}

// The data argument isn't needed: the stored pack and category together with the index identify
// the level.
void LC_UIController::OnLevelSelected(int index, const std::any& /*data*/)
{
    LC_GameController* game = LC_GameController::Instance();
    if (!game || !selectedPackInfo || !selectedCategoryInfo)
        return;
    // The level starts before the screen is shown, since OnSwitchingScreens reads the number for
    // the top bar from the active level.
    game->StartLevel(selectedPackInfo, selectedCategoryInfo, index);
    if (auto* screens = WrenfieldGames::LC_ScreenManager::Instance())
        screens->Show("game");
}

// Starts by the game-wide level number instead of pack, category and index: with 0 levels
// completed it asks for level 1. It has no test for a completed catalogue, so ShowUI makes that
// test before calling it.
void LC_UIController::OnMainScreenPlayClicked()
{
    LC_GameController* game = LC_GameController::Instance();
    if (!game)
        return;
    game->StartLevel(game->LastCompletedLevelNumber() + 1);
    if (auto* screens = WrenfieldGames::LC_ScreenManager::Instance())
        screens->Show("game");
}

void LC_UIController::PlayOnBoardingTutorial()
{
    LC_GameController* game = LC_GameController::Instance();
    if (!game)
        return;
    game->StartTutorialLevel();
    if (auto* screens = WrenfieldGames::LC_ScreenManager::Instance())
        screens->Show("game");
}

void LC_UIController::OnNewLevelStarted()
{
    const LC_GameController* game = LC_GameController::Instance();
    const ActiveLevel* level = game ? game->CurrentActiveLevel() : nullptr;
    if (!level)
        return;
    // A level started by number can belong to another category than the one last clicked. Taking
    // over its pack and category here, before UpdateUI, makes the level list follow the level
    // being played.
    selectedPackInfo = level->packInfo;
    selectedCategoryInfo = level->categoryInfo;
    if (topBarLevelText)
        topBarLevelText->SetText("LEVEL " + std::to_string(level->levelData->GameLevelNumber));
    if (level->categoryInfo && level->categoryInfo->theme)
        ApplyTheme(*level->categoryInfo->theme);
    UpdateUI();
}

// The ad button goes along with the normal hint button. During the tutorial, which switches that
// button off, the result is false even when status is true. The return value tells the caller what
// was really decided.
bool LC_UIController::UpdateAdsHintButton(bool status, bool /*animate*/)
{
    const bool shown = status && normalHintButton && normalHintButton->ActiveSelf();
    if (freeAdsCoinsButton)
        freeAdsCoinsButton->SetActive(shown);
    return shown;
}

void LC_UIController::UpdatePlayerSelectingHint()
{
    const LC_GameController* game = LC_GameController::Instance();
    // Without a game controller nobody is picking, so the icon gets its normal colour and the
    // overlay is hidden.
    const bool picking = game && game->PlayerSelectingHint();
    if (hintSelectIcon)
        hintSelectIcon->SetColor(picking ? hintSelectIconActiveColor : hintSelectIconNormalColor);
    if (hintSelectOverlay)
        hintSelectOverlay->SetActive(picking);
}

void LC_UIController::OnScreenShowing(const std::string& screenId)
{
    auto* screens = WrenfieldGames::LC_ScreenManager::Instance();
    const bool home = screens && screenId == screens->HomeScreenId();
    // Only the home screen and "pack" refresh the points and the play button; other screens leave
    // both as they are.
    if (!home && screenId != "pack")
        return;
    ShowHomeState();
    SetActive(playButton, !CatalogueCompleted());
}

// With fromCurrent set, the from value is ignored and the fade begins at the object's present
// alpha, so an interrupted fade goes on without a jump. Otherwise it begins at from.
void LC_UIController::FadeTopBar(engine::GameObject* object, float from, float to, bool fromCurrent)
{
    if (!object)
        return;
    UIAnimation* fade = fromCurrent ? UIAnimation::Alpha(object, to, topBarAnimDuration)
                                    : UIAnimation::Alpha(object, from, to, topBarAnimDuration);
    if (!fade)
        return;
    fade->style = UIAnimation::Style::EaseOut;
    fade->startOnFirstFrame = true;
    fade->Play();
}

void LC_UIController::OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId)
{
    auto* screens = WrenfieldGames::LC_ScreenManager::Instance();
    const std::string home = screens ? screens->HomeScreenId() : std::string("main");
    const bool backShown = fromScreenId == home || toScreenId == home;
    FadeTopBar(topBarBackButton.Get(), 0.f, backShown ? 1.f : 0.f, true);

    engine::GameObject* packText = topBarPackText ? topBarPackText->GetGameObject() : nullptr;
    engine::GameObject* categoryText = topBarCategoryText ? topBarCategoryText->GetGameObject() : nullptr;
    // The titles are written when "level" is entered and left alone on the way out, so they keep
    // their text while fading. Going from "level" to "game" runs both blocks: pack and category
    // fade out here, and the level number fades in below. A switch between two other screens
    // touches none of the three texts.
    if (toScreenId == "level")
    {
        if (topBarPackText && selectedPackInfo)
            topBarPackText->SetText(selectedPackInfo->packName);
        if (topBarCategoryText && selectedCategoryInfo)
            topBarCategoryText->SetText(selectedCategoryInfo->displayName);
        FadeTopBar(packText, 0.f, 1.f, false);
        FadeTopBar(categoryText, 0.f, 1.f, false);
    }
    else if (fromScreenId == "level")
    {
        FadeTopBar(packText, 1.f, 0.f, false);
        FadeTopBar(categoryText, 1.f, 0.f, false);
    }

    engine::GameObject* levelText = topBarLevelText ? topBarLevelText->GetGameObject() : nullptr;
    if (toScreenId == "game")
    {
        const LC_GameController* game = LC_GameController::Instance();
        if (topBarLevelText && game && game->CurrentActiveLevel())
            topBarLevelText->SetText("LEVEL " + std::to_string(game->CurrentActiveLevel()->levelData->GameLevelNumber));
        FadeTopBar(levelText, 0.f, 1.f, false);
    }
    else if (fromScreenId == "game")
        FadeTopBar(levelText, 1.f, 0.f, false);
}

// The phone gets its theme here and not in ApplyTheme, so a level start, which calls ApplyTheme
// directly, leaves the phone's look alone. Without a current category or theme nothing changes.
void LC_UIController::ApplyCurrentTheme()
{
    const LC_GameController* game = LC_GameController::Instance();
    const std::shared_ptr<CategoryInfo> category = game ? game->GetCurrentCategoryInfo() : nullptr;
    if (!category || !category->theme)
        return;
    ApplyTheme(*category->theme);
    if (phoneTransitionUI)
        phoneTransitionUI->ApplyTheme(*category->theme);
}

// Turns the canvas on while its alpha is still 0 from Start or HideUI, so the phone transition can
// run before the interface is seen.
void LC_UIController::ShowCanvasTransparent()
{
    if (mainCanvasGroup)
        mainCanvasGroup->GetGameObject()->SetActive(true);
    if (auto* screens = WrenfieldGames::LC_ScreenManager::Instance())
        screens->Show("phone", false, true);
}

// The counterpart of ShowCanvasTransparent, called once the phone animation has reported back: the
// canvas becomes visible on the home screen, and the phone's title gives way to it.
void LC_UIController::ShowOpenedInterface()
{
    if (mainCanvasGroup)
        mainCanvasGroup->SetAlpha(1.f);
    if (auto* screens = WrenfieldGames::LC_ScreenManager::Instance())
        screens->Home();
    if (phoneTransitionUI)
        phoneTransitionUI->SetTitleAlpha(0.f);
    SetActive(mainBackgroudObject, true);
}

// The step is taken by value so that it lives in the routine itself; the caller's lambda is a
// temporary and would be gone when the routine resumes.
engine::Routine LC_UIController::NextFrame(std::function<void()> step)
{
    co_await engine::NextFrame();
    step();
}

// Runs over several frames: the phone is shown, its callback opens the interface, and one frame
// later the phone object is switched off and the next level starts. The wait lets the opened
// interface come up before the phone in front of it goes.
void LC_UIController::ShowUI()
{
    ApplyCurrentTheme();
    ShowCanvasTransparent();
    if (!phoneTransitionUI)
        return;
    engine::Ref<LC_UIController> me(this);
    phoneTransitionUI->ShowPhone(
        [me]
        {
            if (!me)
                return;
            me->ShowOpenedInterface();
            me->StartRoutine(me->NextFrame(
                [me]
                {
                    if (!me)
                        return;
                    if (me->phoneTransitionUI)
                        me->phoneTransitionUI->GetGameObject()->SetActive(false);
                    // A completed catalogue has no next level: the player stays on home.
                    if (!CatalogueCompleted())
                        me->OnMainScreenPlayClicked();
                }));
        });
}

// Has two phone phases where ShowUI has one: GrabPhone, then onHidePhone, then ShowGrabbedPhone,
// whose callback opens the interface and starts the tutorial level.
void LC_UIController::ShowTutorialUI(std::function<void()> onHidePhone)
{
    ApplyCurrentTheme();
    ShowCanvasTransparent();
    if (!phoneTransitionUI)
        return;
    engine::Ref<LC_UIController> me(this);
    phoneTransitionUI->GrabPhone(
        [me, onHidePhone = std::move(onHidePhone)]
        {
            // Called before the controller is tested, so the caller is told even if this
            // controller has been destroyed meanwhile. An empty function is allowed.
            if (onHidePhone)
                onHidePhone();
            if (!me || !me->phoneTransitionUI)
                return;
            me->phoneTransitionUI->ShowGrabbedPhone(
                [me]
                {
                    if (!me)
                        return;
                    me->ShowOpenedInterface();
                    if (me->phoneTransitionUI)
                        me->phoneTransitionUI->GetGameObject()->SetActive(false);
                    me->PlayOnBoardingTutorial();
                    // The tutorial leaves the player without back button, coins and normal hint,
                    // and offers the free hint and the letter wheel guide. HideUI sets these five
                    // objects back, so a change here needs its opposite there.
                    SetActive(me->topBarBackButton, false);
                    SetActive(me->topBarCoin, false);
                    SetActive(me->normalHintButton, false);
                    SetActive(me->freeHintButton, true);
                    SetActive(me->letterWheelTutorial, true);
                });
        });
}

// Closing is opening in reverse: the phone comes back first, the interface disappears behind it
// one frame later, and the canvas is switched off at the very end.
void LC_UIController::HideUI()
{
    ApplyCurrentTheme();
    // ShowUI and ShowTutorialUI switched this object off when they finished, so it has to be
    // active again before HidePhone can animate it.
    if (phoneTransitionUI)
        phoneTransitionUI->GetGameObject()->SetActive(true);
    if (auto* screens = WrenfieldGames::LC_ScreenManager::Instance())
        screens->Show("phone", false, true);
    if (phoneTransitionUI)
        phoneTransitionUI->SetTitleAlpha(1.f);
    // Undoes the tutorial's changes. After a normal game these calls just confirm the usual state.
    SetActive(topBarBackButton, true);
    SetActive(normalHintButton, true);
    SetActive(topBarCoin, true);
    SetActive(freeHintButton, false);
    SetActive(letterWheelTutorial, false);
    engine::Ref<LC_UIController> me(this);
    StartRoutine(NextFrame(
        [me]
        {
            if (!me)
                return;
            SetActive(me->mainBackgroudObject, false);
            if (me->mainCanvasGroup)
                me->mainCanvasGroup->SetAlpha(0.f);
            if (!me->phoneTransitionUI)
                return;
            // The canvas is deactivated in the callback and not before, so IsGameOpen stays true
            // while the phone is still moving away.
            me->phoneTransitionUI->HidePhone(
                [me]
                {
                    if (me && me->mainCanvasGroup)
                        me->mainCanvasGroup->GetGameObject()->SetActive(false);
                });
        }));
}

// Passes one theme on to the backgrounds, the button images, the coin counter and the play button.
// Empty entries and a missing coin controller are skipped, so a partly filled scene still gets the
// rest.
void LC_UIController::ApplyTheme(const PackTheme& theme)
{
    for (const auto& background : backgroundImages)
        if (background)
            background->ApplyTheme(&theme);
    for (const auto& image : buttonsBackgroundImages)
        if (image)
            image->SetSprite(theme.buttonBgSprite);
    if (LC_CoinController* coins = LC_CoinController::Instance())
        coins->ApplyTheme(theme);
    if (mainScreenPlayButton)
        mainScreenPlayButton->SetSprite(theme.nextButtonBgSprite);
}

void LC_UIController::AnimateAdHintCoins(int fromCoint, int toCount)
{
    LC_CoinController* coins = LC_CoinController::Instance();
    if (!coins || !freeAdsCoins)
        return;
    engine::RectTransform* from = engine::RectTransform::From(freeAdsCoins->GetTransform());
    // The same rect is given three times, so three coins leave one spot, one after another. Going
    // from 50 to 80, the counter shows 60, 70 and 80 as they land.
    coins->AnimateCoins(fromCoint, toCount, {from, from, from});
}

// Replays an animation component that already sits on the object, with its own targets and
// duration; just the easing and the first-frame start are set here. An object without one is
// ignored.
void LC_UIController::PlayTopBarAnimation(engine::GameObject* anim)
{
    UIAnimation* animation = anim ? anim->GetComponent<UIAnimation>() : nullptr;
    if (!animation)
        return;
    animation->style = UIAnimation::Style::EaseOut;
    animation->startOnFirstFrame = true;
    animation->Play();
}

void LC_UIController::SetBackground(const std::shared_ptr<engine::Sprite>& /*backgroundSprite*/) {}

} // namespace Lexicrest
