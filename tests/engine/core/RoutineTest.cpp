/*
 * Checks when coroutines resume and what ends them. Small routines note their progress on a host
 * together with the frame number, so an entry such as "next@1" proves both the step and its frame.
 * StartRoutine runs a routine at once up to its first wait, and stepping the world drives the
 * rest. Frame numbers carry on through a test, so later expectations depend on the steps taken
 * before them.
 */
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
class Host : public Behaviour
{
    ENGINE_COMPONENT(Host)
public:
    std::vector<std::string> log;
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::FrameCount())); }
};

// Routines keep the host by reference, so it must stay alive for as long as they can resume.
Routine Frames(Host& host)
{
    host.Note("begin");
    co_await NextFrame();
    host.Note("next");
    co_await NextFrame();
    host.Note("end");
}

Routine Seconds(Host& host)
{
    co_await WaitSeconds(0.1f); // three frames of 1/30 s
    host.Note("seconds");
}

Routine Inner(Host& host)
{
    host.Note("inner");
    co_await NextFrame();
    host.Note("inner-done");
}

Routine Outer(Host& host)
{
    co_await Inner(host);
    host.Note("outer");
}

Routine EndOfFrameAndFixed(Host& host)
{
    co_await WaitEndOfFrame();
    host.Note("eof");
    co_await WaitFixedUpdate();
    host.Note("fixed");
}

// The flag is held by reference and read again on later frames, so it must outlive the routine.
Routine Until(Host& host, bool& flag)
{
    co_await WaitUntil([&flag] { return flag; });
    host.Note("until");
}

Routine Thrower(Host& host)
{
    co_await NextFrame();
    host.Note("throwing");
    throw std::runtime_error("routine broke");
}

using Log = std::vector<std::string>;

TEST(Routines, EachAwaitableResumesWhenItShould)
{
    TestWorld world;
    Host* host = GameObject::Create("h")->AddComponent<Host>();
    host->StartRoutine(Frames(*host));
    EXPECT_EQ(host->log, Log({"begin@0"}));
    // Three frames are run, but the routine is finished after the second, so the counter stands at
    // 3 when the next one starts.
    world.Step(3);
    EXPECT_EQ(host->log, Log({"begin@0", "next@1", "end@2"}));

    host->log.clear();
    host->StartRoutine(Seconds(*host));
    world.Step(2);
    EXPECT_TRUE(host->log.empty());
    world.Step(1);
    EXPECT_EQ(host->log, Log({"seconds@6"}));

    host->log.clear();
    host->StartRoutine(Outer(*host));
    world.Step(1);
    // The outer routine goes on in the same frame in which the inner one ends; waiting for a
    // nested routine costs no extra frame.
    EXPECT_EQ(host->log, Log({"inner@6", "inner-done@7", "outer@7"}));

    host->log.clear();
    host->StartRoutine(EndOfFrameAndFixed(*host));
    world.Step(1);
    EXPECT_EQ(host->log, Log({"eof@8"}));
    // The fixed steps of frame 8 were over when the end-of-frame wait resumed, so the fixed wait
    // is met only in frame 9.
    world.Step(1);
    EXPECT_EQ(host->log, Log({"eof@8", "fixed@9"}));

    host->log.clear();
    bool flag = false;
    host->StartRoutine(Until(*host, flag));
    world.Step(2);
    EXPECT_TRUE(host->log.empty());
    flag = true;
    world.Step(1);
    EXPECT_EQ(host->log, Log({"until@12"}));
}

TEST(Routines, StoppingRules)
{
    TestWorld world;
    GameObject* object = GameObject::Create("h");
    Host* host = object->AddComponent<Host>();

    RoutineHandle stopped = host->StartRoutine(Frames(*host));
    host->StopRoutine(stopped);
    EXPECT_FALSE(stopped.IsRunning());
    world.Step(3);
    // Only the part before the first wait ran, because that happens inside StartRoutine, before
    // the stop.
    EXPECT_EQ(host->log, Log({"begin@0"}));

    // Disabling the behaviour does not stop its routines...
    host->log.clear();
    RoutineHandle kept = host->StartRoutine(Frames(*host));
    host->SetEnabled(false);
    world.Step(1);
    // The two entries are "begin", noted at the start, and "next", noted while the behaviour was
    // disabled.
    EXPECT_EQ(host->log.size(), 2u);
    host->SetEnabled(true);
    world.Step(2);
    EXPECT_FALSE(kept.IsRunning());

    // ...deactivating its object does, and an inactive object cannot start one.
    host->log.clear();
    RoutineHandle dropped = host->StartRoutine(Frames(*host));
    object->SetActive(false);
    EXPECT_FALSE(dropped.IsRunning());
    // The refused routine does not even run its first part, so the log checked below holds only
    // the "begin@6" of the dropped one.
    EXPECT_FALSE(host->StartRoutine(Frames(*host)).IsRunning());
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "inactive"));
    object->SetActive(true);
    world.Step(3);
    EXPECT_EQ(host->log, Log({"begin@6"}));

    // Destroying the object stops them too.
    host->log.clear();
    RoutineHandle destroyed = host->StartRoutine(Frames(*host));
    // Takes effect during the next step, which is why the handle is checked after it.
    Object::Destroy(object);
    world.Step(1);
    EXPECT_FALSE(destroyed.IsRunning());
}

TEST(Routines, AnExceptionIsLoggedAndEndsOnlyThatRoutine)
{
    TestWorld world;
    Host* host = GameObject::Create("thrower-host")->AddComponent<Host>();
    RoutineHandle bad = host->StartRoutine(Thrower(*host));
    // Runs on the same host as the failing routine, which breaks in frame 1, and must still reach
    // its end in frame 2.
    RoutineHandle good = host->StartRoutine(Frames(*host));
    world.Step(3);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "routine broke"));
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "thrower-host"));
    EXPECT_EQ(host->log.back(), "end@2");
}
} // namespace
