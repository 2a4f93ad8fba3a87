#pragma once
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine
{

// Clips the graphics below its object to its rect (drawn as a scissor of the rect's screen
// bounds) and keeps pointers outside it from reaching them. The graphic on the same object is
// the mask's shape; it is drawn only when ShowMaskGraphic() is set, but takes pointers either way.
class Mask : public UIBehaviour, public ICanvasRaycastFilter
{
    ENGINE_COMPONENT(Mask)
public:
    bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show);

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_ShowMaskGraphic = true;
};

} // namespace engine
