/*
 * Queues the panels' button effects and runs them from an end-of-frame hook.
 */
#include "game/core/debug/DeveloperGui.h"

#include "engine/core/Application.h"

DeveloperGui::DeveloperGui()
{
    m_Hook = engine::Engine::Current().AddScopedPhaseHook(engine::FramePhase::EndOfFrame, [this] { RunDeferred(); });
}

bool DeveloperGui::PanelsEnabled() { return engine::Application::IsDevelopmentBuild(); }

void DeveloperGui::RunDeferred()
{
    std::vector<Action> actions;
    // The swap empties the queue first, so an action that defers another does not grow the vector
    // being walked; the new one waits for the next run.
    actions.swap(m_Deferred);
    for (const Action& action : actions)
        engine::Engine::SafeCall(nullptr, "developer panel action", action);
}
