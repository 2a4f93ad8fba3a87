/*
 * Looks up a nail model by its index, folding an index past the end back into the list.
 */
#include "game/core/assets/NailLevelsRefs.h"

#include "engine/log/Debug.h"

#include <string>

NailModel NailLevelsRefs::GetNailModel(int index) const
{
    const int count = int(NailMesh.size());
    // The count check avoids a division by zero. With 3 models, index 7 becomes 1; a negative
    // index is not folded and ends in the error below.
    if (index >= count && count > 0)
        index %= count;
    if (index < 0 || index >= count)
    {
        engine::Debug::LogError("NailLevelsRefs: no nail model " + std::to_string(index) + " among " +
                                std::to_string(count));
        return {};
    }
    return NailMesh[size_t(index)];
}
