/*
 * Fills the asset registry with one default-constructed object per configuration type, each under
 * its own path.
 */
#include "game/content/ConfigAssets.h"

#include "engine/storage/AssetRegistry.h"
#include "game/core/config/GameConfig.h"
#include "game/services/AppConfig.h"

using namespace BKKit::Configurations;

void RegisterConfigAssets()
{
    engine::AssetRegistry<AppConfig>::Register("Assets/AppConfigs", std::make_shared<AppConfig>());
    // Registered under the GameConfig type, so a lookup by that type is answered by the
    // LocalConfig object.
    engine::AssetRegistry<GameConfig>::Register("Assets/GameConfigs", std::make_shared<LocalConfig>());
    engine::AssetRegistry<LevelConfig>::Register("Assets/LevelConfigs", std::make_shared<LevelConfig>());
    engine::AssetRegistry<ViewConfig>::Register("Assets/ViewConfigs", std::make_shared<ViewConfig>());
}
