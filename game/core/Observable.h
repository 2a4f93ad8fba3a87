#pragma once
#include <cstring>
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
    bool operator==(const Observer& other) const;

private:
    std::function<void()> m_Call;
    const void* m_Object = nullptr;
    unsigned char m_Binding[32] = {};
    size_t m_BindingSize = 0;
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
    : m_Call([object, method] { (object->*method)(); }), m_Object(object), m_BindingSize(sizeof(method))
{
    static_assert(sizeof(method) <= sizeof(m_Binding));
    std::memcpy(m_Binding, &method, sizeof(method));
}

} // namespace BKKit::Events
