/*
 * Keeps callbacks in the order they were added and calls them in that order. Two observers are the
 * same when their bindings are equal, which decides both duplicates and removal. The type is only
 * compared in Validate; adding, removing and firing do not check it.
 */
#include "game/core/Observable.h"

#include "engine/log/Debug.h"

#include <algorithm>
#include <string>

namespace BKKit::Events
{

std::string_view ObserverTypeName(ObserverType type)
{
    switch (type)
    {
    case ObserverType::Default: return "Default";
    case ObserverType::Callback: return "Callback";
    case ObserverType::Parameter: return "Parameter";
    case ObserverType::CallbackAndParameter: return "CallbackAndParameter";
    }
    return "Unknown";
}

// The function is stored twice: once to be called and once to be compared, as std::function
// objects cannot be compared with each other.
Observer::Observer(void (*function)()) : m_Call(function), m_Binding(function) {}

Observable::Observable(ObserverType type) : _ObserverType(type) {}

void Observable::AddObserver(const Observer& observer)
{
    // Adding a callback again keeps its first position.
    if (std::find(_actions.begin(), _actions.end(), observer) == _actions.end())
        _actions.push_back(observer);
}

void Observable::RemoveObserver(const Observer& observer)
{
    // Removing an unknown observer does nothing.
    std::erase(_actions, observer);
}

Observable& Observable::operator+=(const Observer& observer)
{
    AddObserver(observer);
    return *this;
}

Observable& Observable::operator-=(const Observer& observer)
{
    RemoveObserver(observer);
    return *this;
}

void Observable::Fire() const
{
    // An observer removed during the firing is still called in it.
    const std::vector<Observer> snapshot = _actions;
    for (const Observer& observer : snapshot)
        observer();
}

bool Observable::Validate(ObserverType type) const
{
    if (type == _ObserverType)
        return true;
    engine::Debug::LogError("Registering/Un-Registering Invalid Observer of type" + std::string(ObserverTypeName(type)) +
                            "',  type must be " + std::string(ObserverTypeName(_ObserverType)));
    return false;
}

} // namespace BKKit::Events
