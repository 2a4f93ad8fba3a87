#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/salon/AccessoryType.h"

// One entry of an accessory list.
struct Accessory
{
    AccessoryType type = AccessoryType::Hats;
    // For a hat, the only hair model (index into the customer's hairs) it fits; -1 when unset.
    int hairIndex = -1;
    bool isUsedOnce = false;
    // The preview spun on the offer screen, and the model put on the customer's head.
    engine::Ref<engine::GameObject> displayTemplate;
    engine::Ref<engine::GameObject> accessoryTemplate;
};
