/*
 * Builds a row of cells from a template and moves the current one along as tools are finished.
 * Initialize must come first: it fills Tiles and leaves currentIndex at 0, the cell it draws as
 * current. Progress then reaches a cell only through currentIndex, which SetPosition moves on.
 */
#include "game/dayloop/progress/LevelProgressHandlerV2.h"

#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "game/character/RemapList.h"
#include "game/dayloop/progress/ProgressCellV2.h"

namespace
{
// Null for a tool beyond the end of the list; a negative value turns into a huge index and is
// caught by the same test.
std::shared_ptr<engine::Sprite> IconOf(const std::vector<std::shared_ptr<engine::Sprite>>& icons, ToolType tool)
{
    const size_t index = size_t(tool);
    return index < icons.size() ? icons[index] : nullptr;
}
} // namespace

void LevelProgressHandlerV2::Initialize(const std::vector<ToolType>& tools)
{
    EmptyList();
    const engine::GameObject* cell = Cell.Get();
    if (!cell)
        return;
    for (size_t i = 0; i < tools.size(); ++i)
    {
        engine::GameObject* copy = engine::Instantiate(*cell, progressCellsContainer.Get());
        copy->SetActive(true);
        auto* tile = copy->GetComponent<ProgressCellV2>();
        if (!tile)
            continue;
        const ToolType tool = tools[i];
        tile->Initialze(IconOf(toolsEmptyIcons, tool), IconOf(toolsFillIcons, tool), i == 0, tool == ToolType::Tool7);
        Tiles.emplace_back(tile);
    }
}

void LevelProgressHandlerV2::SetPosition(int currentTask)
{
    // Initialize has already made the first cell current. Going from 1 to 2, cell 1 gets 1 and is
    // ticked, then cell 2 gets 0 and becomes current, so the index must change between the two
    // calls.
    if (currentTask == 0)
        return;
    SetCurrentTileProgress(1.f);
    currentIndex = currentTask;
    SetCurrentTileProgress(0.f);
}

void LevelProgressHandlerV2::SetCurrentTileProgress(float progress)
{
    if (currentIndex < 0 || currentIndex >= int(Tiles.size()))
        return;
    if (ProgressCellV2* tile = Tiles[size_t(currentIndex)].Get())
        tile->SetProgress(progress);
}

void LevelProgressHandlerV2::EmptyList()
{
    for (const engine::Ref<ProgressCellV2>& tile : Tiles)
        if (tile)
            engine::Object::Destroy(tile->GetGameObject());
    Tiles.clear();
    currentIndex = 0;
}

void LevelProgressHandlerV2::LateUpdate()
{
    engine::RectTransform* container = progressCellsContainer.Get();
    // Follows the container's present width: 300 gives the line a size of 260 by 10.
    if (line && container)
        line->SetSizeDelta(engine::Vector2(container->GetRect().width - 40.f, 10.f));
}

void LevelProgressHandlerV2::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(Cell);
    remap(line);
    remap(progressCellsContainer);
    RemapList(remap, Tiles);
}
