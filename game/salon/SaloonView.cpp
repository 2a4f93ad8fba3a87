// The decoration screen: the three group buttons, purchases for cash or diamonds, the video
// window after a paid level, the stored progress and the screen's own buttons.
#include "game/salon/SaloonView.h"

#include "engine/core/EventsRecord.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/character/camera/CameraController.h"
#include "game/core/BKPrefs.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/core/HapticsController.h"
#include "game/core/Singleton.h"
#include "game/core/SoundsController.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/salon/decor/SaloonDecorationGroupUpgradeButton.h"
#include "game/salon/decor/SaloonViewRefs.h"
#include "game/salon/decor/SaloonWorldViewRefs.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/services/ads/AdsEventManager.h"
#include "game/services/ads/QuorvelKitAds.h"
#include "game/wordgame/host/WordGameWrapper.h"

#include <algorithm>

namespace
{
constexpr float kSlideDistance = 500.f;

std::string GroupName(SaloonDecorationGroupType group) { return std::string(SaloonDecorationGroupName(group)); }

// The three keys under which a group's progress is stored. Changing their wording, or a group's
// name, would make LoadUpgrades miss saved progress and start that group from its defaults.
std::string LevelKey(SaloonDecorationGroupType group) { return "Saloon_" + GroupName(group) + "_Level"; }
std::string AdTimeKey(SaloonDecorationGroupType group) { return "Saloon_" + GroupName(group) + "_ShowAdForTime"; }
std::string UpgradesKey(SaloonDecorationGroupType group) { return "Saloon_" + GroupName(group) + "_UpgradesBeforeAd"; }

// A plain cast without a range check, so callers pass indices below SaloonDecorationGroupCount.
// The same number also selects the widget in upgradeButtons, so that list has to follow the order
// of the enum.
SaloonDecorationGroupType GroupAt(int index) { return SaloonDecorationGroupType(index); }

void BindButton(const engine::Ref<engine::Button>& button, std::function<void()> action)
{
    if (engine::Button* target = button.Get())
        ExtensionMethods::AddListener(target->onClick, *target, std::move(action));
}

void UnbindButton(const engine::Ref<engine::Button>& button)
{
    // Clears every listener on the button, including those added elsewhere.
    if (engine::Button* target = button.Get())
        target->onClick.RemoveAllListeners();
}

void RemoveHandlers(SaloonDecorationGroupUpgradeButton* widget)
{
    if (widget && widget->button)
        widget->button->onClick.RemoveAllListeners();
}

GameManager* Manager() { return Singleton<GameManager>::Instance(); }
} // namespace

// Loading comes first, so that saloonUpgradeGroupData is filled before the upgrades are applied.
void SaloonView::Initialize()
{
    LoadUpgrades();
    ApplyUpgradesOnLoad();
}

// Binds only the screen's own buttons, and OnDisable takes the handlers off again so that they
// don't pile up. The group buttons are bound in UpdateView instead, because a maxed group gets no
// handler.
void SaloonView::OnEnable()
{
    if (SaloonViewRefs* refs = m_ViewRefs.Get())
    {
        BindButton(refs->m_CloseButton, [this] { CloseButtonClicked(); });
        BindButton(refs->m_StartNextDayButton, [this] { StartDayButtonClicked(); });
        BindButton(refs->m_WordGameButton, [this] { WordGameButtonClicked(); });
    }
}

void SaloonView::OnDisable()
{
    if (SaloonViewRefs* refs = m_ViewRefs.Get())
    {
        UnbindButton(refs->m_CloseButton);
        UnbindButton(refs->m_StartNextDayButton);
        UnbindButton(refs->m_WordGameButton);
    }
}

// UpdateView runs on each display, so labels, video windows and handlers are rebuilt from the
// stored levels every time the screen opens.
void SaloonView::Display()
{
    BaseUIScreen::Display();
    UpdateView();
    if (CameraController* camera = m_CamController.Get(); camera && !camera->isSaloonView)
        camera->SetSaloonView(true);
    SetBackButtonState(true);
    AdsEventManager::RewardedVideoViewOpenEvent.Invoke();
    CheckForWordGameButton();
    BK::SDKs::QuorvelKitAds::HideBanner();
}

void SaloonView::Hide()
{
    BaseUIScreen::Hide();
    if (CameraController* camera = m_CamController.Get())
        camera->SetSaloonView(false);
}

// ---------------------------------------------------------------------------------------------
// Levels and prices

SaloonDecorationGroupUpgradeButton* SaloonView::Button(int index) const
{
    const SaloonViewRefs* refs = m_ViewRefs.Get();
    // Out-of-range indices give null rather than a fault. CompletePaidUpgrade relies on this when
    // GetRandomButtonIndex answers -1.
    if (!refs || index < 0 || index >= int(refs->upgradeButtons.size()))
        return nullptr;
    return refs->upgradeButtons[size_t(index)].Get();
}

// The first table entry for the group wins and null entries are skipped. Null comes back when the
// group has no entry.
const SaloonDecorationGroupUpgradeData* SaloonView::Order(SaloonDecorationGroupType group) const
{
    for (const auto& order : groupUpgradeScriptables)
        if (order && order->groupType == group)
            return order.get();
    return nullptr;
}

int SaloonView::OrderLength(SaloonDecorationGroupType group) const
{
    const SaloonDecorationGroupUpgradeData* order = Order(group);
    // A group without an order counts as length 0, which makes IsMaxed true for it.
    return order ? int(order->upgradeOrder.size()) : 0;
}

bool SaloonView::IsDiamondGroup(SaloonDecorationGroupType group) const
{
    return GameConst::IsDiamondUpgradesMetaFile && group == SaloonDecorationGroupType::Decor;
}

// How many entries of the order are installed once the given level is reached; -1 means nothing
// bought yet. A cash group gains one item per level, so level 2 gives 3 items. A diamond group
// gains DecorItemsCount per level, so level 1 gives twice that number. Both are cut to the order's
// length.
int SaloonView::ItemsAtLevel(SaloonDecorationGroupType group, int level) const
{
    if (level < 0)
        return 0;
    const int n = OrderLength(group);
    return std::min(IsDiamondGroup(group) ? DecorItemsCount * level + DecorItemsCount : level + 1, n);
}

// Labels and purchases both take the row found by its group, so a reordered table never charges
// another price than the one shown.
std::optional<int> SaloonView::NextPrice(SaloonDecorationGroupType group) const
{
    const GameDataController* data = m_GameData.Get();
    const auto found = saloonUpgradeGroupData.find(group);
    if (!data || found == saloonUpgradeGroupData.end())
        return std::nullopt;
    // The current level is a zero-based index starting at -1, so a group with nothing bought reads
    // prices[0]. No value means there is no price row or the row has run out, which IsMaxed treats
    // as the end of the group.
    const int next = found->second.currentLevel + 1;
    for (const SaloonUpgradePriceModel& row : data->m_SaloonUpgrades)
        if (row.groupType == group)
            return next >= 0 && next < int(row.prices.size()) ? std::optional<int>(row.prices[size_t(next)]) : std::nullopt;
    return std::nullopt;
}

bool SaloonView::IsMaxed(SaloonDecorationGroupType group) const
{
    const auto found = saloonUpgradeGroupData.find(group);
    const int level = found != saloonUpgradeGroupData.end() ? found->second.currentLevel : -1;
    const int n = OrderLength(group);
    // True when the level already covers the whole order. With an order of 5 items, a cash group
    // is done at level 4, since 4 + 1 >= 5. A missing price ends the group as well, so a group
    // that is not maxed is sure to have a NextPrice.
    const bool ordered = IsDiamondGroup(group) ? DecorItemsCount * level + DecorItemsCount >= n : level + 1 >= n;
    return ordered || !NextPrice(group);
}

// ---------------------------------------------------------------------------------------------
// The screen

void SaloonView::UpdateView()
{
    // Read once, so that the windows of all groups are measured against the same moment.
    const DateTime now = DateTime::Now();
    int inAdMode = 0;
    for (int i = 0; i < SaloonDecorationGroupCount; ++i)
    {
        SaloonDecorationGroupUpgradeButton* widget = Button(i);
        const SaloonDecorationGroupType group = GroupAt(i);
        SaloonUpgradeGroupData& data = saloonUpgradeGroupData[group];
        if (!widget)
            continue;
        widget->isDiamondUpgrade = IsDiamondGroup(group);
        // The handlers go before any rebinding. Otherwise each display would add another one and a
        // single click would buy several levels.
        RemoveHandlers(widget);

        engine::Transform* transform = widget->GetTransform();
        // The resting position is taken only the first time. Reading it again while a slide is
        // still running would store a point on the way and shift the button for good.
        if (!widget->hasRestLocalX)
        {
            widget->restLocalX = transform->LocalPosition().x;
            widget->hasRestLocalX = true;
        }
        // A slide left over from an earlier display would fight the new one over the same
        // transform.
        engine::Tweens::Kill(transform);
        engine::Vector3 start = transform->LocalPosition();
        start.x = widget->restLocalX + kSlideDistance;
        transform->SetLocalPosition(start);
        // The buttons enter one after another. The third has i = 2, so its slide starts after 0.2
        // seconds and then passes 0.21 to PlayDelayedSound.
        const float soundDelay = float(i + 1) * 0.07f;
        engine::DOLocalMoveX(*transform, widget->restLocalX, 0.5f)
            .SetDelay(float(i) * 0.1f)
            .OnStart([weak = engine::Ref<SaloonDecorationGroupUpgradeButton>(widget), soundDelay] {
                // The slide starts later than this call, so the widget may be gone or hidden by
                // then; the sound is skipped in that case.
                if (weak && weak->GetGameObject()->ActiveInHierarchy())
                    SoundsController::PlayDelayedSound(SoundType::UpgradeButtonIn, soundDelay);
            });

        const bool maxed = IsMaxed(group);
        // The group ended because a price is missing, not because its items ran out. The level
        // logged is one-based: at currentLevel 1 the price of level 3 is missing.
        if (maxed && ItemsAtLevel(group, data.currentLevel) < OrderLength(group))
            engine::Debug::LogWarning("SaloonView: no price for " + GroupName(group) + " level " +
                                      std::to_string(data.currentLevel + 2) + "; the group counts as maxed");
        // A window needs at least one paid level since the last reset and an end time still ahead.
        // Groups are taken in index order, so the lower indices keep their windows when there are
        // more than MaxGroupsInAdMode.
        if (data.upgradesBeforeAdsButton >= 1 && now < data.timeForAdButton)
        {
            // A maxed group has no next level to offer, so it holds no window.
            if (inAdMode < MaxGroupsInAdMode && !maxed)
            {
                widget->SetAdsState(true);
                ++inAdMode;
            }
            else
            {
                // Setting the end to now closes the window, since the test above asks for a
                // strictly later time. Saving keeps it closed after a restart.
                data.timeForAdButton = now;
                SaveUpgrades();
            }
        }
        if (maxed)
        {
            // Skips the binding below; with the old handlers removed above, a maxed button does
            // nothing when clicked.
            widget->SetMaxed();
            continue;
        }
        RefreshLabels(i);
        BindUpgradeButton(i);
    }
}

void SaloonView::BindUpgradeButton(int index)
{
    SaloonDecorationGroupUpgradeButton* widget = Button(index);
    if (!widget || !widget->button)
        return;
    widget->button->onClick.AddListener([this, index] {
        engine::Debug::Log("Decoration Type: " + GroupName(GroupAt(index)));
        OnUpgradeSaloonGroupClicked(index);
    });
}

// Shows the next level and its price, or the maxed face. Called after each level gained as well as
// on display, so a group that has just reached its end also loses its click handler here.
void SaloonView::RefreshLabels(int index)
{
    SaloonDecorationGroupUpgradeButton* widget = Button(index);
    if (!widget)
        return;
    const SaloonDecorationGroupType group = GroupAt(index);
    if (IsMaxed(group))
    {
        widget->SetMaxed();
        RemoveHandlers(widget);
        return;
    }
    const int level = saloonUpgradeGroupData[group].currentLevel;
    // Dereferenced without a check because IsMaxed has just returned false, which it does only
    // when a price exists.
    const int price = *NextPrice(group);
    // The label names the level on offer, counted from one: currentLevel -1 shows "Level1" and 0
    // shows "Level2".
    ExtensionMethods::SetText(widget->level, "Level" + std::to_string(level + 2));
    widget->priceValue = float(price);
    std::string label = "$";
    label += std::to_string(price);
    ExtensionMethods::SetText(widget->price, std::move(label));
    widget->CheckButtonStatus();
}

void SaloonView::ShakeButton(int index)
{
    if (SaloonDecorationGroupUpgradeButton* widget = Button(index))
        engine::DOShakeScale(*widget->GetTransform(), 0.1f, engine::Vector3(0.2f), 10, 90.f, true);
}

// One click leads to one of three paths: a video, a diamond purchase or a cash purchase. The video
// path ends here and goes on in OnUpgradeVideo; the paid paths charge first, then raise the level
// through CompletePaidUpgrade and install the items.
void SaloonView::OnUpgradeSaloonGroupClicked(int type)
{
    SaloonDecorationGroupUpgradeButton* widget = Button(type);
    if (!widget)
    {
        engine::Debug::LogError("SaloonView: no upgrade button " + std::to_string(type));
        return;
    }
    const SaloonDecorationGroupType group = GroupAt(type);
    engine::Debug::Log("Upagrade Saloon Clicked: Decoration Group Types =  " + GroupName(group));
    GameDataController* data = m_GameData.Get();
    if (!data)
        return;

    // Checked before any price, so a group in its video window never charges cash or diamonds.
    if (widget->upgradeWithAd)
    {
        ShakeButton(type);
        HapticsController::LowHapticImpact();
        // The level is raised only in the callback. Nothing is changed or saved when no video can
        // be shown.
        const auto reward = BK::SDKs::QuorvelKitAds::Bind<SaloonView>(
            this, [type](SaloonView& view, bool watched) { view.OnUpgradeVideo(type, watched); });
        if (!BK::SDKs::QuorvelKitAds::ShowRewardedAd(UpgradePlacement, reward))
        {
            if (m_mainMenuView)
                m_mainMenuView->ShowVideoNotLoadedYetMessage();
            engine::Debug::Log("Upgrade Saloon Clicked: no video to show");
        }
        return;
    }

    // Read before the level goes up, since NextPrice would answer for the following level
    // afterwards.
    const std::optional<int> price = NextPrice(group);
    if (!price || IsMaxed(group))
        return;
    SaloonViewRefs* refs = m_ViewRefs.Get();
    engine::Text* floater = refs ? refs->notEnoughCash.Get() : nullptr;
    bool paid = false;
    if (widget->isDiamondUpgrade)
    {
        if (data->Diamonds() >= *price)
        {
            data->DeductDiamonds(*price, "decoration");
            engine::EventsRecord::Write("upgrade", {{"group", GroupName(group)}, {"diamonds", *price}});
            if (GameManager* manager = Manager())
                manager->UpdateDiamonds(false);
            engine::Debug::Log("Upgrade Saloon Clicked: Deduct Diamonds");
            paid = true;
        }
        // The text is set whether or not the purchase went through, but the floater is shown only
        // in the unpaid branch at the end. The cash path does the same with its own wording, as
        // both share one text.
        if (floater)
            floater->SetText("Not Enough Diamonds!");
        if (paid)
        {
            CompletePaidUpgrade(type);
            // Read after CompletePaidUpgrade, so this is the new level.
            const int level = saloonUpgradeGroupData[group].currentLevel;
            RefreshLabels(type);
            const SaloonDecorationGroupUpgradeData* order = Order(group);
            // A diamond level covers several items, so FinishLevel with its single item doesn't
            // fit here. The loop starts at 0 and applies the items of earlier levels again,
            // without animation. ItemsAtLevel never exceeds the order's length, which keeps the
            // index in range.
            for (int i = 0; order && i < ItemsAtLevel(group, level); ++i)
            {
                engine::Debug::Log("SaloonView: diamond upgrade installs item " + std::to_string(i) + " of " + GroupName(group));
                ApplyUpgrade(order->upgradeOrder[size_t(i)], false);
            }
        }
    }
    else
    {
        paid = data->m_Cash >= *price;
        engine::Debug::Log(std::string("Upgrade Saloon Clicked: CanUnlock is ") + (paid ? "True" : "False"));
        if (paid)
        {
            // SaveCash takes a change rather than a total, hence the negative price.
            data->SaveCash(-*price, "decoration");
            engine::EventsRecord::Write("upgrade", {{"group", GroupName(group)}, {"cost", *price}});
            if (GameManager* manager = Manager())
                manager->UpdateCash();
        }
        if (floater)
            floater->SetText("Not Enough Cash!");
        if (paid)
        {
            CompletePaidUpgrade(type);
            FinishLevel(type, true);
        }
    }
    if (!paid)
    {
        SoundsController::PlaySound(SoundType::DisabledClick);
        ShowNotEnoughCashFloater();
    }
}

// After a paid level: the next one is offered for a video for 12 hours, unless there is none.
void SaloonView::CompletePaidUpgrade(int index)
{
    HapticsController::LowHapticImpact();
    ShakeButton(index);
    const SaloonDecorationGroupType group = GroupAt(index);
    SaloonUpgradeGroupData& data = saloonUpgradeGroupData[group];
    // A count of at least 1 is what lets UpdateView keep the video window after the screen is
    // reopened.
    ++data.upgradesBeforeAdsButton;
    ++data.currentLevel;
    // Must follow the increment: the question is whether anything is left after the level just
    // bought. A group that has reached its end opens no window and pushes no other group out of
    // one.
    const bool maxedNow = IsMaxed(group);
    if (!maxedNow)
    {
        // Counts the other groups only, so this one's own state does not affect the answer.
        const bool roomForIt = CanShowAdUpgradeForButton(index);
        if (SaloonDecorationGroupUpgradeButton* widget = Button(index))
            widget->SetAdsState(true);
        data.timeForAdButton = DateTime::Now().AddSeconds(AdWindowSeconds);
        if (!roomForIt)
        {
            // With the limit reached, one other unfinished group is drawn and its window closed to
            // make room. The draw gives -1 when there is none, and then Button returns null and
            // nothing is closed.
            const int evicted = GetRandomButtonIndex(index);
            if (SaloonDecorationGroupUpgradeButton* other = Button(evicted))
            {
                other->SetAdsState(false);
                saloonUpgradeGroupData[GroupAt(evicted)].timeForAdButton = DateTime::Now();
                other->CheckButtonStatus();
            }
        }
    }
    // Saved last, so that the new level, the new window and a window closed for it are stored
    // together.
    SaveUpgrades();
}

// The new level's labels (or the maxed face) and its item, installed.
void SaloonView::FinishLevel(int index, bool installAnimated)
{
    const SaloonDecorationGroupType group = GroupAt(index);
    const int level = saloonUpgradeGroupData[group].currentLevel;
    RefreshLabels(index);
    const SaloonDecorationGroupUpgradeData* order = Order(group);
    // For cash groups the level doubles as the index of its item, so reaching level 2 installs
    // upgradeOrder[2]. Earlier items are not applied again.
    if (order && level >= 0 && level < int(order->upgradeOrder.size()))
        ApplyUpgrade(order->upgradeOrder[size_t(level)], installAnimated);
}

void SaloonView::OnUpgradeVideo(int index, bool watched)
{
    // A video that was not watched to its reward leaves the level and the window as they were, so
    // the offer can be tried again.
    if (!watched)
        return;
    engine::Debug::Log("Upgrade Saloon Clicked: Show Ad");
    const SaloonDecorationGroupUpgradeData* order = Order(GroupAt(index));
    if (order)
        GiveUpgradeRewardOnComplete(saloonUpgradeGroupData[GroupAt(index)], *order);
}

// The counterpart of CompletePaidUpgrade for a watched video: it raises the level without charging
// and closes the window instead of opening one. The data is taken by reference because the entry
// in the map itself has to change before SaveUpgrades writes it.
void SaloonView::GiveUpgradeRewardOnComplete(SaloonUpgradeGroupData& upgradeData,
                                             const SaloonDecorationGroupUpgradeData& objectsData)
{
    const int index = int(upgradeData.type);
    if (SaloonDecorationGroupUpgradeButton* widget = Button(index))
        widget->SetAdsState(false);
    upgradeData.timeForAdButton = DateTime::Now();
    // Back to zero, so the group needs another paid level before a new window can open.
    upgradeData.upgradesBeforeAdsButton = 0;
    ++upgradeData.currentLevel;
    SaveUpgrades();
    // Follows the increment, so the label shows the next price, or the maxed face if this was the
    // last level.
    RefreshLabels(index);
    const int level = upgradeData.currentLevel;
    if (level >= 0 && level < int(objectsData.upgradeOrder.size()))
        ApplyUpgrade(objectsData.upgradeOrder[size_t(level)], true);
}

// True while fewer than MaxGroupsInAdMode other groups show a video button. The state is read from
// the widgets, not from the stored times.
bool SaloonView::CanShowAdUpgradeForButton(int type) const
{
    int others = 0;
    for (int i = 0; i < SaloonDecorationGroupCount; ++i)
        if (const SaloonDecorationGroupUpgradeButton* widget = Button(i); i != type && widget && widget->upgradeWithAd)
            ++others;
    return others < MaxGroupsInAdMode;
}

int SaloonView::GetRandomButtonIndex(int group) const
{
    // This first pass makes sure that the loop below can end. Without an eligible group, the draws
    // would be rejected forever.
    bool any = false;
    for (int i = 0; i < SaloonDecorationGroupCount; ++i)
        any = any || (i != group && !IsMaxed(GroupAt(i)));
    if (!any)
        return -1;
    for (;;)
    {
        // Draws until an eligible group comes up, which gives each of them the same chance. If
        // group 0 has just been paid for and group 1 is maxed, only 2 is accepted.
        const int draw = engine::Random::Range(0, SaloonDecorationGroupCount);
        if (draw != group && !IsMaxed(GroupAt(draw)))
            return draw;
    }
}

// Closes the video windows of all groups and clears their paid counts for the next day. The levels
// bought are kept.
void SaloonView::ResetOnDayEnd()
{
    const DateTime now = DateTime::Now();
    for (int i = 0; i < SaloonDecorationGroupCount; ++i)
    {
        SaloonUpgradeGroupData& data = saloonUpgradeGroupData[GroupAt(i)];
        data.timeForAdButton = now;
        data.upgradesBeforeAdsButton = 0;
        if (SaloonDecorationGroupUpgradeButton* widget = Button(i))
            widget->SetAdsState(false);
    }
    SaveUpgrades();
}

void SaloonView::LoadUpgrades()
{
    saloonUpgradeGroupData.clear();
    for (int i = 0; i < SaloonDecorationGroupCount; ++i)
    {
        const SaloonDecorationGroupType group = GroupAt(i);
        SaloonUpgradeGroupData data;
        data.type = group;
        // A group never saved starts at -1, below the first level, so that its first purchase
        // reaches level 0.
        data.currentLevel = engine::PlayerPrefs::GetInt(LevelKey(group), -1);
        // An unreadable date must not stop the loading. The group keeps the default time, and its
        // level and paid count are still loaded.
        try
        {
            data.timeForAdButton = BKPrefs::GetDate(AdTimeKey(group), DateTime());
        }
        catch (const std::exception&)
        {
            engine::Debug::LogWarning("SaloonView: " + AdTimeKey(group) + " is no date; the window is closed");
        }
        data.upgradesBeforeAdsButton = engine::PlayerPrefs::GetInt(UpgradesKey(group), 0);
        saloonUpgradeGroupData[group] = data;
    }
}

// Writes all three values of every group in the map, under the same keys that LoadUpgrades reads.
void SaloonView::SaveUpgrades() const
{
    for (const auto& [group, data] : saloonUpgradeGroupData)
    {
        engine::PlayerPrefs::SetInt(LevelKey(group), data.currentLevel);
        BKPrefs::SetDate(AdTimeKey(group), data.timeForAdButton);
        engine::PlayerPrefs::SetInt(UpgradesKey(group), data.upgradesBeforeAdsButton);
    }
}

void SaloonView::ShowNotEnoughCashFloater()
{
    HapticsController::HeavyHapticImpact();
    SaloonViewRefs* refs = m_ViewRefs.Get();
    engine::Text* floater = refs ? refs->notEnoughCash.Get() : nullptr;
    auto* rect = floater ? dynamic_cast<engine::RectTransform*>(floater->GetTransform()) : nullptr;
    if (!rect)
        return;
    // The fade runs on the text and the move on its transform, so both are stopped. Repeated
    // clicks then restart the floater from its first position instead of mixing two runs.
    engine::Tweens::Kill(floater);
    engine::Tweens::Kill(rect);
    rect->SetAnchoredPosition({0.f, 200.f});
    // The previous run faded the text to zero, so it has to be made opaque again before it is
    // shown.
    floater->SetColor(ExtensionMethods::SetAlpha(floater->GetColor(), 1.f));
    floater->GetGameObject()->SetActive(true);
    engine::DOAnchorPosY(*rect, 500.f, 1.5f).SetEase(engine::Ease::OutCubic).OnComplete([weak = engine::Ref<engine::Text>(floater)] {
        if (weak)
            weak->GetGameObject()->SetActive(false);
    });
    // Ends 0.1 seconds before the move, so the text is already invisible when the move's
    // completion switches it off.
    engine::DOFade(*floater, 0.f, 1.4f).SetEase(engine::Ease::InQuart);
}

// The close and start buttons exclude each other: true shows the close button, false the one that
// starts the day. Display always asks for the close button.
void SaloonView::SetBackButtonState(bool state)
{
    if (SaloonViewRefs* refs = m_ViewRefs.Get())
    {
        ExtensionMethods::SetActive(refs->m_CloseButton, state);
        ExtensionMethods::SetActive(refs->m_StartNextDayButton, !state);
    }
}

void SaloonView::CheckForWordGameButton()
{
    SaloonViewRefs* refs = m_ViewRefs.Get();
    const GameDataController* data = m_GameData.Get();
    // Without game data the button stays hidden, just as when the word game is still locked.
    if (refs)
        ExtensionMethods::SetActive(refs->m_WordGameButton, data && data->WordGameUnlocked());
}

// ---------------------------------------------------------------------------------------------
// Buttons

void SaloonView::CloseButtonClicked()
{
    HapticsController::LowHapticImpact();
    // The screen is hidden before the manager is looked up, so it closes even when there is no
    // manager to tell.
    Hide();
    GameManager* manager = Manager();
    if (!manager)
        return;
    if (manager->isVIPLevel && m_mainMenuView)
        m_mainMenuView->SetVIPBackgroundBlur(true);
    const GameplayController* gameplay = manager->m_Gameplay.Get();
    CameraController* camera = m_CamController.Get();
    // With no level under way, or no camera, there is no view to travel back to, so the manager is
    // told at once. Otherwise it is told only when the 1.5 second camera move has finished.
    if (!gameplay || !gameplay->isGameStarted || !camera)
    {
        manager->OnHideSaloonDecor();
        return;
    }
    // The callback runs after the move, so it holds a Ref and checks it rather than keeping the
    // raw pointer.
    camera->SaloonToGameCameraTransition(1.5f, engine::Ease::OutCubic, [manager = engine::Ref<GameManager>(manager)] {
        if (manager)
            manager->OnHideSaloonDecor();
    });
    SoundsController::PlaySound(SoundType::SceneTransition);
}

void SaloonView::StartDayButtonClicked()
{
    HapticsController::LowHapticImpact();
    // The next level is requested before this screen hides. Without a main menu the screen just
    // closes.
    if (m_mainMenuView)
        m_mainMenuView->StartNextLevel();
    Hide();
}

void SaloonView::WordGameButtonClicked()
{
    WordGameWrapper::Show(this, {});
}

// A new engine::Ref member of this screen has to be added here too, or it is left out of the
// remapping.
void SaloonView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(m_ViewRefs);
    remap(m_WorldViewRefs);
    remap(m_GameData);
    remap(m_CamController);
    remap(m_mainMenuView);
}
