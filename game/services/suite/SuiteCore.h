#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Behaviour.h"
#include "game/services/suite/IQuorvelSdk.h"

#include <memory>
#include <string>
#include <vector>

namespace QuorvelStudios::Suite
{

// The publisher suite's host: it drives the modules registered with it when its object wakes.
// The modules are sorted by Priority (ties keep their registration order); then every module's
// OnPreInitialize runs, then each Initialize in turn, the next only once the previous task has
// completed, then every OnPostInitialize. A module that throws is logged and the others go on.
// The host is kept across scene loads and owns its modules for the rest of the run.
class SuiteCore : public engine::Behaviour
{
    ENGINE_COMPONENT(SuiteCore)
public:
    // Register before the object first activates.
    void Register(std::shared_ptr<IQuorvelSdk> module) { m_Modules.push_back(std::move(module)); }

    void Awake() override;

    // True once every module has passed OnPostInitialize.
    bool IsInitialized() const { return m_Initialized; }
    const std::vector<std::shared_ptr<IQuorvelSdk>>& Modules() const { return m_Modules; }

    // Every module's privacy links, in start-up order, empty texts left out.
    std::vector<std::string> GetPrivacyLinks() const;
    // The live host's links; none without a host.
    static std::vector<std::string> CurrentPrivacyLinks();

private:
    engine::Routine Run();

    std::vector<std::shared_ptr<IQuorvelSdk>> m_Modules; // in start-up order once running
    QuorvelCoreContext m_Context;
    bool m_Initialized = false;
};

} // namespace QuorvelStudios::Suite
