/*
 * Runs the recycling list, the expandable list and the event bus inside a test world and checks
 * what they do frame by frame. The fixture builds a canvas, a scroll view and a content column
 * that sizes itself to its rows. Each list test passes that content, an inactive template and
 * integer data to a handler, calls Setup and steps the world before looking at rows. The event
 * test shares none of this: it sends events before and after the first frame and compares
 * deliveries and logged errors.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/wordgame/framework/EventManager.h"
#include "game/wordgame/ui/ExpandableListHandler.h"
#include "game/wordgame/ui/RecyclableListHandler.h"

#include <gtest/gtest.h>

namespace
{
using engine::GameObject;
using engine::RectTransform;

// Counts its calls, so a test can tell an item being bound to another row from a new item being
// made. The value shown starts at -1, which Data() never produces, so an item that was never set
// up cannot pass for row 0.
class Row : public WrenfieldGames::RecyclableListItem<int>
{
    ENGINE_COMPONENT(Row)
public:
    void Initialize(const int&) override { ++initialized; }
    void Setup(const int& data) override { shown = data, ++setups; }
    int initialized = 0, setups = 0, shown = -1;
};

class Card : public WrenfieldGames::ExpandableListItem<int>
{
    ENGINE_COMPONENT(Card)
public:
    void Setup(const int& data, bool expanded) override { shown = data, open = expanded; }
    void Collapsed() override { ++collapsed; }
    int shown = -1, collapsed = 0;
    bool open = false;
};

// The cast holds because the list was built from a Row template. A row without an item gives null,
// so callers that read through the result must ask for a row on show.
Row* RowAt(const WrenfieldGames::RecyclableListHandler<int>& list, int row) { return static_cast<Row*>(list.ItemAt(row)); }

// A 400 x 1000 scroll view over a content column of 100-high rows.
class ListTest : public ::testing::Test
{
protected:
    ListTest()
    {
        GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        engine::Canvas::ForceUpdateCanvases();
        auto* root = static_cast<RectTransform*>(canvasObject->GetTransform());
        auto* view = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Scroll", root)->GetTransform());
        view->SetSizeDelta({400.f, 1000.f});
        scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        // With free movement and no inertia, the content stays at the position ScrollTo gives it,
        // and the expected row numbers follow from that position alone.
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
        content = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Content", view)->GetTransform());
        // Anchored and pivoted at the top edge, the content's y equals the distance scrolled down:
        // y = 250 puts rows 0, 1 and half of row 2 above the viewport.
        content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        content->SetPivot({0.5f, 1.f});
        content->SetSizeDelta({0.f, 0.f});
        // The column leaves each child its own height and the fitter adds them up, so 30 rows give
        // 3000 and a row that grows by 100 makes the content 3100.
        auto* column = content->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
        column->SetChildControlHeight(false);
        column->SetChildForceExpandHeight(false);
        content->GetGameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(content);
    }
    // The object is switched off before T is added, so T does not wake on the template itself. The
    // height of 100 is what the row arithmetic in the tests rests on.
    template <class T> T* Template(const char* name)
    {
        GameObject* object = GameObject::Create<RectTransform>(name);
        static_cast<RectTransform*>(object->GetTransform())->SetSizeDelta({400.f, 100.f});
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    // Moves the content directly and runs one frame so the handler can react. Nothing here limits
    // y, so callers keep it within the content.
    void ScrollTo(float y)
    {
        content->SetAnchoredPosition({0.f, y});
        world.Step();
    }
    // Each value equals its index, so the result serves both as list data and as the expected row
    // numbers. A negative n would wrap to a huge size in the cast.
    static std::vector<int> Data(int n)
    {
        std::vector<int> data(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            data[size_t(i)] = i;
        return data;
    }

    // As a member, the world exists before the constructor body creates objects in it, and it
    // outlives the list handlers that are local to the test bodies.
    engine::TestWorld world;
    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ListTest, ItemsSitOnlyOnVisibleRowsAndFollowTheScroll)
{
    WrenfieldGames::RecyclableListHandler<int> list(Data(50), Template<Row>("Row"), content, scroll);
    int created = 0, clicked = -1;
    // Both callbacks are set before Setup, so the first ten creations are counted too.
    list.OnListItemCreated = [&](auto*) { ++created; };
    list.OnListItemClicked = [&](const int& data) { clicked = data; };
    list.Setup();
    world.Step();
    const auto shownRows = [&] {
        std::vector<int> rows;
        for (int row = 0; row < 50; ++row)
            if (list.ItemAt(row))
                rows.push_back(row);
        return rows;
    };
    EXPECT_EQ(shownRows(), Data(10)) << "rows 0 to 9 fill the viewport";
    EXPECT_EQ(created, 10);

    ScrollTo(250.f); // rows 2 (half) to 12 (half)
    // The viewport spans 250 to 1250, so it cuts rows 2 and 12. That is 11 rows, one more than
    // when aligned, and hence exactly one more item.
    EXPECT_EQ(list.TopItemIndex(), 2);
    EXPECT_EQ(list.BottomItemIndex(), 12);
    EXPECT_EQ(shownRows().size(), 11u);
    EXPECT_EQ(created, 11) << "items move between rows instead of being made";
    EXPECT_EQ(RowAt(list, 12)->shown, 12);

    // More than a viewport at once: nothing shown stays visible, so the list anchors anew.
    ScrollTo(3050.f);
    // The viewport now spans 3050 to 4050, which touches rows 30 to 40 and none of rows 2 to 12.
    EXPECT_EQ(list.TopItemIndex(), 30);
    EXPECT_EQ(list.BottomItemIndex(), 40);
    EXPECT_EQ(RowAt(list, 35)->shown, 35);
    ScrollTo(120.f);
    EXPECT_EQ(list.TopItemIndex(), 1);
    EXPECT_EQ(list.BottomItemIndex(), 11);

    // The second argument is empty, so the 4 that reaches the list's callback must come from the
    // list's own data for that row.
    list.ItemAt(4)->OnListItemClicked(4, {});
    EXPECT_EQ(clicked, 4);
    // Taken just before Refresh, because scrolling has already bound this item several times or
    // not at all, depending on which rows it served.
    const int setups = RowAt(list, 4)->setups;
    list.Refresh();
    EXPECT_EQ(RowAt(list, 4)->setups, setups + 1);

    // Three rows are 300 high, less than the viewport, so the old offset of 120 has to return to
    // 0.
    list.UpdateDataObjects(Data(3));
    EXPECT_EQ(shownRows(), Data(3));
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.f);
}

TEST_F(ListTest, OneRowExpandsAtATimeAndStaysInView)
{
    // The last argument is 0.3, and the 0.4 second steps below are long enough for the animation
    // to finish.
    WrenfieldGames::ExpandableListHandler<int> list(Data(30), Template<Card>("Card"), content, scroll, 0.3f);
    list.Setup();
    world.Step();
    list.ItemAt(2)->Expand(200.f);
    EXPECT_TRUE(list.IsExpandingOrCollapsing);
    EXPECT_FALSE(scroll->IsEnabled());
    list.ItemAt(5)->Expand(100.f);
    EXPECT_EQ(list.ExpandedItemIndex(), 2) << "a request during the animation is ignored";
    world.StepSeconds(0.4f);
    EXPECT_FALSE(list.IsExpandingOrCollapsing);
    EXPECT_TRUE(scroll->IsEnabled());
    // The argument of Expand is added to the row's height: 100 + 200 = 300.
    EXPECT_FLOAT_EQ(list.Placeholder(2)->SizeDelta().y, 300.f);
    EXPECT_TRUE(list.ItemAt(2)->IsExpanded);
    // Open, row 2 has its centre at 200 + 150 = 350. Centring it would need y = 350 - 500 = -150,
    // which is held at 0.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.f) << "near the top the content cannot scroll up";

    // Another row: the open one closes in the same animation.
    list.ItemAt(6)->Expand(100.f);
    world.StepSeconds(0.4f);
    EXPECT_EQ(list.ExpandedItemIndex(), 6);
    EXPECT_FLOAT_EQ(list.Placeholder(2)->SizeDelta().y, 100.f);
    EXPECT_FLOAT_EQ(list.Placeholder(6)->SizeDelta().y, 200.f);
    EXPECT_FALSE(list.ItemAt(2)->IsExpanded);
    EXPECT_EQ(static_cast<Card*>(list.ItemAt(2))->collapsed, 1);
    // Row 6 is centred: its centre is 600 + 100 below the top, the viewport's centre 500.
    EXPECT_NEAR(content->AnchoredPosition().y, 200.f, 0.5f);

    list.ItemAt(6)->Collapse();
    world.StepSeconds(0.4f);
    EXPECT_EQ(list.ExpandedItemIndex(), -1);
    EXPECT_FLOAT_EQ(list.Placeholder(6)->SizeDelta().y, 100.f);

    // At the end the content stops at its bottom.
    ScrollTo(2000.f);
    list.ItemAt(29)->Expand(100.f);
    world.StepSeconds(0.4f);
    // Centring row 29 would need 2900 + 100 - 500 = 2500, but content 3100 high in a viewport of
    // 1000 ends at 2100.
    EXPECT_NEAR(content->AnchoredPosition().y, 3100.f - 1000.f, 0.5f);
}

class GameEvents : public WrenfieldGames::EventManager<GameEvents>
{
    ENGINE_COMPONENT(GameEvents)
protected:
    DataTypes GetEventDataTypes() override
    {
        // Payload types are compared by position and exactly, without conversion: a short is
        // refused where an int is declared.
        return {{"coins", {typeid(int)}}, {"word", {typeid(std::string), typeid(bool)}}};
    }
};

TEST(WordGameEventBusTest, EventsAreCheckedAndThoseSentBeforeTheFirstFrameWait)
{
    engine::TestWorld world;
    auto* bus = GameObject::Create("Events")->AddComponent<GameEvents>();
    std::vector<int> coins;
    // Kept until the first frame, by which time the handler below is registered. It therefore
    // still arrives, and ahead of the 7.
    bus->SendEvent("coins", {5}); // before any handler
    const int token = bus->RegisterEventHandler("coins", [&](const std::string&, const std::vector<std::any>& data) {
        coins.push_back(std::any_cast<int>(data[0]));
    });
    bus->SendEvent("coins", {7});
    EXPECT_TRUE(coins.empty()) << "nothing is delivered before the first frame";
    world.Step();
    EXPECT_EQ(coins, (std::vector<int>{5, 7}));
    // After the first frame, delivery happens inside SendEvent, so no step is needed before the
    // check.
    bus->SendEvent("coins", {9});
    EXPECT_EQ(coins, (std::vector<int>{5, 7, 9}));

    struct Case
    {
        const char* eventId;
        std::vector<std::any> data;
        const char* error;
    };
    // These handlers fail the test if they run, since a refused event must not reach them. The
    // refused "coins" case is caught by the final count of 3 instead.
    bus->RegisterEventHandler("word", [](const std::string&, const std::vector<std::any>&) { FAIL(); });
    bus->RegisterEventHandler("unknown", [](const std::string&, const std::vector<std::any>&) { FAIL(); });
    const Case cases[] = {
        {"unknown", {}, "Event Id does not exists in the data types dictionary, eventId: unknown"},
        {"word", {std::string("TAR")}, "Number of data items does not match number of types the event is expecting, eventId: word"},
        {"word", {std::string("TAR"), 1}, "Mismatched data type for event, eventId: word"},
        {"coins", {short(3)}, "Mismatched data type for event, eventId: coins"},
    };
    for (const Case& c : cases)
    {
        // Cleared for each case, so an error logged by an earlier one cannot satisfy this check.
        world.Log().Clear();
        bus->SendEvent(c.eventId, c.data);
        EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, std::string("[EventManager] ") + c.error)) << c.error;
    }
    bus->UnRegisterEventHandler("coins", token);
    bus->SendEvent("coins", {11});
    EXPECT_EQ(coins.size(), 3u);
}

} // namespace
