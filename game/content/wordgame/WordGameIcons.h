#pragma once
#include "engine/math/Color.h"

#include <memory>

namespace engine
{
class Sprite;
}

// The word game's icons, drawn by code once each: the coin, the top bar's close and home, the
// wheel's shuffle, the hint bulb, target and sparkles, the video camera, the brain, the gift box
// and its lid, a spark, and plain discs and rounded panels for the rest.
class WordGameIcons
{
public:
    static std::shared_ptr<engine::Sprite> Coin();
    static std::shared_ptr<engine::Sprite> Close();
    static std::shared_ptr<engine::Sprite> Home();
    static std::shared_ptr<engine::Sprite> Shuffle();
    static std::shared_ptr<engine::Sprite> Bulb();
    static std::shared_ptr<engine::Sprite> Target();
    static std::shared_ptr<engine::Sprite> Sparkles();
    static std::shared_ptr<engine::Sprite> Video();
    static std::shared_ptr<engine::Sprite> Brain();
    static std::shared_ptr<engine::Sprite> GiftBox();
    static std::shared_ptr<engine::Sprite> GiftLid();
    static std::shared_ptr<engine::Sprite> Spark();
    static std::shared_ptr<engine::Sprite> Book();
    // A white disc, tinted by its image's colour.
    static std::shared_ptr<engine::Sprite> Disc();
    // A white rounded panel, sliced, tinted by its image's colour.
    static std::shared_ptr<engine::Sprite> Panel();
    // The shell's: list marks, the top bar's back arrow, the tutorial's pointing hand, the
    // badge's clock, the picture's hearts, and the phone screen's pattern and title layers.
    static std::shared_ptr<engine::Sprite> Lock();
    static std::shared_ptr<engine::Sprite> Check();
    static std::shared_ptr<engine::Sprite> Play();
    static std::shared_ptr<engine::Sprite> BackArrow();
    static std::shared_ptr<engine::Sprite> Hand();
    static std::shared_ptr<engine::Sprite> Clock();
    static std::shared_ptr<engine::Sprite> Heart();
    static std::shared_ptr<engine::Sprite> ScreenPattern();
    static std::shared_ptr<engine::Sprite> ScreenTitle();
};
