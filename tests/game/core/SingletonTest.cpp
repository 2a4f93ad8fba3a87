/*
 * Checks the lookup of a single component instance and a set of callbacks. Instance() adopts a
 * placed component, creates one if there is none, or reports an error if there are several, and
 * then keeps what it found. An Observable holds equal callbacks once and fires them from a
 * snapshot, so the set may change while it fires.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/core/Observable.h"
#include "game/core/Singleton.h"

#include <gtest/gtest.h>

namespace
{
class Registry : public Singleton<Registry>
{
    ENGINE_COMPONENT(Registry)

public:
    // Counts the calls of the hook, which runs for an instance that the accessor creates but not
    // for one placed beforehand.
    void OnSingletonInitialized() override { ++initialized; }
    int initialized = 0;
};

TEST(SingletonTest, FindsThePlacedInstanceOnce)
{
    engine::TestWorld world;
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), placed);
    EXPECT_EQ(Registry::Instance(), placed);
    // Two accesses but one warning: the second returns the kept instance without searching.
    EXPECT_EQ(world.Log().Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Warning, "Singleton already found!"));
    EXPECT_EQ(placed->initialized, 0);
}

TEST(SingletonTest, CreatesOneWhenThereIsNone)
{
    engine::TestWorld world;
    Registry* created = Registry::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetGameObject()->Name(), "(singleton) Registry");
    EXPECT_EQ(created->initialized, 1);
    EXPECT_EQ(Registry::Instance(), created);
    EXPECT_EQ(created->initialized, 1);

    // Once its object is gone the accessor looks again.
    engine::Object::DestroyImmediate(created->GetGameObject());
    Registry* again = Registry::Instance();
    ASSERT_NE(again, nullptr);
    // The counter belongs to the new component, so 1 means that the hook ran for it as well.
    EXPECT_EQ(again->initialized, 1);
}

TEST(SingletonTest, TwoInstancesAreAnError)
{
    engine::TestWorld world;
    auto* first = engine::GameObject::Create("First")->AddComponent<Registry>();
    engine::GameObject::Create("Second")->AddComponent<Registry>();
    // Only the access that does the search returns null; the next one already returns the first
    // instance.
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "More than one Singleton Found!"));
    EXPECT_EQ(Registry::Instance(), first) << "the first one found is kept";
}

// Global because CountFire is a plain function without an object to count in; the test sets it to
// 0 before use.
int g_Fired = 0;
void CountFire()
{
    ++g_Fired;
}

struct Listener
{
    BKKit::Events::Observable* set = nullptr;
    int fired = 0;
    // Removes itself while the set is firing. A newly built Observer is enough for that, since
    // observers are matched by object and method.
    void OnFire()
    {
        ++fired;
        *set -= BKKit::Events::Observer(this, &Listener::OnFire);
    }
    void Other() { ++fired; }
};

TEST(ObservableTest, HoldsEachCallbackOnceAndFiresASnapshot)
{
    using namespace BKKit::Events;
    Observable set(ObserverType::Default);
    g_Fired = 0;
    set += Observer(&CountFire);
    set.AddObserver(Observer(&CountFire));
    EXPECT_EQ(set.Count(), 1u);

    Listener listener{&set};
    set += Observer(&listener, &Listener::OnFire);
    set += Observer(&listener, &Listener::Other);
    EXPECT_EQ(set.Count(), 3u) << "two methods of one object are two callbacks";

    // The first firing runs CountFire, OnFire and Other, so the listener counts 2. OnFire has then
    // left, and the second firing adds only Other's 1, making 3.
    set.Fire();
    EXPECT_EQ(g_Fired, 1);
    EXPECT_EQ(listener.fired, 2) << "a callback that removes itself still runs in that firing";
    set.Fire();
    EXPECT_EQ(g_Fired, 2);
    EXPECT_EQ(listener.fired, 3);

    set.RemoveObserver(Observer(&CountFire));
    set.Fire();
    EXPECT_EQ(g_Fired, 2);
}

TEST(ObservableTest, ValidateNamesBothTypes)
{
    // Captures the log without a world, and has to exist before Validate writes its error.
    engine::LogCapture log;
    BKKit::Events::Observable set(BKKit::Events::ObserverType::Default);
    EXPECT_TRUE(set.Validate(BKKit::Events::ObserverType::Default));
    EXPECT_FALSE(set.Validate(BKKit::Events::ObserverType::Callback));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Registering/Un-Registering Invalid Observer of typeCallback',  type must be Default"));
}
} // namespace
