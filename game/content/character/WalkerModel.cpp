/*
 * Turns a customer template into a standing, walking figure. Build makes the template under a
 * temporary holder, borrows the materials of its seated parts, hides those parts and hands the
 * materials to StandingBody, which makes the new torso, legs and arms from simple meshes.
 * WalkerController supplies the animator with clips that find these parts by path, so the object
 * names in StandingBody and the paths in the clips must change together. The finished template is
 * then copied to the caller's parent, the holder is destroyed, and the copy gets its skin tone and
 * face setup.
 */
#include "game/content/character/WalkerModel.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/AnimationClip.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/AnimatorController.h"
#include "engine/render3d/Renderer.h"
#include "game/character/CharacterControls.h"
#include "game/character/walker/CharacterController_.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/character/CustomerLayout.h"
#include "game/content/character/CustomerTemplates.h"

#include <memory>
#include <string>
#include <vector>

using engine::Vector2;
using engine::Vector3;

namespace
{
using MaterialPtr = std::shared_ptr<engine::Material>;
constexpr float kNeckTop = 1.5f; // where the head bone sits when she stands

// Returns the first material set on a renderer at or below the named part, inactive ones included.
// The fallback comes back both when the part is missing and when none of its renderers has a
// material, so calls can be nested to try a second name.
MaterialPtr FirstMaterialUnder(engine::Transform* model, const char* name, MaterialPtr fallback)
{
    if (engine::Transform* part = model->Find(name))
        for (engine::Renderer* renderer : part->GetGameObject()->GetComponentsInChildren<engine::Renderer>(true))
            if (renderer->SharedMaterial())
                return renderer->SharedMaterial();
    return fallback;
}

// Makes a hinged limb whose origin is the joint and whose mesh hangs down -y from it. Turning the
// object therefore swings the whole limb about the joint, with its children following.
engine::GameObject* Limb(engine::Transform* parent, const char* name, const Vector3& joint, float length, float radius,
                         const MaterialPtr& material)
{
    engine::GameObject* limb = SceneParts::Child(parent, name, joint);
    MeshBuilder builder;
    // The far end is 15% thinner: a leg of radius 0.07 ends at 0.0595.
    builder.AddTube({Vector3(0.f), Vector3(0.f, -length, 0.f)}, {Vector2(radius), Vector2(radius * 0.85f)}, 12);
    builder.AddEllipsoid(Vector3(0.f), Vector3(radius), 6, 10); // the rounded joint
    SceneParts::AddMesh(limb, builder.Build(name), {material});
    return limb;
}

// A looping clip of localEulerAngles curves, each (path, axis, amplitude, phase in turns).
struct Swing
{
    // Path from the animator's object down to the moving part, such as "Model/ArmR/ForearmR".
    const char* path;
    const char* property;
    // The value the swing is centred on; with amplitude 0 the curve simply holds it.
    float rest;
    float amplitude;
    // In whole turns, so 0.5 moves a limb opposite to one at 0, and 0.25 starts at the top of the
    // swing.
    float phase;
};

// Samples one sine period per swing into a curve over the clip's length, whatever that length is.
std::shared_ptr<engine::AnimationClip> SwingClip(const char* name, float length, const std::vector<Swing>& swings)
{
    auto clip = std::make_shared<engine::AnimationClip>(name);
    for (const Swing& swing : swings)
    {
        engine::AnimationCurve curve;
        constexpr int keys = 8;
        // Nine keys for eight steps: the last falls at t = 1, where the sine is back at its first
        // value, so the loop closes without a jump.
        for (int k = 0; k <= keys; ++k)
        {
            const float t = float(k) / float(keys);
            curve.AddKey(t * length, swing.rest + swing.amplitude * std::sin((t + swing.phase) * 6.2831853f));
        }
        clip->SetCurve(swing.path, engine::AnimationBindingType::Transform, swing.property, curve);
    }
    clip->SetLooping(true);
    return clip;
}

std::shared_ptr<engine::AnimatorController> WalkerController()
{
    // The spine's curves carry its full local height, not a change to it, so they rest on the same
    // offset that Build gives the spine. With another value here the head would leave the neck
    // once a clip plays.
    const float bob = kNeckTop - CustomerLayout::HeadBone.y;
    auto walk = SwingClip(CharacterController_::kWalkState, 1.f,
                          {{"Model/LegL", "localEulerAngles.x", 0.f, 24.f, 0.f},
                           {"Model/LegR", "localEulerAngles.x", 0.f, 24.f, 0.5f},
                           {"Model/ArmL", "localEulerAngles.x", 0.f, 18.f, 0.5f},
                           {"Model/ArmR", "localEulerAngles.x", 0.f, 18.f, 0.f},
                           {"Model/Spine", "localPosition.y", bob, 0.012f, 0.25f},
                           {"Model/Hips", "localPosition.y", 0.f, 0.012f, 0.25f}});
    // The upper arm is held up near 150 degrees while the forearm does the waving, between -42 and
    // 2 degrees. The curves with amplitude 0 hold the legs straight and the spine at its standing
    // height, in place of the stride's values.
    auto wave = SwingClip(CharacterController_::kWaveState, 0.8f,
                          {{"Model/ArmR", "localEulerAngles.z", 150.f, 6.f, 0.f},
                           {"Model/ArmR/ForearmR", "localEulerAngles.z", -20.f, 22.f, 0.f},
                           {"Model/LegL", "localEulerAngles.x", 0.f, 0.f, 0.f},
                           {"Model/LegR", "localEulerAngles.x", 0.f, 0.f, 0.f},
                           {"Model/Spine", "localPosition.y", bob, 0.f, 0.f}});
    auto controller = std::make_shared<engine::AnimatorController>("Walker");
    controller->AddState(0, "StandStill", 1.f, true);
    controller->AddState(0, CharacterController_::kWalkState, 1.f, true, walk);
    controller->AddState(0, CharacterController_::kWaveState, 0.8f, true, wave);
    return controller;
}

// The standing body in the model's metres, facing +z: torso, neck, hinged legs and arms.
void StandingBody(engine::Transform* model, const MaterialPtr& skin, const MaterialPtr& shirt, const MaterialPtr& pants,
                  const MaterialPtr& shoes)
{
    // Torso and neck hang under Hips so that the walk's small bob moves them together; the legs
    // and arms are hinged on the model itself.
    engine::GameObject* hips = SceneParts::Child(model, "Hips");
    MeshBuilder torso;
    torso.AddEllipsoid(Vector3(0.f, 1.18f, 0.f), Vector3(0.19f, 0.32f, 0.12f), 10, 16);
    torso.AddEllipsoid(Vector3(0.f, 0.92f, 0.f), Vector3(0.17f, 0.12f, 0.11f), 8, 14);
    SceneParts::AddMesh(SceneParts::Child(hips->GetTransform(), "Torso"), torso.Build("WalkerTorso"), {shirt});
    MeshBuilder neck;
    neck.AddTube({Vector3(0.f, 1.4f, 0.01f), Vector3(0.f, kNeckTop + 0.05f, 0.01f)}, {Vector2(0.05f), Vector2(0.05f)}, 10);
    SceneParts::AddMesh(SceneParts::Child(hips->GetTransform(), "Neck"), neck.Build("WalkerNeck"), {skin});
    for (float side : {-1.f, 1.f})
    {
        const bool right = side > 0.f; // facing +z, her right is +x
        engine::GameObject* leg = Limb(model, right ? "LegR" : "LegL", Vector3(side * 0.09f, WalkerModel::kHipHeight, 0.f),
                                       WalkerModel::kHipHeight - 0.06f, 0.07f, pants);
        MeshBuilder shoe;
        // Given in the leg's space, whose origin is the hip: -0.9 + 0.04 puts the shoe's centre
        // 0.04 above the ground when the leg hangs straight.
        shoe.AddBox(Vector3(0.f, -WalkerModel::kHipHeight + 0.04f, 0.05f), Vector3(0.055f, 0.04f, 0.12f));
        SceneParts::AddMesh(SceneParts::Child(leg->GetTransform(), "Shoe"), shoe.Build("WalkerShoe"), {shoes});
        engine::GameObject* arm = Limb(model, right ? "ArmR" : "ArmL", Vector3(side * 0.22f, 1.42f, 0.f), 0.29f, 0.045f, shirt);
        // The elbow sits 0.29 below the shoulder, which is the upper arm's length, so the two must
        // change together.
        engine::GameObject* forearm =
            Limb(arm->GetTransform(), right ? "ForearmR" : "ForearmL", Vector3(0.f, -0.29f, 0.f), 0.24f, 0.035f, skin);
        MeshBuilder hand;
        hand.AddEllipsoid(Vector3(0.f, -0.28f, 0.f), Vector3(0.035f, 0.06f, 0.02f), 6, 10);
        SceneParts::AddMesh(SceneParts::Child(forearm->GetTransform(), "Hand"), hand.Build("WalkerHand"), {skin});
    }
}
} // namespace

// The template from BuildTemplate must have a "Model" child and an Animator, as both are used
// without a test. The walker returned is the copy under the given parent, not the template.
engine::GameObject* WalkerModel::Build(const CustomerLooks::Look& look, engine::Transform* parent)
{
    engine::GameObject* holder = CustomerTemplates::MakeHolder();
    engine::GameObject* walker = CustomerTemplates::BuildTemplate(look, false, holder->GetTransform());
    walker->SetName("Walker");
    engine::Transform* model = walker->GetTransform()->Find("Model");
    // Replaces whatever scale the template's model had, since StandingBody's sizes are in metres.
    model->SetLocalScale(Vector3(1.f));
    model->SetLocalRotation(engine::QuaternionMath::Euler(0.f, 180.f, 0.f));

    const MaterialPtr fallback = SceneParts::NewMaterial(engine::BuiltinShaders::Standard, "WalkerCloth");
    const MaterialPtr skin = FirstMaterialUnder(model, "Body", fallback);
    // Tries "Shirt", then "Shirt0", then the plain cloth, as looks may name their garment either
    // way; the trousers go by the same rule.
    const MaterialPtr shirt = FirstMaterialUnder(model, "Shirt", FirstMaterialUnder(model, "Shirt0", fallback));
    const MaterialPtr pants = FirstMaterialUnder(model, "Pants", FirstMaterialUnder(model, "Pants0", fallback));
    const MaterialPtr shoes = FirstMaterialUnder(model, "Shoes", fallback);
    // The seated garments and body give way to the standing one.
    for (const char* seated : {"Body", "Shirt", "Pants", "Shoes", "Shirt0", "Pants0", "Phone"})
        if (engine::Transform* part = model->Find(seated); part && part->Parent() == model)
            part->GetGameObject()->SetActive(false);
    StandingBody(model, skin, shirt, pants, shoes);
    if (engine::Transform* spine = model->Find("Spine"))
        spine->SetLocalPosition(Vector3(0.f, kNeckTop - CustomerLayout::HeadBone.y, 0.f));

    // Controller and walking component go on the template before it is copied, so the copy is made
    // from a complete walker.
    walker->GetComponent<engine::Animator>()->SetController(WalkerController());
    walker->AddComponent<CharacterController_>();
    engine::GameObject* copy = engine::Instantiate(*walker, parent);
    // The template is a child of the holder and goes with it, leaving just the copy.
    engine::Object::DestroyImmediate(holder);
    // Dressed as a customer of her look is: skin, face, hair.
    if (auto* hub = copy->GetComponentInChildren<CharacterControls>(true))
        hub->SetUpCharacter(CustomerLooks::ToneOf(look), nullptr);
    return copy;
}
