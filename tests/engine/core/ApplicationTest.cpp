/*
 * Checks that a reachability override ends with the engine it was set in.
 */
#include "engine/core/Application.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
TEST(Application, AReachabilityOverrideHoldsForItsOwnEngineOnly)
{
    bool fromTheSystem = false;
    {
        TestWorld world;
        fromTheSystem = Application::InternetReachable();
        Application::SetInternetReachable(!fromTheSystem);
        EXPECT_EQ(Application::InternetReachable(), !fromTheSystem);
        Application::SetInternetReachable(fromTheSystem);
        EXPECT_EQ(Application::InternetReachable(), fromTheSystem);
        // The override left in force is the opposite of the system's answer, so if it leaked into
        // the next world, the last check would see it.
        Application::SetInternetReachable(!fromTheSystem);
    }
    TestWorld next;
    EXPECT_EQ(Application::InternetReachable(), fromTheSystem) << "the next engine asks the system again";
}
} // namespace
