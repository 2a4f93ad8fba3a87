#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/wordgame/framework/ClickableListItem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class Graphic;
class RectTransform;
class Text;
} // namespace engine

namespace Lexicrest
{

class LevelData;
class LevelPreviewText;
class ObjectPool;
struct CategoryInfo;
struct PackInfo;
struct PackTheme;

// One category of a pack: its name, its level range, and a play, locked or completed mark.
class CategoryItemUI : public WrenfieldGames::ClickableListItem
{
    ENGINE_COMPONENT(CategoryItemUI)
public:
    engine::Ref<engine::Text> categoryNameText;
    engine::Ref<engine::Text> numberOfLevelsText;
    engine::Ref<engine::GameObject> playIcon;
    engine::Ref<engine::GameObject> lockedIcon;
    engine::Ref<engine::GameObject> completedIcon;
    std::vector<engine::Ref<engine::Graphic>> coloredGraphics; // not used

    // The pack is not used.
    void Setup(const PackInfo& packInfo, const CategoryInfo& categoryInfo);
    void RemapReferences(const engine::ReferenceRemap& remap) override;
};

// How a level's letter preview is laid out for a letter count.
struct LevelPreviewSetting
{
    int letterCount = 0;
    float radius = 0.f;
    int fontSize = 0;
    float yPos = 0.f;
};

// One level of a category: its number, a lock or the preview of its letters, and a pulse on
// the level to play next.
class LevelItemUI : public WrenfieldGames::ClickableListItem
{
    ENGINE_COMPONENT(LevelItemUI)
public:
    engine::Ref<engine::Text> displayNameText;
    engine::Ref<engine::GameObject> lockedIndicator;
    engine::Ref<LevelPreviewText> levelPreview;
    std::string currentLevelAnimationId;
    std::vector<LevelPreviewSetting> letterPreviewSettings;
    std::vector<engine::Ref<engine::Graphic>> coloredGraphics;

    // `packColor` is the category's theme.
    void Setup(LevelData& levelData, const PackTheme* packColor);
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    bool initialized = false;
    float defaultRadius = 0.f;
    int defaultFontSize = 0;
    float defaultYPos = 0.f;
};

// A pack with its categories, taken from the category pool.
class PackItemUI : public engine::Behaviour
{
    ENGINE_COMPONENT(PackItemUI)
public:
    using CategorySelected = std::function<void(const std::shared_ptr<PackInfo>& packInfo, int categoryIndex)>;

    engine::Ref<engine::Text> displayNameText;
    engine::Ref<engine::RectTransform> categoryListContainer;
    std::vector<engine::Ref<engine::Graphic>> coloredGraphics; // not used
    CategorySelected OnCategorySelected;

    void Setup(const std::shared_ptr<PackInfo>& packInfo, ObjectPool& categoryItemPool);
    void OnCategoryListItemClicked(int categoryIndex, const std::any& data);
    void RemapReferences(const engine::ReferenceRemap& remap) override;
};

} // namespace Lexicrest
