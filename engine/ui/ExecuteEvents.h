#pragma once
#include "engine/core/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

#include <vector>

namespace engine
{

// Finds the components of an object that handle an event interface and calls them.
class ExecuteEvents
{
public:
    // Enabled behaviours of `object` that implement Handler, in component order.
    template <class Handler> static std::vector<Handler*> Handlers(const GameObject* object)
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

    template <class Handler> static bool CanHandle(const GameObject* object) { return !Handlers<Handler>(object).empty(); }

    // Calls `call(handler)` on every handler of `object`; true when there was one.
    template <class Handler, class Call> static bool Execute(GameObject* object, Call&& call)
    {
        const std::vector<Handler*> handlers = Handlers<Handler>(object);
        for (Handler* handler : handlers)
            Engine::SafeCall(object, "an event handler", [&] { call(*handler); });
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

    // Runs the handlers of the nearest object that has some; that object, or none.
    template <class Handler, class Call> static GameObject* ExecuteHierarchy(GameObject* root, Call&& call)
    {
        GameObject* target = GetEventHandler<Handler>(root);
        if (target)
            Execute<Handler>(target, call);
        return target;
    }
};

} // namespace engine
