/*
 * Drives a round dial of thumbnails with simulated mouse input and checks its angle, its selection
 * and its callbacks. Items sit 45 degrees apart on a circle inside a container, and turning the
 * container about z brings one of them to the top, so item i is on top at z = 45 * i. A press lets
 * mouse movement build inertia, which turns the container frame by frame; the item that comes near
 * the top is selected and reported, and when the inertia is spent the dial snaps to it. The Dial
 * fixture builds the scene and records the reported indices. Mouse position and pointer events
 * must be sent before the world step that is to use them.
 */
#include "engine/input/InputInjector.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/core/HapticsController.h"
#include "game/core/assets/EyebrowLevelsRefs.h"
#include "game/core/ui/RoundScroller.h"
#include "game/core/ui/UITest.h"
#include "game/services/HapticFeedback.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

engine::GameObject* MakeUIObject(const char* name, engine::Transform* parent = nullptr)
{
    return GameObject::Create<engine::RectTransform>(name, parent);
}

// A dial of `count` thumbnails named liner0, liner1...; choosing one records its index.
struct Dial
{
    // The item callbacks capture this, so a Dial must not be copied or moved while its scroller is
    // in use.
    Dial(int count, int startIndex)
    {
        GameObject* root = GameObject::Create("Dial");
        container = GameObject::Create("Container", root->GetTransform())->GetTransform();
        // Created outside the container, so the container's child count covers the copies alone.
        // The template is switched off below, and the copies have to be active although it is not.
        GameObject* itemTemplate = MakeUIObject("ItemTemplate");
        auto* item = itemTemplate->AddComponent<ScrollItem>();
        item->image = MakeUIObject("Thumbnail", itemTemplate->GetTransform())->AddComponent<engine::Image>();
        item->bg = MakeUIObject("Background", itemTemplate->GetTransform())->AddComponent<engine::Image>();
        itemTemplate->SetActive(false);

        scroller = root->AddComponent<RoundScroller>();
        scroller->container = container;
        scroller->scrollItemTemplate = item;
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        for (int i = 0; i < count; ++i)
        {
            auto sprite = std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, 4.f, 4.f), Vector2(0.5f));
            sprite->SetName("liner" + std::to_string(i));
            data.push_back({i, sprite, [this, i] { chosen.push_back(i); }});
        }
        scroller->InitializeUI(data, startIndex);
    }

    // Euler angles may come back on another turn, for instance just under 360 instead of 0, so
    // most checks compare them through AngleGap.
    float Z() const { return container->LocalEulerAngles().z; }
    // Valid only for an index below the item count and while that item exists; after Reset the
    // list is empty.
    ScrollItem& Item(int index) const { return *scroller->Items()[size_t(index)]; }

    engine::Transform* container;
    RoundScroller* scroller;
    std::vector<ScrollItemData> data;
    std::vector<int> chosen;
};

// The difference of two angles, whatever turn they are on.
float AngleGap(float a, float b) { return std::fabs(engine::Mathf::DeltaAngle(a, b)); }

TEST(RoundScrollerTest, ItemsFollowClockwiseFromTheTopAndTheStartItemIsTurnedUp)
{
    engine::TestWorld world;
    Dial dial(5, 2);
    ASSERT_EQ(dial.scroller->Items().size(), 5u);
    EXPECT_EQ(dial.scroller->AnglePerItem(), 45);
    // Start index 2 times 45 degrees. A positive z turns counter-clockwise, which carries item 2
    // from the right-hand side to the top.
    EXPECT_FLOAT_EQ(dial.Z(), 90.f);
    EXPECT_EQ(dial.scroller->currentIndex, 2);
    EXPECT_EQ(dial.scroller->currentClosest, 2);
    const float s = std::sqrt(0.5f);
    // Item i sits at (sin(45 * i), cos(45 * i)) on a circle of radius 1, in the container's own
    // space, so the container's turn does not change these values.
    const Vector3 positions[] = {{0.f, 1.f, 0.f}, {s, s, 0.f}, {1.f, 0.f, 0.f}, {s, -s, 0.f}, {0.f, -1.f, 0.f}};
    // Size depends on the distance from the top item: 1.2 on top, 0.7 one place away, 0.4 two
    // places away.
    const float scales[] = {0.4f, 0.7f, 1.2f, 0.7f, 0.4f};
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        const ScrollItem& item = dial.Item(i);
        EXPECT_EQ(item.GetGameObject()->Name(), "liner" + std::to_string(i));
        EXPECT_TRUE(item.GetGameObject()->ActiveSelf());
        EXPECT_NEAR(glm::length(item.GetTransform()->LocalPosition() - positions[i]), 0.f, 1e-5f);
        EXPECT_FLOAT_EQ(item.GetTransform()->LocalScale().x, scales[i]) << "set without animation";
        EXPECT_FLOAT_EQ(item.bg->GetColor().a, i == 2 ? 1.f : 0.8f);
        EXPECT_EQ(item.isSelected, i == 2);
        EXPECT_EQ(item.image->GetSprite(), dial.data[size_t(i)].thumbnail);
    }
    EXPECT_NEAR(dial.Item(2).GetTransform()->Position().x, 0.f, 1e-5f);
    EXPECT_NEAR(dial.Item(2).GetTransform()->Position().y, 1.f, 1e-5f) << "the start item is on top";

    // The upright pose is checked after a frame: the container is turned by 90 degrees, so an item
    // must be turned back by as much for its world angle to be 0.
    world.Step();
    EXPECT_NEAR(dial.Item(1).GetTransform()->EulerAngles().z, 0.f, 1e-3f) << "thumbnails stay upright";
}

TEST(RoundScrollerTest, FarItemsAreHiddenAndAStartPastOneTurnGivesTheSamePose)
{
    engine::TestWorld world;
    // Eight places make a full turn, so items 0, 8 and 16 share one spot and hiding the far ones
    // keeps them from overlapping. Start 16 gives 16 * 45 = 720 degrees, the same pose as 0. Item
    // 13 is three places from the top and still shown, at scale 0.1.
    Dial dial(17, 16);
    EXPECT_LT(AngleGap(dial.Z(), 0.f), 1e-3f) << "720 degrees";
    EXPECT_TRUE(dial.Item(13).GetGameObject()->ActiveSelf());
    EXPECT_FALSE(dial.Item(12).GetGameObject()->ActiveSelf()) << "four places from the top";
    EXPECT_NEAR(dial.Item(13).GetTransform()->LocalScale().x, 0.1f, 1e-6f);
}

TEST(RoundScrollerTest, SpinsWithInertiaSelectsTheItemThatReachesTheTopAndSnapsToIt)
{
    engine::TestWorld world;
    HapticsController::Initialize();
    Dial dial(5, 2);
    enum class Pointer
    {
        Stays,
        Down,
        Up,
    };
    struct Row
    {
        const char* what;
        int frames;
        Vector2 moveEachFrame;
        Pointer pointer;
        float inertia;
        float z;
        int index;
        std::vector<int> chosen;
        bool snapped;
        size_t pulses;
    };
    // The rows continue from one another. While dragged the dial turns 1.6 degrees a frame: 90 +
    // 10 * 1.6 = 106, then 106 + 7 * 1.6 = 117.2, which is 17.8 short of item 3 at 135. A frame
    // earlier the gap was 19.4, so the change falls in that row. The slow-down takes 0.4 a frame,
    // so after the release the turns are 0.8, 0.4 and 0, ending at 119.6.
    const Row rows[] = {
        {"press", 1, {0.f, 0.f}, Pointer::Down, 0.f, 90.f, 2, {}, false, 0},
        {"drag left: inertia at its limit less the slow-down", 10, {-10.f, 0.f}, Pointer::Stays, 1.6f, 106.f, 2, {},
         false, 0},
        {"item 3 comes within 18 degrees of the top", 7, {-10.f, 0.f}, Pointer::Stays, 1.6f, 117.2f, 3, {3}, false, 1},
        {"a straight vertical drag adds nothing", 1, {0.f, -100.f}, Pointer::Stays, 1.2f, 118.4f, 3, {3}, false, 1},
        {"let go: it turns on while slowing down", 3, {0.f, 0.f}, Pointer::Up, 0.f, 119.6f, 3, {3}, false, 1},
        {"stopped: it snaps to item 3", 12, {0.f, 0.f}, Pointer::Stays, 0.f, 135.f, 3, {3}, true, 1},
    };
    Vector2 mouse{500.f, 500.f};
    // The starting position is sent before the first row, so that the press stands for a press
    // without movement.
    engine::InputInjector::MouseMove(mouse);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        for (int frame = 0; frame < row.frames; ++frame)
        {
            mouse += row.moveEachFrame;
            engine::InputInjector::MouseMove(mouse);
            engine::PointerEventData pointer;
            pointer.position = mouse;
            // Press and release are sent once, in the first frame of their row, and ahead of the
            // step so that this frame already reacts to them.
            if (frame == 0 && row.pointer == Pointer::Down)
                dial.scroller->OnPointerDown(pointer);
            if (frame == 0 && row.pointer == Pointer::Up)
                dial.scroller->OnPointerUp(pointer);
            world.Step();
        }
        EXPECT_NEAR(dial.scroller->Inertia(), row.inertia, 1e-4f);
        EXPECT_LT(AngleGap(dial.Z(), row.z), 1e-3f) << dial.Z();
        EXPECT_EQ(dial.scroller->currentIndex, row.index);
        EXPECT_EQ(dial.scroller->currentClosest, row.index);
        // The list is never emptied between rows, so {3} in the later rows also proves that the
        // release and the snap do not report item 3 again.
        EXPECT_EQ(dial.chosen, row.chosen) << "never for the start item, once per change";
        EXPECT_EQ(dial.scroller->IsSnapped(), row.snapped);
        EXPECT_EQ(HapticFeedback::RecordedPulses().size(), row.pulses);
    }
    EXPECT_TRUE(dial.Item(3).isSelected);
    EXPECT_FALSE(dial.Item(2).isSelected);
}

TEST(RoundScrollerTest, SpinningPastAnEndStopsTheDragAndTurnsBackToThatItem)
{
    struct Case
    {
        int startIndex;
        float drag;
        float endZ;
    };
    // The two ends mirror each other: from the last item a drag to the left turns further up, from
    // the first item a drag to the right turns below 0.
    for (const Case& c : {Case{4, -10.f, 180.f}, Case{0, 10.f, 0.f}})
    {
        SCOPED_TRACE(c.startIndex);
        engine::TestWorld world;
        Dial dial(5, c.startIndex);
        Vector2 mouse{500.f, 500.f};
        engine::InputInjector::MouseMove(mouse);
        engine::PointerEventData pointer;
        pointer.position = mouse;
        dial.scroller->OnPointerDown(pointer);
        // No release is sent in this test, so a pointer that is no longer down was let go by the
        // scroller itself.
        auto dragFrames = [&](int frames) {
            for (int i = 0; i < frames; ++i)
            {
                mouse.x += c.drag;
                engine::InputInjector::MouseMove(mouse);
                world.Step();
            }
        };
        // At 1.6 degrees a frame, 28 frames give 44.8 and 29 give 46.4. Frame 29 still begins
        // within 45 degrees and keeps the drag; frame 30 begins beyond it and stops.
        dragFrames(29);
        EXPECT_TRUE(dial.scroller->IsPointerDown()) << "the top item was less than 45 degrees off";
        EXPECT_GT(AngleGap(dial.Z(), c.endZ), 45.f);
        dragFrames(1);
        EXPECT_FALSE(dial.scroller->IsPointerDown()) << "the drag ends at the stop";
        EXPECT_EQ(dial.scroller->Inertia(), 0.f);
        // The mouse keeps moving during the turn back, which shows that movement without a press
        // has no effect.
        dragFrames(15);
        EXPECT_LT(AngleGap(dial.Z(), c.endZ), 1e-3f) << "the finger no longer turns it";
        EXPECT_EQ(dial.scroller->currentIndex, c.startIndex);
        // The end item stayed current throughout, so there was no change to report.
        EXPECT_TRUE(dial.chosen.empty());
    }
}

TEST(RoundScrollerTest, ResetEmptiesTheDialForTheNextSetOfItems)
{
    engine::TestWorld world;
    Dial dial(5, 3);
    // A copy of the references, since Reset empties the scroller's own list and the old items are
    // checked later.
    std::vector<engine::Ref<ScrollItem>> old = dial.scroller->Items();
    dial.scroller->Reset();
    EXPECT_TRUE(dial.scroller->Items().empty());
    EXPECT_EQ(dial.scroller->currentIndex, 0);
    EXPECT_LT(AngleGap(dial.Z(), 0.f), 1e-4f);
    // The dial is filled again in the same frame as the reset; the step below lets the old items
    // go before the children are counted. Start 1 puts the new dial at 45 degrees.
    dial.scroller->InitializeUI({dial.data[0], dial.data[1]}, 1);
    world.Step();
    for (const auto& item : old)
        EXPECT_FALSE(item) << "the old items are destroyed";
    EXPECT_EQ(dial.container->ChildCount(), 2);
    EXPECT_FLOAT_EQ(dial.Z(), 45.f);
}

TEST(RoundScrollerTest, AResetDuringTheSnapTurnLeavesTheNewItemsAlone)
{
    engine::TestWorld world;
    Dial dial(5, 2);
    Vector2 mouse{500.f, 500.f};
    engine::InputInjector::MouseMove(mouse);
    engine::PointerEventData pointer;
    pointer.position = mouse;
    dial.scroller->OnPointerDown(pointer);
    // Five frames turn the dial about 8 degrees past item 2, too little to reach item 3, so after
    // the release it has to turn back to 90.
    for (int i = 0; i < 5; ++i)
    {
        mouse.x -= 10.f;
        engine::InputInjector::MouseMove(mouse);
        world.Step();
    }
    dial.scroller->OnPointerUp(pointer);
    // Stops at the first frame that reports the snap, so the reset comes while the turn is under
    // way. The limit of 20 frames keeps a dial that never snaps from hanging the test.
    for (int i = 0; i < 20 && !dial.scroller->IsSnapped(); ++i)
        world.Step();
    ASSERT_TRUE(dial.scroller->IsSnapped()) << "the snap turn has begun";

    dial.scroller->Reset();
    dial.chosen.clear();
    // The new start at 45 degrees differs from the old turn's goal of 90, so a turn that survived
    // the reset would be seen after the second that follows.
    dial.scroller->InitializeUI(dial.data, 1);
    world.StepSeconds(1.f);
    EXPECT_LT(AngleGap(dial.Z(), 45.f), 1e-3f) << "the old turn must not carry the new dial away";
    EXPECT_EQ(dial.scroller->currentIndex, 1);
    EXPECT_TRUE(dial.chosen.empty());
}

TEST(RoundScrollerTest, AStartIndexPastTheItemsTakesTheNearestEnd)
{
    struct Case
    {
        int startIndex;
        int index;
        float z;
    };
    // With five items the valid indices are 0 to 4: 16 becomes 4, at 4 * 45 = 180 degrees, and -3
    // becomes 0. The ten frames below show that the dial rests there and does not turn back from
    // an end.
    for (const Case& c : {Case{16, 4, 180.f}, Case{-3, 0, 0.f}})
    {
        SCOPED_TRACE(c.startIndex);
        engine::TestWorld world;
        Dial dial(5, c.startIndex);
        EXPECT_TRUE(world.Log().Contains(engine::LogType::Warning, "dial start index"));
        EXPECT_EQ(dial.scroller->currentIndex, c.index);
        EXPECT_TRUE(dial.Item(c.index).isSelected);
        world.Step(10);
        EXPECT_LT(AngleGap(dial.Z(), c.z), 1e-3f);
        EXPECT_EQ(dial.scroller->currentClosest, c.index);
        EXPECT_TRUE(dial.chosen.empty());
    }
}
} // namespace

TEST(RoundScrollerTest, TheTrialComponentFillsTheDialWithTheEyelinerThumbnailsFromTheFirst)
{
    engine::TestWorld world;
    Dial dial(0, 0);
    auto refs = std::make_shared<EyebrowLevelsRefs>();
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    for (int i = 0; i < 3; ++i)
        refs->EyeLinerThumbnails.push_back(
            std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, 4.f, 4.f), Vector2(0.5f)));
    GameObject* object = GameObject::Create("Trial");
    // Inactive while it is put together, so that Awake does not run before refs and scroller are
    // set.
    object->SetActive(false);
    auto* trial = object->AddComponent<UITest>();
    trial->refs = refs;
    trial->scroller = dial.scroller;
    object->SetActive(true); // created: Awake
    ASSERT_EQ(dial.scroller->Items().size(), 3u);
    EXPECT_EQ(dial.scroller->currentIndex, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dial.Item(i).image->GetSprite(), refs->EyeLinerThumbnails[size_t(i)]);
}
