/*
 * Tests the small framework pieces the game is built on: singletons, a shared data asset, object
 * pools, a spawner, a coroutine starter and a clickable list item. Two namespaces, WrenfieldGames
 * and Lexicrest, have singleton and pool classes with the same names but different behaviour, and
 * several tests pin down those differences. Each test creates its own world and steps it wherever
 * a result depends on frames passing. The data asset is held statically rather than by a world, so
 * its test resets it by hand.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/wordgame/framework/ClickableListItem.h"
#include "game/wordgame/framework/ObjectPool.h"
#include "game/wordgame/framework/SingletonComponent.h"
#include "game/wordgame/framework/SingletonDataAsset.h"
#include "game/wordgame/framework/Spawning.h"

#include <gtest/gtest.h>

namespace
{
using engine::GameObject;
using engine::LogType;

// Uses the WrenfieldGames base, while GameController uses the Lexicrest one. Passing the class
// itself as the template argument gives each its own instance.
class TemplateManager : public WrenfieldGames::SingletonComponent<TemplateManager>
{
    ENGINE_COMPONENT(TemplateManager)
};
class GameController : public Lexicrest::SingletonComponent<GameController>
{
    ENGINE_COMPONENT(GameController)
};

TEST(WordGameSingletonTest, TheFirstToWakeWinsAndALaterOneWarnsButStays)
{
    engine::TestWorld world;
    // Adding a component to an active object wakes it at once, so the first is registered before
    // the second exists, without a step.
    auto* first = GameObject::Create("First")->AddComponent<TemplateManager>();
    auto* second = GameObject::Create("Second")->AddComponent<TemplateManager>();
    EXPECT_EQ(TemplateManager::Instance(), first);
    EXPECT_TRUE(world.Log().Contains(LogType::Warning, "[SingletonComponent] Instance already set for type TemplateManager"));
    // A refused attempt returns false and leaves the first instance in place.
    EXPECT_FALSE(second->SetInstance());
    world.Step();
    EXPECT_TRUE(engine::IsAlive(second)) << "the second one keeps running";

    auto* controller = GameObject::Create("Controller")->AddComponent<GameController>();
    GameObject::Create("Other")->AddComponent<GameController>();
    EXPECT_EQ(GameController::Instance(), controller);
    // One warning from the second manager waking, one from its explicit SetInstance and one from
    // the second controller.
    EXPECT_EQ(world.Log().Count(LogType::Warning), 3);
}

// Wakes before the singletons that follow it on the same object.
class EarlyProbe : public engine::Behaviour
{
    ENGINE_COMPONENT(EarlyProbe)
public:
    void Awake() override
    {
        templateExists = TemplateManager::Exists();
        gameExists = GameController::Exists();
    }
    // Each starts as the opposite of what the test expects, so a probe that never woke would fail
    // both checks.
    bool templateExists = true, gameExists = false;
};

TEST(WordGameSingletonTest, ExistsSearchesOnlyInTheWordGameCopy)
{
    engine::TestWorld world;
    GameObject* holder = GameObject::Create("Holder");
    // While the holder is inactive none of its components wake. Activating it wakes them in the
    // order they were added, so the probe has to be added first to look before either singleton
    // has registered.
    holder->SetActive(false);
    auto* probe = holder->AddComponent<EarlyProbe>();
    auto* manager = holder->AddComponent<TemplateManager>();
    auto* controller = holder->AddComponent<GameController>();
    holder->SetActive(true);
    EXPECT_FALSE(probe->templateExists) << "the template's copy only knows a registered instance";
    EXPECT_TRUE(probe->gameExists) << "the game's copy finds one that has not woken yet";
    EXPECT_EQ(TemplateManager::Instance(), manager);
    EXPECT_EQ(GameController::Instance(), controller);

    // A destroyed instance reads as none, and the next call searches again.
    engine::Object::DestroyImmediate(holder);
    EXPECT_FALSE(TemplateManager::Exists());
    EXPECT_EQ(TemplateManager::Instance(), nullptr);
    EXPECT_TRUE(world.Log().Contains(LogType::Warning,
                                     "[SingletonComponent] Returning null instance for component of type TemplateManager."));
    EXPECT_EQ(GameController::Instance(), nullptr);
    // The earlier null is not kept: a controller created afterwards becomes the instance.
    auto* next = GameObject::Create("Later")->AddComponent<GameController>();
    EXPECT_EQ(GameController::Instance(), next);
}

struct Palette
{
    // The default of 3 tells a freshly made palette from the registered one, which holds 7.
    int colours = 3;
};

TEST(WordGameSingletonTest, ADataAssetIsTheRegisteredOneOrAFreshOne)
{
    engine::TestWorld world;
    // The instance outlives any one world, so whatever an earlier test left is dropped first. The
    // reset at the end does the same for later tests.
    WrenfieldGames::SingletonDataAsset<Palette>::ResetInstance();
    auto fresh = WrenfieldGames::SingletonDataAsset<Palette>::Instance();
    EXPECT_EQ(fresh->colours, 3);
    EXPECT_TRUE(world.Log().Contains("Creating Resources/Palette.asset"));
    EXPECT_EQ(WrenfieldGames::SingletonDataAsset<Palette>::Instance(), fresh);

    // Without this reset the cached palette would be returned again and the registered one never
    // looked up.
    WrenfieldGames::SingletonDataAsset<Palette>::ResetInstance();
    engine::AssetRegistry<Palette>::Register("Palette", std::make_shared<Palette>(Palette{7}));
    EXPECT_EQ(WrenfieldGames::SingletonDataAsset<Palette>::Instance()->colours, 7);
    WrenfieldGames::SingletonDataAsset<Palette>::ResetInstance();
}

// Returned inactive, so a component added to the template afterwards does not wake on it.
GameObject* MakeTemplate(const char* name)
{
    GameObject* object = GameObject::Create<engine::RectTransform>(name);
    object->SetActive(false);
    return object;
}

TEST(WordGameObjectPoolTest, InactiveMeansFreeAndThePoolGrowsWhenNoneIs)
{
    engine::TestWorld world;
    GameObject* item = MakeTemplate("Item");
    engine::Transform* container = Lexicrest::ObjectPool::CreatePoolContainer(nullptr, "container");
    // This container is active, whereas the one made by the WrenfieldGames pool in the next test
    // is not.
    EXPECT_TRUE(container->GetGameObject()->ActiveSelf());
    Lexicrest::ObjectPool pool(item, 2, container);
    ASSERT_EQ(pool.InstantiatedObjects().size(), 2u);

    GameObject* a = pool.GetObject();
    GameObject* b = pool.GetObject();
    // Both objects made up front are in use by now, so this call has to create a third.
    GameObject* c = pool.GetObject();
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.InstantiatedObjects().size(), 3u);
    EXPECT_TRUE(a->ActiveSelf() && b->ActiveSelf() && c->ActiveSelf());

    b->SetActive(false); // switched off by its user, so free again
    // The pool judges by the active state alone. Code that hides a borrowed object therefore gives
    // it up, and the next caller may receive it.
    EXPECT_EQ(pool.GetObject(), b);

    GameObject* elsewhere = GameObject::Create("Elsewhere");
    pool.ReturnObjectToPool(a);
    EXPECT_FALSE(a->ActiveSelf());
    // The other two are active, so the returned object is the only free one. The argument becomes
    // its new parent.
    EXPECT_EQ(pool.GetObject(elsewhere->GetTransform()), a);
    EXPECT_EQ(a->GetTransform()->Parent(), elsewhere->GetTransform());

    pool.ReturnAllObjectsToPool();
    // Returning also undoes the move: the object goes back under the container from wherever its
    // user had put it.
    EXPECT_EQ(a->GetTransform()->Parent(), container);
    pool.DestroyAllObjects();
    EXPECT_TRUE(pool.InstantiatedObjects().empty());
}

TEST(WordGameObjectPoolTest, TemplatePoolHidesByModeAndReturnsToTheOwningPool)
{
    engine::TestWorld world;
    GameObject* item = MakeTemplate("Item");
    engine::Transform* parkedA = WrenfieldGames::ObjectPool::CreatePoolContainer(nullptr, "a");
    EXPECT_FALSE(parkedA->GetGameObject()->ActiveSelf());
    engine::Transform* parkedB = GameObject::Create("b")->GetTransform();

    WrenfieldGames::ObjectPool scenePool(item, 1, parkedA, WrenfieldGames::PoolBehaviour::SceneObject);
    WrenfieldGames::ObjectPool groupPool(item, 0, parkedB, WrenfieldGames::PoolBehaviour::CanvasGroup);

    // Starts as true, so the false expected below can only have been written by the call. The
    // first pool has one object ready, the second has none and must create it.
    bool instantiated = true;
    GameObject* fromScene = scenePool.GetObject(instantiated);
    EXPECT_FALSE(instantiated);
    EXPECT_TRUE(fromScene->ActiveSelf());
    GameObject* fromGroup = groupPool.GetObject(instantiated);
    EXPECT_TRUE(instantiated);
    auto* group = fromGroup->GetComponent<engine::CanvasGroup>();
    // The template carries no CanvasGroup, so the pool must have added it.
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
    EXPECT_TRUE(group->BlocksRaycasts());

    // Each object goes back to the pool that made it, whoever returns it.
    GameObject* holder = GameObject::Create("Holder");
    // Moved away first, so that the check on its parent shows the return really put it back.
    fromGroup->GetTransform()->SetParent(holder->GetTransform());
    // A static call that names no pool: the object itself leads to its owner, so a caller need not
    // know which pool it came from.
    WrenfieldGames::ObjectPool::ReturnObjectToPool(fromGroup);
    EXPECT_EQ(fromGroup->GetTransform()->Parent(), parkedB);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_TRUE(fromGroup->ActiveSelf()) << "a canvas-group pool keeps its objects active";
    WrenfieldGames::ObjectPool::ReturnObjectToPool(fromScene);
    EXPECT_FALSE(fromScene->ActiveSelf());

    GameObject* stranger = GameObject::Create("Stranger");
    // An object without a pool only causes a warning. It stays active and is not hidden or moved.
    WrenfieldGames::ObjectPool::ReturnObjectToPool(stranger);
    EXPECT_TRUE(world.Log().Contains(LogType::Warning, "Stranger does not belong to any pool"));
    EXPECT_TRUE(stranger->ActiveSelf());
}

TEST(WordGameSpawnerTest, ASpawnRateOfZeroSpawnsEveryFrameFromTheFirst)
{
    engine::TestWorld world;
    GameObject* spawnTemplate = MakeTemplate("Spark");
    // The spawner's template is given as this component, not as its object.
    auto* spark = spawnTemplate->AddComponent<WrenfieldGames::SpawnObject>();
    GameObject* spawnerObject = GameObject::Create<engine::RectTransform>("Spawner");
    auto* spawner = spawnerObject->AddComponent<WrenfieldGames::ObjectSpawner>();
    spawner->spawnObjectTemplate = spark;
    spawner->spawnRate = 0.f;
    world.Step(3);
    // One spawn in each of the three frames, and none has died, so nothing could be reused.
    EXPECT_EQ(spawner->SpawnObjectPool().PoolObjects().size(), 3u);

    // Dying parks it for the next spawn instead of making another.
    spawner->SpawnObjectPool().PoolObjects().front()->GetComponent<WrenfieldGames::SpawnObject>()->Die();
    world.Step();
    EXPECT_EQ(spawner->SpawnObjectPool().PoolObjects().size(), 3u);

    spawner->spawnRate = 0.5f;
    world.Step(); // spawns and waits half a second
    const size_t count = spawner->SpawnObjectPool().PoolObjects().size();
    // Ten frames must stay below the half second for the count to hold.
    world.Step(10);
    EXPECT_EQ(spawner->SpawnObjectPool().PoolObjects().size(), count);
}

// Adds one each time it resumes after a frame. It writes through the pointer, so the integer has
// to outlive the routine.
engine::Routine CountFrames(int frames, int* counted)
{
    for (int i = 0; i < frames; ++i)
    {
        co_await engine::NextFrame();
        ++*counted;
    }
}

TEST(WordGameSequenceStarterTest, ASequenceOutlivesItsCallerAndTakesItsObjectAlong)
{
    engine::TestWorld world;
    GameObject* caller = GameObject::Create("Caller");
    int counted = 0;
    auto* starter = WrenfieldGames::SequenceStarter::Start(CountFrames(3, &counted));
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<GameObject> routineObject(starter->GetGameObject());
    EXPECT_EQ(routineObject->Name(), "routine");
    // Start was given no caller, so the routine runs on an object of its own and this destruction
    // does not stop it.
    engine::Object::DestroyImmediate(caller);
    world.Step(2);
    EXPECT_EQ(counted, 2);
    EXPECT_TRUE(routineObject);
    // The third count comes in the first of these frames and ends the routine. The count stays at
    // 3 in the second.
    world.Step(2);
    EXPECT_EQ(counted, 3);
    EXPECT_FALSE(routineObject) << "the starter's object goes when the sequence ends";
}

TEST(WordGameListItemTest, ClicksReachTheListenerAndMissingPartsAreReported)
{
    engine::TestWorld world;
    GameObject* item = GameObject::Create<engine::RectTransform>("Row");
    auto* button = item->AddComponent<engine::Button>();
    auto* listItem = item->AddComponent<WrenfieldGames::ClickableListItem>();
    listItem->Index = 4;
    // Stored as a std::string because the listener casts to exactly that type. A bare literal
    // would be held as a const char* and make the cast throw.
    listItem->Data = std::string("pack");
    world.Step();

    // With no listener set, a click is reported as a warning naming the object and otherwise does
    // nothing.
    button->Press();
    EXPECT_TRUE(world.Log().Contains(LogType::Warning,
                                     "[ClickableListItem] OnListItemClicked has not been set on object Row"));
    int clicked = -1;
    std::string data;
    listItem->OnListItemClicked = [&](int index, const std::any& value) {
        clicked = index;
        data = std::any_cast<std::string>(value);
    };
    // The listener was set after the item had started, and the same button now reaches it, so it
    // is looked up at the time of the click.
    button->Press();
    EXPECT_EQ(clicked, 4);
    EXPECT_EQ(data, "pack");

    // This object gets no Button, and the error appears after a frame without any click.
    GameObject::Create<engine::RectTransform>("Bare")->AddComponent<WrenfieldGames::ClickableListItem>();
    world.Step();
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "Bare has no Button component"));
}

} // namespace
