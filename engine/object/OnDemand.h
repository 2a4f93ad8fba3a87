#pragma once
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <utility>

namespace engine
{

// An engine object built the first time it is asked for, by the builder given up front: content
// made for every choice a game may make (a template per look, per level variant) costs its memory
// only once one is chosen. Copies share the one object, built once whichever copy asks first.
// Reads as none without a builder, when the builder gives none, and once the object is destroyed:
// it is never built twice.
template <class T> class OnDemand
{
public:
    using Builder = std::function<T*()>;

    OnDemand() = default;
    explicit OnDemand(Builder build) : m_Slot(std::make_shared<Slot>())
    {
        m_Slot->build = std::move(build);
    }

    // Builds the object on the first call.
    T* Get() const
    {
        if (!m_Slot)
            return nullptr;
        if (m_Slot->build)
        {
            // Emptied before it runs, so a builder that reads its own handle cannot build twice.
            const Builder build = std::move(m_Slot->build);
            m_Slot->build = nullptr;
            m_Slot->object = build();
        }
        return m_Slot->object.Get();
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Whether the builder has run; asks nothing to be built.
    bool IsBuilt() const { return m_Slot && !m_Slot->build; }

private:
    struct Slot
    {
        Builder build; // emptied once it has run
        Ref<T> object;
    };
    std::shared_ptr<Slot> m_Slot;
};

} // namespace engine
