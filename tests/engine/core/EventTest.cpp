/*
 * Checks which binding an Event removal matches, and that an invoke works on the list as it stood
 * when it began, by having listeners push ints into one vector so that a single comparison covers
 * both who ran and in what order.
 */
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace
{
struct Listener
{
    std::vector<int>* seen;
    int id;
    // Folds the listener's id into the value, so listener 1 hearing 5 records 105 and listener 2
    // records 205.
    void OnValue(int value) { seen->push_back(id * 100 + value); }
    void Other(int) {}
};

TEST(Event, MemberBindingsCompareEqualAndLambdasUseTokens)
{
    std::vector<int> seen;
    Listener a{&seen, 1}, b{&seen, 2};
    Event<int> event;
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    int token = event.Add([&seen](int v) { seen.push_back(v); });
    event.Remove(&a, &Listener::Other); // a different method: nothing removed
    event.Invoke(5);
    EXPECT_EQ(seen, (std::vector<int>{105, 205, 5}));

    seen.clear();
    event.Remove(&a, &Listener::OnValue);
    event.Remove(token);
    event.Invoke(6);
    EXPECT_EQ(seen, (std::vector<int>{206}));

    event.RemoveAll();
    EXPECT_TRUE(event.Empty());
}

TEST(Event, InvokeWalksASnapshot)
{
    Event<> event;
    std::vector<int> calls;
    // Captured by reference: the first listener reads the token at invoke time, after the second
    // Add has filled it in.
    int second = 0;
    event.Add([&] {
        calls.push_back(1);
        event.Remove(second);                         // removed during the invoke: still called now
        event.Add([&] { calls.push_back(3); });       // added during the invoke: not called now
    });
    second = event.Add([&] { calls.push_back(2); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    event.Invoke();
    // This pass removes a token that is already gone and adds another listener that pushes 3;
    // neither shows, so there is just one 3.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}
} // namespace
