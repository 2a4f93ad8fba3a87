#pragma once
#include "engine/events/Binding.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{

// A multicast event. A handler bound to an object and a member function compares equal to the
// same binding, so it can be removed the same way it was added; a lambda is removed by the token
// Add returns. Invoke walks a snapshot of the handlers: a handler removed during an invoke is
// still called in that invoke, one added is not.
template <class... Args> class Event
{
public:
    using Function = std::function<void(Args...)>;

    int Add(Function function)
    {
        Handler handler;
        handler.function = std::move(function);
        return Insert(std::move(handler));
    }

    template <class T, class R> int Add(T* object, R (T::*method)(Args...))
    {
        Handler handler;
        handler.function = [object, method](Args... args) { (object->*method)(args...); };
        handler.binding = Binding(object, method);
        return Insert(std::move(handler));
    }

    void Remove(int token)
    {
        Modify([token](std::vector<Handler>& list) {
            std::erase_if(list, [token](const Handler& h) { return h.token == token; });
        });
    }

    // Removes the last handler added with the same binding, like the original's delegate removal.
    template <class T, class R> void Remove(T* object, R (T::*method)(Args...))
    {
        const Binding binding(object, method);
        Modify([&binding](std::vector<Handler>& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (it->binding == binding)
                {
                    list.erase(std::next(it).base());
                    return;
                }
        });
    }

    void RemoveAll() { m_Handlers.reset(); }

    // Editor-style listener names, for button events.
    int AddListener(Function function) { return Add(std::move(function)); }
    void RemoveListener(int token) { Remove(token); }
    void RemoveAllListeners() { RemoveAll(); }

    void Invoke(Args... args) const
    {
        std::shared_ptr<const std::vector<Handler>> snapshot = m_Handlers;
        if (!snapshot)
            return;
        for (const Handler& handler : *snapshot)
            handler.function(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    int Count() const { return m_Handlers ? int(m_Handlers->size()) : 0; }
    bool Empty() const { return Count() == 0; }

private:
    struct Handler
    {
        Function function;
        int token = 0;
        Binding binding; // unbound for a lambda, which is removed by its token alone
    };

    int Insert(Handler handler)
    {
        handler.token = ++m_NextToken;
        int token = handler.token;
        Modify([&handler](std::vector<Handler>& list) { list.push_back(std::move(handler)); });
        return token;
    }

    template <class F> void Modify(F&& change)
    {
        auto next = m_Handlers ? std::make_shared<std::vector<Handler>>(*m_Handlers)
                               : std::make_shared<std::vector<Handler>>();
        change(*next);
        m_Handlers = std::move(next);
    }

    std::shared_ptr<const std::vector<Handler>> m_Handlers;
    int m_NextToken = 0;
};

} // namespace engine
