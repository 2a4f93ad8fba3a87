/*
 * Collects static helpers that keep no state of their own: cell parsing, a random pick with
 * exclusions, an interface hit test, material lookup and instancing, line smoothing and mesh
 * volume. SmoothLine builds one SmoothCurve per coordinate and samples all three at the same time
 * value. VolumeOfMesh adds up one signed tetrahedron per triangle.
 */
#include "game/core/Utils.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace
{
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // Only the ASCII letters A to Z change; other bytes pass through, so the result does not
    // depend on the locale.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lower;
}

// A curve through the values at times 0, 1, 2, ... whose tangents are the mean of the slopes on
// either side (one-sided at the ends), so it passes every key without corners.
engine::AnimationCurve SmoothCurve(const std::vector<float>& values)
{
    std::vector<engine::Keyframe> keys;
    keys.reserve(values.size());
    // Needs at least one value, as the unsigned subtraction would wrap on an empty list;
    // SmoothLine returns early in that case.
    const size_t last = values.size() - 1;
    for (size_t i = 0; i < values.size(); ++i)
    {
        float tangent = 0.0f;
        if (values.size() > 1)
        {
            // For the values 0, 2, 6 the slopes are 2 and 4, so the tangents come out as 2, 3 and
            // 4. A single value keeps a flat tangent.
            const float before = i > 0 ? values[i] - values[i - 1] : values[1] - values[0];
            const float after = i < last ? values[i + 1] - values[i] : values[last] - values[last - 1];
            tangent = (before + after) * 0.5f;
        }
        keys.emplace_back(static_cast<float>(i), values[i], tangent, tangent);
    }
    return engine::AnimationCurve(std::move(keys));
}

// The result is a view into the caller's text, so it is valid only as long as that text.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}
} // namespace

int Utils::ToInt(std::string_view val)
{
    if (val.empty() || val == "-")
        return 0;
    std::string_view number = Trim(val.substr(0, val.find('.')));
    // std::from_chars accepts a minus sign but no plus, so a leading plus is removed here. In
    // "+-5" it stays, which makes the parse fail.
    if (number.size() > 1 && number.front() == '+' && number[1] != '-')
        number.remove_prefix(1);
    int result = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
    // Checking the end pointer rejects trailing characters, as in "12a". The error code covers
    // values too large for an int, and ".5" fails because nothing is left before the point.
    if (number.empty() || error != std::errc{} || end != number.data() + number.size())
        throw FormatError("'" + std::string(val) + "' is not an integer");
    return result;
}

int Utils::RandomNumberExcept(int start, int end, const std::vector<int>& excludedNumbers)
{
    std::vector<int> allowed;
    for (int i = start; i < end; ++i)
    {
        if (std::find(excludedNumbers.begin(), excludedNumbers.end(), i) == excludedNumbers.end())
            allowed.push_back(i);
    }
    // Reached when everything is excluded or the range is empty; start is then returned even if it
    // is on the excluded list.
    if (allowed.empty())
        return start;
    return allowed[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allowed.size())))];
}

bool Utils::IsPointerOverUIObject(engine::Vector2 currentPosition)
{
    const engine::EventSystem* system = engine::EventSystem::Current();
    if (system == nullptr)
        return false;
    engine::PointerEventData pointer;
    pointer.position = currentPosition;
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(pointer, hits);
    return !hits.empty();
}

std::shared_ptr<engine::Material> Utils::FindMaterial(const engine::Renderer& renderer, std::string_view matName)
{
    const std::string wanted = Lower(matName);
    for (const std::shared_ptr<engine::Material>& material : renderer.SharedMaterials())
    {
        // Null material slots are skipped. An empty matName is found in every name, so it selects
        // the first material that is not null.
        if (material && Lower(material->Name()).find(wanted) != std::string::npos)
            return material;
    }
    return nullptr;
}

void Utils::CreateMaterialInstances(engine::GameObject& root)
{
    for (engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>())
        renderer->SetSharedMaterials(renderer->GetMaterials());
}

std::vector<engine::Vector3> Utils::SmoothLine(const std::vector<engine::Vector3>& inputPoints, float segmentSize)
{
    std::vector<engine::Vector3> output;
    if (inputPoints.empty())
        return output;
    std::vector<float> xs, ys, zs;
    for (const engine::Vector3& point : inputPoints)
    {
        xs.push_back(point.x);
        ys.push_back(point.y);
        zs.push_back(point.z);
    }
    const engine::AnimationCurve x = SmoothCurve(xs), y = SmoothCurve(ys), z = SmoothCurve(zs);
    for (size_t i = 0; i < inputPoints.size(); ++i)
    {
        output.push_back(inputPoints[i]);
        // The last point has no stretch after it. The negated comparison also catches a NaN
        // segmentSize, and in either case just the input points are returned.
        if (i + 1 == inputPoints.size() || !(segmentSize > 0.0f))
            continue;
        // A straight distance of 10 with segmentSize 3 gives 3 segments, so two points are added,
        // at one third and two thirds of the stretch.
        const int segments = static_cast<int>(std::floor(glm::distance(inputPoints[i], inputPoints[i + 1]) / segmentSize));
        for (int k = 1; k < segments; ++k)
        {
            // Curve keys sit at whole times equal to the point indices, so i plus a fraction falls
            // between points i and i + 1.
            const float t = static_cast<float>(i) + static_cast<float>(k) / static_cast<float>(segments);
            output.emplace_back(x.Evaluate(t), y.Evaluate(t), z.Evaluate(t));
        }
    }
    return output;
}

float Utils::VolumeOfMesh(const engine::Mesh& mesh)
{
    const std::vector<engine::Vector3>& vertices = mesh.Vertices();
    const std::vector<int> triangles = mesh.Triangles();
    float volume = 0.0f;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    {
        // Signs must be kept while summing: tetrahedra facing opposite ways cancel outside the
        // mesh, wherever the origin lies.
        volume += SignedVolumeOfTriangle(vertices[static_cast<size_t>(triangles[i])],
                                         vertices[static_cast<size_t>(triangles[i + 1])],
                                         vertices[static_cast<size_t>(triangles[i + 2])]);
    }
    // The winding direction decides the sign of the sum, so it is dropped only here.
    return std::abs(volume);
}

float Utils::SignedVolumeOfTriangle(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3)
{
    // The unit points on x, y and z in that order give 1/6; swapping two of them gives -1/6.
    return glm::dot(p1, glm::cross(p2, p3)) / 6.0f;
}
