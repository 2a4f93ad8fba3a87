/*
 * Keeps one process-wide table of layer names and turns names into indices or bit masks.
 */
#include "engine/object/Layers.h"

#include <array>

namespace engine
{
namespace
{
// Built on the first call; slots not filled here, such as 3, start without a name.
std::array<std::string, LayerMask::Count>& Names()
{
    static std::array<std::string, LayerMask::Count> names = [] {
        std::array<std::string, LayerMask::Count> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    // Unnamed slots are skipped, so an empty name gives -1. With duplicate names the lowest index
    // wins.
    for (int i = 0; i < Count; ++i)
        if (!Names()[size_t(i)].empty() && Names()[size_t(i)] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    return layer >= 0 && layer < Count ? Names()[size_t(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name)
{
    if (layer >= 0 && layer < Count)
        Names()[size_t(layer)] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    int mask = 0;
    // Unknown names add no bit: "Water" and "UI" give 16 | 32 = 48.
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0)
            mask |= 1 << layer;
    return mask;
}

} // namespace engine
