/*
 * Compares pairs of Binding values from a table: they are equal when object and function both
 * match, or when both are unbound.
 */
#include "engine/events/Binding.h"

#include <gtest/gtest.h>

using engine::Binding;

namespace
{

struct Listener
{
    void OnA() {}
    void OnB() {}
    // A pointer to a virtual method commonly holds a table position instead of a code address, so
    // comparing it needs a case of its own.
    virtual void OnVirtual() {}
    virtual ~Listener() = default;
};
void FreeA() {}
void FreeB() {}

TEST(Binding, IsEqualExactlyForTheSameObjectAndFunction)
{
    Listener one;
    Listener two;
    struct Case
    {
        const char* what;
        Binding left;
        Binding right;
        bool equal;
    };
    const Case cases[] = {
        {"same object, same method", {&one, &Listener::OnA}, {&one, &Listener::OnA}, true},
        {"same object, other method", {&one, &Listener::OnA}, {&one, &Listener::OnB}, false},
        {"other object, same method", {&one, &Listener::OnA}, {&two, &Listener::OnA}, false},
        {"a virtual method", {&one, &Listener::OnVirtual}, {&one, &Listener::OnVirtual}, true},
        {"same free function", Binding(&FreeA), Binding(&FreeA), true},
        {"other free function", Binding(&FreeA), Binding(&FreeB), false},
        {"unbound and bound", {}, Binding(&FreeA), false},
        {"two unbound", {}, {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
    // Converted to bool, a binding tells whether it has a target; a default one has none.
    EXPECT_FALSE(Binding());
    EXPECT_TRUE(Binding(&one, &Listener::OnA));
}

} // namespace
