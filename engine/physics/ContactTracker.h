#pragma once
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <cstdint>
#include <map>
#include <utility>

class btDispatcher;

namespace engine
{

// Turns the touching pairs of each step into enter, stay and exit callbacks, with the original
// engine's rules: trigger callbacks when one side is a trigger and either side has a rigidbody
// (kinematic included), collision callbacks between solid colliders when one side is moved by
// forces. Each side hears it on its collider's object and on its rigidbody's object.
class ContactTracker
{
public:
    // Reads the contacts of the step that just ran and delivers the callbacks.
    void Update(btDispatcher& dispatcher);
    // The collider leaves the world: its pairs end now, with exit callbacks when asked.
    void Forget(const Collider& collider, bool sendExits);
    // Drops every pair without callbacks (the world is going away).
    void Clear() { m_Pairs.clear(); }
    int PairCount() const { return int(m_Pairs.size()); }

private:
    using Key = std::pair<std::int64_t, std::int64_t>;
    struct Pair
    {
        Ref<Collider> a; // the lower instance id
        Ref<Collider> b;
        // The bodies at the last contact: a collider leaving with its body still reports to it.
        Ref<Rigidbody> bodyA;
        Ref<Rigidbody> bodyB;
        bool trigger = false;
    };
    std::map<Key, Pair> m_Pairs;
};

} // namespace engine
