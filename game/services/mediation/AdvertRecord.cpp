/*
 * Builds one "advert" line as a JSON object, and does so only while the events record is open.
 */
#include "game/services/mediation/AdvertRecord.h"

#include "engine/core/EventsRecord.h"

void AdvertRecord::Write(AdFormat format, const std::optional<std::string>& placement, std::string_view adUnit,
                         std::string_view result, const nlohmann::json& extra)
{
    if (!engine::EventsRecord::IsOpen())
        return;
    nlohmann::json fields = {{"kind", AdFormatKind(format)},
                             {"placement", placement ? nlohmann::json(*placement) : nlohmann::json()},
                             {"ad_unit", adUnit},
                             {"result", result}};
    // The default null is skipped; an extra field with a name used above, such as "result", would
    // replace that value.
    if (extra.is_object())
        fields.update(extra);
    engine::EventsRecord::Write("advert", fields);
}
