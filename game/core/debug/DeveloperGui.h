#pragma once
#include "engine/core/Engine.h"
#include "engine/object/Ref.h"

#include <functional>
#include <vector>

// The effects of the developer panels' buttons, run at the end of the frame: a button may reload
// the scene that holds the panels, which must not happen while the panels are drawing.
class DeveloperGui : public engine::EngineService
{
public:
    using Action = std::function<void()>;

    DeveloperGui();
    static DeveloperGui& Get() { return engine::Engine::Current().Service<DeveloperGui>(); }

    // Panels are shown only when the app runs as a development build.
    static bool PanelsEnabled();

    void Defer(Action action) { m_Deferred.push_back(std::move(action)); }
    // A component's handler; nothing runs when the component is gone by then.
    template <class T> void Defer(T* component, void (T::*handler)())
    {
        Defer([target = engine::Ref<T>(component), handler] {
            if (T* live = target.Get())
                (live->*handler)();
        });
    }
    int PendingCount() const { return int(m_Deferred.size()); }

private:
    void RunDeferred();

    std::vector<Action> m_Deferred;
    engine::PhaseHook m_Hook;
};
