/*
 * Holds the tunable values in three steps: SetDefaults gives them their starting values,
 * GenerateDictionary lists them under their remote keys, and ServerConfig::LoadValues replaces
 * them with what a lookup returns for the same keys. The two nested records travel as JSON text,
 * the others as plain values.
 */
#include "game/core/config/GameConfig.h"

#include "game/core/GameConst.h"

#include <stdexcept>

namespace BKKit::Configurations
{

// The constructor calls this, and at that point a subclass override is not reached.
void GameConfig::SetDefaults()
{
    EconomyConfigs = EconomyDataConfigs::Default();
    CrossPromoDataConfigs = CrossPromoDataConfigs::Default();
    LevelsBeforeVIPCustomer = GameConst::LevelsBeforeVIPCustomer;
    CrossPromotionActiveState = true;
}

std::map<std::string, RemoteValue> GameConfig::GenerateDictionary() const
{
    return {
        {"economy_configs", EconomyConfigs.Encode()},
        {"cross_promo_configs", CrossPromoDataConfigs.Encode()},
        {"vip_customer_level", LevelsBeforeVIPCustomer},
        {"cross_promo_state_android", CrossPromotionActiveState},
    };
}

namespace
{
int ParseInt(const std::string& key, const std::string& text)
{
    size_t used = 0;
    int value = 0;
    try
    {
        value = std::stoi(text, &used);
    }
    catch (const std::out_of_range&)
    {
        throw std::invalid_argument("remote value " + key + " is out of the integer range: " + text);
    }
    // std::stoi stops at the first character that does not fit, so "12abc" gives 12 with used = 2;
    // comparing with the full length 5 rejects it. Empty text already throws inside stoi.
    if (used != text.size())
        throw std::invalid_argument("remote value " + key + " is not an integer: " + text);
    return value;
}
} // namespace

void ServerConfig::LoadValues(const Lookup& lookup)
{
    // Values are stored as they are read: if an integer fails to parse, the economy record is
    // already replaced while the cross-promotion one is still the old one.
    EconomyConfigs = EconomyDataConfigs::Decode(lookup("economy_configs"));
    LevelsBeforeVIPCustomer = ParseInt("vip_customer_level", lookup("vip_customer_level"));
    CrossPromotionActiveState = ParseInt("cross_promo_state_android", lookup("cross_promo_state_android")) == 1;
    CrossPromoDataConfigs = CrossPromoDataConfigs::Decode(lookup("cross_promo_configs"));
}

} // namespace BKKit::Configurations
