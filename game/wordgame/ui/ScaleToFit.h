#pragma once
#include "engine/object/Behaviour.h"
#include "engine/ui/UIBehaviour.h"

namespace Lexicrest
{

// Shrinks its rect uniformly so it fits inside its parent's rect; never grows it past 1.
class ScaleToFit : public engine::UIBehaviour
{
    ENGINE_COMPONENT(ScaleToFit)
public:
    void OnRectTransformDimensionsChange() override { Fit(); }
    void Fit();
};

} // namespace Lexicrest
