/*
 * Tests how touches become play input, frame by frame. InputInjector sets the touch state, a world
 * step lets InputManager read it, and static events report the start of a hold, each drag and the
 * end. Touches over an interface element are kept from play, which needs an event system in the
 * scene. The last test instead calls DragControls by hand on a manager outside the scene.
 */
#include "game/core/InputManager.h"
#include "game/dayloop/EventsManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/core/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::InputInjector;
using engine::Vector2;

namespace
{
// Gives the raycaster something to hit; the button needs no behaviour of its own.
class Panel : public engine::Graphic
{
    ENGINE_COMPONENT(Panel)
};

// Writes the play events of each frame: "start", "drag x,y", "end".
class PlayInput
{
public:
    PlayInput()
        : m_Start(InputManager::TapHoldStart.Add([this] { m_Events.push_back("start"); })),
          m_End(InputManager::TapHoldEnd.Add([this] { m_Events.push_back("end"); })),
          m_Drag(InputManager::OnDrag.Add(
              [this](Vector2 delta) {
                  m_Events.push_back("drag " + std::to_string(int(delta.x)) + "," +
                                     std::to_string(int(delta.y)));
              }))
    {
    }
    ~PlayInput()
    {
        // The events are static and the handlers capture this object, so handlers left in place
        // would write to a destroyed one.
        InputManager::TapHoldStart.Remove(m_Start);
        InputManager::TapHoldEnd.Remove(m_End);
        InputManager::OnDrag.Remove(m_Drag);
    }
    // The events of the next frame.
    std::vector<std::string> Frame(engine::TestWorld& world)
    {
        // Clearing before the step leaves just the events of this frame, in the order they fired.
        m_Events.clear();
        world.Step(1);
        return m_Events;
    }

private:
    std::vector<std::string> m_Events;
    int m_Start, m_End, m_Drag;
};

using Events = std::vector<std::string>;

// A 200 x 200 button in the middle of a 1080 x 1920 screen, with or without an event system.
void BuildInterface(bool withEventSystem)
{
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    if (withEventSystem)
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* button =
        engine::GameObject::Create<engine::RectTransform>("Button", canvas->GetTransform());
    auto* rect = static_cast<engine::RectTransform*>(button->GetTransform());
    // Both anchors at one half put the centre at (540, 960), so the button covers x 440 to 640 and
    // y 860 to 1060. The tests choose their touch points by this: (550, 970) is over it, (550,
    // 500) is not.
    rect->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect->SetSizeDelta({200, 200});
    button->AddComponent<Panel>();
    // The layout has to be computed before the first touch is tested against it.
    engine::Canvas::ForceUpdateCanvases();
}
} // namespace

TEST(InputManager, HoldStartsBeforeTheFirstDragAndTheLastFrameStillDrags)
{
    engine::TestWorld world;
    BuildInterface(true);
    engine::GameObject::Create("Input")->AddComponent<InputManager>();
    PlayInput input;

    EXPECT_EQ(input.Frame(world), Events{});
    InputInjector::TouchDown(0, {100, 300});
    // The start fires first and the zero drag follows in the same frame, so a listener can set
    // itself up before it gets a movement.
    EXPECT_EQ(input.Frame(world), (Events{"start", "drag 0,0"}));
    EXPECT_EQ(input.Frame(world), (Events{"drag 0,0"})); // held still: a zero drag every frame
    InputInjector::TouchMove(0, {130, 280});
    EXPECT_EQ(input.Frame(world), (Events{"drag 30,-20"}));
    InputInjector::TouchDown(1, {900, 300}); // a second finger is not reported
    InputInjector::TouchMove(1, {950, 300});
    EXPECT_EQ(input.Frame(world), (Events{"drag 0,0"}));
    InputInjector::TouchUp(1, {950, 300});

    // Onto the button and back: the hold ends on the first frame over it, and nothing drags there.
    InputInjector::TouchMove(0, {540, 960});
    EXPECT_EQ(input.Frame(world), (Events{"end"}));
    InputInjector::TouchMove(0, {550, 970});
    EXPECT_EQ(input.Frame(world), Events{});
    InputInjector::TouchMove(0, {550, 500});
    // The position is followed over the button too: the drag runs from (550, 970) of the frame
    // before, 500 - 970 = -470, and not from where the hold ended.
    EXPECT_EQ(input.Frame(world), (Events{"start", "drag 0,-470"}));

    InputInjector::TouchUp(0, {560, 500});
    EXPECT_EQ(input.Frame(world), (Events{"drag 10,0"})); // the frame the touch ends
    // The end comes one frame after the touch has gone, since the frame of the release still
    // belongs to the drag.
    EXPECT_EQ(input.Frame(world), (Events{"end"}));
    EXPECT_EQ(input.Frame(world), Events{});
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
}

TEST(InputManager, EveryTouchThatEndsReleasesTheBodyPart)
{
    engine::TestWorld world;
    BuildInterface(true);
    engine::GameObject::Create("Input")->AddComponent<InputManager>();
    std::vector<CharacterBodyPart> parts;
    // The handler writes to a local vector, so it has to be removed before the test ends.
    const int token = EventsManager::OnBodyPartClicked.Add([&](CharacterBodyPart part) { parts.push_back(part); });

    InputInjector::TouchDown(0, {100, 300});
    world.Step(2);
    EXPECT_TRUE(parts.empty()) << "pressing and holding releases nothing";
    InputInjector::TouchUp(0, {100, 300});
    world.Step(2);
    // Press and release arrive without a frame between them and over the button, and still count
    // as one release.
    InputInjector::TouchDown(0, {540, 960}); // on the button
    InputInjector::TouchUp(0, {540, 960});
    world.Step(2);
    EventsManager::OnBodyPartClicked.Remove(token);
    // One entry for each of the two touches, and each reports None as the body part.
    EXPECT_EQ(parts, (std::vector<CharacterBodyPart>{CharacterBodyPart::None, CharacterBodyPart::None}));
}

TEST(InputManager, WithoutAnEventSystemEveryTouchIsPlayInput)
{
    engine::TestWorld world;
    BuildInterface(false);
    engine::GameObject::Create("Input")->AddComponent<InputManager>();
    PlayInput input;
    InputInjector::TouchDown(0, {540, 960});
    // The same point over the button starts a hold here, because without an event system nothing
    // marks it as interface.
    EXPECT_EQ(input.Frame(world), (Events{"start", "drag 0,0"}));
    InputInjector::TouchMove(0, {545, 960});
    EXPECT_EQ(input.Frame(world), (Events{"drag 5,0"}));
}

TEST(InputManager, DragControlsMeasureThePointerFromItsPress)
{
    engine::TestWorld world;
    InputManager plain; // the face-shape fix's own, outside the scene
    InputInjector::MouseMove({200, 200});
    world.Step(1);
    // The pointer moves in the same frame as the press. Those 20 by 10 pixels lie before the press
    // and must not count as a drag.
    InputInjector::MouseMove({220, 210});
    InputInjector::MouseDown(0);
    world.Step(1);
    plain.DragControls();
    EXPECT_EQ(plain.MovementDirection(), engine::Vector3(0.f)); // the press frame moves nothing
    InputInjector::MouseMove({235, 190});
    world.Step(1);
    plain.DragControls();
    // Measured from the press at (220, 210) to (235, 190).
    EXPECT_EQ(plain.MovementDirection(), engine::Vector3(15.f, -20.f, 0.f));
    world.Step(1);
    plain.DragControls();
    // The pointer has not moved since the last call, so the direction falls back to zero instead
    // of keeping its old value.
    EXPECT_EQ(plain.MovementDirection(), engine::Vector3(0.f));
}
