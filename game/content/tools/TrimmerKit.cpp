/*
 * Builds the slot of the hair-cutting tools: an eyebrow trimmer with its follow-up tweezer, and a
 * beard trimmer, all under one procedure. Each tool has a moving part that carries a kinematic
 * body, and below it a visible model and the colliders as separate branches, so a skin can replace
 * the model without touching the physics. The model functions are public because the skin
 * catalogue builds its templates with them. They share one convention: the cutting end is near the
 * origin and the handle runs along negative z, with positive y as the top.
 */
#include "game/content/tools/TrimmerKit.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/math/QuaternionMath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/character/CustomerLayout.h"
#include "game/content/tools/ToolArt.h"
#include "game/content/tools/ToolScene.h"
#include "game/tools/framework/TrimmerProcedure.h"
#include "game/tools/trimmers/BeardTrimmer.h"
#include "game/tools/trimmers/EyebrowTrimmer.h"
#include "game/tools/trimmers/EyebrowTweezer.h"

#include <cmath>
#include <glm/geometric.hpp>

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace Shaders = engine::BuiltinShaders;

namespace
{
const Vector3 kFace = CustomerLayout::FaceCentre;
// The tools wait a little right of the face's middle: further out the camera rig would turn
// after them (its dead band reaches 0.33 to the right).
constexpr float kDepth = ToolScene::ToolDepth;
// Cutting bodies run along the view (z) so they meet the hair at any depth of the face.
constexpr float kReach = 3.f;
// The face's framing spans y down to about -3.9; the tools' box reaches down to it.
const Vector3 kBoxLowerOffset{0.f, 2.f, 0.f};
// Plastic: lit and a little glossy.
std::shared_ptr<engine::Material> Plastic(const std::string& name, const Color& color)
{
    auto material = SceneParts::NewMaterial(Shaders::Standard, name, color);
    material->SetFloat("_Smoothness", 0.5f);
    return material;
}

// The pose a model rests in beside the face, cutting end down and to the left, top toward the
// camera, as it would point at the look target; the held tool turns it from there.
const engine::Quaternion& RestPose()
{
    // The model's z axis, its cutting end, is turned toward (-0.4, -0.92, 0), and its y axis
    // toward negative z, the camera. Details meant to be seen, such as the button and the comb
    // guard, therefore sit on the positive y side.
    static const engine::Quaternion pose =
        engine::QuaternionMath::LookRotation(glm::normalize(Vector3(-0.4f, -0.92f, 0.f)), Vector3(0.f, 0.f, -1.f));
    return pose;
}

// Each model in this kit starts from this root, so the parts below it can be laid out along plain
// axes and take the rest pose from here.
GameObject* ModelRoot(engine::Transform* parent, const std::string& name)
{
    return SceneParts::Child(parent, name, Vector3(0.f), RestPose());
}

// The name serves both the child object and its mesh.
void AddPart(GameObject* parent, const std::string& name, const MeshBuilder& mesh, const std::shared_ptr<engine::Material>& material)
{
    SceneParts::AddMesh(SceneParts::Child(parent->GetTransform(), name), mesh.Build(name), {material});
}

// A kinematic body with one capsule along z: a trigger, or a solid rim that hears collisions
// (a solid side needs a body moved by physics, so the rim's body is dynamic and frozen).
engine::Rigidbody* CuttingBody(engine::Transform* parent, const std::string& name, float radius, bool trigger)
{
    GameObject* object = SceneParts::Child(parent, name);
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    // The order of the two cases matters to the callers: a trigger follows the tool as a kinematic
    // body, while the solid rim stays dynamic with its motion frozen, so physics neither pushes
    // nor turns it.
    if (trigger)
        body->SetIsKinematic(true);
    else
        body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    auto* capsule = object->AddComponent<engine::CapsuleCollider>();
    capsule->SetDirection(2);
    capsule->SetRadius(radius);
    capsule->SetHeight(kReach);
    capsule->SetIsTrigger(trigger);
    return body;
}

// Hands the body back through the reference, because callers store it in the tool's
// m_ToolRigidbody as well as needing the object. Kinematic without gravity: the part moves only as
// code moves it.
GameObject* MovingPart(engine::Transform* parent, const std::string& name, const Vector3& at, engine::Rigidbody*& body)
{
    GameObject* part = SceneParts::Child(parent, name, at);
    body = part->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    return part;
}

// Besides the guide points this sets m_Tool, the part that moves, which ToolScene::Place leaves to
// its callers.
void Place(AbstractTool& tool, engine::Transform* part, const Vector3& start, const Vector3& look)
{
    engine::Transform* parent = tool.GetTransform();
    tool.m_Tool = part;
    tool.m_StartPoint = SceneParts::Child(parent, "StartPoint", start)->GetTransform();
    tool.m_LookTarget = SceneParts::Child(parent, "LookTarget", look)->GetTransform();
    tool.centerOffsetNegative = kBoxLowerOffset;
}

// Inactive at first; the effect plays on awake, so activating the object starts it.
GameObject* Trail(engine::Transform* parent)
{
    GameObject* trail = SceneParts::Child(parent, "GoldenTrail");
    ToolArt::AddGoldenTrail(trail);
    trail->SetActive(false);
    return trail;
}

// The cutting bodies of a trimmer: the extra-hair and final-hair triggers at the teeth and the
// margin just around them.
void TrimmerBodies(TrimmerTool& tool, engine::Transform* part, float radius)
{
    GameObject* colliders = SceneParts::Child(part, "Colliders");
    tool.rb_ExtraHair = CuttingBody(colliders->GetTransform(), "ExtraHair", radius, true);
    tool.rb_FinalHair = CuttingBody(colliders->GetTransform(), "FinalHair", radius * 0.8f, true);
    tool.rb_CuttingMargin = CuttingBody(colliders->GetTransform(), "CuttingMargin", radius * 1.25f, false);
    // Switched off as a group, so that a waiting tool cuts nothing; the tool gets the group
    // through m_Colliders.
    colliders->SetActive(false);
    tool.m_Colliders = colliders;
}

EyebrowTweezer* BuildTweezer(engine::Transform* procedure)
{
    GameObject* object = SceneParts::Child(procedure, "EyebrowTweezer");
    auto* tweezer = object->AddComponent<EyebrowTweezer>();
    engine::Rigidbody* body = nullptr;
    GameObject* part = MovingPart(object->GetTransform(), "Tweezer", Vector3(2.6f, kFace.y + 0.2f, kDepth), body);
    tweezer->m_ToolRigidbody = body;
    // The tweezer has a single capsule, placed on the moving part itself next to its body, with no
    // separate group to switch off. The part is not tilted by the model's rest pose, so the
    // capsule keeps running along the view.
    auto* tips = part->AddComponent<engine::CapsuleCollider>();
    tips->SetDirection(2);
    tips->SetRadius(0.035f);
    tips->SetHeight(kReach);
    tips->SetIsTrigger(true);
    const auto steel = ToolArt::Metal("TweezerSteel", ToolArt::Steel);
    GameObject* model = TrimmerKit::TweezerModel(part->GetTransform(), "DefaultSkin", steel);
    tweezer->m_ToolModel = model->GetTransform();
    // Relies on TweezerModel adding "Blades" as the first child, ahead of "Hinge". Any part added
    // before it there would make this pick the wrong object.
    tweezer->m_TweezerModel = model->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    tweezer->m_GoldenTrailParticle = Trail(part->GetTransform())->GetTransform();
    // No burst particles are set up: the count is 0.
    tweezer->m_HairTweezParticle = ToolArt::AddPuff(SceneParts::Child(object->GetTransform(), "PluckPuff"), Color(1.f, 1.f, 1.f, 0.85f), 0, 0.07f);
    Place(*tweezer, part->GetTransform(), Vector3(0.3f, kFace.y - 0.05f, kDepth), kFace + Vector3(-2.5f, -6.f, 0.f));
    // Hidden at first, as it is the second step of the eyebrow work; the trimmer reaches it
    // through m_Tweezer.
    object->SetActive(false);
    return tweezer;
}

EyebrowTrimmer* BuildEyebrowTrimmer(engine::Transform* procedure)
{
    GameObject* object = SceneParts::Child(procedure, "EyebrowTrimmer");
    auto* trimmer = object->AddComponent<EyebrowTrimmer>();
    engine::Rigidbody* body = nullptr;
    // Parked at x = 2.6, to the right of the start point at 0.3 that Place sets below.
    GameObject* part = MovingPart(object->GetTransform(), "Trimmer", Vector3(2.6f, kFace.y + 0.4f, kDepth), body);
    trimmer->m_ToolRigidbody = body;
    const auto plastic = Plastic("EyebrowTrimmerBody", Color(0.86f, 0.36f, 0.55f));
    GameObject* model = TrimmerKit::EyebrowTrimmerModel(part->GetTransform(), "DefaultSkin", plastic);
    trimmer->m_ToolModel = model->GetTransform();
    // Lists only the body's plastic. The head and button get materials of their own inside
    // EyebrowTrimmerModel, and those are not in this list.
    trimmer->toolMaterials = {plastic};
    TrimmerBodies(*trimmer, part->GetTransform(), 0.028f);
    trimmer->m_GoldenTrailParticle = Trail(part->GetTransform())->GetTransform();
    trimmer->m_EyebrowParticle = ToolArt::AddPuff(SceneParts::Child(object->GetTransform(), "HairBits"), Color(0.16f, 0.11f, 0.08f), 0, 0.025f);
    Place(*trimmer, part->GetTransform(), Vector3(0.3f, kFace.y + 0.72f, kDepth), kFace + Vector3(-2.5f, -6.f, 0.f));
    // The tweezer becomes a sibling of the trimmer, not its child, so hiding one of them does not
    // hide the other.
    trimmer->m_Tweezer = BuildTweezer(procedure);
    return trimmer;
}

BeardTrimmer* BuildBeardTrimmer(engine::Transform* procedure)
{
    GameObject* object = SceneParts::Child(procedure, "BeardTrimmer");
    auto* trimmer = object->AddComponent<BeardTrimmer>();
    engine::Rigidbody* body = nullptr;
    GameObject* part = MovingPart(object->GetTransform(), "Clipper", Vector3(2.6f, kFace.y - 0.4f, kDepth), body);
    trimmer->m_ToolRigidbody = body;
    GameObject* model = TrimmerKit::BeardTrimmerModel(part->GetTransform(), "DefaultSkin");
    trimmer->m_ToolModel = model->GetTransform();
    // Collects the materials from the finished model, because BeardTrimmerModel makes them itself
    // and returns only the object. There are three parts with one material each, so the list ends
    // up with three entries and needs no check for duplicates.
    for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>(true))
        for (const auto& material : renderer->SharedMaterials())
            trimmer->toolMaterials.push_back(material);
    // About four times the eyebrow trimmer's radius, to suit the wider blade: the margin comes to
    // 0.1375 and the final-hair trigger to 0.088.
    TrimmerBodies(*trimmer, part->GetTransform(), 0.11f);
    trimmer->m_GoldenTrailParticle = Trail(part->GetTransform())->GetTransform();
    trimmer->m_EyebrowParticle = ToolArt::AddPuff(SceneParts::Child(object->GetTransform(), "HairBits"), Color(0.16f, 0.11f, 0.08f), 0, 0.03f);
    Place(*trimmer, part->GetTransform(), Vector3(0.3f, kFace.y - 0.6f, kDepth), kFace + Vector3(-2.5f, -6.f, 0.f));
    return trimmer;
}
} // namespace

namespace TrimmerKit
{
GameObject* EyebrowTrimmerModel(engine::Transform* parent, const std::string& name, const std::shared_ptr<engine::Material>& body)
{
    GameObject* root = ModelRoot(parent, name);
    const auto silver = ToolArt::Metal(name + "Head", ToolArt::Steel);
    const auto dark = Plastic(name + "Button", Color(0.16f, 0.16f, 0.18f));
    MeshBuilder pen;
    // The handle runs back from z = -0.22 and the head's tube starts at -0.24, so the two overlap
    // by 0.02 and leave no gap between the parts.
    pen.AddTube({Vector3(0.f, 0.f, -0.22f), Vector3(0.f, 0.f, -0.5f), Vector3(0.f, 0.f, -1.2f), Vector3(0.f, 0.f, -1.45f)},
                {Vector2(0.07f), Vector2(0.085f), Vector2(0.085f), Vector2(0.072f)}, 20);
    pen.AddEllipsoid(Vector3(0.f, 0.f, -1.45f), Vector3(0.072f, 0.072f, 0.05f), 8, 20);
    AddPart(root, "Body", pen, body);
    MeshBuilder head;
    head.AddTube({Vector3(0.f, 0.f, -0.24f), Vector3(0.f, 0.f, -0.06f)}, {Vector2(0.066f), Vector2(0.042f)}, 20);
    head.AddBox(Vector3(0.f, 0.f, -0.03f), Vector3(0.058f, 0.022f, 0.045f));
    // The comb of the cutting head: fine teeth across the tip.
    for (int i = 0; i < 9; ++i)
        head.AddBox(Vector3(-0.048f + 0.012f * float(i), 0.f, 0.03f), Vector3(0.0035f, 0.014f, 0.022f));
    AddPart(root, "Head", head, silver);
    MeshBuilder button;
    button.AddEllipsoid(Vector3(0.f, 0.08f, -0.62f), Vector3(0.03f, 0.012f, 0.07f), 6, 12);
    AddPart(root, "Button", button, dark);
    return root;
}

// Makes both blades as one skinned mesh with an "Open" blend shape. The unshaped mesh is the
// closed tweezer, and weight 100 moves each blade outward.
GameObject* TweezerModel(engine::Transform* parent, const std::string& name, const std::shared_ptr<engine::Material>& metal)
{
    GameObject* root = ModelRoot(parent, name);
    GameObject* blades = SceneParts::Child(root->GetTransform(), "Blades");
    MeshBuilder mesh;
    constexpr float kLength = 1.1f;
    std::vector<float> along; // 0 at the hinge, 1 at the tips, per vertex
    for (int side = -1; side <= 1; side += 2)
    {
        std::vector<Vector3> centres;
        std::vector<Vector2> radii;
        for (int i = 0; i <= 14; ++i)
        {
            // Here t runs from 0 at the hinge (z = -1.1) to 1 at the tips (z = 0), in 15 rings.
            // The spread starts at 0, is widest at about 0.053 near t = 0.6, and narrows to about
            // 0.029 at the tips.
            const float t = float(i) / 14.f;
            // From the hinge the blades spread, then slant back in to meet at the tips.
            const float spread = 0.05f * std::sin(t * 3.14159f * 0.85f) + 0.006f * t;
            centres.emplace_back(float(side) * spread, 0.f, -kLength * (1.f - t));
            radii.emplace_back(0.022f * (1.f - 0.7f * t) + 0.004f, 0.006f);
        }
        // Marks where this blade's vertices begin, so that the loop after AddTube covers just the
        // ones it added. `along` then has one entry per vertex in mesh order, which the blend
        // shape below depends on.
        const int first = mesh.VertexCount();
        mesh.AddTube(centres, radii, 8);
        for (int v = first; v < mesh.VertexCount(); ++v)
            along.push_back(1.f + mesh.Vertex(v).z / kLength);
    }
    // Kept out of the blade mesh, so the "Open" shape does not move it; it covers the place where
    // the two blades start.
    MeshBuilder hinge;
    hinge.AddEllipsoid(Vector3(0.f, 0.f, -kLength), Vector3(0.035f, 0.012f, 0.04f), 6, 12);
    std::shared_ptr<engine::Mesh> built = mesh.Build(name + "Blades");
    std::vector<Vector3> open(size_t(built->VertexCount()), Vector3(0.f));
    for (int v = 0; v < built->VertexCount(); ++v)
    {
        // The tubes' ends may reach behind the hinge, where the value is negative; squaring it
        // would open those vertices slightly, so they are held at 0.
        const float t = std::max(0.f, along[size_t(v)]);
        // The offset grows with the square of t: nothing at the hinge, 0.0175 halfway and 0.07 at
        // the tips, which bends the blades rather than shearing them. The side is read from the
        // sign of x. Close to the hinge a blade overlaps x = 0 and some vertices go the other way,
        // but there t is below about 0.2 and the shift under 0.003.
        open[size_t(v)] = Vector3((built->Vertices()[size_t(v)].x >= 0.f ? 1.f : -1.f) * 0.07f * t * t, 0.f, 0.f);
    }
    built->AddBlendShapeFrame("Open", 100.f, std::move(open));
    auto* renderer = blades->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(built);
    renderer->SetSharedMaterials({metal});
    // Authored open, as the tweezer waits.
    renderer->SetBlendShapeWeight(0, 100.f);
    AddPart(root, "Hinge", hinge, metal);
    return root;
}

GameObject* BeardTrimmerModel(engine::Transform* parent, const std::string& name)
{
    GameObject* root = ModelRoot(parent, name);
    const auto black = Plastic(name + "Body", Color(0.07f, 0.07f, 0.08f));
    const auto silver = ToolArt::Metal(name + "Blade", ToolArt::Steel);
    const auto guard = Plastic(name + "Guard", Color(0.28f, 0.29f, 0.31f));
    MeshBuilder body;
    body.AddTube({Vector3(0.f, 0.f, -0.16f), Vector3(0.f, 0.f, -0.45f), Vector3(0.f, 0.f, -1.1f), Vector3(0.f, 0.f, -1.3f)},
                 {Vector2(0.17f, 0.1f), Vector2(0.15f, 0.11f), Vector2(0.13f, 0.1f), Vector2(0.1f, 0.08f)}, 20);
    AddPart(root, "Body", body, black);
    MeshBuilder blade;
    blade.AddBox(Vector3(0.f, 0.f, -0.06f), Vector3(0.2f, 0.03f, 0.07f));
    // Fifteen teeth 0.026 apart, from x = -0.182 to 0.182, centred on the blade.
    for (int i = 0; i < 15; ++i)
        blade.AddBox(Vector3(-0.182f + 0.026f * float(i), 0.f, 0.02f), Vector3(0.006f, 0.02f, 0.02f));
    AddPart(root, "Blade", blade, silver);
    // The comb guard: slanted plates over the blade.
    MeshBuilder comb;
    // Eleven plates 0.036 apart, from x = -0.18 to 0.18. They sit at y = 0.045, on the side that
    // faces the camera, and are tilted 25 degrees about x; the bar added after the loop joins them
    // at the back.
    for (int i = 0; i < 11; ++i)
        comb.AddBox(Vector3(-0.18f + 0.036f * float(i), 0.045f, 0.01f), Vector3(0.006f, 0.035f, 0.085f),
                    engine::QuaternionMath::Euler(-25.f, 0.f, 0.f));
    comb.AddBox(Vector3(0.f, 0.07f, -0.1f), Vector3(0.2f, 0.012f, 0.03f));
    AddPart(root, "Guard", comb, guard);
    return root;
}

TrimmerProcedure* Build(engine::Transform* container)
{
    GameObject* object = GameObject::Create("Tool1", container);
    auto* procedure = object->AddComponent<TrimmerProcedure>();
    // ToolScene::BuildProcedures files the procedure by this type, so it must be set before
    // returning.
    procedure->m_ToolType = ToolType::Tool1;
    // The braces evaluate from left to right, so the eyebrow trimmer is built first and sits at
    // index 0, the beard trimmer at index 1. The tweezer has no entry here; it is reached through
    // the eyebrow trimmer.
    procedure->m_Tools = {BuildEyebrowTrimmer(object->GetTransform()), BuildBeardTrimmer(object->GetTransform())};
    return procedure;
}
} // namespace TrimmerKit
