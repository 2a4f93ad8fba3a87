#pragma once
#include "engine/events/Event.h"
#include "engine/object/Behaviour.h"

template <class T> using SubscribtionTriggerEvent = engine::Event<T>;

// Base of the contact relays: a component that hands one physics notification of its object to
// whoever subscribed, so a tool can hear the contacts of its tip without a class of its own there.
template <class T> class SubscribtionTrigger : public engine::Behaviour
{
public:
    using Data = T;
    using TriggerEvent = SubscribtionTriggerEvent<T>;

    SubscribtionTrigger() = default;
    // A copied object starts without subscribers: they listened to the original.
    SubscribtionTrigger(const SubscribtionTrigger& other) : engine::Behaviour(other) {}

    TriggerEvent triggerEvent;

    virtual void FireSubscribtionTriggerEvent(T data) { triggerEvent.Invoke(data); }
};
