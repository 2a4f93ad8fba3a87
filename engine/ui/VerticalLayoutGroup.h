#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine
{

// Places its children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace engine
