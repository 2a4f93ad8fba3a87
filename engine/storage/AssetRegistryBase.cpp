/*
 * Holds the part of the asset registries that does not depend on the asset type: one list of clear
 * functions, through which ClearAll empties the registries that have been used, and the warnings
 * that name the type.
 */
#include "engine/storage/AssetRegistryBase.h"

#include "engine/log/Debug.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
namespace
{
std::vector<void (*)()>& ClearFunctions()
{
    // Built on the first call, so a registry used during static initialisation finds it ready.
    static std::vector<void (*)()> functions;
    return functions;
}

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free; if demangling fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : type.name();
}
} // namespace

void AssetRegistryBase::ClearAll()
{
    for (const ClearFunction clear : ClearFunctions())
        clear();
}

void AssetRegistryBase::AddClearFunction(ClearFunction clear)
{
    ClearFunctions().push_back(clear);
}

void AssetRegistryBase::LogMissing(const std::type_info& type, std::string_view path)
{
    Debug::LogWarning("Resources: no " + TypeName(type) + " registered at \"" + std::string(path) + "\"");
}

void AssetRegistryBase::LogNullAsset(const std::type_info& type, std::string_view path)
{
    Debug::LogWarning("Resources: ignoring an empty " + TypeName(type) + " registered at \"" + std::string(path) +
                      "\"");
}

} // namespace engine
