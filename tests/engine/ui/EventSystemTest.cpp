/*
 * Plays touches and mouse moves into the UI event system and checks which objects hear which
 * events, and in what order. Recorder components append to one shared log, so the order of events
 * across several objects can be compared as a single list. Input is injected first and takes
 * effect when the world steps, so the log is read after a step. Questions about what lies on top
 * skip the gesture and ask the event system for its raycast hits directly.
 */
#include "UIFixture.h"

#include "engine/render3d/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

#include <string>
#include <vector>

namespace engine::test
{
namespace
{

// Writes every pointer event it gets as "name:event".
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler
{
    ENGINE_COMPONENT(Recorder)
public:
    // Write uses the log pointer unchecked, so a recorder that can get events needs a real log
    // that lives as long as it does.
    explicit Recorder(std::vector<std::string>* log = nullptr) : m_Log(log) {}
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Write("init"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }
    void OnDrop(PointerEventData&) override { Write("drop"); }

    // Destroys its object at once from the handler of that event, after noting it.
    void DestroyOn(std::string event) { m_DestroyOn = std::move(event); }

private:
    void Write(const char* what)
    {
        m_Log->push_back(GetGameObject()->Name() + ":" + what);
        // This has to stay the last step: it destroys the recorder along with its object, so no
        // member may be touched afterwards.
        if (m_DestroyOn == what)
            Object::DestroyImmediate(GetGameObject());
    }
    // Not owned; in these tests it points at the fixture's log.
    std::vector<std::string>* m_Log;
    std::string m_DestroyOn;
};

using Log = std::vector<std::string>;

// gtest builds a new fixture object for each test, so the log starts out empty every time.
class EventSystemTest : public UIFixture
{
protected:
    // A screen point on canvas point (x, y).
    static Vector2 At(float x, float y) { return {540.f + x, 960.f + y}; }

    // The Image is what a raycast can hit; the Recorder on the same object then hears the events
    // and writes them to the fixture's log.
    RectTransform* Target(const char* name, Vector2 center, Vector2 size, RectTransform* parent = nullptr)
    {
        RectTransform* rect = MakeBox(name, center, size, parent);
        Add<Image>(rect);
        rect->GetGameObject()->AddComponent<Recorder>(&log);
        return rect;
    }

    // Returns the first raycast hit, which is the topmost object, or null if there is none. Just
    // the position is filled in and no input is injected, so it can be called between gestures.
    GameObject* TopAt(Vector2 screen)
    {
        PointerEventData data;
        data.position = screen;
        std::vector<RaycastResult> hits;
        EventSystem::Current()->RaycastAll(data, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    }

    Log log;
};

TEST_F(EventSystemTest, ATapEntersPressesReleasesClicksAndExits)
{
    Target("A", {0.f, 0.f}, {200.f, 100.f});
    InputInjector::TouchDown(0, At(10.f, 10.f));
    world.Step();
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:init"}));
    // The id is the finger number given to TouchDown.
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject(0));
    log.clear();
    InputInjector::TouchUp(0, At(12.f, 10.f));
    world.Step();
    // The exit comes although the finger lifted inside A, because a touch that has ended points at
    // nothing. The finger moved 2 pixels, too little for a drag, so no drag events show up between
    // down and up.
    EXPECT_EQ(log, (Log{"A:up", "A:click", "A:exit"}));
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverGameObject(0));

    // Released somewhere else: no click.
    log.clear();
    InputInjector::TouchDown(0, At(0.f, 0.f));
    world.Step();
    // A reaches to x = 100, so x = 500 is well outside it. Move and release are injected together,
    // and two steps run before the log is read.
    InputInjector::TouchMove(0, At(500.f, 0.f));
    InputInjector::TouchUp(0, At(500.f, 0.f));
    world.Step(2);
    // Single events are counted instead of comparing the whole log, since a move this long may add
    // drag events too. The up still goes to A, which took the press.
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:click"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:up"), 1);
}

TEST_F(EventSystemTest, DragsStartPastTheThresholdAndTakeThePressFromAButtonBelow)
{
    RectTransform* list = MakeBox("List", {0.f, 0.f}, {400.f, 400.f});
    Add<Image>(list);
    list->GetGameObject()->AddComponent<Recorder>(&log);
    RectTransform* item = MakeBox("Item", {0.f, 0.f}, {100.f, 100.f}, list);
    Add<Image>(item);
    Button* button = Add<Button>(item);
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });

    InputInjector::TouchDown(0, At(0.f, 0.f));
    world.Step();
    InputInjector::TouchMove(0, At(0.f, 6.f)); // below the 10-pixel threshold
    world.Step();
    // There is no List:down because the button on the item takes the press. The item handles no
    // drags, so the drag is offered to its parent, which gives List:init.
    EXPECT_EQ(log, (Log{"List:enter", "List:init"}));
    // 40 pixels from the press is past the threshold, so this frame brings both begin and the
    // first drag. The move to 60 brings the second drag.
    InputInjector::TouchMove(0, At(0.f, 40.f));
    world.Step();
    InputInjector::TouchMove(0, At(0.f, 60.f));
    world.Step();
    // The item ends at y = 50 and the list at y = 200, so y = 60 is off the button but still on
    // the list.
    InputInjector::TouchUp(0, At(0.f, 60.f));
    world.Step();
    // Released over the list itself, which also takes drops.
    EXPECT_EQ(log, (Log{"List:enter", "List:init", "List:begin", "List:drag", "List:drag", "List:drop", "List:end",
                        "List:exit"}));
    EXPECT_EQ(clicks, 0);

    // The finished drag must leave no state behind that would swallow the next plain tap.
    Tap(At(0.f, 0.f));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheTopmostTargetTakesThePointerUnlessItLetsItThrough)
{
    RectTransform* below = Target("Below", {0.f, 0.f}, {300.f, 300.f});
    RectTransform* above = Target("Above", {50.f, 0.f}, {300.f, 300.f});
    // Below spans x from -150 to 150 and Above from -100 to 200. So x = 0 lies on both, x = -140
    // on Below alone and x = 500 on neither.
    EXPECT_EQ(TopAt(At(0.f, 0.f)), above->GetGameObject());
    EXPECT_EQ(TopAt(At(-140.f, 0.f)), below->GetGameObject());
    EXPECT_EQ(TopAt(At(500.f, 0.f)), nullptr);

    above->GetGameObject()->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(TopAt(At(0.f, 0.f)), below->GetGameObject());
    above->GetGameObject()->GetComponent<Image>()->SetRaycastTarget(true);

    // Sibling order is drawing order.
    above->SetAsFirstSibling();
    EXPECT_EQ(TopAt(At(0.f, 0.f)), below->GetGameObject());
    // Puts Above in front again, which the group checks that follow depend on.
    above->SetAsLastSibling();

    CanvasGroup* group = Add<CanvasGroup>(above);
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(TopAt(At(0.f, 0.f)), below->GetGameObject());
    // A child group that ignores its parents decides for itself.
    RectTransform* child = Target("Child", {0.f, 0.f}, {50.f, 50.f}, above);
    // The child sits at the centre of Above, which is x = 50 on the canvas. With its own group
    // left at the defaults, the parent's setting still lets the pointer through; it takes hits
    // once it ignores the parent.
    CanvasGroup* own = Add<CanvasGroup>(child);
    EXPECT_EQ(TopAt(At(50.f, 0.f)), below->GetGameObject());
    own->SetIgnoreParentGroups(true);
    EXPECT_EQ(TopAt(At(50.f, 0.f)), child->GetGameObject());

    // A canvas sorted higher is on top whatever the creation order.
    GameObject* front = GameObject::Create<RectTransform>("Front");
    front->AddComponent<Canvas>()->SetSortingOrder(5);
    front->AddComponent<GraphicRaycaster>();
    RectTransform* cover = Target("Cover", {0.f, 0.f}, {100.f, 100.f}, static_cast<RectTransform*>(front->GetTransform()));
    world.Step();
    EXPECT_EQ(TopAt(At(0.f, 0.f)), cover->GetGameObject());
    // 10 outranks the 5 of the Front canvas, so the fixture's canvas and its targets come out on
    // top again.
    canvas->SetSortingOrder(10);
    EXPECT_NE(TopAt(At(0.f, 0.f)), cover->GetGameObject());

    // A nested canvas with its own sorting rises over later siblings of its parent.
    RectTransform* popup = Target("Popup", {0.f, 0.f}, {20.f, 20.f});
    popup->SetAsFirstSibling();
    EXPECT_NE(TopAt(At(0.f, 0.f)), popup->GetGameObject());
    // Popup gets a Canvas but no raycaster of its own, and is still expected to be hit.
    Canvas* nested = Add<Canvas>(popup);
    nested->SetOverrideSorting(true);
    // 11 beats the 10 that the parent canvas was given above. Without the override, Popup would
    // stay behind as the first sibling.
    nested->SetSortingOrder(11);
    EXPECT_EQ(TopAt(At(0.f, 0.f)), popup->GetGameObject());
}

TEST_F(EventSystemTest, MasksHidePointersOutsideTheirRect)
{
    // Both kinds of mask must pass the same checks.
    for (bool rectMask : {false, true})
    {
        SCOPED_TRACE(rectMask ? "RectMask2D" : "Mask");
        RectTransform* window = MakeBox("Window", {0.f, 0.f}, {100.f, 100.f});
        if (rectMask)
            Add<RectMask2D>(window);
        else
        {
            // With its raycast target off, the window's own image cannot be the hit, so any hit
            // found here is Wide.
            Add<Image>(window)->SetRaycastTarget(false);
            Add<Mask>(window);
        }
        // Wide spans x from -200 to 200 while the window shows just -50 to 50. So x = 150 lies on
        // Wide's rect but outside the mask, and must hit nothing.
        RectTransform* wide = Target("Wide", {0.f, 0.f}, {400.f, 50.f}, window);
        EXPECT_EQ(TopAt(At(40.f, 0.f)), wide->GetGameObject());
        EXPECT_EQ(TopAt(At(150.f, 0.f)), nullptr);
        // Removed at once, as the window of the next round sits in the same place.
        Object::DestroyImmediate(window->GetGameObject());
    }
}

TEST_F(EventSystemTest, AlphaThresholdLetsTransparentPixelsThrough)
{
    RectTransform* below = Target("Below", {0.f, 0.f}, {200.f, 200.f});
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color(1.f, 1.f, 1.f, 0.f)); // left half transparent
    texture->SetPixel(1, 0, Color::white);
    // Point filtering and clamping keep the two texels from blending into each other or around the
    // edge.
    texture->SetFilterMode(FilterMode::Point);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    RectTransform* shape = Target("Shape", {0.f, 0.f}, {200.f, 200.f});
    Image* image = shape->GetGameObject()->GetComponent<Image>();
    image->SetSprite(std::make_shared<Sprite>(texture, Rect(0.f, 0.f, 2.f, 1.f), Vector2(0.5f)));
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    // The sprite is stretched over 200 units, 100 for each texel. x = -80 is 20 units in, a tenth
    // of the width, so it falls on the left texel with alpha 0, below the 0.5 threshold. x = 80
    // falls on the opaque right one.
    EXPECT_EQ(TopAt(At(-80.f, 0.f)), below->GetGameObject());
    EXPECT_EQ(TopAt(At(80.f, 0.f)), shape->GetGameObject());
}

TEST_F(EventSystemTest, InteractionLocksAndPointerOverUi)
{
    RectTransform* panel = MakeBox("Panel", {0.f, 0.f}, {300.f, 300.f});
    CanvasGroup* group = Add<CanvasGroup>(panel);
    RectTransform* rect = MakeBox("Button", {0.f, 0.f}, {100.f, 100.f}, panel);
    Add<Image>(rect);
    Button* button = Add<Button>(rect);
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });

    // There are two locks, the flag of the parent group and the button's own; either one is enough
    // to stop the click.
    group->SetInteractable(false);
    Tap(At(0.f, 0.f));
    EXPECT_EQ(clicks, 0);
    // The group's lock shows in the button's state although the button's own flag has not been
    // touched.
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);
    group->SetInteractable(true);
    Tap(At(0.f, 0.f));
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap(At(0.f, 0.f));
    EXPECT_EQ(clicks, 1);

    // Over the UI while held, in the mouse's way too once a mouse exists.
    InputInjector::TouchDown(0, At(0.f, 0.f));
    world.Step();
    // The button is still locked from the lines above, yet the pointer counts as over the UI: this
    // depends on what is hit, not on whether it can be used.
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject(0));
    InputInjector::TouchUp(0, At(0.f, 0.f));
    world.Step(2);
    InputInjector::MouseMove(At(400.f, 0.f));
    world.Step();
    // Without an id the question is about the mouse. x = 400 is outside the panel, which ends at x
    // = 150.
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverGameObject());
    InputInjector::MouseMove(At(0.f, 0.f));
    world.Step();
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, HandlersMayDestroyTheirObjectOrTurnTheEventSystemOff)
{
    // One whole touch from press to release. With drag set, two moves of 30 pixels each get a
    // frame of their own, and the release is at y = 60, still on the target.
    auto gesture = [this](bool drag) {
        InputInjector::TouchDown(0, At(0.f, 0.f));
        world.Step();
        for (float y : {30.f, 60.f})
            if (drag)
            {
                InputInjector::TouchMove(0, At(0.f, y));
                world.Step();
            }
        InputInjector::TouchUp(0, At(0.f, drag ? 60.f : 0.f));
        world.Step(2);
    };
    for (const char* event : {"enter", "down", "init", "up", "click", "exit", "begin", "drag", "end"})
    {
        SCOPED_TRACE(event);
        RectTransform* rect = Target("T", {0.f, 0.f}, {300.f, 300.f});
        rect->GetGameObject()->GetComponent<Recorder>()->DestroyOn(event);
        // A Ref turns false once its object is destroyed, which the raw rect pointer could not
        // tell.
        const Ref<GameObject> target(rect->GetGameObject());
        log.clear();
        // A tap raises the events from enter to exit in the list, so those targets are gone after
        // it. The targets for begin, drag and end survive and get the drag gesture, with the log
        // cleared first.
        gesture(false);
        if (target)
        {
            log.clear();
            gesture(true);
        }
        EXPECT_FALSE(target);
        // Stops the test here if nothing was logged, since calling back() on an empty vector is
        // undefined.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), std::string("T:") + event); // nothing reaches it once it is gone
    }

    // A click that turns input off ends the press at once; turned on again, taps work as before.
    RectTransform* rect = MakeBox("Pause", {0.f, 0.f}, {100.f, 100.f});
    Add<Image>(rect);
    // Kept so that the event system can still be reached while it is turned off.
    EventSystem* events = EventSystem::Current();
    int clicks = 0;
    Add<Button>(rect)->onClick.AddListener([&] {
        ++clicks;
        // Looks up the current event system on each click instead of using the pointer above: this
        // handler runs again at the end of the test, when that pointer's object is gone and a new
        // one is in place.
        EventSystem::Current()->SetEnabled(false);
    });
    Tap(At(0.f, 0.f));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    Tap(At(0.f, 0.f));
    EXPECT_EQ(clicks, 1);
    events->SetEnabled(true);
    Tap(At(0.f, 0.f));
    EXPECT_EQ(clicks, 2);

    // Or destroys it at once; a new one takes over.
    RectTransform* quit = MakeBox("Quit", {300.f, 0.f}, {100.f, 100.f});
    Add<Image>(quit);
    // The event system is destroyed while it is sending this very click. From then on the events
    // pointer must not be used.
    Add<Button>(quit)->onClick.AddListener([&] { Object::DestroyImmediate(events->GetGameObject()); });
    Tap(At(300.f, 0.f));
    EXPECT_EQ(EventSystem::Current(), nullptr);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Tap(At(0.f, 0.f));
    EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, TheButtonTintFollowsPressAndFadesOverUnscaledTime)
{
    RectTransform* rect = MakeBox("Button", {0.f, 0.f}, {100.f, 100.f});
    Image* image = Add<Image>(rect);
    Button* button = Add<Button>(rect);
    // At scale 0 a fade that ran on scaled time would never move, so the tint checks below would
    // fail.
    Time::SetTimeScale(0.f); // fades run on real time
    InputInjector::TouchDown(0, At(0.f, 0.f));
    world.Step();
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);
    // The state changes in the frame of the press, but the tint needs a few more frames to arrive
    // at its colour.
    world.Step(5);
    EXPECT_TRUE(Color::Approximately(image->RendererColor(), button->Colors().pressedColor));
    InputInjector::TouchUp(0, At(0.f, 0.f));
    world.Step(5);
    // The button does not go back to its normal state on release, because the press also selected
    // it.
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_TRUE(Color::Approximately(image->RendererColor(), button->Colors().selectedColor));
    // The time scale is global and would carry over into later tests. The checks above are
    // EXPECTs, which carry on after a failure, so this line is still reached.
    Time::SetTimeScale(1.f);
}

} // namespace
} // namespace engine::test
