#pragma once
#include "engine/render3d/Sprite.h"

#include <functional>
#include <memory>

// One entry of a dial picker: what it shows and what choosing it does (may be empty).
struct ScrollItemData
{
    int indexID = 0;
    std::shared_ptr<engine::Sprite> thumbnail;
    std::function<void()> action;
};
