#pragma once

// The kinds of accessory offered after a level. The values are stored in authored lists.
enum class AccessoryType : int
{
    Hats = 0,
    Glasses = 1,
    Earings = 2,
    Necklace = 3,
};
