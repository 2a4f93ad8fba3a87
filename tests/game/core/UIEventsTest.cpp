/*
 * Feeds pointer calls straight into the component, without an event system, and logs each
 * notification by name. One list then checks both the order of the events and that listeners
 * receive the caller's own data object.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/ui/UIEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(UIEventsTest, TellsTheStartOfEachDragBeforeItsFirstMoveAndPassesTheDataOn)
{
    engine::TestWorld world;
    auto* events = engine::GameObject::Create("Area")->AddComponent<UIEvents>();
    std::vector<std::string> heard;
    engine::PointerEventData data;
    auto record = [&](const char* name) {
        return [&heard, &data, name](engine::PointerEventData& passed) {
            // Compares addresses, so a copied event puts "copy" in the list and fails the final
            // comparison.
            heard.push_back(&passed == &data ? name : "copy");
        };
    };
    events->onPointerDown.Add(record("down"));
    events->onPointerDragStart.Add(record("start"));
    events->onPointerDrag.Add(record("drag"));
    events->onPointerUp.Add(record("up"));
    events->onPointerClick.Add(record("click"));

    events->OnPointerDown(data);
    events->OnDrag(data);
    events->OnDrag(data);
    events->OnPointerUp(data);
    events->OnPointerClick(data);
    // This drag follows an up and a click, so it starts anew. The next down comes without an up,
    // and the drag after it must start anew as well.
    events->OnDrag(data);
    events->OnPointerDown(data);
    events->OnDrag(data);
    const std::vector<std::string> expected{"down", "start", "drag", "drag", "up", "click",
                                            "start", "drag", "down", "start", "drag"};
    EXPECT_EQ(heard, expected);
}
} // namespace
