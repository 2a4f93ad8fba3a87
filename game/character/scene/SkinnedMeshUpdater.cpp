/*
 * Changes which mesh and bones a skinned renderer uses while keeping them consistent. Weights
 * refer to bones by index, and bind pose k belongs to bone k, so the bone list, weights and poses
 * must share one order. UpdateMeshRenderer keeps the source's order and looks up bones by name;
 * Process changes the order and rewrites all three.
 */
#include "game/character/scene/SkinnedMeshUpdater.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/SkinnedMeshRenderer.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace
{
// Depth first, children in order, inactive ones too; the root itself is not beneath.
engine::Transform* FindBeneath(engine::Transform& root, const std::string& name)
{
    // A child's whole subtree is searched before its next sibling, so with duplicate names the
    // first in that order wins.
    for (int i = 0; i < root.ChildCount(); ++i)
    {
        engine::Transform* child = root.GetChild(i);
        if (child->GetGameObject()->Name() == name)
            return child;
        if (engine::Transform* found = FindBeneath(*child, name))
            return found;
    }
    return nullptr;
}
} // namespace

bool SkinnedMeshUpdater::CompareTransform(const engine::Transform& a, const engine::Transform& b)
{
    return a.GetGameObject()->Name() < b.GetGameObject()->Name();
}

void SkinnedMeshUpdater::Update()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::Space) && original)
        UpdateMeshRenderer(*original);
}

void SkinnedMeshUpdater::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(original);
}

void SkinnedMeshUpdater::UpdateMeshRenderer(const engine::SkinnedMeshRenderer& newMeshRenderer)
{
    auto* renderer = GetGameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!renderer)
        return;
    renderer->SetSharedMesh(newMeshRenderer.SharedMesh());
    std::vector<engine::Ref<engine::Transform>> bones;
    // A bone with no match still adds a null entry; skipping it would shift every later bone away
    // from its index in the weights.
    for (const auto& bone : newMeshRenderer.Bones())
        bones.emplace_back(bone ? FindBeneath(*GetTransform(), bone->GetGameObject()->Name()) : nullptr);
    renderer->SetBones(std::move(bones));
}

void SkinnedMeshUpdater::Process()
{
    auto* renderer = GetGameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!renderer || !renderer->SharedMesh())
    {
        engine::Debug::LogWarning("Unable to find Renderer");
        return;
    }
    const auto& bones = renderer->Bones();
    std::vector<int> order(bones.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices rather than bones, so the old position of each bone stays known. Stability
    // keeps bones with equal names in their old order.
    std::stable_sort(order.begin(), order.end(), [&bones](int a, int b) {
        const engine::Transform* ta = bones[size_t(a)].Get();
        const engine::Transform* tb = bones[size_t(b)].Get();
        // Null bones go last, and two nulls count as equal, which keeps the ordering valid for the
        // sort.
        if (!ta || !tb)
            return ta != nullptr && tb == nullptr;
        return CompareTransform(*ta, *tb);
    });
    // The inverse of order, from old index to new. For bones C, A, B the order is 1, 2, 0 and
    // newIndex is 2, 0, 1.
    std::vector<int> newIndex(bones.size());
    std::vector<engine::Ref<engine::Transform>> sorted;
    for (size_t place = 0; place < order.size(); ++place)
    {
        newIndex[size_t(order[place])] = int(place);
        sorted.push_back(bones[size_t(order[place])]);
    }
    // A copy of its own: other renderers of the shared mesh keep the old bone order.
    auto mesh = std::make_shared<engine::Mesh>(*renderer->SharedMesh());
    // An index outside the bone list is passed through unchanged instead of reading beyond
    // newIndex.
    auto remap = [&newIndex](int index) { return index >= 0 && index < int(newIndex.size()) ? newIndex[size_t(index)] : index; };
    std::vector<engine::BoneWeight> weights = mesh->BoneWeights();
    for (engine::BoneWeight& w : weights)
    {
        // Only the indices change; each weight stays with the same bone as before.
        w.boneIndex0 = remap(w.boneIndex0);
        w.boneIndex1 = remap(w.boneIndex1);
        w.boneIndex2 = remap(w.boneIndex2);
        w.boneIndex3 = remap(w.boneIndex3);
    }
    const auto& oldPoses = mesh->Bindposes();
    // Filled as a separate list, since moving poses in place would overwrite some before they were
    // read. In the example above, C's pose goes from 0 to 2.
    std::vector<engine::Matrix4x4> poses(oldPoses.size(), engine::Matrix4x4(1.f));
    for (size_t k = 0; k < oldPoses.size(); ++k)
        poses[size_t(remap(int(k)))] = oldPoses[k];
    mesh->SetBoneWeights(std::move(weights));
    mesh->SetBindposes(std::move(poses));
    // Mesh and bones must be replaced together: the new weights are right only for the sorted
    // list.
    renderer->SetSharedMesh(mesh);
    renderer->SetBones(std::move(sorted));
}
