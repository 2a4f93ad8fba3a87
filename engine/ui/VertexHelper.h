#pragma once
#include "engine/math/Rect.h"
#include "engine/ui/UIVertex.h"

#include <cstdint>
#include <vector>

namespace engine
{

// The mesh a graphic fills when it is rebuilt: vertices and triangles (three indices each).
class VertexHelper
{
public:
    void Clear();
    int CurrentVertCount() const { return int(m_Vertices.size()); }
    int CurrentIndexCount() const { return int(m_Indices.size()); }

    void AddVert(const UIVertex& vertex) { m_Vertices.push_back(vertex); }
    void AddVert(const Vector3& position, const Color32& color, const Vector2& uv);
    void AddTriangle(int a, int b, int c);
    // Four corners in order around the quad; two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // An axis-aligned quad in one colour, mapped to the `uv` window of the texture.
    void AddRect(const Rect& area, const Color32& color, const Rect& uv = Rect(0.f, 0.f, 1.f, 1.f));
    // Every three vertices make a triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    UIVertex GetVertex(int index) const { return m_Vertices[size_t(index)]; }
    void SetVertex(int index, const UIVertex& vertex) { m_Vertices[size_t(index)] = vertex; }
    // The triangles as a flat stream, three vertices each, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    const std::vector<UIVertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }

private:
    std::vector<UIVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

} // namespace engine
