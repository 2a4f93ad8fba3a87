#pragma once
#include "engine/core/Engine.h"
#include "game/services/suite/IQuorvelSettingsInfo.h"

#include <memory>
#include <string_view>

namespace QuorvelStudios::Suite
{

// The settings slot of one module class, shared by its instances (the module's static field).
// It starts with an empty record; ApplySettings(none) empties it, so the next GetSettings makes a
// fresh one; a record of another kind is refused with a log line and the old one stays. The slot
// belongs to the current engine, so every test world starts with an empty record.
namespace detail
{
void LogWrongSettingsKind(std::string_view module);
}

template <class Module, class Settings> class ModuleSettings
{
public:
    static std::shared_ptr<IQuorvelSettingsInfo> Get()
    {
        std::shared_ptr<Settings>& slot = Slot();
        if (!slot)
            slot = std::make_shared<Settings>();
        return slot;
    }

    static void Apply(const std::shared_ptr<IQuorvelSettingsInfo>& settings, std::string_view module)
    {
        if (!settings)
        {
            Slot().reset();
            return;
        }
        auto typed = std::dynamic_pointer_cast<Settings>(settings);
        if (!typed)
        {
            detail::LogWrongSettingsKind(module);
            return;
        }
        Slot() = std::move(typed);
    }

private:
    struct State : engine::EngineService
    {
        std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    };
    static std::shared_ptr<Settings>& Slot() { return engine::Engine::Current().Service<State>().settings; }
};

} // namespace QuorvelStudios::Suite
