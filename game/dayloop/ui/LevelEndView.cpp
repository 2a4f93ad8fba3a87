/*
 * Runs the level-end post from the finished customer to the restart. Display finds the customer
 * and starts Timeline, a routine that fills the texts, takes the backdrop, reveals the parts step
 * by step and settles the next unlock before the Done button appears. MoveCharacterOut then walks
 * the customer off, and Restart or RestartVIPCustomerSkipped clears up and hands over to
 * GameManager. These routines overlap in time and share characterGO, characterAnimator and
 * m_WalkingOut, so Display, or the skipped restart, must have set the first two before a walk-out
 * can start.
 */
#include "game/dayloop/ui/LevelEndView.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/core/PerformanceOptimizationEvents.h"
#include "game/core/Singleton.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/core/Utils.h"
#include "game/core/ui/ScreenFlash.h"
#include "game/dayloop/EventsManager.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/dayloop/ui/CashAnimation.h"
#include "game/dayloop/ui/LevelEndRefs.h"
#include "game/dayloop/ui/LevelEndToolProgressBarView.h"
#include "game/salon/ToolSkinView.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

using engine::Vector3;
namespace Perf = Brannock::GamePeformance;

namespace
{
template <class T> void SetShown(const engine::Ref<T>& link, bool shown)
{
    ExtensionMethods::SetActive(link, shown);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value)
{
    ExtensionMethods::SetText(text, std::move(value));
}

// A random entry, or null for an empty list. The pointer leads into the list itself, so it holds
// only until the list is changed.
template <class T> const T* Pick(const std::vector<T>& list)
{
    return list.empty() ? nullptr : &list[size_t(engine::Random::Range(0, int(list.size())))];
}

std::string Dollars(int amount)
{
    std::string text = "$";
    text += std::to_string(amount);
    return text;
}

void StopAndHide(const engine::Ref<engine::ParticleSystem>& particles)
{
    if (engine::ParticleSystem* system = particles.Get())
    {
        system->Stop(true);
        system->GetGameObject()->SetActive(false);
    }
}
} // namespace

void LevelEndView::Awake()
{
    // Subscribed before the test for refs, so the blur setting arrives even without a linked
    // screen. The token is kept for OnDestroy.
    m_SettingsToken = Perf::PerformanceOptimizationEvents::OnApplySettings.Add(
        [this](const Brannock::GamePeformance::PerformaceSettings& settings) { isBlurSupported = settings.IsBlurSupported; });
    LevelEndRefs* screen = refs.Get();
    if (!screen)
        return;
    if (engine::Button* done = screen->m_DoneButton.Get())
        ExtensionMethods::AddListener(done->onClick, *done, [this] { OnDoneButtonClicked(); });
    if (engine::Button* collect = screen->m_CollectButton.Get())
        ExtensionMethods::AddListener(collect->onClick, *collect, [this] { OnCollectButtonClicked(); });
    if (engine::Button* ads = screen->m_AdsButton.Get())
        ExtensionMethods::AddListener(ads->onClick, *ads, [this] { OnAdsButtonClicked(); });
}

void LevelEndView::OnDestroy()
{
    // The handler captures this view, so it must be removed before the view goes; a later settings
    // event would otherwise call into a destroyed object.
    Perf::PerformanceOptimizationEvents::OnApplySettings.Remove(m_SettingsToken);
}

// Adds to the comments already held and does not replace them; setting the same list twice makes
// each entry appear twice in the draw.
void LevelEndView::SetCommentsData(const std::vector<CommentsModel>& comments)
{
    for (const CommentsModel& comment : comments)
        AddCommentsData(comment);
}

// Sorts the comments anew from the full list on each call, which is why the three lists are
// emptied first: without that, earlier entries would be added again. A comment of another type
// stays in m_commentsList but is never drawn.
void LevelEndView::AddCommentsData(const CommentsModel& comment)
{
    m_commentsList.push_back(comment);
    m_Comments = {};
    for (const CommentsModel& entry : m_commentsList)
    {
        if (entry.m_commentType == CommentType::Perfect)
            m_Comments.TopComments.push_back(entry.m_comment);
        else if (entry.m_commentType == CommentType::Good)
            m_Comments.MidComments.push_back(entry.m_comment);
        else if (entry.m_commentType == CommentType::Bad)
            m_Comments.WorstComments.push_back(entry.m_comment);
    }
}

void LevelEndView::AddCharacterInfoData(const CharacterInfoModel& info)
{
    // The plain names are kept beside the full entries; UpdateView draws from the full entries.
    m_Names.push_back(info.m_characterName);
    m_CharacterNames.push_back(info);
}

void LevelEndView::Display()
{
    if (const GameManager* manager = Singleton<GameManager>::Instance())
        if (const GameplayController* gameplay = manager->m_Gameplay.Get())
            gameplayWorldRefs = gameplay->m_GameplayWorldRefs;
    // Cleared first, so that a level without a customer does not leave the previous one linked and
    // MoveCharacterOut returns false.
    characterGO = nullptr;
    characterAnimator = nullptr;
    if (GameplayWorldRefs* world = gameplayWorldRefs.Get())
        if (engine::Transform* customer = world->currentCharacter.Get())
        {
            characterGO = customer->GetGameObject();
            // A tween still moving the customer would overwrite the position and rotation set
            // next.
            engine::Tweens::Kill(customer);
            customer->SetLocalPosition(Vector3(0.f));
            customer->SetLocalRotation(engine::QuaternionIdentity);
            if (const auto* model = customer->GetGameObject()->GetComponent<CharacterModelRefs>())
                characterAnimator = model->m_characterAnimator;
        }
    StartRoutine(Timeline());
    BaseUIScreen::Display();
}

// With the two frames left aside, the steps up to the cash tag and likes take 0.25 + 0.1 + 0.1 +
// 0.65 = 1.1 s. Done follows after another 1.5 s on a VIP level or when no skin is left, and after
// 0.5 + 1.5 = 2 s when the progress bar is shown. Missing parts are skipped but their waits still
// run.
engine::Routine LevelEndView::Timeline()
{
    GameManager* manager = Singleton<GameManager>::Instance();
    const GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
    // Both flags are read once at the start, so the later steps keep to the same kind of level
    // even after UpdateLevelNumber has run.
    const bool vip = manager && manager->isVIPLevel;
    const bool endsDay = data && data->m_LevelData && data->m_LevelData->m_IsDayComplete;
    LevelEndRefs* screen = refs.Get();

    if (screen)
    {
        // The view is used again for each level, so everything a former post may have left showing
        // is set back here.
        SetShown(screen->magazineCoverContainer, vip);
        SetShown(screen->m_ToolProgressView, false);
        SetShown(screen->vipBonusCashContainer, false);
        SetShown(screen->m_CashTag, false);
        SetShown(screen->m_VIPCashTag, false);
        // ShowVIPBonusCash starts a spin that never ends by itself; without this a second VIP post
        // would add another on top.
        if (screen->rays)
            engine::Tweens::Kill(screen->rays.Get());
        // A VIP level takes precedence: it reads COLLECT even when it also ends the day.
        SetText(screen->m_buttonText, vip ? "COLLECT" : endsDay ? "NEXT" : "DONE");
        // Shown again after a plain level hid it.
        SetShown(screen->m_contextualText, vip || endsDay);
    }
    // The whole post is taken off the screen before the backdrop is captured, or it would appear
    // in its own blurred background.
    if (m_UIContainer)
        m_UIContainer->GetGameObject()->SetActive(false);
    UpdateView();
    if (screen && GetGameObject()->ActiveInHierarchy())
        StartRoutine(ScreenFlash::Play(screen->m_Flash, {0.9f, 0.25f, 0.65f}));
    co_await engine::WaitSeconds(0.25f);

    // The blurred copy is taken as it is shown, of the frame without the post.
    if (screen)
        SetShown(isBlurSupported ? screen->m_BlurScreen : screen->m_NonBlurScreen, true);
    // Two frames pass with the backdrop on and the post still off, which leaves room for the
    // capture before the container returns.
    co_await engine::NextFrame();
    co_await engine::NextFrame();

    if (m_UIContainer)
        m_UIContainer->GetGameObject()->SetActive(true);
    if (screen)
    {
        if (engine::ParticleSystem* confetti = screen->m_ConffetiParticle.Get())
        {
            confetti->GetGameObject()->SetActive(true);
            confetti->Play(true);
        }
        if (engine::ParticleSystem* money = screen->m_MoneyShowerParticle.Get(); money && vip)
        {
            money->GetGameObject()->SetActive(true);
            money->Play(true);
        }
        // Hidden while the container is being switched on, so that the post can enter with its
        // punch and the button can wait for the end.
        SetShown(screen->m_DoneButton, false);
        SetShown(screen->m_InstaPost, false);
    }
    co_await engine::WaitSeconds(0.1f);

    if (screen && screen->m_InstaPost)
    {
        screen->m_InstaPost->SetActive(true);
        Punch(screen->m_InstaPost->GetTransform(), 0.08f, 0.3f);
    }
    PlaySmileyAnimation();
    co_await engine::WaitSeconds(0.1f);

    if (screen)
    {
        const engine::Ref<engine::GameObject>& tag = vip ? screen->m_VIPCashTag : screen->m_CashTag;
        if (engine::GameObject* shown = tag.Get())
        {
            shown->SetActive(true);
            Punch(shown->GetTransform(), 0.1f, 0.3f);
        }
        if (engine::Text* likes = screen->m_TotalLikes.Get())
        {
            // Makes 80,000 to 100,000 likes on a plain level and 800,000 to 1,000,000 on a VIP
            // one; a draw of 90 gives 90,000 or 900,000.
            const float target = engine::Random::Range(80.f, 100.f) * (vip ? 10000.f : 1000.f);
            // The text is also the tween's target, which lets UpdateView kill a count that is
            // still running.
            TweenExt::DOFloat(likes, 0.f, target, 1.f, [weak = engine::Ref<engine::Text>(likes)](float value) {
                if (engine::Text* live = weak.Get())
                    live->SetText(engine::FormatN0(double(value)));
            }).SetEase(engine::Ease::OutQuad);
        }
    }
    co_await engine::WaitSeconds(0.65f);

    if (vip)
    {
        // A VIP level shows its bonus and leaves out both the tool progress and the skin unlock.
        ShowVIPBonusCash();
        if (manager)
            manager->UpdateLevelNumber();
        co_await engine::WaitSeconds(1.5f);
    }
    else
    {
        // Becomes true only when all tools are unlocked and RewardNextSkin finds nothing more to
        // offer. Without an unlock view it stays false, and ShowToolProgress below then returns
        // without showing a bar.
        bool everySkinOwned = false;
        ToolsUnlockView* unlocks = manager ? manager->m_ToolsUnlock.Get() : nullptr;
        if (unlocks && unlocks->AllToolsUnlocked())
            everySkinOwned = !RewardNextSkin();
        if (everySkinOwned)
        {
            // No progress bar is shown in this case, so the button is moved to another height; its
            // x is kept.
            if (screen && screen->m_DoneButton)
                if (auto* rect = dynamic_cast<engine::RectTransform*>(screen->m_DoneButton->GetTransform()))
                    rect->SetAnchoredPosition(engine::Vector2(rect->AnchoredPosition().x, 205.f));
            if (manager)
                manager->UpdateLevelNumber();
            co_await engine::WaitSeconds(1.5f);
        }
        else
        {
            // Has to come before ShowToolProgress, which reads its percentages from the same
            // object.
            if (unlocks)
                unlocks->UpdateToolsProgress();
            co_await engine::WaitSeconds(0.5f);
            ShowToolProgress();
            // Called after the unlock steps, since RewardNextSkin works from the level number of
            // the level just played.
            if (manager)
                manager->UpdateLevelNumber();
            // Long enough for a fill of 50 percent at 0.03 s per percent.
            co_await engine::WaitSeconds(1.5f);
        }
    }

    if (screen)
        SetShown(screen->m_DoneButton, true);
    if (manager)
        manager->ShowRatingsScreen();
}

// Chooses the skin the progress bar works towards and registers it in the data, the unlock view
// and the bar. False means that no skin is left; missing data or a missing catalogue gives true,
// so the caller goes on to the ordinary progress bar.
bool LevelEndView::RewardNextSkin()
{
    const std::string key(GameConst::SKIN_LAST_UNLOCKED_AT);
    GameManager* manager = Singleton<GameManager>::Instance();
    GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
    ToolSkinData* catalogue = manager && manager->m_toolSkinView ? manager->m_toolSkinView->toolSkinDataObject.get() : nullptr;
    if (!data || !catalogue)
        return true;
    const int level = data->m_LevelNumber;
    const bool stored = engine::PlayerPrefs::HasKey(key);
    const int last = engine::PlayerPrefs::GetInt(key, 0);

    ToolSkin* skin = nullptr;
    int lastUnlockAt = -1;
    // Within ten levels of the stored unlock the skin in progress is kept. With 20 stored, level
    // 25 is below 30 and asks for the current skin; level 30 is not and moves on to a new one.
    if (stored && level < last + 10)
        if ((skin = catalogue->GetUnlockingToolSkin()))
            lastUnlockAt = last;
    // Also reached when the catalogue has no skin in progress, not only when the ten levels are
    // over.
    if (!skin)
    {
        skin = catalogue->GetSkinToUnlock();
        if (!skin)
        {
            // With nothing left to unlock the stored level is dropped, so a later call starts as
            // if no skin had been unlocked.
            engine::PlayerPrefs::DeleteKey(key);
            return false;
        }
        // -1 marks that no earlier unlock is stored, which a default of 0 could not tell apart
        // from a stored level 0.
        lastUnlockAt = stored ? last : -1;
    }
    data->AddSkinToToolsUnlock(skin->toolType, skin->skinName, lastUnlockAt);
    if (ToolsUnlockView* unlocks = manager->m_ToolsUnlock.Get())
        unlocks->UpdateToolWithSkin(*skin);
    // The bar gets the skin's pictures now, before ShowToolProgress starts the fill with them.
    if (LevelEndRefs* screen = refs.Get(); screen && screen->m_ToolProgressView)
        screen->m_ToolProgressView->UpdateToolWithSkin(skin->toolType, skin->lockedSprite, skin->unlockedSprite);
    return true;
}

void LevelEndView::ShowToolProgress()
{
    LevelEndRefs* screen = refs.Get();
    const GameManager* manager = Singleton<GameManager>::Instance();
    const ToolsUnlockView* unlocks = manager ? manager->m_ToolsUnlock.Get() : nullptr;
    if (!screen || !screen->m_ToolProgressView || !unlocks)
        return;
    // Switched on before the update starts its tweens and sounds. The fill runs from the last
    // percentage to the present one.
    screen->m_ToolProgressView->GetGameObject()->SetActive(true);
    const ToolUnlockData next = unlocks->CurrentToolToUnlockData();
    screen->m_ToolProgressView->UpdateToolProgresssBar(next.toolType, next.toolName, unlocks->currentToolLastPercentage,
                                                       unlocks->currentToolsPercentage);
}

void LevelEndView::ShowVIPBonusCash()
{
    LevelEndRefs* screen = refs.Get();
    if (!screen)
        return;
    // One full turn every 5 seconds, added to the last and repeated without end; Timeline kills it
    // before the next post and both restarts kill it with all other tweens.
    if (engine::Transform* rays = screen->rays.Get())
        engine::DOLocalRotate(*rays, Vector3(0.f, 0.f, 360.f), 5.f, engine::RotateMode::LocalAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    SetShown(screen->vipBonusCashContainer, true);
    if (engine::Transform* banner = screen->bonusCashBanner.Get())
    {
        banner->SetLocalScale(Vector3(0.f));
        engine::DOScale(*banner, 1.f, 0.15f);
    }
    if (engine::Text* total = screen->totalCashEarnedFromVIPCustomer.Get())
    {
        engine::Transform* transform = total->GetTransform();
        // Set to zero at once because the growth waits half a second; the text would otherwise
        // stand at its old size until then.
        transform->SetLocalScale(Vector3(0.f));
        engine::DOScale(*transform, 3.f, 0.2f).SetDelay(0.5f).SetEase(engine::Ease::OutBack);
    }
}

void LevelEndView::PlaySmileyAnimation()
{
    if (LevelEndRefs* screen = refs.Get(); screen && screen->m_Smiley)
        screen->m_Smiley->SetInteger("AnimationType", 3);
}

void LevelEndView::Punch(engine::Transform* transform, float strength, float seconds)
{
    if (transform)
        engine::DOPunchScale(*transform, Vector3(strength), seconds, 1, 1.f).SetEase(engine::Ease::OutQuad);
}

// Puts the texts and scales in their starting state before the post is revealed. Missing game data
// counts as a bonus of 0, and an empty list of names or comments logs a warning and leaves that
// text blank.
void LevelEndView::UpdateView()
{
    // With the progress set to 1, which is above 0.85, the comment is drawn from TopComments.
    m_LevelProgress = 1.f;
    LevelEndRefs* screen = refs.Get();
    if (!screen)
        return;
    const GameManager* manager = Singleton<GameManager>::Instance();
    const GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
    const int bonus = data ? data->VIPCustomerCashBonus : 0;
    if (engine::Text* likes = screen->m_TotalLikes.Get())
    {
        // A count still running from the last post would write over the "0" set below.
        engine::Tweens::Kill(likes);
        likes->GetTransform()->SetLocalScale(Vector3(1.f));
    }
    for (const engine::Ref<engine::Button>* button : {&screen->m_CollectButton, &screen->m_AdsButton})
        if (engine::Button* live = button->Get())
        {
            engine::Tweens::Kill(live->GetTransform());
            live->GetTransform()->SetLocalScale(Vector3(0.35f));
        }
    SetText(screen->m_TotalLikes, "0");
    SetText(screen->m_DayText, "DAY " + std::to_string(m_DayNumber));
    const CharacterInfoModel* name = Pick(m_CharacterNames);
    if (!name)
        engine::Debug::LogWarning("LevelEndView: no customer names to choose from; the post has no name");
    SetText(screen->m_InstaName, name ? name->m_characterName : std::string());
    const std::vector<std::string>& comments = m_LevelProgress > 0.85f  ? m_Comments.TopComments
                                               : m_LevelProgress > 0.6f ? m_Comments.MidComments
                                                                        : m_Comments.WorstComments;
    const std::string* comment = Pick(comments);
    if (!comment)
        engine::Debug::LogWarning("LevelEndView: no comments of this quality to choose from; the post has no comment");
    SetText(screen->m_InstaComment, comment ? *comment : std::string());
    SetText(screen->m_NormalCashText, Dollars(m_LevelCashReward));
    SetText(screen->m_EarneCashText, Dollars(m_LevelCashReward));
    SetText(screen->m_VIPEarnedCashText, Dollars(m_LevelCashReward));
    SetText(screen->m_VIPCustomerBonusCashText, Dollars(bonus));
    // With a reward of 200 and a bonus of 50 this reads 250, without the dollar sign the other
    // amounts carry.
    SetText(screen->totalCashEarnedFromVIPCustomer, std::to_string(m_LevelCashReward + bonus));
    // In this mode the diamonds take the place of the cash total, so exactly one of the two texts
    // is switched on.
    if (GameConst::IsDiamondUpgradesMetaFile && data)
    {
        SetText(screen->diamondsEarnedFromVIPCustomer, std::to_string(data->VIPCustomerDiamondBonus()));
        SetShown(screen->diamondsEarnedFromVIPCustomer, true);
        SetShown(screen->totalCashEarnedFromVIPCustomer, false);
    }
}

void LevelEndView::OnDoneButtonClicked()
{
    OnDoneButtonClickEvent.Invoke();
    // Looked up after the event, so a customer destroyed by a listener is no longer touched here.
    if (engine::Animator* animator = characterAnimator.Get())
    {
        animator->SetEnabled(true);
        animator->CrossFadeInFixedTime("TTG_sitidle", 0.2f);
    }
}

void LevelEndView::OnCollectButtonClicked()
{
    OnCollectButtonClickEvent.Invoke();
    if (refs && refs->m_CollectButton)
        AnimateCoins(refs->m_CollectButton->GetGameObject(), 0);
}

void LevelEndView::OnAdsButtonClicked()
{
    OnAdsButtonClickEvent.Invoke();
    if (refs && refs->m_AdsButton)
        AnimateCoins(refs->m_AdsButton->GetGameObject(), 0);
}

// The amount is not used: the animation is given the cash held in the game data. Both buttons
// raise their event first, so cash added by a listener is already counted.
void LevelEndView::AnimateCoins(const engine::GameObject* origin, int /*amount*/)
{
    const GameManager* manager = Singleton<GameManager>::Instance();
    const GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
    if (refs && refs->m_CashAnimation && data)
        refs->m_CashAnimation->AnimateCoins(origin, data->m_Cash);
}

// False means there is no customer to walk out, and neither the start nor the end event is raised;
// a caller must not wait for OnCharacterMovedOut then.
bool LevelEndView::MoveCharacterOut()
{
    if (!characterAnimator)
        return false;
    EventsManager::OnCharacterMovedOutStart.Invoke();
    StartRoutine(WalkOut());
    return true;
}

// Stands the customer up, turns them and walks them to ExitPoint in 1.5 + 0.25 + 1.3 = 3.05 s,
// then destroys them and raises OnCharacterMovedOut. A customer who was skipped leaves without
// bursts or the cash sound.
engine::Routine LevelEndView::WalkOut()
{
    // Copied because the members may point to the next customer before this routine ends. The
    // copies are Refs and are tested again after each wait, as the customer may be destroyed in
    // between.
    const engine::Ref<engine::GameObject> character = characterGO;
    const engine::Ref<engine::Animator> animator = characterAnimator;
    // Tells the restart routines whose movement to complete before they kill all tweens.
    m_WalkingOut = character;
    GameManager* manager = Singleton<GameManager>::Instance();
    const bool refused = manager && manager->skippedVIPCustomer;
    GameplayWorldRefs* world = gameplayWorldRefs.Get();
    const engine::Ref<engine::GameObject> likeBurst = world ? world->m_LikeBurstParticle : nullptr;
    const engine::Ref<engine::GameObject> vipBurst = world ? world->m_VipBurstParticle : nullptr;

    if (!refused)
    {
        if (GameConst::CanPlayVipParticles)
        {
            // The burst uses up its permission, so it does not play again until the flag is set
            // anew.
            GameConst::CanPlayVipParticles = false;
            SetShown(vipBurst, true);
        }
        SetShown(likeBurst, true);
        SoundsController::PlayDelayedSound(SoundType::Kaching, 0.1f);
    }
    animator->SetEnabled(true);
    animator->SetLayerWeight(1, 0.f);
    // Gives 0, 1 or 2. Only 0 plays the angry idle on the second layer and the walk clip later; 1
    // and 2 share another stand-up clip.
    const int rejectionId = engine::Random::Range(0, 3);

    if (refused)
    {
        animator->SetInteger("RejectionId", rejectionId);
        animator->Play(rejectionId != 0 ? "TTG_situp_11" : "TTG_situp_10", 0, 0.f);
        co_await engine::WaitSeconds(0.8f);
        if (rejectionId == 0 && animator)
        {
            animator->SetLayerWeight(1, 1.f);
            animator->Play("TTB_idleangry", 1);
        }
        // Together with the 0.8 s above this makes 1.5 s, the same as the accepted customer's
        // wait, so both turn at the same moment.
        co_await engine::WaitSeconds(0.7f);
    }
    else
    {
        // The draw divided by 5 lies between 1 and 2 and is rounded to one of them: 6.5 gives 1.3
        // and clip 1, 8 gives 1.6 and clip 2.
        const int happy = engine::Mathf::RoundToInt(engine::Random::Range(5.f, 10.f) / 5.f);
        animator->Play("TTG_situp_" + std::to_string(happy), 0, 0.f);
        co_await engine::WaitSeconds(1.5f);
    }

    if (character)
        engine::DORotate(*character->GetTransform(), Vector3(0.f, 90.f, 0.f), 0.25f).SetEase(engine::Ease::Linear);
    co_await engine::WaitSeconds(0.25f);

    // After a rejection of 1 or 2 no walk clip is started here, and the stand-up clip's state
    // carries on.
    if (!(refused && rejectionId != 0) && animator)
        animator->Play("TTG_walk1");
    if (character)
        engine::DOLocalMove(*character->GetTransform(), ExitPoint, 1.15f).SetEase(engine::Ease::Linear);
    // Slightly longer than the 1.15 s move, so the customer has arrived before being destroyed.
    co_await engine::WaitSeconds(1.3f);

    if (animator)
        animator->SetLayerWeight(1, 0.f);
    SetShown(likeBurst, false);
    SetShown(vipBurst, false);
    if (character)
        engine::Object::Destroy(character.Get());
    m_WalkingOut = nullptr;
    // Raised even if the customer vanished on the way, so listeners that wait for the end are not
    // left hanging.
    EventsManager::OnCharacterMovedOut.Invoke();
}

void LevelEndView::RestartGame(float delay)
{
    StartRoutine(Restart(delay));
}

// Stops the particle effects and hides the backdrop, choosing it by the same blur setting that
// Timeline used to show it.
void LevelEndView::ClearEffects()
{
    LevelEndRefs* screen = refs.Get();
    if (!screen)
        return;
    StopAndHide(screen->m_ConffetiParticle);
    StopAndHide(screen->m_MoneyShowerParticle);
    SetShown(isBlurSupported ? screen->m_BlurScreen : screen->m_NonBlurScreen, false);
}

// Waits, clears the post and hides the view, then ends the tweens and restarts the game. The order
// matters: a walk-out is completed before all tweens are killed, and RestartGame comes last so
// that tweens started for the new level survive.
engine::Routine LevelEndView::Restart(float delay)
{
    co_await engine::WaitSeconds(delay);
    if (characterAnimator)
    {
        Utils::CreateMaterialInstances(*characterAnimator->GetGameObject());
        co_await engine::NextFrame();
    }
    // Without a customer the post's effects still go.
    ClearEffects();
    Hide();
    // The killing of every tween must not stop a walk-out half-way across the room: it ends at
    // the door first.
    if (engine::GameObject* walking = m_WalkingOut.Get())
        engine::Tweens::Complete(walking->GetTransform());
    engine::Tweens::KillAll();
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->RestartGame();
}

void LevelEndView::RestartGameVIPCustomerSkipped(float delay)
{
    StartRoutine(RestartVIPCustomerSkipped(delay));
}

// The restart for a customer who was turned away. Display may not have run for them, so the world
// and the customer are looked up here; unlike Restart, it neither hides the view nor clears the
// post's effects.
engine::Routine LevelEndView::RestartVIPCustomerSkipped(float delay)
{
    GameplayWorldRefs* world = gameplayWorldRefs.Get();
    if (!world)
        if (const GameManager* manager = Singleton<GameManager>::Instance())
            if (const GameplayController* gameplay = manager->m_Gameplay.Get())
                world = gameplay->m_GameplayWorldRefs.Get();
    characterGO = nullptr;
    characterAnimator = nullptr;
    if (world)
    {
        // Stored so that WalkOut finds the bursts and the view keeps a current link to the world.
        gameplayWorldRefs = world;
        if (engine::Transform* customer = world->currentCharacter.Get())
        {
            characterGO = customer->GetGameObject();
            if (const auto* model = customer->GetGameObject()->GetComponent<CharacterModelRefs>())
                characterAnimator = model->m_characterAnimator;
            // Reparented before the wait, while the customer is still the world's current one.
            customer->SetParent(world->m_CharactersContainer.Get());
        }
    }
    co_await engine::WaitSeconds(delay);
    if (engine::GameObject* customer = characterGO.Get())
        Utils::CreateMaterialInstances(*customer);
    co_await engine::NextFrame();
    // As in Restart, the walk has to reach its end before KillAll would freeze it.
    if (engine::GameObject* walking = m_WalkingOut.Get())
        engine::Tweens::Complete(walking->GetTransform());
    engine::Tweens::KillAll();
    engine::Resources::UnloadUnusedAssets();
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->RestartGameVIPCustomerSkipped();
}

// Covers the links found at run time as well as refs, so a remap also reaches a customer already
// linked. The comment and name lists hold plain data and need nothing here.
void LevelEndView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(refs);
    remap(characterGO);
    remap(characterAnimator);
    remap(gameplayWorldRefs);
    remap(m_WalkingOut);
}
