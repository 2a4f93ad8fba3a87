#pragma once
#include "engine/object/Ref.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render3d/MeshFilter.h"

// One finger's nail on the hand: the base that stays and the tip the cutter shortens, each
// drawn by a mesh filter and touched through a mesh collider.
struct NailView
{
    engine::Ref<engine::MeshFilter> baseMeshView;
    engine::Ref<engine::MeshFilter> tipMeshView;
    engine::Ref<engine::MeshCollider> baseCollider;
    engine::Ref<engine::MeshCollider> tipCollider;
};
