/*
 * Checks the meshes that Image builds for its filled, sliced and simple types. Filled shapes are
 * reduced to an area and a centroid, so the checks do not depend on how a shape is cut into
 * triangles, while the sliced mesh is checked vertex by vertex. No world step is needed: GetMesh
 * is asked right after the setters and must already reflect them.
 */
#include "UIFixture.h"

#include "engine/render3d/Sprite.h"
#include "engine/ui/Image.h"

namespace engine::test
{
namespace
{

// The covered area in square units and its centre of mass.
struct Coverage
{
    float area = 0.f;
    Vector2 centroid{0.f};
};

// Adds up the triangles one by one, so an area covered twice would count twice and show up as too
// large.
Coverage Measure(const VertexHelper& mesh)
{
    Coverage coverage;
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    // Written as i + 2 < size so that an empty index list gives no rounds, where size - 2 would
    // wrap around.
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
    {
        const Vector2 a(v[idx[i]].position), b(v[idx[i + 1]].position), c(v[idx[i + 2]].position);
        // Half the cross product of two edges; the absolute value makes the winding irrelevant.
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        coverage.area += area;
        // Each triangle's centre counts by its area, and the division by the total comes after the
        // loop.
        coverage.centroid += (a + b + c) / 3.f * area;
    }
    // With nothing filled the centroid stays (0, 0) instead of becoming 0 / 0, which is what the
    // "radial nothing" case expects.
    if (coverage.area > 0.f)
        coverage.centroid /= coverage.area;
    return coverage;
}

class ImageTest : public UIFixture
{
protected:
    // A 200 x 200 image centred on its pivot: local coordinates run -100..100.
    Image* Square() { return Add<Image>(MakeBox("Image", {0.f, 0.f}, {200.f, 200.f})); }
};

TEST_F(ImageTest, FilledImagesCoverTheirAmountFromTheOrigin)
{
    using M = Image::FillMethod;
    struct Case
    {
        const char* what;
        M method;
        int origin;
        bool clockwise;
        float amount;
        float area;      // fraction of the rect
        Vector2 centroid; // of the filled part, rect units
    };
    const Case cases[] = {
        {"horizontal from the left", M::Horizontal, Image::OriginLeft, true, 0.25f, 0.25f, {-75.f, 0.f}},
        {"horizontal from the right", M::Horizontal, Image::OriginRight, true, 0.5f, 0.5f, {50.f, 0.f}},
        {"vertical from the top", M::Vertical, Image::OriginTop, true, 0.5f, 0.5f, {0.f, 50.f}},
        {"radial 360 from the bottom, clockwise", M::Radial360, 0, true, 0.25f, 0.25f, {-50.f, -50.f}},
        {"radial 360 from the bottom, anticlockwise", M::Radial360, 0, false, 0.25f, 0.25f, {50.f, -50.f}},
        {"radial 360 from the top, three quarters", M::Radial360, 2, true, 0.75f, 0.75f, {100.f / 6.f, -100.f / 6.f}},
        {"radial 180 from the bottom edge", M::Radial180, 0, true, 0.5f, 0.5f, {-50.f, 0.f}},
        {"radial 90 from the bottom-left corner", M::Radial90, 0, true, 0.5f, 0.5f, {-100.f / 3.f, 100.f / 3.f}},
        {"radial nothing", M::Radial360, 0, true, 0.f, 0.f, {0.f, 0.f}},
        {"radial all", M::Radial90, 3, false, 1.f, 1.f, {0.f, 0.f}},
    };
    Image* image = Square();
    image->SetType(Image::Type::Filled);
    // The expected centroids follow from the shape. A quarter from the left covers x from -100 to
    // -50, with its middle at -75. Three quarters from the top lack the upper left quarter,
    // centred on (-50, 50); the rest balances it at a third of the distance on the other side,
    // (16.7, -16.7). Half of the radial 90 is the triangle above the diagonal.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        const Coverage coverage = Measure(image->GetMesh());
        EXPECT_NEAR(coverage.area / (200.f * 200.f), c.area, 1e-4f);
        EXPECT_NEAR(coverage.centroid.x, c.centroid.x, 0.05f);
        EXPECT_NEAR(coverage.centroid.y, c.centroid.y, 0.05f);
    }
    image->SetFillAmount(1.7f);
    // Amounts above 1 are clamped, so 1.7 reads back as 1.
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.f);
}

TEST_F(ImageTest, SlicedImagesKeepTheirBordersAndSimpleOnesTheirAspect)
{
    auto texture = std::make_shared<Texture2D>(40, 20);
    auto sprite = std::make_shared<Sprite>(texture, Rect(0.f, 0.f, 40.f, 20.f), Vector2(0.5f));
    sprite->SetBorder({5.f, 5.f, 5.f, 5.f});
    Image* image = Square();
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    const VertexHelper& sliced = image->GetMesh();
    // Nine slices with four vertices each, none shared between neighbours. Without the centre,
    // eight slices remain.
    ASSERT_EQ(sliced.CurrentVertCount(), 9 * 4);
    // The bottom-left slice is 5 units square and maps the sprite's 5-pixel corner.
    EXPECT_EQ(Vector2(sliced.GetVertex(2).position), Vector2(-95.f, -95.f));
    EXPECT_EQ(sliced.GetVertex(2).uv0, Vector2(5.f / 40.f, 5.f / 20.f));
    // The left and right borders, 5 + 5, are the least width the image can take.
    EXPECT_FLOAT_EQ(image->MinWidth(), 10.f);
    image->SetFillCenter(false);
    EXPECT_EQ(image->GetMesh().CurrentVertCount(), 8 * 4);

    image->SetType(Image::Type::Simple);
    image->SetPreserveAspect(true);
    const Coverage simple = Measure(image->GetMesh());
    // The sprite is twice as wide as high, so in a 200 x 200 rect it is drawn 200 x 100. The
    // centre switched off above has no effect on a simple image.
    EXPECT_FLOAT_EQ(simple.area, 200.f * 100.f);
    EXPECT_FLOAT_EQ(image->PreferredWidth(), 40.f);
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->GetRect().Size(), Vector2(40.f, 20.f));
}

} // namespace
} // namespace engine::test
