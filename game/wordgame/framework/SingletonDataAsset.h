#pragma once
#include "engine/log/Debug.h"
#include "engine/storage/AssetRegistry.h"
#include "game/wordgame/framework/TypeName.h"

#include <memory>

namespace WrenfieldGames
{

// Base of an editor-authored data asset that exists once: the asset registered under the type's
// name, or a fresh in-memory one when none was registered.
template <class T> class SingletonDataAsset
{
public:
    static std::shared_ptr<T> Instance()
    {
        if (!instance)
        {
            const std::string name = WordGame::TypeName<T>();
            if (engine::AssetRegistry<T>::Has(name))
                instance = engine::AssetRegistry<T>::Load(name);
            if (!instance)
            {
                engine::Debug::Log("Creating Resources/" + name + ".asset");
                instance = std::make_shared<T>();
            }
        }
        return instance;
    }

    // Forgets the instance, so the next Instance() looks again (tests).
    static void ResetInstance() { instance.reset(); }

private:
    static inline std::shared_ptr<T> instance;
};

} // namespace WrenfieldGames
