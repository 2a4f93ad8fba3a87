/*
 * Builds the gift box screen: interface sections on the view's screen object, and a separate 3D
 * stage holding the box for the middle section's picture. BoxModel makes the meshes under two
 * transforms, box and lid, so the lid can come off with its ribbon and bow, and BoxAnimations
 * supplies the two states for the box's animator. BuildGiftPack joins them and stores the parts
 * the view needs in a GiftPackViewRefs component.
 */
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/AnimatorController.h"
#include "engine/render3d/AnimationClip.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/character/FaceTextures.h"
#include "game/content/progression/ProgressionKit.h"
#include "game/content/progression/ProgressionScreens.h"
#include "game/content/screens/ScreenKit.h"
#include "game/core/ExtensionMethods.h"
#include "game/salon/gifts/GiftPackView.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

using namespace engine;
using namespace ScreenKit;

namespace
{
std::shared_ptr<Material> Lit(const std::string& name, const Color& color)
{
    auto material = SceneParts::NewMaterial(BuiltinShaders::Standard, name, color);
    material->SetFloat("_Smoothness", 0.35f);
    return material;
}

// The box in its own units (40 wide), its up axis along -z as the lid's rest (0, 0, -23) says:
// a pink body with a gold ribbon cross, and the lid with its ribbon and a bow.
void BoxModel(Transform* box, Transform* lid)
{
    const auto paper = Lit("GiftPaper", Color(0.93f, 0.36f, 0.55f, 1.f));
    const auto ribbon = Lit("GiftRibbon", Color(0.99f, 0.8f, 0.3f, 1.f));
    MeshBuilder body, bodyRibbon, cover, coverRibbon, bow;
    // Boxes take half extents, so the body runs from z -21 at the top to 8 at the base.
    body.AddBox(Vector3(0.f, 0.f, -6.5f), Vector3(20.f, 20.f, 14.5f));
    // The ribbons stand 0.4 proud of the sides and 0.2 of the ends; flush faces would flicker
    // against the paper.
    bodyRibbon.AddBox(Vector3(0.f, 0.f, -6.5f), Vector3(4.f, 20.4f, 14.7f));
    bodyRibbon.AddBox(Vector3(0.f, 0.f, -6.5f), Vector3(20.4f, 4.f, 14.7f));
    // In the lid's frame the cover spans z -2 to 6, which with the lid at -23 is -25 to -17 in the
    // box's. It therefore overlaps the body's top at -21 by 4 and overhangs the sides by 2.
    cover.AddBox(Vector3(0.f, 0.f, 2.f), Vector3(22.f, 22.f, 4.f));
    coverRibbon.AddBox(Vector3(0.f, 0.f, 2.f), Vector3(4.2f, 22.4f, 4.2f));
    coverRibbon.AddBox(Vector3(0.f, 0.f, 2.f), Vector3(22.4f, 4.2f, 4.2f));
    bow.AddEllipsoid(Vector3(-6.f, 0.f, -4.f), Vector3(7.f, 3.f, 4.f), 8, 12);
    bow.AddEllipsoid(Vector3(6.f, 0.f, -4.f), Vector3(7.f, 3.f, 4.f), 8, 12);
    bow.AddEllipsoid(Vector3(0.f, 0.f, -3.f), Vector3(3.f, 3.f, 3.f), 6, 10);
    SceneParts::AddMesh(GameObject::Create("Body", box), body.Build("GiftBody"), {paper});
    SceneParts::AddMesh(GameObject::Create("Ribbon", box), bodyRibbon.Build("GiftBodyRibbon"), {ribbon});
    SceneParts::AddMesh(GameObject::Create("Cover", lid), cover.Build("GiftLid"), {paper});
    SceneParts::AddMesh(GameObject::Create("Ribbon", lid), coverRibbon.Build("GiftLidRibbon"), {ribbon});
    SceneParts::AddMesh(GameObject::Create("Bow", lid), bow.Build("GiftBow"), {ribbon});
}

// "GiftpackAnim" rocks the box gently from side to side; "GiftpackOpenAnim" shakes it harder
// and harder for the second before the lid pops. Both turn the box about its own y axis, which
// faces the camera.
std::shared_ptr<AnimatorController> BoxAnimations()
{
    auto idle = std::make_shared<AnimationClip>(GiftPackView::IdleState);
    AnimationCurve rock;
    // Keys at 0, 0.4, 0.8, 1.2 and 1.6 seconds hold 0, 6, 0, -6 and 0 degrees. First and last
    // agree, so the loop has no jump.
    for (int i = 0; i <= 4; ++i)
        rock.AddKey(float(i) * 0.4f, i % 2 == 0 ? 0.f : (i == 1 ? 6.f : -6.f));
    idle->SetCurve("", AnimationBindingType::Transform, "localEulerAngles.y", rock);
    idle->SetLooping(true);
    auto open = std::make_shared<AnimationClip>(GiftPackView::OpenState);
    AnimationCurve shake;
    // Odd keys swing by 4 + 1.5i degrees on alternating sides: 5.5, -8.5, 11.5, -14.5, 17.5,
    // -20.5. Even keys, the last included, return to 0, so the box ends the shake straight.
    for (int i = 0; i <= 12; ++i)
        shake.AddKey(float(i) / 12.f, i % 2 == 0 ? 0.f : (i % 4 == 1 ? 1.f : -1.f) * (4.f + float(i) * 1.5f));
    open->SetCurve("", AnimationBindingType::Transform, "localEulerAngles.y", shake);
    auto controller = std::make_shared<AnimatorController>("Giftpack");
    // Lengths are read from the clips, so the curves must be set before this point.
    controller->AddState(0, GiftPackView::IdleState, idle->Length(), true, idle);
    controller->AddState(0, GiftPackView::OpenState, open->Length(), false, open);
    controller->SetDefaultState(0, GiftPackView::IdleState);
    return controller;
}
} // namespace

namespace ProgressionScreens
{
void BuildGiftPack(GiftPackView& view, Transform* stageParent, ToolsUnlockView* unlocks, Transform* rack)
{
    const Shapes shapes;
    // The cast is unchecked: m_UIObject must already hold a RectTransform when this runs.
    auto* screen = static_cast<RectTransform*>(view.m_UIObject.Get());
    auto* refs = view.GetGameObject()->AddComponent<GiftPackViewRefs>();
    view.m_Refs = refs;
    view.rackTransform = rack;
    refs->toolsUnlockView = unlocks;
    RectTransform* blur = UIBuild::Stretch("BlurScreen", screen);
    UIBuild::Fill(blur, kShade);
    blur->GetGameObject()->SetActive(false);
    refs->m_BlurScreen = blur->GetGameObject();
    refs->m_BgImage = UIBuild::Fill(UIBuild::Stretch("Backdrop", screen), ProgressionKit::kBackdrop);

    RectTransform* top = Place(screen, "TopSection", {0.5f, 1.f}, {0.f, -330.f}, {1000.f, 300.f});
    refs->m_TopSection = top->GetGameObject();
    Caption(top, "Title", {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 200.f}, "GIFT BOX!", 96, kGold);

    RectTransform* mid = Place(screen, "MidSection", {0.5f, 0.5f}, {0.f, 60.f}, {1080.f, 1100.f});
    refs->m_MidSection = mid->GetGameObject();
    RectTransform* picture = Place(mid, "Gift", {0.5f, 0.5f}, {0.f, 40.f}, {1000.f, 1000.f});
    const ProgressionKit::Stage stage = ProgressionKit::MakeStage(stageParent, "GiftStage", kGiftStage, 14.f, picture);
    // The skin is placed in world space (kGiftStage) and moved in its parent's frame: the
    // stage's skin holder stands at the world origin.
    refs->m_SkinStage = SceneParts::Child(stageParent, "GiftSkinHolder")->GetTransform();
    // Tilt and scale live on this holder so that the box below it starts with no turn of its own,
    // leaving its angles to the animator. 75 degrees about x points the box's -z up, 15 short of
    // vertical; 0.027 makes the 40 unit body 1.08 wide.
    GameObject* holder = SceneParts::Child(stage.container, "GiftBoxHolder", Vector3(0.f, -2.1f, 0.f),
                                           QuaternionMath::Euler(75.f, 0.f, 0.f));
    holder->GetTransform()->SetLocalScale(Vector3(0.027f));
    GameObject* box = SceneParts::Child(holder->GetTransform(), "GiftBox");
    // A child of the box, so it shakes along with it.
    GameObject* lid = SceneParts::Child(box->GetTransform(), "Lid", Vector3(0.f, 0.f, -23.f));
    BoxModel(box->GetTransform(), lid->GetTransform());
    auto* animator = box->AddComponent<Animator>();
    animator->SetController(BoxAnimations());
    refs->m_GiftBox = box->GetTransform();
    refs->m_GiftBoxLid = lid->GetTransform();
    refs->m_GiftBoxAnimator = animator;
    // Hung beside the holder and not under the box, which would turn and shrink the burst with it.
    GameObject* confetti = SceneParts::Child(stage.container, "Confetti", Vector3(0.f, -0.8f, 0.f));
    refs->m_Confetti = SceneParts::AddBurst(confetti, Color(1.f, 0.8f, 0.35f, 1.f), 60, 0.18f, FaceTextures::SoftDisc());
    // Starts from stage.root; GiftSkinHolder hangs from stageParent instead, so a skin put there
    // doesn't get the UI layer from this call.
    ExtensionMethods::SetLayerRecursively(stage.root, LayerMask::NameToLayer("UI"));
    refs->giftNameText = Caption(mid, "GiftName", {0.5f, 0.5f}, {0.f, -470.f}, {1000.f, 150.f}, "", 90, Color::white);

    RectTransform* bottom = Place(screen, "BottomSection", {0.5f, 0.f}, {0.f, 300.f}, {1080.f, 600.f});
    refs->m_BottomSection = bottom->GetGameObject();
    refs->m_GetSkin = ProgressionKit::VideoButton(bottom, "GetSkinButton", {0.f, 320.f}, {600.f, 170.f}, "GET SKIN");
    // An alpha of 0 hides the button's fill, leaving just the caption.
    refs->m_CloseButton = MakeButton(bottom, "CloseButton", {0.5f, 0.f}, {0.f, 130.f}, {320.f, 110.f}, Color(1.f, 1.f, 1.f, 0.f),
                                     "CLOSE", 56, kCream, shapes.pill);
}
} // namespace ProgressionScreens
