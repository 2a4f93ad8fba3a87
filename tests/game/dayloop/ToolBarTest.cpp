/*
 * Checks the level-end bar that shows a tool's progress: how long it fills, where it stops, what
 * its label reads and which pictures it uses. A small helper builds the view from bare objects,
 * and the tests then call the view directly and step the world to let the fill run.
 */
#include "engine/object/GameObject.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dayloop/ui/LevelEndToolProgressBarView.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace
{
std::shared_ptr<engine::Sprite> Picture(const char* name)
{
    auto sprite = std::make_shared<engine::Sprite>(std::make_shared<engine::Texture2D>(4, 4),
                                                   engine::Rect(0.f, 0.f, 4.f, 4.f), engine::Vector2(0.5f));
    sprite->SetName(name);
    return sprite;
}

// The objects live in the current world, so a TestWorld must exist before a Bar is made.
struct Bar
{
    Bar()
    {
        GameObject* root = GameObject::Create<engine::RectTransform>("ToolProgress");
        view = root->AddComponent<LevelEndToolProgressBarView>();
        const auto part = [&](const char* name) { return GameObject::Create<engine::RectTransform>(name, root->GetTransform()); };
        view->m_EmptyImage = part("Empty")->AddComponent<engine::Image>();
        view->m_FillerImage = part("Filler")->AddComponent<engine::Image>();
        view->m_FillerImage->SetType(engine::Image::Type::Filled);
        view->m_ToolNameText = part("Name")->AddComponent<engine::Text>();
        view->m_ProgressPercentage = part("Percent")->AddComponent<engine::Text>();
        // One pair of icons for each tool type, so that whichever tool a test names has its own
        // entry.
        for (int i = 0; i < ToolTypeCount; ++i)
        {
            view->m_LockedToolIcons.push_back(Picture("locked"));
            view->m_UnlockedToolIcons.push_back(Picture("unlocked"));
        }
    }
    float Fill() const { return view->m_FillerImage->FillAmount(); }
    std::string Label() const { return view->m_ProgressPercentage->GetText(); }

    LevelEndToolProgressBarView* view = nullptr;
};
} // namespace

TEST(ToolBar, FillsFromTheLastPercentageToTheNewOneAtThreeHundredthsOfASecondAPercent)
{
    struct Case
    {
        float from, to;
        float seconds;      // the fill's length
        float fill;         // at the end
        const char* label;  // at the end
    };
    // At 0.03 seconds a percent, 40 to 60 takes 20 * 0.03 = 0.6. Past 100 the fill stops at 1
    // while the label goes on counting, with a comma for thousands.
    const Case cases[] = {
        {40.f, 60.f, 0.6f, 0.6f, "60%"},
        {60.f, 60.f, 0.f, 0.6f, "60%"},
        {80.f, 120.f, 1.2f, 1.f, "120%"},
        {0.f, 1250.f, 37.5f, 1.f, "1,250%"},
        {60.f, 40.f, 0.f, 0.4f, "40%"}, // backwards: no fill, the new share at once
    };
    for (const Case& c : cases)
    {
        // A new world for each row, so no fill still running carries over into the next.
        engine::TestWorld world;
        Bar bar;
        bar.view->UpdateToolProgresssBar(ToolType::Tool8, "LIPSTICK", c.from, c.to);
        EXPECT_EQ(bar.view->m_ToolNameText->GetText(), "LIPSTICK");
        EXPECT_NEAR(bar.Fill(), std::min(c.from / 100.f, 1.f), 1e-4f) << c.from << " to " << c.to;
        // Splits the rows that fill from the two with no length, which must show their end label
        // after a single frame.
        if (c.seconds > 0.1f)
        {
            world.StepSeconds(c.seconds * 0.5f);
            EXPECT_GT(bar.Fill(), c.from / 100.f - 1e-4f);
            EXPECT_NE(bar.Label(), c.label) << "still filling";
        }
        else
        {
            world.Step();
            EXPECT_EQ(bar.Label(), c.label) << "no fill to wait for";
        }
        // The second half of the fill plus 0.05 seconds, to be past its last frame.
        world.StepSeconds(c.seconds * 0.5f + 0.05f);
        EXPECT_NEAR(bar.Fill(), c.fill, 1e-4f) << c.from << " to " << c.to;
        EXPECT_EQ(bar.Label(), c.label);
    }
}

TEST(ToolBar, ASkinsPicturesStandForItsToolFromThenOn)
{
    engine::TestWorld world;
    Bar bar;
    const auto locked = Picture("skin locked"), unlocked = Picture("skin unlocked");
    bar.view->UpdateToolWithSkin(ToolType::Tool6, locked, unlocked);
    bar.view->UpdateToolProgresssBar(ToolType::Tool6, "GOLDEN TWEEZER", 10.f, 20.f);
    EXPECT_EQ(bar.view->m_EmptyImage->GetSprite(), locked);
    EXPECT_EQ(bar.view->m_FillerImage->GetSprite(), unlocked);
    // Tool5 was given no skin, so it must still show the picture put in by the helper, known by
    // its name.
    bar.view->UpdateToolProgresssBar(ToolType::Tool5, "WAX STRIP", 10.f, 20.f);
    EXPECT_EQ(bar.view->m_EmptyImage->GetSprite()->Name(), "locked") << "other tools keep their own";
}
