#pragma once

namespace BKKit::Configurations
{

// The advertising and attribution settings; the services layer gives it its fields.
class AppConfig
{
public:
    virtual ~AppConfig() = default;
};

} // namespace BKKit::Configurations
