#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"

namespace engine
{

class RectTransform;

// Base of the UI components: hears about its rect's size, its canvas group and its parent.
class UIBehaviour : public Behaviour
{
public:
    bool IsActive() const { return IsActiveAndEnabled(); }
    // The object's transform when it is a rect transform, else none.
    RectTransform* GetRectTransform() const;

    // The rect of this object changed position or size.
    virtual void OnRectTransformDimensionsChange() {}
    // A canvas group on this object or above changed.
    virtual void OnCanvasGroupChanged() {}
    // This object moved to another parent (or sibling place).
    virtual void OnTransformParentChanged() {}
};

} // namespace engine
