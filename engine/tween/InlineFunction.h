/*
 * Stores a callable of any type behind one call signature. Construction and assignment go through
 * Assign, which places the callable in the inline buffer or on the heap and then points m_Ops at a
 * table of functions made for its type. Calls, moves and destruction go through that table, and a
 * null m_Ops means empty, whatever the buffer holds.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine
{

template <class Signature, std::size_t Capacity = 48> class InlineFunction;

namespace detail
{
// Callables that can be empty: an empty one leaves the InlineFunction empty too.
template <class D> inline constexpr bool kNullableCallable = std::is_pointer_v<D> || std::is_member_pointer_v<D>;
// An empty std::function would otherwise be stored as a set callable and throw
// std::bad_function_call when called.
template <class S> inline constexpr bool kNullableCallable<std::function<S>> = true;
} // namespace detail

// A move-only callable wrapper that keeps callables of up to Capacity bytes inside itself, so
// pooled tweens take their setters and callbacks without touching the heap. Larger callables
// still work, at the cost of one allocation.
template <class R, class... Args, std::size_t Capacity> class InlineFunction<R(Args...), Capacity>
{
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    // InlineFunction itself is excluded so that this greedy template does not take over from the
    // move constructor.
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InlineFunction(F&& function)
    {
        Assign(std::forward<F>(function));
    }

    InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept
    {
        if (this != &other)
        {
            // The old callable must be destroyed first, since MoveFrom overwrites the buffer
            // without looking at it.
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InlineFunction& operator=(F&& function)
    {
        Reset();
        Assign(std::forward<F>(function));
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return m_Ops != nullptr; }

    // Needs a callable to be held, so test the wrapper first when it may be empty.
    R operator()(Args... args) const { return m_Ops->invoke(Target(), std::forward<Args>(args)...); }

    void Reset()
    {
        if (m_Ops)
        {
            m_Ops->destroy(Target());
            m_Ops = nullptr;
        }
    }

private:
    struct Ops
    {
        R (*invoke)(void*, Args&&...);
        void (*destroy)(void*);
        void (*move)(void* to, void* from); // null: the callable lives on the heap, the pointer moves
    };

    // MoveFrom is noexcept, hence the nothrow move. With the default 48 bytes and 8-byte pointers,
    // a lambda capturing six pointers fits and one capturing seven (56 bytes) goes to the heap.
    template <class D> static constexpr bool kFitsInline =
        sizeof(D) <= Capacity && alignof(D) <= alignof(void*) && std::is_nothrow_move_constructible_v<D>;

    template <class D> static const Ops* InlineOps()
    {
        static const Ops ops{
            [](void* p, Args&&... args) -> R { return (*static_cast<D*>(p))(std::forward<Args>(args)...); },
            [](void* p) { static_cast<D*>(p)->~D(); },
            [](void* to, void* from) {
                ::new (to) D(std::move(*static_cast<D*>(from)));
                // The source object ends here, which is why MoveFrom only clears other.m_Ops and
                // does not call destroy on it.
                static_cast<D*>(from)->~D();
            }};
        return &ops;
    }
    template <class D> static const Ops* HeapOps()
    {
        static const Ops ops{
            [](void* p, Args&&... args) -> R { return (**static_cast<D**>(p))(std::forward<Args>(args)...); },
            [](void* p) { delete *static_cast<D**>(p); }, nullptr};
        return &ops;
    }

    template <class F> void Assign(F&& function)
    {
        using D = std::decay_t<F>;
        if constexpr (detail::kNullableCallable<D>)
        {
            if (!function)
                return;
        }
        if constexpr (kFitsInline<D>)
        {
            ::new (m_Storage) D(std::forward<F>(function));
            // Set only after construction succeeded: if the constructor throws, the wrapper stays
            // empty and Reset has nothing to destroy.
            m_Ops = InlineOps<D>();
        }
        else
        {
            *reinterpret_cast<D**>(m_Storage) = new D(std::forward<F>(function));
            m_Ops = HeapOps<D>();
        }
    }

    void MoveFrom(InlineFunction& other) noexcept
    {
        if (!other.m_Ops)
            return;
        if (other.m_Ops->move)
            other.m_Ops->move(m_Storage, other.m_Storage);
        else
            *reinterpret_cast<void**>(m_Storage) = *reinterpret_cast<void**>(other.m_Storage);
        m_Ops = other.m_Ops;
        other.m_Ops = nullptr;
    }

    void* Target() const { return const_cast<unsigned char*>(m_Storage); }

    // The ops pointer first: an emptiness check reads the same cache line as a small callable.
    const Ops* m_Ops = nullptr;
    // Left uninitialised; holds either the callable or a pointer to it, as m_Ops tells.
    alignas(void*) unsigned char m_Storage[Capacity];
};

} // namespace engine
