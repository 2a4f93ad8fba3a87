#pragma once
#include "game/core/ToolType.h"

#include <memory>
#include <vector>

namespace engine
{
class Sprite;
}

// The progress bar's pictures of the eleven tools, drawn by code: a grey outline for a tool not
// yet reached and the coloured picture for the current one. Indexed by ToolType.
class ToolIcons
{
public:
    struct Set
    {
        std::vector<std::shared_ptr<engine::Sprite>> empty;
        std::vector<std::shared_ptr<engine::Sprite>> filled;
    };
    static const Set& Get();
};
