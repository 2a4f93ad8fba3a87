#pragma once
#include "engine/render3d/Mesh.h"

#include <memory>
#include <vector>

// One nail: its base and the tip the nail cutter cuts off.
struct NailModel
{
    std::shared_ptr<engine::Mesh> baseMesh;
    std::shared_ptr<engine::Mesh> tipMesh;
};

// The nail models of the hand.
class NailLevelsRefs
{
public:
    std::vector<NailModel> NailMesh;

    // Entry `index` (from 0), wrapped into the list; an empty model, logged, when there is none.
    NailModel GetNailModel(int index) const;
};
