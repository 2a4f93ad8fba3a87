#pragma once
#include "engine/ui/RectClipper.h"

namespace engine
{

// Clips the graphics below its object to its rect. The graphic on the same object is the mask's
// shape; it is drawn only when ShowMaskGraphic() is set, but takes pointers either way.
class Mask : public RectClipper
{
    ENGINE_COMPONENT(Mask)
public:
    bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show);

private:
    bool m_ShowMaskGraphic = true;
};

} // namespace engine
