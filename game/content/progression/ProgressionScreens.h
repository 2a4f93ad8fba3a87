#pragma once
#include "engine/math/MathTypes.h"

namespace engine
{
class RectTransform;
class Transform;
} // namespace engine
class GiftPackView;
class ToolsUnlockView;

// The screens of the tools' progression, built by code under the game's interface root: the
// tool-unlock reveal, the gift box and the accessory offer. The models they show stand on
// stages of their own far from the salon, each filmed by its own camera on the "UI" layer into
// the screen's picture (ModelStage).
namespace ProgressionScreens
{
// The gift's skin is shown at this world point (the gift box's algorithm places it there).
inline constexpr engine::Vector3 kGiftStage{0.f, 1.f, -100.f};

// The reveal screen's component is the one GameScreens made; this fills its shown part.
void BuildToolsUnlock(ToolsUnlockView& view, engine::Transform* stageParent);
// The gift screen's component is GameScreens'; its skins fly into `rack`, into `unlocks`' slots.
void BuildGiftPack(GiftPackView& view, engine::Transform* stageParent, ToolsUnlockView* unlocks, engine::Transform* rack);
} // namespace ProgressionScreens
