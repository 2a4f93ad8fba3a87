/*
 * Checks the lifetimes an Engine manages: services, made on first request and destroyed in reverse
 * order, and phase hooks, which run until their handle lets go. The service types write to a
 * shared log as they die, so the order of teardown can be compared with a list after the world is
 * gone.
 */
#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace
{

// Global because the destructors write to it while the engine is being torn down, and the test
// reads it afterwards.
std::vector<std::string> g_Log;

// Each service notes, as it dies, which of the others it can still find.
struct First : EngineService
{
    ~First() override;
};
struct Second : EngineService
{
    ~Second() override;
};
struct MadeByThird : EngineService
{
    ~MadeByThird() override { g_Log.push_back("~MadeByThird"); }
};
struct Third : EngineService
{
    // The inner service is finished before this constructor is, so it counts as older and outlives
    // Third.
    Third() { Engine::Current().Service<MadeByThird>(); }
    ~Third() override { g_Log.push_back("~Third"); }
};
struct MadeWhileDying : EngineService
{
    ~MadeWhileDying() override { g_Log.push_back("~MadeWhileDying"); }
};

// Defined out here because First's destructor names Second, which has to be declared and complete
// by then.
First::~First()
{
    // FindService only looks and gives null when there is none, while Service would make a new
    // one.
    g_Log.push_back(std::string("~First sees Second: ") + (Engine::Current().FindService<Second>() ? "yes" : "no"));
}
Second::~Second()
{
    g_Log.push_back(std::string("~Second sees First: ") + (Engine::Current().FindService<First>() ? "yes" : "no"));
    // A service made during teardown is the newest, so it has to go before First does.
    Engine::Current().Service<MadeWhileDying>();
}

TEST(EngineServices, AreDestroyedLastMadeFirstAndFoundOnlyWhileTheyLive)
{
    g_Log.clear();
    {
        TestWorld world;
        Engine& engine = world.GetEngine();
        First& first = engine.Service<First>();
        engine.Service<Second>();
        engine.Service<Third>();
        EXPECT_EQ(&engine.Service<First>(), &first) << "one per engine";
        EXPECT_NE(engine.FindService<MadeByThird>(), nullptr);
    }
    const std::vector<std::string> expected = {
        "~Third",
        "~MadeByThird", // made inside Third's constructor, so before it
        "~Second sees First: yes",
        "~MadeWhileDying",
        "~First sees Second: no",
    };
    EXPECT_EQ(g_Log, expected);
}

TEST(PhaseHooks, RunInOrderWhileTheirHandleLives)
{
    TestWorld world;
    Engine& engine = world.GetEngine();
    std::string calls;
    // Hooks are added out of order on purpose: lower numbers run first, and the default falls
    // between -5 and 5.
    PhaseHook late = engine.AddScopedPhaseHook(FramePhase::Update, [&] { calls += "c"; }, 5);
    PhaseHook early = engine.AddScopedPhaseHook(FramePhase::Update, [&] { calls += "a"; }, -5);
    PhaseHook middle = engine.AddScopedPhaseHook(FramePhase::Update, [&] { calls += "b"; });
    world.Step();
    EXPECT_EQ(calls, "abc");

    calls.clear();
    PhaseHook moved = std::move(middle);
    EXPECT_FALSE(middle.IsActive());
    EXPECT_TRUE(moved.IsActive());
    world.Step();
    EXPECT_EQ(calls, "abc") << "a move neither removes nor repeats the hook";

    calls.clear();
    early.Reset();
    late = PhaseHook(); // assigning over a handle removes what it held
    world.Step();
    EXPECT_EQ(calls, "b");

    calls.clear();
    {
        // Takes over the last live hook and removes it at the end of the scope.
        PhaseHook scoped = std::move(moved);
    }
    world.Step();
    EXPECT_EQ(calls, "");
}

TEST(PhaseHooks, LeaveTheirOwnEngineEvenWhenAnotherIsCurrentOrItIsGone)
{
    TestWorld world;
    int outerCalls = 0;
    PhaseHook outer = world.GetEngine().AddScopedPhaseHook(FramePhase::Update, [&] { ++outerCalls; });
    // Declared outside the block, so the handle outlives the engine it was made from.
    PhaseHook outlives;
    {
        Engine inner; // current until it goes
        int innerCalls = 0;
        PhaseHook innerHook = inner.AddScopedPhaseHook(FramePhase::Update, [&] { ++innerCalls; });
        outlives = inner.AddScopedPhaseHook(FramePhase::Update, [] {});
        // The inner engine is current here, so the handle has to reach its own engine, not
        // whichever is current.
        outer.Reset();
        inner.Tick(0.1f);
        EXPECT_EQ(innerCalls, 1) << "resetting the outer engine's hook left the inner one alone";
    }
    EXPECT_FALSE(outlives.IsActive());
    outlives.Reset(); // its engine is gone: nothing to remove, nothing touched
    world.Step();
    EXPECT_EQ(outerCalls, 0);
}

} // namespace
