#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/MeshCollider.h"

#include <string>
#include <vector>

class MeshSurface;

// The blackheads of the customer's face for one level, on every customer model: the small ones
// that the nose strip takes away ("Small") and the few large ones the tweezer pulls ("Major"),
// scattered over the head's surface around anchor points authored on the model.
class CharacterBlackheads : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterBlackheads)

public:
    // A level's blackheads over a snapshot of m_Head's surface around m_Points.
    void GenerateLevel(int small, int major);
    // The placement: `small` and `major` blackheads, each scattered around the next anchor in
    // turn (the first around the second anchor), onto the surface's nearest point.
    void GenerateLevel(const MeshSurface& surface, const std::vector<engine::Ref<engine::Transform>>& anchors,
                       int small, int major);
    // Destroys the "Major" and "Small" containers when they exist.
    void Clear();
    // An empty object under `parent`, at local position zero with identity rotation.
    static engine::GameObject* CreateEmptyObject(const std::string& name, engine::Transform* parent);
    // Every recorded large blackhead back at its recorded place and active; rotation and scale
    // are not restored.
    void ResetBlackhead();
    // Deactivates the "Small" container.
    void ClearSmallBlackheads();
    // The large blackheads still there: active objects under "Major" with a collider.
    int RemainingMajorBlackheads() const;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Transform> m_MajorBlackheads;
    engine::Ref<engine::Transform> m_SmallBlackheads;
    std::vector<engine::Ref<engine::GameObject>> m_MajorBlackheadTemplates;
    std::vector<engine::Ref<engine::GameObject>> m_MinorBlackheadTemplate;
    engine::Ref<engine::MeshCollider> m_Head;
    std::vector<engine::Ref<engine::Transform>> m_Points;
    // Local position in "Major" of each large blackhead, and the blackheads, in creation order.
    std::vector<engine::Vector3> m_MajorBlackheadPositions;
    std::vector<engine::Ref<engine::Transform>> m_MajorBlackheadObjects;
};
