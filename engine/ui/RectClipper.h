#pragma once
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine
{

// Base of the components that clip what is below them to their rect: drawing is cut to the
// rect's screen bounds and pointers outside the rect do not get through.
class RectClipper : public UIBehaviour, public ICanvasRaycastFilter
{
public:
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
