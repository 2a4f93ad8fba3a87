#pragma once
#include <string>

namespace QuorvelStudios::Suite::GDPR
{

// The consent service's settings asset, registered as "QuorvelGDPRSettings": it names the
// template the consent dialog is made from.
class QuorvelGDPRSettings
{
public:
    static constexpr const char* AssetPath = "QuorvelGDPRSettings";

    std::string DialogTemplate = "GDPRDialog";
};

} // namespace QuorvelStudios::Suite::GDPR
