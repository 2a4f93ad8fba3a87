#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine
{

// Places its children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

} // namespace engine
