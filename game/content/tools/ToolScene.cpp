/*
 * Assembles the tools of a level: one procedure object per tool kind, each with its tool
 * component, models, colliders, particles and guide points. BuildProcedures drives it: it runs the
 * builders here and those of the other kits, files each result in the world's table under its own
 * tool type, fills the remaining slots with bare procedures, and only then hands the level art to
 * the tools. Each builder here follows the same path: MakeSlot creates the pair of objects, the
 * component is added and given its art, Place sets its guide points, and the procedure is linked
 * to the tool. Nose strip and DIY make-up sit outside the table, so they get the level art
 * separately.
 */
#include "game/content/tools/ToolScene.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/Renderer.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/character/CustomerLayout.h"
#include "game/content/tools/BlackheadKit.h"
#include "game/content/tools/FaceFixKit.h"
#include "game/content/tools/NailKit.h"
#include "game/content/tools/PaintKits.h"
#include "game/content/tools/PiercingKit.h"
#include "game/content/tools/StripKits.h"
#include "game/content/tools/ToolArt.h"
#include "game/content/tools/TrimmerKit.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/tools/blackheads/BlackheadsTweezer.h"
#include "game/tools/blackheads/BlackheadsWaxStrip.h"
#include "game/tools/framework/NormalProcedure.h"
#include "game/tools/framework/TrimmerProcedure.h"
#include "game/tools/lipbotox/LipBotox.h"
#include "game/tools/piercing/PiercingGun.h"
#include "game/tools/waxstrip/WaxStrip.h"

#include <algorithm>

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace
{
// The face's framing spans y from about -3.9 to 0.5; the tools' box reaches down to it.
const Vector3 kBoxLowerOffset{0.f, 2.f, 0.f};
const Vector3 kFace = CustomerLayout::FaceCentre;
} // namespace

namespace ToolScene
{
// The part of MakeSlot that does not depend on the procedure's type. It returns the procedure
// object and hands back the tool object, its child, through the reference; the components are
// added by the callers.
engine::GameObject* MakeSlotObjects(engine::Transform* container, ToolType type, const char* toolName,
                                    engine::GameObject*& toolObject)
{
    GameObject* procedureObject = GameObject::Create(std::string(ToolTypeName(type)), container);
    toolObject = GameObject::Create(toolName, procedureObject->GetTransform());
    return procedureObject;
}

// Sets the guide points but not the tool's m_Tool part, which a builder with a moving part assigns
// itself.
void Place(AbstractTool& tool, const Vector3& start, const Vector3& look)
{
    engine::Transform* parent = tool.GetTransform();
    tool.m_StartPoint = SceneParts::Child(parent, "StartPoint")->GetTransform();
    // Start and look are set as scene positions after parenting, so the callers' values, worked
    // out from the face centre, hold wherever the container stands.
    tool.m_StartPoint->SetPosition(start);
    tool.m_LookTarget = SceneParts::Child(parent, "LookTarget")->GetTransform();
    tool.m_LookTarget->SetPosition(look);
    tool.centerOffsetNegative = kBoxLowerOffset;
}

NormalProcedure* BuildWaxStrip(engine::Transform* container)
{
    Slot slot = MakeSlot(container, ToolType::Tool5, "WaxStrip");
    auto* tool = slot.toolObject->AddComponent<WaxStrip>();
    const StripKits::Strip strip = StripKits::WaxStrip();
    // The art is handed over as a template with its materials; it is not made a child of the tool
    // here.
    tool->waxStripTemplate = strip.root;
    tool->toolMaterials = strip.materials;
    Place(*tool, Vector3(0.3f, kFace.y - 1.25f, StripDepth), kFace);
    slot.procedure->m_Tool = tool;
    return slot.procedure;
}

NormalProcedure* BuildLipBotox(engine::Transform* container)
{
    Slot slot = MakeSlot(container, ToolType::Tool10, "LipBotox");
    auto* tool = slot.toolObject->AddComponent<LipBotox>();
    const StripKits::Strip strip = StripKits::LipBotoxApplicator();
    tool->m_LipBotoxTemplate = strip.root;
    tool->toolMaterials = strip.materials;
    Place(*tool, Vector3(0.7f, kFace.y - 1.4f, StripDepth), kFace);

    // The tutorial hand: a skin-coloured palm with capsule fingers, pointing up at the strip.
    GameObject* track = SceneParts::Child(slot.toolObject->GetTransform(), "HandTrack");
    // The hand's plane is at z = 4.6 - 0.3 = 4.3, nearer the camera than the strip at 5.28, so the
    // strip does not cover it.
    track->GetTransform()->SetPosition(Vector3(0.05f, kFace.y - 0.55f, ToolDepth - 0.3f));
    // The hand is modelled large and shrunk here: its pointing finger, about 1.2 long in its own
    // units, comes out near 0.14.
    track->GetTransform()->SetLocalScale(Vector3(0.12f));
    GameObject* hand = ToolArt::TutorialHand(track->GetTransform());
    tool->m_Hand = hand->GetTransform();
    slot.procedure->m_Tool = tool;
    return slot.procedure;
}

NormalProcedure* BuildBlackheads(engine::Transform* container, const ToolSkinData& skins)
{
    Slot slot = MakeSlot(container, ToolType::Tool6, "BlackheadsTweezer");
    auto* tool = slot.toolObject->AddComponent<BlackheadsTweezer>();
    // The tweezer works in the nose's close-up (zoom 0.5 on camera step 4): it waits at the
    // close-up's lower right, the strip beside the face before it.
    Place(*tool, Vector3(0.18f, kFace.y - 0.42f, ToolDepth), kFace + Vector3(0.f, 0.f, 2.f));

    // Parked well to the right, at the same height and depth as the start point: x is 2.4 here
    // against 0.18 there.
    GameObject* tweezer = SceneParts::Child(slot.toolObject->GetTransform(), "Tweezer", Vector3(2.4f, kFace.y - 0.42f, ToolDepth));
    tool->m_Tool = tweezer->GetTransform();
    auto* body = tweezer->AddComponent<engine::Rigidbody>();
    // Kinematic, so the tool's own code moves it and forces do not, while its colliders still take
    // part in physics.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    tool->m_ToolRigidbody = body;
    // The authored look: named as a skin, so a catalogue skin replaces it.
    auto defaultMetal = ToolArt::SeeThroughMetal("BlackheadTweezer", ToolArt::DarkSteel);
    GameObject* model = BlackheadKit::TweezerModel("DefaultSkin", defaultMetal);
    // Passing false keeps the model's local pose, so it sits on the tweezer as it was authored
    // instead of holding its former place in the scene.
    model->GetTransform()->SetParent(tweezer->GetTransform(), false);
    model->SetActive(true);
    tool->m_ToolModel = model->GetTransform();
    tool->m_Animator = model->GetComponent<engine::Animator>();
    tool->toolMaterials = {defaultMetal};
    // Adds the materials of the Tool6 skins in the catalogue to the list, after the default one.
    // Inactive children are included because the catalogue's models may be switched off. Materials
    // are compared by pointer, so one shared by several renderers is added once, while
    // equal-looking separate ones each get an entry. Sub-tool skins are not visited, and entries
    // without a model are skipped.
    for (const Tool& family : skins.tools)
        for (const ToolSkin& skin : family.toolSkins)
            if (skin.toolType == ToolType::Tool6 && skin.skin)
                for (engine::Renderer* renderer : skin.skin->GetComponentsInChildren<engine::Renderer>(true))
                    for (const auto& material : renderer->SharedMaterials())
                        if (std::find(tool->toolMaterials.begin(), tool->toolMaterials.end(), material) == tool->toolMaterials.end())
                            tool->toolMaterials.push_back(material);

    GameObject* colliders = SceneParts::Child(tweezer->GetTransform(), "Colliders");
    auto* tip = colliders->AddComponent<engine::CapsuleCollider>();
    // Direction 2 is the z axis, along the view. Centred on the tweezer at depth 4.6, a height of
    // 3 reaches from about 3.1 to 6.1, past the strips' plane at 5.28, so the tip meets its
    // targets at differing depths of the face.
    tip->SetDirection(2);
    tip->SetRadius(0.03f);
    tip->SetHeight(3.f);
    tip->SetIsTrigger(true);
    // The colliders hang on a child object so that they can be switched on and off as a whole
    // without touching the model.
    colliders->SetActive(false);
    tool->m_Colliders = colliders;
    tool->m_SkinParticle = ToolArt::AddPuff(SceneParts::Child(tweezer->GetTransform(), "SkinParticle"), Color(0.98f, 0.75f, 0.65f), 8, 0.05f);
    // Starts from a puff with no burst particles and becomes a steady loop: the burst list is
    // cleared and a rate of 25 a second takes over.
    engine::ParticleSystem* pulling = ToolArt::AddPuff(SceneParts::Child(tweezer->GetTransform(), "BlackheadParticle"), Color(0.2f, 0.13f, 0.1f), 0, 0.025f);
    pulling->Main().loop = true;
    pulling->Emission().bursts.clear();
    pulling->Emission().rateOverTime = 25.f;
    tool->m_BlackheadParticle = pulling;
    // A child of the tool object, not of the tweezer, so the stars do not travel with the tweezer
    // as the two effects above do.
    tool->m_StarsParticle = ToolArt::AddPuff(SceneParts::Child(slot.toolObject->GetTransform(), "StarsParticle"), Color(1.f, 0.9f, 0.35f), 14, 0.09f);
    GameObject* trail = SceneParts::Child(tweezer->GetTransform(), "GoldenTrail");
    ToolArt::AddGoldenTrail(trail);
    // The trail plays on awake, so activating this object is enough to start it.
    trail->SetActive(false);
    tool->m_GoldenTrailParticle = trail->GetTransform();

    tool->m_StripStartPoint = SceneParts::Child(slot.toolObject->GetTransform(), "StripStartPoint")->GetTransform();
    tool->m_StripStartPoint->SetPosition(Vector3(0.8f, kFace.y + 0.25f, ToolDepth));
    // The nose strip is a complete tool of its own inside this slot. It shares the start point
    // made above with the tweezer's m_StripStartPoint, so moving that one transform moves it for
    // both, and it stays inactive until it is wanted.
    GameObject* stripObject = SceneParts::Child(slot.toolObject->GetTransform(), "NoseStrip");
    auto* strip = stripObject->AddComponent<BlackheadsWaxStrip>();
    const StripKits::Strip art = StripKits::NoseStrip();
    strip->waxStripTemplate = art.root;
    strip->toolMaterials = art.materials;
    strip->m_StartPoint = tool->m_StripStartPoint;
    stripObject->SetActive(false);
    tool->m_MaskStrip = strip;
    slot.procedure->m_Tool = tool;
    return slot.procedure;
}

NormalProcedure* BuildPiercing(engine::Transform* container)
{
    Slot slot = MakeSlot(container, ToolType::Tool11, "PiercingGun");
    auto* tool = slot.toolObject->AddComponent<PiercingGun>();
    // Fills in both the object's children and the component's fields, so it has to follow
    // AddComponent.
    PiercingKit::BuildGun(*slot.toolObject, *tool);
    tool->earingTemplates = PiercingKit::Earrings();
    // The gun points down the screen at the ear, its top toward the camera.
    Place(*tool, Vector3(0.75f, kFace.y - 1.2f, ToolDepth), Vector3(0.f, kFace.y - 6.f, ToolDepth + 1.f));
    slot.procedure->m_Tool = tool;
    return slot.procedure;
}

// The world's m_EyebrowLevelsRefs must be set before this call, since it is passed on to the tools
// here.
void BuildProcedures(GameplayWorldRefs& world, engine::Transform* container, const ToolSkinData& skins)
{
    world.m_ToolsContainer = container;
    world.m_Tools.assign(size_t(ToolTypeCount), nullptr);
    // The slot comes from the procedure's own m_ToolType, so a builder must set that before
    // returning. Two builders with the same type would leave the later one in the table.
    auto put = [&](AbstractProcedure* procedure) { world.m_Tools[size_t(procedure->m_ToolType)] = procedure; };
    put(BuildWaxStrip(container));
    put(BuildBlackheads(container, skins));
    put(BuildLipBotox(container));
    put(BuildPiercing(container));
    put(TrimmerKit::Build(container));
    put(FaceFixKit::Build(container));
    put(PaintKits::BuildEyeShadow(container, skins));
    put(PaintKits::BuildEyeLiner(container));
    put(PaintKits::BuildFaceMask(container));
    put(PaintKits::BuildLipStick(container));
    put(PaintKits::BuildHairColor(container));
    // Gives each slot still empty a procedure without a tool, so that the table has no null entry
    // afterwards; the Tool6 lookup below relies on it.
    for (int i = 0; i < ToolTypeCount; ++i)
        if (!world.m_Tools[size_t(i)])
        {
            GameObject* object = GameObject::Create(std::string(ToolTypeName(ToolType(i))), container);
            AbstractProcedure* procedure = ToolType(i) == ToolType::Tool1 ? static_cast<AbstractProcedure*>(object->AddComponent<TrimmerProcedure>())
                                                                          : object->AddComponent<NormalProcedure>();
            procedure->m_ToolType = ToolType(i);
            world.m_Tools[size_t(i)] = procedure;
        }
    // Every tool picks its variants from the scene's level art.
    for (const engine::Ref<AbstractProcedure>& procedure : world.m_Tools)
        if (AbstractTool* tool = procedure ? procedure->CurrentTool() : nullptr)
            tool->m_EyebrowLevelsRefs = world.m_EyebrowLevelsRefs;
    // The nose strip hangs on the tweezer and has no slot in the table, so the loop above does not
    // reach it. The cast gives null when there is no such tool, and the step is skipped.
    if (auto* blackheads = dynamic_cast<BlackheadsTweezer*>(world.m_Tools[size_t(ToolType::Tool6)]->CurrentTool()); blackheads && blackheads->m_MaskStrip)
        blackheads->m_MaskStrip->m_EyebrowLevelsRefs = world.m_EyebrowLevelsRefs;
    // The nail step has no tool kind: its hand and cutter wait hidden until a stage shows them.
    NailKit::Build(world, container);
    // Also outside m_Tools: it is kept in a field of its own, and its tool needs the level art set
    // by hand.
    NormalProcedure* diy = PaintKits::BuildDiyEyeMakeUp(container);
    diy->m_Tool->m_EyebrowLevelsRefs = world.m_EyebrowLevelsRefs;
    world.m_DiyEyeMakeUp = diy;
}
} // namespace ToolScene
