/*
 * Checks when a graphic rebuilds its mesh, how a material splits the draw list, and how presses
 * move the selection. Results are read from outside the graphics: from counters in a custom
 * graphic, from the draw list that UISystem holds after a step, and from a log of select and
 * deselect events. The order matters throughout: change something, step the world, then read.
 */
#include "UIFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/object/Instantiate.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Shader.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine::test
{
namespace
{

// A custom mesh graphic: one triangle over its rect, counting its rebuilds and size changes.
class Triangle : public Graphic
{
    ENGINE_COMPONENT(Triangle)
public:
    int builds = 0;
    int resizes = 0;

    // Counts the call and passes it on, so that the graphic's own handling of a size change still
    // runs.
    void OnRectTransformDimensionsChange() override
    {
        ++resizes;
        Graphic::OnRectTransformDimensionsChange();
    }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override
    {
        ++builds;
        const Rect r = GetRectTransform()->GetRect();
        const Color32 c(GetColor());
        // The corners are lower left, lower right and upper left, in the rect's local units. The
        // indices 0, 1, 2 below count on the mesh being empty when it arrives.
        mesh.AddVert({r.x, r.y, 0.f}, c, {0.f, 0.f});
        mesh.AddVert({r.x + r.width, r.y, 0.f}, c, {1.f, 0.f});
        mesh.AddVert({r.x, r.y + r.height, 0.f}, c, {0.f, 1.f});
        mesh.AddTriangle(0, 1, 2);
    }
};

class GraphicTest : public UIFixture
{
protected:
    // The highest x of the drawn vertices, in screen pixels.
    static float RightmostVertex()
    {
        // Lower than any screen position, so the first vertex replaces it; an empty draw list
        // returns it unchanged.
        float right = -1e9f;
        for (const auto& vertex : UISystem::Get().DrawList().vertices)
            right = std::max(right, vertex.position.x);
        return right;
    }
};

TEST_F(GraphicTest, ACustomMeshIsRebuiltOnlyWhenMarkedDirtyOrResized)
{
    RectTransform* rect = MakeBox("Line", {0.f, 0.f}, {200.f, 100.f});
    Triangle* triangle = Add<Triangle>(rect);
    world.Step(3);
    // Three frames but one build: frames without a change must not rebuild.
    EXPECT_EQ(triangle->builds, 1);
    ASSERT_EQ(UISystem::Get().DrawList().vertices.size(), 3u);
    // The box is 200 wide and centred on x = 540, so its right edge is at 640.
    EXPECT_FLOAT_EQ(RightmostVertex(), 540.f + 100.f);

    triangle->SetVerticesDirty();
    world.Step(2);
    // One more build over two steps, so the dirty mark is used up by the first of them.
    EXPECT_EQ(triangle->builds, 2);

    // The number of size changes during setup is not fixed, so the test looks for growth from here
    // and not for an exact count.
    const int resizesBefore = triangle->resizes;
    rect->SetSizeDelta({400.f, 100.f});
    world.Step();
    EXPECT_GT(triangle->resizes, resizesBefore);
    // However many size changes were reported, they lead to a single rebuild in the frame.
    EXPECT_EQ(triangle->builds, 3);
    EXPECT_FLOAT_EQ(RightmostVertex(), 540.f + 200.f);
}

TEST_F(GraphicTest, AGraphicWithAMaterialGetsACommandOfItsOwnAndCopiesShareIt)
{
    auto glitch = std::make_shared<Material>(Shader::Find("UI/Glitch"));
    glitch->SetFloat("_AmountX", 4.f);
    Image* plain = Add<Image>(MakeBox("Plain", {-200.f, 0.f}, {100.f, 100.f}));
    Image* glitched = Add<Image>(MakeBox("Glitched", {0.f, 0.f}, {100.f, 100.f}));
    Add<Image>(MakeBox("AlsoPlain", {200.f, 0.f}, {100.f, 100.f}));
    glitched->SetMaterial(glitch);
    world.Step();

    // Three images with one texture: the material splits what would be one command into three.
    const UIDrawList& list = UISystem::Get().DrawList();
    // An ASSERT, because the lines below index the three commands.
    ASSERT_EQ(list.commands.size(), 3u);
    // Commands follow drawing order, with the glitched image in the middle. The two plain images
    // cannot share one command, since that would draw one of them on the wrong side of it.
    EXPECT_EQ(list.commands[0].material, nullptr);
    EXPECT_EQ(list.commands[1].material, glitch);
    EXPECT_EQ(list.commands[2].material, nullptr);
    EXPECT_EQ(plain->GetMaterial(), nullptr);

    GameObject* copy = Instantiate(*glitched->GetGameObject(), Root());
    // The copy points at the same Material object, so a value set on it later shows on both
    // images.
    EXPECT_EQ(copy->GetComponent<Image>()->GetMaterial(), glitch);
    EXPECT_FLOAT_EQ(glitch->GetFloat("_AmountX"), 4.f); // the null renderer keeps the values only
}

// Notes selection changes of its object.
class SelectionLog : public Behaviour, public ISelectHandler, public IDeselectHandler
{
    ENGINE_COMPONENT(SelectionLog)
public:
    explicit SelectionLog(std::vector<std::string>* log = nullptr) : m_Log(log) {}
    void OnSelect() override { m_Log->push_back(GetGameObject()->Name() + ":select"); }
    void OnDeselect() override { m_Log->push_back(GetGameObject()->Name() + ":deselect"); }

private:
    std::vector<std::string>* m_Log;
};

TEST_F(GraphicTest, APressSelectsItsSelectableAndAPressElsewhereDropsIt)
{
    std::vector<std::string> log;
    auto makeButton = [&](const char* name, Vector2 center) {
        RectTransform* rect = MakeBox(name, center, {200.f, 200.f});
        Add<Image>(rect);
        Add<Button>(rect);
        // On the same object as the button, so it hears that button's selection changes.
        rect->GetGameObject()->AddComponent<SelectionLog>(&log);
        return rect->GetGameObject();
    };
    GameObject* ok = makeButton("OK", {-300.f, 0.f});
    GameObject* cancel = makeButton("Cancel", {300.f, 0.f});
    EventSystem* events = EventSystem::Current();
    world.Step();

    // The button centres are 300 units either side of x = 540, at screen x = 240 and 840.
    Tap({240.f, 960.f});
    EXPECT_EQ(events->CurrentSelectedGameObject(), ok);
    Tap({840.f, 960.f});
    EXPECT_EQ(events->CurrentSelectedGameObject(), cancel);
    // The buttons cover y from 860 to 1060, so y = 100 misses both.
    Tap({540.f, 100.f}); // nothing there
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);

    // Selecting from code sends the event too; it is the last OK:select in the log below.
    events->SetSelectedGameObject(ok);
    ok->SetActive(false); // a hidden object cannot stay selected
    world.Step();
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
    // An inactive object hears no events, so its deselect is not sent.
    EXPECT_EQ(log, (std::vector<std::string>{"OK:select", "OK:deselect", "Cancel:select", "Cancel:deselect",
                                             "OK:select"}));
}

} // namespace
} // namespace engine::test
