/*
 * Makes the shared building blocks of the tool kits: materials, two-sided sheet meshes, sprites,
 * particle effects and the parent object for templates. Most functions start from a SceneParts,
 * MeshBuilder or TexturePainter helper and then set what differs, such as smoothness, render queue
 * or emission. The only state kept here between calls is the reference to the template holder.
 * BuildSheet is the involved part: it merges a list of described sheets into one mesh, keeping
 * vertices, triangles and blend shape offsets in step.
 */
#include "game/content/tools/ToolArt.h"

#include "engine/object/Ref.h"
#include "engine/platform/BuiltinShaders.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"
#include "game/content/character/FaceTextures.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Shaders = engine::BuiltinShaders;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace ToolArt
{
engine::Transform* Holder()
{
    // Checked on each call: when the object it names is gone, Get() gives null and a new holder is
    // made, so the reference can outlive the holder without harm to the next caller.
    static engine::Ref<engine::GameObject> holder;
    if (engine::GameObject* live = holder.Get())
        return live->GetTransform();
    engine::GameObject* made = engine::GameObject::Create("Tool Templates");
    made->SetActive(false);
    engine::Object::DontDestroyOnLoad(made);
    holder = made;
    return made->GetTransform();
}

engine::GameObject* Template(const std::string& name)
{
    engine::GameObject* object = engine::GameObject::Create(name, Holder());
    // Switched off itself as well as through its parent, so moving it out of the holder does not
    // show it; whoever takes it must activate it.
    object->SetActive(false);
    return object;
}

std::shared_ptr<engine::Material> Metal(const std::string& name, const Color& tint)
{
    auto material = SceneParts::NewMaterial(Shaders::Standard, name, tint);
    material->SetFloat("_Smoothness", 0.85f);
    material->SetFloat("_Metallic", 0.9f);
    return material;
}

namespace
{
// Brushed metal: a light band along the length and fine streaks, as a lit tool would show.
std::shared_ptr<engine::Texture2D> BrushedMetal(const std::string& name)
{
    TexturePainter painter(64);
    painter.Fill(
        [](float u, float v)
        {
            // The band is 1.0 at u = 0.38 and falls off on both sides: at u = 0.56 it is 0.55 +
            // 0.45 * exp(-1), about 0.72, and far away it settles at 0.55. The streak is added on
            // top, hence the clamp to 1 below. The result is plain grey, leaving the tint to the
            // material's colour.
            const float band = 0.55f + 0.45f * std::exp(-std::pow((u - 0.38f) / 0.18f, 2.f));
            const float streak = 0.06f * ValueNoise(u * 40.f, v * 3.f, 40, 7u);
            const float value = std::min(1.f, band + streak);
            return Color(value, value, value, 1.f);
        });
    return painter.ToTexture(name);
}
} // namespace

// The metal look comes from the painted texture here; unlike Metal, this sets no _Metallic value.
std::shared_ptr<engine::Material> SeeThroughMetal(const std::string& name, const Color& tint)
{
    return SeeThrough(name, tint, BrushedMetal(name + "Texture"));
}

std::shared_ptr<engine::Material> SeeThrough(const std::string& name, const Color& color,
                                             std::shared_ptr<engine::Texture2D> texture)
{
    // Lit, in the transparent queue: blended by its alpha, with the light showing a curl.
    auto material = SceneParts::NewMaterial(Shaders::Standard, name, color, std::move(texture));
    material->SetFloat("_Smoothness", 0.3f);
    material->SetRenderQueue(3000);
    return material;
}

std::shared_ptr<engine::Mesh> BuildSheet(const std::string& name, const std::vector<Sheet>& sheets)
{
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<std::vector<int>> triangles;
    std::vector<std::vector<Vector3>> shapeDeltas;
    std::vector<std::string> shapeNames;
    // Sheets are appended one after another, so every index and offset below counts from the
    // vertices already laid by earlier sheets.
    for (const Sheet& sheet : sheets)
    {
        // Sheets with the same subMesh share one triangle list, and thus one material slot. An
        // index that is skipped leaves an empty list.
        if (int(triangles.size()) <= sheet.subMesh)
            triangles.resize(size_t(sheet.subMesh + 1));
        // Shapes are matched across sheets by position, not by name: the first sheet that has a
        // shape at position s names it. Its offsets start with a zero for each vertex laid so far,
        // which keeps every offset list as long as the vertex list.
        for (size_t s = 0; s < sheet.shapes.size(); ++s)
            if (s >= shapeNames.size())
            {
                shapeNames.push_back(sheet.shapes[s].first);
                shapeDeltas.emplace_back(vertices.size(), Vector3(0.f));
            }
        // Each side gets vertices of its own, so the normals computed at the end point opposite
        // ways instead of averaging out across the sheet.
        for (int side = 0; side < 2; ++side)
        {
            const int first = int(vertices.size());
            const Vector3 behind = side == 0 ? Vector3(0.f) : -glm::normalize(sheet.outward) * sheet.thickness;
            for (int r = 0; r <= sheet.rows; ++r)
                for (int c = 0; c <= sheet.columns; ++c)
                {
                    // Columns and rows must be at least 1, or this divides zero by zero.
                    const float u = float(c) / float(sheet.columns), v = float(r) / float(sheet.rows);
                    const Vector3 front = sheet.place(u, v);
                    vertices.push_back(front + behind);
                    uvs.emplace_back(u, v);
                    // Both sides take the offset worked out from the front point, so the back
                    // follows the front and the thickness holds as a shape bends the sheet. A
                    // sheet without shape s stays still under it.
                    for (size_t s = 0; s < shapeDeltas.size(); ++s)
                        shapeDeltas[s].push_back(s < sheet.shapes.size() ? sheet.shapes[s].second(front) : Vector3(0.f));
                }
            const Vector3 facing = side == 0 ? sheet.outward : -sheet.outward;
            auto at = [&](int r, int c) { return first + r * (sheet.columns + 1) + c; };
            for (int r = 0; r < sheet.rows; ++r)
                for (int c = 0; c < sheet.columns; ++c)
                {
                    // The test uses the cell's centre: with 36 columns, cell 0 is asked about at u
                    // = 0.5 / 36, about 0.014. A refused cell loses its triangles but its corner
                    // vertices stay, so the grid indices remain valid.
                    const float u = (float(c) + 0.5f) / float(sheet.columns), v = (float(r) + 0.5f) / float(sheet.rows);
                    if (sheet.keep && !sheet.keep(u, v))
                        continue;
                    // With 36 columns a row is 37 vertices long, so the cell at row 1, column 2
                    // has a = first + 39, b = first + 40, d = first + 76 and e = first + 77.
                    int a = at(r, c), b = at(r, c + 1), d = at(r + 1, c), e = at(r + 1, c + 1);
                    // Wind each triangle to face `facing` (clockwise as seen from there).
                    for (std::array<int, 3> tri : {std::array<int, 3>{a, d, b}, std::array<int, 3>{b, d, e}})
                    {
                        // The winding is decided from the placed positions, so `place` may run in
                        // either direction. The reference is the one `outward` of the whole sheet,
                        // not the local surface, so a part folded past 90 degrees is wound toward
                        // `outward` too.
                        const Vector3 n = glm::cross(vertices[size_t(tri[1])] - vertices[size_t(tri[0])],
                                                     vertices[size_t(tri[2])] - vertices[size_t(tri[0])]);
                        if (glm::dot(n, facing) < 0.f)
                            std::swap(tri[1], tri[2]);
                        auto& list = triangles[size_t(sheet.subMesh)];
                        list.insert(list.end(), tri.begin(), tri.end());
                    }
                }
        }
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(vertices);
    mesh->SetUv(uvs);
    mesh->SetSubMeshCount(int(triangles.size()));
    for (size_t i = 0; i < triangles.size(); ++i)
        mesh->SetTriangles(triangles[i], int(i));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    for (size_t s = 0; s < shapeDeltas.size(); ++s)
    {
        shapeDeltas[s].resize(vertices.size(), Vector3(0.f));
        mesh->AddBlendShapeFrame(shapeNames[s], 100.f, shapeDeltas[s]);
    }
    return mesh;
}

std::shared_ptr<engine::Sprite> Picture(const std::string& name, const Color& color, bool locked)
{
    const Color shown = locked ? Color(0.35f, 0.35f, 0.38f, 1.f) : color;
    // The painter lambda holds its own copy of the colour, so it does not depend on this call's
    // locals when it runs. The size 64 appears in the texture, the painter and the sprite's
    // rectangle, and the three must agree.
    auto texture = TexturePainter::Later(name, 64, [shown] {
        TexturePainter painter(64, Color(1.f, 1.f, 1.f, 0.f));
        painter.SoftEllipse(Vector2(0.5f), Vector2(0.46f), Color(0.96f, 0.93f, 0.9f, 1.f), 0.9f);
        painter.Stroke({Vector2(0.3f, 0.22f), Vector2(0.5f, 0.8f), Vector2(0.7f, 0.22f)}, 0.07f, shown);
        return painter;
    });
    return std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, 64.f, 64.f), Vector2(0.5f), 100.f);
}

engine::ParticleSystem* AddGoldenTrail(engine::GameObject* object)
{
    engine::ParticleSystem* trail = SceneParts::AddBurst(object, ToolArt::Gold, 0, 0.05f, FaceTextures::SoftDisc());
    auto& main = trail->Main();
    main.loop = true;
    main.playOnAwake = true;
    main.startLifetime = engine::MinMaxFloat(0.25f, 0.4f);
    main.startSpeed = engine::MinMaxFloat(0.02f, 0.08f);
    main.gravityModifier = 0.f;
    trail->Emission().bursts.clear();
    // A steady rate replaces the burst. At 40 a second and lifetimes of 0.25 to 0.4 seconds, about
    // 10 to 16 sparks are alive at once.
    trail->Emission().rateOverTime = 40.f;
    trail->Shape().radius = 0.02f;
    return trail;
}

// Callers also pass a count of 0 and use the result as a base: ToolScene::BuildBlackheads turns
// one into a steady loop.
engine::ParticleSystem* AddPuff(engine::GameObject* object, const Color& color, int count, float size)
{
    engine::ParticleSystem* puff = SceneParts::AddBurst(object, color, count, size, FaceTextures::SoftDisc());
    puff->Main().startSpeed = engine::MinMaxFloat(0.1f, 0.4f);
    puff->Shape().radius = 0.02f;
    return puff;
}

engine::GameObject* TutorialHand(engine::Transform* track)
{
    engine::GameObject* hand = SceneParts::Child(track, "Hand");
    const auto skin = SceneParts::NewMaterial(Shaders::Standard, "TutorialHand", Color(0.96f, 0.78f, 0.66f));
    MeshBuilder palm, fingers;
    palm.AddBox(Vector3(0.f, -1.1f, 0.f), Vector3(0.55f, 0.65f, 0.22f));
    fingers.AddTube({Vector3(-0.3f, -0.45f, 0.f), Vector3(-0.32f, 0.75f, 0.f)}, {Vector2(0.16f), Vector2(0.14f)}, 10);
    for (int i = 0; i < 3; ++i)
    {
        const float x = -0.02f + 0.26f * float(i);
        fingers.AddTube({Vector3(x, -0.55f, 0.1f), Vector3(x, -0.2f, 0.3f), Vector3(x, -0.55f, 0.38f)},
                        {Vector2(0.15f), Vector2(0.14f), Vector2(0.13f)}, 8);
    }
    fingers.AddTube({Vector3(0.5f, -1.2f, 0.f), Vector3(0.75f, -0.7f, 0.15f)}, {Vector2(0.15f), Vector2(0.13f)}, 8);
    SceneParts::AddMesh(SceneParts::Child(hand->GetTransform(), "Palm"), palm.Build("TutorialPalm"), {skin});
    SceneParts::AddMesh(SceneParts::Child(hand->GetTransform(), "Fingers"), fingers.Build("TutorialFingers"), {skin});
    hand->SetActive(false);
    return hand;
}
} // namespace ToolArt
