/*
 * Fills the pack, category and level rows of the word game's selection lists. A pack row takes one
 * category row from the pool for each category it holds and hooks its click, which comes back
 * through OnCategoryListItemClicked and leaves by OnCategorySelected. Category and level rows ask
 * the game controller for lock and progress state each time they are set up, so a row shows the
 * state of its last Setup and must be set up again after progress changes.
 */
#include "game/wordgame/lists/ListItems.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/data/LevelData.h"
#include "game/wordgame/data/PackInfo.h"
#include "game/wordgame/framework/ObjectPool.h"
#include "game/wordgame/lists/LevelPreviewText.h"
#include "game/wordgame/ui/UIAnimation.h"

namespace Lexicrest
{
namespace
{
void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

// Takes each element by reference, so the remap changes the stored links and not copies of them.
template <class T> void RemapAll(const engine::ReferenceRemap& remap, std::vector<engine::Ref<T>>& refs)
{
    for (auto& ref : refs)
        remap(ref);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Category

void CategoryItemUI::RemapReferences(const engine::ReferenceRemap& remap)
{
    ClickableListItem::RemapReferences(remap);
    remap(categoryNameText);
    remap(numberOfLevelsText);
    remap(playIcon);
    remap(lockedIcon);
    remap(completedIcon);
    RemapAll(remap, coloredGraphics);
}

void CategoryItemUI::Setup(const PackInfo& /*packInfo*/, const CategoryInfo& categoryInfo)
{
    if (categoryNameText)
        categoryNameText->SetText(categoryInfo.displayName);
    if (numberOfLevelsText)
    {
        // The range comes from the first and last entries alone, so it relies on the levels being
        // in number order: a category running from level 21 to level 40 reads "Levels 21 - 40".
        if (categoryInfo.LevelDatas.empty())
            numberOfLevelsText->SetText("THERE ARE NO LEVELS IN THIS CATEGORY!");
        else
            numberOfLevelsText->SetText("Levels " + std::to_string(categoryInfo.LevelDatas.front()->GameLevelNumber) +
                                        " - " + std::to_string(categoryInfo.LevelDatas.back()->GameLevelNumber));
    }
    // Without a controller the category counts as neither locked nor completed, so it shows the
    // play icon and can be clicked.
    const LC_GameController* game = LC_GameController::Instance();
    const bool locked = game && game->IsCategoryLocked(categoryInfo);
    const bool completed = game && game->IsCategoryCompleted(categoryInfo);
    SetActive(playIcon, !locked && !completed);
    SetActive(lockedIcon, locked);
    SetActive(completedIcon, completed);
    if (engine::Button* button = UIButton())
        button->SetInteractable(!locked);
}

// ---------------------------------------------------------------------------------------------
// Level

void LevelItemUI::RemapReferences(const engine::ReferenceRemap& remap)
{
    ClickableListItem::RemapReferences(remap);
    remap(displayNameText);
    remap(lockedIndicator);
    remap(levelPreview);
    RemapAll(remap, coloredGraphics);
}

void LevelItemUI::Setup(LevelData& levelData, const PackTheme* packColor)
{
    engine::RectTransform* previewRect =
        levelPreview ? engine::RectTransform::From(levelPreview->GetTransform()) : nullptr;
    // The built layout is captured once, before the first change to it. Capturing on every call
    // would take the previous level's radius, font size and height as the defaults.
    if (!initialized && levelPreview)
    {
        initialized = true;
        defaultRadius = levelPreview->Radius();
        defaultFontSize = levelPreview->FontSize();
        defaultYPos = previewRect ? previewRect->AnchoredPosition().y : 0.f;
    }
    const LC_GameController* game = LC_GameController::Instance();
    const bool locked = game && game->IsLevelLocked(levelData);
    SetActive(lockedIndicator, locked);
    if (levelPreview)
        levelPreview->GetGameObject()->SetActive(!locked);
    if (engine::Button* button = UIButton())
        button->SetInteractable(!locked);
    if (displayNameText)
        displayNameText->SetText("LEVEL " + std::to_string(levelData.GameLevelNumber));

    if (levelPreview)
    {
        const std::string& letters = levelData.Letters();
        levelPreview->SetText(letters);
        // Starting from the defaults matters when a row is set up again: a letter count with no
        // setting returns to the built layout and does not keep the last level's. The first
        // matching setting wins, so a later duplicate for the same count is ignored.
        float radius = defaultRadius, yPos = defaultYPos;
        int fontSize = defaultFontSize;
        for (const LevelPreviewSetting& setting : letterPreviewSettings)
            if (setting.letterCount == int(letters.size()))
            {
                radius = setting.radius;
                fontSize = setting.fontSize;
                yPos = setting.yPos;
                break;
            }
        levelPreview->SetRadius(radius);
        levelPreview->SetFontSize(fontSize);
        if (previewRect)
            previewRect->SetAnchoredPosition({previewRect->AnchoredPosition().x, yPos});
    }
    // A null theme leaves the graphics in their present colours.
    if (packColor)
        for (const auto& graphic : coloredGraphics)
            if (graphic)
                graphic->SetColor(packColor->_TempColor);

    // With no controller the last completed number is 0, so levels numbered from 1 up count as
    // still to play.
    const int last = game ? game->LastCompletedLevelNumber() : 0;
    // If the last completed level is 12, level 12 stands still, while level 13 animates provided
    // it is unlocked.
    if (locked || levelData.GameLevelNumber <= last)
    {
        UIAnimation::StopAllById(GetGameObject(), currentLevelAnimationId);
        // Stopping can leave the row partway through its pulse, so the scale is put back to normal
        // by hand.
        GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    }
    else
        UIAnimation::PlayAllById(GetGameObject(), currentLevelAnimationId);
}

// ---------------------------------------------------------------------------------------------
// Pack

void PackItemUI::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(displayNameText);
    remap(categoryListContainer);
    RemapAll(remap, coloredGraphics);
}

void PackItemUI::Setup(const std::shared_ptr<PackInfo>& packInfo, ObjectPool& categoryItemPool)
{
    if (!packInfo)
        return;
    if (displayNameText)
        displayNameText->SetText(packInfo->packName);
    // The pooled item keeps the click handler after this call ends, so the handler holds a Ref and
    // tests it on each click in place of capturing a bare pointer.
    engine::Ref<PackItemUI> self(this);
    for (size_t i = 0; i < packInfo->categoryInfos.size(); ++i)
    {
        const auto& category = packInfo->categoryInfos[i];
        if (!category)
            continue;
        auto* item = categoryItemPool.GetObject<CategoryItemUI>(categoryListContainer.Get());
        if (!item)
            continue;
        item->Setup(*packInfo, *category);
        // The index is the place in categoryInfos, with skipped null entries still counted. If
        // entry 1 is null, the rows get 0 and 2, and both still address the right category.
        item->Index = int(i);
        // Stored as a shared pointer to PackInfo, the exact type the click handler casts back to;
        // changing one side means changing the other.
        item->Data = packInfo;
        item->OnListItemClicked = [self](int index, const std::any& data) {
            if (self)
                self->OnCategoryListItemClicked(index, data);
        };
    }
}

void PackItemUI::OnCategoryListItemClicked(int categoryIndex, const std::any& data)
{
    if (!OnCategorySelected)
        return;
    // The pointer form of any_cast gives null on a type mismatch and does not throw, so listeners
    // must be ready for a null pack.
    const auto* pack = std::any_cast<std::shared_ptr<PackInfo>>(&data);
    OnCategorySelected(pack ? *pack : nullptr, categoryIndex);
}

} // namespace Lexicrest
