/*
 * Builds the piercing gun and the earring templates in code, out of tubes, boxes, ellipsoids and a
 * painted ring texture. BuildGun makes one moving object with the kinematic body and hangs the aim
 * collider, the model, the ring canvas and the golden trail under it, storing the parts in the
 * PiercingGun's fields as it goes. Only the body and nozzle sit under the rotation node, so
 * turning that node leaves the aim and the ring where they are. The moving object's origin is the
 * aim point: the nozzle ends at z = 0 and the body lies behind it.
 */
#include "game/content/tools/PiercingKit.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/math/QuaternionMath.h"
#include "game/content/ContentMath.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"
#include "game/content/tools/ToolArt.h"
#include "game/tools/piercing/PiercingGun.h"

#include <cmath>

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace
{
// The gun, modelled with its aim along +z and the side the camera sees up (+y).
std::shared_ptr<engine::Mesh> GunBody()
{
    MeshBuilder body;
    // Barrel housing, rounded at the back, narrowing to the nozzle.
    body.AddTube({Vector3(0.f, 0.f, -0.5f), Vector3(0.f, 0.f, -0.44f), Vector3(0.f, 0.f, -0.2f), Vector3(0.f, 0.f, -0.12f)},
                 {Vector2(0.045f, 0.05f), Vector2(0.065f, 0.07f), Vector2(0.06f, 0.065f), Vector2(0.032f, 0.036f)}, 14);
    // The grip, slanting back from under the body.
    body.AddBox(Vector3(0.13f, 0.f, -0.4f), Vector3(0.11f, 0.045f, 0.042f),
                engine::QuaternionMath::Euler(0.f, -28.f, 0.f));
    // The trigger guard's loop.
    body.AddTube({Vector3(0.05f, 0.f, -0.3f), Vector3(0.11f, 0.f, -0.29f), Vector3(0.13f, 0.f, -0.34f)},
                 {Vector2(0.008f), Vector2(0.008f), Vector2(0.008f)}, 6);
    // The counts before and after the trigger's box mark its vertices as the range from
    // triggerFirst up to, not including, triggerLast. Geometry added between the two would move
    // with the trigger, and the range holds only while Build keeps vertices in the order they were
    // added.
    const int triggerFirst = body.VertexCount();
    body.AddBox(Vector3(0.085f, 0.f, -0.315f), Vector3(0.03f, 0.02f, 0.012f), engine::QuaternionMath::Euler(0.f, -15.f, 0.f));
    const int triggerLast = body.VertexCount();
    auto mesh = body.Build("PiercingGun");
    // A blend shape needs an offset for each vertex of the mesh, so the housing and grip get
    // zeros. At weight 100 the trigger shifts 0.03 back and 0.012 along x; at weight 50, half of
    // that.
    std::vector<Vector3> pull(size_t(mesh->VertexCount()), Vector3(0.f));
    for (int i = triggerFirst; i < triggerLast; ++i)
        pull[size_t(i)] = Vector3(0.012f, 0.f, -0.03f);
    mesh->AddBlendShapeFrame("Pull", 100.f, pull);
    return mesh;
}

std::shared_ptr<engine::Texture2D> Ring(bool filled)
{
    TexturePainter painter(128, Color(1.f, 1.f, 1.f, 0.f));
    painter.Blend(Color::white,
                  [filled](float u, float v)
                  {
                      const float r = std::hypot(u - 0.5f, v - 0.5f);
                      // Outer disc minus inner disc leaves a band. Filled, it is solid from r =
                      // 0.36 to 0.44; unfilled, from 0.34 to 0.46, so the progress band lies
                      // inside the outline with a margin on both edges.
                      return filled ? 1.f - SmoothEdge(0.44f, 0.47f, r) - (1.f - SmoothEdge(0.33f, 0.36f, r))
                                    : 1.f - SmoothEdge(0.46f, 0.49f, r) - (1.f - SmoothEdge(0.31f, 0.34f, r));
                  });
    return painter.ToTexture(filled ? "AimRingFill" : "AimRing");
}

engine::Image* RingImage(GameObject* canvas, const char* name, const Color& color, bool filled)
{
    GameObject* object = GameObject::Create<engine::RectTransform>(name, canvas->GetTransform());
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(Vector2(100.f));
    auto* image = object->AddComponent<engine::Image>();
    auto texture = Ring(filled);
    image->SetSprite(std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, 128.f, 128.f), Vector2(0.5f), 100.f));
    image->SetColor(color);
    image->SetRaycastTarget(false); // the ring is no interface a touch could land on
    return image;
}
} // namespace

namespace PiercingKit
{
void BuildGun(GameObject& tool, PiercingGun& gun)
{
    GameObject* moving = GameObject::Create("Gun", tool.GetTransform());
    gun.m_Tool = moving->GetTransform();
    auto* body = moving->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the gun goes only where its transform or body is moved to,
    // while its trigger can still report overlaps.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    gun.m_ToolRigidbody = body;
    // The aim: a long trigger along the view, so the spot under the nozzle's tip is found at
    // whatever depth the turned ear is.
    GameObject* aim = GameObject::Create("AimCollider", moving->GetTransform());
    auto* capsule = aim->AddComponent<engine::CapsuleCollider>();
    capsule->SetDirection(2);
    capsule->SetRadius(0.035f);
    // Centred on the aim point, the capsule reaches 1.5 units ahead of it and 1.5 behind.
    capsule->SetHeight(3.f);
    capsule->SetIsTrigger(true);

    GameObject* turning = GameObject::Create("Model", moving->GetTransform());
    gun.m_ToolObjectForRotation = turning->GetTransform();
    GameObject* model = GameObject::Create("Body", turning->GetTransform());
    auto* renderer = model->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(GunBody());
    gun.opaqueMaterial = SceneParts::NewMaterial(engine::BuiltinShaders::Standard, "PiercingGun", Color(0.55f, 0.57f, 0.6f));
    gun.opaqueMaterial->SetFloat("_Smoothness", 0.5f);
    // The same grey at 0.35 alpha. Both materials are kept on the gun, and the renderer starts
    // with the opaque one.
    gun.transparentMaterial = ToolArt::SeeThrough("PiercingGunSeeThrough", Color(0.55f, 0.57f, 0.6f, 0.35f));
    renderer->SetSharedMaterial(gun.opaqueMaterial);
    gun.m_ToolRenderer = renderer;
    // The nozzle is an object of its own so that it can move apart from the body. Its tube starts
    // at z = -0.13, just inside the housing's end at -0.12, which leaves no gap at the joint.
    GameObject* nozzle = GameObject::Create("Nozzle", turning->GetTransform());
    MeshBuilder tip;
    tip.AddTube({Vector3(0.f, 0.f, -0.13f), Vector3(0.f, 0.f, -0.02f), Vector3(0.f, 0.f, 0.f)},
                {Vector2(0.022f), Vector2(0.016f), Vector2(0.007f)}, 12);
    SceneParts::AddMesh(nozzle, tip.Build("PiercingNozzle"), {ToolArt::Metal("PiercingNozzle", ToolArt::Steel)});
    gun.piercingToolObject = nozzle->GetTransform();

    // The ring around the aim, on a small canvas in the scene facing the camera.
    GameObject* canvasObject = GameObject::Create<engine::RectTransform>("AimRing", moving->GetTransform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvasObject->GetComponent<engine::RectTransform>()->SetSizeDelta(Vector2(100.f));
    canvasObject->GetTransform()->SetLocalPosition(Vector3(0.f, 0.f, -0.2f));
    // 100 canvas units at this scale make the ring 0.24 units across in the gun's space.
    canvasObject->GetTransform()->SetLocalScale(Vector3(0.0024f));
    gun.circle = RingImage(canvasObject, "Circle", Color(1.f, 1.f, 1.f, 0.75f), false)->GetGameObject();
    // Made after the outline, the fill is the later sibling and draws over it. It starts at amount
    // 0, so nothing of it shows at first.
    engine::Image* fill = RingImage(canvasObject, "Fill", Color(0.3f, 0.85f, 0.45f, 1.f), true);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    fill->SetFillOrigin(2);
    fill->SetFillAmount(0.f);
    gun.fillCircle = fill;
    ToolArt::AddGoldenTrail(GameObject::Create("GoldenTrail", moving->GetTransform()))->GetGameObject()->SetActive(false);
    // Looked up by the name given on creation, so the two strings must stay the same.
    gun.m_GoldenTrailParticle = moving->GetTransform()->Find("GoldenTrail");
}

std::vector<engine::Ref<GameObject>> Earrings()
{
    GameObject* holder = ToolArt::Template("Earrings");
    std::vector<engine::Ref<GameObject>> made;
    auto earring = [&](const char* name, MeshBuilder& mesh, const std::shared_ptr<engine::Material>& material)
    {
        GameObject* object = GameObject::Create(name, holder->GetTransform());
        SceneParts::AddMesh(object, mesh.Build(name), {material});
        made.emplace_back(object);
    };
    MeshBuilder stud;
    stud.AddEllipsoid(Vector3(0.f, 0.f, 0.f), Vector3(0.0028f), 8, 12);
    earring("GoldStud", stud, ToolArt::Metal("EarringGold", ToolArt::Gold));
    MeshBuilder hoop;
    std::vector<Vector3> ring;
    std::vector<Vector2> radii;
    // The loop runs to 24 inclusive so that the last point meets the first and the hoop closes.
    // Point 0 is at y = 0 and point 12 at y = -0.012, so the hoop hangs from the origin, where the
    // bead below covers the seam.
    for (int i = 0; i <= 24; ++i)
    {
        const float t = 2.f * 3.14159265f * float(i) / 24.f;
        ring.emplace_back(0.f, -0.006f + 0.006f * std::cos(t), 0.006f * std::sin(t) * 0.3f + 0.001f);
        radii.emplace_back(0.0008f, 0.0008f);
    }
    hoop.AddTube(ring, radii, 6, false);
    hoop.AddEllipsoid(Vector3(0.f), Vector3(0.0016f), 6, 8);
    earring("SilverHoop", hoop, ToolArt::Metal("EarringSilver", Color(0.85f, 0.86f, 0.9f)));
    MeshBuilder gem;
    // So few segments, against the stud's 8 and 12, leave flat faces that read as a cut stone.
    gem.AddEllipsoid(Vector3(0.f), Vector3(0.0032f, 0.0032f, 0.0022f), 4, 6);
    auto red = SceneParts::NewMaterial(engine::BuiltinShaders::Standard, "EarringGem", Color(0.85f, 0.08f, 0.16f));
    red->SetFloat("_Smoothness", 0.9f);
    earring("RedGem", gem, red);
    return made;
}
} // namespace PiercingKit
