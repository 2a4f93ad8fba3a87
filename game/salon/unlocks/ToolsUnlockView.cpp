/*
 * Tracks progress towards the next tool in a list ordered by unlock level, reveals the tool when
 * its level is reached and then moves the model into the cabinet. Display recomputes the
 * percentages and, at 100, builds the spinning model that Update turns. The buttons hide the
 * screen and raise m_PlayToolCabinetAnimation. ToolToClosetTransition hands the model to its slot
 * and advances currentToolToUnlockIndex, which later progress is measured from. Initialize
 * separately fills the cabinet slots from the current level.
 */
#include "game/salon/unlocks/ToolsUnlockView.h"

#include "engine/core/EventsRecord.h"
#include "engine/math/Random.h"
#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/Find.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Layers.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Renderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/core/SoundsController.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/salon/ToolSkinView.h"
#include "game/salon/cabinet/ToolRackPosition.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/salon/unlocks/ToolsUnlockRefs.h"
#include "game/services/ads/QuorvelKitAds.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Vector3;
using Ads = BK::SDKs::QuorvelKitAds;

namespace
{
// Searches for the manager on each call and can give null, so callers test the result.
GameManager* Manager()
{
    return engine::FindObjectOfType<GameManager>();
}

void SetTextAlphaNow(engine::Text& text, float alpha)
{
    text.SetColor(ExtensionMethods::SetAlpha(text.GetColor(), alpha));
}

// An endless turn of 360 degrees about the local z axis every `seconds`.
engine::Tween SpinAboutZ(engine::Transform& transform, float seconds)
{
    // Relative motion with incremental loops makes each turn start where the last one ended. The
    // loop count of -1 never finishes, so the tween runs until it is killed.
    return engine::DOLocalRotate(transform, Vector3(0.f, 0.f, 360.f), seconds, engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}
} // namespace

void ToolsUnlockView::Awake()
{
    ToolsUnlockRefs* refs = m_Refs.Get();
    if (!refs)
        return;
    if (engine::Button* unlock = refs->m_UnlockButton.Get())
        ExtensionMethods::AddListener(unlock->onClick, *unlock, [this] { UnlockButtonClicked(); });
    if (engine::Button* skip = refs->m_SkipButton.Get())
        ExtensionMethods::AddListener(skip->onClick, *skip, [this] { SkipButtonClicked(); });
}

// Prefers the live list in the game data and falls back on this view's own copy, which RefreshList
// keeps up to date.
const std::vector<ToolUnlockData>& ToolsUnlockView::List() const
{
    const GameDataController* data = m_GameData.Get();
    return data ? data->m_toolsUnlockData : toolsUnlockDataList;
}

// Fetches the game data from the manager once, then copies its unlock list. With no data the
// previous copy stays. The copy overwrites the vector, so take references to its entries only
// after this call.
void ToolsUnlockView::RefreshList()
{
    if (!m_GameData)
        if (GameManager* manager = Manager())
            m_GameData = manager->m_GameData;
    if (const GameDataController* data = m_GameData.Get())
        toolsUnlockDataList = data->m_toolsUnlockData;
}

int ToolsUnlockView::LevelNumber() const
{
    const GameDataController* data = m_GameData.Get();
    return data ? data->m_LevelNumber : 0;
}

// Uses the assigned skin view, or else the manager's. The result is a borrowed pointer that the
// view still owns, and it is null when there is no view or no catalogue.
ToolSkinData* ToolsUnlockView::Catalogue() const
{
    const ToolSkinView* view = m_ToolSkinView.Get();
    if (!view)
        if (const GameManager* manager = Manager())
            view = manager->m_toolSkinView.Get();
    return view ? view->toolSkinDataObject.get() : nullptr;
}

// Gives the progress from prev to unlockAtLevel in whole percent, cut and not rounded, so 100 is
// not shown early: level 4 between 2 and 5 is 2/3, giving 66. The result is not clamped: level 6
// with the same bounds gives 133, and a level below prev gives a negative number.
float ToolsUnlockView::Percentage(int level, int prev, int unlockAtLevel)
{
    // An empty or reversed span cannot be divided by, so the answer becomes all or nothing.
    const int span = unlockAtLevel - prev;
    if (span <= 0)
        return level >= unlockAtLevel ? 100.f : 0.f;
    const float share = float(level - prev) / float(span);
    const float percent = share * 100.f;
    return std::trunc(percent);
}

// Sets up the cabinet for the current level: counts the tools already passed, gives each slot its
// entry and model, and ends with all the names invisible.
void ToolsUnlockView::Initialize()
{
    ToolsUnlocked = 0;
    RefreshList();
    const int level = LevelNumber();
    ToolSkinData* catalogue = Catalogue();
    // Gives the cabinet model of the active skin, or null when there is no catalogue or no active
    // skin for that type.
    const auto cabinetModel = [&](ToolType type, bool subTool) -> const engine::GameObject* {
        const ToolSkin* skin = catalogue ? catalogue->GetActiveSkin(type, subTool) : nullptr;
        return skin ? skin->objectForToolUnlocked.Get() : nullptr;
    };
    if (ToolRackPosition* trimmer = trimmerRackPositions.Get())
        trimmer->InitializeToolWithSkins(true, cabinetModel(ToolType::Tool1, false), cabinetModel(ToolType::Tool1, true));

    for (size_t i = 0; i < toolsUnlockDataList.size(); ++i)
    {
        const ToolUnlockData& entry = toolsUnlockDataList[i];
        // The first entry takes 1 as its previous level, so a tool that unlocks at level 1 is not
        // yet shown at level 1.
        const int prev = i == 0 ? 1 : toolsUnlockDataList[i - 1].unlockAtLevel;
        // Counted before the slot check, so an entry without a slot still counts as unlocked. A
        // tool due at exactly this level is left out, as OnAnimationComplete adds it when it is
        // revealed.
        if (entry.unlockAtLevel < level)
            ++ToolsUnlocked;
        // A tool due at this very level is shown only if the entry before it came earlier. With
        // unlock levels 3, 5, 5 at level 5, the first two are shown and the third is not, while
        // ToolsUnlocked is 1.
        const bool shown = entry.unlockAtLevel < level || (entry.unlockAtLevel == level && prev < level);
        if (i >= toolsPositions.size() || !toolsPositions[i])
        {
            engine::Debug::LogError("ToolsUnlockView: no cabinet slot for entry " + std::to_string(i) + " (" +
                                    entry.toolName + ")");
            continue;
        }
        const size_t type = size_t(entry.toolType);
        // The model of the chosen skin wins; without one, the plain model is looked up by tool
        // type, not by the entry's place in the list. The slot is also told which of the two it
        // got.
        const engine::GameObject* skinModel = catalogue ? catalogue->GetSkinObjectToShow(entry.toolType) : nullptr;
        const engine::GameObject* model = skinModel;
        if (!model && type < toolsPhysicalObjects.size())
            model = toolsPhysicalObjects[type].Get();
        ToolRackPosition& slot = *toolsPositions[i];
        slot.Initialize(entry, shown, model, skinModel != nullptr);
        if (type < emptySprites.size())
            slot.SetLockIcon(emptySprites[type]);
        // The trimmer family has a slot of its own, with the tweezer beside the trimmer.
        if (entry.toolType == ToolType::Tool1)
            slot.GetGameObject()->SetActive(false);
    }
    SetTextAlpha(0.f, 0.f);
}

void ToolsUnlockView::ResetTapToContinue()
{
    ToolsUnlockRefs* refs = m_Refs.Get();
    engine::Transform* hint = refs ? refs->tapToContinue.Get() : nullptr;
    if (!hint)
        return;
    // Killing comes first: a pulse still running would overwrite the scale, and one still waiting
    // out its delay would switch the hint on again.
    engine::Tweens::Kill(hint);
    hint->SetLocalScale(Vector3(0.5f));
    hint->GetGameObject()->SetActive(false);
}

// Works out the progress at this level and at the one before. The first call derives the index
// from the level; later calls trust the index, which ToolToClosetTransition moves on.
void ToolsUnlockView::UpdateToolsProgress()
{
    ResetTapToContinue();
    RefreshList();
    const std::vector<ToolUnlockData>& list = toolsUnlockDataList;
    const int level = LevelNumber();
    if (!isInitialized)
    {
        // Counts the entries strictly below the level, which in an ascending list is also the
        // index of the next one. With unlock levels 3 and 6 at level 4, the index is 1 and the
        // percentages are 33 now and 0 before; at level 6 the index is still 1 and they are 100
        // and 66.
        int reached = 0;
        for (const ToolUnlockData& entry : list)
            if (entry.unlockAtLevel < level)
                ++reached;
        currentToolToUnlockIndex = reached;
        for (size_t i = 0; i < list.size(); ++i)
        {
            const int prev = i == 0 ? 0 : list[i - 1].unlockAtLevel;
            // Past the last entry no range matches, and the percentages keep the values they had.
            if (prev < level && level <= list[i].unlockAtLevel)
            {
                currentToolsPercentage = Percentage(level, prev, list[i].unlockAtLevel);
                currentToolLastPercentage = Percentage(level - 1, prev, list[i].unlockAtLevel);
                break;
            }
        }
        isInitialized = true;
        return;
    }
    if (currentToolToUnlockIndex >= 0 && currentToolToUnlockIndex < int(list.size()))
    {
        const size_t i = size_t(currentToolToUnlockIndex);
        const int prev = i == 0 ? 0 : list[i - 1].unlockAtLevel;
        currentToolLastPercentage = Percentage(level - 1, prev, list[i].unlockAtLevel);
        currentToolsPercentage = Percentage(level, prev, list[i].unlockAtLevel);
    }
    else
    {
        // An index past the end means there is nothing left to unlock; zero keeps
        // OnAnimationComplete from revealing anything.
        currentToolsPercentage = 0.f;
    }
}

// An empty list counts as fully unlocked, since 0 >= 0.
bool ToolsUnlockView::AllToolsUnlocked() const
{
    return ToolsUnlocked >= int(List().size());
}

// Returns a copy, or a default entry when the index is outside the list, so callers need no range
// check of their own.
ToolUnlockData ToolsUnlockView::CurrentToolToUnlockData() const
{
    const std::vector<ToolUnlockData>& list = List();
    if (currentToolToUnlockIndex >= 0 && currentToolToUnlockIndex < int(list.size()))
        return list[size_t(currentToolToUnlockIndex)];
    return {};
}

void ToolsUnlockView::Display()
{
    BaseUIScreen::Display();
    // This must run before OnAnimationComplete, which reads the new percentage and starts the
    // hint's pulse that this call resets.
    UpdateToolsProgress();
    OnAnimationComplete();
    StartRoutine(SkipButtonWait());
    if (ToolsUnlockRefs* refs = m_Refs.Get())
        if (GameManager* manager = Manager())
            manager->OnEntryGUI(refs->m_BgImage.Get(), refs->m_TopSection.Get(), refs->m_MidSection.Get(),
                                refs->m_BottomSection.Get());
    engine::Debug::Log("Unlock View Shown");
    SoundsController::PlaySound(SoundType::ToolGift);
}

// Plays the reveal if the current tool has reached 100 percent, and starts the pulsing hint in
// either case.
void ToolsUnlockView::OnAnimationComplete()
{
    ToolsUnlockRefs* refs = m_Refs.Get();
    const bool reached = currentToolsPercentage >= 100.f;
    if (reached && refs)
    {
        ++ToolsUnlocked;
        const ToolUnlockData entry = CurrentToolToUnlockData();
        if (engine::Transform* rays = refs->m_Rays.Get())
        {
            // The scale is read before it is set to zero because it is the target the rays grow
            // back to. The kill also ends the endless spin of an earlier reveal, so spins do not
            // pile up.
            const Vector3 raysScale = rays->LocalScale();
            engine::Tweens::Kill(rays);
            rays->SetLocalScale(Vector3(0.f));
            if (GameManager* manager = Manager())
                if (GameplayController* gameplay = manager->m_Gameplay.Get())
                    gameplay->PlayConfetti(rays->Position());
            engine::DOScale(*rays, raysScale, 0.5f);
            SpinAboutZ(*rays, 10.f);
        }
        if (engine::Text* name = refs->m_UnlockToolNameText.Get())
        {
            engine::Transform* transform = name->GetTransform();
            const Vector3 nameScale = transform->LocalScale();
            engine::Tweens::Kill(transform);
            transform->SetLocalScale(Vector3(0.f));
            name->SetText(entry.toolName);
            engine::DOScale(*transform, nameScale, 0.5f).SetEase(engine::Ease::OutBack);
        }
        const size_t type = size_t(entry.toolType);
        const engine::GameObject* model = type < toolsPhysicalObjects.size() ? toolsPhysicalObjects[type].Get() : nullptr;
        // The model of an earlier reveal is destroyed and its reference cleared before a new one
        // is made, so a missing prefab leaves no model for Update to turn.
        if (currentUnlockedToolObject)
            engine::Object::Destroy(currentUnlockedToolObject.Get());
        currentUnlockedToolObject = nullptr;
        if (model && refs->m_IconContainer)
        {
            engine::GameObject* shown = engine::Instantiate(*model, refs->m_IconContainer.Get());
            shown->SetActive(true);
            // Materials that have a _Color are made fully opaque, whatever alpha the source model
            // carried; the others are left alone.
            for (engine::Renderer* renderer : shown->GetComponentsInChildren<engine::Renderer>(true))
                for (const std::shared_ptr<engine::Material>& material : renderer->GetMaterials())
                    if (material && material->HasProperty("_Color"))
                        material->SetColor("_Color", ExtensionMethods::SetAlpha(material->GetColor("_Color"), 1.f));
            // The whole hierarchy goes on the layer that the ModelStage camera films.
            ExtensionMethods::SetLayerRecursively(shown, engine::LayerMask::NameToLayer("UI"));
            engine::Transform* transform = shown->GetTransform();
            const Vector3 ownScale = transform->LocalScale();
            transform->SetLocalScale(Vector3(0.f));
            engine::DOScale(*transform, ownScale, 0.4f).SetEase(engine::Ease::OutBack);
            currentUnlockedToolObject = shown;
        }
        else
        {
            engine::Debug::LogError("ToolsUnlockView: no model to reveal for " + std::string(ToolTypeName(entry.toolType)));
        }
        rotationMultiplier = StartSpin;
        // A skin passed to UpdateToolWithSkin becomes the active one at the moment of its reveal,
        // not when it is handed over.
        if (toolSkin)
            if (ToolSkinData* catalogue = Catalogue())
                catalogue->SetSkinActive(*toolSkin);
    }
    engine::Transform* hint = refs ? refs->tapToContinue.Get() : nullptr;
    if (!hint)
        return;
    // The callback runs only after the delay, so it holds a reference that it tests again and not
    // the raw pointer.
    engine::Ref<engine::Transform> live(hint);
    // The hint swings between 0.5, set by ResetTapToContinue, and 0.54, taking 2 s each way. After
    // a reveal it waits 1.5 s, past the end of the scale-ins of up to 0.5 s; otherwise 0.5 s.
    engine::DOScale(*hint, 0.54f, 2.f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(reached ? 1.5f : 0.5f)
        .OnStart([live] {
            if (engine::Transform* shown = live.Get())
                shown->GetGameObject()->SetActive(true);
        });
}

// Turns the revealed model while this view holds it; once ToolToClosetTransition clears the
// reference, the turning stops.
void ToolsUnlockView::Update()
{
    engine::GameObject* model = currentUnlockedToolObject.Get();
    if (!model)
        return;
    // This one type turns about its own vertical axis, the others about the world's.
    const bool ownAxis = CurrentToolToUnlockData().toolType == ToolType::Tool9;
    model->GetTransform()->Rotate(Vector3(0.f, rotationMultiplier, 0.f), ownAxis ? engine::Space::Self : engine::Space::World);
    // The step per update falls by 4 for each second that passes, and the max keeps it from
    // dropping below SettledSpin.
    if (rotationMultiplier > SettledSpin)
        rotationMultiplier = std::max(SettledSpin, rotationMultiplier - 4.f * engine::Time::DeltaTime());
}

engine::Routine ToolsUnlockView::SkipButtonWait()
{
    ToolsUnlockRefs* refs = m_Refs.Get();
    if (!refs)
        co_return;
    // The references are copied into the coroutine so that each can be tested again after the
    // wait, when its object may be gone.
    engine::Ref<engine::Transform> loader = refs->m_SkipWaitLoader;
    engine::Ref<engine::GameObject> skip = refs->m_SkipButtonTranform;
    ExtensionMethods::SetActive(loader, true);
    ExtensionMethods::SetActive(skip, false);
    if (engine::Transform* spinner = loader.Get())
    {
        engine::Tweens::Kill(spinner);
        spinner->SetLocalRotation(engine::QuaternionIdentity);
        // A full turn about the back axis every 4 s.
        engine::DOLocalRotate(*spinner, Vector3(0.f, 0.f, -360.f), 4.f, engine::RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    // Skip stays hidden for a random 3 to 4 s, and the button then takes the spinner's place. The
    // spin has no end of its own, so it is killed before the loader is hidden.
    co_await engine::WaitSeconds(engine::Random::Range(3.f, 4.f));
    if (engine::Transform* spinner = loader.Get())
        engine::Tweens::Kill(spinner);
    ExtensionMethods::SetActive(loader, false);
    ExtensionMethods::SetActive(skip, true);
}

void ToolsUnlockView::UnlockButtonClicked()
{
    // True means the result will arrive through OnUnlockVideo. On false the screen stays open and
    // the lobby shows its message, so the player can try again or skip.
    if (Ads::ShowRewardedAd(Placement, Ads::Bind(this, &ToolsUnlockView::OnUnlockVideo)))
        return;
    engine::Debug::Log("ToolsUnlockView: no rewarded video to unlock with");
    if (GameManager* manager = Manager())
        if (MainMenuView* lobby = manager->m_MainMenuView.Get())
            lobby->ShowVideoNotLoadedYetMessage();
}

void ToolsUnlockView::OnUnlockVideo(bool watched)
{
    if (!watched)
        return;
    // The name is read before the event is raised, because ToolToClosetTransition advances the
    // index and the lookup would then give the next tool.
    engine::EventsRecord::Write("unlock", {{"tool", CurrentToolToUnlockData().toolName}, {"choice", "advert"}});
    Hide();
    m_PlayToolCabinetAnimation.Invoke(true);
}

// Skipping raises the same event as a watched video, with false in place of true.
void ToolsUnlockView::SkipButtonClicked()
{
    engine::EventsRecord::Write("unlock", {{"tool", CurrentToolToUnlockData().toolName}, {"choice", "skip"}});
    Hide();
    m_PlayToolCabinetAnimation.Invoke(false);
}

void ToolsUnlockView::OkButtonClicked()
{
    Hide();
}

// Finds the slot that was given this tool type. Slots with an empty tool name are passed over, as
// they hold no entry. If none matches, the type's number is used as an index, and null comes back
// when that is out of range.
ToolRackPosition* ToolsUnlockView::SlotFor(ToolType type) const
{
    if (type == ToolType::Tool1)
        return trimmerRackPositions.Get();
    for (const engine::Ref<ToolRackPosition>& slot : toolsPositions)
        if (slot && !slot->ItemData.toolName.empty() && slot->ItemData.toolType == type)
            return slot.Get();
    const size_t index = size_t(type);
    return index < toolsPositions.size() ? toolsPositions[index].Get() : nullptr;
}

// Moves the revealed model into the cabinet and steps on to the next tool. Returns 0 when there is
// no model to move, otherwise 2, even if no slot was found.
int ToolsUnlockView::ToolToClosetTransition()
{
    RefreshList();
    engine::GameObject* model = currentUnlockedToolObject.Get();
    if (!model)
        return 0;
    // Letting go of the reference stops Update from turning the model and keeps the next reveal
    // from destroying it in its new place.
    currentUnlockedToolObject = nullptr;
    engine::Transform* transform = model->GetTransform();
    transform->SetParent(rackTransform.Get(), true);
    ExtensionMethods::SetLayerRecursively(model, GameConst::SalonLayer());
    transform->SetLocalPosition(Vector3(11.f, -471.f, 76.f));
    transform->SetLocalRotation(engine::QuaternionMath::Euler(90.f, -90.f, -90.f));
    transform->SetLocalScale(Vector3(0.3f));

    const ToolUnlockData entry = CurrentToolToUnlockData();
    if (ToolRackPosition* slot = SlotFor(entry.toolType))
    {
        slot->AddToolToPosition(entry, *model, toolSkin && toolSkin->isSubTool);
        slot->IsUnlocked = true;
    }
    else
    {
        engine::Debug::LogError("ToolsUnlockView: no cabinet slot for " + entry.toolName);
    }
    // Advanced only after the entry has been read and placed; from here on, progress is measured
    // towards the next tool.
    ++currentToolToUnlockIndex;
    // The stored level is changed only if the key already exists, and it becomes one less than the
    // current level: at level 5 it is set to 4.
    if (engine::PlayerPrefs::HasKey(GameConst::SKIN_LAST_UNLOCKED_AT))
        engine::PlayerPrefs::SetInt(GameConst::SKIN_LAST_UNLOCKED_AT, LevelNumber() - 1);
    return 2;
}

// Makes a skin the next thing to reveal by putting its template in place of the plain model of its
// type. Only the address of the skin is kept, so it must outlive its use here.
void ToolsUnlockView::UpdateToolWithSkin(ToolSkin& skin)
{
    toolSkin = &skin;
    if (ToolsUnlockRefs* refs = m_Refs.Get())
        ExtensionMethods::SetText(refs->m_NextItemUnlockText, SkinHeadline);
    const size_t type = size_t(skin.toolType);
    // The table grows to fit the type: with 3 models and type 4 it becomes 5 long, the new places
    // empty until assigned.
    if (type >= toolsPhysicalObjects.size())
        toolsPhysicalObjects.resize(type + 1);
    toolsPhysicalObjects[type] = skin.templateForSkinUnlocked;
}

// Swaps the model displayed in the cabinet; with no slot or no model, the present one stays.
void ToolsUnlockView::OnChangeActiveSkin(const ToolSkin& skin)
{
    ToolRackPosition* slot = SlotFor(skin.toolType);
    const engine::GameObject* model = skin.objectForToolUnlocked.Get();
    if (slot && model)
        slot->ChangeDisplayToolSkinObject(*model, skin.isSubTool);
}

// Fades every cabinet name to the given alpha from its opposite: alpha 1 starts at 0. A duration
// of zero or less sets the value at once.
void ToolsUnlockView::SetTextAlpha(float alpha, float durration)
{
    const auto fade = [&](engine::Text* text) {
        if (!text)
            return;
        // An older fade has to go first, or it would keep writing its own alpha over this one.
        engine::Tweens::Kill(text);
        SetTextAlphaNow(*text, 1.f - alpha);
        if (durration <= 0.f)
            SetTextAlphaNow(*text, alpha);
        else
            engine::DOFade(*text, alpha, durration);
    };
    if (ToolRackPosition* trimmer = trimmerRackPositions.Get())
        fade(trimmer->toolName.Get());
    for (const engine::Ref<ToolRackPosition>& slot : toolsPositions)
        if (slot)
            fade(slot->toolName.Get());
}

void ToolsUnlockView::RemapReferences(const engine::ReferenceRemap& remap)
{
    // The base class remaps its own references first; the two lists are then handled element by
    // element.
    BaseUIScreen::RemapReferences(remap);
    remap(m_Refs);
    for (engine::Ref<engine::GameObject>& model : toolsPhysicalObjects)
        remap(model);
    for (engine::Ref<ToolRackPosition>& slot : toolsPositions)
        remap(slot);
    remap(trimmerRackPositions);
    remap(rackTransform);
    remap(tools);
    remap(toolViewHeader);
    remap(currentUnlockedToolObject);
    remap(m_GameData);
    remap(m_ToolSkinView);
}
