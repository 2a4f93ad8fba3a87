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
#include "game/content/salon/SalonRoom.h"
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

// The clock on the back wall: a face with twelve marks and three hands turning about the face's
// normal (its local y axis), which points into the room.
void BuildClock(engine::Transform* parent)
{
    GameObject* clock = Child(parent, "WallClock", SalonSet::kClockPosition,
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
    const SalonRoom::Parts room = SalonRoom::Build();
    parts.environment = room.root;
    parts.environment->GetTransform()->SetParent(root, false);
    parts.frontTable = room.frontTable;
    engine::Transform* props = room.frontTable ? room.frontTable->GetTransform()->Find("Props") : nullptr;
    parts.frontTableProps = props ? props->GetGameObject() : nullptr;
    BuildClock(parts.environment->GetTransform());

    // The room's own light goes with it during play; this one lights the customer always.
    GameObject* light = Child(root, "Play Light", Vector3(0.f), engine::QuaternionMath::Euler(28.f, 18.f, 0.f));
    auto* sun = light->AddComponent<engine::Light>();
    sun->SetType(engine::LightType::Directional);
    sun->SetIntensity(0.55f);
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
