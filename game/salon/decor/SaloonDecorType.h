/*
 * Numbers the decoration types from 0 without gaps, so that a value can index the name table.
 */
#pragma once
#include <string_view>

// The salon's decoration types; each has one objects component in the salon scene.
enum class SaloonDecorType : int
{
    StationTable = 0,
    Chair = 1,
    Mirror = 2,
    Sofa = 3,
    Cabinet = 4,
    SofaTable = 5,
    Lamp = 6,
    Rug = 7,
    Wallpaper = 8,
    Clock = 9,
};

// Bounds the index into the names, so a new type needs a value, a name and a higher count.
inline constexpr int SaloonDecorTypeCount = 10;

constexpr std::string_view SaloonDecorTypeName(SaloonDecorType type)
{
    constexpr std::string_view names[] = {"StationTable", "Chair", "Mirror", "Sofa",      "Cabinet",
                                          "SofaTable",    "Lamp",  "Rug",    "Wallpaper", "Clock"};
    // Chair is 1 and gives names[1]; a cast value such as -1 or 10 gives "Unknown" instead of
    // reading outside the table.
    const int index = int(type);
    return index >= 0 && index < SaloonDecorTypeCount ? names[index] : std::string_view("Unknown");
}
