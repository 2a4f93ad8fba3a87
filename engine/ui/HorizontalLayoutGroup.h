#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine
{

// Places its children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace engine
