/*
 * Covers the object model: copying with references, destruction, hierarchy searches, messages,
 * tags and layers. One small component serves most of the tests, by holding references to remap,
 * noting what its Awake saw and counting messages. Each test owns a TestWorld, and steps it where
 * an effect is due only at a later frame.
 */
#include "engine/object/Behaviour.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Layers.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
class Linker : public Behaviour
{
    ENGINE_COMPONENT(Linker)
public:
    Ref<Transform> inner;
    Ref<GameObject> outer;
    int value = 0;
    // Starts at a value no test stores in the other field, so a missing Awake can be told from one
    // that saw 0.
    int awakeSawValue = -1;

    void Awake() override { awakeSawValue = value; }
    // A copy starts with the original's references. Each one that may point inside the copied tree
    // has to be passed to remap here, or the copy would go on pointing into the original.
    void RemapReferences(const ReferenceRemap& remap) override
    {
        remap(inner);
        remap(outer);
    }
    bool ReceiveMessage(std::string_view method, const std::any& argument) override
    {
        if (method != "Bump")
            return false;
        // Without an argument the message counts as 1. An argument of another type than int makes
        // any_cast throw.
        value += argument.has_value() ? std::any_cast<int>(argument) : 1;
        return true;
    }
};

TEST(Instantiate, RemapsInnerReferencesAndKeepsOuterOnes)
{
    TestWorld world;
    GameObject* outside = GameObject::Create("outside");
    GameObject* original = GameObject::Create("original");
    GameObject* hand = GameObject::Create("hand", original->GetTransform());
    hand->GetTransform()->SetLocalPosition({1, 2, 3});
    Linker* linker = original->AddComponent<Linker>();
    linker->inner = hand->GetTransform();
    linker->outer = outside;
    linker->value = 7;

    GameObject* copy = Instantiate(*original);
    Linker* copied = copy->GetComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, linker);
    // The hand was copied along with its parent, so the link must lead to the copy's own child and
    // not to the original hand.
    EXPECT_EQ(copied->inner.Get(), copy->GetTransform()->GetChild(0));
    // This object lies outside the copied tree, so remapping has to leave the reference as it was.
    EXPECT_EQ(copied->outer.Get(), outside);
    // The original woke when its value was still 0, so 7 shows that the copy ran its own Awake,
    // and only after its fields had been filled.
    EXPECT_EQ(copied->awakeSawValue, 7);
    EXPECT_EQ(copy->GetTransform()->GetChild(0)->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->Name(), "original");
}

TEST(Ref, ReadsAsNoneOnlyAfterTheDestroyTakesEffect)
{
    TestWorld world;
    GameObject* object = GameObject::Create("a");
    Ref<GameObject> ref = object;
    Ref<Linker> component = object->AddComponent<Linker>();
    Object::Destroy(object);
    // Destroy only schedules the removal, so both references stay valid until the frame has run.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(component);
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Ref, DelayedDestroyWaitsForItsTime)
{
    TestWorld world;
    Ref<GameObject> ref = GameObject::Create("a");
    Object::Destroy(ref.Get(), 0.5f);
    world.StepSeconds(0.4f);
    EXPECT_TRUE(ref);
    // In total 0.6 s have now passed, beyond the 0.5 s delay; the check above was made at 0.4 s.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST(Hierarchy, SearchesRespectInactiveFlagAndWorldPoseSurvivesReparent)
{
    TestWorld world;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->GetTransform());
    child->AddComponent<Linker>();
    child->SetActive(false);
    // An inactive object is left out of searches unless the argument asks for it. The scene-wide
    // search below follows the same rule.
    EXPECT_EQ(root->GetComponentInChildren<Linker>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Linker>(true), nullptr);
    EXPECT_EQ(FindObjectsOfType<Linker>().size(), 0u);
    EXPECT_EQ(FindObjectsOfType<Linker>(true).size(), 1u);

    root->GetTransform()->SetPosition({10, 0, 0});
    GameObject* other = GameObject::Create("other");
    other->GetTransform()->SetPosition({0, 5, 0});
    // With true the world pose is kept: the child stays at (10, 0, 0), so under a parent at (0, 5,
    // 0) its local position becomes (10, -5, 0).
    child->GetTransform()->SetParent(other->GetTransform(), true);
    EXPECT_NEAR(child->GetTransform()->Position().x, 10.f, 1e-5f);
    EXPECT_NEAR(child->GetTransform()->LocalPosition().y, -5.f, 1e-5f);
    EXPECT_EQ(root->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(other->GetTransform()->Find("child"), child->GetTransform());
}

// A component that is also a listener: its listener base sits past its component base.
class Listener
{
public:
    virtual ~Listener() = default;
    int heard = 0;
};
class Loud : public Behaviour, public Listener
{
    ENGINE_COMPONENT(Loud)
};
class Louder : public Loud
{
    ENGINE_COMPONENT(Louder)
};

TEST(Hierarchy, SearchesByTypeFindTheSameComponentsEveryTime)
{
    TestWorld world;
    GameObject* first = GameObject::Create("First");
    first->AddComponent<Linker>();
    Loud* loud = first->AddComponent<Loud>();
    GameObject* second = GameObject::Create("Second");
    Louder* louder = second->AddComponent<Louder>();
    // Asked twice each, so a remembered answer for a type serves the second object too.
    for (int pass = 0; pass < 2; ++pass)
    {
        // The cast shifts the pointer to the listener base. A search that returned the component's
        // address unchanged would hand back a pointer to the wrong part of the object.
        EXPECT_EQ(first->GetComponent<Listener>(), static_cast<Listener*>(loud));
        EXPECT_EQ(second->GetComponent<Listener>(), static_cast<Listener*>(louder));
        EXPECT_EQ(second->GetComponent<Loud>(), louder);
        EXPECT_EQ(first->GetComponent<Louder>(), nullptr);
        // Several components match this type, and the one added first is returned.
        EXPECT_EQ(first->GetComponent<Behaviour>(), static_cast<Behaviour*>(first->GetComponent<Linker>()));
        EXPECT_EQ(first->GetComponents<Listener>().size(), 1u);
    }
    // Guards the test itself: if both addresses were equal, the comparisons above could not detect
    // a missing pointer shift.
    ASSERT_NE(static_cast<void*>(first->GetComponent<Listener>()), static_cast<void*>(loud));
}

TEST(Messages, SendAndBroadcastReachReceivers)
{
    TestWorld world;
    GameObject* root = GameObject::Create("root");
    Linker* top = root->AddComponent<Linker>();
    Linker* below = GameObject::Create("child", root->GetTransform())->AddComponent<Linker>();
    // SendMessage stays on the object itself: the parent adds 2 and the child keeps 0. The
    // broadcast below carries no argument and reaches both, giving 3 and 1.
    root->SendMessage("Bump", 2);
    EXPECT_EQ(top->value, 2);
    EXPECT_EQ(below->value, 0);
    root->BroadcastMessage("Bump");
    EXPECT_EQ(top->value, 3);
    EXPECT_EQ(below->value, 1);
    // A message that no component accepts is logged as an error.
    root->SendMessage("Nobody");
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "Nobody"));
}

TEST(Tags, LayersAndTagsAreFound)
{
    TestWorld world;
    GameObject* object = GameObject::Create("a");
    object->SetTag("Eyebrow-Final");
    EXPECT_EQ(GameObject::FindWithTag("Eyebrow-Final"), object);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    LayerMask::SetLayerName(9, "Face");
    // Layer numbers become bit positions, so layers 5 and 9 give 32 + 512 = 544.
    EXPECT_EQ(LayerMask::GetMask({"UI", "Face"}), (1 << 5) | (1 << 9));
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
}
} // namespace
