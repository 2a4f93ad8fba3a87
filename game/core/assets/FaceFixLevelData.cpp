#include "game/core/assets/FaceFixLevelData.h"

void FaceFixLevelData::UpdateUserDefinedBlendshapeValues(const DictionaryCharacterBodyPartIntFloat& values)
{
    // The dictionaries hold their entries by value, so the copy shares nothing with `values`.
    userDefinedBlendshapeValues = values;
}
