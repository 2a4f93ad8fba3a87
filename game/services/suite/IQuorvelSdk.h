#pragma once
#include "game/services/suite/IQuorvelSettingsProvider.h"
#include "game/services/suite/QuorvelCoreContext.h"
#include "game/services/suite/QuorvelTask.h"

#include <string>
#include <vector>

namespace QuorvelStudios::Suite
{

// A module of the publisher's suite. The suite core orders the modules by Priority, then calls
// OnPreInitialize on all, Initialize on one at a time (waiting for each task) and OnPostInitialize
// on all.
class IQuorvelSdk : public IQuorvelSettingsProvider
{
public:
    virtual bool IsInitialized() const = 0;
    virtual int Priority() const = 0;
    // Links to the privacy policies of the services behind the module, for the consent dialog.
    virtual std::vector<std::string> GetPrivacyLinks() const = 0;

    virtual void OnPreInitialize(QuorvelCoreContext& ctx) = 0;
    virtual QuorvelTask Initialize(QuorvelCoreContext& ctx) = 0;
    virtual void OnPostInitialize(QuorvelCoreContext& ctx) = 0;
};

} // namespace QuorvelStudios::Suite
