#pragma once
#include "game/services/mediation/AdFormat.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The "advert" lines of the events record, written by the ads wrapper and the mediation SDK:
// {"kind", "placement" (as the caller gave it; null on the SDK's own events), "ad_unit", "result"}
// and any extra fields.
class AdvertRecord
{
public:
    static void Write(AdFormat format, const std::optional<std::string>& placement, std::string_view adUnit,
                      std::string_view result, const nlohmann::json& extra = nullptr);
};
