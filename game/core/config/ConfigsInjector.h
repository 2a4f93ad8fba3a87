#pragma once
#include "engine/object/Behaviour.h"
#include "engine/storage/AssetRegistry.h"

#include <memory>
#include <string>

namespace BKKit::Configurations
{

// Fills Configs from the assets "Assets/<field name>" one frame after its scene starts.
class ConfigsInjector : public engine::Behaviour
{
    ENGINE_COMPONENT(ConfigsInjector)
public:
    void Start() override;
    void LoadConfigs();

    template <class T> static std::shared_ptr<T> GetConfigAsset(const std::string& assetName)
    {
        if (!engine::AssetRegistry<T>::Has(assetName))
            return nullptr;
        return engine::AssetRegistry<T>::Load(assetName);
    }

private:
    engine::Routine LoadNextFrame();
};

} // namespace BKKit::Configurations
