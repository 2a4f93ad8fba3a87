/*
 * Checks how SaloonView::ApplyUpgrade shades the four walls from one background colour, and what
 * it does when the item or the decoration type is absent. The constructor builds a fresh world and
 * salon for each test. The tests then apply upgrades by type and index and compare the HSV value
 * of each wall's colour, or look for an error in that world's log.
 */
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Shader.h"
#include "engine/render3d/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "game/core/assets/BackgroundColors.h"
#include "game/salon/SaloonView.h"
#include "game/salon/decor/SaloonDecorationObjectsForType.h"
#include "game/salon/decor/SaloonWorldViewRefs.h"

#include <gtest/gtest.h>

namespace
{
// A salon with only its wallpaper: four wall materials, and two wallpaper items whose
// backgrounds have the values 0.8 and 0.95.
class SalonWallpaper : public ::testing::Test
{
protected:
    SalonWallpaper()
    {
        engine::GameObject* salon = engine::GameObject::Create("Salon");
        auto* refs = salon->AddComponent<SaloonWorldViewRefs>();
        paper = engine::GameObject::Create("Wallpaper", salon->GetTransform())->AddComponent<SaloonDecorationObjectsForType>();
        paper->type = SaloonDecorType::Wallpaper;
        // Each wall gets a material of its own; a shared one could hold only a single shade.
        for (int k = 0; k < 4; ++k)
            paper->wallMaterials.push_back(std::make_shared<engine::Material>(engine::Shader::Find(engine::BuiltinShaders::Standard)));
        // Nothing here hands the wallpaper to the refs, so it already sits under the salon with
        // its type and walls set when this runs.
        refs->Initialize();
        view = engine::GameObject::Create("SaloonView")->AddComponent<SaloonView>();
        view->m_WorldViewRefs = refs;
        const auto colours = std::make_shared<BackgroundColors>();
        // Hue and saturation are the same in both, so the items differ only in the value the tests
        // measure.
        colours->m_Colors = {engine::Color::HSVToRGB(0.5f, 0.4f, 0.8f), engine::Color::HSVToRGB(0.5f, 0.4f, 0.95f)};
        view->bgColors = view->floorColors = view->roofColors = colours;
        view->patternTextures = {std::make_shared<engine::Texture2D>(4, 4), std::make_shared<engine::Texture2D>(4, 4)};
    }
    std::vector<float> WallValues() const
    {
        std::vector<float> values;
        for (const auto& material : paper->wallMaterials)
        {
            float h = 0.f, s = 0.f, v = 0.f;
            engine::Color::RGBToHSV(material->GetColor(), h, s, v);
            values.push_back(v);
        }
        return values;
    }

    // As a member it exists before the constructor body creates the first object. The two pointers
    // below own nothing.
    engine::TestWorld world;
    SaloonDecorationObjectsForType* paper = nullptr;
    SaloonView* view = nullptr;
};

TEST_F(SalonWallpaper, WallsStepAShadeApartAndClampAtWhite)
{
    view->ApplyUpgrade({SaloonDecorType::Wallpaper, 0}, false);
    const std::vector<float> first = WallValues();
    // The walls lie 0.1 and 0.05 below the background's value, at it, and 0.05 above it: 0.8 gives
    // 0.7, 0.75, 0.8 and 0.85.
    const float dim[] = {0.7f, 0.75f, 0.8f, 0.85f};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(first[k], dim[k], 1e-3f) << "wall " << k;

    view->ApplyUpgrade({SaloonDecorType::Wallpaper, 1}, false);
    const std::vector<float> second = WallValues();
    // The fourth wall reaches the top of the range: 0.95 + 0.05 = 1.
    const float bright[] = {0.85f, 0.9f, 0.95f, 1.f};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(second[k], bright[k], 1e-3f) << "wall " << k;
}

TEST_F(SalonWallpaper, AMissingItemOrTypeIsNamedAndInstallsNothing)
{
    view->ApplyUpgrade({SaloonDecorType::Wallpaper, 0}, false);
    const std::vector<float> before = WallValues();
    // Only indices 0 and 1 exist, so 5 must leave the walls as item 0 painted them.
    view->ApplyUpgrade({SaloonDecorType::Wallpaper, 5}, false);
    EXPECT_EQ(WallValues(), before);
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "Wallpaper"));
    // Cleared so that the next check can match only what the StationTable call logs.
    world.Log().Clear();
    view->ApplyUpgrade({SaloonDecorType::StationTable, 0}, false);
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "StationTable"));
}
} // namespace
