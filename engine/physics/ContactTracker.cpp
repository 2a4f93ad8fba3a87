/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks. Update gathers touching
 * points into one entry per collider pair, compares the pairs with those kept from before, and
 * stores the new set before it calls anyone. Deliver then tells both sides, each with the contact
 * seen from its own view. Forget ends a collider's pairs outside that cycle. Callbacks may destroy
 * colliders or take them out of the world, so events hold Ref handles that are checked again
 * before use.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace engine
{
namespace
{
enum class Phase
{
    Enter,
    Stay,
    Exit,
};

// A contact point with `a` of its pair as Bullet's body A.
struct RawPoint
{
    Vector3 onA{0.f};
    Vector3 onB{0.f};
    Vector3 normalOnB{0.f}; // from b toward a
    float distance = 0.f;
    float impulse = 0.f;
};

// Carries its own copy of what the callbacks need, because m_Pairs may change while events are
// being delivered.
struct Event
{
    std::pair<std::int64_t, std::int64_t> key;
    Ref<Collider> a;
    Ref<Collider> b;
    Ref<Rigidbody> bodyA;
    Ref<Rigidbody> bodyB;
    bool trigger = false;
    Phase phase = Phase::Enter;
    std::vector<RawPoint> points;
    Vector3 velocityA{0.f}; // of the bodies as the step began: the speed they met at
    Vector3 velocityB{0.f};
};

// A kinematic body does not count, so a kinematic body against a static collider gives no
// collision callbacks.
bool MovedByForces(const ColliderBody& body)
{
    return body.attached && !body.attached->rigidbody->IsKinematic();
}

// Contacts count while the shapes touch or overlap, not while they are merely near.
constexpr float kTouching = 0.f;

// The list is complete before the first call, so callbacks that add or remove components do not
// disturb the loop. A rigidbody on the collider's own object is not collected again, or its
// behaviours would hear each contact twice.
std::vector<Ref<Behaviour>> Receivers(const Collider& collider, const Rigidbody* rigidbody)
{
    std::vector<Ref<Behaviour>> receivers;
    auto collect = [&receivers](GameObject* object) {
        for (Behaviour* behaviour : object->GetComponents<Behaviour>())
            receivers.emplace_back(behaviour);
    };
    GameObject* own = collider.GetGameObject();
    collect(own);
    if (rigidbody && rigidbody->GetGameObject() != own)
        collect(rigidbody->GetGameObject());
    return receivers;
}

// Behaviours hear contacts even while disabled, as in the original engine, so a contact can
// enable them.
template <class Call>
void Send(const Ref<Collider>& self, const Ref<Rigidbody>& body, const Ref<Collider>& other, const char* what,
          Call call)
{
    if (!self || !other)
        return;
    for (const Ref<Behaviour>& receiver : Receivers(*self, body.Get()))
    {
        // An earlier receiver may have destroyed either collider, which ends the remaining calls.
        if (!self || !other)
            return;
        if (Behaviour* behaviour = receiver.Get())
            Engine::SafeCall(behaviour, what, [&] { call(*behaviour, *other); });
    }
}

// Builds the contact as `self` sees it. With velocityA (3, 0, 0) and velocityB zero, side A gets
// (3, 0, 0) and side B gets (-3, 0, 0); normals flip the same way.
Collision MakeCollision(Collider& self, Collider& other, Rigidbody* otherBody, const Event& event, bool selfIsB)
{
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = otherBody;
    collision.relativeVelocity = selfIsB ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
    for (const RawPoint& raw : event.points)
    {
        ContactPoint contact;
        contact.point = (raw.onA + raw.onB) * 0.5f;
        contact.normal = selfIsB ? -raw.normalOnB : raw.normalOnB;
        contact.thisCollider = &self;
        contact.otherCollider = &other;
        contact.separation = raw.distance;
        collision.contacts.push_back(contact);
        // Impulses add as vectors: two points with normal (0, 1, 0) and impulses 2 and 3 give (0,
        // 5, 0).
        collision.impulse += contact.normal * raw.impulse;
    }
    return collision;
}

void Deliver(const Event& event)
{
    if (event.trigger)
    {
        // Indexed by the phase, so the names must stay in the order of Phase.
        static constexpr const char* names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
        const char* what = names[int(event.phase)];
        auto call = [phase = event.phase](Behaviour& behaviour, Collider& other) {
            switch (phase)
            {
            case Phase::Enter: behaviour.OnTriggerEnter(other); break;
            case Phase::Stay: behaviour.OnTriggerStay(other); break;
            case Phase::Exit: behaviour.OnTriggerExit(other); break;
            }
        };
        Send(event.a, event.bodyA, event.b, what, call);
        Send(event.b, event.bodyB, event.a, what, call);
        return;
    }
    static constexpr const char* names[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    const char* what = names[int(event.phase)];
    auto sendTo = [&](const Ref<Collider>& self, const Ref<Rigidbody>& body, const Ref<Collider>& other,
                      const Ref<Rigidbody>& otherBody, bool selfIsB) {
        if (!self || !other)
            return;
        // Made once per side and shared by that side's receivers. The check above runs anew for
        // the second side, since the first side's callbacks may have destroyed a collider.
        const Collision collision = MakeCollision(*self, *other, otherBody.Get(), event, selfIsB);
        Send(self, body, other, what, [&](Behaviour& behaviour, Collider&) {
            switch (event.phase)
            {
            case Phase::Enter: behaviour.OnCollisionEnter(collision); break;
            case Phase::Stay: behaviour.OnCollisionStay(collision); break;
            case Phase::Exit: behaviour.OnCollisionExit(collision); break;
            }
        });
    };
    sendTo(event.a, event.bodyA, event.b, event.bodyB, false);
    sendTo(event.b, event.bodyB, event.a, event.bodyA, true);
}
} // namespace

void ContactTracker::Update(btDispatcher& dispatcher)
{
    struct Touch
    {
        Collider* a = nullptr;
        Collider* b = nullptr;
        Rigidbody* bodyA = nullptr;
        Rigidbody* bodyB = nullptr;
        bool trigger = false;
        std::vector<RawPoint> points;
        Vector3 velocityA{0.f};
        Vector3 velocityB{0.f};
    };
    // Sorted by key, so enter and stay callbacks follow the instance ids and not Bullet's manifold
    // order.
    std::map<Key, Touch> now;

    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m)
    {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p)
        {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // A manifold can hold points whose shapes are still slightly apart: a distance of 0
            // passes here, 0.01 does not.
            if (point.getDistance() > kTouching)
                continue;
            ColliderBody* first = ResolveCollider(manifold->getBody0(), point.m_index0);
            ColliderBody* second = ResolveCollider(manifold->getBody1(), point.m_index1);
            if (!first || !second || first == second)
                continue;
            if (first->attached && first->attached == second->attached)
                continue; // parts of one body never touch each other
            const bool trigger = first->collider->IsTrigger() || second->collider->IsTrigger();
            if (trigger ? !(first->attached || second->attached) : !(MovedByForces(*first) || MovedByForces(*second)))
                continue;

            // The lower id becomes `a` whichever body Bullet lists first: ids 9 and 4 give the key
            // (4, 9). Without this, a changed order would look like an exit and a new enter.
            const bool swap = first->collider->InstanceId() > second->collider->InstanceId();
            if (swap)
                std::swap(first, second);
            // A pair may have several points or manifolds; they all land in one entry, so each
            // side gets one callback per step.
            Touch& touch = now[{first->collider->InstanceId(), second->collider->InstanceId()}];
            touch.a = first->collider;
            touch.b = second->collider;
            touch.bodyA = first->attached ? first->attached->rigidbody : nullptr;
            touch.bodyB = second->attached ? second->attached->rigidbody : nullptr;
            auto velocity = [](const ColliderBody* body) {
                // Static and kinematic colliders count as standing still in the relative velocity.
                return MovedByForces(*body) ? body->attached->velocityBeforeStep : Vector3(0.f);
            };
            touch.velocityA = velocity(first);
            touch.velocityB = velocity(second);
            touch.trigger = trigger;
            // A trigger callback receives only the other collider, so the entry is kept without
            // points.
            if (trigger)
                continue;
            RawPoint raw;
            // Swapping the colliders also swaps the points and turns the normal, which keeps it
            // pointing from b toward a. Distance and impulse are the same from both sides.
            raw.onA = FromBullet(swap ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
            raw.onB = FromBullet(swap ? point.getPositionWorldOnA() : point.getPositionWorldOnB());
            raw.normalOnB = FromBullet(swap ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
            raw.distance = point.getDistance();
            raw.impulse = point.getAppliedImpulse();
            touch.points.push_back(raw);
        }
    }

    std::vector<Event> events;
    std::map<Key, Pair> next;
    for (auto& [key, touch] : now)
    {
        // A pair that Forget erased since the last update counts as new and gets an enter again.
        const bool known = m_Pairs.contains(key);
        events.push_back({key, touch.a, touch.b, touch.bodyA, touch.bodyB, touch.trigger,
                          known ? Phase::Stay : Phase::Enter, std::move(touch.points), touch.velocityA,
                          touch.velocityB});
        next.emplace(key, Pair{touch.a, touch.b, touch.bodyA, touch.bodyB, touch.trigger});
    }
    // A pair that stopped touching uses the bodies stored at its last contact; its exit has no
    // points and zero velocities.
    for (const auto& [key, pair] : m_Pairs)
        if (!now.contains(key))
            events.push_back({key, pair.a, pair.b, pair.bodyA, pair.bodyB, pair.trigger, Phase::Exit, {}});
    // Must happen before delivery: a callback that removes a collider makes Forget erase from the
    // new set, and the loop below looks there to drop events of ended pairs.
    m_Pairs = std::move(next);

    for (const Event& event : events)
    {
        // A callback may have taken a collider out of the world; its pairs ended there.
        if (event.phase != Phase::Exit && !m_Pairs.contains(event.key))
            continue;
        Deliver(event);
    }
}

void ContactTracker::Forget(const Collider& collider, bool sendExits)
{
    // Exits are collected first and delivered after the loop, because a callback may come back
    // into Forget and change m_Pairs under the iterator. The pair is copied into its event before
    // the erase frees it.
    std::vector<Event> exits;
    for (auto it = m_Pairs.begin(); it != m_Pairs.end();)
    {
        if (it->second.a.Is(&collider) || it->second.b.Is(&collider))
        {
            const Pair& pair = it->second;
            exits.push_back({it->first, pair.a, pair.b, pair.bodyA, pair.bodyB, pair.trigger, Phase::Exit, {}});
            it = m_Pairs.erase(it);
        }
        else
            ++it;
    }
    if (sendExits)
        for (const Event& event : exits)
            Deliver(event);
}

} // namespace engine
