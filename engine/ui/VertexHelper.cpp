/*
 * Collects a mesh as a list of vertices and a list of indices into it. Rects become quads, and
 * quads and streams go through AddVert and AddTriangle with indices counted from the vertices
 * already present, so shapes can be appended one after another. A flat stream and back gives the
 * same triangles, but corners are no longer shared.
 */
#include "engine/ui/VertexHelper.h"

namespace engine
{

void VertexHelper::Clear()
{
    m_Vertices.clear();
    m_Indices.clear();
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector2& uv)
{
    m_Vertices.push_back({position, color, uv});
}

void VertexHelper::AddTriangle(int a, int b, int c)
{
    m_Indices.push_back(std::uint32_t(a));
    m_Indices.push_back(std::uint32_t(b));
    m_Indices.push_back(std::uint32_t(c));
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4])
{
    // Must be taken before the vertices are added: with 8 present, the triangles are (8, 9, 10)
    // and (10, 11, 8).
    const int start = CurrentVertCount();
    for (const UIVertex& vertex : quad)
        AddVert(vertex);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddRect(const Rect& area, const Color32& color, const Rect& uv)
{
    const UIVertex quad[4] = {
        {{area.XMin(), area.YMin(), 0.f}, color, {uv.XMin(), uv.YMin()}},
        {{area.XMin(), area.YMax(), 0.f}, color, {uv.XMin(), uv.YMax()}},
        {{area.XMax(), area.YMax(), 0.f}, color, {uv.XMax(), uv.YMax()}},
        {{area.XMax(), area.YMin(), 0.f}, color, {uv.XMax(), uv.YMin()}},
    };
    AddUIVertexQuad(quad);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream)
{
    // One or two vertices left over at the end are dropped: 7 give two triangles.
    for (size_t i = 0; i + 2 < stream.size(); i += 3)
    {
        const int start = CurrentVertCount();
        AddVert(stream[i]);
        AddVert(stream[i + 1]);
        AddVert(stream[i + 2]);
        AddTriangle(start, start + 1, start + 2);
    }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const
{
    stream.clear();
    stream.reserve(m_Indices.size());
    // One vertex per index, so a quad's four come out as six. Indices are not checked here; each
    // must be below the vertex count.
    for (std::uint32_t index : m_Indices)
        stream.push_back(m_Vertices[index]);
}

} // namespace engine
