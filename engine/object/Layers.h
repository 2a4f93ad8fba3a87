#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine
{

// Thirty-two named layers; the content names the ones it uses.
class LayerMask
{
public:
    static constexpr int Count = 32;
    static int NameToLayer(std::string_view name);          // -1 when unknown
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    static int GetMask(std::initializer_list<std::string_view> names);
    static constexpr int Everything = ~0;
};

} // namespace engine
