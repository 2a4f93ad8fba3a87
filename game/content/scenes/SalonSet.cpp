#include "game/content/scenes/SalonSet.h"

#include "engine/math/QuaternionMath.h"
#include "engine/math/Rect.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Light.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/SpriteRenderer.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"
#include "game/content/character/CustomerChair.h"
#include "game/content/character/CustomerLayout.h"
#include "game/dayloop/startup/BackroundScaler.h"
#include "game/dayloop/startup/WallClock.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using SceneParts::AddMesh;
using SceneParts::Child;
using SceneParts::NewMaterial;
namespace Shaders = engine::BuiltinShaders;

namespace
{
const Color kWall{0.97f, 0.86f, 0.87f};
const Color kWallTrim{0.9f, 0.72f, 0.76f};
const Color kFloor{0.8f, 0.66f, 0.55f};
const Color kTable{0.96f, 0.95f, 0.93f};
const Color kBackdrop{0.93f, 0.8f, 0.84f, 1.f};

std::shared_ptr<engine::Mesh> Box(const char* name, const Vector3& halfSize)
{
    MeshBuilder builder;
    builder.AddBox(Vector3(0.f), halfSize);
    return builder.Build(name);
}

void Block(engine::Transform* parent, const char* name, const Vector3& at, const Vector3& halfSize,
           const std::shared_ptr<engine::Material>& material)
{
    AddMesh(Child(parent, name, at), Box(name, halfSize), {material});
}

// Floor planks: light and dark strips along x.
std::shared_ptr<engine::Texture2D> PlankTexture()
{
    TexturePainter painter(128, kFloor);
    painter.Fill([](float u, float v) {
        const float plank = float(int(v * 8.f) % 2);
        const float grain = ValueNoise(u * 6.f, v * 40.f, 6, 7u) * 0.08f;
        const float shade = 0.92f + plank * 0.08f - grain;
        return Color(kFloor.r * shade, kFloor.g * shade, kFloor.b * shade, 1.f);
    });
    return painter.ToTexture("SalonFloor");
}

// The clock on the back wall: a face with twelve marks and three hands turning about the face's
// normal (its local y axis), which points into the room.
void BuildClock(engine::Transform* parent)
{
    GameObject* clock = Child(parent, "WallClock", Vector3(9.f, 1.5f, SalonSet::kBackWallZ - 0.35f),
                              engine::QuaternionMath::Euler(-90.f, 0.f, 0.f));
    auto frame = NewMaterial(Shaders::Standard, "ClockFrame", Color(0.36f, 0.22f, 0.26f));
    auto face = NewMaterial(Shaders::Standard, "ClockFace", Color(0.99f, 0.98f, 0.95f));
    auto ink = NewMaterial(Shaders::Standard, "ClockHands", Color(0.15f, 0.12f, 0.14f));
    MeshBuilder disc;
    disc.AddTube({Vector3(0.f, -0.15f, 0.f), Vector3(0.f, 0.15f, 0.f)}, {engine::Vector2(2.f), engine::Vector2(2.f)}, 40);
    AddMesh(Child(clock->GetTransform(), "Frame"), disc.Build("ClockFrame"), {frame});
    MeshBuilder inner;
    inner.AddTube({Vector3(0.f, 0.15f, 0.f), Vector3(0.f, 0.2f, 0.f)}, {engine::Vector2(1.75f), engine::Vector2(1.75f)}, 40);
    AddMesh(Child(clock->GetTransform(), "Face"), inner.Build("ClockFace"), {face});
    for (int hour = 0; hour < 12; ++hour)
    {
        const float angle = float(hour) * 30.f;
        GameObject* mark = Child(clock->GetTransform(), "Mark" + std::to_string(hour), Vector3(0.f),
                                 engine::QuaternionMath::Euler(0.f, angle, 0.f));
        const float length = hour % 3 == 0 ? 0.22f : 0.12f;
        Block(mark->GetTransform(), "Tick", Vector3(0.f, 0.24f, 1.5f - length), Vector3(0.05f, 0.03f, length), ink);
    }
    auto* hands = clock->AddComponent<WallClock>();
    const auto hand = [&](const char* name, float length, float width, float height) {
        GameObject* pivot = Child(clock->GetTransform(), name, Vector3(0.f, height, 0.f));
        Block(pivot->GetTransform(), "Blade", Vector3(0.f, 0.f, length * 0.5f - 0.15f), Vector3(width, 0.02f, length * 0.5f), ink);
        return pivot->GetTransform();
    };
    hands->m_HoursHandle = hand("Hours", 1.f, 0.09f, 0.26f);
    hands->m_MinutesHandle = hand("Minutes", 1.45f, 0.06f, 0.29f);
    hands->m_SecondsHandle = hand("Seconds", 1.55f, 0.025f, 0.32f);
}

void BuildFrontTable(SalonSet::Parts& parts, engine::Transform* parent)
{
    const float floor = CustomerLayout::FloorY;
    auto top = NewMaterial(Shaders::Standard, "FrontTable", kTable);
    top->SetFloat("_Smoothness", 0.6f);
    parts.frontTable = Child(parent, "FrontTable", Vector3(7.f, floor, 9.f));
    engine::Transform* table = parts.frontTable->GetTransform();
    Block(table, "Top", Vector3(0.f, 3.6f, 0.f), Vector3(2.2f, 0.15f, 1.6f), top);
    Block(table, "Leg", Vector3(0.f, 1.8f, 0.f), Vector3(0.35f, 1.8f, 0.35f), top);
    parts.frontTableProps = Child(table, "Props");
    const Color bottles[] = {Color(0.85f, 0.45f, 0.6f), Color(0.45f, 0.65f, 0.85f), Color(0.95f, 0.8f, 0.4f)};
    float x = -1.3f;
    for (const Color& colour : bottles)
    {
        MeshBuilder bottle;
        bottle.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 0.9f, 0.f), Vector3(0.f, 1.2f, 0.f)},
                       {engine::Vector2(0.3f), engine::Vector2(0.3f), engine::Vector2(0.12f)}, 16);
        AddMesh(Child(parts.frontTableProps->GetTransform(), "Bottle", Vector3(x, 3.75f, 0.2f)), bottle.Build("Bottle"),
                {NewMaterial(Shaders::Standard, "Bottle", colour)});
        x += 1.1f;
    }
}

void BuildBackground(SalonSet::Parts& parts, engine::Transform* parent)
{
    TexturePainter painter(64, kBackdrop);
    painter.Fill([](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.55f;
        const float glow = std::max(0.f, 1.f - std::sqrt(dx * dx + dy * dy) * 1.6f) * 0.12f;
        return Color(kBackdrop.r + glow, kBackdrop.g + glow, kBackdrop.b + glow, 1.f);
    });
    auto texture = painter.ToTexture("GameplayBackground");
    auto sprite = std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, 64.f, 64.f), engine::Vector2(0.5f), 2.f);
    GameObject* object = Child(parent, "GameplayBackground",
                               Vector3(CustomerLayout::FaceCentre.x, CustomerLayout::FaceCentre.y, CustomerLayout::FaceCentre.z + 8.f));
    parts.gameplayBackground = object->AddComponent<engine::SpriteRenderer>();
    parts.gameplayBackground->SetSprite(sprite);
    object->AddComponent<BackroundScaler>();
    object->SetActive(false);
}
} // namespace

SalonSet::Parts SalonSet::Build(engine::Transform* root)
{
    Parts parts;
    parts.environment = Child(root, "Environment");
    engine::Transform* room = parts.environment->GetTransform();
    const float floor = CustomerLayout::FloorY;

    auto floorMaterial = NewMaterial(Shaders::Standard, "SalonFloor", Color::white, PlankTexture());
    floorMaterial->SetFloat("_Smoothness", 0.3f);
    auto wall = NewMaterial(Shaders::Standard, "SalonWall", kWall);
    auto trim = NewMaterial(Shaders::Standard, "SalonWallTrim", kWallTrim);
    Block(room, "Floor", Vector3(-5.f, floor - 0.25f, 0.f), Vector3(30.f, 0.25f, 30.f), floorMaterial);
    Block(room, "BackWall", Vector3(-5.f, floor + 14.f, kBackWallZ + 0.25f), Vector3(30.f, 14.f, 0.25f), wall);
    Block(room, "SideWall", Vector3(kSideWallX + 0.25f, floor + 14.f, 0.f), Vector3(0.25f, 14.f, 30.f), wall);
    Block(room, "BackSkirting", Vector3(-5.f, floor + 0.6f, kBackWallZ - 0.1f), Vector3(30.f, 0.6f, 0.15f), trim);
    Block(room, "SideSkirting", Vector3(kSideWallX - 0.1f, floor + 0.6f, 0.f), Vector3(0.15f, 0.6f, 30.f), trim);
    BuildClock(room);
    BuildFrontTable(parts, room);

    GameObject* light = Child(root, "Directional Light", Vector3(0.f), engine::QuaternionMath::Euler(38.f, 28.f, 0.f));
    auto* sun = light->AddComponent<engine::Light>();
    sun->SetType(engine::LightType::Directional);
    sun->SetIntensity(0.8f);
    sun->SetColor(Color(1.f, 0.97f, 0.93f));

    // The chair stays when the environment is switched off: the customer sits in it during play.
    // Its pivot turns it in the lobby; the hair spray takes the chair itself off it for a while.
    GameObject* chairParent = Child(root, "ChairParent", CustomerLayout::ChairPosition);
    parts.chairPivot = Child(chairParent->GetTransform(), "Chairs")->GetTransform();
    parts.chairParent = parts.chairPivot;
    const CustomerChair::Parts chair = CustomerChair::Build(parts.chairPivot);
    parts.chair = chair.chair->GetTransform();
    parts.charactersContainer = chair.charactersContainer;
    BuildBackground(parts, root);
    return parts;
}
