// Remote configuration values: the two JSON records and the server's integer entries. Whatever
// comes in, a record encodes back to valid JSON. Record separators (0x1E) part the four values.
#include "FuzzSupport.h"

#include "engine/storage/Json.h"
#include "game/core/config/GameConfig.h"

#include <map>
#include <stdexcept>

using namespace BKKit::Configurations;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzWorld();
    const std::vector<std::string> parts = SplitAt(AsText(data, size), '\x1e', 4);
    const EconomyDataConfigs economy = EconomyDataConfigs::Decode(parts[0]);
    FUZZ_CHECK(engine::Json::accept(economy.Encode()));
    const CrossPromoDataConfigs promo = CrossPromoDataConfigs::Decode(parts[0]);
    FUZZ_CHECK(engine::Json::accept(promo.Encode()));
    // The texts themselves as the record's fields, as an older build may have stored them.
    FUZZ_CHECK(engine::Json::accept(EconomyDataConfigs{parts[0], 1, parts[0]}.Encode()));
    FUZZ_CHECK(engine::Json::accept(CrossPromoDataConfigs{parts[0], parts[0], parts[0]}.Encode()));

    std::map<std::string, std::string> remote{{"economy_configs", parts[0]}};
    remote["vip_customer_level"] = parts.size() > 1 ? parts[1] : "4";
    remote["cross_promo_state_android"] = parts.size() > 2 ? parts[2] : "1";
    remote["cross_promo_configs"] = parts.size() > 3 ? parts[3] : parts[0];
    ServerConfig server;
    try
    {
        server.LoadValues([&](const std::string& key) { return remote.at(key); });
    }
    catch (const std::invalid_argument&) // the one error it promises
    {
    }
    return 0;
}
