/*
 * Holds the geometry of a mesh and derives bounds, normals, tangents and blend-shape poses from
 * it. Setters check their input against the vertex count first and leave the data alone when they
 * refuse it, so the loops further down index without checks of their own. Blend-shape frames enter
 * through AddFrame, are shared between mesh copies until EditBlendShapes has to separate them, and
 * are read by ApplyBlendShapes, which writes a posed copy into another mesh. Changes end in
 * Touch(), directly or through RecalculateBounds. Set vertices before the channels and triangles,
 * since those are measured against them.
 */
#include "engine/render3d/Mesh.h"

#include "engine/log/Debug.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine
{
namespace
{
// Gives GetTriangles something lasting to refer to when the sub-mesh index is out of range.
const std::vector<int> kNoTriangles;

// With 4 vertices, indices 0 to 3 pass while -1 and 4 fail. An empty list fits any count, even 0.
bool IndicesFit(const std::vector<int>& triangles, int vertexCount)
{
    return std::all_of(triangles.begin(), triangles.end(), [&](int i) { return i >= 0 && i < vertexCount; });
}

// Adds factor times the offsets to the vertices they belong to: all in order, or those listed.
void AddScaled(std::vector<Vector3>& target, const std::vector<Vector3>& delta, const std::vector<int>& at, float factor)
{
    if (factor == 0.f)
        return;
    Vector3* out = target.data();
    const Vector3* in = delta.data();
    // Sparse frame: offset i belongs to vertex at[i], so with at = {2, 5} the second offset moves
    // vertex 5. The indices are not checked here; AddFrame did that when the frame was stored, and
    // SetVertices drops the shapes when the vertex count changes.
    if (!at.empty())
    {
        if (delta.size() == at.size())
            for (size_t i = 0; i < at.size(); ++i)
                out[at[i]] += in[i] * factor;
        return;
    }
    if (delta.size() != target.size())
        return;
    const size_t count = target.size();
    for (size_t i = 0; i < count; ++i)
        out[i] += in[i] * factor;
}

// Moves x, y and z only; w holds the handedness and must stay +1 or -1. A frame without tangent
// offsets fails the size test and changes nothing.
void AddScaledTangents(std::vector<Vector4>& target, const std::vector<Vector3>& delta, const std::vector<int>& at,
                       float factor)
{
    if (factor == 0.f || (at.empty() ? delta.size() != target.size() : delta.size() != at.size()))
        return;
    for (size_t i = 0; i < delta.size(); ++i)
    {
        Vector4& tangent = target[at.empty() ? i : size_t(at[i])];
        tangent.x += delta[i].x * factor;
        tangent.y += delta[i].y * factor;
        tangent.z += delta[i].z * factor;
    }
}
} // namespace

// The version is not inherited: it starts at 1 and CopyFrom raises it to 2.
Mesh::Mesh(const Mesh& other) : Object(other)
{
    CopyFrom(other);
}

// An empty channel means the mesh does not have that data, so it passes for any vertex count.
template <class T> bool Mesh::CheckChannel(const std::vector<T>& channel, const char* what) const
{
    if (channel.empty() || channel.size() == m_Vertices.size())
        return true;
    Debug::LogError(std::string("Mesh.") + what + " of " + Name() + " has " + std::to_string(channel.size()) +
                    " entries for " + std::to_string(m_Vertices.size()) + " vertices; ignored");
    return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    // Runs before anything is modified, so a refusal leaves the mesh as it was. To shrink a mesh
    // below its highest index, replace its triangles or call Clear() first.
    const int count = int(vertices.size());
    for (const auto& subMesh : m_SubMeshes)
        if (!IndicesFit(subMesh, count))
        {
            Debug::LogError("Mesh.vertices of " + Name() + " is too small for its triangles; ignored");
            return;
        }
    // Compares with the old vertices, so it has to come before the move below.
    if (count != VertexCount())
    {
        auto resize = [count](auto& channel)
        {
            // An absent channel stays absent. Going from 4 to 6 vertices keeps the first four
            // normals and appends two zero ones.
            if (!channel.empty())
                channel.resize(size_t(count), {});
        };
        resize(m_Normals);
        resize(m_Tangents);
        resize(m_Uv);
        resize(m_Colors);
        resize(m_BoneWeights);
        m_BlendShapes.reset();
    }
    m_Vertices = std::move(vertices);
    // Replaces bounds given through SetBounds, and also does the Touch() for this method.
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals)
{
    if (!CheckChannel(normals, "normals"))
        return;
    m_Normals = std::move(normals);
    Touch();
}

void Mesh::SetTangents(std::vector<Vector4> tangents)
{
    if (!CheckChannel(tangents, "tangents"))
        return;
    m_Tangents = std::move(tangents);
    Touch();
}

void Mesh::SetUv(std::vector<Vector2> uv)
{
    if (!CheckChannel(uv, "uv"))
        return;
    m_Uv = std::move(uv);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors)
{
    if (!CheckChannel(colors, "colors"))
        return;
    m_Colors = std::move(colors);
    Touch();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights)
{
    if (!CheckChannel(weights, "boneWeights"))
        return;
    m_BoneWeights = std::move(weights);
    Touch();
}

void Mesh::SetBindposes(std::vector<Matrix4x4> bindposes)
{
    // Not compared with the bone weights: the length counts bones, not vertices.
    m_Bindposes = std::move(bindposes);
    Touch();
}

std::vector<int> Mesh::Triangles() const
{
    std::vector<int> all;
    all.reserve(size_t(TriangleIndexCount()));
    for (const auto& subMesh : m_SubMeshes)
        all.insert(all.end(), subMesh.begin(), subMesh.end());
    return all;
}

int Mesh::TriangleIndexCount() const
{
    size_t count = 0;
    for (const auto& subMesh : m_SubMeshes)
        count += subMesh.size();
    return int(count);
}

void Mesh::SetTriangles(std::vector<int> triangles)
{
    if (m_SubMeshes.size() > 1)
        m_SubMeshes.resize(1);
    SetTriangles(std::move(triangles), 0);
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const
{
    if (subMesh < 0 || subMesh >= SubMeshCount())
    {
        Debug::LogError("Mesh.GetTriangles: sub-mesh " + std::to_string(subMesh) + " out of range in " +
                        Name());
        return kNoTriangles;
    }
    return m_SubMeshes[size_t(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh)
{
    // Sub-mesh 0 is accepted on a mesh that has none yet and is created below. Otherwise the slot
    // must exist: with two sub-meshes, index 2 is refused until SetSubMeshCount(3).
    if (subMesh < 0 || (subMesh >= SubMeshCount() && !(subMesh == 0 && m_SubMeshes.empty())))
    {
        Debug::LogError("Mesh.SetTriangles: sub-mesh " + std::to_string(subMesh) + " out of range in " +
                        Name());
        return;
    }
    if (triangles.size() % 3 != 0)
    {
        Debug::LogError("Mesh.SetTriangles: the index count of " + Name() +
                        " is not a multiple of 3; ignored");
        return;
    }
    if (!IndicesFit(triangles, VertexCount()))
    {
        Debug::LogError("Mesh.SetTriangles: indices of " + Name() + " point past its vertices; ignored");
        return;
    }
    if (m_SubMeshes.empty())
        m_SubMeshes.resize(1);
    m_SubMeshes[size_t(subMesh)] = std::move(triangles);
    Touch();
}

void Mesh::SetSubMeshCount(int count)
{
    // Added sub-meshes start without triangles, removed ones lose theirs, and a negative count
    // acts as 0.
    m_SubMeshes.resize(size_t(std::max(count, 0)));
    Touch();
}

int Mesh::GetBlendShapeIndex(std::string_view name) const
{
    // Names are unique, because AddFrame looks the name up here before it creates a shape.
    const std::vector<BlendShape>& shapes = BlendShapes();
    for (size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].name == name)
            return int(i);
    return -1;
}

std::string Mesh::GetBlendShapeName(int index) const
{
    if (index < 0 || index >= BlendShapeCount())
    {
        Debug::LogError("Mesh.GetBlendShapeName: index " + std::to_string(index) + " out of range in " +
                        Name());
        return {};
    }
    return BlendShapes()[size_t(index)].name;
}

int Mesh::GetBlendShapeFrameCount(int shapeIndex) const
{
    if (shapeIndex < 0 || shapeIndex >= BlendShapeCount())
        return 0;
    return int(BlendShapes()[size_t(shapeIndex)].frames.size());
}

const BlendShapeFrame* Mesh::GetBlendShapeFrame(int shapeIndex, int frameIndex) const
{
    // An invalid shape index gives a frame count of 0, so this one test covers both indices. The
    // returned pointer refers into the shape's storage; don't keep it across calls that add or
    // clear shapes.
    if (frameIndex < 0 || frameIndex >= GetBlendShapeFrameCount(shapeIndex))
        return nullptr;
    return &BlendShapes()[size_t(shapeIndex)].frames[size_t(frameIndex)];
}

float Mesh::GetBlendShapeFrameWeight(int shapeIndex, int frameIndex) const
{
    const BlendShapeFrame* frame = GetBlendShapeFrame(shapeIndex, frameIndex);
    return frame ? frame->weight : 0.f;
}

void Mesh::AddBlendShapeFrame(std::string_view name, float weight, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals, std::vector<Vector3> deltaTangents)
{
    // The braces follow the field order of BlendShapeFrame. The empty last list marks the frame as
    // having one offset per vertex.
    AddFrame("Mesh.AddBlendShapeFrame", name,
             {weight, std::move(deltaVertices), std::move(deltaNormals), std::move(deltaTangents), {}});
}

void Mesh::AddSparseBlendShapeFrame(std::string_view name, float weight, std::vector<int> vertices,
                                    std::vector<Vector3> deltaVertices, std::vector<Vector3> deltaNormals,
                                    std::vector<Vector3> deltaTangents)
{
    AddFrame("Mesh.AddSparseBlendShapeFrame", name,
             {weight, std::move(deltaVertices), std::move(deltaNormals), std::move(deltaTangents), std::move(vertices)});
}

// Shared path of both public add methods; `caller` only labels the log messages. All checks come
// before EditBlendShapes, so a refused frame neither alters the shapes nor causes a copy of shared
// ones.
void Mesh::AddFrame(const char* caller, std::string_view name, BlendShapeFrame frame)
{
    const std::string what = std::string(caller) + "(\"" + std::string(name) + "\") on " + Name() + ": ";
    const std::vector<int>& listed = frame.vertices;
    // An empty list is read as "every vertex", also when it came from AddSparseBlendShapeFrame.
    const size_t count = listed.empty() ? m_Vertices.size() : listed.size();
    if (frame.deltaVertices.size() != count || (!frame.deltaNormals.empty() && frame.deltaNormals.size() != count) ||
        (!frame.deltaTangents.empty() && frame.deltaTangents.size() != count))
    {
        Debug::LogError(what + (listed.empty() ? "the offsets do not match the vertex count; ignored"
                                               : "the offsets do not match the listed vertices; ignored"));
        return;
    }
    // Strictly ascending, so {1, 4, 7} passes and {1, 4, 4} does not. Without duplicates a frame
    // moves each vertex at most once.
    for (size_t i = 0; i < listed.size(); ++i)
        if (listed[i] < 0 || size_t(listed[i]) >= m_Vertices.size() || (i > 0 && listed[i] <= listed[i - 1]))
        {
            Debug::LogError(what + "the vertices are not ascending indices of the mesh; ignored");
            return;
        }
    int index = GetBlendShapeIndex(name);
    // An equal weight is refused as well. ApplyBlendShapes needs strictly rising weights for its
    // search and for the division between two neighbouring frames.
    if (index >= 0 && !BlendShapes()[size_t(index)].frames.empty() &&
        frame.weight <= BlendShapes()[size_t(index)].frames.back().weight)
    {
        Debug::LogError(what + "frame weights must rise; ignored");
        return;
    }
    // May swap in a fresh copy of the shapes. The index found above stays valid because the copy
    // keeps the order; a reference taken from BlendShapes() earlier might not.
    std::vector<BlendShape>& shapes = EditBlendShapes();
    if (index < 0)
    {
        shapes.push_back({std::string(name), {}});
        index = int(shapes.size()) - 1;
    }
    shapes[size_t(index)].frames.push_back(std::move(frame));
    Touch();
}

const std::vector<BlendShape>& Mesh::BlendShapes() const
{
    static const std::vector<BlendShape> kNone;
    return m_BlendShapes ? *m_BlendShapes : kNone;
}

// Copy on write: the first call creates the list, and a list that another mesh also holds is
// cloned before it is handed out. Go through here for every edit, or the change shows up in the
// other meshes too.
std::vector<BlendShape>& Mesh::EditBlendShapes()
{
    if (!m_BlendShapes)
        m_BlendShapes = std::make_shared<std::vector<BlendShape>>();
    else if (m_BlendShapes.use_count() > 1)
        m_BlendShapes = std::make_shared<std::vector<BlendShape>>(*m_BlendShapes);
    return *m_BlendShapes;
}

void Mesh::ClearBlendShapes()
{
    // Lets go of this mesh's reference only; copies that share the shapes keep them.
    m_BlendShapes.reset();
    Touch();
}

void Mesh::ApplyBlendShapes(std::span<const float> weights, Mesh& out) const
{
    if (&out != this)
    {
        // assign() reuses the capacity `out` already has, which is what makes repeated baking into
        // the same mesh cheap.
        out.m_Vertices.assign(m_Vertices.begin(), m_Vertices.end());
        out.m_Normals.assign(m_Normals.begin(), m_Normals.end());
        out.m_Tangents.assign(m_Tangents.begin(), m_Tangents.end());
        out.m_Uv.assign(m_Uv.begin(), m_Uv.end());
        out.m_Colors.assign(m_Colors.begin(), m_Colors.end());
        out.m_SubMeshes = m_SubMeshes;
        out.m_BlendShapes.reset();
        // Skinning data is not carried over: the result has no bone weights and no bindposes.
        out.m_BoneWeights.clear();
        out.m_Bindposes.clear();
    }
    bool normalsMoved = false;
    const std::vector<BlendShape>& blendShapes = BlendShapes();
    // Surplus weights are ignored, and shapes without a weight stay unapplied.
    const size_t shapes = std::min(weights.size(), blendShapes.size());
    for (size_t s = 0; s < shapes; ++s)
    {
        const auto& frames = blendShapes[s].frames;
        if (frames.empty())
            continue;
        // With a last frame at 100, a weight of 130 acts as 100, and -20 becomes 0 and is skipped.
        const float weight = std::clamp(weights[s], 0.f, frames.back().weight);
        if (weight <= 0.f)
            continue;
        // Below the first frame the shape fades in from nothing; between frames it blends them.
        size_t upper = 0;
        // Ends without a bounds check because the weight was clamped to the last frame's.
        while (frames[upper].weight < weight)
            ++upper;
        const float upperWeight = frames[upper].weight;
        const float lowerWeight = upper == 0 ? 0.f : frames[upper - 1].weight;
        // With frames at 50 and 100, a weight of 75 gives upper = 1 and t = 0.5, so both frames
        // count half. A weight of 25 gives upper = 0 and t = 0.5: half of the first frame and
        // nothing else.
        const float t =
            upperWeight > lowerWeight ? (weight - lowerWeight) / (upperWeight - lowerWeight) : 1.f;
        auto apply = [&](const BlendShapeFrame& frame, float factor)
        {
            AddScaled(out.m_Vertices, frame.deltaVertices, frame.vertices, factor);
            // Needs normals on both sides; a mesh without them gets only its positions moved.
            if (!frame.deltaNormals.empty() && out.m_Normals.size() == out.m_Vertices.size())
            {
                AddScaled(out.m_Normals, frame.deltaNormals, frame.vertices, factor);
                normalsMoved = true;
            }
            if (out.m_Tangents.size() == out.m_Vertices.size())
                AddScaledTangents(out.m_Tangents, frame.deltaTangents, frame.vertices, factor);
        };
        apply(frames[upper], t);
        if (upper > 0)
            apply(frames[upper - 1], 1.f - t);
    }
    // Done once after all shapes, since added offsets change the length. Normals of almost zero
    // length are left as they are to avoid dividing by zero.
    if (normalsMoved)
        for (Vector3& n : out.m_Normals)
        {
            const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
            if (length > 1e-12f)
                n /= length;
        }
    // Fits the box to the deformed vertices and raises the version of `out`.
    out.RecalculateBounds();
}

void Mesh::SetBounds(const Bounds& bounds)
{
    // Stays in force until RecalculateBounds runs, which SetVertices also triggers. Triangle
    // changes don't affect it.
    m_Bounds = bounds;
    Touch();
}

void Mesh::RecalculateBounds()
{
    if (m_Vertices.empty())
        m_Bounds = Bounds();
    else
    {
        // Starting from a real vertex rather than zero keeps the origin out of the box when the
        // mesh lies away from it.
        Vector3 low = m_Vertices[0];
        Vector3 high = m_Vertices[0];
        for (const Vector3& v : m_Vertices)
        {
            low = glm::min(low, v);
            high = glm::max(high, v);
        }
        m_Bounds.SetMinMax(low, high);
    }
    Touch();
}

void Mesh::RecalculateNormals()
{
    // Sums are built in a separate zeroed list and then replace m_Normals whole, so earlier
    // normals have no influence.
    std::vector<Vector3> normals(m_Vertices.size(), Vector3(0.f));
    for (const auto& subMesh : m_SubMeshes)
        for (size_t i = 0; i + 2 < subMesh.size(); i += 3)
        {
            const int a = subMesh[i], b = subMesh[i + 1], c = subMesh[i + 2];
            // Unnormalised: bigger faces weigh more.
            const Vector3 face = glm::cross(m_Vertices[size_t(b)] - m_Vertices[size_t(a)],
                                            m_Vertices[size_t(c)] - m_Vertices[size_t(a)]);
            // The cross product is twice the triangle's area long: (0,0,0), (2,0,0), (0,2,0) has
            // area 2 and adds (0,0,4) to each corner.
            normals[size_t(a)] += face;
            normals[size_t(b)] += face;
            normals[size_t(c)] += face;
        }
    for (Vector3& n : normals)
    {
        // Vertices that no triangle uses, or only degenerate ones, get a zero normal instead of a
        // division by zero.
        const float length = glm::length(n);
        n = length > 1e-20f ? n / length : Vector3(0.f);
    }
    m_Normals = std::move(normals);
    Touch();
}

void Mesh::RecalculateTangents()
{
    // Both channels are read per vertex below, so an absent one stops here and the old tangents
    // remain.
    if (m_Uv.size() != m_Vertices.size() || m_Normals.size() != m_Vertices.size())
    {
        Debug::LogError("Mesh.RecalculateTangents: " + Name() + " needs normals and UVs");
        return;
    }
    std::vector<Vector3> tan(m_Vertices.size(), Vector3(0.f));
    std::vector<Vector3> bitan(m_Vertices.size(), Vector3(0.f));
    for (const auto& subMesh : m_SubMeshes)
        for (size_t i = 0; i + 2 < subMesh.size(); i += 3)
        {
            const size_t a = size_t(subMesh[i]), b = size_t(subMesh[i + 1]), c = size_t(subMesh[i + 2]);
            const Vector3 e1 = m_Vertices[b] - m_Vertices[a];
            const Vector3 e2 = m_Vertices[c] - m_Vertices[a];
            const Vector2 d1 = m_Uv[b] - m_Uv[a];
            const Vector2 d2 = m_Uv[c] - m_Uv[a];
            // Twice the signed area of the triangle in UV space. When it is practically zero, as
            // with d1 = (1,0) and d2 = (2,0), the UVs define no direction and the triangle
            // contributes nothing.
            const float det = d1.x * d2.y - d2.x * d1.y;
            if (std::fabs(det) < 1e-20f)
                continue;
            const float r = 1.f / det;
            // Solves e1 = t * d1.x + bt * d1.y and the same for e2. With d1 = (1,0) and d2 =
            // (0,1), det is 1, t is e1 and bt is e2.
            const Vector3 t = (e1 * d2.y - e2 * d1.y) * r;
            const Vector3 bt = (e2 * d1.x - e1 * d2.x) * r;
            for (size_t v : {a, b, c})
            {
                tan[v] += t;
                bitan[v] += bt;
            }
        }
    m_Tangents.resize(m_Vertices.size());
    for (size_t i = 0; i < m_Vertices.size(); ++i)
    {
        const Vector3& n = m_Normals[i];
        Vector3 t = tan[i] - n * glm::dot(n, tan[i]); // Gram-Schmidt against the normal
        const float length = glm::length(t);
        // The x axis stands in when no triangle gave a usable direction or the sum was parallel to
        // the normal.
        t = length > 1e-20f ? t / length : Vector3(1.f, 0.f, 0.f);
        // Mirrored UVs turn the accumulated bitangent against cross(n, t) and give -1. A zero
        // bitangent counts as +1.
        const float w = glm::dot(glm::cross(n, t), bitan[i]) < 0.f ? -1.f : 1.f;
        m_Tangents[i] = Vector4(t, w);
    }
    Touch();
}

// Drops skinning data as well and resets the bounds. The version keeps rising instead of
// restarting, so the emptied mesh still reads as changed.
void Mesh::Clear()
{
    m_Vertices.clear();
    m_Normals.clear();
    m_Tangents.clear();
    m_Uv.clear();
    m_Colors.clear();
    m_SubMeshes.clear();
    m_BlendShapes.reset();
    m_BoneWeights.clear();
    m_Bindposes.clear();
    m_Bounds = Bounds();
    Touch();
}

void Mesh::CopyFrom(const Mesh& other)
{
    if (&other == this)
        return;
    m_Vertices = other.m_Vertices;
    m_Normals = other.m_Normals;
    m_Tangents = other.m_Tangents;
    m_Uv = other.m_Uv;
    m_Colors = other.m_Colors;
    m_SubMeshes = other.m_SubMeshes;
    // Copies only the pointer, so both meshes share the offsets until EditBlendShapes separates
    // them; the other members are duplicated.
    m_BlendShapes = other.m_BlendShapes;
    m_BoneWeights = other.m_BoneWeights;
    m_Bindposes = other.m_Bindposes;
    // Taken over rather than recalculated, so bounds set by hand survive the copy.
    m_Bounds = other.m_Bounds;
    Touch();
}

} // namespace engine
