#pragma once
#include "engine/object/Object.h"

#include <memory>

namespace engine
{

// A weak link to an engine object: reads as none once the object's destroy has taken effect,
// never dangles. Cheap to copy.
template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
    {
        if (object)
        {
            m_Object = object;
            m_Handle = static_cast<const Object*>(object)->Handle();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get()))
    {
    }

    T* Get() const { return (m_Handle && m_Handle->alive) ? m_Object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    // Identity comparison, also after the target died.
    bool Is(const T* object) const { return m_Object == object && object != nullptr; }
    T* RawTarget() const { return m_Object; }
    void Reset() { *this = Ref(); }

private:
    T* m_Object = nullptr;
    std::shared_ptr<ObjectHandle> m_Handle;
};

} // namespace engine
