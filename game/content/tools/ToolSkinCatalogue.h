#pragma once
#include "game/salon/ToolSkinData.h"

#include <memory>

// The authored skin catalogue: the trimmer family (Tool1, with the eyebrow tweezer's skins as
// its sub-tool list), the eye make-up brush (Tool2) and the blackhead tweezer (Tool6), four skins
// in each list, the first of each list active. Each skin has its model, its locked and unlocked
// pictures, its cabinet model and its reveal model (the cabinet model x 400). Skin keys are by
// index: new skins are only ever appended. The tool issues may swap in fuller models for their own tools.
namespace ToolSkinCatalogue
{
std::shared_ptr<ToolSkinData> Build();
} // namespace ToolSkinCatalogue
