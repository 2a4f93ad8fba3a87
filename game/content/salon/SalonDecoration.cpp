/*
 * Builds the salon room and its styling chairs from simple shapes, with the looks a player can buy
 * made up front. The functions for each type use a TypeBuilder: they make the objects of every
 * look and hand them over as numbered items, of which only item 0 starts visible. Those numbers
 * tie the code together, since UpgradeOrders names items by them and the wallpaper tables are
 * indexed by them. BuildRoom makes the room first, because the decorations hang under its root and
 * the wallpaper works on its materials. BuildChairs stands apart and builds under a pivot its
 * caller gives.
 */
#include "game/content/salon/SalonDecoration.h"

#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/ParticleSystem.h"
#include "game/content/ContentMath.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"
#include "game/content/character/CustomerLayout.h"
#include "game/content/salon/RoomParts.h"
#include "game/core/assets/BackgroundColors.h"
#include "game/dayloop/startup/WallClock.h"
#include "game/salon/decor/SaloonDecorationObjectsForType.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using RoomParts::Glow;
using RoomParts::Lit;
using RoomParts::Part;
using Material = RoomParts::MaterialPtr;

namespace
{
// Standing furniture and the mirrors are placed from the room's bounds, but the clock, wall
// shelves, sign and poster have fixed heights. A change of floor height would move the first group
// and leave the second.
constexpr float kFloor = SalonRoom::kMin.y;
constexpr float kBack = SalonRoom::kMax.z;  // the back wall's inside
constexpr float kRight = SalonRoom::kMax.x; // the right wall's inside
constexpr float kPi = 3.14159265f;
const Color kGold(0.88f, 0.7f, 0.32f);
const Color kCream(0.97f, 0.94f, 0.9f);

engine::Quaternion Yaw(float degrees) { return engine::QuaternionMath::Euler(0.f, degrees, 0.f); }

// One decoration type's component and the holder its items stand under.
struct TypeBuilder
{
    // Neither pointer is owned. The objects belong to the scene, so a TypeBuilder can go out of
    // scope once its function has filled them.
    SaloonDecorationObjectsForType* objects;
    engine::Transform* holder;

    // Makes the type's object under `parent`. BuildRoom later finds the types by the component
    // added here, so no list of them is kept.
    TypeBuilder(engine::Transform* parent, SaloonDecorType type)
    {
        GameObject* object = SceneParts::Child(parent, std::string(SaloonDecorTypeName(type)));
        objects = object->AddComponent<SaloonDecorationObjectsForType>();
        objects->type = type;
        holder = object->GetTransform();
    }

    // A new item from its objects; only item 0 shows at first.
    void Item(std::vector<GameObject*> parts)
    {
        DecorObjectsList list;
        // Has to be read before the push below: the list is empty only for the first item.
        const bool first = objects->objectsList.empty();
        for (GameObject* part : parts)
        {
            part->SetActive(first);
            list.objects.emplace_back(part);
        }
        // An item's number is its place in this list, so the order of the Item calls is part of
        // the data. An empty item still takes up a number, which the wallpaper relies on.
        objects->objectsList.push_back(std::move(list));
    }

    // Groups the meshes of one look under a single object, so that switching this object shows or
    // hides them together.
    GameObject* Holder(const std::string& name, const Vector3& at, const engine::Quaternion& turn = engine::QuaternionIdentity)
    {
        return SceneParts::Child(holder, name, at, turn);
    }

    // The burst belongs to the type and not to an item, so all the looks of a type share it.
    // `spread` is the radius of the area it starts from.
    void Sparkles(const Vector3& at, float spread, const Color& color = Color(1.f, 0.92f, 0.55f, 1.f))
    {
        GameObject* object = SceneParts::Child(holder, "Sparkles", at);
        engine::ParticleSystem* burst = SceneParts::AddBurst(object, color, 40, 0.9f, nullptr);
        // These settings come after AddBurst and replace what it chose for speed, gravity and
        // radius.
        burst->Main().startSpeed = engine::MinMaxFloat(2.f, 6.f);
        burst->Main().gravityModifier = 0.4f;
        burst->Shape().radius = spread;
        objects->particles.emplace_back(burst);
    }

    // Optional: the clocks, sofa tables, lamps, rugs and chairs don't call it and leave the
    // component's transform as it was.
    void CameraAngle(const Vector3& at) { objects->cameraAngleTransform = SceneParts::Child(holder, "CameraAngle", at)->GetTransform(); }
};

// ---------------------------------------------------------------------------------------------
// Textures

std::shared_ptr<engine::Texture2D> MirrorTexture(const Color& tint)
{
    TexturePainter painter(128);
    painter.Fill([tint](float u, float v) {
        // A pale reflection with two diagonal glints.
        const float d = u + v;
        // The sum of u and v is constant along a diagonal, so each test lights a slanted band: a
        // wide one from 0.65 to 0.75 and a thin one from 0.84 to 0.88. The glint adds 0.12 to each
        // channel; the tint that BuildMirrors passes peaks at 0.84, so it reaches 0.96 and doesn't
        // clip.
        const float glint = (std::abs(d - 0.7f) < 0.05f || std::abs(d - 0.86f) < 0.02f) ? 0.12f : 0.f;
        return Color(tint.r + glint, tint.g + glint, tint.b + glint, 1.f);
    });
    return painter.ToTexture("SalonMirror");
}

// The wallpaper patterns, white on clear: the pattern material's colour tints them.
TexturePainter PaintPattern(int item)
{
    // The clear background is white as well, so soft edges fade out without picking up a dark
    // fringe when the texture is filtered.
    TexturePainter painter(128, Color(1.f, 1.f, 1.f, 0.f));
    const Color white = Color::white;
    if (item == 0)
    {
        // Fine pinstripes.
        painter.Blend(white, [](float u, float) { return std::fmod(u * 8.f, 1.f) < 0.08f ? 0.8f : 0.f; });
    }
    else if (item == 1)
    {
        // Leaves on a vine, twice across the tile.
        for (int k = 0; k < 2; ++k)
        {
            const float x = 0.25f + 0.5f * float(k);
            // The vine ends at the same x it starts from, so it joins up with itself where the
            // tile repeats upwards.
            painter.Stroke({{x, 0.f}, {x + 0.06f, 0.25f}, {x - 0.06f, 0.5f}, {x + 0.06f, 0.75f}, {x, 1.f}}, 0.025f, white);
            // Leaves sit at heights 0.12, 0.37, 0.62 and 0.87, on alternating sides of the stem.
            for (int leaf = 0; leaf < 4; ++leaf)
            {
                const float y = 0.12f + 0.25f * float(leaf);
                const float side = leaf % 2 == 0 ? 1.f : -1.f;
                painter.SoftEllipse({x + side * 0.1f, y}, {0.08f, 0.04f}, white, 0.7f);
            }
        }
    }
    else
    {
        // A damask diamond with a dot in each.
        painter.Blend(white, [](float u, float v) {
            // `du` and `dv` are the distances from the centre of a cell half a tile wide, from 0
            // in the middle to 0.5 at its edge, which gives four diamonds a tile. Their sum is
            // constant along a diamond's sides. The line lies where the sum is between 0.39 and
            // 0.45, short of 0.5, so neighbouring diamonds don't touch.
            const float du = std::abs(std::fmod(u * 2.f, 1.f) - 0.5f), dv = std::abs(std::fmod(v * 2.f, 1.f) - 0.5f);
            const float diamond = du + dv;
            const float line = std::abs(diamond - 0.42f) < 0.03f ? 0.9f : 0.f;
            const float dot = std::hypot(du, dv) < 0.1f ? 0.9f : 0.f;
            return std::max(line, dot);
        });
    }
    return painter;
}

std::shared_ptr<engine::Texture2D> PatternTexture(int item)
{
    // The painting is passed as a function that may run after this call has returned, so `item` is
    // captured by value.
    auto texture = TexturePainter::Later("SalonPattern" + std::to_string(item), 128, [item] { return PaintPattern(item); });
    // Repeat lets texture coordinates past 1 start the tile again.
    texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    return texture;
}

// A round rug: rings of `a` and `b` with a scalloped border.
std::shared_ptr<engine::Texture2D> RugTexture(const Color& a, const Color& b)
{
    TexturePainter painter(128);
    painter.Fill([=](float u, float v) {
        // `r` is 0 at the centre and 1 at the middle of each edge. It passes 1 only in the
        // corners, which the round rug's texture coordinates don't reach.
        const float r = std::hypot(u - 0.5f, v - 0.5f) * 2.f, angle = std::atan2(v - 0.5f, u - 0.5f);
        // Four repeats from the centre out, each with an inner half in `a` and an outer half in
        // `b`: r = 0.3 gives 1.2, the remainder 0.2 is under a half, so `a`.
        const float ring = std::fmod(r * 4.f, 1.f) < 0.5f ? 1.f : 0.f;
        // The cosine goes through twelve waves round the rug and moves the border's inner edge
        // between r = 0.82 and 0.88, which cuts the scallops.
        const float petals = 0.5f + 0.5f * std::cos(angle * 12.f);
        const float border = r > 0.82f + 0.06f * petals ? 1.f : 0.f;
        const Color base = ring > 0.5f ? a : b;
        return border > 0.5f ? Color(b.r * 0.8f, b.g * 0.8f, b.b * 0.8f, 1.f) : base;
    });
    return painter.ToTexture("SalonRug");
}

// ---------------------------------------------------------------------------------------------
// The styling station and its mirror on the back wall

constexpr float kStationX = 9.f;

// `y` is the height of the surface the bottles stand on. Heights alternate between 1.3 and 1.65,
// and each tube needs one radius for each of its points.
void Bottles(MeshBuilder& b, float x0, float y, float z, int count, float spacing)
{
    for (int i = 0; i < count; ++i)
    {
        const float x = x0 + float(i) * spacing;
        const float height = 1.3f + 0.35f * float(i % 2);
        b.AddTube({Vector3(x, y, z), Vector3(x, y + height, z)}, {Vector2(0.38f), Vector2(0.34f)}, 12);
    }
}

void BuildStationTables(engine::Transform* root)
{
    TypeBuilder station(root, SaloonDecorType::StationTable);
    // The foot of the back wall. The room lies towards smaller z, so the parts of each table reach
    // out from here with negative z.
    const Vector3 at(kStationX, kFloor, kBack);
    const Color bottleColours[] = {{0.86f, 0.32f, 0.5f}, {0.3f, 0.62f, 0.78f}, {0.95f, 0.8f, 0.3f}, {0.45f, 0.75f, 0.45f}};

    // 0: a plain counter with two drawers and four bottles.
    GameObject* plain = station.Holder("StationTable0", at);
    auto wood = Lit("StationCounter0", Color(0.96f, 0.93f, 0.88f), 0.35f);
    auto brass = Lit("StationBrass", Color(0.86f, 0.68f, 0.36f), 0.8f);
    // AddBox takes a centre and half sizes: centred at y 3 with a half height of 3, the counter
    // stands on the floor and ends at 6, the height the bottles are placed at. Its z half size
    // equals its offset, which sets its back against the wall.
    Part(plain->GetTransform(), "Counter", {wood, brass}, [](MeshBuilder& b) {
        b.AddBox(Vector3(0.f, 3.f, -1.8f), Vector3(6.f, 3.f, 1.8f));
        // Shapes added from here on use the second material of the list, brass. The number must
        // stay within the list given to Part.
        b.SetSubMesh(1);
        for (float x : {-3.f, 3.f})
            b.AddBox(Vector3(x, 4.5f, -3.65f), Vector3(0.9f, 0.12f, 0.08f));
    });
    // One part for each bottle, because each has a colour of its own. They stand at x -4.5, -3.2,
    // 1.7 and 3; the 3.6 added to the last two leaves the middle of the counter free.
    for (int i = 0; i < 4; ++i)
        Part(plain->GetTransform(), "Bottle", {Lit("StationBottle", bottleColours[i], 0.7f)},
             [&](MeshBuilder& b) { Bottles(b, 0.f, 0.f, 0.f, 1, 0.f); }, Vector3(-4.5f + float(i) * 1.3f + (i > 1 ? 3.6f : 0.f), 6.f, -1.6f));

    // 1: a rose counter with a white top, three drawer rows, gold pulls and a hair dryer.
    GameObject* rose = station.Holder("StationTable1", at);
    auto roseWood = Lit("StationCounter1", Color(0.93f, 0.62f, 0.7f), 0.4f);
    auto top = Lit("StationTop", Color(0.98f, 0.97f, 0.96f), 0.8f);
    // Shared by the rose counter and the vanity below, so a change here shows on both.
    auto gold = Lit("StationGold", kGold, 0.85f);
    Part(rose->GetTransform(), "Counter", {roseWood, top, gold}, [](MeshBuilder& b) {
        b.AddBox(Vector3(0.f, 2.9f, -1.9f), Vector3(6.4f, 2.9f, 1.9f));
        b.SetSubMesh(1);
        // The top spans 5.8 to 6.2: it starts where the body ends, and its upper side is the
        // height given to the bottles. Moving one means moving the others.
        b.AddBox(Vector3(0.f, 6.f, -2.f), Vector3(6.7f, 0.2f, 2.1f));
        b.SetSubMesh(2);
        // Three rows of three pulls, centred 0.05 in front of the body's face at z -3.8, so that
        // they stand out from it by 0.17.
        for (float y : {1.2f, 2.9f, 4.6f})
            for (float x : {-3.6f, 0.f, 3.6f})
                b.AddEllipsoid(Vector3(x, y, -3.85f), Vector3(0.3f, 0.3f, 0.12f), 6, 10);
    });
    Part(rose->GetTransform(), "Bottles", {Lit("StationBottles1", Color(0.55f, 0.3f, 0.7f), 0.8f)},
         [](MeshBuilder& b) { Bottles(b, -5.f, 6.2f, -1.4f, 6, 0.9f); });
    Part(rose->GetTransform(), "HairDryer", {Lit("StationDryer", Color(0.25f, 0.25f, 0.3f), 0.6f)},
         [](MeshBuilder& b) {
             // The barrel's underside at 6.45 clears the counter top at 6.2, and the slanting
             // handle comes down almost to it.
             b.AddTube({Vector3(3.2f, 6.9f, -2.2f), Vector3(5.2f, 6.9f, -2.2f)}, {Vector2(0.45f), Vector2(0.4f)}, 14);
             b.AddTube({Vector3(3.6f, 6.9f, -2.2f), Vector3(3.6f, 6.25f, -2.6f)}, {Vector2(0.2f), Vector2(0.2f)}, 10);
         });

    // 2: a double vanity in dark wood and gold with a marble top, towels and candles.
    GameObject* vanity = station.Holder("StationTable2", at);
    auto walnut = Lit("StationCounter2", Color(0.36f, 0.22f, 0.2f), 0.55f);
    auto marble = Lit("StationMarble", Color(0.96f, 0.95f, 0.97f), 0.9f);
    Part(vanity->GetTransform(), "Vanity", {walnut, marble, gold}, [](MeshBuilder& b) {
        b.AddBox(Vector3(0.f, 3.f, -2.f), Vector3(6.8f, 3.f, 2.f));
        b.SetSubMesh(1);
        b.AddBox(Vector3(0.f, 6.15f, -2.1f), Vector3(7.1f, 0.25f, 2.2f));
        b.SetSubMesh(2);
        // The strips and the uprights reach past the cabinet's front at z -4, since faces at the
        // same depth would flicker against each other. The uprights come out a little further than
        // the strips they cross, for the same reason.
        b.AddBox(Vector3(0.f, 5.7f, -4.02f), Vector3(6.8f, 0.1f, 0.05f));
        b.AddBox(Vector3(0.f, 0.4f, -4.02f), Vector3(6.8f, 0.1f, 0.05f));
        for (float x : {-4.6f, -1.5f, 1.5f, 4.6f})
            b.AddBox(Vector3(x, 3.f, -4.05f), Vector3(0.12f, 1.4f, 0.06f));
        // A tube follows its points, so three of them make a bent tap: up from the marble's upper
        // side at 6.4, then out over the basin side.
        for (float x : {-3.5f, 3.5f})
            b.AddTube({Vector3(x, 6.4f, -0.6f), Vector3(x, 7.6f, -0.6f), Vector3(x, 7.6f, -1.6f)},
                      {Vector2(0.12f), Vector2(0.12f), Vector2(0.1f)}, 8);
    });
    Part(vanity->GetTransform(), "Towels", {Lit("StationTowels", Color(0.98f, 0.9f, 0.92f))}, [](MeshBuilder& b) {
        // Each towel is 0.4 thick and the step is 0.45, which leaves a thin gap between them. Each
        // one up is also a little less deep, so the edges form steps.
        for (int i = 0; i < 3; ++i)
            b.AddBox(Vector3(-6.1f, 6.65f + float(i) * 0.45f, -2.f), Vector3(0.9f, 0.2f, 1.1f - 0.08f * float(i)));
    });
    Part(vanity->GetTransform(), "Candles", {Glow("StationCandles", Color(1.f, 0.93f, 0.78f))}, [](MeshBuilder& b) {
        // The height grows with x, so the candles end at 7.2, 7.41 and 7.59.
        for (float x : {5.2f, 5.9f, 6.5f})
            b.AddTube({Vector3(x, 6.4f, -2.4f), Vector3(x, 7.2f + 0.3f * (x - 5.2f), -2.4f)}, {Vector2(0.25f), Vector2(0.25f)}, 12);
    });
    Part(vanity->GetTransform(), "Bottles", {Lit("StationBottles2", Color(0.95f, 0.75f, 0.3f), 0.8f)},
         [](MeshBuilder& b) { Bottles(b, -1.2f, 6.4f, -1.4f, 3, 1.2f); });

    // The order of these calls makes the plain counter 0, the rose one 1 and the vanity 2, the
    // numbers that UpgradeOrders uses.
    station.Item({plain});
    station.Item({rose});
    station.Item({vanity});
    station.Sparkles(at + Vector3(0.f, 7.f, -3.f), 4.f);
    station.CameraAngle(at + Vector3(0.f, 5.f, -2.f));
}

void BuildMirrors(engine::Transform* root)
{
    TypeBuilder mirrors(root, SaloonDecorType::Mirror);
    const Vector3 at(kStationX, kFloor, kBack);
    auto brass = Lit("MirrorBrass", Color(0.86f, 0.68f, 0.36f), 0.8f);
    // The reflection is painted, and the unlit shader shows it at the same brightness whatever the
    // lights do. Both mirrors share this material.
    auto glass = Glow("MirrorGlass", Color::white, MirrorTexture(Color(0.72f, 0.8f, 0.84f)));

    // 0: a rectangle in a thin brass frame.
    GameObject* plain = mirrors.Holder("Mirror0", at);
    Part(plain->GetTransform(), "Glass", {glass}, [](MeshBuilder& b) { b.AddBox(Vector3(0.f, 12.5f, -0.15f), Vector3(4.2f, 5.f, 0.05f)); });
    // The glass runs from y 7.5 to 17.5 and from x -4.2 to 4.2. Each bar of the frame overlaps it
    // by 0.1, so no gap shows along the edges.
    Part(plain->GetTransform(), "Frame", {brass}, [](MeshBuilder& b) {
        b.AddBox(Vector3(0.f, 17.7f, -0.2f), Vector3(4.6f, 0.3f, 0.15f));
        b.AddBox(Vector3(0.f, 7.3f, -0.2f), Vector3(4.6f, 0.3f, 0.15f));
        b.AddBox(Vector3(-4.4f, 12.5f, -0.2f), Vector3(0.3f, 5.4f, 0.15f));
        b.AddBox(Vector3(4.4f, 12.5f, -0.2f), Vector3(0.3f, 5.4f, 0.15f));
    });

    // 1: a wide mirror with round bulbs all round, as behind a stage.
    GameObject* stage = mirrors.Holder("Mirror1", at);
    auto frame = Lit("MirrorStageFrame", Color(0.98f, 0.96f, 0.95f), 0.5f);
    Part(stage->GetTransform(), "Glass", {glass}, [](MeshBuilder& b) { b.AddBox(Vector3(0.f, 12.6f, -0.15f), Vector3(5.6f, 4.6f, 0.05f)); });
    Part(stage->GetTransform(), "Frame", {frame}, [](MeshBuilder& b) {
        b.AddBox(Vector3(0.f, 17.9f, -0.25f), Vector3(6.6f, 0.7f, 0.2f));
        b.AddBox(Vector3(0.f, 7.3f, -0.25f), Vector3(6.6f, 0.7f, 0.2f));
        b.AddBox(Vector3(-6.f, 12.6f, -0.25f), Vector3(0.7f, 5.3f, 0.2f));
        b.AddBox(Vector3(6.f, 12.6f, -0.25f), Vector3(0.7f, 5.3f, 0.2f));
    });
    Part(stage->GetTransform(), "Bulbs", {Glow("MirrorBulbs", Color(1.f, 0.97f, 0.8f))}, [](MeshBuilder& b) {
        // Seven bulbs in the top bar and seven in the bottom one, at x from -5.4 to 5.4.
        for (int i = 0; i < 7; ++i)
        {
            const float x = -5.4f + float(i) * 1.8f;
            b.AddEllipsoid(Vector3(x, 17.9f, -0.55f), Vector3(0.38f), 6, 10);
            b.AddEllipsoid(Vector3(x, 7.3f, -0.55f), Vector3(0.38f), 6, 10);
        }
        // Five bulbs up each side, at y from 8.9 to 16.1. They stop short of the rows at 7.3 and
        // 17.9, so no corner gets two bulbs in one place.
        for (int i = 0; i < 5; ++i)
        {
            const float y = 8.9f + float(i) * 1.8f;
            b.AddEllipsoid(Vector3(-6.f, y, -0.55f), Vector3(0.38f), 6, 10);
            b.AddEllipsoid(Vector3(6.f, y, -0.55f), Vector3(0.38f), 6, 10);
        }
    });

    mirrors.Item({plain});
    mirrors.Item({stage});
    mirrors.Sparkles(at + Vector3(0.f, 12.5f, -1.f), 4.f, Color(0.9f, 0.95f, 1.f, 1.f));
    mirrors.CameraAngle(at + Vector3(0.f, 12.f, -0.5f));
}

// ---------------------------------------------------------------------------------------------
// The wall clock

// A face with twelve marks and three hands turning about the face's normal (its local y
// axis), which points into the room.
GameObject* Clock(engine::Transform* parent, const char* name, const Vector3& at, float radius, const Color& rim,
                  bool sunburst)
{
    // With this turn the clock can be modelled as if it lay flat: x and z span the face and y is
    // the height above it, so larger y means nearer to the viewer.
    GameObject* clock = SceneParts::Child(parent, name, at, engine::QuaternionMath::Euler(-90.f, 0.f, 0.f));
    auto frame = Lit((std::string(name) + "Frame").c_str(), rim, sunburst ? 0.85f : 0.3f);
    auto face = Lit("ClockFace", Color(0.99f, 0.98f, 0.95f));
    auto ink = Lit("ClockHands", Color(0.15f, 0.12f, 0.14f));
    Part(clock->GetTransform(), "Frame", {frame}, [&](MeshBuilder& b) {
        b.AddTube({Vector3(0.f, -0.15f, 0.f), Vector3(0.f, 0.15f, 0.f)}, {Vector2(radius), Vector2(radius)}, 40);
        if (!sunburst)
            return;
        // Sixteen rays, 22.5 degrees apart, alternately 1.6 and 1 long. Each box is centred half
        // its length beyond the radius, so that its inner end meets the rim, and is turned by the
        // same angle so that its long side points outwards.
        for (int ray = 0; ray < 16; ++ray)
        {
            const float a = float(ray) * kPi / 8.f;
            const float length = ray % 2 == 0 ? 1.6f : 1.f;
            const Vector3 dir(std::sin(a), 0.f, std::cos(a));
            b.AddBox(dir * (radius + length * 0.5f), Vector3(0.12f, 0.08f, length * 0.5f), engine::QuaternionMath::Euler(0.f, a * 180.f / kPi, 0.f));
        }
    });
    // The face lies on the frame's front at y 0.15 and has 0.87 of its radius, which leaves a rim
    // showing around it.
    Part(clock->GetTransform(), "Face", {face}, [&](MeshBuilder& b) {
        b.AddTube({Vector3(0.f, 0.15f, 0.f), Vector3(0.f, 0.2f, 0.f)}, {Vector2(radius * 0.87f), Vector2(radius * 0.87f)}, 40);
    });
    for (int hour = 0; hour < 12; ++hour)
    {
        // The mark is an empty pivot at the centre, turned 30 degrees for each hour. Its tick can
        // then be modelled for twelve o'clock every time.
        GameObject* mark = SceneParts::Child(clock->GetTransform(), "Mark" + std::to_string(hour), Vector3(0.f),
                                             engine::QuaternionMath::Euler(0.f, float(hour) * 30.f, 0.f));
        // A half size, longer at 12, 3, 6 and 9. The outer ends line up at 0.75 of the radius and
        // the longer ticks reach further in: with radius 2 they run from 1.06 to 1.5, the short
        // ones from 1.26.
        const float length = hour % 3 == 0 ? 0.22f : 0.12f;
        Part(mark->GetTransform(), "Tick", {ink}, [&](MeshBuilder& b) {
            b.AddBox(Vector3(0.f, 0.24f, radius * 0.75f - length), Vector3(0.05f, 0.03f, length));
        });
    }
    auto* hands = clock->AddComponent<WallClock>();
    // Returns the pivot at the face's centre and not the blade, because turning the pivot is what
    // sweeps the blade round. The blade runs from 0.15 behind the centre to 0.15 short of
    // `length`.
    const auto hand = [&](const char* handName, float length, float width, float height) {
        GameObject* pivot = SceneParts::Child(clock->GetTransform(), handName, Vector3(0.f, height, 0.f));
        Part(pivot->GetTransform(), "Blade", {ink}, [&](MeshBuilder& b) {
            b.AddBox(Vector3(0.f, 0.f, length * 0.5f - 0.15f), Vector3(width, 0.02f, length * 0.5f));
        });
        return pivot->GetTransform();
    };
    // The heights keep the hands in order: their upper sides lie at 0.28, 0.31 and 0.34, over the
    // ticks at 0.27, so the minute hand shows above the hour hand and the seconds above both.
    hands->m_HoursHandle = hand("Hours", radius * 0.5f, 0.09f, 0.26f);
    hands->m_MinutesHandle = hand("Minutes", radius * 0.72f, 0.06f, 0.29f);
    hands->m_SecondsHandle = hand("Seconds", radius * 0.78f, 0.025f, 0.32f);
    return clock;
}

void BuildClocks(engine::Transform* root)
{
    TypeBuilder clocks(root, SaloonDecorType::Clock);
    const Vector3 at(20.f, 7.2f, kBack - 0.4f);
    // Clock makes its own object under the type's holder, so no Holder call is needed. Both clocks
    // hang at the same point.
    clocks.Item({Clock(clocks.holder, "WallClock0", at, 2.f, Color(0.36f, 0.22f, 0.26f), false)});
    // The radius is smaller, but with rays up to 1.6 long this clock is 7 across, against 4 for
    // the plain one.
    clocks.Item({Clock(clocks.holder, "WallClock1", at, 1.9f, kGold, true)});
    clocks.Sparkles(at + Vector3(0.f, 0.f, -1.f), 2.f);
}

// ---------------------------------------------------------------------------------------------
// Product shelves: every one bought stays

void Jars(MeshBuilder& b, float x0, float y, float z, int count, float spacing, float height)
{
    // The heights repeat every three jars at 0.8, 1 and 1.2 of `height`; for a height of 1.4 that
    // gives 1.12, 1.4 and 1.68.
    for (int i = 0; i < count; ++i)
    {
        const float x = x0 + float(i) * spacing;
        b.AddTube({Vector3(x, y, z), Vector3(x, y + height * (0.8f + 0.2f * float(i % 3)), z)}, {Vector2(0.42f), Vector2(0.42f)}, 12);
    }
}

// The three items have places of their own, unlike the looks of the other types, which share one.
// They are seen together once bought, and in a common place they would cut through each other.
void BuildCabinets(engine::Transform* root)
{
    TypeBuilder cabinets(root, SaloonDecorType::Cabinet);
    auto shelfWood = Lit("ShelfWood", Color(0.98f, 0.95f, 0.9f), 0.4f);

    // 0: one wall shelf with three products.
    GameObject* shelf = cabinets.Holder("Shelf0", Vector3(20.f, -0.5f, kBack));
    // The half depth equals the offset from the wall, so the board's back edge lies on it. Its
    // upper side at 0.18 is the height passed to Jars.
    Part(shelf->GetTransform(), "Board", {shelfWood}, [](MeshBuilder& b) { b.AddBox(Vector3(0.f, 0.f, -0.8f), Vector3(3.6f, 0.18f, 0.8f)); });
    Part(shelf->GetTransform(), "Products", {Lit("ShelfProducts0", Color(0.4f, 0.7f, 0.85f), 0.7f)},
         [](MeshBuilder& b) { Jars(b, -2.4f, 0.18f, -0.8f, 3, 2.4f, 1.4f); });

    // 1: a second, fuller shelf under it.
    GameObject* lower = cabinets.Holder("Shelf1", Vector3(20.f, -3.6f, kBack));
    Part(lower->GetTransform(), "Board", {Lit("ShelfGold", kGold, 0.8f)}, [](MeshBuilder& b) {
        b.AddBox(Vector3(0.f, 0.f, -0.8f), Vector3(3.8f, 0.2f, 0.85f));
    });
    Part(lower->GetTransform(), "Products", {Lit("ShelfProducts1", Color(0.92f, 0.45f, 0.6f), 0.7f)},
         [](MeshBuilder& b) { Jars(b, -3.f, 0.2f, -0.8f, 6, 1.2f, 1.2f); });

    // 2: a lit glass display cabinet against the right wall.
    GameObject* display = cabinets.Holder("Display2", Vector3(kRight, kFloor, 21.5f));
    auto body = Lit("DisplayBody", Color(0.32f, 0.22f, 0.2f), 0.5f);
    auto lit = Glow("DisplayLight", Color(1.f, 0.95f, 0.86f));
    // The alpha of 0.25 needs the Transparent shader, so this material isn't made with Lit or
    // Glow, which use Standard and Unlit.
    auto glass = SceneParts::NewMaterial(engine::BuiltinShaders::Transparent, "DisplayGlass", Color(0.8f, 0.92f, 1.f, 0.25f));
    Part(display->GetTransform(), "Body", {body, lit}, [](MeshBuilder& b) {
        b.AddBox(Vector3(-1.5f, 0.4f, 0.f), Vector3(1.5f, 0.4f, 2.4f));
        b.AddBox(Vector3(-1.5f, 13.f, 0.f), Vector3(1.5f, 0.3f, 2.4f));
        b.AddBox(Vector3(-1.5f, 6.7f, -2.3f), Vector3(1.5f, 6.3f, 0.1f));
        b.AddBox(Vector3(-1.5f, 6.7f, 2.3f), Vector3(1.5f, 6.3f, 0.1f));
        b.SetSubMesh(1);
        // The glowing panel covers the cabinet's back, and the shelves added after it share its
        // material.
        b.AddBox(Vector3(-0.1f, 6.7f, 0.f), Vector3(0.1f, 6.3f, 2.2f));
        for (float y : {3.6f, 7.f, 10.4f})
            b.AddBox(Vector3(-1.5f, y, 0.f), Vector3(1.4f, 0.08f, 2.2f));
    });
    Part(display->GetTransform(), "Products", {Lit("DisplayProducts", Color(0.95f, 0.75f, 0.3f), 0.8f)}, [](MeshBuilder& b) {
        // The shelves' upper sides are at 3.68, 7.08 and 10.48, so these heights put the products
        // just above them. The two lists have to change together.
        for (float y : {3.7f, 7.1f, 10.5f})
            for (float z : {-1.4f, 0.f, 1.4f})
                b.AddTube({Vector3(-1.6f, y, z), Vector3(-1.6f, y + 1.2f, z)}, {Vector2(0.4f), Vector2(0.35f)}, 12);
    });
    // The body reaches 3 out from the wall, and the pane stands at that front edge.
    Part(display->GetTransform(), "Glass", {glass}, [](MeshBuilder& b) { b.AddBox(Vector3(-3.f, 6.7f, 0.f), Vector3(0.03f, 6.2f, 2.2f)); });

    cabinets.Item({shelf});
    cabinets.Item({lower});
    cabinets.Item({display});
    cabinets.Sparkles(Vector3(21.f, 0.f, kBack - 2.f), 3.5f);
    cabinets.CameraAngle(Vector3(21.f, -1.f, kBack - 1.f));
}

// ---------------------------------------------------------------------------------------------
// The waiting corner under the window: sofa, table, lamp

constexpr float kSofaZ = 10.f;

void BuildSofas(engine::Transform* root)
{
    TypeBuilder sofas(root, SaloonDecorType::Sofa);
    // The seats look towards negative x, into the room, so in both sofas the back is the part with
    // positive x, next to the wall.
    const Vector3 at(kRight - 2.f, kFloor, kSofaZ);

    // 0: a cushioned bench on wooden legs.
    GameObject* bench = sofas.Holder("Sofa0", at);
    Part(bench->GetTransform(), "Bench", {Lit("BenchCushion", Color(0.86f, 0.45f, 0.52f), 0.2f), Lit("BenchLegs", Color(0.36f, 0.25f, 0.18f), 0.3f)},
         [](MeshBuilder& b) {
             b.AddBox(Vector3(0.f, 3.2f, 0.f), Vector3(1.8f, 0.5f, 6.f));
             b.AddBox(Vector3(1.55f, 5.6f, 0.f), Vector3(0.35f, 2.2f, 6.f));
             b.SetSubMesh(1);
             // The legs are 2.7 high, which is where the cushion's underside lies.
             for (float z : {-5.5f, 5.5f})
                 for (float x : {-1.5f, 1.5f})
                     b.AddBox(Vector3(x, 1.35f, z), Vector3(0.2f, 1.35f, 0.2f));
         });

    // 1: a deep velvet sofa with rolled arms, tufted back and cushions.
    GameObject* velvet = sofas.Holder("Sofa1", at);
    auto plush = Lit("SofaVelvet", Color(0.3f, 0.55f, 0.55f), 0.45f);
    auto pillows = Lit("SofaPillows", Color(0.98f, 0.82f, 0.42f), 0.3f);
    auto feet = Lit("SofaFeet", kGold, 0.85f);
    Part(velvet->GetTransform(), "Sofa", {plush, pillows, feet}, [](MeshBuilder& b) {
        b.AddBox(Vector3(-0.2f, 2.7f, 0.f), Vector3(2.2f, 1.1f, 5.8f));
        b.AddBox(Vector3(1.5f, 5.4f, 0.f), Vector3(0.6f, 2.4f, 5.8f));
        // An arm is two shapes: this tube of radius 1 for the roll, and below a box from y 1 to
        // 4.2 whose upper part sinks into it.
        for (float z : {-6.1f, 6.1f})
            b.AddTube({Vector3(-2.3f, 4.3f, z), Vector3(1.9f, 4.3f, z)}, {Vector2(1.f), Vector2(1.f)}, 16);
        for (float z : {-6.1f, 6.1f})
            b.AddBox(Vector3(-0.2f, 2.6f, z), Vector3(2.1f, 1.6f, 0.9f));
        b.SetSubMesh(1);
        for (float z : {-3.6f, 0.f, 3.6f})
            b.AddEllipsoid(Vector3(0.5f, 5.2f, z), Vector3(0.6f, 1.3f, 1.4f), 8, 12);
        b.SetSubMesh(2);
        // The feet end at 1.6, the height of the seat's underside, and widen slightly towards it.
        for (float z : {-6.4f, 6.4f})
            for (float x : {-2.f, 1.8f})
                b.AddTube({Vector3(x, 0.f, z), Vector3(x, 1.6f, z)}, {Vector2(0.2f), Vector2(0.28f)}, 8);
    });

    sofas.Item({bench});
    sofas.Item({velvet});
    sofas.Sparkles(at + Vector3(-1.f, 5.f, 0.f), 4.f);
    sofas.CameraAngle(at + Vector3(0.f, 4.f, 0.f));
}

void BuildSofaTables(engine::Transform* root)
{
    TypeBuilder tables(root, SaloonDecorType::SofaTable);
    // Six units in front of the sofa's centre and at the same z, so the table stays facing the
    // sofa if kSofaZ is changed.
    const Vector3 at(kRight - 8.f, kFloor, kSofaZ);

    // 0: a small white stool-table.
    GameObject* stool = tables.Holder("SofaTable0", at);
    Part(stool->GetTransform(), "Table", {Lit("StoolTop", Color(0.96f, 0.95f, 0.93f), 0.5f)}, [](MeshBuilder& b) {
        b.AddTube({Vector3(0.f, 2.6f, 0.f), Vector3(0.f, 3.f, 0.f)}, {Vector2(1.6f), Vector2(1.6f)}, 24);
        // Unequal radii at the two ends make a cone: the foot narrows from 0.9 at the floor to 0.3
        // under the top.
        b.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 2.6f, 0.f)}, {Vector2(0.9f), Vector2(0.3f)}, 16);
    });

    // 1: a round glass coffee table on gold legs, with magazines and flowers.
    GameObject* coffee = tables.Holder("SofaTable1", at);
    auto gold = Lit("CoffeeGold", kGold, 0.85f);
    auto top = SceneParts::NewMaterial(engine::BuiltinShaders::Standard, "CoffeeTop", Color(0.75f, 0.88f, 0.92f));
    Part(coffee->GetTransform(), "Table", {gold, top}, [](MeshBuilder& b) {
        // Three legs, 120 degrees apart, which lean inwards from 2.2 at the floor to 1.6 under the
        // top.
        for (int leg = 0; leg < 3; ++leg)
        {
            const float a = float(leg) * 2.f * kPi / 3.f;
            b.AddTube({Vector3(std::cos(a) * 2.2f, 0.f, std::sin(a) * 2.2f), Vector3(std::cos(a) * 1.6f, 3.f, std::sin(a) * 1.6f)},
                      {Vector2(0.14f), Vector2(0.14f)}, 8);
        }
        b.AddTube({Vector3(0.f, 3.f, 0.f), Vector3(0.f, 3.15f, 0.f)}, {Vector2(2.7f), Vector2(2.7f)}, 32);
        b.SetSubMesh(1);
        // This disc lies on the gold one and is 0.15 smaller in radius, so a gold edge stays
        // visible around it.
        b.AddTube({Vector3(0.f, 3.15f, 0.f), Vector3(0.f, 3.3f, 0.f)}, {Vector2(2.55f), Vector2(2.55f)}, 32);
    });
    Part(coffee->GetTransform(), "Magazines", {Lit("Magazines", Color(0.9f, 0.3f, 0.45f), 0.3f)}, [](MeshBuilder& b) {
        b.AddBox(Vector3(-0.8f, 3.4f, 0.5f), Vector3(0.8f, 0.06f, 1.1f), Yaw(20.f));
        // The underside at 3.46 meets the upper side of the first magazine, and the opposite turn
        // lets the lower one show at the corners.
        b.AddBox(Vector3(-0.7f, 3.52f, 0.4f), Vector3(0.8f, 0.06f, 1.1f), Yaw(-10.f));
    });
    Part(coffee->GetTransform(), "Flowers", {Lit("Vase", Color(0.95f, 0.95f, 0.98f), 0.8f), Lit("Blooms", Color(0.98f, 0.5f, 0.68f), 0.2f)},
         [](MeshBuilder& b) {
             b.AddTube({Vector3(1.f, 3.3f, -0.6f), Vector3(1.f, 4.6f, -0.6f)}, {Vector2(0.45f), Vector2(0.3f)}, 12);
             b.SetSubMesh(1);
             // Five blooms in a ring, 72 degrees apart, with every second one 0.2 higher. The
             // lower ones reach down to 4.55, just past the vase's mouth at 4.6, so they don't
             // seem to float.
             for (int i = 0; i < 5; ++i)
             {
                 const float a = float(i) * 2.f * kPi / 5.f;
                 b.AddEllipsoid(Vector3(1.f + std::cos(a) * 0.5f, 5.f + 0.2f * float(i % 2), -0.6f + std::sin(a) * 0.5f), Vector3(0.45f), 6, 10);
             }
         });

    tables.Item({stool});
    tables.Item({coffee});
    tables.Sparkles(at + Vector3(0.f, 4.f, 0.f), 2.f);
}

// The shades use Glow, so they look lit by themselves; nothing here adds a light to the scene.
void BuildLamps(engine::Transform* root)
{
    TypeBuilder lamps(root, SaloonDecorType::Lamp);
    const Vector3 at(kRight - 2.5f, kFloor, 17.5f);

    // 0: a plain floor lamp with a white shade.
    GameObject* plain = lamps.Holder("Lamp0", at);
    Part(plain->GetTransform(), "Lamp", {Lit("LampStand", Color(0.3f, 0.3f, 0.33f), 0.6f), Glow("LampShade", Color(1.f, 0.97f, 0.9f))},
         [](MeshBuilder& b) {
             b.AddTube({Vector3(0.f), Vector3(0.f, 0.3f, 0.f)}, {Vector2(1.1f), Vector2(1.f)}, 20);
             b.AddTube({Vector3(0.f, 0.3f, 0.f), Vector3(0.f, 11.f, 0.f)}, {Vector2(0.15f), Vector2(0.15f)}, 8);
             b.SetSubMesh(1);
             // The shade begins at 10, below the stand's end at 11, and narrows from 1.6 to 1
             // towards the top.
             b.AddTube({Vector3(0.f, 10.f, 0.f), Vector3(0.f, 12.2f, 0.f)}, {Vector2(1.6f), Vector2(1.f)}, 20);
         });

    // 1: a gold arc lamp with a glowing globe over the waiting corner.
    GameObject* arc = lamps.Holder("Lamp1", at);
    Part(arc->GetTransform(), "Lamp", {Lit("ArcGold", kGold, 0.9f), Glow("ArcGlobe", Color(1.f, 0.95f, 0.8f))}, [](MeshBuilder& b) {
        b.AddTube({Vector3(0.f), Vector3(0.f, 0.5f, 0.f)}, {Vector2(1.4f), Vector2(1.3f)}, 24);
        std::vector<Vector3> arcPoints;
        std::vector<Vector2> radii;
        // Thirteen points trace the pole. The sine raises it quickly, peaks near t = 0.83 and is
        // falling again at the end, while x moves away with the square of t. The pole thus starts
        // almost upright and then bends over into the room, ending at x -5 and a height of about
        // 13.8.
        for (int i = 0; i <= 12; ++i)
        {
            const float t = float(i) / 12.f;
            arcPoints.emplace_back(-5.f * t * t, 0.5f + 14.f * std::sin(t * kPi * 0.6f), 0.f);
            radii.emplace_back(0.16f);
        }
        b.AddTube(arcPoints, radii, 8);
        b.SetSubMesh(1);
        // Lowered by its own radius, so the top of the globe touches the pole's last point
        // wherever the curve ends.
        b.AddEllipsoid(arcPoints.back() + Vector3(0.f, -1.3f, 0.f), Vector3(1.3f), 10, 16);
    });

    lamps.Item({plain});
    lamps.Item({arc});
    lamps.Sparkles(at + Vector3(-2.f, 11.f, 0.f), 2.5f);
}

// ---------------------------------------------------------------------------------------------
// The rug under the chair

void BuildRugs(engine::Transform* root)
{
    TypeBuilder rugs(root, SaloonDecorType::Rug);
    // The 0.03 keeps the rugs' undersides off the floor's plane, where the two surfaces would
    // flicker.
    const Vector3 at(3.f, kFloor + 0.03f, 6.f);
    GameObject* mat = rugs.Holder("Rug0", at);
    Part(mat->GetTransform(), "Mat", {Lit("RugPlain", Color(0.78f, 0.74f, 0.76f))}, [](MeshBuilder& b) {
        // A radius has a value for each axis across the tube, and unequal ones make the mat oval.
        b.AddTube({Vector3(0.f), Vector3(0.f, 0.05f, 0.f)}, {Vector2(5.f, 4.f), Vector2(5.f, 4.f)}, 32);
    });
    GameObject* round = rugs.Holder("Rug1", at);
    Part(round->GetTransform(), "Rug", {Lit("RugRound", Color::white, 0.f, RugTexture(Color(0.98f, 0.76f, 0.82f), Color(0.86f, 0.4f, 0.56f)))},
         [](MeshBuilder& b) {
             // Marks where the rug's vertices start, so the loop below touches no shape added
             // before it. The disc spans -10 to 10 in x and z; dividing by 20 and adding 0.5
             // brings that to the texture's 0 to 1, so the centre gets 0.5 and an x of 10 gets 1.
             const int first = b.VertexCount();
             b.AddTube({Vector3(0.f), Vector3(0.f, 0.08f, 0.f)}, {Vector2(10.f), Vector2(10.f)}, 48);
             // Planar texture: the rings lie round the centre.
             for (int i = first; i < b.VertexCount(); ++i)
                 b.Uv(i) = Vector2(b.Vertex(i).x / 20.f + 0.5f, b.Vertex(i).z / 20.f + 0.5f);
         });
    rugs.Item({mat});
    rugs.Item({round});
    rugs.Sparkles(at + Vector3(0.f, 1.f, 0.f), 6.f, Color(1.f, 0.7f, 0.85f, 1.f));
}

// ---------------------------------------------------------------------------------------------
// The wallpaper: no objects, the room's materials

void BuildWallpaper(engine::Transform* root, const SalonRoom::Parts& room)
{
    TypeBuilder wallpaper(root, SaloonDecorType::Wallpaper);
    SaloonDecorationObjectsForType& objects = *wallpaper.objects;
    // This type works through the room's wall, floor and roof materials and the pattern wall, so
    // the component is given these in place of objects to show.
    for (const auto& material : room.wallMaterials)
        objects.wallMaterials.push_back(material);
    objects.patternMaterials = room.patternMaterial;
    objects.floorMaterial = room.floorMaterial;
    objects.roofMaterial = room.roofMaterial;
    objects.roofBorderMaterial = room.roofBorderMaterial;
    objects.patternWall = room.patternWall;
    // One empty item for each pattern texture. Without them the type would have no items, and the
    // wallpaper numbers in UpgradeOrders would refer to nothing.
    for (size_t i = 0; i < SalonDecoration::WallpaperTables().patternTextures.size(); ++i)
        wallpaper.Item({});
    wallpaper.Sparkles(Vector3(12.f, 4.f, kBack - 2.f), 8.f);
    wallpaper.CameraAngle(Vector3(12.f, 2.f, kBack));
}

// The room as wallpaper 0 colours it, shade by shade, before anything is bought.
void ShowStartingWallpaper(const SalonRoom::Parts& room)
{
    // UpgradeOrders begins the wallpapers at 1, so look 0 is never bought and its colours have to
    // be set here.
    const SalonDecoration::Wallpapers& tables = SalonDecoration::WallpaperTables();
    const Color background = tables.bgColors->m_Colors.front();
    float h = 0.f, s = 0.f, v = 0.f;
    Color::RGBToHSV(background, h, s, v);
    // Every wall keeps the background's hue and saturation and differs only in brightness, which
    // starts 0.1 below and rises by 0.05 a wall. The peach has a value of 0.96, so the first walls
    // get 0.86, 0.91 and 0.96; the clamp holds later ones at 1.
    for (size_t k = 0; k < room.wallMaterials.size(); ++k)
        room.wallMaterials[k]->SetColor(Color::HSVToRGB(h, s, std::clamp(v - 0.1f + 0.05f * float(k), 0.f, 1.f), false));
    room.roofMaterial->SetColor(background);
    room.floorMaterial->SetColor(tables.floorColors->m_Colors.front());
    room.roofBorderMaterial->SetColor(tables.roofColors->m_Colors.front());
}

// ---------------------------------------------------------------------------------------------
// What the shop level adds: a waiting chair for each level and the objects, one more a level

EnviornmentUnlocks BuildShopLevelObjects(engine::Transform* root)
{
    // Chairs and objects are built switched off and handed back in two lists, so showing them is
    // up to the caller. A position in a list is all that identifies an entry, which makes the
    // order of the additions below matter.
    EnviornmentUnlocks unlocks;
    GameObject* holder = SceneParts::Child(root, "ShopLevel");
    engine::Transform* parent = holder->GetTransform();
    // All four chairs stand on this spot, so showing two at once would put one inside the other.
    const Vector3 seat(14.5f, kFloor, 19.f);
    const Color cushions[] = {{0.8f, 0.78f, 0.76f}, {0.5f, 0.7f, 0.85f}, {0.9f, 0.55f, 0.65f}, {0.6f, 0.4f, 0.7f}};
    for (int i = 0; i < 4; ++i)
    {
        const bool arms = i >= 2;
        // The first is a stool without a back; the others get 2.6, 3 and 3.4. The last two also
        // have arms.
        const float back = i == 0 ? 0.f : 2.2f + 0.4f * float(i);
        GameObject* chair = Part(parent, ("WaitingChair" + std::to_string(i)).c_str(),
                                 {Lit("WaitingCushion", cushions[i], 0.3f), Lit("WaitingLegs", i == 3 ? kGold : Color(0.35f, 0.3f, 0.3f), 0.7f)},
                                 [=](MeshBuilder& b) {
                                     b.AddBox(Vector3(0.f, 3.f, 0.f), Vector3(1.6f, 0.45f, 1.6f));
                                     // The half height and the centre both grow with `back`, so
                                     // the backrest starts at 3.2 in every case, inside the seat
                                     // that ends at 3.45. Only the top moves: for chair 1 it is at
                                     // 6.2.
                                     if (back > 0.f)
                                         b.AddBox(Vector3(0.f, 3.f + back * 0.5f + 0.4f, 1.45f), Vector3(1.6f, back * 0.5f + 0.2f, 0.25f));
                                     if (arms)
                                         for (float x : {-1.7f, 1.7f})
                                             b.AddBox(Vector3(x, 4.2f, 0.f), Vector3(0.25f, 0.8f, 1.5f));
                                     b.SetSubMesh(1);
                                     for (float x : {-1.3f, 1.3f})
                                         for (float z : {-1.3f, 1.3f})
                                             b.AddTube({Vector3(x, 0.f, z), Vector3(x, 2.6f, z)}, {Vector2(0.14f), Vector2(0.14f)}, 8);
                                 },
                                 seat);
        // Part takes a position but no rotation, so the turn follows here.
        chair->GetTransform()->SetLocalRotation(Yaw(-30.f));
        chair->SetActive(false);
        unlocks.Chairs.emplace_back(chair);
    }

    auto pot = Lit("PlantPot", Color(0.92f, 0.9f, 0.86f), 0.4f);
    auto leaves = Lit("PlantLeaves", Color(0.3f, 0.62f, 0.35f), 0.2f);
    // All the measures scale with `size`: at 0.85 the pot is 1.7 high instead of 2. Both plants
    // share the two materials.
    const auto plant = [&](const char* name, const Vector3& at, float size) {
        return Part(parent, name, {pot, leaves}, [size](MeshBuilder& b) {
            b.AddTube({Vector3(0.f), Vector3(0.f, 2.f * size, 0.f)}, {Vector2(0.9f * size), Vector2(1.2f * size)}, 16);
            b.SetSubMesh(1);
            // Seven leaves evenly spaced round the pot. Their heights repeat in steps of three,
            // 3.2, 4 and 4.8, and each leans by up to 25 degrees in a direction that changes with
            // its place.
            for (int i = 0; i < 7; ++i)
            {
                const float a = float(i) * 2.f * kPi / 7.f;
                b.AddEllipsoid(Vector3(std::cos(a) * 0.9f * size, (3.2f + 0.8f * float(i % 3)) * size, std::sin(a) * 0.9f * size),
                               Vector3(0.6f, 1.6f, 0.6f) * size, 6, 10, engine::QuaternionMath::Euler(std::cos(a) * 25.f, 0.f, std::sin(a) * 25.f));
            }
        }, at);
    };
    // `onRight` picks the wall: a frame there is thin along x, one on the back wall thin along z.
    // The picture is 0.3 smaller on each side, so the gold shows as a border, and is pushed 0.05
    // into the room so that it stands out in front of the frame.
    const auto frame = [&](const char* name, const Vector3& at, bool onRight, const Color& art) {
        return Part(parent, name, {Lit("FrameGold", kGold, 0.8f), Lit((std::string(name) + "Art").c_str(), art)}, [onRight](MeshBuilder& b) {
            const Vector3 half = onRight ? Vector3(0.12f, 1.9f, 2.8f) : Vector3(2.8f, 1.9f, 0.12f);
            const Vector3 inner = onRight ? Vector3(0.14f, 1.6f, 2.5f) : Vector3(2.5f, 1.6f, 0.14f);
            b.AddBox(Vector3(0.f), half);
            b.SetSubMesh(1);
            b.AddBox(onRight ? Vector3(-0.05f, 0.f, 0.f) : Vector3(0.f, 0.f, -0.05f), inner);
        }, at);
    };
    std::vector<GameObject*> objects;
    objects.push_back(plant("CornerPlant", Vector3(kRight - 1.6f, kFloor, kBack - 1.6f), 1.f));
    objects.push_back(Part(parent, "Towels", {Lit("TowelStack", Color(0.55f, 0.78f, 0.76f))}, [](MeshBuilder& b) {
        // A step of 0.42 for towels 0.4 thick leaves a narrow line between them.
        for (int i = 0; i < 3; ++i)
            b.AddBox(Vector3(0.f, 0.22f + 0.42f * float(i), 0.f), Vector3(1.f, 0.2f, 0.7f));
    }, Vector3(kStationX - 5.f, kFloor + 6.2f, kBack - 1.8f)));
    objects.push_back(Part(parent, "SalonSign", {Glow("SignNeon", Color(1.f, 0.45f, 0.7f))}, [](MeshBuilder& b) {
        // "SALON" in neon tubes on a bar.
        const float h = 0.9f, w = 0.55f, t = 0.13f;
        // AddTube wants a radius for each point, so the list is filled to the stroke's length and
        // every letter gets the same thickness.
        const auto stroke = [&](std::vector<Vector3> points) {
            std::vector<Vector2> radii(points.size(), Vector2(t));
            b.AddTube(points, radii, 6);
        };
        // The letters run from x -0.55 at the S to 6.7 at the N, with about 0.5 between them, so
        // the sign's position marks the middle of the S and not of the word. Each letter reaches
        // `h` above and below y 0.
        stroke({{w, h, 0.f}, {-w, h, 0.f}, {-w, 0.f, 0.f}, {w, 0.f, 0.f}, {w, -h, 0.f}, {-w, -h, 0.f}}); // S
        stroke({{1.1f, -h, 0.f}, {1.6f, h, 0.f}, {2.1f, -h, 0.f}});                                      // A
        // A stroke is one unbroken line, so the crossbar of the A needs its own.
        stroke({{1.3f, -0.1f, 0.f}, {1.9f, -0.1f, 0.f}});
        stroke({{2.6f, h, 0.f}, {2.6f, -h, 0.f}, {3.5f, -h, 0.f}});                                      // L
        // The first corner is given again at the end to close the ring.
        stroke({{4.f, h, 0.f}, {5.1f, h, 0.f}, {5.1f, -h, 0.f}, {4.f, -h, 0.f}, {4.f, h, 0.f}});         // O
        stroke({{5.6f, -h, 0.f}, {5.6f, h, 0.f}, {6.7f, -h, 0.f}, {6.7f, h, 0.f}});                      // N
    }, Vector3(kStationX - 3.f, 9.6f, kBack - 0.4f)));
    objects.push_back(Part(parent, "DryerHood", {Lit("HoodShell", Color(0.95f, 0.93f, 0.96f), 0.7f), Lit("HoodStand", Color(0.6f, 0.6f, 0.65f), 0.8f)},
                           [](MeshBuilder& b) {
                               b.AddEllipsoid(Vector3(0.f, 10.f, 0.3f), Vector3(1.7f, 1.4f, 1.9f), 10, 16);
                               b.SetSubMesh(1);
                               b.AddTube({Vector3(0.f), Vector3(0.f, 0.3f, 0.f)}, {Vector2(1.3f), Vector2(1.2f)}, 16);
                               // The pole ends at 8.8, inside the shell, whose lowest point is
                               // about 8.6, so no gap shows between them.
                               b.AddTube({Vector3(0.f, 0.3f, 0.f), Vector3(0.f, 8.8f, 0.f)}, {Vector2(0.16f), Vector2(0.16f)}, 8);
                           },
                           Vector3(11.f, kFloor, 21.f)));
    objects.push_back(Part(parent, "MagazineRack", {Lit("RackWire", Color(0.3f, 0.3f, 0.32f), 0.7f), Lit("RackMagazines", Color(0.4f, 0.65f, 0.9f))},
                           [](MeshBuilder& b) {
                               b.AddBox(Vector3(0.f, 1.8f, 0.f), Vector3(0.8f, 1.8f, 0.08f));
                               b.AddBox(Vector3(0.f, 0.1f, 0.4f), Vector3(0.8f, 0.1f, 0.5f));
                               b.SetSubMesh(1);
                               // Each magazine is 0.3 higher and 0.12 further from the rack's back
                               // than the one before, which keeps them out of one plane.
                               for (int i = 0; i < 3; ++i)
                                   b.AddBox(Vector3(0.f, 1.6f + 0.3f * float(i), 0.25f + 0.12f * float(i)), Vector3(0.7f, 1.f, 0.04f),
                                            engine::QuaternionMath::Euler(-12.f, 0.f, 0.f));
                           },
                           Vector3(kRight - 5.5f, kFloor, 15.f)));
    objects.push_back(Part(parent, "Vase", {Lit("VaseGlass", Color(0.7f, 0.85f, 0.95f), 0.9f), Lit("VaseTulips", Color(0.98f, 0.65f, 0.3f))},
                           [](MeshBuilder& b) {
                               b.AddTube({Vector3(0.f), Vector3(0.f, 1.4f, 0.f)}, {Vector2(0.5f), Vector2(0.35f)}, 12);
                               b.SetSubMesh(1);
                               // The outer two blooms stand 0.3 higher than the middle one, as the
                               // height grows with the distance from the centre.
                               for (float x : {-0.3f, 0.f, 0.3f})
                                   b.AddEllipsoid(Vector3(x, 2.f + std::abs(x), 0.f), Vector3(0.3f, 0.45f, 0.3f), 6, 10);
                           },
                           Vector3(kStationX + 4.5f, kFloor + 6.3f, kBack - 2.2f)));
    objects.push_back(plant("WindowPlant", Vector3(kRight - 1.6f, kFloor, 2.5f), 0.85f));
    objects.push_back(frame("Poster", Vector3(kRight - 0.2f, 9.2f, kSofaZ), true, Color(0.95f, 0.7f, 0.75f)));
    // Hiding and listing happen in one place, so a new object only has to be added to `objects`
    // above.
    for (GameObject* object : objects)
    {
        object->SetActive(false);
        unlocks.Objects.emplace_back(object);
    }
    return unlocks;
}

// ---------------------------------------------------------------------------------------------
// The salon chairs: base, column, trim and seat (object 3), modelled z-up as the chair pivot
// expects, seat at the customer's seat height

void BuildChairItem(TypeBuilder& chairs, int index, const Color& leather, const Color& metal, const Color& trim, float backHeight,
                    bool headrest)
{
    // BuildChairs places the characters' container at this same product. If only one of them
    // changed, the customer would float above the seat or sink into it.
    const float seat = CustomerLayout::SeatHeight * CustomerLayout::ModelScale;
    // Names combine the number and the part, as in Chair1Seat. The turn of -90 degrees about x
    // brings the model's z axis upright in the scene.
    const auto object = [&](const char* name) {
        GameObject* part = SceneParts::Child(chairs.holder, "Chair" + std::to_string(index) + name, Vector3(0.f),
                                             engine::QuaternionMath::Euler(-90.f, 0.f, 0.f));
        return part;
    };
    auto leatherMaterial = Lit(("ChairLeather" + std::to_string(index)).c_str(), leather, 0.45f);
    auto metalMaterial = Lit(("ChairMetal" + std::to_string(index)).c_str(), metal, 0.9f);
    auto trimMaterial = Lit(("ChairTrim" + std::to_string(index)).c_str(), trim, 0.6f);
    // Does what RoomParts::Part does, but on an object that already exists, because Part can't
    // give one a rotation.
    const auto mesh = [](GameObject* part, const std::vector<Material>& materials, const std::function<void(MeshBuilder&)>& build) {
        MeshBuilder builder;
        build(builder);
        SceneParts::AddMesh(part, builder.Build(part->Name()), materials);
        return part;
    };
    // In the chair's frame: z up, +y towards the front.
    GameObject* base = mesh(object("Base"), {metalMaterial}, [&](MeshBuilder& b) {
        b.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 0.f, 0.25f)}, {Vector2(2.4f), Vector2(2.3f)}, 32);
        // The footrest, in front of the chair. It belongs to the base, while the bar that holds it
        // is part of the column, so a change of its place must be made in both.
        b.AddBox(Vector3(0.f, 2.4f, 1.2f), Vector3(1.1f, 0.5f, 0.08f));
    });
    GameObject* column = mesh(object("Column"), {metalMaterial}, [&](MeshBuilder& b) {
        // The column ends at seat - 0.8, just inside the cushion, whose underside is at seat -
        // 0.82.
        b.AddTube({Vector3(0.f, 0.f, 0.25f), Vector3(0.f, 0.f, seat - 0.8f)}, {Vector2(0.38f), Vector2(0.34f)}, 20);
        // The bar from the column to the footrest.
        b.AddTube({Vector3(0.f, 0.f, 1.1f), Vector3(0.f, 2.3f, 1.2f)}, {Vector2(0.08f), Vector2(0.08f)}, 8);
    });
    GameObject* trimObject = mesh(object("Trim"), {trimMaterial}, [&](MeshBuilder& b) {
        // The arm posts rise to seat + 1.15. The armrests, which are part of the seat object,
        // begin at seat + 1.07, so the posts end inside them.
        for (float s : {-1.f, 1.f})
            b.AddBox(Vector3(s * 2.25f, 0.6f, seat + 0.45f), Vector3(0.12f, 0.12f, 0.7f));
        // Piping along the back's top edge.
        b.AddTube({Vector3(-2.25f, -1.45f, seat + backHeight * 2.f), Vector3(2.25f, -1.45f, seat + backHeight * 2.f)},
                  {Vector2(0.14f), Vector2(0.14f)}, 8);
        // Centred 0.4 above the back's top edge, so the edge must be raised through `backHeight`
        // for both to move.
        if (headrest)
            b.AddEllipsoid(Vector3(0.f, -1.35f, seat + backHeight * 2.f + 0.4f), Vector3(1.3f, 0.45f, 0.55f), 8, 16);
    });
    GameObject* seatObject = mesh(object("Seat"), {leatherMaterial}, [&](MeshBuilder& b) {
        b.AddBox(Vector3(0.f, 0.3f, seat - 0.4f), Vector3(2.3f, 2.3f, 0.42f));
        // `backHeight` is half the height of the back: the box is centred that far above the seat
        // and reaches as far again. A value of 2.6 gives a back 5.2 high, which is why the top
        // edge is written as twice `backHeight`.
        b.AddBox(Vector3(0.f, -1.45f, seat + backHeight), Vector3(2.25f, 0.35f, backHeight));
        // Rounds off the box's straight upper edge.
        b.AddEllipsoid(Vector3(0.f, -1.4f, seat + backHeight * 2.f - 0.1f), Vector3(2.2f, 0.36f, 0.5f), 8, 16);
        for (float s : {-1.f, 1.f})
            b.AddBox(Vector3(s * 2.25f, 0.2f, seat + 1.25f), Vector3(0.32f, 1.6f, 0.18f));
    });
    // The order of this list sets the object numbers within the item, so a further part belongs at
    // its end.
    chairs.Item({base, column, trimObject, seatObject});
}
} // namespace

// The room has to come first: its root is the parent of all that follows, and BuildWallpaper and
// ShowStartingWallpaper work on its materials.
SalonDecoration::Parts SalonDecoration::BuildRoom()
{
    Parts parts;
    parts.room = SalonRoom::Build();
    engine::Transform* root = parts.room.root->GetTransform();
    // A parent of their own for the decorations, so that the search below covers them and nothing
    // else of the room.
    GameObject* decorations = SceneParts::Child(root, "Decorations");
    engine::Transform* holder = decorations->GetTransform();
    BuildStationTables(holder);
    BuildMirrors(holder);
    BuildClocks(holder);
    BuildCabinets(holder);
    BuildSofas(holder);
    BuildSofaTables(holder);
    BuildLamps(holder);
    BuildRugs(holder);
    BuildWallpaper(holder, parts.room);
    ShowStartingWallpaper(parts.room);
    // The types are gathered from the tree and not from the builders, so another Build call above
    // needs no change here. The chairs aren't among them, as BuildChairs returns its own
    // component.
    for (SaloonDecorationObjectsForType* objects : decorations->GetComponentsInChildren<SaloonDecorationObjectsForType>(true))
        parts.roomTypes.push_back(objects);
    parts.shopLevelObjects = BuildShopLevelObjects(root);
    return parts;
}

// Makes the three chair looks under `pivot` and, beside them, the container for the seated
// character. The container isn't part of an item, so a change of chair doesn't hide it.
SalonDecoration::Chairs SalonDecoration::BuildChairs(engine::Transform* pivot)
{
    TypeBuilder chairs(pivot, SaloonDecorType::Chair);
    BuildChairItem(chairs, 0, Color(0.16f, 0.45f, 0.48f), Color(0.78f, 0.8f, 0.84f), Color(0.7f, 0.72f, 0.76f), 2.6f, false);
    BuildChairItem(chairs, 1, Color(0.95f, 0.55f, 0.66f), kGold, Color(0.98f, 0.85f, 0.9f), 2.8f, false);
    // The only look with a headrest, and the one with the highest back: 6.2, against 5.2 and 5.6.
    BuildChairItem(chairs, 2, Color(0.97f, 0.95f, 0.93f), kGold, kGold, 3.1f, true);
    chairs.Sparkles(Vector3(0.f, 6.f, 0.f), 3.f);
    Chairs built;
    built.objects = chairs.objects;
    GameObject* container = SceneParts::Child(pivot, "CharactersContainer",
                                              Vector3(0.f, CustomerLayout::SeatHeight * CustomerLayout::ModelScale, 0.f));
    // Sets the world rotation and not the local one, so the container faces the same way however
    // the pivot is turned at this moment. Later turns of the pivot carry it along.
    container->GetTransform()->SetRotation(Yaw(180.f));
    built.charactersContainer = container->GetTransform();
    return built;
}

// The tables are built on the first call and kept, so BuildWallpaper and ShowStartingWallpaper
// read the same ones. Entry i of each list belongs to wallpaper i, so another look needs an entry
// in all four.
const SalonDecoration::Wallpapers& SalonDecoration::WallpaperTables()
{
    static const Wallpapers tables = [] {
        Wallpapers built;
        // The number of textures decides how many wallpaper items BuildWallpaper adds, so it has
        // to match the three colours in each list below.
        for (int i = 0; i < 3; ++i)
            built.patternTextures.push_back(PatternTexture(i));
        // Peach (the starting look), mint with leaves, lilac with gold damask.
        auto bg = std::make_shared<BackgroundColors>();
        // The first colour of each list is the one ShowStartingWallpaper applies.
        bg->m_Colors = {Color(0.96f, 0.8f, 0.74f), Color(0.7f, 0.9f, 0.82f), Color(0.84f, 0.72f, 0.94f)};
        auto floor = std::make_shared<BackgroundColors>();
        floor->m_Colors = {Color::white, Color(0.9f, 0.86f, 0.84f), Color(0.62f, 0.5f, 0.52f)};
        auto roof = std::make_shared<BackgroundColors>();
        roof->m_Colors = {Color(0.98f, 0.96f, 0.92f), Color(0.96f, 0.98f, 0.96f), Color(0.9f, 0.75f, 0.4f)};
        built.bgColors = bg;
        built.floorColors = floor;
        built.roofColors = roof;
        return built;
    }();
    return tables;
}

// Gives each group its own sequence of purchases. Types may mix within a group, but the items of
// one type come in rising order, as StationTable 1 does before 2. Item 0 isn't listed, because it
// is there from the start. Each pair must name an item that the builders above make: a third lamp,
// for example, needs an Item call in BuildLamps as well as an entry {T::Lamp, 2} here.
std::vector<std::shared_ptr<const SaloonDecorationGroupUpgradeData>> SalonDecoration::UpgradeOrders()
{
    using T = SaloonDecorType;
    // The data is filled while it can still be changed and then handed out as const, so those who
    // share it can't alter the order.
    const auto order = [](SaloonDecorationGroupType group, std::vector<SaloonDecorationItemIndex> items) {
        auto data = std::make_shared<SaloonDecorationGroupUpgradeData>();
        data->groupType = group;
        data->upgradeOrder = std::move(items);
        return std::shared_ptr<const SaloonDecorationGroupUpgradeData>(data);
    };
    return {
        order(SaloonDecorationGroupType::Station,
              {{T::StationTable, 1}, {T::Chair, 1}, {T::Mirror, 1}, {T::Clock, 1}, {T::Chair, 2}, {T::StationTable, 2}}),
        order(SaloonDecorationGroupType::Furniture,
              {{T::Sofa, 1}, {T::SofaTable, 1}, {T::Cabinet, 1}, {T::Lamp, 1}, {T::Cabinet, 2}}),
        order(SaloonDecorationGroupType::Decor, {{T::Wallpaper, 1}, {T::Rug, 1}, {T::Wallpaper, 2}}),
    };
}
