#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <vector>

// The salon chairs and objects by shop level: chair i is the shop level i's, and the first n
// objects stand at shop level n.
struct EnviornmentUnlocks
{
    std::vector<engine::Ref<engine::GameObject>> Chairs;
    std::vector<engine::Ref<engine::GameObject>> Objects;
};
