#include "game/content/character/TeethModel.h"

#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/character/teeth/CharacterTeeth.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"

#include <cmath>
#include <memory>
#include <vector>

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace
{
constexpr int kTeethPerRow = 8;
constexpr float kArcDegrees = 70.f; // either side of the middle
constexpr float kGap = 0.45f;       // between the rows' biting edges with the mouth open
constexpr float kToothWidth = 0.62f;

// Where along the arc (0..1) and the arc's point there.
Vector3 ArcPoint(float along, float y, float inset = 0.f)
{
    const float angle = glm::radians((along * 2.f - 1.f) * kArcDegrees);
    const float radius = TeethModel::kArcRadius - inset;
    return Vector3(radius * std::sin(angle), y, TeethModel::kArcRadius - radius * std::cos(angle));
}

struct Row
{
    std::shared_ptr<engine::Mesh> mesh;
};

// One row: teeth (sub-mesh 0) on a gum (sub-mesh 1), uv u along the arc and v from the gum
// (0) to the biting edge (1); `upper` hangs the teeth down from the gum.
std::shared_ptr<engine::Mesh> RowMesh(bool upper)
{
    const float side = upper ? 1.f : -1.f;
    const float edge = side * kGap * 0.5f;                 // biting edge height
    const float height = TeethModel::kToothHeight * (upper ? 1.f : 0.85f);
    MeshBuilder builder;
    std::vector<int> toothOf; // per vertex: its tooth, -1 for the gum
    for (int i = 0; i < kTeethPerRow; ++i)
    {
        const float along = (float(i) + 0.5f) / float(kTeethPerRow);
        const Vector3 centre = ArcPoint(along, edge + side * height * 0.5f);
        const float yaw = (along * 2.f - 1.f) * kArcDegrees;
        // Front teeth wider than the side ones.
        const float width = kToothWidth * (1.f - 0.25f * std::abs(along * 2.f - 1.f));
        const int first = builder.VertexCount();
        builder.AddEllipsoid(centre, Vector3(width * 0.5f, height * 0.5f, 0.22f), 8, 12,
                             engine::QuaternionMath::Euler(0.f, -yaw, 0.f));
        toothOf.resize(size_t(builder.VertexCount()), -1);
        for (int v = first; v < builder.VertexCount(); ++v)
            toothOf[size_t(v)] = i;
    }
    builder.SetSubMesh(1);
    std::vector<Vector3> gum;
    for (int k = 0; k <= 16; ++k)
        gum.push_back(ArcPoint(float(k) / 16.f, edge + side * (height + 0.05f), -0.08f));
    builder.AddTube(gum, std::vector<Vector2>(gum.size(), Vector2(0.3f, 0.34f)), 10);
    toothOf.resize(size_t(builder.VertexCount()), -1);

    // Texture space of the row, for the details and the shine.
    for (int v = 0; v < builder.VertexCount(); ++v)
    {
        const Vector3 p = builder.Vertex(v);
        const float angle = std::atan2(p.x, TeethModel::kArcRadius - p.z);
        const float u = (glm::degrees(angle) / kArcDegrees + 1.f) * 0.5f;
        builder.Uv(v) = Vector2(u, std::clamp(std::abs(p.y - (edge + side * height)) / height, 0.f, 1.f));
    }
    auto mesh = builder.Build(upper ? "UpperTeeth" : "LowerTeeth");

    const auto& rest = mesh->Vertices();
    std::vector<Vector3> crooked(rest.size(), Vector3(0.f)), closing(rest.size(), Vector3(0.f)),
        fillings(rest.size(), Vector3(0.f));
    for (size_t v = 0; v < rest.size(); ++v)
    {
        // Closing: the lower row comes up to the upper one.
        closing[v] = Vector3(0.f, upper ? -kGap * 0.1f : kGap * 0.9f, 0.f);
        const int tooth = toothOf[v];
        if (tooth < 0)
            continue;
        // Crooked: every other tooth turned and pushed out of line, the same on every run.
        const float turn = glm::radians((tooth % 2 ? 9.f : -7.f) * (upper ? 1.f : -1.f));
        const float along = (float(tooth) + 0.5f) / float(kTeethPerRow);
        const Vector3 centre = ArcPoint(along, edge + side * height * 0.5f);
        const Vector3 local = rest[v] - centre;
        const Vector3 turned(local.x * std::cos(turn) - local.y * std::sin(turn), local.x * std::sin(turn) + local.y * std::cos(turn),
                             local.z);
        crooked[v] = turned - local + Vector3(0.f, 0.f, (tooth % 3 == 0 ? -0.14f : 0.09f));
        // Fillings: the front faces of the decayed teeth (2 and 5) swell a little.
        if ((tooth == 2 || tooth == 5) && local.z < -0.1f)
            fillings[v] = Vector3(0.f, 0.f, -0.05f);
    }
    mesh->AddBlendShapeFrame("Misalignment", 100.f, crooked);
    mesh->AddBlendShapeFrame("MouthClosing", 100.f, closing);
    mesh->AddBlendShapeFrame("Cavity", 100.f, fillings);
    // One bone moves the whole row; its bind pose is where it stands at build time (the row's own frame).
    mesh->SetBoneWeights(std::vector<engine::BoneWeight>(rest.size(), engine::BoneWeight{0, 0, 0, 0, 1.f, 0.f, 0.f, 0.f}));
    mesh->SetBindposes({engine::Matrix4x4(1.f)});
    return mesh;
}

std::shared_ptr<engine::Texture2D> EnamelTexture()
{
    TexturePainter painter(64);
    painter.Fill([](float, float v) { return Color(0.93f + 0.05f * v, 0.9f + 0.07f * v, 0.82f + 0.12f * v, 1.f); });
    return painter.ToTexture("TeethEnamel");
}

// Dark decay on teeth 2 and 5 of each row.
std::shared_ptr<engine::Texture2D> CavityTexture()
{
    TexturePainter painter(256, Color(0.f, 0.f, 0.f, 0.f));
    for (int tooth : {2, 5})
    {
        const float u = (float(tooth) + 0.5f) / float(kTeethPerRow);
        painter.SoftEllipse(Vector2(u, 0.62f), Vector2(0.025f, 0.16f), Color(0.28f, 0.17f, 0.08f, 1.f), 0.6f);
        painter.SoftEllipse(Vector2(u + 0.02f, 0.35f), Vector2(0.012f, 0.07f), Color(0.22f, 0.13f, 0.06f, 1.f), 0.5f);
    }
    return painter.ToTexture("TeethCavity");
}

// A yellow film along the gum line.
std::shared_ptr<engine::Texture2D> PlaqueTexture()
{
    TexturePainter painter(128, Color(0.f, 0.f, 0.f, 0.f));
    painter.Blend(Color(0.86f, 0.74f, 0.36f, 0.85f), [](float u, float v) {
        const float line = 0.32f + 0.08f * ValueNoise(u * 16.f, 0.f, 16, 11u);
        return std::clamp((line - v) / 0.1f, 0.f, 1.f);
    });
    return painter.ToTexture("TeethPlaque");
}

// Alpha high in the middle and falling to the sides, so a rising cut-off takes the braces off
// from the ends first.
std::shared_ptr<engine::Texture2D> BracesRampTexture()
{
    TexturePainter painter(64);
    painter.Fill([](float u, float) {
        const float alpha = 0.02f + 0.96f * (1.f - std::abs(u - 0.5f) * 2.f);
        return Color(0.82f, 0.84f, 0.88f, alpha);
    });
    return painter.ToTexture("BracesRamp");
}

std::shared_ptr<engine::Mesh> BracesMesh()
{
    MeshBuilder builder;
    for (bool upper : {true, false})
    {
        const float side = upper ? 1.f : -1.f;
        const float y = side * (kGap * 0.5f + TeethModel::kToothHeight * 0.45f);
        std::vector<Vector3> wire;
        for (int k = 0; k <= 24; ++k)
            wire.push_back(ArcPoint(float(k) / 24.f, y, -0.26f));
        builder.AddTube(wire, std::vector<Vector2>(wire.size(), Vector2(0.04f)), 8);
        for (int i = 0; i < kTeethPerRow; ++i)
        {
            const float along = (float(i) + 0.5f) / float(kTeethPerRow);
            const float yaw = (along * 2.f - 1.f) * kArcDegrees;
            builder.AddBox(ArcPoint(along, y, -0.24f), Vector3(0.15f, 0.13f, 0.05f), engine::QuaternionMath::Euler(0.f, -yaw, 0.f));
        }
    }
    for (int v = 0; v < builder.VertexCount(); ++v)
    {
        const Vector3 p = builder.Vertex(v);
        builder.Uv(v) = Vector2((std::atan2(p.x, TeethModel::kArcRadius - p.z) / glm::radians(kArcDegrees) + 1.f) * 0.5f, 0.5f);
    }
    return builder.Build("Braces");
}

// A strip just in front of the rows for the sweeping highlight.
std::shared_ptr<engine::Mesh> ShineStrip(float inset, float halfHeight)
{
    MeshBuilder builder;
    constexpr int steps = 24;
    for (int k = 0; k <= steps; ++k)
    {
        const float along = float(k) / float(steps);
        builder.AddVertex(ArcPoint(along, -halfHeight, inset), Vector2(along, 0.f));
        builder.AddVertex(ArcPoint(along, halfHeight, inset), Vector2(along, 1.f));
    }
    for (int k = 0; k < steps; ++k)
        builder.AddQuadFacing(2 * k, 2 * k + 2, 2 * k + 3, 2 * k + 1, Vector3(0.f, 0.f, -1.f));
    return builder.Build("ShineStrip");
}

std::shared_ptr<engine::Material> ShineMaterial(const char* name)
{
    auto material = SceneParts::NewMaterial(engine::BuiltinShaders::Shine, name, Color(1.f, 1.f, 0.96f, 0.85f));
    material->SetRenderQueue(3000);
    return material;
}
} // namespace

CharacterTeeth* TeethModel::Build(engine::Transform* parent, const Vector3& position)
{
    engine::GameObject* root = SceneParts::Child(parent, "Teeth", position);
    root->SetActive(false); // wired first, then woken
    auto* teeth = root->AddComponent<CharacterTeeth>();

    auto enamel = SceneParts::NewMaterial(engine::BuiltinShaders::Teeth, "Teeth", Color::white, EnamelTexture());
    enamel->SetTexture("_Detail1Texture", CavityTexture());
    enamel->SetTexture("_Detail2Texture", PlaqueTexture());
    enamel->SetFloat("_Smoothness", 0.7f);
    auto gums = SceneParts::NewMaterial(engine::BuiltinShaders::Standard, "Gums", Color(0.88f, 0.45f, 0.5f));
    gums->SetFloat("_Smoothness", 0.4f);
    teeth->m_TeethMaterial = enamel;

    for (bool upper : {true, false})
    {
        engine::GameObject* row = SceneParts::Child(root->GetTransform(), upper ? "UpperRow" : "LowerRow");
        engine::GameObject* bone = SceneParts::Child(root->GetTransform(), upper ? "UpperBone" : "Jaw");
        auto* renderer = row->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(RowMesh(upper));
        renderer->SetSharedMaterials({enamel, gums});
        renderer->SetBones({engine::Ref<engine::Transform>(bone->GetTransform())});
        renderer->SetRootBone(bone->GetTransform());
        teeth->m_TeethMeshRenderers.emplace_back(renderer);
    }

    auto braces = SceneParts::NewMaterial(engine::BuiltinShaders::Standard, "Braces", Color::white, BracesRampTexture());
    braces->SetFloat("_Smoothness", 0.9f);
    teeth->m_BracesMaterial = braces;
    SceneParts::AddMesh(SceneParts::Child(root->GetTransform(), "Braces"), BracesMesh(), {braces});

    teeth->m_TeethShineMaterial = ShineMaterial("TeethShine");
    teeth->m_TeethBracesShineMaterial = ShineMaterial("BracesShine");
    engine::GameObject* shine = SceneParts::Child(root->GetTransform(), "TeethShine");
    SceneParts::AddMesh(shine, ShineStrip(-0.3f, kGap * 0.5f + kToothHeight), {teeth->m_TeethShineMaterial});
    engine::GameObject* bracesShine = SceneParts::Child(root->GetTransform(), "BracesShine");
    SceneParts::AddMesh(bracesShine, ShineStrip(-0.36f, kGap * 0.5f + kToothHeight * 0.6f), {teeth->m_TeethBracesShineMaterial});
    teeth->m_TeethShineObject = shine;
    teeth->m_BraceShineObject = bracesShine;

    teeth->SetBracesState(0.f); // braces off until a state is given
    root->SetActive(true);
    return teeth;
}
