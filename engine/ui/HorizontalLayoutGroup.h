#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine
{

// Places its children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

} // namespace engine
