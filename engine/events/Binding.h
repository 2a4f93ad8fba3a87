#pragma once
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace engine
{

// Who a callback is bound to, so the same binding made twice compares equal and a handler can be
// found again to remove it: an object and a member function, or a free function. Compared by
// identity (the object's address and the function pointer's bytes), not by what the call does.
// A default one (for a lambda) is unbound and equals only another unbound one.
class Binding
{
public:
    Binding() = default;

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Binding(const T* object, M method) : m_Object(object)
    {
        Store(method);
    }

    template <class F>
        requires std::is_function_v<F>
    explicit Binding(F* function)
    {
        Store(function);
    }

    explicit operator bool() const { return m_Size != 0; }

    bool operator==(const Binding& other) const
    {
        return m_Object == other.m_Object && m_Size == other.m_Size && std::memcmp(m_Bytes, other.m_Bytes, m_Size) == 0;
    }

private:
    template <class P> void Store(const P& pointer)
    {
        static_assert(sizeof(P) <= sizeof(m_Bytes), "member function pointers take at most 32 bytes");
        m_Size = sizeof(P);
        std::memcpy(m_Bytes, &pointer, sizeof(P));
    }

    const void* m_Object = nullptr;
    unsigned char m_Bytes[32] = {};
    std::size_t m_Size = 0;
};

} // namespace engine
