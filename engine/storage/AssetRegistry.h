#pragma once
#include "engine/storage/AssetRegistryBase.h"
#include "engine/storage/AsyncLoadQueue.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine
{

// Assets of one type by resource path ("Data/Sounds", "Lexicrest"), registered by the module
// that builds them, so storage needs to know nothing of textures, clips or prefabs. Main thread only.
template <class T>
class AssetRegistry : private AssetRegistryBase
{
public:
    using Callback = std::function<void(std::shared_ptr<T>)>;

    // Replaces whatever the path held.
    static void Register(std::string_view path, std::shared_ptr<T> asset)
    {
        if (!asset)
        {
            LogNullAsset(typeid(T), path);
            return;
        }
        Entries().insert_or_assign(std::string(path), std::move(asset));
    }

    // Null, with a log line, when nothing is registered at the path.
    static std::shared_ptr<T> Load(std::string_view path)
    {
        const auto& entries = Entries();
        if (const auto found = entries.find(path); found != entries.end())
            return found->second;
        LogMissing(typeid(T), path);
        return nullptr;
    }

    static bool Has(std::string_view path) { return Entries().contains(path); }
    static void Clear() { Entries().clear(); }

    // The lookup and the callback happen on a later Resources::PumpAsync().
    static void LoadAsync(std::string_view path, Callback callback)
    {
        AsyncLoadQueue::Enqueue(
            [path = std::string(path), callback = std::move(callback)] { callback(Load(path)); });
    }

private:
    using Map = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    static Map& Entries()
    {
        static Map entries = [] {
            AddClearFunction(&AssetRegistry::Clear);
            return Map{};
        }();
        return entries;
    }
};

} // namespace engine
