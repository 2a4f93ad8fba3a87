#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render3d/LineRenderer.h"

#include <vector>

// A dashed guide line drawn through authored points: the descendants of m_PointContainer, in
// hierarchy order. Once drawn, the line follows the points smoothed every frame.
class GuideLine : public engine::Behaviour
{
    ENGINE_COMPONENT(GuideLine)

public:
    // Takes the points (inactive ones too), names them " (i)" and lays the line through them.
    void DrawLine();
    void ClearGuides();

    void Update() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::LineRenderer> m_Line;
    engine::Ref<engine::Transform> m_PointContainer;
    std::vector<engine::Ref<engine::Transform>> points;

private:
    std::vector<engine::Vector3> m_Positions; // reused every frame
};
