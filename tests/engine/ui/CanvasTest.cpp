/*
 * Checks how a canvas maps its units to the screen and what it hands over for drawing. The fixture
 * supplies the world and the canvas; each test adds boxes, steps the world so that the layout and
 * draw list are up to date, and then inspects the results. One test covers the scaler, one a
 * canvas placed in front of a camera, and one the order, alpha and clipping of the draw commands.
 * Box positions are offsets from the centre of the canvas.
 */
#include "UIFixture.h"

#include "engine/render3d/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine::test
{
namespace
{

class CanvasTest : public UIFixture
{
};

TEST_F(CanvasTest, TheScalerFitsTheReferenceResolutionToTheScreen)
{
    using Mode = CanvasScaler::ScreenMatchMode;
    struct Case
    {
        Vector2 screen;
        Mode mode;
        float match;
        float scale;
    };
    // The reference is 1080 x 1920, so the square screen has a width ratio of 1 and a height ratio
    // of 0.5625. Match 0 takes the width and match 1 the height. Match 0.5 blends them
    // geometrically: the square root of 0.5625 is 0.75, where a plain average would give 0.78125.
    // Expand takes the smaller ratio and Shrink the larger.
    const Case cases[] = {
        {{540.f, 960.f}, Mode::MatchWidthOrHeight, 0.f, 0.5f},  {{1080.f, 1080.f}, Mode::MatchWidthOrHeight, 0.f, 1.f},
        {{1080.f, 1080.f}, Mode::MatchWidthOrHeight, 1.f, 0.5625f}, {{1080.f, 1080.f}, Mode::MatchWidthOrHeight, 0.5f, 0.75f},
        {{1080.f, 1080.f}, Mode::Expand, 0.f, 0.5625f},           {{1080.f, 1080.f}, Mode::Shrink, 0.f, 1.f},
    };
    CanvasScaler* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    for (const Case& c : cases)
    {
        scaler->SetMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen), c.scale, 1e-5f);
    }

    // On a half-size screen the canvas keeps its reference size in canvas units.
    scaler->SetMatchMode(Mode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(0.f);
    Screen::SetResolution(540, 960);
    RectTransform* box = MakeBox("Box", {100.f, 0.f}, {50.f, 50.f});
    world.Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(Root()->GetRect().Size(), Vector2(1080.f, 1920.f));
    // Positions on an overlay canvas are screen pixels: the centre of the small screen plus 100
    // units at scale 0.5.
    EXPECT_EQ(Vector2(box->Position()), Vector2(270.f + 50.f, 480.f));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {270.f + 50.f + 10.f, 480.f}, nullptr, local));
    // Converting back divides by the scale, so 10 pixels to the right of the box centre become 20
    // canvas units.
    EXPECT_NEAR(local.x, 20.f, 1e-4f);
}

TEST_F(CanvasTest, ACameraCanvasFillsTheViewAndConvertsThroughTheCamera)
{
    GameObject* eye = GameObject::Create("Camera");
    Camera* camera = eye->AddComponent<Camera>();
    eye->GetTransform()->SetPosition({0.f, 1.f, -5.f});
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(10.f);
    RectTransform* box = MakeBox("Box", {100.f, -200.f}, {50.f, 50.f});
    Add<Image>(box);
    world.Step();

    // The camera stands at z = -5 and the plane is 10 away from it, which puts the canvas at z =
    // 5.
    EXPECT_NEAR(Root()->Position().z, 5.f, 1e-4f);
    const Vector2 onScreen = RectTransformUtility::WorldToScreenPoint(camera, box->Position());
    EXPECT_NEAR(onScreen.x, 540.f + 100.f, 0.05f);
    EXPECT_NEAR(onScreen.y, 960.f - 200.f, 0.05f);
    Vector2 local;
    // The point lies 10 to the right of the box centre and 5 above it. The canvas fills the view,
    // so a canvas unit still covers one pixel, and the local point is (10, 5).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {540.f + 110.f, 960.f - 195.f}, camera, local));
    EXPECT_NEAR(local.x, 10.f, 0.01f);
    EXPECT_NEAR(local.y, 5.f, 0.01f);
    // The box reaches 25 to either side of its centre, so a point 30 to the right misses it.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {540.f + 130.f, 960.f - 200.f}, camera));

    PointerEventData data;
    data.position = {540.f + 100.f, 960.f - 200.f};
    std::vector<RaycastResult> hits;
    EventSystem::Current()->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 1u);
    // The hit is reported in world space on the canvas plane, not in pixels.
    EXPECT_NEAR(hits[0].worldPosition.x, box->Position().x, 1e-3f);
    EXPECT_NEAR(hits[0].worldPosition.z, 5.f, 1e-3f);
    EXPECT_EQ(hits[0].module->EventCamera(), camera);
}

TEST_F(CanvasTest, TheDrawListKeepsOrderAlphaAndClipping)
{
    RectTransform* back = MakeBox("Back", {0.f, 0.f}, {400.f, 400.f});
    Add<Image>(back)->SetColor(Color(1.f, 0.f, 0.f, 1.f));
    // The group's alpha also reaches the graphics below it: 255 * 0.5 rounds to 128 both for this
    // image and for the clipped one inside the window.
    Add<CanvasGroup>(back)->SetAlpha(0.5f);
    RectTransform* window = MakeBox("Window", {0.f, 0.f}, {100.f, 100.f}, back);
    Add<RectMask2D>(window);
    Add<Image>(MakeBox("Clipped", {0.f, 0.f}, {300.f, 300.f}, window));
    // Made outside the back box, so neither the group's alpha nor the window's clipping applies to
    // the text.
    RectTransform* label = MakeBox("Label", {0.f, 0.f}, {300.f, 100.f});
    Add<Text>(label)->SetText("Hi");
    RectTransform* shape = MakeBox("Shape", {0.f, 300.f}, {10.f, 10.f});
    Add<Image>(shape);
    Add<Mask>(shape)->SetShowMaskGraphic(false);
    world.Step();

    const UIDrawList& list = UISystem::Get().DrawList();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].camera, nullptr);
    ASSERT_EQ(list.commands.size(), 3u); // back; the clipped image; the text (the hidden mask shape is not drawn)
    EXPECT_EQ(list.commands[0].graphic->GetGameObject()->Name(), "Back");
    // A command points into the index list, and the index found there points into the vertex list,
    // hence the double lookup.
    EXPECT_EQ(list.vertices[list.indices[list.commands[0].firstIndex]].color, Color32(255, 0, 0, 128));
    EXPECT_TRUE(list.commands[1].clipped);
    // The clip rectangle is the window's own 100 x 100 area around the screen centre, although the
    // image inside it is 300 wide.
    EXPECT_EQ(list.commands[1].clipRect, Rect(540.f - 50.f, 960.f - 50.f, 100.f, 100.f));
    EXPECT_EQ(list.vertices[list.indices[list.commands[1].firstIndex]].color.a, 128);
    EXPECT_NE(list.commands[2].texture, nullptr);
    // The first vertex is the lower left corner of the 400 x 400 box: (540 - 200, 960 - 200).
    EXPECT_FALSE(list.commands[2].clipped);
    // Vertices are in screen pixels for an overlay canvas.
    EXPECT_EQ(Vector2(list.vertices[list.indices[list.commands[0].firstIndex]].position), Vector2(340.f, 760.f));
}

} // namespace
} // namespace engine::test
