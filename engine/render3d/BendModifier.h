#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/render3d/Mesh.h"

#include <memory>
#include <vector>

namespace engine
{

// Curls a flat mesh off its surface, like a strip being peeled. The gizmo frame is the mesh's
// own frame turned about z by the gizmo rotation and moved along its x axis by the offset's x:
// vertices on the gizmo's positive-x side of that line wrap around a cylinder of `radius` along
// the gizmo's y axis, up to `angle` degrees (the sign picks +z or -z), and run on straight past
// it. So lowering the offset's x moves the fold line back and lifts more of the mesh.
// The mesh bent is the one of the MeshFilter or SkinnedMeshRenderer on the object when
// MeshChanged() is called; its vertices then are the rest shape. While enabled, a change of the
// settings bends the mesh again in LateUpdate; disabled, the mesh keeps its last shape.
class BendModifier : public Behaviour
{
    ENGINE_COMPONENT(BendModifier)
public:
    BendModifier() = default;
    // The copy takes the settings; it bends nothing until told its own mesh.
    BendModifier(const BendModifier& other);

    const Vector3& Offset() const { return m_Offset; }
    void SetOffset(const Vector3& offset);
    // Euler angles in degrees; the z angle turns the fold line in the mesh's x-y plane.
    const Vector3& GizmoRotation() const { return m_GizmoRotation; }
    void SetGizmoRotation(const Vector3& degrees);
    float Angle() const { return m_Angle; }
    void SetAngle(float degrees);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

    // The object's mesh was replaced (or edited): take its current shape as the rest shape.
    void MeshChanged();
    // Bends the mesh now from its rest shape.
    void Apply();

    // Where a rest-shape point and normal of the mesh end up.
    Vector3 BendPoint(const Vector3& point) const;
    Vector3 BendNormal(const Vector3& point, const Vector3& normal) const;

    void LateUpdate() override;

private:
    std::shared_ptr<Mesh> CurrentMesh() const;
    void Touch() { m_Dirty = true; }

    Vector3 m_Offset{0.f};
    Vector3 m_GizmoRotation{0.f};
    float m_Angle = 180.f;
    float m_Radius = 0.02f;

    std::weak_ptr<Mesh> m_Target;
    std::vector<Vector3> m_RestVertices;
    std::vector<Vector3> m_RestNormals;
    bool m_Dirty = false;
};

} // namespace engine
