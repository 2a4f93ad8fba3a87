/*
 * Interns names on first request: Find keeps one shared Shader per name, and PropertyToID numbers
 * property names so that PropertyName can turn a number back into its text.
 */
#include "engine/render3d/Shader.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{
namespace
{
// Property ids may be asked for from worker threads (material set-up in loaders), hence the lock.
struct PropertyTable
{
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyTable& Properties()
{
    static PropertyTable table;
    return table;
}

std::unordered_map<std::string, std::shared_ptr<Shader>>& Shaders()
{
    static std::unordered_map<std::string, std::shared_ptr<Shader>> shaders;
    return shaders;
}
} // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name)
{
    auto& shaders = Shaders();
    auto it = shaders.find(std::string(name));
    if (it != shaders.end())
        return it->second;
    auto shader = std::make_shared<Shader>(std::string(name));
    shaders.emplace(std::string(name), shader);
    return shader;
}

int Shader::PropertyToID(std::string_view name)
{
    PropertyTable& table = Properties();
    std::lock_guard lock(table.mutex);
    auto it = table.ids.find(std::string(name));
    if (it != table.ids.end())
        return it->second;
    // An id is a position in names: the first name gets 0, the next 1. Nothing is removed from the
    // table, so ids stay valid; both containers must grow together under the one lock.
    const int id = int(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::PropertyName(int id)
{
    PropertyTable& table = Properties();
    std::lock_guard lock(table.mutex);
    // The string is returned by value, because an append on another thread may move the stored
    // strings once the lock is released.
    return id >= 0 && id < int(table.names.size()) ? table.names[size_t(id)] : std::string();
}

} // namespace engine
