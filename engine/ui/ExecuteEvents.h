#pragma once
#include "engine/core/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <algorithm>
#include <vector>

namespace engine
{

// Finds the components of an object that handle an event interface and calls them.
class ExecuteEvents
{
public:
    // Enabled behaviours of `object` that implement Handler, in component order.
    template <class Handler> static std::vector<Handler*> Handlers(GameObject* object)
    {
        std::vector<Handler*> found;
        if (!object || !object->IsAlive() || !object->ActiveInHierarchy())
            return found;
        for (const auto& component : object->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()))
                if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && behaviour->IsActiveAndEnabled())
                    found.push_back(handler);
        return found;
    }

    template <class Handler> static bool CanHandle(GameObject* object) { return !Handlers<Handler>(object).empty(); }

    // Calls `call(handler)` on every handler of `object`; true when there was one.
    template <class Handler, class Call> static bool Execute(GameObject* object, Call&& call)
    {
        const std::vector<Handler*> handlers = Handlers<Handler>(object);
        const Ref<GameObject> alive(object);
        for (size_t i = 0; i < handlers.size(); ++i)
        {
            // A handler may destroy its object or the handlers after it.
            if (i > 0 && !StillHandles(alive.Get(), handlers[i]))
                continue;
            Engine::SafeCall(alive.Get(), "an event handler", [&] { call(*handlers[i]); });
        }
        return !handlers.empty();
    }

    // The nearest object at or above `root` with a handler.
    template <class Handler> static GameObject* GetEventHandler(GameObject* root)
    {
        for (GameObject* object = root; object; object = object->ParentObject())
            if (CanHandle<Handler>(object))
                return object;
        return nullptr;
    }

    // Runs the handlers of the nearest object that has some; that object (none when it did not
    // survive its handlers), or none.
    template <class Handler, class Call> static GameObject* ExecuteHierarchy(GameObject* root, Call&& call)
    {
        const Ref<GameObject> target(GetEventHandler<Handler>(root));
        if (target)
            Execute<Handler>(target.Get(), call);
        return target.Get();
    }

private:
    template <class Handler> static bool StillHandles(GameObject* object, const Handler* handler)
    {
        const std::vector<Handler*> current = Handlers<Handler>(object);
        return std::find(current.begin(), current.end(), handler) != current.end();
    }
};

} // namespace engine
