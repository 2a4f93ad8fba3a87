#include "game/content/tools/NailKit.h"

#include "engine/math/QuaternionMath.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/AnimationClip.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/AnimatorController.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/levelart/DataAssets.h"
#include "game/content/tools/ToolArt.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/tools/framework/NormalProcedure.h"
#include "game/tools/nails/HandView.h"
#include "game/tools/nails/NailCutter.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace Shaders = engine::BuiltinShaders;

namespace
{
// The hand is built life-size in metres and scaled up to the clipper's world.
constexpr float kHandScale = 14.f;
constexpr float kFingerRadius = 0.0085f;
constexpr float kJawOpenAngle = 9.f;

struct Finger
{
    const char* name;
    float x, length, radius, yaw;
};
// Thumb to little finger, left to right as the player sees the back of a right hand.
const Finger kFingers[] = {{"Thumb", -0.05f, 0.055f, 0.0105f, -22.f},
                           {"Index", -0.031f, 0.076f, kFingerRadius, -3.f},
                           {"Middle", -0.01f, 0.086f, kFingerRadius, 0.f},
                           {"Ring", 0.011f, 0.08f, 0.0082f, 3.f},
                           {"Little", 0.031f, 0.064f, 0.0072f, 8.f}};
// The middle finger's base: after its cut the later nails wait for the next release.
constexpr int kLastNailFinger = 2;

std::shared_ptr<engine::Material> Skin(const std::string& name, const Color& color, float smoothness)
{
    auto material = SceneParts::NewMaterial(Shaders::Standard, name, color);
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

// One finger: two jointed segments bending down a little toward the tip, the nail on top of the
// end segment with its tip reaching past the fingertip.
void BuildFinger(engine::Transform* hand, engine::Transform* nails, const Finger& finger, int index,
                 const std::shared_ptr<engine::Material>& skin, const std::shared_ptr<engine::Material>& nailMaterial,
                 const std::shared_ptr<engine::Material>& tipMaterial,
                 HandView& view)
{
    const engine::Quaternion yaw = engine::QuaternionMath::Euler(0.f, finger.yaw, 0.f);
    GameObject* root = SceneParts::Child(hand, finger.name, Vector3(finger.x, 0.f, index == 0 ? -0.035f : 0.f), yaw);
    const float first = finger.length * 0.55f, second = finger.length - first;
    MeshBuilder near, far;
    near.AddTube({Vector3(0.f), Vector3(0.f, 0.f, first)}, {Vector2(finger.radius * 1.08f), Vector2(finger.radius)}, 14, false);
    SceneParts::AddMesh(SceneParts::Child(root->GetTransform(), "Proximal"), near.Build(std::string(finger.name) + "Proximal"), {skin});
    GameObject* joint = SceneParts::Child(root->GetTransform(), "Joint", Vector3(0.f, 0.f, first),
                                          engine::QuaternionMath::Euler(6.f, 0.f, 0.f));
    far.AddTube({Vector3(0.f, 0.f, -0.004f), Vector3(0.f, 0.f, second)}, {Vector2(finger.radius * 1.02f), Vector2(finger.radius * 0.92f)}, 14, false);
    far.AddEllipsoid(Vector3(0.f, 0.f, second), Vector3(finger.radius * 0.92f), 8, 14);
    SceneParts::AddMesh(SceneParts::Child(joint->GetTransform(), "Distal"), far.Build(std::string(finger.name) + "Distal"), {skin});

    // The nails live under the nail container, placed where the fingertip is in the world.
    const engine::Transform* tip = joint->GetTransform();
    // The base sits on the fingertip, the tip reaching a little past its end.
    const float nailStart = second - 0.0062f;
    NailView nail;
    for (int part = 0; part < 2; ++part)
    {
        const std::string name = part == 0 ? (index == kLastNailFinger ? std::string("Base-Nail-High-Var002")
                                                                        : "Base-Nail-" + std::string(finger.name))
                                            : "Tip-Nail-" + std::string(finger.name);
        GameObject* object = SceneParts::Child(nails, name);
        object->GetTransform()->SetPositionAndRotation(
            tip->TransformPoint(Vector3(0.f, finger.radius * 0.82f, nailStart)), tip->Rotation());
        object->GetTransform()->SetLocalScale(Vector3(finger.radius / kFingerRadius));
        auto* filter = object->AddComponent<engine::MeshFilter>();
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({part == 0 ? nailMaterial : tipMaterial});
        auto* collider = object->AddComponent<engine::MeshCollider>();
        (part == 0 ? nail.baseMeshView : nail.tipMeshView) = filter;
        (part == 0 ? nail.baseCollider : nail.tipCollider) = collider;
    }
    view.m_Nails.push_back(nail);
}

std::shared_ptr<engine::AnimatorController> ClipperController()
{
    auto controller = std::make_shared<engine::AnimatorController>("NailClipper");
    controller->AddParameter("Cut", engine::AnimatorControllerParameterType::Trigger);
    auto pose = [](const char* name, float angle, float length) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        engine::AnimationCurve jaw;
        jaw.AddKey(0.f, angle);
        jaw.AddKey(length, angle);
        clip->SetCurve("UpperJaw", engine::AnimationBindingType::Transform, "localEulerAngles.x", jaw);
        return clip;
    };
    controller->AddState(0, "Open", 0.5f, true, pose("Open", -kJawOpenAngle, 0.5f));
    controller->AddState(0, "Cut", 0.25f, false, pose("Cut", 0.f, 0.25f));
    engine::AnimatorStateTransition close;
    close.destination = "Cut";
    close.conditions = {{engine::AnimatorConditionMode::If, "Cut", 0.f}};
    close.duration = 0.06f;
    controller->AddTransition(0, "Open", close);
    engine::AnimatorStateTransition reopen;
    reopen.destination = "Open";
    reopen.hasExitTime = true;
    reopen.exitTime = 1.f;
    reopen.duration = 0.12f;
    controller->AddTransition(0, "Cut", reopen);
    return controller;
}

// Seen from above: the lever, a long rounded plate with a ring near its tail, over two curved
// jaws whose edges meet across the clipper's front (its origin, along x); a pin joins them.
void BuildClipperModel(GameObject* clipper)
{
    const auto steel = ToolArt::Metal("ClipperSteel", ToolArt::Steel);
    const auto lever = ToolArt::Metal("ClipperLever", Color(0.62f, 0.64f, 0.7f));
    const auto dark = Skin("ClipperShadow", Color(0.25f, 0.26f, 0.3f), 0.6f);
    for (int jaw = 0; jaw < 2; ++jaw)
    {
        const float s = jaw == 0 ? 1.f : -1.f;
        // Each jaw turns about the hinge at the back; the upper one is the one that closes.
        GameObject* hinge = SceneParts::Child(clipper->GetTransform(), jaw == 0 ? "UpperJaw" : "LowerJaw", Vector3(0.f, 0.f, -0.62f),
                                              engine::QuaternionMath::Euler(jaw == 0 ? -kJawOpenAngle : 0.f, 0.f, 0.f));
        MeshBuilder plate;
        std::vector<Vector3> centres;
        std::vector<Vector2> radii;
        for (int i = 0; i <= 12; ++i)
        {
            const float t = float(i) / 12.f;
            // Bowed: the jaws part toward the middle and meet again at the edge.
            centres.emplace_back(0.f, s * (0.035f * std::sin(t * 3.14159f) + 0.006f), 0.62f * t);
            radii.emplace_back(0.085f + 0.025f * std::sin(t * 3.14159f * 0.5f), 0.01f);
        }
        plate.AddTube(centres, radii, 14);
        SceneParts::AddMesh(SceneParts::Child(hinge->GetTransform(), "Plate"), plate.Build(jaw == 0 ? "UpperJaw" : "LowerJaw"), {steel});
    }
    MeshBuilder pin, bar, ring;
    pin.AddTube({Vector3(0.f, -0.06f, -0.5f), Vector3(0.f, 0.12f, -0.5f)}, {Vector2(0.028f), Vector2(0.028f)}, 14);
    SceneParts::AddMesh(SceneParts::Child(clipper->GetTransform(), "Pin"), pin.Build("ClipperPin"), {dark});
    // The lever rises from the pin and runs back past the jaws' hinge to a rounded tail.
    bar.AddTube({Vector3(0.f, 0.1f, -0.46f), Vector3(0.f, 0.14f, -0.7f), Vector3(0.f, 0.12f, -1.0f), Vector3(0.f, 0.09f, -1.12f)},
                {Vector2(0.07f, 0.012f), Vector2(0.085f, 0.014f), Vector2(0.08f, 0.013f), Vector2(0.05f, 0.01f)}, 16);
    SceneParts::AddMesh(SceneParts::Child(clipper->GetTransform(), "Lever"), bar.Build("ClipperLever"), {lever});
    ring.AddTube({Vector3(0.f, 0.135f, -0.99f), Vector3(0.f, 0.155f, -0.99f)}, {Vector2(0.025f), Vector2(0.025f)}, 14);
    SceneParts::AddMesh(SceneParts::Child(clipper->GetTransform(), "Ring"), ring.Build("ClipperRing"), {dark});
}
} // namespace

namespace NailKit
{
NormalProcedure* Build(GameplayWorldRefs& world, engine::Transform* container)
{
    GameObject* handObject = GameObject::Create("Hand", container);
    handObject->GetTransform()->SetPosition(HandPosition);
    handObject->GetTransform()->SetLocalScale(Vector3(kHandScale));
    auto* view = handObject->AddComponent<HandView>();
    view->m_NailRefs = DataAssets::NailLevels();
    const auto skin = Skin("HandSkin", Color(0.96f, 0.78f, 0.66f), 0.2f);
    // The nail bed pink, its free edge white, both glossy.
    const auto nail = Skin("Nail", Color(0.93f, 0.62f, 0.66f), 0.8f);
    const auto tip = Skin("NailTip", Color(0.99f, 0.96f, 0.93f), 0.8f);
    view->m_NailMaterials = {nail, tip};
    MeshBuilder palm;
    palm.AddEllipsoid(Vector3(0.f, 0.f, -0.045f), Vector3(0.047f, 0.013f, 0.052f), 10, 20);
    palm.AddTube({Vector3(0.f, 0.f, -0.09f), Vector3(0.f, 0.f, -0.14f)}, {Vector2(0.03f, 0.014f), Vector2(0.028f, 0.013f)}, 14);
    SceneParts::AddMesh(SceneParts::Child(handObject->GetTransform(), "Palm"), palm.Build("HandPalm"), {skin});
    GameObject* nails = SceneParts::Child(handObject->GetTransform(), "Nails");
    world.m_NailContainer = nails->GetTransform();
    for (int i = 0; i < 5; ++i)
        BuildFinger(handObject->GetTransform(), nails->GetTransform(), kFingers[i], i, skin, nail, tip, *view);
    view->SetNailMesh(view->m_NailRefs->GetNailModel(0));
    world.m_HandView = view;

    GameObject* procedureObject = GameObject::Create("NailCutting", container);
    auto* procedure = procedureObject->AddComponent<NormalProcedure>();
    GameObject* toolObject = SceneParts::Child(procedureObject->GetTransform(), "NailCutter");
    // Facing the player: its back, where cut pieces are flung, points past the fingertips.
    toolObject->GetTransform()->SetRotation(engine::QuaternionMath::Euler(0.f, 180.f, 0.f));
    auto* cutter = toolObject->AddComponent<NailCutter>();
    cutter->m_NailLevelsRefs = view->m_NailRefs;
    cutter->m_MovementSpeed = 3.f;
    GameObject* clipper = SceneParts::Child(procedureObject->GetTransform(), "Clipper", Vector3(0.7f, HandPosition.y + 0.2f, -12.4f));
    GameObject* model = SceneParts::Child(clipper->GetTransform(), "Model");
    BuildClipperModel(model);
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(ClipperController());
    cutter->m_Animator = animator;
    cutter->m_NailCutterTransform = clipper->GetTransform();
    cutter->m_Tool = clipper->GetTransform();
    // The cutting plane's normal points from the edge back toward the palm: that side stays.
    cutter->m_CutPoint = SceneParts::Child(clipper->GetTransform(), "CutPoint")->GetTransform();
    cutter->m_LookTarget = SceneParts::Child(procedureObject->GetTransform(), "LookTarget",
                                             Vector3(0.f, clipper->GetTransform()->Position().y, -200.f))->GetTransform();
    procedure->m_Tool = cutter;
    // Hidden until the nail step is shown.
    handObject->SetActive(false);
    procedureObject->SetActive(false);
    return procedure;
}
} // namespace NailKit
