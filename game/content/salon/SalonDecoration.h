#pragma once
#include "game/content/salon/SalonRoom.h"
#include "game/salon/decor/SaloonDecorationGroupUpgradeData.h"
#include "game/salon/lobby/EnviornmentUnlocks.h"

#include <memory>
#include <vector>

namespace engine
{
class Texture2D;
class Transform;
} // namespace engine
struct BackgroundColors;
class SaloonDecorationObjectsForType;

// What the player decorates the salon with, built by code in the room's game units. Every
// decoration type has its items (item 0 is the starting look, later ones are richer), its
// sparkles and, for some types, a point the camera turns to while an item is installed. Also
// the wallpaper's textures and colour tables, the three groups' upgrade orders (as long as the
// shipped price rows: Station 6, Furniture 5, Decor 3) and the shop level's waiting chairs
// and objects.
//
// The salon chairs stand outside the room's root, under the chair pivot, because play switches
// the room off: object 3 of each chair item is its seat, the part the hair colour moves.
class SalonDecoration
{
public:
    struct Parts
    {
        SalonRoom::Parts room;
        // The types standing in the room (every type but the chair).
        std::vector<SaloonDecorationObjectsForType*> roomTypes;
        EnviornmentUnlocks shopLevelObjects;
    };

    struct Wallpapers
    {
        std::vector<std::shared_ptr<engine::Texture2D>> patternTextures;
        std::shared_ptr<const BackgroundColors> bgColors, floorColors, roofColors;
    };

    // The room with its decorations at their starting look.
    static Parts BuildRoom();
    // The chair items under the pivot, item 0 shown; the customer's container stands beside
    // them on the pivot, at the seat, so changing the chair never hides her.
    struct Chairs
    {
        SaloonDecorationObjectsForType* objects = nullptr;
        engine::Transform* charactersContainer = nullptr;
    };
    static Chairs BuildChairs(engine::Transform* pivot);

    static const Wallpapers& WallpaperTables();
    static std::vector<std::shared_ptr<const SaloonDecorationGroupUpgradeData>> UpgradeOrders();
};
