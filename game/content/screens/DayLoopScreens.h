#pragma once
#include "game/content/screens/ScreenKit.h"

#include <vector>

namespace engine
{
class BlurBackdrop;
class ParticleSystem;
} // namespace engine

class CashAnimation;
class DayCompletedView;
class GalleryView;
class GameplayView;
class LevelEndView;

// The day loop's screens under the game scene's interface root: the HUD with its tool menus,
// pop-ups and dial, the level-end post with its bars, the day-complete pop-up with the tip jar,
// the gallery, and the cash and diamond counters with their coins.
namespace DayLoopScreens
{
GameplayView* BuildHud(engine::RectTransform* root, const ScreenKit::Shapes& shapes);
LevelEndView* BuildLevelEnd(engine::RectTransform* root, const ScreenKit::Shapes& shapes);
DayCompletedView* BuildDayComplete(engine::RectTransform* root, const ScreenKit::Shapes& shapes);
GalleryView* BuildGallery(engine::RectTransform* root, const ScreenKit::Shapes& shapes);
CashAnimation* BuildCurrency(engine::RectTransform* root, const ScreenKit::Shapes& shapes);

// A screen-wide burst of confetti strips drawn in the interface; `count` pieces.
engine::ParticleSystem* UIConfetti(engine::RectTransform* parent, const std::string& name, int count,
                                   const std::vector<engine::Color>& colors);
// A full-screen blurred copy of what was behind, slightly darkened; inactive.
engine::BlurBackdrop* BlurScreen(engine::RectTransform* parent);
// Light rays turning about the rect's centre.
engine::RectTransform* Rays(engine::RectTransform* parent, const std::string& name, float length, const engine::Color& color);
} // namespace DayLoopScreens
