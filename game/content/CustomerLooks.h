#pragma once
#include "game/core/CharactersData.h"

#include <memory>

// The authored customer looks: skin, gender and hair set-up of each customer template. Hair
// indexes count into every template's hair styles:
//   women: 0 short bob, 1 long straight, 2 high bun, 3 long waves (1 and 3 cover the ears);
//   men:   0 crew cut, 1 shaggy, 2 quiff (1 covers the ears).
class CustomerLooks
{
public:
    // Women 0 to 5 (the only customers given eye shadow or lipstick), men 6 to 9.
    static std::shared_ptr<const CharactersData> Normal();
    // Cycled through by the VIP number.
    static std::shared_ptr<const CharactersData> Vip();
};
