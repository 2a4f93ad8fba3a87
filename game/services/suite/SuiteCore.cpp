/*
 * Starts the registered modules from a routine and answers for their privacy links. Awake keeps
 * the host's object across scene loads and starts Run, which sorts the list and takes a copy of it
 * through the three start-up passes. Each call into a module's step goes through Guard, which
 * turns an exception into a log line, so one failing module does not stop the rest.
 */
#include "game/services/suite/SuiteCore.h"

#include "engine/log/Debug.h"
#include "engine/object/Find.h"
#include "game/services/suite/ModuleSettings.h"

#include <algorithm>
#include <exception>

namespace QuorvelStudios::Suite
{
namespace
{
std::string Describe(const IQuorvelSdk& module, size_t index)
{
    // Counted from 1: index 0 gives "module 1", or "module 1 (Ads)" when the name is "Ads".
    const std::optional<std::string>& name = module.Name();
    return "module " + std::to_string(index + 1) + (name ? " (" + *name + ")" : std::string());
}

// Runs one step of one module; false when it threw.
template <class F> bool Guard(const IQuorvelSdk& module, size_t index, const char* step, F&& call)
{
    try
    {
        call();
        return true;
    }
    catch (const std::exception& error)
    {
        engine::Debug::LogError("SuiteCore: " + Describe(module, index) + " failed in " + step + ": " + error.what());
    }
    catch (...)
    {
        engine::Debug::LogError("SuiteCore: " + Describe(module, index) + " failed in " + step);
    }
    return false;
}
} // namespace

namespace detail
{
void LogWrongSettingsKind(std::string_view module)
{
    engine::Debug::LogError(std::string(module) + ": ApplySettings was given settings of another kind; the old ones are kept");
}
} // namespace detail

void SuiteCore::Awake()
{
    engine::Object::DontDestroyOnLoad(GetGameObject());
    StartRoutine(Run());
}

engine::Routine SuiteCore::Run()
{
    // Empty entries go first, because the comparison below dereferences both sides.
    std::erase(m_Modules, nullptr);
    std::stable_sort(m_Modules.begin(), m_Modules.end(),
                     [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
    // Held here too, so a module dropped from the list meanwhile still finishes its steps.
    const std::vector<std::shared_ptr<IQuorvelSdk>> modules = m_Modules;

    for (size_t i = 0; i < modules.size(); ++i)
        Guard(*modules[i], i, "OnPreInitialize", [&] { modules[i]->OnPreInitialize(m_Context); });
    for (size_t i = 0; i < modules.size(); ++i)
    {
        // Starts out completed, so a module whose Initialize throws leaves nothing to wait for; a
        // default task would hold the routine here for ever.
        QuorvelTask task = QuorvelTask::CompletedTask();
        Guard(*modules[i], i, "Initialize", [&] { task = modules[i]->Initialize(m_Context); });
        if (!task.IsCompleted())
            co_await engine::WaitUntil([task] { return task.IsCompleted(); });
    }
    for (size_t i = 0; i < modules.size(); ++i)
        Guard(*modules[i], i, "OnPostInitialize", [&] { modules[i]->OnPostInitialize(m_Context); });
    // Reached even when steps threw, since Guard swallows the exceptions.
    m_Initialized = true;
    engine::Debug::Log("SuiteCore: " + std::to_string(modules.size()) + " modules initialised");
}

std::vector<std::string> SuiteCore::GetPrivacyLinks() const
{
    std::vector<std::string> links;
    for (size_t i = 0; i < m_Modules.size(); ++i)
        Guard(*m_Modules[i], i, "GetPrivacyLinks", [&] {
            // The returned vector is a temporary of this loop, so its strings can be moved out.
            for (std::string& link : m_Modules[i]->GetPrivacyLinks())
                if (!link.empty())
                    links.push_back(std::move(link));
        });
    return links;
}

std::vector<std::string> SuiteCore::CurrentPrivacyLinks()
{
    const SuiteCore* host = engine::FindObjectOfType<SuiteCore>();
    return host ? host->GetPrivacyLinks() : std::vector<std::string>{};
}

} // namespace QuorvelStudios::Suite
