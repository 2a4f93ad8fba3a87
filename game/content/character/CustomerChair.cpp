/*
 * Models the chair once as a two-part mesh, stands it under the given parent and adds an empty
 * container at seat height for the sitter. The mesh and the container take the seat's height from
 * the same product of CustomerLayout values, so cushion and customer move together when either
 * value changes. The chair and the container go back to the caller through Parts.
 */
#include "game/content/character/CustomerChair.h"

#include "engine/math/QuaternionMath.h"
#include "engine/platform/BuiltinShaders.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/character/CustomerLayout.h"

using engine::Vector3;

namespace
{
// In the chair's own frame: z up, +y towards the front, units of the game.
std::shared_ptr<engine::Mesh> ChairMesh()
{
    // Built on the first call and shared by later chairs, so the returned mesh must not be edited
    // for one chair alone.
    static const auto mesh = [] {
        const float seat = CustomerLayout::SeatHeight * CustomerLayout::ModelScale;
        MeshBuilder builder;
        // Sub-mesh 0 takes the first material handed to AddMesh and sub-mesh 1 the second, so this
        // order must match {leather, chrome} in Build.
        builder.SetSubMesh(0); // upholstery
        builder.AddBox(Vector3(0.f, 0.3f, seat - 0.4f), Vector3(2.3f, 2.3f, 0.42f));
        builder.AddBox(Vector3(0.f, -1.45f, seat + 2.6f), Vector3(2.25f, 0.35f, 2.6f));
        builder.AddEllipsoid(Vector3(0.f, -1.4f, seat + 5.1f), Vector3(2.2f, 0.36f, 0.5f), 8, 16);
        for (float s : {-1.f, 1.f})
            builder.AddBox(Vector3(s * 2.25f, 0.2f, seat + 1.25f), Vector3(0.32f, 1.6f, 0.18f));
        builder.SetSubMesh(1); // chrome
        builder.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 0.f, 0.25f)}, {engine::Vector2(2.4f), engine::Vector2(2.3f)}, 32);
        builder.AddTube({Vector3(0.f, 0.f, 0.25f), Vector3(0.f, 0.f, seat - 0.8f)}, {engine::Vector2(0.38f), engine::Vector2(0.34f)}, 20);
        for (float s : {-1.f, 1.f})
            builder.AddBox(Vector3(s * 2.25f, 0.6f, seat + 0.45f), Vector3(0.12f, 0.12f, 0.7f));
        builder.AddBox(Vector3(0.f, 2.4f, 1.2f), Vector3(1.1f, 0.5f, 0.08f)); // the foot rest
        return builder.Build("SalonChair");
    }();
    return mesh;
}
} // namespace

CustomerChair::Parts CustomerChair::Build(engine::Transform* chairParent)
{
    Parts parts;
    parts.chair = SceneParts::Child(chairParent, "Chair", Vector3(0.f), engine::QuaternionMath::Euler(-90.f, 0.f, 0.f));
    auto leather = SceneParts::NewMaterial(engine::BuiltinShaders::Standard, "ChairLeather", engine::Color(0.16f, 0.45f, 0.48f));
    leather->SetFloat("_Smoothness", 0.45f);
    auto chrome = SceneParts::NewMaterial(engine::BuiltinShaders::Standard, "ChairChrome", engine::Color(0.78f, 0.8f, 0.84f));
    chrome->SetFloat("_Smoothness", 0.9f);
    SceneParts::AddMesh(parts.chair, ChairMesh(), {leather, chrome});
    engine::GameObject* container = SceneParts::Child(parts.chair->GetTransform(), "CharactersContainer",
                                                      Vector3(0.f, 0.f, CustomerLayout::SeatHeight * CustomerLayout::ModelScale));
    // This sets the world rotation, after parenting, so the chair's -90 degree tilt does not lay
    // the container on its back.
    container->GetTransform()->SetRotation(engine::QuaternionMath::Euler(0.f, 180.f, 0.f));
    parts.charactersContainer = container->GetTransform();
    return parts;
}
