#pragma once
#include "engine/object/Behaviour.h"
#include "game/salon/ToolSkinData.h"

#include <memory>

// The skin picker of the tools cabinet. Until the picker's screen comes it only holds the live
// catalogue: the authored asset at first, replaced at start-up by the game manager's copy.
class ToolSkinView : public engine::Behaviour
{
    ENGINE_COMPONENT(ToolSkinView)

public:
    std::shared_ptr<ToolSkinData> toolSkinDataObject;
};
