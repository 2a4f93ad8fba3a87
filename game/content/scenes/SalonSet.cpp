#include "game/content/scenes/SalonSet.h"

#include "engine/math/QuaternionMath.h"
#include "engine/math/Rect.h"
#include "engine/render3d/Light.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/platform/BuiltinShaders.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"
#include "game/content/character/CustomerLayout.h"
#include "game/content/salon/SalonDecoration.h"
#include "game/core/assets/BackgroundColors.h"
#include "game/salon/decor/SaloonDecorationObjectsForType.h"
#include "game/dayloop/startup/BackroundScaler.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using SceneParts::Child;

namespace
{
// Near white: the wallpaper's colour tints it.
const Color kBackdrop{0.9f, 0.9f, 0.9f, 1.f};

// The walk-in puts the shadow at local heights of -10.9 and mirrors it in x: its space is
// turned about y under the customer's container and raised so that height is the floor.
engine::Transform* BuildShadow(engine::Transform* container)
{
    const float floorInContainer = -CustomerLayout::SeatHeight * CustomerLayout::ModelScale;
    GameObject* space = Child(container, "ShadowSpace", Vector3(0.f, floorInContainer + 10.9f + 0.05f, 0.f),
                              engine::QuaternionMath::Euler(0.f, 180.f, 0.f));
    GameObject* shadow = Child(space->GetTransform(), "Shadow", Vector3(0.f, -10.9f, -0.27f));
    MeshBuilder disc;
    disc.AddTube({Vector3(0.f), Vector3(0.f, 0.02f, 0.f)}, {engine::Vector2(2.3f, 1.7f), engine::Vector2(2.3f, 1.7f)}, 28);
    SceneParts::AddMesh(shadow, disc.Build("CustomerShadow"),
                        {SceneParts::NewMaterial(engine::BuiltinShaders::Transparent, "CustomerShadow", Color(0.1f, 0.05f, 0.08f, 0.3f))});
    return shadow->GetTransform();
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
    parts.gameplayBackground->SetColor(SalonDecoration::WallpaperTables().bgColors->m_Colors.front());
    object->AddComponent<BackroundScaler>();
    object->SetActive(false);
}
} // namespace

SalonSet::Parts SalonSet::Build(engine::Transform* root)
{
    Parts parts;
    const SalonDecoration::Parts room = SalonDecoration::BuildRoom();
    parts.environment = room.room.root;
    parts.environment->GetTransform()->SetParent(root, false);
    parts.shopLevelObjects = room.shopLevelObjects;
    // The front table stays for the nail close-up while the room is off.
    parts.frontTable = room.room.frontTable;
    if (parts.frontTable)
        parts.frontTable->GetTransform()->SetParent(root, true);
    engine::Transform* props = parts.frontTable ? parts.frontTable->GetTransform()->Find("Props") : nullptr;
    parts.frontTableProps = props ? props->GetGameObject() : nullptr;

    // The room's own light goes with it during play; this one lights the customer always.
    GameObject* light = Child(root, "Play Light", Vector3(0.f), engine::QuaternionMath::Euler(28.f, 18.f, 0.f));
    auto* sun = light->AddComponent<engine::Light>();
    sun->SetType(engine::LightType::Directional);
    sun->SetIntensity(0.55f);
    sun->SetColor(Color(1.f, 0.97f, 0.93f));

    // The chairs stay when the environment is switched off: the customer sits in one during
    // play. Their pivot turns in the lobby; the hair colour takes the seat off it for a while.
    GameObject* chairParent = Child(root, "ChairParent", CustomerLayout::ChairPosition);
    parts.chairPivot = Child(chairParent->GetTransform(), "Chairs")->GetTransform();
    parts.chairParent = parts.chairPivot;
    const SalonDecoration::Chairs chairs = SalonDecoration::BuildChairs(parts.chairPivot);
    parts.chairs = chairs.objects;
    parts.charactersContainer = chairs.charactersContainer;
    const auto& firstChair = chairs.objects->objectsList.front().objects;
    parts.chair = firstChair.size() > 3 && firstChair[3] ? firstChair[3]->GetTransform() : nullptr;
    parts.customerShadow = BuildShadow(parts.charactersContainer);
    BuildBackground(parts, root);
    return parts;
}
