#pragma once
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine
{

// Clips its own object's graphic and everything below to its rect; needs no graphic of its own.
// Pointers outside the rect do not reach what it clips.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter
{
    ENGINE_COMPONENT(RectMask2D)
public:
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
