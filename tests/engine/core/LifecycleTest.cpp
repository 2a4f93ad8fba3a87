/*
 * Pins down the order in which the engine calls a behaviour's lifecycle methods. Most of it is
 * table driven: a case builds objects in a fresh TestWorld, steps frames, and the recorded calls
 * must equal the expected list exactly. The recorders share one global call list, which each test
 * that reads it clears first. Separate tests cover an exception thrown in Update and the delivery
 * of pause changes.
 */
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace
{
// Shared by all recorders, so the order of calls between different objects is visible as well as
// the order within one.
std::vector<std::string> g_Calls;

class Recorder : public Behaviour
{
    ENGINE_COMPONENT(Recorder)
public:
    explicit Recorder(std::string name = "R") : tag(std::move(name)) {}
    std::string tag;
    // Set after the component is added: Awake and OnEnable have run by then, but the first Update
    // has not.
    bool destroySelfInUpdate = false;

    void Awake() override { g_Calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_Calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_Calls.push_back(tag + ".Start"); }
    void Update() override
    {
        g_Calls.push_back(tag + ".Update");
        if (destroySelfInUpdate)
            Object::Destroy(GetGameObject());
    }
    void OnDisable() override { g_Calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_Calls.push_back(tag + ".OnDestroy"); }
};

using Calls = std::vector<std::string>;

// The expected list is compared whole, so an extra call fails a case just as a missing one does.
struct LifecycleCase
{
    const char* name;
    std::function<void(TestWorld&)> run;
    Calls expected;
};

Recorder* AddRecorder(GameObject* object, std::string tag)
{
    return object->AddComponent<Recorder>(std::move(tag));
}

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase>
{
};

TEST_P(LifecycleTest, CallsInOrder)
{
    TestWorld world;
    g_Calls.clear();
    GetParam().run(world);
    // Compared while the world is still alive, so callbacks caused by tearing it down cannot enter
    // the result.
    EXPECT_EQ(g_Calls, GetParam().expected);
}

// A "--" entry is pushed by the case itself. It splits calls made at once by the setup from those
// made by what follows.
const LifecycleCase kCases[] = {
    {"AddToActiveThenFrames",
     [](TestWorld& w) {
         AddRecorder(GameObject::Create("a"), "A");
         // Start runs once, in the first of the two frames, and Update runs in both.
         w.Step(2);
     },
     {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update"}},
    {"AddOnInactiveWaitsForActivation",
     [](TestWorld& w) {
         GameObject* object = GameObject::Create("a");
         object->SetActive(false);
         AddRecorder(object, "A");
         w.Step();
         g_Calls.push_back("--");
         // The whole sequence begins only now. Awake was held back at AddComponent because the
         // object was inactive, and the frame in between produced nothing.
         object->SetActive(true);
         w.Step();
     },
     {"--", "A.Awake", "A.OnEnable", "A.Start", "A.Update"}},
    {"DeactivatingParentDisablesChild",
     [](TestWorld& w) {
         GameObject* parent = GameObject::Create("p");
         GameObject* child = GameObject::Create("c", parent->GetTransform());
         AddRecorder(child, "C");
         w.Step();
         parent->SetActive(false);
         w.Step();
         // Only OnEnable follows, at once and without a step. Awake and Start are not repeated,
         // and the frame spent inactive added no Update.
         parent->SetActive(true);
     },
     {"C.Awake", "C.OnEnable", "C.Start", "C.Update", "C.OnDisable", "C.OnEnable"}},
    {"EnableBehaviourOnInactiveObjectDoesNothingYet",
     [](TestWorld& w) {
         GameObject* object = GameObject::Create("a");
         Recorder* recorder = AddRecorder(object, "A");
         recorder->SetEnabled(false);
         // Silent, because the behaviour is already disabled and has had its OnDisable. Enabling
         // it on the next line is silent too, since the object is inactive by then.
         object->SetActive(false);
         recorder->SetEnabled(true);
         g_Calls.push_back("--");
         object->SetActive(true);
         w.Step();
     },
     {"A.Awake", "A.OnEnable", "A.OnDisable", "--", "A.OnEnable", "A.Start", "A.Update"}},
    {"DisabledBehaviourStillAwakesButNeverStarts",
     [](TestWorld& w) {
         GameObject* object = GameObject::Create("a");
         object->SetActive(false);
         Recorder* recorder = AddRecorder(object, "A");
         recorder->SetEnabled(false);
         // Awake depends on the object being active, not on the behaviour being enabled; OnEnable,
         // Start and Update need both.
         object->SetActive(true);
         w.Step();
     },
     {"A.Awake"}},
    {"DestroyDuringUpdateTakesEffectAtFrameEnd",
     [](TestWorld& w) {
         GameObject* a = GameObject::Create("a");
         AddRecorder(a, "A")->destroySelfInUpdate = true;
         AddRecorder(GameObject::Create("b"), "B");
         // Frame one runs both Starts before either Update, and B still updates before A gets
         // OnDisable and OnDestroy. Frame two has only B left.
         w.Step(2);
     },
     {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update", "B.Update",
      "A.OnDisable", "A.OnDestroy", "B.Update"}},
    {"StartRunsBeforeFirstUpdateEvenWhenEnabledLate",
     [](TestWorld& w) {
         w.Step();
         AddRecorder(GameObject::Create("a"), "A");
         g_Calls.push_back("--");
         w.Step();
     },
     {"A.Awake", "A.OnEnable", "--", "A.Start", "A.Update"}},
    {"NeverActivatedObjectGetsNoDestroyCallback",
     [](TestWorld& w) {
         GameObject* object = GameObject::Create("a");
         object->SetActive(false);
         AddRecorder(object, "A");
         Object::Destroy(object);
         // OnDestroy is paired with Awake: a component that never woke is removed without a
         // callback, so the list stays empty.
         w.Step();
     },
     {}},
};

// The case name becomes part of the test name, so it must be unique and made of characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Table, LifecycleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LifecycleErrors, ExceptionInUpdateIsLoggedWithObjectNameAndFrameGoesOn)
{
    struct Thrower : Behaviour
    {
        ENGINE_COMPONENT(Thrower)
    public:
        void Update() override { throw std::runtime_error("boom"); }
    };
    TestWorld world;
    g_Calls.clear();
    GameObject::Create("bad")->AddComponent<Thrower>();
    // Created after the throwing object, so its Update shows that the frame carried on past the
    // exception.
    AddRecorder(GameObject::Create("good"), "G");
    world.Step();
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "bad"));
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "boom"));
    EXPECT_EQ(g_Calls.back(), "G.Update");
}
} // namespace

namespace
{
TEST(ApplicationEvents, PauseReachesActiveBehavioursOnlyWhenItChanges)
{
    struct Listener : Behaviour
    {
        ENGINE_COMPONENT(Listener)
    public:
        std::vector<bool> pauses;
        void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    };
    TestWorld world;
    Listener* active = GameObject::Create("a")->AddComponent<Listener>();
    GameObject* hidden = GameObject::Create("b");
    Listener* inactive = hidden->AddComponent<Listener>();
    // Hidden before the first pause change, so this listener must not hear of either change.
    hidden->SetActive(false);
    world.GetEngine().SetPaused(true);
    // Repeats the current state and must not produce a second callback.
    world.GetEngine().SetPaused(true);
    world.GetEngine().SetPaused(false);
    EXPECT_EQ(active->pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(inactive->pauses.empty());
}
} // namespace
