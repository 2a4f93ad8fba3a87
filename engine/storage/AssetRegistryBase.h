#pragma once
#include <string_view>
#include <typeinfo>

namespace engine
{

// What every AssetRegistry<T> shares, kept out of the template.
class AssetRegistryBase
{
public:
    // Empties the registry of every asset type in use.
    static void ClearAll();

protected:
    using ClearFunction = void (*)();
    static void AddClearFunction(ClearFunction clear);
    static void LogMissing(const std::type_info& type, std::string_view path);
    static void LogNullAsset(const std::type_info& type, std::string_view path);
};

} // namespace engine
