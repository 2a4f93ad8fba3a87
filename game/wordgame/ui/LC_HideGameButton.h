#pragma once
#include "engine/object/Behaviour.h"

namespace Lexicrest
{

// The word game's close button: its own object's button closes the whole word game.
class LC_HideGameButton : public engine::Behaviour
{
    ENGINE_COMPONENT(LC_HideGameButton)
public:
    void Start() override;
};

} // namespace Lexicrest
