/*
 * Builds the salon's fixed shell and furniture as meshes. Build makes the root object, then Shell,
 * Window, FrontTable and ToolsCabinet hang their pieces under it, and a directional light is added
 * last. Pieces that other code recolours, moves or switches are recorded in Parts along the way:
 * Shell fills in the materials and the pattern panel, ToolsCabinet the slots. The shell's surfaces
 * are measured from kMin and kMax, with walls growing outwards and trims inwards, so resizing the
 * box moves them together. Material names and the order of the walls are relied on by code
 * outside, so they must stay stable.
 */
#include "game/content/salon/SalonRoom.h"

#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Light.h"
#include "engine/render3d/Material.h"
#include "game/content/ContentMath.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"
#include "game/content/camera/CameraRig.h"
#include "game/content/salon/RoomParts.h"

#include <cmath>
#include <memory>
#include <string>

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace
{
// The starting look: a peach wallpaper, each wall a shade lighter than the one before.
const Color kWallColours[4] = {Color(0.86f, 0.72f, 0.66f), Color(0.91f, 0.76f, 0.7f), Color(0.96f, 0.8f, 0.74f),
                               Color(1.f, 0.84f, 0.77f)};
const Color kRoofColour(0.96f, 0.8f, 0.74f);
// The skirting in Shell repeats these numbers as a literal; change both if the two trims are to
// keep matching.
const Color kRoofBorderColour(0.98f, 0.96f, 0.92f);

using RoomParts::Glow;
using RoomParts::Lit;
using RoomParts::Part;

std::shared_ptr<engine::Texture2D> PlankTexture()
{
    // The painting lambda captures nothing, so it stays valid however long after this function's
    // return it is run.
    auto texture = TexturePainter::Later("SalonFloor", 256, [] {
        TexturePainter painter(256);
        painter.Fill([](float u, float v) {
            // Eight planks lie across v, so v = 0.3 gives 2.4 and falls on plank 2. The shift
            // staggers the end joints in steps of 0.33: plank 0 has its joint at u = 0, plank 1 at
            // 0.67, plank 2 at 0.34. Planks 7 and 0, which meet where the texture repeats, are
            // staggered too.
            const int plank = int(std::floor(v * 8.f));
            const float shift = float(plank % 3) * 0.33f;
            // The noise runs four times as fast across the planks as along them, which stretches
            // the grain lengthwise; the seed differs per plank so that neighbours do not share a
            // pattern.
            const float grain = ValueNoise(u * 24.f + shift * 10.f, v * 96.f, 24, 7u + unsigned(plank));
            // The first test darkens the long edge of a plank (4% of its width), the second its
            // end joint (1% of the texture's length).
            const float seam = std::fmod(v * 8.f, 1.f) < 0.04f || std::fmod(u + shift, 1.f) < 0.01f ? 0.7f : 1.f;
            const float tone = (0.82f + 0.18f * grain) * seam * (0.94f + 0.06f * float(plank % 2));
            return Color(0.72f * tone, 0.5f * tone, 0.33f * tone, 1.f);
        });
        return painter;
    });
    texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    return texture;
}

// Soft vertical stripes of the wallpaper, near white: the wall's material colour tints them.
std::shared_ptr<engine::Texture2D> WallpaperTexture()
{
    auto texture = TexturePainter::Later("SalonWallpaper", 128, [] {
        TexturePainter painter(128);
        painter.Fill([](float u, float) {
            // Four whole cosine periods fit in the texture, so its left and right edges meet
            // without a step when it repeats. The tone stays between 0.95 and 1, leaving the
            // colour to the material.
            const float stripe = 0.5f + 0.5f * std::cos(u * 6.2831853f * 4.f);
            const float tone = 1.f - 0.05f * stripe;
            return Color(tone, tone, tone, 1.f);
        });
        return painter;
    });
    texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    return texture;
}

// A sky with a soft horizon and a tree line, seen through the windows.
std::shared_ptr<engine::Texture2D> WindowViewTexture()
{
    return TexturePainter::Later("SalonWindowView", 128, [] {
        TexturePainter painter(128);
        painter.Fill([](float u, float v) {
            // The noise is sampled at a fixed second coordinate, so the height of the tree line
            // depends on u alone and each column has a single edge between trees and sky.
            const float trees = 0.28f + 0.08f * ValueNoise(u * 8.f, 0.f, 8, 3u);
            if (v < trees)
                return Color(0.38f, 0.56f + 0.1f * ValueNoise(u * 30.f, v * 30.f, 30, 5u), 0.36f, 1.f);
            return Color(0.62f + 0.2f * v, 0.8f + 0.1f * v, 0.96f, 1.f);
        });
        return painter;
    });
}

// Floor, four walls of their own material each, the roof with its border along the walls'
// top, and the patterned panel a wallpaper puts over the back wall.
void Shell(engine::Transform* root, SalonRoom::Parts& parts)
{
    const Vector3 lo = SalonRoom::kMin, hi = SalonRoom::kMax;
    const Vector3 mid = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    // Boxes are given by centre and half size. Setting a centre t beyond the room's limit puts the
    // inner face exactly on it: the back wall's centre is at z = 26.5, so it fills 26 to 27.
    constexpr float t = 0.5f; // half the walls' thickness, outside the room
    auto floor = Lit("SalonFloor", Color::white, 0.25f, PlankTexture());
    floor->SetMainTextureScale(Vector2(5.f, 5.f));
    parts.floorMaterial = floor;
    Part(root, "Floor", {floor}, [&](MeshBuilder& b) {
        b.AddBox(Vector3(mid.x, lo.y - t, mid.z), Vector3(half.x + 2 * t, t, half.z + 2 * t));
    });
    const auto paper = WallpaperTexture();
    // The order here decides both the number in the material's name and the place in
    // Parts::wallMaterials, so it has to remain back, right, left, front. The extra 2 * t in the
    // lengths makes the walls overlap at the corners, which leaves no gap to see through.
    const struct
    {
        const char* name;
        Vector3 centre, halfSize;
    } walls[] = {
        {"BackWall", Vector3(mid.x, mid.y, hi.z + t), Vector3(half.x + 2 * t, half.y, t)},
        {"RightWall", Vector3(hi.x + t, mid.y, mid.z), Vector3(t, half.y, half.z + 2 * t)},
        {"LeftWall", Vector3(lo.x - t, mid.y, mid.z), Vector3(t, half.y, half.z + 2 * t)},
        {"FrontWall", Vector3(mid.x, mid.y, lo.z - t), Vector3(half.x + 2 * t, half.y, t)},
    };
    for (size_t k = 0; k < 4; ++k)
    {
        // GameSceneContent finds the back wall's material by the name "SalonWall0", so renaming or
        // reordering here breaks that lookup without a compile error.
        auto material = Lit(("SalonWall" + std::to_string(k)).c_str(), kWallColours[k], 0.f, paper);
        material->SetMainTextureScale(Vector2(6.f, 1.f));
        parts.wallMaterials.push_back(material);
        Part(root, walls[k].name, {material}, [&](MeshBuilder& b) { b.AddBox(walls[k].centre, walls[k].halfSize); });
    }
    auto skirting = Lit("SalonSkirting", Color(0.98f, 0.96f, 0.92f));
    Part(root, "Skirting", {skirting}, [&](MeshBuilder& b) {
        // Half sizes again: the skirting is 0.9 high and 0.4 deep. The pattern panel below starts
        // at that 0.9.
        constexpr float h = 0.45f, d = 0.2f; // along the floor
        b.AddBox(Vector3(mid.x, lo.y + h, hi.z - d), Vector3(half.x, h, d));
        b.AddBox(Vector3(mid.x, lo.y + h, lo.z + d), Vector3(half.x, h, d));
        b.AddBox(Vector3(hi.x - d, lo.y + h, mid.z), Vector3(d, h, half.z));
        b.AddBox(Vector3(lo.x + d, lo.y + h, mid.z), Vector3(d, h, half.z));
    });
    // Unlit: the sun comes from above, and a lit ceiling would read as a dark lid.
    parts.roofMaterial = Glow("SalonRoof", kRoofColour);
    Part(root, "Roof", {parts.roofMaterial}, [&](MeshBuilder& b) {
        b.AddBox(Vector3(mid.x, hi.y + t, mid.z), Vector3(half.x + 2 * t, t, half.z + 2 * t));
    });
    parts.roofBorderMaterial = Lit("SalonRoofBorder", kRoofBorderColour, 0.3f);
    Part(root, "RoofBorder", {parts.roofBorderMaterial}, [&](MeshBuilder& b) {
        // The border hangs 1.2 down from the ceiling, which is where the pattern panel has to end.
        constexpr float h = 0.6f, d = 0.45f;
        b.AddBox(Vector3(mid.x, hi.y - h, hi.z - d), Vector3(half.x, h, d));
        b.AddBox(Vector3(mid.x, hi.y - h, lo.z + d), Vector3(half.x, h, d));
        b.AddBox(Vector3(hi.x - d, hi.y - h, mid.z), Vector3(d, h, half.z));
        b.AddBox(Vector3(lo.x + d, hi.y - h, mid.z), Vector3(d, h, half.z));
    });
    // Round ceiling lamps.
    Part(root, "CeilingLamps", {Glow("SalonLamp", Color(1.f, 0.97f, 0.86f))}, [&](MeshBuilder& b) {
        // The centres sit just under the ceiling, so the upper part of each lamp is sunk in the
        // roof and only a shallow dome shows.
        for (float x : {-18.f, 0.f, 16.f})
            for (float z : {-20.f, 0.f, 18.f})
                b.AddEllipsoid(Vector3(x, hi.y - 0.1f, z), Vector3(2.2f, 0.35f, 2.2f), 6, 16);
    });
    // Between the skirting and the roof border, just off the back and right walls.
    parts.patternMaterial = SceneParts::NewMaterial(engine::BuiltinShaders::Transparent, "SalonWallPattern",
                                                    Color(1.f, 1.f, 1.f, 0.5f));
    parts.patternMaterial->SetMainTextureScale(Vector2(8.f, 3.f));
    parts.patternWall = Part(root, "PatternWall", {parts.patternMaterial}, [&](MeshBuilder& b) {
        // The 0.9 and 1.2 are the full heights of the skirting and the roof border and must follow
        // them. With the present limits the panel runs from -9.35 to 11.8, giving a centre of
        // 1.225 and a half height of 10.575.
        const float y = (lo.y + 0.9f + hi.y - 1.2f) * 0.5f, h = (hi.y - 1.2f - lo.y - 0.9f) * 0.5f;
        // The panel's front face lies 0.04 inside the wall and its rear face 0.02, so it never
        // shares a plane with the wall, which would make the two flicker.
        b.AddBox(Vector3(mid.x, y, hi.z - 0.03f), Vector3(half.x, h, 0.01f));
        b.AddBox(Vector3(hi.x - 0.03f, y, mid.z), Vector3(0.01f, h, half.z));
    });
    // The starting look has plain walls; the panel waits switched off, reachable through Parts.
    parts.patternWall->SetActive(false);
}

// No opening is cut in the wall: the view is a thin glowing slab centred on the wall's inner face.
// It reaches 0.05 into the room, 0.01 further than the pattern panel, so a patterned wallpaper on
// the right wall does not cover it. A thicker or nearer panel would.
void Window(engine::Transform* root, const char* name, const Vector3& centre, const engine::Quaternion& turn)
{
    engine::GameObject* window = SceneParts::Child(root, name, centre, turn);
    // Built facing -x (the right wall's inside); the turn faces it into the room.
    Part(window->GetTransform(), "View", {Glow("SalonWindowView", Color::white, WindowViewTexture())},
         [](MeshBuilder& b) { b.AddBox(Vector3(0.f), Vector3(0.05f, 5.f, 6.f)); });
    Part(window->GetTransform(), "Frame", {Lit("SalonWindowFrame", Color(0.98f, 0.98f, 0.97f), 0.3f)}, [](MeshBuilder& b) {
        b.AddBox(Vector3(-0.2f, 5.2f, 0.f), Vector3(0.25f, 0.3f, 6.5f));
        b.AddBox(Vector3(-0.2f, -5.2f, 0.f), Vector3(0.45f, 0.3f, 6.5f)); // the sill
        b.AddBox(Vector3(-0.2f, 0.f, 6.2f), Vector3(0.25f, 5.2f, 0.3f));
        b.AddBox(Vector3(-0.2f, 0.f, -6.2f), Vector3(0.25f, 5.2f, 0.3f));
        b.AddBox(Vector3(-0.15f, 0.f, 0.f), Vector3(0.15f, 5.f, 0.15f));
        b.AddBox(Vector3(-0.15f, 0.6f, 0.f), Vector3(0.15f, 0.15f, 6.f));
    });
}

// The low table in front of the chair: a round top on one foot, with a towel, a bowl and a
// bottle of lotion.
engine::GameObject* FrontTable(engine::Transform* root)
{
    const Vector3 top = SalonRoom::kFrontTableTop;
    engine::GameObject* table = SceneParts::Child(root, "FrontTable", Vector3(top.x, SalonRoom::kMin.y, top.z));
    // The table's origin is on the floor, so this is the full height: -4.6 + 10.25 = 5.65. Moving
    // kFrontTableTop stretches the foot and lifts the props with it.
    const float height = top.y - SalonRoom::kMin.y;
    Part(table->GetTransform(), "Table", {Lit("SalonTableTop", Color(0.98f, 0.97f, 0.95f), 0.6f), Lit("SalonChrome", Color(0.78f, 0.8f, 0.84f), 0.9f)},
         [height](MeshBuilder& b) {
             b.AddTube({Vector3(0.f, height - 0.25f, 0.f), Vector3(0.f, height, 0.f)}, {Vector2(2.6f), Vector2(2.6f)}, 32);
             // Submeshes pair with the material list by position: 0 is the pale top, 1 the chrome
             // foot.
             b.SetSubMesh(1);
             b.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 0.2f, 0.f)}, {Vector2(1.4f), Vector2(1.3f)}, 24);
             b.AddTube({Vector3(0.f, 0.2f, 0.f), Vector3(0.f, height - 0.25f, 0.f)}, {Vector2(0.22f), Vector2(0.22f)}, 12);
         });
    // The origin is on the table top, so a prop's local y of 0 rests on the surface.
    engine::GameObject* props = SceneParts::Child(table->GetTransform(), "Props", Vector3(0.f, height, 0.f));
    Part(props->GetTransform(), "Towel", {Lit("SalonTowel", Color(0.55f, 0.78f, 0.76f))},
         [](MeshBuilder& b) {
             b.AddBox(Vector3(0.f, 0.12f, 0.f), Vector3(0.9f, 0.12f, 0.6f));
             b.AddBox(Vector3(0.f, 0.34f, 0.f), Vector3(0.85f, 0.1f, 0.56f));
         },
         Vector3(-1.1f, 0.f, 0.5f));
    Part(props->GetTransform(), "Bowl", {Lit("SalonBowl", Color(0.96f, 0.72f, 0.74f), 0.5f)},
         [](MeshBuilder& b) { b.AddTube({Vector3(0.f), Vector3(0.f, 0.4f, 0.f)}, {Vector2(0.45f), Vector2(0.7f)}, 20); },
         Vector3(1.1f, 0.f, 0.6f));
    // Low things only: the face framings look just over the table top.
    Part(props->GetTransform(), "NailKit", {Lit("SalonPolish", Color(0.86f, 0.16f, 0.3f), 0.8f), Lit("SalonFile", Color(0.9f, 0.82f, 0.74f))},
         [](MeshBuilder& b) {
             b.AddTube({Vector3(0.f), Vector3(0.f, 0.3f, 0.f)}, {Vector2(0.16f), Vector2(0.16f)}, 12);
             b.AddTube({Vector3(0.45f, 0.f, 0.f), Vector3(0.45f, 0.3f, 0.f)}, {Vector2(0.16f), Vector2(0.16f)}, 12);
             b.SetSubMesh(1);
             b.AddBox(Vector3(0.2f, 0.03f, -0.45f), Vector3(0.7f, 0.03f, 0.09f), engine::QuaternionMath::Euler(0.f, 20.f, 0.f));
         },
         Vector3(0.f, 0.f, -0.5f));
    return table;
}

// A lit shelf unit of eleven slots (4, 4, 3), each a pale pad under its own light.
engine::GameObject* ToolsCabinet(engine::Transform* root, SalonRoom::Parts& parts)
{
    engine::GameObject* cabinet = SceneParts::Child(root, "ToolsCabinet", CameraRig::kCabinetPosition);
    auto body = Lit("CabinetBody", Color(0.32f, 0.22f, 0.2f), 0.4f);
    auto back = Glow("CabinetBack", Color(1.f, 0.93f, 0.85f));
    auto strip = Glow("CabinetLight", Color(1.f, 1.f, 0.94f));
    // These are constexpr so that the lambdas without captures can read them; as plain const
    // floats they would need capturing.
    constexpr float width = 7.f, height = 10.f, depth = 1.4f;
    Part(cabinet->GetTransform(), "Body", {body}, [](MeshBuilder& b) {
        b.AddBox(Vector3(0.f, height * 0.5f, depth * 0.5f), Vector3(width * 0.5f, 0.25f, depth * 0.5f));
        b.AddBox(Vector3(0.f, -height * 0.5f, depth * 0.5f), Vector3(width * 0.5f, 0.25f, depth * 0.5f));
        b.AddBox(Vector3(-width * 0.5f, 0.f, depth * 0.5f), Vector3(0.25f, height * 0.5f, depth * 0.5f));
        b.AddBox(Vector3(width * 0.5f, 0.f, depth * 0.5f), Vector3(0.25f, height * 0.5f, depth * 0.5f));
        for (float y : {-1.65f, 1.65f})
            b.AddBox(Vector3(0.f, y, depth * 0.5f), Vector3(width * 0.5f, 0.15f, depth * 0.5f));
    });
    Part(cabinet->GetTransform(), "Back", {back}, [](MeshBuilder& b) {
        b.AddBox(Vector3(0.f, 0.f, depth - 0.05f), Vector3(width * 0.5f, height * 0.5f, 0.05f));
    });
    // One light strip under each shelf, and the slots standing on it.
    const int perRow[] = {4, 4, 3};
    const float rowY[] = {3.3f, 0.f, -3.3f};
    auto pad = Lit("CabinetSlot", Color(0.9f, 0.55f, 0.6f), 0.3f);
    auto hook = Lit("CabinetHook", Color(0.86f, 0.68f, 0.36f), 0.8f);
    int slot = 0;
    for (int row = 0; row < 3; ++row)
    {
        Part(cabinet->GetTransform(), "LightStrip", {strip}, [&](MeshBuilder& b) {
            b.AddBox(Vector3(0.f, rowY[row] + 1.4f, 0.6f), Vector3(width * 0.5f - 0.4f, 0.06f, 0.08f));
        });
        for (int i = 0; i < perRow[row]; ++i, ++slot)
        {
            // Centres each row on the cabinet: four slots stand at -2.325, -0.775, 0.775 and
            // 2.325, three at -1.55, 0 and 1.55.
            const float x = (float(i) - float(perRow[row] - 1) * 0.5f) * 1.55f;
            // A cushioned stand for the tool and a hook on the back to hang it from.
            engine::GameObject* slotObject = Part(cabinet->GetTransform(), ("Slot" + std::to_string(slot + 1)).c_str(), {pad, hook},
                                                  [](MeshBuilder& b) {
                                                      b.AddBox(Vector3(0.f, -1.25f, 0.f), Vector3(0.62f, 0.12f, 0.5f));
                                                      b.SetSubMesh(1);
                                                      // With the slot at z = 0.7, the hook starts at 1.3,
                                                      // the front face of the back panel, and comes
                                                      // forward from there.
                                                      b.AddTube({Vector3(0.f, 0.55f, 0.6f), Vector3(0.f, 0.55f, 0.1f)}, {Vector2(0.09f), Vector2(0.09f)}, 8);
                                                  },
                                                  Vector3(x, rowY[row], 0.7f));
            // The index counts on across rows from 0 while the names count from 1: the bottom
            // row's first slot is index 8 and "Slot9".
            parts.cabinetSlots[slot] = slotObject->GetTransform();
        }
    }
    return cabinet;
}
} // namespace

SalonRoom::Parts SalonRoom::Build()
{
    Parts parts;
    parts.root = engine::GameObject::Create("SalonRoom");
    engine::Transform* root = parts.root->GetTransform();
    Shell(root, parts);
    Window(root, "WindowRight", Vector3(kMax.x, 1.5f, 10.f), engine::QuaternionIdentity);
    Window(root, "WindowLeft", Vector3(kMin.x, 1.5f, -6.f), engine::QuaternionMath::Euler(0.f, 180.f, 0.f));
    parts.frontTable = FrontTable(root);
    parts.toolsCabinet = ToolsCabinet(root, parts);

    // For a directional light only the turn matters, not the position. As a child of the room's
    // root it is switched off together with the room.
    engine::GameObject* sun = SceneParts::Child(root, "Warm Light", Vector3(0.f, 10.f, 0.f),
                                                engine::QuaternionMath::Euler(38.f, 30.f, 0.f));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor(Color(1.f, 0.9f, 0.76f));
    light->SetIntensity(0.8f);
    return parts;
}
