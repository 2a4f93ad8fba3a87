/*
 * Runs the gift box screen, from the check that the current level has a gift to the handing of the
 * model to its cabinet slot. Display and AnimateOnOpen set up a closed box. A press on the
 * Get-skin button only raises an event; BeginOpening and GiftPackOpenAnimation are separate calls,
 * made in that order. The animation picks, saves and shows the skin through ShowTool, which leaves
 * it in selectedSkinToUnlock and its model in m_toolSkinUnlock. ToolToClosetTransition needs both,
 * so it has to come after that step.
 */
#include "game/salon/gifts/GiftPackView.h"

#include "engine/core/EventsRecord.h"
#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Layers.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/core/Singleton.h"
#include "game/core/SoundsController.h"
#include "game/dayloop/GameManager.h"
#include "game/salon/ToolSkinData.h"
#include "game/salon/ToolSkinView.h"
#include "game/salon/cabinet/ToolRackPosition.h"
#include "game/salon/unlocks/ToolsUnlockView.h"
#include "game/services/ads/AdsEventManager.h"
#include "game/services/ads/QuorvelKitAds.h"

#include <string>

using engine::Vector3;
using Ads = BK::SDKs::QuorvelKitAds;

namespace
{
GameManager* Manager()
{
    return Singleton<GameManager>::Instance();
}

// A type counts as unlocked when its entry is exactly 1. A missing entry reads as 0 and so as
// locked; type 5 reads the key "ToolUnlocked5".
bool ToolTypeUnlocked(int type)
{
    return engine::PlayerPrefs::GetInt("ToolUnlocked" + std::to_string(type), 0) == 1;
}
} // namespace

void GiftPackViewRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_BgImage);
    remap(m_BlurScreen);
    remap(m_TopSection);
    remap(m_MidSection);
    remap(m_BottomSection);
    remap(m_CloseButton);
    remap(m_GetSkin);
    remap(m_GiftBox);
    remap(m_GiftBoxLid);
    remap(m_GiftBoxAnimator);
    remap(m_Confetti);
    remap(toolsUnlockView);
    remap(giftNameText);
    remap(m_SkinStage);
}

ToolSkinData* GiftPackView::Catalogue() const
{
    const GameManager* manager = Manager();
    const ToolSkinView* view = manager ? manager->m_toolSkinView.Get() : nullptr;
    return view ? view->toolSkinDataObject.get() : nullptr;
}

void GiftPackView::Initialize()
{
    if (!m_GameData)
        if (GameManager* manager = Manager())
            m_GameData = manager->m_GameData;
    // Emptied first, because emplace would otherwise keep the rows of an earlier Initialize and
    // warn about each of them as a duplicate.
    m_GiftData.clear();
    if (GameDataController* data = m_GameData.Get())
    {
        toolsUnlockDataList = data->m_toolsUnlockData;
        for (const GiftData& row : data->m_GiftsData)
            if (!m_GiftData.emplace(row.UnlockLevel, row).second)
                engine::Debug::LogWarning("GiftPackView: level " + std::to_string(row.UnlockLevel) +
                                          " is listed twice in the gift table; its first row is kept");
    }
    ShowGiftPackScreen();
    _giftBoxRewardedButtonPressed = false;
}

bool GiftPackView::IsGiftLevel(int level) const
{
    return m_GiftData.contains(level);
}

bool GiftPackView::ShowGiftPackScreen()
{
    const GameDataController* data = m_GameData.Get();
    if (!data || !data->m_LevelData)
        return false;
    const int level = data->m_LevelData->m_LevelNumber;
    if (!IsGiftLevel(level))
        return false;
    // A level without a gift has returned by now, so rowIndex keeps the last gift level found. It
    // holds the level number, the key of m_GiftData, not a position in the table.
    rowIndex = level;
    return true;
}

// Applies the same two tests as PickSkinToUnlock, tool unlocked and skin exactly Locked, so true
// means that a pick from the same state finds a candidate. Change both together.
bool GiftPackView::SkinsAvailable() const
{
    const ToolSkinData* catalogue = Catalogue();
    if (!catalogue)
        return false;
    const auto locked = [](const std::vector<ToolSkin>& skins) {
        for (const ToolSkin& skin : skins)
            if (skin.toolSkinState == ToolSkinState::Locked)
                return true;
        return false;
    };
    for (const Tool& family : catalogue->tools)
        if (ToolTypeUnlocked(int(family.toolType)) && (locked(family.toolSkins) || locked(family.subTool.toolSkins)))
            return true;
    return false;
}

// The result points into the catalogue's own skin vectors, so it is good only while these are not
// resized or replaced. Main and sub-tool skins share one list, so a tool with more locked skins is
// drawn more often.
ToolSkin* GiftPackView::PickSkinToUnlock() const
{
    ToolSkinData* catalogue = Catalogue();
    if (!catalogue)
        return nullptr;
    std::vector<ToolSkin*> candidates;
    for (Tool& family : catalogue->tools)
    {
        if (!ToolTypeUnlocked(int(family.toolType)))
            continue;
        for (auto* list : {&family.toolSkins, &family.subTool.toolSkins})
            for (ToolSkin& skin : *list)
                if (skin.toolSkinState == ToolSkinState::Locked)
                    candidates.push_back(&skin);
    }
    if (candidates.empty())
        return nullptr;
    // With three candidates the index has to be 0, 1 or 2, which relies on Range leaving out its
    // upper bound. An empty list has returned above, as it has no valid index.
    return candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
}

void GiftPackView::OnEnable()
{
    GiftPackViewRefs* refs = m_Refs.Get();
    if (!refs)
        return;
    if (engine::Button* get = refs->m_GetSkin.Get())
        ExtensionMethods::AddListener(get->onClick, *get, [this] { GetSkinButtonPressed(); });
    if (engine::Button* close = refs->m_CloseButton.Get())
        ExtensionMethods::AddListener(close->onClick, *close, [this] { CloseButtonPressed(); });
}

// Without this, each enable would add one more listener and a single press would run its handler
// several times. Listeners added to these buttons elsewhere go too.
void GiftPackView::OnDisable()
{
    if (GiftPackViewRefs* refs = m_Refs.Get())
        for (engine::Button* button : {refs->m_GetSkin.Get(), refs->m_CloseButton.Get()})
            if (button)
                button->onClick.RemoveAllListeners();
}

// Tints the button by whether a rewarded video is ready at this moment, so it must run again when
// that changes; Display and the two RewardedVideo handlers do this.
void GiftPackView::SetGetSkinColour()
{
    GiftPackViewRefs* refs = m_Refs.Get();
    engine::Button* get = refs ? refs->m_GetSkin.Get() : nullptr;
    auto* image = get ? get->GetComponent<engine::Image>() : nullptr;
    if (!image)
        return;
    if (Ads::IsRewardedAdReady())
        ExtensionMethods::SetEnabledColor(*image);
    else
        ExtensionMethods::SetDisabledColor(*image);
}

void GiftPackView::Display()
{
    BaseUIScreen::Display();
    // Every showing may raise its own request, once.
    _giftBoxRewardedButtonPressed = false;
    m_Opened = false;
    SetGetSkinColour();
    if (GiftPackViewRefs* refs = m_Refs.Get())
    {
        ExtensionMethods::SetActive(refs->giftNameText, false);
        ExtensionMethods::SetActive(refs->m_GetSkin, true);
        ExtensionMethods::SetActive(refs->m_CloseButton, true);
    }
    AdsEventManager::RewardedVideoViewOpenEvent.Invoke();
}

void GiftPackView::AnimateOnOpen()
{
    GiftPackViewRefs* refs = m_Refs.Get();
    if (!refs)
        return;
    ExtensionMethods::SetActive(refs->m_BlurScreen, true);
    if (GameManager* manager = Manager())
        manager->OnEntryGUI(refs->m_BgImage.Get(), refs->m_TopSection.Get(), refs->m_MidSection.Get(),
                            refs->m_BottomSection.Get());
    if (engine::Button* close = refs->m_CloseButton.Get())
        close->SetInteractable(true);
    refs->GetGameObject()->SetActive(true);
    engine::Transform* box = refs->m_GiftBox.Get();
    if (!box)
        return;
    box->GetGameObject()->SetActive(true);
    // Undoes the last opening, which sent the lid up and left the animator in the open state.
    if (engine::Transform* lid = refs->m_GiftBoxLid.Get())
        lid->SetLocalPosition(Vector3(0.f, 0.f, -23.f));
    if (engine::Animator* animator = refs->m_GiftBoxAnimator.Get())
        animator->Play(IdleState, 0, 0.f);
    // The earlier loop is endless and may be in mid-punch, so it is killed before the scale is
    // reset; otherwise both would write the scale. One cycle is a second of rest and half a second
    // of punch around scale 2, repeated until it is killed.
    boxPunchSequence.Kill();
    box->SetLocalScale(Vector3(2.f));
    boxPunchSequence = engine::Tweens::Sequence()
                           .SetTarget(box)
                           .AppendInterval(1.f)
                           .Append(engine::DOPunchScale(*box, Vector3(0.5f), 0.5f, 3, 1.f))
                           .SetLoops(-1);
}

// The event goes out only when both flags are clear, and both are set by then. They have to be
// cleared together, as SetButtonStatus(false) does: either one left set stops the next press.
void GiftPackView::GetSkinButtonPressed()
{
    if (isRewardedButtonClicked)
    {
        engine::Debug::LogError("[ERR] Already Clicked");
        return;
    }
    isRewardedButtonClicked = true;
    if (_giftBoxRewardedButtonPressed)
        return;
    _giftBoxRewardedButtonPressed = true;
    engine::EventsRecord::Write("gift", {{"choice", "advert"}});
    OnGetSkinButtonClickEvent.Invoke();
}

void GiftPackView::CloseButtonPressed()
{
    // Switched off before the event, so that a quick second tap does not write a second record or
    // raise the event again. AnimateOnOpen switches it back on.
    if (GiftPackViewRefs* refs = m_Refs.Get())
        if (engine::Button* close = refs->m_CloseButton.Get())
            close->SetInteractable(false);
    engine::EventsRecord::Write("gift", {{"choice", "skip"}});
    OnCloseButtonClickEvent.Invoke();
}

void GiftPackView::SetButtonStatus(bool status)
{
    if (!status)
    {
        // No video was shown: a later press may ask again.
        isRewardedButtonClicked = false;
        _giftBoxRewardedButtonPressed = false;
        return;
    }
    if (GiftPackViewRefs* refs = m_Refs.Get())
    {
        ExtensionMethods::SetActive(refs->m_GetSkin, false);
        ExtensionMethods::SetActive(refs->m_CloseButton, false);
    }
}

// Must be asked before GiftPackOpenAnimation, which does not look at m_Opened itself: a second run
// would pick and save another skin. Display clears the mark.
bool GiftPackView::BeginOpening()
{
    const bool shown = m_UIObject && m_UIObject->GetGameObject()->ActiveInHierarchy();
    if (!shown || m_Opened)
    {
        engine::Debug::LogWarning(shown ? "GiftPackView: the box is already open" : "GiftPackView: a reward came after the gift box closed");
        return false;
    }
    m_Opened = true;
    return true;
}

// Takes 4.75 seconds: 1 before the skin appears, 0.75 until the box is hidden, then 2 and 1 before
// the tweens are stopped. The box and the model are held as Refs and tested after the waits, since
// either may be destroyed meanwhile.
engine::Routine GiftPackView::GiftPackOpenAnimation()
{
    GiftPackViewRefs* refs = m_Refs.Get();
    if (!refs)
        co_return;
    engine::Ref<engine::Transform> box = refs->m_GiftBox;
    boxPunchSequence.Kill();
    if (box)
        engine::Tweens::Kill(box.Get());
    if (engine::Animator* animator = refs->m_GiftBoxAnimator.Get())
        animator->Play(OpenState, 0, 0.f);
    co_await engine::WaitSeconds(1.f);

    SoundsController::PlaySound(SoundType::GiftOpen);
    if (engine::Transform* lid = refs->m_GiftBoxLid.Get())
        engine::DOMoveY(*lid, 50.f, 2.f);
    if (engine::ParticleSystem* confetti = refs->m_Confetti.Get(); confetti && !confetti->IsPlaying())
        confetti->Play();
    // Has to come before the name is set, because it fills selectedSkinToUnlock.
    ShowTool();
    if (selectedSkinToUnlock)
        ExtensionMethods::SetText(refs->giftNameText, selectedSkinToUnlock->skinName);
    ExtensionMethods::SetActive(refs->giftNameText, true);
    co_await engine::WaitSeconds(0.75f);

    if (box)
        box->GetGameObject()->SetActive(false);
    co_await engine::WaitSeconds(2.f);

    // A local Ref, because ToolToClosetTransition clears the member while the spin may still need
    // stopping. The rise is over by now: it lasts 1.7 seconds and 2.75 have passed since ShowTool.
    engine::Ref<engine::GameObject> copy = m_toolSkinUnlock;
    if (copy)
        engine::Tweens::Kill(copy->GetTransform());
    co_await engine::WaitSeconds(1.f);
    // The spin is endless and belongs to the child, so the kill on the root does not reach it.
    // Left running, it would keep turning the model in the cabinet.
    if (copy && copy->GetTransform()->ChildCount() > 0)
        engine::Tweens::Kill(copy->GetTransform()->GetChild(0));
}

void GiftPackView::ShowTool()
{
    ToolSkin* skin = PickSkinToUnlock();
    selectedSkinToUnlock = skin;
    const engine::GameObject* model = skin ? skin->objectForToolUnlocked.Get() : nullptr;
    if (!model)
    {
        engine::Debug::LogError("GiftPackView: no skin to give");
        return;
    }
    GiftPackViewRefs* refs = m_Refs.Get();
    engine::Transform* stage = refs && refs->m_SkinStage ? refs->m_SkinStage.Get() : GetTransform();
    engine::GameObject* copy = engine::Instantiate(*model, stage);
    copy->SetActive(true);
    engine::Transform* t = copy->GetTransform();
    // Position and rotation are world values set after parenting, so the stage's own transform
    // does not shift them. The scale set further down is local.
    t->SetPosition(SkinPosition);
    t->SetRotation(engine::QuaternionMath::Euler(30.f, 0.f, 0.f));
    m_toolSkinUnlock = copy;
    // Saved now: quitting during the opening keeps the skin.
    if (ToolSkinData* catalogue = Catalogue())
        catalogue->SetSkinActive(*skin);

    t->SetLocalScale(Vector3(SkinScale));
    ExtensionMethods::SetLayerRecursively(copy, engine::LayerMask::NameToLayer("UI"));
    if (t->ChildCount() > 0)
    {
        // The child spins while the root moves, so the two tweens do not write the same transform.
        // Relative, incremental loops add 360 degrees every two seconds, without a jump back. A
        // model without children just rises.
        engine::Transform* spinning = t->GetChild(0);
        engine::DOLocalRotate(*spinning, Vector3(0.f, 0.f, 360.f), 2.f, engine::RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    // Up to 3 in 0.25 seconds, a hold of 0.2, down to 0.5 in 0.25, then a one-second punch of the
    // child. The target is the root, so killing the root's tweens ends the punch as well.
    engine::Sequence rise = engine::Tweens::Sequence().SetTarget(t);
    rise.Append(engine::DOLocalMoveY(*t, 3.f, 0.25f)).AppendInterval(0.2f).Append(engine::DOLocalMoveY(*t, 0.5f, 0.25f));
    if (t->ChildCount() > 0)
        rise.Append(engine::DOPunchScale(*t->GetChild(0), Vector3(0.5f), 1.f, 4, 1.f));
}

int GiftPackView::ToolToClosetTransition()
{
    engine::GameObject* copy = m_toolSkinUnlock.Get();
    if (!copy || !selectedSkinToUnlock)
    {
        engine::Debug::LogError("No Tool Skin Unlocked!");
        return 0;
    }
    engine::Transform* t = copy->GetTransform();
    // Parented first, because the pose below is local to the rack. It is where the slot's move
    // starts from.
    t->SetParent(rackTransform.Get(), true);
    ExtensionMethods::SetLayerRecursively(copy, GameConst::SalonLayer());
    t->SetLocalPosition(Vector3(11.f, -471.f, 76.f));
    t->SetLocalRotation(engine::QuaternionMath::Euler(90.f, -90.f, -90.f));
    t->SetLocalScale(Vector3(2.f));

    GiftPackViewRefs* refs = m_Refs.Get();
    ToolsUnlockView* unlock = refs ? refs->toolsUnlockView.Get() : nullptr;
    ToolRackPosition* slot = unlock ? unlock->SlotFor(selectedSkinToUnlock->toolType) : nullptr;
    // A sub-tool shares the slot of its tool type but has its own anchor. The same flag picks the
    // Move method below, and the two choices have to agree.
    engine::Transform* anchor = slot ? (selectedSkinToUnlock->isSubTool ? slot->subToolAnchor.Get() : slot->toolAnchor.Get()) : nullptr;
    if (!anchor)
    {
        engine::Debug::LogError("GiftPackView: no cabinet slot for the " + selectedSkinToUnlock->skinName + " skin");
        return 2;
    }
    if (selectedSkinToUnlock->isSubTool)
        slot->MoveSubToolToPosition(*copy, *anchor, slot->Lock.Get(), slot->lockIcon.Get());
    else
        slot->MoveToolToPosition(*copy, *anchor, slot->Lock.Get(), slot->lockIcon.Get());
    // Cleared after the move, which still needs the skin's isSubTool; from here another call
    // returns 0.
    selectedSkinToUnlock = nullptr;
    // The copy is the slot's model now.
    m_toolSkinUnlock = nullptr;
    return 2;
}

void GiftPackView::Hide()
{
    if (GiftPackViewRefs* refs = m_Refs.Get())
        ExtensionMethods::SetActive(refs->m_BlurScreen, false);
    BaseUIScreen::Hide();
}

// Counts unlocked tool types from 0 to 8, not skins: with types 0 and 5 unlocked the result is 2.
int GiftPackView::CountSkinsToUnlock() const
{
    int count = 0;
    for (int type = 0; type <= 8; ++type)
        if (ToolTypeUnlocked(type))
        {
            engine::Debug::LogError(std::to_string(engine::PlayerPrefs::GetInt("ToolUnlocked" + std::to_string(type), 0)));
            ++count;
        }
    return count;
}

// Gives a type's position in the kTypes table of IsToolUnlocked, so the two must change together:
// type 5 gives 3, and kTypes[3] is 5.
int GiftPackView::IndexConvertor(int type)
{
    switch (type)
    {
    case 0: return 0;
    case 8: return 1;
    case 1: return 2;
    case 5: return 3;
    default: return -1;
    }
}

// Not the inverse of IndexConvertor: index 1 gives type 0 here, the index for which IsSubTool is
// true, while IndexConvertor gives 1 for type 8.
int GiftPackView::ToolIndexToToolTypeConvertor(int index)
{
    switch (index)
    {
    case 0:
    case 1: return 0;
    case 2: return 1;
    case 3: return 5;
    default: return -1;
    }
}

bool GiftPackView::CheckTool(int type)
{
    return ToolTypeUnlocked(type);
}

// The key uses the converted index, not the type: type 5 reads "ToolType3". A missing entry reads
// as 0 and passes.
bool GiftPackView::CheckSkins(int type)
{
    return engine::PlayerPrefs::GetInt("ToolType" + std::to_string(IndexConvertor(type)), 0) < 3;
}

// Index 1, for example, stands for type 8 and needs "ToolUnlocked8" at 1 and "ToolType1" below 3.
bool GiftPackView::IsToolUnlocked(int index) const
{
    static constexpr int kTypes[] = {0, 8, 1, 5};
    if (index < 0 || index > 3)
        return false;
    const int type = kTypes[index];
    return CheckTool(type) && CheckSkins(type);
}

void GiftPackView::RewardedVideoLoaded(const std::string& /*msg*/)
{
    SetGetSkinColour();
}

void GiftPackView::RewardedVideoLoadFailed(const std::string& /*msg*/, int /*errorCode*/)
{
    SetGetSkinColour();
}

// Covers the Ref members of this class, so a new one needs its own line here. selectedSkinToUnlock
// is a plain pointer and is not remapped.
void GiftPackView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(m_Refs);
    remap(m_GameData);
    remap(rackTransform);
    remap(m_toolSkinUnlock);
}
