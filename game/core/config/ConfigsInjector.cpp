/*
 * Fills the shared Configs pointers from the asset registry: Start launches a routine that waits
 * one frame, then LoadConfigs looks up the four assets.
 */
#include "game/core/config/ConfigsInjector.h"

#include "game/core/config/Configs.h"
#include "game/services/AppConfig.h"

namespace BKKit::Configurations
{

void ConfigsInjector::Start() { StartRoutine(LoadNextFrame()); }

engine::Routine ConfigsInjector::LoadNextFrame()
{
    co_await engine::NextFrame();
    LoadConfigs();
}

void ConfigsInjector::LoadConfigs()
{
    // GetConfigAsset gives null for an unregistered asset, and the pointer then keeps what it held
    // before.
    if (auto asset = GetConfigAsset<AppConfig>("Assets/AppConfigs"))
        Configs::AppConfigs = asset;
    if (auto asset = GetConfigAsset<GameConfig>("Assets/GameConfigs"))
        Configs::GameConfigs = asset;
    if (auto asset = GetConfigAsset<LevelConfig>("Assets/LevelConfigs"))
        Configs::LevelConfigs = asset;
    if (auto asset = GetConfigAsset<ViewConfig>("Assets/ViewConfigs"))
        Configs::ViewConfigs = asset;
}

} // namespace BKKit::Configurations
