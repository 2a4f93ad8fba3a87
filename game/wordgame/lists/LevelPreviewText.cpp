/*
 * Bends a normally built text mesh into a ring by moving each glyph's quad to its own point on a
 * circle. SetRadius only marks the mesh dirty; the new radius shows once OnPopulateMesh runs
 * again.
 */
#include "game/wordgame/lists/LevelPreviewText.h"

#include "engine/ui/VertexHelper.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Lexicrest
{

void LevelPreviewText::SetRadius(float value)
{
    // An unchanged radius leaves the mesh clean, so repeated calls cost no rebuild.
    if (radius == value)
        return;
    radius = value;
    SetVerticesDirty();
}

void LevelPreviewText::OnPopulateMesh(engine::VertexHelper& mesh)
{
    engine::Text::OnPopulateMesh(mesh);
    // Our text builds one four-vertex quad per drawn glyph: top-left, top-right, bottom-right,
    // bottom-left.
    std::vector<engine::UIVertex> vertices = mesh.Vertices();
    const size_t glyphs = vertices.size() / 4;
    if (glyphs == 0)
        return;
    // The quads were copied out above because clearing empties the mesh they came from.
    mesh.Clear();
    for (size_t k = 0; k < glyphs; ++k)
    {
        const engine::UIVertex* quad = &vertices[k * 4];
        // Glyphs share the full turn evenly: with 4 glyphs and radius 40, glyph 1 turns a quarter
        // and its centre lands at (-40, 0).
        const float angle = 2.f * std::numbers::pi_v<float> / float(glyphs) * float(k);
        const engine::Vector2 centre(-std::sin(angle) * radius, std::cos(angle) * radius);
        const float halfWidth = std::abs(quad[0].position.x - quad[1].position.x) / 2.f;
        const float halfHeight = std::abs(quad[0].position.y - quad[2].position.y) / 2.f;
        const engine::Vector2 corners[4] = {{centre.x - halfWidth, centre.y + halfHeight},
                                            {centre.x + halfWidth, centre.y + halfHeight},
                                            {centre.x + halfWidth, centre.y - halfHeight},
                                            {centre.x - halfWidth, centre.y - halfHeight}};
        engine::UIVertex moved[4];
        for (int i = 0; i < 4; ++i)
        {
            moved[i] = quad[i];
            moved[i].position = engine::Vector3(corners[i], quad[i].position.z);
        }
        mesh.AddUIVertexQuad(moved);
    }
}

} // namespace Lexicrest
