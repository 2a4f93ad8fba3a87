/*
 * Checks how painted pixels are counted and blended, using small generated textures whose expected
 * share can be worked out by hand. A measure takes a target first, then a mask; the request leaves
 * a count pending, and CollectJobResult later stores the result and calls the report callback on
 * the calling thread. Targets are read through alpha and masks through red. Blends are queued in
 * the same way and reported at a collect, while the last test calls the blend kernel directly on
 * byte arrays.
 */
#include "engine/testing/TestWorld.h"
#include "game/character/coverage/EyeMakeUpBlending.h"
#include "game/character/coverage/EyeMakeUpProgress.h"
#include "game/character/coverage/PixelCounting.h"
#include "game/character/coverage/TextureFillProgress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using engine::Color32;

namespace
{
using Texture = std::shared_ptr<engine::Texture2D>;

// Pixels are stored row after row, so the lambda's x is the column and y the row: at size 256, x =
// 3 and y = 2 land at index 515. The tests depend on this order when they look up single pixels or
// count over the first part of a texture.
Texture Filled(int size, const std::function<Color32(int x, int y)>& pixel)
{
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    std::vector<Color32> pixels(size_t(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[size_t(y * size + x)] = pixel(x, y);
    texture->SetPixels32(pixels);
    return texture;
}

// Targets are alive where alpha is not 0; masks painted where red is not 0.
const Color32 kAlive{0, 0, 0, 9}, kDead{255, 255, 255, 0}, kPainted{1, 0, 0, 0}, kBare{0, 255, 255, 255};

// Collects as the owner's late step does, frame after frame, until it reports or a second passes.
template <class Measure> void CollectUntil(Measure& measure, const bool& reported)
{
    // The bound keeps a count that never lands from hanging the run; the callers then fail on
    // their own check of the flag. The flag is taken by reference because the callback sets it
    // from inside CollectJobResult.
    for (int i = 0; i < 1000 && !reported; ++i)
    {
        measure.CollectJobResult();
        if (!reported)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
} // namespace

TEST(Coverage, TheFillIsThePaintedShareOfTheTargetsAlivePixels)
{
    engine::TestWorld world;
    struct Case
    {
        const char* name;
        std::function<Color32(int, int)> target, mask;
        float progress;
    };
    // In the last case 256 x 128 = 32,768 target pixels are alive and 128 x 128 = 16,384 of them
    // are painted, giving 0.5. The third paints 156 full columns, but none on an alive pixel, so
    // it stays at 0. The bare colour is full in green, blue and alpha, so a count that looked at a
    // channel other than red would show up here.
    const Case cases[] = {
        {"nothing painted", [](int, int) { return kAlive; }, [](int, int) { return kBare; }, 0.f},
        {"all painted", [](int, int) { return kAlive; }, [](int, int) { return kPainted; }, 1.f},
        {"painted only outside the target", [](int x, int) { return x < 100 ? kAlive : kDead; },
         [](int x, int) { return x < 100 ? kBare : kPainted; }, 0.f},
        {"half the target", [](int, int y) { return y < 128 ? kAlive : kDead; },
         [](int x, int) { return x < 128 ? kPainted : kBare; }, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        bool reported = false;
        // The callback writes to a local by reference, so the flag is declared before the measure
        // and outlives it.
        TextureFillProgress measure([&] { reported = true; });
        measure.UpdateLevelTexture(Filled(256, c.target));
        measure.UpdateProgress(Filled(256, c.mask)); // both textures are the measure's to keep now
        CollectUntil(measure, reported);
        ASSERT_TRUE(reported);
        EXPECT_FLOAT_EQ(measure.Progress(), c.progress);
    }
}

TEST(Coverage, ARequestWhileACountIsPendingIsDroppedAndTheReportComesOnTheMainThread)
{
    engine::TestWorld world;
    int reports = 0;
    std::thread::id reportedOn;
    TextureFillProgress measure(
        [&]
        {
            ++reports;
            reportedOn = std::this_thread::get_id();
        });
    measure.UpdateLevelTexture(Filled(256, [](int, int) { return kAlive; }));
    measure.UpdateProgress(Filled(256, [](int x, int) { return x < 64 ? kPainted : kBare; }));
    // No collect runs between the two requests, so the first is still pending here. If this mask
    // were counted instead, the progress below would be 1 and not 64 / 256 = 0.25.
    measure.UpdateProgress(Filled(256, [](int, int) { return kPainted; }));
    for (int i = 0; i < 1000 && reports == 0; ++i)
    {
        measure.CollectJobResult();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(reports, 1);
    // Further collects with nothing pending must not repeat the report.
    for (int i = 0; i < 20; ++i)
        measure.CollectJobResult();
    EXPECT_EQ(reports, 1);
    EXPECT_FLOAT_EQ(measure.Progress(), 0.25f) << "the first request's mask";
    EXPECT_EQ(reportedOn, std::this_thread::get_id());

    // A new target first ends the pending count, unreported.
    measure.UpdateProgress(Filled(256, [](int, int) { return kPainted; }));
    // The mask just requested would have produced a second report; replacing the target must drop
    // it, which the unchanged report count below shows.
    measure.UpdateLevelTexture(Filled(256, [](int x, int) { return x < 32 ? kAlive : kDead; }));
    EXPECT_FALSE(measure.IsPending());
    for (int i = 0; i < 20; ++i)
        measure.CollectJobResult();
    EXPECT_EQ(reports, 1);
    // 32 columns of 256 rows are 8,192 pixels, which a float holds exactly, so plain equality is
    // enough.
    EXPECT_EQ(measure.LevelTexturePixelCount(), 32.f * 256.f);

    measure.FreeUpMemory();
    measure.FreeUpMemory(); // a second release does nothing
}

TEST(Coverage, AnEmptyTargetReportsNothingPaintedAndUnequalSizesCountOverTheSmaller)
{
    engine::TestWorld world;
    bool reported = false;
    TextureFillProgress measure([&] { reported = true; });
    // No pixel is alive, so the share has zero as its divisor. The count must still report, and
    // with 0: a NaN would fail the equality below.
    measure.UpdateLevelTexture(Filled(256, [](int, int) { return kDead; }));
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Warning, "no pixels to paint"));
    measure.UpdateProgress(Filled(256, [](int, int) { return kPainted; }));
    CollectUntil(measure, reported);
    ASSERT_TRUE(reported);
    EXPECT_EQ(measure.Progress(), 0.f);

    // A 128 x 128 mask against a 256 x 256 target: the first 16,384 pixels, the target's 64 rows.
    reported = false;
    measure.UpdateLevelTexture(Filled(256, [](int, int) { return kAlive; }));
    // 16,384 painted pixels over the target's full 65,536 give 0.25. The divisor stays the whole
    // target, not the part that was compared; otherwise this would read 1.
    measure.UpdateProgress(Filled(128, [](int, int) { return kPainted; }));
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Warning, "counting over the fewer"));
    CollectUntil(measure, reported);
    ASSERT_TRUE(reported);
    EXPECT_FLOAT_EQ(measure.Progress(), 0.25f);
}

TEST(Coverage, TheEyeMeasureSplitsAtTheMiddleColumn)
{
    engine::TestWorld world;
    struct Case
    {
        const char* name;
        std::function<Color32(int, int)> mask;
        float left, right;
    };
    // The left side is columns 0 to 128 and the right 129 to 255, so they hold 129 and 127
    // columns. Both shares are taken of the whole target: one column is 256 of 65,536 pixels, or
    // 1/256, and a full mask gives two sides that add up to 1 rather than 1 each.
    const Case cases[] = {
        {"column 128 is left", [](int x, int) { return x == 128 ? kPainted : kBare; }, 1.f / 256.f, 0.f},
        {"column 129 is right", [](int x, int) { return x == 129 ? kPainted : kBare; }, 0.f, 1.f / 256.f},
        {"everything", [](int, int) { return kPainted; }, 129.f / 256.f, 127.f / 256.f},
        {"nothing", [](int, int) { return kBare; }, 0.f, 0.f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        bool reported = false;
        EyeMakeUpProgress measure([&] { reported = true; });
        measure.UpdateLevelTexture(Filled(256, [](int, int) { return kAlive; }));
        measure.UpdateProgress(Filled(256, c.mask));
        CollectUntil(measure, reported);
        ASSERT_TRUE(reported);
        EXPECT_FLOAT_EQ(measure.LeftSideProgress(), c.left);
        EXPECT_FLOAT_EQ(measure.RightSideProgress(), c.right);
    }
}

TEST(Coverage, AResetDropsTheCountInFlight)
{
    engine::TestWorld world;
    int reports = 0;
    EyeMakeUpProgress measure([&] { ++reports; });
    measure.UpdateLevelTexture(Filled(256, [](int, int) { return kAlive; }));
    measure.UpdateProgress(Filled(256, [](int, int) { return kPainted; }));
    // The reset comes before any collect, so the full mask's count is still in flight. Had its
    // result been kept, both sides would be above 0 below.
    measure.ResetProgress();
    EXPECT_FALSE(measure.IsPending());
    for (int i = 0; i < 20; ++i)
        measure.CollectJobResult();
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(measure.LeftSideProgress(), 0.f);
    EXPECT_EQ(measure.RightSideProgress(), 0.f);
}

TEST(Coverage, ATargetPaintedOnDemandGivesBackItsPixelsOnceANewTargetTakesItsPlace)
{
    engine::TestWorld world;
    int paints = 0;
    const auto art = [&paints]
    {
        // The lambda runs when the pixels are needed, not when the texture is made, and counts its
        // runs. It has to paint the same content each time, as the pixels may be given back and
        // asked for again.
        return engine::Texture2D::Painted(64, 64, engine::TextureFormat::RGBA32, [&paints](engine::Texture2D& texture)
        {
            ++paints;
            texture.SetPixels32(std::vector<Color32>(64 * 64, kAlive));
        });
    };
    const Texture first = art(), second = art();
    bool reported = false;
    TextureFillProgress measure([&] { reported = true; });
    measure.UpdateLevelTexture(first);
    measure.UpdateProgress(Filled(64, [](int, int) { return kPainted; }));
    // The count in flight reads the first target: it is finished before the pixels go.
    measure.UpdateLevelTexture(second);
    // Setting the target already in use must not release its pixels or paint them anew; the checks
    // on the second texture and on the paint count cover both.
    measure.UpdateLevelTexture(second);
    // ReleasePaintedPixels answers whether there was something to give back, so false means the
    // measure had already released the first texture when it was replaced.
    EXPECT_FALSE(first->ReleasePaintedPixels()) << "given back already";
    EXPECT_TRUE(second->ReleasePaintedPixels()) << "the target in use keeps its pixels";
    EXPECT_EQ(paints, 2);

    measure.UpdateLevelTexture(first);
    measure.UpdateProgress(Filled(64, [](int, int) { return kPainted; }));
    CollectUntil(measure, reported);
    ASSERT_TRUE(reported);
    EXPECT_FLOAT_EQ(measure.Progress(), 1.f) << "painted again, the same";
    // The first texture was painted twice and the second once. Replacing the second, whose pixels
    // the test itself released, must not paint it again.
    EXPECT_EQ(paints, 3);
}

TEST(Coverage, BlendsMoveAQuarterOfTheWayTruncatedAndRunInTheOrderAskedFor)
{
    engine::TestWorld world;
    int reports = 0;
    // The span owns nothing: it points into the result texture's bytes, which stay alive because
    // the test holds that texture.
    std::span<std::uint8_t> reportedView;
    EyeMakeUpBlending blending(
        [&](std::span<std::uint8_t> view)
        {
            ++reports;
            reportedView = view;
        });
    const Texture base =
        Filled(256, [](int x, int) { return x == 0 ? Color32(10, 0, 200, 255) : Color32(0, 0, 0, 0); });
    const Texture painted = Filled(
        256, [](int x, int) { return x == 0 ? Color32(0, 255, 100, 255) : Color32(255, 255, 255, 255); });
    const Texture result = Filled(256, [](int, int) { return Color32(1, 1, 1, 1); });
    blending.Blend(base, painted, result);
    // The second reads what the first wrote.
    blending.Blend(result, painted, result);
    // One collect completes both queued blends and reports once, with the view of the result
    // texture's own bytes rather than a copy.
    blending.CollectJobResult();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reportedView.data(), result->GetRawTextureData().data());
    // Pixel 0: 10 -> 7 -> 5; 0 -> 63 -> 111; 200 -> 175 -> 156.
    EXPECT_EQ(result->GetPixels32()[0], Color32(5, 111, 156, 255));
    // 0 moves to 63 (63.75 cut off), then 63 + 192 / 4 = 111. In the reverse order the blend from
    // the zero base would write last and leave 63.
    EXPECT_EQ(result->GetPixels32()[1], Color32(111, 111, 111, 111));
    blending.CollectJobResult();
    EXPECT_EQ(reports, 1) << "nothing more to report";

    // Over the fewest pixels of the three.
    const Texture small = Filled(128, [](int, int) { return Color32(255, 255, 255, 255); });
    blending.Blend(Filled(256, [](int, int) { return Color32(0, 0, 0, 0); }), small, result);
    blending.CollectJobResult();
    EXPECT_EQ(result->GetPixels32()[128 * 128 - 1], Color32(63, 63, 63, 63));
    // Index 16,384 is column 0 of row 64, which carries the other colours, so the check takes the
    // next pixel, whose value from the earlier blends was 111.
    EXPECT_EQ(result->GetPixels32()[128 * 128 + 1], Color32(111, 111, 111, 111)) << "untouched";
}

TEST(Coverage, TheBlendKernelGivesTheFloatFormulasBytesForEveryPair)
{
    std::vector<std::uint8_t> base, painted;
    for (int b = 0; b < 256; ++b)
        for (int p = 0; p < 256; ++p)
        {
            base.push_back(std::uint8_t(b));
            painted.push_back(std::uint8_t(p));
        }
    std::vector<std::uint8_t> result(base.size());
    // The 65,536 byte pairs are passed as 16,384 pixels of four channels, starting at pixel 0. The
    // kernel treats the channels alike, so a pair may fall on any of them.
    PixelCounting::Blend(base, painted, result, 0, base.size() / 4);
    for (size_t i = 0; i < base.size(); ++i)
    {
        const float b = float(base[i]);
        // The cast cuts the fraction off: 10 toward 0 is 7.5 and gives 7, while 252 toward 255 is
        // 252.75 and stays 252. Rounding to nearest would fail on such pairs.
        ASSERT_EQ(result[i], std::uint8_t(b + (float(painted[i]) - b) * 0.25f))
            << int(base[i]) << " toward " << int(painted[i]);
    }
}
