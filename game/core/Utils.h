#pragma once
#include "engine/math/MathTypes.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine
{
class GameObject;
class Material;
class Mesh;
class Renderer;
} // namespace engine

// Small shared operations of the tools, the customer and the table loader.
class Utils
{
public:
    // A table cell as an integer: "" and "-" give 0, anything after the first '.' is dropped
    // (7.9 gives 7), white space around the number is allowed. Throws FormatError otherwise.
    static int ToInt(std::string_view val);

    // A uniformly random integer of [start, end) that is not excluded; callers leave at least one.
    static int RandomNumberExcept(int start, int end, const std::vector<int>& excludedNumbers);

    // Whether a press at this screen position lands on the interface; false without an event system.
    static bool IsPointerOverUIObject(engine::Vector2 currentPosition);

    // The first shared material whose name contains matName, in any letter case; none otherwise.
    static std::shared_ptr<engine::Material> FindMaterial(const engine::Renderer& renderer, std::string_view matName);
    // Every active renderer under root gets materials of its own, so changes to them stay on it.
    static void CreateMaterialInstances(engine::GameObject& root);

    // The input points, and between each two about segmentSize apart, points on a smooth spline
    // through them (a stretch shorter than two segments gets none).
    static std::vector<engine::Vector3> SmoothLine(const std::vector<engine::Vector3>& inputPoints, float segmentSize);

    // Enclosed volume of a closed mesh whose triangles all wind the same way.
    static float VolumeOfMesh(const engine::Mesh& mesh);
    // Signed volume of the tetrahedron of the triangle and the origin.
    static float SignedVolumeOfTriangle(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);

    class FormatError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };
};
