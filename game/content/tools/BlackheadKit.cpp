/*
 * Builds blackhead pieces and a tweezer from ellipsoids and tubes at run time. Both template
 * getters go through one lazily filled static set, so the first call to either builds small and
 * large pieces together, and later calls return the same objects while their holder lives. The
 * tweezer is not cached: each call makes a new root with its own animator controller. Model and
 * animation are tied together by the blade names, the hinge pivot and the open angle, so a change
 * to one of these has to be made on both sides.
 */
#include "game/content/tools/BlackheadKit.h"

#include "engine/physics/SphereCollider.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/AnimatorController.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/tools/ToolArt.h"

#include <glm/geometric.hpp>

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace
{
// Degrees each blade turns about the hinge, in opposite directions, so the open blades stand 8
// degrees apart.
constexpr float kOpenAngle = 4.f;
// The hinge, up and to the right of the tip and a little toward the camera.
const Vector3 kHinge{0.2f, 0.5f, -0.12f};

// The holder doubles as the "already built" flag for both lists.
struct Templates
{
    engine::Ref<engine::GameObject> holder;
    std::vector<engine::Ref<engine::GameObject>> minor, major;
};

Templates& Built()
{
    static Templates templates;
    // Once the holder no longer refers to an object, its children are taken as lost too and the
    // whole set is built again.
    if (templates.holder)
        return templates;
    // Drops the old references first; without this a rebuild would append, leaving six small
    // entries with three stale ones in front.
    templates = {};
    engine::GameObject* holder = ToolArt::Template("Blackheads");
    templates.holder = holder;
    const Color minorColors[] = {{0.2f, 0.12f, 0.08f}, {0.14f, 0.09f, 0.07f}, {0.27f, 0.17f, 0.11f}};
    const Vector3 minorRadii[] = {{0.0075f, 0.0018f, 0.0075f}, {0.006f, 0.0015f, 0.0085f}, {0.0085f, 0.002f, 0.0065f}};
    for (int i = 0; i < 3; ++i)
    {
        engine::GameObject* disc = engine::GameObject::Create("SmallBlackhead" + std::to_string(i), holder->GetTransform());
        MeshBuilder mesh;
        // Lifted by 0.4 of its half height, so the disc shows above the skin while its lower edge
        // stays sunk: the first spans about -0.0011 to 0.0025 along the up axis.
        mesh.AddEllipsoid(Vector3(0.f, minorRadii[i].y * 0.4f, 0.f), minorRadii[i], 6, 10);
        SceneParts::AddMesh(disc, mesh.Build("SmallBlackhead" + std::to_string(i)),
                            {SceneParts::NewMaterial(engine::BuiltinShaders::Unlit, "SmallBlackhead", minorColors[i])});
        templates.minor.emplace_back(disc);
    }
    const Color majorColors[] = {{0.09f, 0.06f, 0.05f}, {0.16f, 0.1f, 0.07f}};
    for (int i = 0; i < 2; ++i)
    {
        engine::GameObject* dome = engine::GameObject::Create("MajorBlackhead" + std::to_string(i), holder->GetTransform());
        dome->SetTag("Blackhead");
        MeshBuilder base, top;
        // A raised skin-coloured rim with the dark plug on top.
        base.AddEllipsoid(Vector3(0.f), Vector3(0.021f, 0.008f, 0.021f), 8, 14);
        // The plug tops out at 0.0135 against the rim's 0.008. The second look is wider along x
        // only (0.0145), which makes it slightly oval.
        top.AddEllipsoid(Vector3(0.f, 0.006f, 0.f), Vector3(0.0125f + 0.002f * float(i), 0.0075f, 0.0125f), 8, 14);
        SceneParts::AddMesh(engine::GameObject::Create("Rim", dome->GetTransform()), base.Build("BlackheadRim"),
                            {SceneParts::NewMaterial(engine::BuiltinShaders::Standard, "BlackheadRim", Color(0.86f, 0.62f, 0.52f))});
        SceneParts::AddMesh(engine::GameObject::Create("Plug", dome->GetTransform()), top.Build("BlackheadPlug"),
                            {SceneParts::NewMaterial(engine::BuiltinShaders::Standard, "BlackheadPlug", majorColors[i])});
        auto* trigger = dome->AddComponent<engine::SphereCollider>();
        // Reaches past the rim's 0.021, so a touch just beside the dome still counts.
        trigger->SetRadius(0.03f);
        trigger->SetIsTrigger(true);
        templates.major.emplace_back(dome);
    }
    return templates;
}

std::shared_ptr<engine::AnimatorController> TweezerController()
{
    auto controller = std::make_shared<engine::AnimatorController>("BlackheadTweezer");
    controller->AddParameter("picking", engine::AnimatorControllerParameterType::Bool);
    // A still pose: two equal keys hold the angle for the state's half second. The visible
    // movement comes from the transitions blending between poses.
    auto pose = [](const char* name, float angle)
    {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        engine::AnimationCurve left, right;
        left.AddKey(0.f, angle);
        left.AddKey(0.5f, angle);
        right.AddKey(0.f, -angle);
        right.AddKey(0.5f, -angle);
        // Curves find their target by object name below the animator, so these must match the
        // names given to the blades in TweezerModel.
        clip->SetCurve("BladeL", engine::AnimationBindingType::Transform, "localEulerAngles.z", left);
        clip->SetCurve("BladeR", engine::AnimationBindingType::Transform, "localEulerAngles.z", right);
        clip->SetLooping(true);
        return clip;
    };
    controller->AddState(0, "Open", 0.5f, true, pose("Open", kOpenAngle));
    controller->AddState(0, "Picking", 0.5f, true, pose("Picking", 0.f));
    engine::AnimatorStateTransition close;
    close.destination = "Picking";
    close.conditions = {{engine::AnimatorConditionMode::If, "picking", 0.f}};
    close.duration = 0.08f;
    controller->AddTransition(0, "Open", close);
    // Copies the 0.08 blend time as well, so opening takes as long as closing.
    engine::AnimatorStateTransition open = close;
    open.destination = "Open";
    open.conditions = {{engine::AnimatorConditionMode::IfNot, "picking", 0.f}};
    controller->AddTransition(0, "Picking", open);
    return controller;
}
} // namespace

namespace BlackheadKit
{
const std::vector<engine::Ref<engine::GameObject>>& MinorTemplates()
{
    return Built().minor;
}

const std::vector<engine::Ref<engine::GameObject>>& MajorTemplates()
{
    return Built().major;
}

engine::GameObject* TweezerModel(const std::string& name, const std::shared_ptr<engine::Material>& metal)
{
    engine::GameObject* root = ToolArt::Template(name);
    const Vector3 toTip = -kHinge;
    const Vector3 along = glm::normalize(toTip);
    // Perpendicular to the blade and to z, the axis the blades turn about, so the spread lies in
    // the plane they open in.
    const Vector3 side = glm::normalize(glm::cross(along, Vector3(0.f, 0.f, 1.f)));
    for (int blade = 0; blade < 2; ++blade)
    {
        const float s = blade == 0 ? 1.f : -1.f;
        engine::GameObject* object = engine::GameObject::Create(blade == 0 ? "BladeL" : "BladeR", root->GetTransform());
        // The pivot sits at the hinge and the mesh is laid out from there to -kHinge, which brings
        // the tip back to the root's origin when the angle is 0.
        object->GetTransform()->SetLocalPosition(kHinge);
        // Same angle as the "Open" pose, so nothing jumps when the animator takes over.
        object->GetTransform()->SetLocalEulerAngles(Vector3(0.f, 0.f, s * kOpenAngle));
        MeshBuilder mesh;
        std::vector<Vector3> centres;
        std::vector<Vector2> radii;
        for (int i = 0; i <= 12; ++i)
        {
            const float t = float(i) / 12.f;
            // Spread apart from the hinge, the two meet again at the tip, which bends in a little.
            const float spread = 0.018f * std::sin(t * 3.14159f * 0.9f) + 0.002f;
            // The offset from the centre line is 0.002 at the hinge, about 0.02 just past the
            // middle and about 0.0076 at the tip.
            centres.push_back(toTip * t + side * (s * spread));
            // Tapers from 0.024 to 0.0072 along the blade, while the thickness goes from 0.006 to
            // 0.0036.
            const float width = 0.024f * (1.f - 0.7f * t);
            radii.emplace_back(width, 0.006f * (1.f - 0.4f * t));
        }
        mesh.AddTube(centres, radii, 10);
        SceneParts::AddMesh(object, mesh.Build(name + "Blade"), {metal});
    }
    MeshBuilder hinge;
    // Set back a little from the pivot, away from the tip, to cover the blades' upper ends.
    hinge.AddEllipsoid(kHinge + along * -0.012f, Vector3(0.026f, 0.03f, 0.012f), 8, 12);
    SceneParts::AddMesh(engine::GameObject::Create("Hinge", root->GetTransform()), hinge.Build(name + "Hinge"), {metal});
    root->AddComponent<engine::Animator>()->SetController(TweezerController());
    return root;
}
} // namespace BlackheadKit
