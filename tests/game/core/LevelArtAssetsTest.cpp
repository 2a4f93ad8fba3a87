/*
 * Tests the level art assets: make-up shades, nail models and saved face shapes. Lookups by level
 * wrap around their lists, and a make-up set without shades is replaced by a random draw from the
 * colour pool, which a CSV file can fill. The pool colours carry their own index, so a test can
 * tell where a drawn shade came from. Random draws are checked by range or repeated many times.
 */
#include "engine/math/ColorUtility.h"
#include "engine/math/Random.h"
#include "engine/storage/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/core/assets/EyebrowLevelsRefs.h"
#include "game/core/assets/FaceFixLevelData.h"
#include "game/core/assets/NailLevelsRefs.h"

#include <gtest/gtest.h>

using engine::Color;

namespace
{
// Pool colour i is (i / 100, 0, 0): a shade's red tells where in the pool it came from.
std::vector<Color> Pool(int count)
{
    std::vector<Color> pool;
    for (int i = 0; i < count; ++i)
        pool.emplace_back(float(i) / 100.f, 0.f, 0.f, 1.f);
    return pool;
}

int PoolIndex(const Color& color)
{
    // Rounding is needed because i / 100 is not exact in a float; plain truncation could land one
    // index too low.
    return int(std::lround(color.r * 100.f));
}
} // namespace

TEST(LevelArtAssets, MakeUpSetsWrapAroundAndEmptySetsDrawFreshShades)
{
    engine::TestWorld world;
    EyebrowLevelsRefs refs;
    refs.MakeupColors = Pool(20);
    // Set i holds one colour with red i, so the red value names the set that was returned. Set 3
    // is then emptied for the draws below.
    for (int i = 0; i < 10; ++i)
        refs.MakeUpsData.push_back({{Color(float(i), 0.f, 0.f, 1.f)}});
    refs.MakeUpsData[3].m_MakeUpShades.clear();

    // Ten sets, so index 12 wraps to 2. In the same way 13 below reaches the empty set 3.
    EXPECT_EQ(refs.GetMakeUpData(12).front().r, 2.f);
    EXPECT_EQ(refs.GetMakeUpData(9).front().r, 9.f);
    const auto first = refs.GetMakeUpData(3), second = refs.GetMakeUpData(13);
    EXPECT_GE(first.size(), 4u);
    EXPECT_LE(first.size(), 8u);
    EXPECT_NE(first, second) << "an empty set is drawn anew at every call";
    // No list, or a negative index, is logged and still gives shades rather than failing.
    world.Log().Clear();
    EXPECT_GE(refs.GetMakeUpData(-1).size(), 4u);
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "no make-up set -1"));
}

TEST(LevelArtAssets, GeneratedShadesTakeOneFromEachSliceOfThePoolInOrder)
{
    engine::TestWorld world;
    EyebrowLevelsRefs refs;
    refs.MakeupColors = Pool(20);
    for (int draw = 0; draw < 200; ++draw)
    {
        const std::vector<Color> shades = refs.GenerateMakeupShades();
        ASSERT_GE(shades.size(), 4u);
        ASSERT_LE(shades.size(), 8u);
        // Whole-number division: six shades give slices of 3, so shade 2 comes from pool entries 6
        // to 8, and entries 18 and 19 stay unused.
        const int slice = 20 / int(shades.size());
        for (size_t k = 0; k < shades.size(); ++k)
        {
            const int index = PoolIndex(shades[k]);
            EXPECT_GE(index, slice * int(k));
            EXPECT_LT(index, slice * int(k + 1));
        }
    }
    // A pool shorter than the count gives that many copies of its first colour; no pool, none.
    refs.MakeupColors = Pool(3);
    // Three colours among at least four shades make the slice 0 wide, so each pick falls on entry
    // 0.
    for (const Color& shade : refs.GenerateMakeupShades())
        EXPECT_EQ(PoolIndex(shade), 0);
    refs.MakeupColors.clear();
    EXPECT_TRUE(refs.GenerateMakeupShades().empty());
}

TEST(LevelArtAssets, ColourCodesComeFromTheFirstCellOfEachLineThatParses)
{
    engine::TestWorld world;
    engine::Resources::RegisterText("Test/Colors.csv",
                                    "FF0000,red\r\nnot a colour,x\n00ff80\n\n#123456,already marked\n");
    EyebrowLevelsRefs refs;
    // Two colours are in the pool beforehand. Finding two different ones after the load shows that
    // the file replaces the pool instead of adding to it.
    refs.MakeupColors = Pool(2);
    refs.LoadColorFromCSV("Test/Colors.csv");
    // The words, the blank line and the code that already starts with # are skipped, which leaves
    // two of the five lines.
    ASSERT_EQ(refs.MakeupColors.size(), 2u);
    EXPECT_EQ(engine::ColorUtility::ToHtmlStringRGB(refs.MakeupColors[0]), "FF0000");
    EXPECT_EQ(engine::ColorUtility::ToHtmlStringRGB(refs.MakeupColors[1]), "00FF80");

    refs.LoadColorFromCSV("Test/Missing.csv");
    EXPECT_TRUE(world.Log().Contains("No File Found"));
    EXPECT_EQ(refs.MakeupColors.size(), 2u) << "a missing file leaves the pool";
}

TEST(LevelArtAssets, ShippedColourFileHoldsTheFortyShades)
{
    engine::TestWorld world;
    EyebrowLevelsRefs refs;
    refs.LoadColorFromCSV();
    EXPECT_EQ(refs.MakeupColors.size(), 40u);
}

TEST(LevelArtAssets, NailModelsWrapLikeTheMakeUpSets)
{
    engine::TestWorld world;
    NailLevelsRefs nails;
    for (int i = 0; i < 3; ++i)
        nails.NailMesh.push_back({std::make_shared<engine::Mesh>("Base" + std::to_string(i)), nullptr});
    // Three models, so index 4 wraps to 1.
    EXPECT_EQ(nails.GetNailModel(4).baseMesh->Name(), "Base1");
    EXPECT_EQ(nails.GetNailModel(2).baseMesh->Name(), "Base2");
    // An empty list gives an entry without a mesh, where a plain remainder would divide by zero.
    EXPECT_EQ(NailLevelsRefs().GetNailModel(0).baseMesh, nullptr);
}

TEST(LevelArtAssets, SavedBlendShapeWeightsAreTheAssetsOwnCopy)
{
    FaceFixLevelData asset;
    EXPECT_EQ(asset.isRandomCustomization, std::vector<bool>{true});
    DictionaryCharacterBodyPartIntFloat values;
    values[CharacterBodyPart::Nose].Add(12, 40.f);
    values[CharacterBodyPart::Jaw].Add(5, 10.f);
    asset.UpdateUserDefinedBlendshapeValues(values);
    // Both changes come after the save. A shared inner table would show 99 for the nose, and a
    // shared outer one would count three body parts.
    values[CharacterBodyPart::Nose][12] = 99.f;
    values[CharacterBodyPart::Cheek].Add(16, 1.f);
    const auto& saved = asset.GetUserDefinedBlendShapeValues();
    EXPECT_EQ(saved.Count(), 2);
    EXPECT_EQ(*saved.Find(CharacterBodyPart::Nose)->Find(12), 40.f);
}
