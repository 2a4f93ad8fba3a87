#pragma once
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "game/core/PhysicsCollisionExit.h"
#include "game/core/PhysicsCollisionStarted.h"
#include "game/core/PhysicsCollisionStay.h"
#include "game/core/PhysicsTriggerExit.h"
#include "game/core/PhysicsTriggerStarted.h"
#include "game/core/PhysicsTriggerStay.h"

#include <utility>

// Attaches callbacks to the contacts of the object that carries a component, through one relay of
// each kind per object that every subscriber shares. A callback is either a member function of an
// object, removed by the same object and function, or any function, removed by the token its
// addition returned. Subscribers remove exactly what they added, typically on disable.
class SubscribtionMethods
{
public:
    // The object's first relay of the kind, added when it has none (removals too: a removal on
    // an object that never had the relay leaves an empty one there).
    template <class TRelay> static TRelay& FindOrAddSubscriptionTrigger(engine::GameObject& target)
    {
        if (TRelay* relay = target.GetComponent<TRelay>())
            return *relay;
        return *target.AddComponent<TRelay>();
    }

    template <class TRelay>
    static int AddSubscriptionListener(engine::GameObject& target,
                                       typename TRelay::TriggerEvent::Function callback)
    {
        return FindOrAddSubscriptionTrigger<TRelay>(target).triggerEvent.Add(std::move(callback));
    }
    template <class TRelay, class TObject>
    static void AddSubscriptionListener(engine::GameObject& target, TObject* object,
                                        void (TObject::*method)(typename TRelay::Data))
    {
        FindOrAddSubscriptionTrigger<TRelay>(target).triggerEvent.Add(object, method);
    }
    template <class TRelay> static void RemoveSubscriptionListener(engine::GameObject& target, int token)
    {
        FindOrAddSubscriptionTrigger<TRelay>(target).triggerEvent.Remove(token);
    }
    template <class TRelay, class TObject>
    static void RemoveSubscriptionListener(engine::GameObject& target, TObject* object,
                                           void (TObject::*method)(typename TRelay::Data))
    {
        FindOrAddSubscriptionTrigger<TRelay>(target).triggerEvent.Remove(object, method);
    }

    // The thin forms: (component, callback) or (component, object, member function) to add;
    // (component, token) or (component, object, member function) to remove.
    template <class... A>
    static auto AddCollisionStartedListener(engine::Component& component, A&&... callback)
    {
        return Add<PhysicsCollisionStarted>(component, std::forward<A>(callback)...);
    }
    template <class... A>
    static void RemoveCollisionStartedListener(engine::Component& component, A&&... callback)
    {
        Remove<PhysicsCollisionStarted>(component, std::forward<A>(callback)...);
    }
    template <class... A> static auto AddCollisionStayListener(engine::Component& component, A&&... callback)
    {
        return Add<PhysicsCollisionStay>(component, std::forward<A>(callback)...);
    }
    template <class... A>
    static void RemoveCollisionStayListener(engine::Component& component, A&&... callback)
    {
        Remove<PhysicsCollisionStay>(component, std::forward<A>(callback)...);
    }
    template <class... A> static auto AddCollisionExitListener(engine::Component& component, A&&... callback)
    {
        return Add<PhysicsCollisionExit>(component, std::forward<A>(callback)...);
    }
    template <class... A>
    static void RemoveCollisionExitListener(engine::Component& component, A&&... callback)
    {
        Remove<PhysicsCollisionExit>(component, std::forward<A>(callback)...);
    }
    template <class... A> static auto AddTriggerStartedListener(engine::Component& component, A&&... callback)
    {
        return Add<PhysicsTriggerStarted>(component, std::forward<A>(callback)...);
    }
    template <class... A>
    static void RemoveTriggerStartedListener(engine::Component& component, A&&... callback)
    {
        Remove<PhysicsTriggerStarted>(component, std::forward<A>(callback)...);
    }
    template <class... A> static auto AddTriggerStayListener(engine::Component& component, A&&... callback)
    {
        return Add<PhysicsTriggerStay>(component, std::forward<A>(callback)...);
    }
    template <class... A> static void RemoveTriggerStayListener(engine::Component& component, A&&... callback)
    {
        Remove<PhysicsTriggerStay>(component, std::forward<A>(callback)...);
    }
    template <class... A> static auto AddTriggerExitListener(engine::Component& component, A&&... callback)
    {
        return Add<PhysicsTriggerExit>(component, std::forward<A>(callback)...);
    }
    template <class... A> static void RemoveTriggerExitListener(engine::Component& component, A&&... callback)
    {
        Remove<PhysicsTriggerExit>(component, std::forward<A>(callback)...);
    }

private:
    template <class TRelay, class... A> static auto Add(engine::Component& component, A&&... callback)
    {
        return AddSubscriptionListener<TRelay>(*component.GetGameObject(), std::forward<A>(callback)...);
    }
    template <class TRelay, class... A> static void Remove(engine::Component& component, A&&... callback)
    {
        RemoveSubscriptionListener<TRelay>(*component.GetGameObject(), std::forward<A>(callback)...);
    }
};
