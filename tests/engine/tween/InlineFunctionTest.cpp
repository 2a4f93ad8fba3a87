#include "engine/tween/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace engine
{
namespace
{

// Small captures live inside the wrapper, large ones on the heap; both must be called, moved
// and destroyed exactly once.
template <size_t Padding> void CheckOwnership()
{
    auto token = std::make_shared<int>(41);
    {
        std::array<char, Padding> padding{};
        InlineFunction<int(int), 24> f = [token, padding](int add) { return *token + add + padding[0]; };
        EXPECT_EQ(token.use_count(), 2);
        InlineFunction<int(int), 24> moved = std::move(f);
        EXPECT_FALSE(f);
        EXPECT_EQ(moved(1), 42);
        EXPECT_EQ(token.use_count(), 2);
        InlineFunction<int(int), 24> assigned;
        assigned = std::move(moved);
        EXPECT_EQ(assigned(2), 43);
        EXPECT_EQ(token.use_count(), 2);
        assigned = nullptr;
        EXPECT_EQ(token.use_count(), 1);
        assigned = [token](int add) { return *token - add; };
    }
    EXPECT_EQ(token.use_count(), 1);
}

TEST(InlineFunction, OwnsItsCallableWhereverItLives)
{
    CheckOwnership<1>();  // inline
    CheckOwnership<64>(); // on the heap
}

TEST(InlineFunction, EmptySourcesStayEmpty)
{
    std::function<void()> empty;
    void (*none)() = nullptr;
    EXPECT_FALSE(InlineFunction<void()>(empty));
    EXPECT_FALSE(InlineFunction<void()>(none));
    EXPECT_TRUE(InlineFunction<void()>(std::function<void()>([] {})));
}

} // namespace
} // namespace engine
