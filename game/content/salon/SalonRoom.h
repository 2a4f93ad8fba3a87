#pragma once
#include "engine/math/MathTypes.h"

#include <memory>
#include <vector>

namespace engine
{
class GameObject;
class Material;
class Transform;
} // namespace engine

// The salon room around the customer's chair, built by code in game units (7.5 to the metre,
// as the customer): floor, four walls (each of its own material) and the roof with its border
// closing the salon camera in, the patterned wall panel a wallpaper shows, windows in the side
// walls, a warm sun, the front table with its props in front of the chair and the lit tools
// cabinet with eleven slots. The decorations (SalonDecoration) stand in it.
class SalonRoom
{
public:
    // The room's inside: the salon camera never leaves it, so no pan or tilt sees past a wall.
    static constexpr engine::Vector3 kMin{-34.f, -10.25f, -36.f};
    static constexpr engine::Vector3 kMax{26.f, 13.f, 26.f};
    // The front table's top centre, under the nail-cutting framing.
    static constexpr engine::Vector3 kFrontTableTop{0.f, -4.6f, 0.f};
    static constexpr int kCabinetSlots = 11;

    struct Parts
    {
        engine::GameObject* root = nullptr;
        engine::GameObject* frontTable = nullptr;
        engine::GameObject* toolsCabinet = nullptr;
        // The cabinet's slots, left to right, top row first.
        engine::Transform* cabinetSlots[kCabinetSlots] = {};
        // What a wallpaper recolours: back, right, left and front walls in that order.
        std::vector<std::shared_ptr<engine::Material>> wallMaterials;
        std::shared_ptr<engine::Material> floorMaterial, roofMaterial, roofBorderMaterial, patternMaterial;
        engine::GameObject* patternWall = nullptr;
    };

    static Parts Build();
};
