#pragma once
#include "game/services/suite/IQuorvelSettingsInfo.h"

#include <memory>
#include <optional>
#include <string>

namespace QuorvelStudios::Suite
{

// A module's name and its settings record, as the suite core reads and replaces them.
class IQuorvelSettingsProvider
{
public:
    virtual ~IQuorvelSettingsProvider() = default;

    virtual const std::optional<std::string>& Name() const = 0;
    virtual std::shared_ptr<IQuorvelSettingsInfo> GetSettings() = 0;
    virtual void ApplySettings(std::shared_ptr<IQuorvelSettingsInfo> newSettings) = 0;
};

} // namespace QuorvelStudios::Suite
