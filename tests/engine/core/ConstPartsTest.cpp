/*
 * Checks at compile time which pointer types a const GameObject hands out, and at run time that
 * its const view finds the same parts as the writable one. The assertions on types stop the build
 * when an overload loses its const; the test then compares both views of one small tree.
 */
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

using namespace engine;

namespace
{

// An empty component, just a distinct type to search for.
class Marker : public Behaviour
{
    ENGINE_COMPONENT(Marker)
};

// A const object hands out its own parts as const; its links to other objects stay writable.
using Const = const GameObject&;
// declval is used only inside decltype, so these lines need no object or running engine.
static_assert(std::is_same_v<decltype(std::declval<Const>().GetTransform()), const Transform*>);
static_assert(std::is_same_v<decltype(std::declval<Const>().GetComponent<Marker>()), const Marker*>);
static_assert(std::is_same_v<decltype(std::declval<Const>().GetComponents<Marker>()), std::vector<const Marker*>>);
static_assert(std::is_same_v<decltype(std::declval<Const>().GetComponentInChildren<Marker>()), const Marker*>);
static_assert(std::is_same_v<decltype(std::declval<Const>().GetComponentsInChildren<Marker>()),
                             std::vector<const Marker*>>);
static_assert(std::is_same_v<decltype(std::declval<Const>().GetComponentInParent<Marker>()), const Marker*>);
// Children count as the object's own parts and come out const, whereas the parent below is a link
// to another object and stays writable.
static_assert(std::is_same_v<decltype(*std::declval<Const>().Children().begin()), const GameObject*>);
static_assert(std::is_same_v<decltype(std::declval<Const>().Components()[0]), const Component*>);
static_assert(std::is_same_v<decltype(std::declval<Const>().ParentObject()), GameObject*>);
static_assert(std::is_same_v<decltype(std::declval<GameObject&>().GetTransform()), Transform*>);
static_assert(std::is_same_v<decltype(std::declval<GameObject&>().GetComponent<Marker>()), Marker*>);

TEST(ConstParts, AConstObjectFindsTheSamePartsAsTheWritableOne)
{
    TestWorld world;
    GameObject* parent = GameObject::Create("parent");
    Marker* own = parent->AddComponent<Marker>();
    for (const char* name : {"a", "b", "c"})
        GameObject::Create(name, parent->GetTransform())->AddComponent<Marker>();

    const GameObject& view = *parent;
    EXPECT_EQ(view.GetTransform(), parent->GetTransform());
    EXPECT_EQ(view.GetComponent<Marker>(), own);
    // The search includes the object itself: its own marker and those of three children make 4.
    EXPECT_EQ(view.GetComponentsInChildren<Marker>().size(), 4u);
    EXPECT_EQ(view.Components().size(), parent->Components().size());

    std::string forward;
    for (const GameObject* child : view.Children())
        forward += child->Name();
    std::string backward;
    // The const view can be walked from both ends, and its order is the order in which the
    // children were created.
    for (auto it = view.Children().rbegin(); it != view.Children().rend(); ++it)
        backward += (*it)->Name();
    EXPECT_EQ(forward, "abc");
    EXPECT_EQ(backward, "cba");
    // The const view yields plain pointers, while the writable list holds owners, hence the get().
    EXPECT_EQ(view.Children()[1], parent->Children()[1].get());
}

} // namespace
