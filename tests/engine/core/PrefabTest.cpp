/*
 * Checks that a prefab's template stays dormant while its copies come alive, and that a prefab is
 * tied to the engine it was built in. The template is an object tree created under a special root
 * that keeps it from waking and hides it from searches. Instantiating copies that tree, wakes the
 * copy and remaps its links to the copy's own parts.
 */
#include "engine/object/Behaviour.h"
#include "engine/object/Find.h"
#include "engine/object/Prefab.h"
#include "engine/storage/AssetRegistry.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
class Waker : public Behaviour
{
    ENGINE_COMPONENT(Waker)
public:
    void Awake() override { ++awakes; }
    void RemapReferences(const ReferenceRemap& remap) override { remap(child); }
    Ref<GameObject> child;
    int awakes = 0;
};

// Needs a running TestWorld, since it creates objects. The component's link to the child is there
// to be remapped in each copy.
std::shared_ptr<Prefab> BuildTemplate()
{
    GameObject* root = GameObject::Create("Dialog", Prefab::TemplateRoot());
    GameObject* child = GameObject::Create("Button", root->GetTransform());
    root->AddComponent<Waker>()->child = child;
    return std::make_shared<Prefab>(root);
}

TEST(Prefab, TheTemplateNeverWakesWhileEachCopyWakesWithItsOwnParts)
{
    TestWorld world;
    AssetRegistry<Prefab>::Register("Dialog", BuildTemplate());
    const std::shared_ptr<Prefab> prefab = AssetRegistry<Prefab>::Load("Dialog");
    ASSERT_TRUE(prefab && prefab->Template());
    // A full frame passes, so the zero below also rules out a wake-up that is merely delayed.
    world.Step();
    EXPECT_EQ(prefab->Template()->GetComponent<Waker>()->awakes, 0);
    EXPECT_EQ(FindObjectOfType<Waker>(), nullptr) << "a template is not a live object";

    Waker* copy = prefab->Instantiate<Waker>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->awakes, 1);
    EXPECT_TRUE(copy->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(copy->child->GetTransform()->Parent(), copy->GetTransform()) << "links point inside the copy";
    EXPECT_EQ(FindObjectOfType<Waker>(), copy);
}

TEST(Prefab, ATemplateOfAnEndedEngineGivesNoCopy)
{
    // Declared outside the inner scope so that the prefab outlives the engine that owned its
    // objects.
    std::shared_ptr<Prefab> prefab;
    {
        TestWorld first;
        prefab = BuildTemplate();
    }
    TestWorld second;
    EXPECT_EQ(prefab->Template(), nullptr);
    // A template that is gone gives a null copy and a logged error, even though another engine is
    // running by now.
    EXPECT_EQ(prefab->Instantiate(), nullptr);
    EXPECT_TRUE(second.Log().Contains(LogType::Error, "the template is gone"));
}
} // namespace
