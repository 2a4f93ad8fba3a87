#pragma once
#include "game/services/mediation/MediationSdk.h"
#include "game/services/suite/AnalyticsSettings.h"
#include "game/services/suite/IQuorvelSdk.h"
#include "game/services/suite/ModuleSettings.h"

namespace QuorvelStudios::Suite
{

// What the game's modules over the mediation SDK share: no name, priority 1, nothing to do
// before or after start-up, an AnalyticsSettings record per module class, and "initialised"
// meaning the SDK is. `Module` names itself in log lines with its ModuleName.
template <class Module> class MediationModule : public IQuorvelSdk
{
public:
    const std::optional<std::string>& Name() const override { return m_Name; }
    std::shared_ptr<IQuorvelSettingsInfo> GetSettings() override { return Settings::Get(); }
    void ApplySettings(std::shared_ptr<IQuorvelSettingsInfo> newSettings) override
    {
        Settings::Apply(newSettings, Module::ModuleName);
    }

    bool IsInitialized() const override { return MediationSdk::Current().IsInitialized(); }
    int Priority() const override { return 1; }
    void OnPreInitialize(QuorvelCoreContext&) override {}
    void OnPostInitialize(QuorvelCoreContext&) override {}

private:
    using Settings = ModuleSettings<Module, AnalyticsSettings>;
    std::optional<std::string> m_Name;
};

} // namespace QuorvelStudios::Suite
