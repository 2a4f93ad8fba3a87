#pragma once
#include "engine/events/Binding.h"

#include <functional>
#include <string_view>
#include <vector>

namespace BKKit::Events
{

enum class ObserverType
{
    Default = 0,
    Callback = 1,
    Parameter = 2,
    CallbackAndParameter = 3,
};

std::string_view ObserverTypeName(ObserverType type);

// A parameterless callback that compares equal to the same binding, so a set holds it once.
class Observer
{
public:
    Observer(void (*function)());
    template <class T> Observer(T* object, void (T::*method)());

    void operator()() const { m_Call(); }
    bool operator==(const Observer& other) const { return m_Binding == other.m_Binding; }

private:
    std::function<void()> m_Call;
    engine::Binding m_Binding;
};

// A set of callbacks fired together; each callback is held at most once.
class Observable
{
public:
    explicit Observable(ObserverType type);

    void AddObserver(const Observer& observer);
    void RemoveObserver(const Observer& observer);
    Observable& operator+=(const Observer& observer);
    Observable& operator-=(const Observer& observer);

    // Calls a copy of the set, so changes made by the callbacks apply from the next firing.
    void Fire() const;
    // Whether `type` is the set's type; logs an error when it is not.
    bool Validate(ObserverType type) const;

    size_t Count() const { return _actions.size(); }

private:
    std::vector<Observer> _actions;
    ObserverType _ObserverType;
};

template <class T> Observer::Observer(T* object, void (T::*method)())
    : m_Call([object, method] { (object->*method)(); }), m_Binding(object, method)
{
}

} // namespace BKKit::Events
