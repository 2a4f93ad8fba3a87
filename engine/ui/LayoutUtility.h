#pragma once

namespace engine
{

class RectTransform;

// The sizes an object's layout elements ask for, by axis (0 horizontal, 1 vertical): among the
// enabled ones with an opinion (a value of 0 or more) the highest priority wins, and equal
// priorities give the largest value. Without any the minimum and preferred sizes are 0.
class LayoutUtility
{
public:
    struct Sizes
    {
        float min = 0.f;
        float preferred = 0.f; // never below min
        float flexible = 0.f;
    };
    // All three in one look at the object's elements.
    static Sizes GetSizes(const RectTransform& rect, int axis);

    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

} // namespace engine
