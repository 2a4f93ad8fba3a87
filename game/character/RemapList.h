#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

// Runs every link of a list through a copy's remap (see ReferenceRemap).
template <class T> void RemapList(const engine::ReferenceRemap& remap, std::vector<engine::Ref<T>>& list)
{
    for (engine::Ref<T>& ref : list)
        remap(ref);
}
