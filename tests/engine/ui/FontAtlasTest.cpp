#include "engine/ui/FontAtlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine
{
namespace
{

TEST(FontAtlas, GrowsKeepingWhatItHeldAndRefusesPastItsLargestSize)
{
    FontAtlas atlas;
    const std::vector<std::uint8_t> glyph(100 * 100, 200);
    FontAtlas::Slot first = atlas.Reserve(100, 100);
    ASSERT_TRUE(first.ok);
    atlas.Write(first, 100, 100, glyph.data(), 100);
    const auto generation = atlas.Generation();

    // Ten 101-pixel columns fit a 1024-wide shelf: 10 shelves fill 1024 rows.
    int reserved = 1;
    while (atlas.Height() == FontAtlas::InitialSize)
    {
        ASSERT_TRUE(atlas.Reserve(100, 100).ok);
        ++reserved;
    }
    EXPECT_EQ(reserved, 10 * 10 + 1);
    EXPECT_EQ(atlas.Height(), 2 * FontAtlas::InitialSize);
    EXPECT_GT(atlas.Generation(), generation);
    // The first glyph's pixels moved over to the grown texture.
    EXPECT_EQ(atlas.Texture()->GetRawTextureData()[size_t(first.y) * atlas.Width() + first.x], 200);

    while (atlas.Reserve(100, 100).ok)
        ;
    EXPECT_EQ(atlas.Height(), FontAtlas::MaxSize);
    EXPECT_FALSE(atlas.Reserve(2000, 10).ok);
    atlas.Clear();
    EXPECT_TRUE(atlas.Reserve(100, 100).ok);
    EXPECT_EQ(atlas.Texture()->GetRawTextureData()[0], 0);
}

} // namespace
} // namespace engine
