#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/core/ToolType.h"

#include <memory>
#include <vector>

namespace engine
{
class GameObject;
class RectTransform;
class Sprite;
} // namespace engine
class ProgressCellV2;

// The HUD's progress bar: one cell per tool of the level, in play order, each with the tool's
// icon. The cell of the tool being played is large; finished cells shrink and show a tick.
class LevelProgressHandlerV2 : public engine::Behaviour
{
    ENGINE_COMPONENT(LevelProgressHandlerV2)
public:
    void Initialize(const std::vector<ToolType>& tools);
    // Ticks the cell being left and makes cell `currentTask` current; nothing for 0.
    void SetPosition(int currentTask);
    // Passes the value to the current cell; nothing when there is none.
    void SetCurrentTileProgress(float progress);
    void EmptyList();

    void LateUpdate() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // Indexed by ToolType.
    std::vector<std::shared_ptr<engine::Sprite>> toolsEmptyIcons;
    std::vector<std::shared_ptr<engine::Sprite>> toolsFillIcons;
    engine::Ref<engine::GameObject> Cell;
    engine::Ref<engine::RectTransform> line;
    engine::Ref<engine::RectTransform> progressCellsContainer;
    int widthPerCell = 50;
    std::vector<engine::Ref<ProgressCellV2>> Tiles;
    int currentIndex = 0;
};
