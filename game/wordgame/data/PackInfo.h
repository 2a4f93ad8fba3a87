#pragma once
#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Sprite;
}

namespace Lexicrest
{

class LevelData;

// A packed text file: its resource path and its text.
struct TextAsset
{
    std::string name;
    std::string text;
};

// A category's look: colours and the sprites of the wheel, the counter bar, the board cells and
// the buttons.
struct PackTheme
{
    std::string name;
    engine::Color _TempColor = engine::Color::white;
    engine::Color color = engine::Color::white;
    engine::Color patternColor = engine::Color::white;
    engine::Color wheelLetterColor = engine::Color::white;
    std::shared_ptr<engine::Sprite> patternSprite;
    std::shared_ptr<engine::Sprite> letterWheelSprite;
    std::shared_ptr<engine::Sprite> scoreBackgroundSprite;
    std::shared_ptr<engine::Sprite> wordBackgroundSprite;
    std::shared_ptr<engine::Sprite> emptyLetterCellSprite;
    std::shared_ptr<engine::Sprite> normalLetterCellSprite;
    std::shared_ptr<engine::Sprite> crossLetterCellSprite;
    std::shared_ptr<engine::Sprite> buttonBgSprite;
    std::shared_ptr<engine::Sprite> nextButtonBgSprite;
    std::shared_ptr<engine::Sprite> backButtonBgSprite;
};

struct CategoryInfo
{
    std::shared_ptr<PackTheme> theme;
    // A name whose lower-case form contains "tutorial" marks the tutorial category.
    std::string displayName;
    int coinsAwarded = 0;
    // One per level, in play order; none where a listed file could not be read.
    std::vector<std::shared_ptr<const TextAsset>> levelFiles;
    // Made from levelFiles when the catalogue is numbered.
    std::vector<std::shared_ptr<LevelData>> LevelDatas;
};

struct PackInfo
{
    std::string packName;
    std::shared_ptr<engine::Sprite> background;
    std::vector<std::shared_ptr<CategoryInfo>> categoryInfos;
};

} // namespace Lexicrest
