#pragma once
#include "game/core/config/GameConfig.h"

#include <memory>

namespace BKKit::Configurations
{

class AppConfig; // the advertising and attribution settings, defined by the services layer

// The configuration assets, loaded once their scene starts.
struct Configs
{
    static inline std::shared_ptr<AppConfig> AppConfigs;
    static inline std::shared_ptr<GameConfig> GameConfigs;
    static inline std::shared_ptr<LevelConfig> LevelConfigs;
    static inline std::shared_ptr<ViewConfig> ViewConfigs;
};

} // namespace BKKit::Configurations
