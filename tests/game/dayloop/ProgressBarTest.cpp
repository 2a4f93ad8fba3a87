/*
 * Checks the level's progress bar and the two calculations beside it, without launching the game.
 * The Bar fixture builds a handler and its cell template by hand; Initialize then makes the tiles,
 * and the tests move along them or report progress. The remaining tests cover the weighted level
 * total and the mapping of one tool's fraction onto the whole bar.
 */
#include "engine/object/GameObject.h"
#include "engine/render3d/Sprite.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UIBuild.h"
#include "game/dayloop/progress/LevelProgress.h"
#include "game/dayloop/progress/LevelProgressHandlerV2.h"
#include "game/dayloop/progress/ProgressCellV2.h"
#include "game/dayloop/ui/GameplayView.h"

#include <gtest/gtest.h>

namespace
{
using engine::Vector3;

// A bar with a cell template of background, highlight, icon and tick, and one icon pair per tool.
class Bar : public ::testing::Test
{
protected:
    // The handler needs its container, template and icon lists before Initialize is called, so all
    // are set here. The template is left inactive, with its tick hidden.
    Bar()
    {
        auto* root = static_cast<engine::RectTransform*>(
            engine::GameObject::Create<engine::RectTransform>("Bar")->GetTransform());
        bar = root->GetGameObject()->AddComponent<LevelProgressHandlerV2>();
        bar->progressCellsContainer = UIBuild::Stretch("Cells", root);
        engine::RectTransform* cell = UIBuild::Stretch("Cell", root);
        cell->GetGameObject()->AddComponent<engine::LayoutElement>();
        auto* template_ = cell->GetGameObject()->AddComponent<ProgressCellV2>();
        // The order matters: the tests read index 1 as the highlight, which only the current cell
        // shows.
        template_->BGs = {UIBuild::Fill(UIBuild::Stretch("BG", cell), engine::Color::white),
                          UIBuild::Fill(UIBuild::Stretch("Highlight", cell), engine::Color::white)};
        template_->Icon = UIBuild::Fill(UIBuild::Stretch("Icon", cell), engine::Color::white);
        template_->tick = UIBuild::Fill(UIBuild::Stretch("Tick", cell), engine::Color::white);
        template_->tick->GetGameObject()->SetActive(false);
        cell->GetGameObject()->SetActive(false);
        bar->Cell = cell->GetGameObject();
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        // Even turns fill the empty icons and odd turns the filled ones, so both lists end with
        // ToolTypeCount entries, indexed by tool type. Each sprite is its own object, so comparing
        // pointers tells both the tool and the list.
        for (int i = 0; i < 2 * ToolTypeCount; ++i)
            (i % 2 ? bar->toolsFillIcons : bar->toolsEmptyIcons)
                .push_back(std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, 4.f, 4.f), engine::Vector2(0.5f)));
    }
    // Valid only after Initialize, and for an index below the number of tiles.
    ProgressCellV2& Tile(size_t i) const { return *bar->Tiles[i]; }
    // The visible tick and the stored flag must agree; either one alone does not count.
    static bool Ticked(const ProgressCellV2& cell) { return cell.tick->GetGameObject()->ActiveSelf() && cell.isComplete; }
    static float Size(const ProgressCellV2& cell)
    {
        return static_cast<engine::RectTransform*>(cell.GetTransform())->SizeDelta().x;
    }

    // Members are built before the constructor's body runs, so the world exists when the first
    // object is created in it.
    engine::TestWorld world;
    LevelProgressHandlerV2* bar = nullptr;
};

TEST_F(Bar, OneCellPerToolTheFirstCurrentAndTheFaceFixDrawnSmaller)
{
    // Tool7 goes first because its current cell has a scale of its own, 0.9, where Tool1 gets 1.1
    // further down.
    bar->Initialize({ToolType::Tool7, ToolType::Tool1, ToolType::Tool3});
    ASSERT_EQ(bar->Tiles.size(), 3u);
    EXPECT_EQ(Tile(0).Icon->GetSprite(), bar->toolsFillIcons[int(ToolType::Tool7)]);
    EXPECT_EQ(Tile(1).Icon->GetSprite(), bar->toolsEmptyIcons[int(ToolType::Tool1)]);
    EXPECT_EQ(Tile(0).GetTransform()->LocalScale(), Vector3(0.9f)) << "the face fix's current cell";
    EXPECT_FLOAT_EQ(Size(Tile(0)), Tile(0).bigSize);
    EXPECT_FLOAT_EQ(Size(Tile(1)), Tile(1).smallSize);
    EXPECT_TRUE(Tile(0).BGs[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Tile(1).BGs[1]->GetGameObject()->ActiveSelf());

    bar->SetPosition(0);
    EXPECT_FALSE(Tile(0).isComplete) << "moving to the first cell changes nothing";
    // No progress was reported for the first cell, so its tick can come only from the move.
    bar->SetPosition(1);
    EXPECT_TRUE(Ticked(Tile(0))) << "leaving a cell ticks it, even when its tool was skipped";
    EXPECT_EQ(Tile(1).GetTransform()->LocalScale(), Vector3(1.1f));
    EXPECT_EQ(Tile(1).Icon->GetSprite(), bar->toolsFillIcons[int(ToolType::Tool1)]);
    // The size is checked after half a second of stepping, not straight after the move.
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Size(Tile(0)), Tile(0).smallSize) << "a done cell shrinks";
}

TEST_F(Bar, ATickIsFinalAndValuesOutsideTheCellsAreDropped)
{
    bar->SetCurrentTileProgress(1.f); // no cells yet
    bar->Initialize({ToolType::Tool1, ToolType::Tool2});
    // The two calls sit on either side of the threshold: 0.89 leaves the cell open, and 0.9 itself
    // completes it.
    bar->SetCurrentTileProgress(0.89f);
    EXPECT_FALSE(Ticked(Tile(0)));
    bar->SetCurrentTileProgress(0.9f);
    EXPECT_TRUE(Ticked(Tile(0)));
    bar->SetCurrentTileProgress(0.f); // a reset of the tool
    EXPECT_TRUE(Ticked(Tile(0)));
    EXPECT_FALSE(Tile(0).Icon->GetGameObject()->ActiveSelf());

    // An index past the two cells: full progress must be dropped, not given to the last tile.
    bar->currentIndex = 5;
    bar->SetCurrentTileProgress(1.f);
    EXPECT_FALSE(Tile(1).isComplete);
    bar->EmptyList();
    EXPECT_TRUE(bar->Tiles.empty());
    // The index was 5, so this shows that emptying the list also rewinds the position.
    EXPECT_EQ(bar->currentIndex, 0);
}

TEST(LevelProgress, TheWeightedTotalLeavesTheFaceFixOut)
{
    LevelProgress record(nullptr);
    record.UpdateTrimmerProgress(1.f);
    record.UpdateEyeMakeUpProgress(1.f);
    record.UpdateEyeLinerProgress(1.f);
    record.UpdateFaceMaskProgress(1.f);
    record.UpdateFaceFixProgress(1.f);
    // The total is not capped at 1: with every part full, the counted weights add up to 1.05.
    EXPECT_FLOAT_EQ(record.CalculateLevelProgress(), 1.05f);
    record.Reset();
    EXPECT_FLOAT_EQ(record.CalculateLevelProgress(), 0.f);
    // Reset leaves this value at 1 while the total is 0, which shows that it carries no weight.
    EXPECT_FLOAT_EQ(record.m_FaceFixProgress, 1.f);
}

TEST(GameplayView, AToolsFractionMapsOntoTheBarsOldScale)
{
    struct Case
    {
        ToolType tool;
        float progress, onBar;
    };
    // Each tool owns a stretch of the bar, and fractions outside 0 to 1 are clamped to its ends.
    // Tool1 runs from 0 to 0.36, so 0.5 gives 0.18 and 2 gives 0.36. Tool3 starts at 0.63, and
    // half of the remaining 0.37 brings it to 0.815. Tool8 and Tool11 are expected at 0.
    const Case cases[] = {
        {ToolType::Tool1, 0.5f, 0.18f}, {ToolType::Tool1, -1.f, 0.f},   {ToolType::Tool1, 2.f, 0.36f},
        {ToolType::Tool2, -1.f, 0.36f}, {ToolType::Tool2, 1.f, 0.63f},  {ToolType::Tool3, 0.5f, 0.815f},
        {ToolType::Tool4, 2.f, 1.f},     {ToolType::Tool5, 0.f, 0.63f},  {ToolType::Tool5, -1.f, 0.63f},
        {ToolType::Tool8, 1.f, 0.f},     {ToolType::Tool11, -1.f, 0.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GameplayView::ToolProgressOnBar(c.progress, c.tool), c.onBar, 1e-6f) << ToolTypeName(c.tool);
}
} // namespace
