/*
 * Builds the customers' template objects in code, each with an animator, clothes, head rig, face,
 * hair and phone. Build creates one inactive holder and two lists of tones, and each tone carries
 * a callback that runs BuildTemplate under that holder when its character is wanted. BuildTemplate
 * makes the CharacterControls hub first and hands it to the smaller builders, which append to its
 * lists. The order of those calls matters: the normal clothes component must exist before the hair
 * looks it up, and the face before the beard and the stray eyebrow templates. Many of the lists
 * are parallel, so meshes, textures and renderers must be appended in the same order.
 */
#include "game/content/character/CustomerTemplates.h"

#include "engine/math/QuaternionMath.h"
#include "engine/object/Layers.h"
#include "engine/object/Object.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/AnimationClip.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/AnimatorController.h"

#include <initializer_list>
#include <utility>
#include <vector>
#include "game/character/CharacterControls.h"
#include "game/character/MaleCharacterControls.h"
#include "game/character/beard/CharacterBeard.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/character/face/CharacterHeadControls.h"
#include "game/character/model/CharacterAnimationEventHandler.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/character/outfit/CharacterClothsMaleVIP.h"
#include "game/character/outfit/CharacterClothsNormal.h"
#include "game/character/outfit/CharacterClothsVIP.h"
#include "game/character/outfit/CharacterHairRefs.h"
#include "game/content/SceneParts.h"
#include "game/content/character/BeardArt.h"
#include "game/content/character/CustomerFaceParts.h"
#include "game/content/character/FaceTextures.h"
#include "game/content/character/HairStyles.h"
#include "game/content/character/HeadGeometry.h"
#include "game/content/character/Outfits.h"
#include "game/content/levelart/DataAssets.h"
#include "game/content/levelart/EyebrowArt.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using SceneParts::AddMesh;
using SceneParts::Child;
using SceneParts::NewMaterial;
namespace Shaders = engine::BuiltinShaders;

namespace
{
// Pairs are (seconds, value). Callers list them in rising time, from 0 to the length of the clip,
// and give looping clips the same first and last value so the loop joins without a jump.
engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys)
{
    engine::AnimationCurve curve;
    for (const auto& [time, value] : keys)
        curve.AddKey(time, value);
    return curve;
}

// A placeholder clip: a few keyframed curves on the model, as long as the wait that follows it.
using Curves = std::vector<std::pair<const char*, engine::AnimationCurve>>;

// All the curves go to the one object at path, counted from the animator's object. The default
// moves the Model transform itself, whose position lies outside its own scale, so heights here are
// game units and not metres: a rise of 0.9 is 0.9 / 7.5 = 0.12 m of the body.
std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length, bool loop, const Curves& curves,
                                            const char* path = "Model")
{
    auto clip = std::make_shared<engine::AnimationClip>(name);
    for (const auto& [property, curve] : curves)
        clip->SetCurve(path, engine::AnimationBindingType::Transform, property, curve);
    clip->SetLength(length);
    clip->SetLooping(loop);
    return clip;
}

// The customer's states: seated, posed for the photographs, standing up pleased (1, 2) or
// refused (10, 11), walking in and out, turning and sitting down, and the angry idle of the
// face layer.
std::shared_ptr<engine::AnimatorController> SeatedController()
{
    // Breathing: the spine rises and settles a little, so the head stays where the cameras frame it.
    auto idle = std::make_shared<engine::AnimationClip>("TTG_sitidle");
    // The spine lies under the scaled model, so unlike the Model curves this one is in metres:
    // 0.0015 at the peak is about 0.011 game units.
    idle->SetCurve("Model/Spine", engine::AnimationBindingType::Transform, "localPosition.y",
                   Keys({{0.f, 0.f}, {2.f, 0.0015f}, {4.f, 0.f}}));
    idle->SetLooping(true);
    auto controller = std::make_shared<engine::AnimatorController>("CustomerSeated");
    controller->AddState(0, "TTG_sitidle", 4.f, true, idle);
    controller->AddState(0, "StandStill", 1.f, true);
    // Standing up: a lean forward, then the body rises out of the seat.
    const auto rise = [](float length, float lean) {
        // The lean peaks at 40% of the length and is gone at the end. For 1.5 s the keys fall at
        // 0, 0.6 and 1.5 s, with heights 0, 0.1 and 0.9. The final 0.9 is the standing height that
        // the walk and turn clips start from, so a change to it has to be made in all of them.
        return Curves{
            {"localPosition.y", Keys({{0.f, 0.f}, {length * 0.4f, 0.1f}, {length, 0.9f}})},
            {"localEulerAngles.x", Keys({{0.f, 0.f}, {length * 0.4f, lean}, {length, 0.f}})}};
    };
    controller->AddState(0, "TTG_situp_1", 1.5f, false, Clip("TTG_situp_1", 1.5f, false, rise(1.5f, 18.f)));
    controller->AddState(0, "TTG_situp_2", 1.5f, false, Clip("TTG_situp_2", 1.5f, false, rise(1.5f, 10.f)));
    controller->AddState(0, "TTG_situp_10", 0.8f, false, Clip("TTG_situp_10", 0.8f, false, rise(0.8f, 4.f)));
    controller->AddState(0, "TTG_situp_11", 1.5f, false, Clip("TTG_situp_11", 1.5f, false, rise(1.5f, 4.f)));
    // Walking: a step every half second on the standing height.
    controller->AddState(0, "TTG_walk1", 1.f, true,
                         Clip("TTG_walk1", 1.f, true,
                              {{"localPosition.y", Keys({{0.f, 0.9f}, {0.25f, 1.05f}, {0.5f, 0.9f}, {0.75f, 1.05f}, {1.f, 0.9f}})},
                               {"localEulerAngles.z", Keys({{0.f, -2.f}, {0.5f, 2.f}, {1.f, -2.f}})}}));
    // At the chair: she stops on the spot while the walk-in turns her to the front, then sits
    // down into the seated idle; a walk left playing would keep her a step above the seat.
    controller->AddState(0, "TTG_turnR90", 0.3f, false,
                         Clip("TTG_turnR90", 0.3f, false,
                              {{"localPosition.y", Keys({{0.f, 0.9f}, {0.3f, 0.9f}})},
                               {"localEulerAngles.z", Keys({{0.f, 0.f}, {0.3f, 0.f}})}}));
    // Starts at the 0.9 the turn holds, is nearly down (0.1) at 0.6 s and ends at 0, the seated
    // height. The flat z curve is there so that this clip sets the roll itself, in place of the 2
    // degrees of sway the walk may have left.
    controller->AddState(0, "TTG_sitdown", 0.9f, false,
                         Clip("TTG_sitdown", 0.9f, false,
                              {{"localPosition.y", Keys({{0.f, 0.9f}, {0.6f, 0.1f}, {0.9f, 0.f}})},
                               {"localEulerAngles.x", Keys({{0.f, 0.f}, {0.4f, 12.f}, {0.9f, 0.f}})},
                               {"localEulerAngles.z", Keys({{0.f, 0.f}, {0.9f, 0.f}})}}));
    // No condition is set, so the way into the seated idle is taken by time alone. An exit time of
    // 1 stands for the whole clip, which lets the body reach height 0 before the 0.1 blend starts.
    engine::AnimatorStateTransition seated;
    seated.destination = "TTG_sitidle";
    seated.hasExitTime = true;
    seated.exitTime = 1.f;
    seated.duration = 0.1f;
    controller->AddTransition(0, "TTG_sitdown", seated);
    // The layer starts with a weight of 0, so its states do not show until the weight is raised.
    // The returned index is kept because the states below must be added to this layer and not to
    // layer 0.
    const int face = controller->AddLayer("FaceLayer", 0.f);
    controller->AddState(face, "Empty", 1.f, true);
    // Angry: the head shakes no.
    controller->AddState(face, "TTB_idleangry", 0.7f, true,
                         Clip("TTB_idleangry", 0.7f, true,
                              {{"localEulerAngles.y", Keys({{0.f, 0.f}, {0.175f, 12.f}, {0.525f, -12.f}, {0.7f, 0.f}})}},
                              "Model/Spine/Neck/Head"));
    // The word game's help request: she shows her phone (0), asks (1), is glad (2) and puts it
    // away (3); placeholder nods of the head on a layer of no weight.
    const int offer = controller->AddLayer("OfferLayer", 0.f);
    const char* offerStates[] = {"Offer_ShowPhone", "Offer_Ask", "Offer_Accepted", "Offer_PutAway"};
    const float nods[] = {4.f, -6.f, 8.f, -3.f};
    for (int i = 0; i < 4; ++i)
        controller->AddState(offer, offerStates[i], 0.6f, false,
                             Clip(offerStates[i], 0.6f, false,
                                  {{"localEulerAngles.x", Keys({{0.f, 0.f}, {0.3f, nods[i]}, {0.6f, 0.f}})}},
                                  "Model/Spine/Neck/Head"));
    // State i is entered from any state when the Offer parameter equals i, so setting 2 leads to
    // Offer_Accepted wherever the layer stands. The order of offerStates is therefore part of the
    // contract with whoever sets the parameter.
    for (int i = 0; i < 4; ++i)
    {
        engine::AnimatorStateTransition to;
        to.destination = offerStates[i];
        to.conditions = {{engine::AnimatorConditionMode::Equals, "Offer", float(i)}};
        to.duration = 0.1f;
        controller->AddAnyStateTransition(offer, to);
    }
    // The default is the state that Offer 0 selects, so the layer's start agrees with the
    // parameter's lowest value.
    controller->SetDefaultState(offer, offerStates[0]);
    controller->AddParameter("Offer", engine::AnimatorControllerParameterType::Int);
    controller->AddParameter("RejectionId", engine::AnimatorControllerParameterType::Int);
    // Which seated idle the sit-down ends in (1 to 4); the one idle here serves them all.
    controller->AddParameter("IdleId", engine::AnimatorControllerParameterType::Int);
    controller->AddParameter("freeze", engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("freezeSmall", engine::AnimatorControllerParameterType::Trigger);
    return controller;
}

// Each call makes a new material. Hairs that should change colour together must share one result,
// and layers that take separate colours need a call each.
std::shared_ptr<engine::Material> HairMaterial(const std::string& name, std::shared_ptr<engine::Texture2D> texture)
{
    auto material = NewMaterial(Shaders::Hair, name, Color::white, std::move(texture));
    material->SetFloat("_AlphaCutoff", 0.5f);
    material->SetFloat("_Smoothness", 0.35f);
    return material;
}

// A hair with its own material and a front layer with another, both of its cut.
engine::MeshRenderer* ColourableHair(engine::Transform* parent, const std::string& name, HairCut cut,
                                     CustomerLayout::HeadShape shape, engine::MeshRenderer*& front)
{
    // The front layer is a child of the main hair, so switching the main object off hides both.
    // Its renderer goes back through the front reference because callers record the two side by
    // side.
    const HairModel& model = HairStyles::Get(cut, shape);
    GameObject* object = Child(parent, name);
    engine::MeshRenderer* main = AddMesh(object, model.main, {HairMaterial(name, model.texture)});
    front = AddMesh(Child(object->GetTransform(), "Front"), model.front, {HairMaterial(name + "Front", model.texture)});
    return main;
}

// There are two arrangements. A VIP's own hairs can each be coloured; a normal customer has plain
// hairs on one material plus a hidden second set that can be coloured. Either way the collider
// meshes are built from the same cuts, in the same order, as the renderers in the hair refs, so
// index i means the same hair in both. For a normal customer the hub's object must already carry
// CharacterClothsNormal.
void BuildHair(engine::Transform* headBone, const CustomerLooks::Look& look, bool vip, CharacterControls& hub)
{
    const bool male = look.gender == CharacterGender::Male;
    const std::vector<HairCut>& cuts = male ? HairStyles::MenCuts() : HairStyles::WomenCuts();
    GameObject* hairs = Child(headBone, "Hair", CustomerLayout::HeadCentreInBone);
    auto* refs = hub.GetGameObject()->AddComponent<CharacterHairRefs>();
    hub.m_CharacterHairRefs = refs;
    // These are positions in cuts, the list that also fills hub.Hairs below, so they hold only for
    // this customer's gender.
    hub.hairsOverEarsIndexes = HairStyles::CoveringEars(cuts);
    hub.HairColors = HairStyles::HairColors();

    std::vector<HairCut> colliderCuts;
    if (vip)
    {
        // A VIP's own hairs are the colourable ones, parallel to the hair refs.
        for (size_t i = 0; i < cuts.size(); ++i)
        {
            engine::MeshRenderer* front = nullptr;
            engine::MeshRenderer* main = ColourableHair(hairs->GetTransform(), "Hair" + std::to_string(i), cuts[i], look.headShape, front);
            hub.Hairs.emplace_back(main->GetGameObject());
            // Main goes in before front, so hair i takes the places 2i and 2i + 1 from where the
            // loop began: hair 3 has 6 and 7.
            hub.HairMaterials.push_back(main->SharedMaterial());
            hub.HairMaterials.push_back(front->SharedMaterial());
            refs->m_CharacterHairMeshRenderer.emplace_back(main);
            refs->m_CharacterHairFrontMeshRenderer.emplace_back(front);
            // Only the hair whose position equals look.hair starts visible; a number outside the
            // list leaves them all hidden.
            main->GetGameObject()->SetActive(int(i) == look.hair);
        }
        colliderCuts = cuts;
    }
    else
    {
        // One material for every hair model; the outfit sets its texture to the model's.
        auto* cloths = hub.GetComponent<CharacterClothsNormal>();
        // The first cut's texture is just the starting one. Since all the models share this
        // material, showing another hair also means setting that hair's texture on it.
        cloths->HairMaterial = HairMaterial("Hair", HairStyles::Get(cuts.front(), look.headShape).texture);
        hub.HairMaterials.push_back(cloths->HairMaterial);
        for (size_t i = 0; i < cuts.size(); ++i)
        {
            const HairModel& model = HairStyles::Get(cuts[i], look.headShape);
            GameObject* object = Child(hairs->GetTransform(), "Hair" + std::to_string(i));
            AddMesh(object, model.main, {cloths->HairMaterial});
            // Appended in step with hub.Hairs, so one index finds both the model and its texture.
            cloths->HairTextures.push_back(model.texture);
            hub.Hairs.emplace_back(object);
            object->SetActive(int(i) == look.hair);
        }
        // The hidden hairs the hair colour swaps in.
        GameObject* spray = Child(headBone, "SprayHair", CustomerLayout::HeadCentreInBone);
        const std::vector<HairCut>& sprayCuts = HairStyles::SprayCuts(male);
        for (size_t i = 0; i < sprayCuts.size(); ++i)
        {
            engine::MeshRenderer* front = nullptr;
            engine::MeshRenderer* main = ColourableHair(spray->GetTransform(), "SprayHair" + std::to_string(i), sprayCuts[i], look.headShape, front);
            // For a normal customer the refs hold the spray hairs alone, so an index into them is
            // not an index into hub.Hairs.
            refs->m_CharacterHairMeshRenderer.emplace_back(main);
            refs->m_CharacterHairFrontMeshRenderer.emplace_back(front);
            // These pairs follow the shared material added above. Counted from that one as 0,
            // spray hair i has 2i + 1 and 2i + 2: the first has 1 and 2, the second 3 and 4.
            hub.HairMaterials.push_back(main->SharedMaterial());
            hub.HairMaterials.push_back(front->SharedMaterial());
            main->GetGameObject()->SetActive(false);
        }
        // Positions in sprayCuts, kept apart from hairsOverEarsIndexes because the two lists of
        // cuts are numbered separately.
        hub.extraHairsOverEars = HairStyles::CoveringEars(sprayCuts);
        colliderCuts = sprayCuts;
    }

    // The spray's collider over the hair in use.
    GameObject* collider = Child(headBone, "HairCollider", CustomerLayout::HeadCentreInBone);
    collider->SetTag(CustomerLayout::HairTag);
    GameObject* colliderMesh = Child(collider->GetTransform(), "HairMesh");
    colliderMesh->SetTag(CustomerLayout::HairTag);
    hub.hairMeshCollider = colliderMesh->AddComponent<engine::MeshCollider>();
    for (HairCut cut : colliderCuts)
    {
        hub.m_HairColliderMesh.push_back(HairStyles::Get(cut, look.headShape).collider);
        // One entry for each collider mesh, 0 for cuts that need no turn, so the two lists stay
        // parallel. It is filled for normal customers as well as VIPs.
        hub.VipHairColliderRotation.push_back(cut == HairCut::HighPonytail || cut == HairCut::ManBun ? -8.f : 0.f);
    }
    // look.hair counts in the customer's own cuts, while a normal customer's collider meshes come
    // from the spray cuts, which may be fewer. The index is therefore capped at the last mesh:
    // with three meshes, hair 5 takes mesh 2. The cap works only with at least one mesh and a
    // look.hair of zero or more.
    hub.hairMeshCollider->SetSharedMesh(hub.m_HairColliderMesh[size_t(std::min<int>(look.hair, int(hub.m_HairColliderMesh.size()) - 1))]);
    hub.DefaultHairColliderPosition = CustomerLayout::HeadCentreInBone;
    // In the head bone's frame, in metres: 1 cm higher and 1.2 cm further back than the default,
    // since the model faces +z. That puts it at a height of 0.125, or 0.075 game units above the
    // default once scaled.
    hub.PonyHairColliderPosition = CustomerLayout::HeadCentreInBone + Vector3(0.f, 0.01f, -0.012f);
    hub.hairCollider = collider;
    collider->SetActive(false);
    hub.HairParticleMaterial = NewMaterial(Shaders::Particle, "HairSprayParticle", Color::white, FaceTextures::SoftDisc());
}

// Shirts, pants and shoes of a normal customer: one shared material each, textured by the outfit.
void BuildNormalOutfit(engine::Transform* model, bool male, CharacterControls& hub, CharacterClothsNormal& cloths)
{
    // The materials start on the first number of each list, so both number lists and the shoe
    // textures must hold at least one entry.
    cloths.ShirtMaterial = NewMaterial(Shaders::Standard, "Shirt", Color::white, Outfits::ShirtTexture(cloths.ShirtTextureNumbers.front()));
    cloths.PantsMaterial = NewMaterial(Shaders::Standard, "Pants", Color::white, Outfits::PantsTexture(cloths.PantTextureNumbers.front()));
    cloths.ShoesMaterial = NewMaterial(Shaders::Standard, "Shoes", Color::white, Outfits::ShoeTextures().front());
    cloths.ShoesTextures = Outfits::ShoeTextures();
    // Adds one kind of garment: a parent named after it, with a numbered child for each mesh. The
    // child's number is also its index in the hub's list, and the one material means a texture
    // change reaches every mesh of the kind.
    auto group = [&](const char* name, const Outfits::Meshes& meshes, const std::shared_ptr<engine::Material>& material,
                     std::vector<engine::Ref<GameObject>>& list) {
        GameObject* parent = Child(model, name);
        for (size_t i = 0; i < meshes.size(); ++i)
        {
            GameObject* item = Child(parent->GetTransform(), std::string(name) + std::to_string(i));
            AddMesh(item, meshes[i], {material});
            // The first item starts visible and the others hidden, so each kind shows exactly one
            // garment.
            item->SetActive(i == 0);
            list.emplace_back(item);
        }
    };
    group("Shirt", Outfits::Shirts(male), cloths.ShirtMaterial, hub.Shirts);
    group("Pants", Outfits::Pants(male), cloths.PantsMaterial, hub.Pents);
    group("Shoes", Outfits::Shoes(male), cloths.ShoesMaterial, hub.Shoes);
}

// Both genders get shoes first. A man then gets one fixed suit and the function returns, so
// look.vipOutfit has no effect on him. A woman gets three outfits, of which look.vipOutfit picks
// the visible one. Shirts and Pents are filled in pairs, so the same index gives a matching top
// and bottom.
void BuildVipOutfit(engine::Transform* model, const CustomerLooks::Look& look, CharacterControls& hub)
{
    const bool male = look.gender == CharacterGender::Male;
    GameObject* shoes = Child(model, "Shoes");
    auto shoeMaterial = NewMaterial(Shaders::Standard, "VipShoes", male ? Color(0.1f, 0.08f, 0.08f) : Color(0.9f, 0.75f, 0.3f));
    shoeMaterial->SetFloat("_Smoothness", 0.7f);
    for (size_t i = 0; i < Outfits::Shoes(male).size(); ++i)
    {
        GameObject* item = Child(shoes->GetTransform(), "Shoes" + std::to_string(i));
        AddMesh(item, Outfits::Shoes(male)[i], {shoeMaterial});
        item->SetActive(i == 0);
        hub.Shoes.emplace_back(item);
    }
    if (male)
    {
        hub.GetGameObject()->AddComponent<CharacterClothsMaleVIP>();
        const auto& suit = Outfits::VipSuit();
        auto jacket = NewMaterial(Shaders::Standard, "VipSuit", Color::white, Outfits::VipTextures(2)[0]);
        auto shirt = NewMaterial(Shaders::Standard, "VipShirt", Color(0.95f, 0.95f, 0.97f));
        auto tie = NewMaterial(Shaders::Standard, "VipTie", Color(0.62f, 0.08f, 0.14f));
        tie->SetFloat("_Smoothness", 0.6f);
        GameObject* top = Child(model, "Shirt0");
        AddMesh(top, suit[0], {jacket});
        // The shirt and tie hang under the jacket, so showing or hiding the top takes them along.
        // Their mesh takes two materials, in the order shirt, then tie.
        GameObject* front = Child(top->GetTransform(), "ShirtAndTie");
        AddMesh(front, suit[2], {shirt, tie});
        GameObject* bottom = Child(model, "Pants0");
        AddMesh(bottom, suit[1], {jacket});
        hub.Shirts.emplace_back(top);
        hub.Pents.emplace_back(bottom);
        return;
    }
    auto* cloths = hub.GetGameObject()->AddComponent<CharacterClothsVIP>();
    cloths->frok = NewMaterial(Shaders::Standard, "VipDress", Color::white, Outfits::VipTextures(0)[0]);
    cloths->shirtPant = NewMaterial(Shaders::Standard, "VipBlouse", Color::white, Outfits::VipTextures(1)[0]);
    cloths->suit = NewMaterial(Shaders::Standard, "VipSuit", Color::white, Outfits::VipTextures(2)[0]);
    cloths->frok->SetFloat("_Smoothness", 0.5f);
    cloths->frokTextures = Outfits::VipTextures(0);
    cloths->shirtPantTextures = Outfits::VipTextures(1);
    cloths->suitTextures = Outfits::VipTextures(2);
    // The order here must match the meshes of VipTops and VipBottoms, because index i joins the
    // material with its top and bottom. The texture sets above use the same numbers: 0 for the
    // dress, 1 for the blouse, 2 for the suit.
    const std::shared_ptr<engine::Material> materials[] = {cloths->frok, cloths->shirtPant, cloths->suit};
    GameObject* tops = Child(model, "Shirt");
    GameObject* bottoms = Child(model, "Pants");
    for (int i = 0; i < 3; ++i)
    {
        GameObject* top = Child(tops->GetTransform(), "Shirt" + std::to_string(i));
        AddMesh(top, Outfits::VipTops()[size_t(i)], {materials[i]});
        GameObject* bottom = Child(bottoms->GetTransform(), "Pants" + std::to_string(i));
        AddMesh(bottom, Outfits::VipBottoms()[size_t(i)], {materials[i]});
        // Top and bottom are switched by the same test, so they never start mismatched: vipOutfit
        // 1 shows Shirt1 with Pants1. A value outside 0 to 2 shows neither.
        top->SetActive(i == look.vipOutfit);
        bottom->SetActive(i == look.vipOutfit);
        hub.Shirts.emplace_back(top);
        hub.Pents.emplace_back(bottom);
    }
}
// The head bone turns from its rest rotation, which its parent undoes, so the rest pose stands
// upright: a normal customer's head rolls about z, a VIP's nods about x.
GameObject* BuildHeadRig(engine::Transform* spine, engine::Transform* neck, bool vip)
{
    // The pivot gets the inverse of this rotation and the bone the rotation itself, so the two
    // cancel and the head starts upright. Both must come from the same value. Setting the bone to
    // no rotation would not be neutral: it would leave the pivot's inverse turn showing.
    const engine::Quaternion rest = engine::QuaternionMath::Euler(CharacterHeadControls::RestRotation(vip));
    // The offset to the top of the neck is on the pivot, and the bone sits at the pivot's origin,
    // so the head turns about the neck and not about its own centre.
    GameObject* pivot = Child(neck, "HeadPivot", CustomerLayout::HeadBone, engine::QuaternionMath::Inverse(rest));
    GameObject* headBone = Child(pivot->GetTransform(), "Head", Vector3(0.f), rest);
    auto* controls = headBone->AddComponent<CharacterHeadControls>();
    controls->m_Head = headBone->GetTransform();
    controls->transformsToReset = {engine::Ref<engine::Transform>(spine), engine::Ref<engine::Transform>(neck)};
    return headBone;
}

} // namespace

// The holder is switched off before anything is put under it, so templates built there later are
// inactive in the scene even though their own roots are on. It is kept across scene loads because
// the tones go on using it as the parent for templates not yet built.
GameObject* CustomerTemplates::MakeHolder()
{
    GameObject* holder = GameObject::Create("Customer Templates");
    holder->SetActive(false);
    engine::Object::DontDestroyOnLoad(holder);
    return holder;
}

// Makes the root with two branches: Controls, which carries the hub and the clothes scripts, and
// Model, which carries the meshes and bones. parent is more than the place for the root: templates
// shared between customers, such as the stray eyebrow hairs, are put under it too.
GameObject* CustomerTemplates::BuildTemplate(const CustomerLooks::Look& look, bool vip, engine::Transform* parent)
{
    const bool male = look.gender == CharacterGender::Male;
    const HeadGeometry& head = HeadGeometry::For(look.headShape);
    // This sets a name shared by the whole program. Each template repeats it with the same values,
    // so building several changes nothing further.
    engine::LayerMask::SetLayerName(CustomerLayout::LipsLayer, CustomerLayout::LipsTag);
    GameObject* root = Child(parent, look.name);
    auto* modelRefs = root->AddComponent<CharacterModelRefs>();
    // The animator belongs on the root because the clip paths begin with "Model", the root's
    // child. Renaming or moving Model or Spine would cut the body clips off from what they move.
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(SeatedController());

    GameObject* controls = Child(root->GetTransform(), "Controls");
    // The subclass is chosen by male, and the cast that sets the beard further down relies on that
    // same test.
    CharacterControls* hub = male ? controls->AddComponent<MaleCharacterControls>() : controls->AddComponent<CharacterControls>();
    hub->type = look.type;
    hub->gender = look.gender;
    hub->isVIPCharacter = vip;
    hub->isSmallHeightCharacter = look.small;
    hub->vipHairColorIndex = look.vipHairColor;
    controls->AddComponent<CharacterAnimationEventHandler>()->CharacterControls = hub;
    // Null for a VIP, so it may be used only where vip is false. It is added this early because
    // BuildNormalOutfit reads its texture numbers and BuildHair fetches it from the hub.
    CharacterClothsNormal* cloths = vip ? nullptr : controls->AddComponent<CharacterClothsNormal>();

    GameObject* model = Child(root->GetTransform(), "Model");
    // From here down, positions and meshes are in metres: the head centre's 0.115 above its bone
    // becomes 0.8625 game units.
    model->GetTransform()->SetLocalScale(Vector3(CustomerLayout::ModelScale));
    hub->characterTransform = model->GetTransform();
    auto skin = NewMaterial(Shaders::Standard, "BodySkin");
    skin->SetFloat("_Smoothness", 0.15f);
    // This replaces the whole list, so anything that adds skin materials has to run later. The
    // body mesh uses the same material, so a change made through the hub shows on the body.
    hub->SkinMaterials = {skin};
    hub->CanvasSkinMaterial = NewMaterial(Shaders::Standard, "CanvasSkin");
    AddMesh(Child(model->GetTransform(), "Body"), Outfits::Body(male), {skin});
    if (vip)
        BuildVipOutfit(model->GetTransform(), look, *hub);
    else
        BuildNormalOutfit(model->GetTransform(), male, *hub, *cloths);

    // Spine and Neck are given no offset, so HeadBone's height of 0.575 counts straight from the
    // model's origin, which is the seat.
    GameObject* spine = Child(model->GetTransform(), "Spine");
    GameObject* neck = Child(spine->GetTransform(), "Neck");
    GameObject* headBone = BuildHeadRig(spine->GetTransform(), neck->GetTransform(), vip);
    GameObject* face = CustomerFaceParts::BuildFace(headBone->GetTransform(), head, *hub, look.glasses);
    BuildHair(headBone->GetTransform(), look, vip, *hub);
    if (CharacterEyebrow* rig = hub->eyebrowsContainer.Get())
        // The stray-hair templates every eyebrow rig plants from, once under the templates' holder.
        rig->m_TweezerEyebrowTemplates = SceneParts::TemplatesUnder(parent, "Stray Eyebrow Templates", EyebrowArt::BuildStrayTemplates);
    // The cast is sound because a male look always gets a MaleCharacterControls above. The beard
    // attaches to the face object, so this has to follow BuildFace.
    if (male)
        static_cast<MaleCharacterControls*>(hub)->m_Beard = BeardArt::Build(face->GetTransform(), look.headShape, *hub, parent);

    // Every customer carries a hidden phone: the VIPs hold it up, and any customer may ask for
    // help with her word game.
    {
        GameObject* phone = Child(model->GetTransform(), "Phone", Vector3(-0.15f, 0.17f, 0.34f),
                                  engine::QuaternionMath::Euler(-60.f, 15.f, 0.f));
        AddMesh(phone, Outfits::Phone(), {NewMaterial(Shaders::Standard, "Phone", Color(0.12f, 0.12f, 0.14f))});
        hub->PhoneObject = phone;
        phone->SetActive(false);
    }

    // The references are gathered last because they point into the finished face. The two children
    // below are found by name, and if one is absent its reference is left as it was.
    modelRefs->m_characterSkinRenderer = face->GetComponent<engine::SkinnedMeshRenderer>();
    if (engine::Transform* highlight = face->GetTransform()->Find("HighlightFace"))
        modelRefs->m_highlightFace = highlight->GetGameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    if (engine::Transform* colliders = face->GetTransform()->Find("BlendShapeColliders"))
        modelRefs->m_blendShapeColliders = colliders->GetGameObject();
    modelRefs->m_characterAnimator = animator;
    modelRefs->m_characterTransform = model->GetTransform();
    modelRefs->m_characterObject = root;
    modelRefs->levelData = DataAssets::FaceFixLevel(look.name, root);
    modelRefs->highlightMaterialIndexForBodyPart[0] = CharacterBodyPart::Jaw;
    modelRefs->highlightMaterialIndexForBodyPart[1] = CharacterBodyPart::Nose;
    modelRefs->highlightMaterialIndexForBodyPart[2] = CharacterBodyPart::Cheek;
    modelRefs->highlightMaterialIndexForBodyPart[3] = CharacterBodyPart::CheekBlow;
    return root;
}

// Fills in the tone's plain data at once but leaves the costly character to a callback. The
// callback holds look by reference, so the look must outlive the tone: pass an entry of a lasting
// table, not a local copy.
CharacterTone CustomerTemplates::Tone(const CustomerLooks::Look& look, bool vip, engine::Transform* parent)
{
    CharacterTone tone = CustomerLooks::ToneOf(look);
    // The parent is kept as a Ref and tested when the callback runs, so if the holder has been
    // destroyed by then the result is null and nothing is built.
    tone.character = engine::OnDemand<GameObject>([&look, vip, parent = engine::Ref<engine::Transform>(parent)]() -> GameObject* {
        return parent ? BuildTemplate(look, vip, parent.Get()) : nullptr;
    });
    return tone;
}

// No customer is built here; the result is the holder and two lists of tones. Each list keeps the
// order of its looks, so tone i belongs to look i.
CustomerTemplates::Set CustomerTemplates::Build()
{
    Set set;
    GameObject* holder = MakeHolder();
    set.holder = holder;
    // A temporary component, made only to read its default texture numbers. They are registered
    // before any template can be built, because BuildNormalOutfit asks for shirt and pants
    // textures by those numbers.
    const CharacterClothsNormal defaults;
    Outfits::Register(defaults.ShirtTextureNumbers, defaults.PantTextureNumbers);
    set.normal = std::make_shared<CharactersData>();
    set.vip = std::make_shared<CharactersData>();
    for (bool vip : {false, true})
        for (const CustomerLooks::Look& look : vip ? CustomerLooks::VipLooks() : CustomerLooks::NormalLooks())
        {
            (vip ? set.vip : set.normal)->characterTones.push_back(Tone(look, vip, holder->GetTransform()));
        }
    return set;
}
