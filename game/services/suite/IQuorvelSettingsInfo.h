#pragma once

namespace QuorvelStudios::Suite
{

// The mark of a module's settings record.
class IQuorvelSettingsInfo
{
public:
    virtual ~IQuorvelSettingsInfo() = default;
};

} // namespace QuorvelStudios::Suite
