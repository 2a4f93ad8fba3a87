#pragma once
#include "game/core/config/CrossPromoDataConfigs.h"
#include "game/core/config/EconomyDataConfigs.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace BKKit::Configurations
{

using RemoteValue = std::variant<std::string, int, bool>;

// The game's tunables that remote configuration may override; the defaults are offered to the
// remote-configuration service.
class GameConfig
{
public:
    GameConfig() { SetDefaults(); }
    virtual ~GameConfig() = default;

    virtual void SetDefaults();
    virtual std::map<std::string, RemoteValue> GenerateDictionary() const;

    EconomyDataConfigs EconomyConfigs;
    BKKit::Configurations::CrossPromoDataConfigs CrossPromoDataConfigs;
    int LevelsBeforeVIPCustomer = 4;
    bool CrossPromotionActiveState = true;
};

class LocalConfig : public GameConfig
{
};

class ServerConfig : public GameConfig
{
public:
    using Lookup = std::function<std::string(const std::string& key)>;
    // Throws std::invalid_argument when an integer entry does not parse.
    void LoadValues(const Lookup& lookup);
};

// Asset types with no fields yet; the layers that need them add theirs.
class LevelConfig
{
};
class ViewConfig
{
};

} // namespace BKKit::Configurations
