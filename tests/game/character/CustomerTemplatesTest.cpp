/*
 * Checks the customer templates built from the looks: their parts, when they are built, the head's
 * mesh and the seated result. Build returns tones that hold a template not yet made; the first
 * access to a tone's character makes it under the holder, and copies of the tone share it. Later
 * tests seat a customer through the fixture, then cast rays at the baked face or read where the
 * customer ended up. The last one looks up procedures by tool kind, with a stub in place of real
 * ones.
 */
#include "CustomerFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/character/face/CharacterEyesControls.h"
#include "game/character/face/CharacterFaceCollider.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/character/outfit/CharacterHairRefs.h"
#include "game/content/character/FaceLayout.h"
#include "game/content/character/HeadGeometry.h"
#include "game/dayloop/EventsManager.h"
#include "game/tools/framework/AbstractProcedure.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
// Counts the active objects without giving their indices, since the template test needs to know
// just that exactly one is worn.
int ShownCount(const std::vector<engine::Ref<engine::GameObject>>& objects)
{
    int shown = 0;
    for (const auto& object : objects)
        shown += object->ActiveSelf() ? 1 : 0;
    return shown;
}

// The smallest procedure that can be added to an object: it fills in the abstract methods with
// empty bodies, because the lookup under test goes by m_ToolType alone.
class StubProcedure : public AbstractProcedure
{
    ENGINE_COMPONENT(StubProcedure)
public:
    AbstractTool* CurrentTool() const override { return nullptr; }
    bool m_IsToolInUse() const override { return false; }
    void m_IsToolInUse(bool) override {}
    bool isAllSet() const override { return false; }
    void isAllSet(bool) override {}
    void Initialize() override {}
    void LoadLevel(const LevelData&) override {}
    void ResetTool() override {}
    void OnToolStatusChanged(bool) override {}
};
} // namespace

TEST(CustomerTemplates, EveryTemplateMatchesItsLook)
{
    engine::TestWorld world;
    const CustomerTemplates::Set set = CustomerTemplates::Build();
    ASSERT_EQ(set.normal->characterTones.size(), 10u);
    ASSERT_EQ(set.vip->characterTones.size(), 6u);
    for (bool vip : {false, true})
    {
        const auto& looks = vip ? CustomerLooks::VipLooks() : CustomerLooks::NormalLooks();
        const auto& tones = (vip ? set.vip : set.normal)->characterTones;
        // Looks and tones are matched by position, so both lists have to keep the same order. The
        // sizes asserted above keep the tone index in range.
        for (size_t i = 0; i < looks.size(); ++i)
        {
            const CustomerLooks::Look& look = looks[i];
            const CharacterTone& tone = tones[i];
            SCOPED_TRACE(look.name);
            // The first access to the character builds the template, so this line does the real
            // work for the look.
            ASSERT_TRUE(tone.character);
            ASSERT_TRUE(tone.skinTexture);
            const engine::GameObject& root = *tone.character;
            // The avatar type is read from the template's name, so the digit in a look's name has
            // to agree with its head shape's value. Renaming a look can break this.
            EXPECT_EQ(GameplayController::AvatarTypeOf(root.Name()), int(look.headShape));
            // The flag includes inactive objects, so the search also works on a template that is
            // not switched on.
            const auto* hub = root.GetComponentInChildren<CharacterControls>(true);
            ASSERT_NE(hub, nullptr);
            const bool male = look.gender == CharacterGender::Male;
            EXPECT_EQ(hub->gender, tone.gender);
            EXPECT_EQ(hub->isVIPCharacter, vip);
            EXPECT_EQ(hub->type, look.type);
            EXPECT_EQ(hub->hairsOverEarsIndexes, tone.hairsOverEarsIndexes);
            EXPECT_EQ(hub->GetActiveHairIndex(), tone.hairIndex);
            EXPECT_EQ(hub->Hairs.size(), male ? 3u : 5u);
            const auto* hairRefs = hub->m_CharacterHairRefs.Get();
            ASSERT_NE(hairRefs, nullptr);
            // A VIP's sprayable hairs are the character's own, 3 or 5 by gender. A normal customer
            // has six separate VIP hairs to swap to, whatever the gender. The four lists below are
            // read with the same index, so they must have the same length.
            const size_t sprayHairs = vip ? hub->Hairs.size() : 6u;
            EXPECT_EQ(hairRefs->m_CharacterHairMeshRenderer.size(), sprayHairs);
            EXPECT_EQ(hairRefs->m_CharacterHairFrontMeshRenderer.size(), sprayHairs);
            EXPECT_EQ(hub->m_HairColliderMesh.size(), sprayHairs);
            EXPECT_EQ(hub->VipHairColliderRotation.size(), sprayHairs);
            if (!vip)
            {
                // These indices refer to the six swap hairs, not to the customer's own hairs,
                // which hairsOverEarsIndexes covers.
                EXPECT_EQ(hub->extraHairsOverEars, (std::vector<int>{0, 3}));
                EXPECT_EQ(hub->Shirts.size(), 5u);
                EXPECT_EQ(hub->Pents.size(), 7u);
            }
            // Every customer carries a hidden phone (a help request shows anyone's).
            ASSERT_NE(hub->PhoneObject.Get(), nullptr);
            EXPECT_FALSE(hub->PhoneObject->ActiveSelf());
            EXPECT_EQ(hub->Shoes.size(), 3u);
            EXPECT_EQ(ShownCount(hub->Shirts), 1);
            EXPECT_EQ(ShownCount(hub->Pents), 1);
            EXPECT_EQ(ShownCount(hub->Shoes), 1);
            EXPECT_EQ(hub->EyeTextures.size(), 5u);
            EXPECT_EQ(hub->HairColors.size(), 6u);
            EXPECT_EQ(hub->leftEarPoints.size(), 3u);
            EXPECT_EQ(hub->rightEarPoints.size(), 3u);
            // The lookup goes by the full path of names, so renaming a node along it would make
            // the glasses seem absent. Looks without glasses must have no such object, not a
            // hidden one.
            EXPECT_EQ(root.GetTransform()->Find("Model/Spine/Neck/HeadPivot/Head/Glasses") != nullptr, look.glasses);
            EXPECT_EQ(hub->MakeupMaterial->Name(), "makeup");
            const auto* refs = root.GetComponent<CharacterModelRefs>();
            ASSERT_NE(refs, nullptr);
            ASSERT_NE(root.GetComponent<engine::Animator>(), nullptr);
            const auto* controller = root.GetComponent<engine::Animator>()->Controller().get();
            EXPECT_NE(controller->FindState(0, "TTG_sitidle"), nullptr);
            EXPECT_NE(controller->FindState(0, "StandStill"), nullptr);
            EXPECT_EQ(refs->m_highlightFace->SharedMesh()->SubMeshCount(), 5);
            // The highlight mesh has five parts, indices 0 to 4, and the last one belongs to no
            // body part.
            EXPECT_EQ(refs->highlightMaterialIndexForBodyPart[4], CharacterBodyPart::None);
            EXPECT_EQ(refs->m_blendShapeColliders->GetTransform()->ChildCount(), 4);
        }
    }
    // Two normal customers are small; the VIP women are types 3 and 4, the VIP men 5.
    int small = 0;
    for (const auto& look : CustomerLooks::NormalLooks())
        small += look.small ? 1 : 0;
    EXPECT_EQ(small, 2);
    for (const auto& look : CustomerLooks::VipLooks())
        EXPECT_TRUE(look.gender == CharacterGender::Male ? look.type == CharacterType::VIPMaleCharacter1
                                                         : look.type == CharacterType::VIPCharacter1 || look.type == CharacterType::VIPCharacter2);
}

TEST(CustomerTemplates, ALooksTemplateIsBuiltAtItsFirstAskOnceForEveryCopyOfItsTone)
{
    engine::TestWorld world;
    const CustomerTemplates::Set set = CustomerTemplates::Build();
    engine::Transform* holder = set.holder->GetTransform();
    // Build makes the tones and the holder but no template yet, so the holder starts empty.
    EXPECT_EQ(holder->ChildCount(), 0);
    const std::vector<CharacterTone>& tones = set.normal->characterTones;
    // Copied before anything is built. The template made through the copy must also be the one the
    // original tone returns, so the two have to share their state and not merely start out equal.
    const CharacterTone copy = tones[3];
    engine::GameObject* built = copy.character.Get();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetTransform()->Parent(), holder);
    EXPECT_EQ(built->Name(), CustomerLooks::NormalLooks()[3].name);
    // Counted after the build and compared again below, so a second template made by a later
    // access would be noticed.
    const int children = holder->ChildCount();
    EXPECT_EQ(tones[3].character.Get(), built);
    EXPECT_EQ(copy.character.Get(), built);
    EXPECT_EQ(holder->ChildCount(), children);
    for (size_t i = 0; i < tones.size(); ++i)
        EXPECT_EQ(tones[i].character.IsBuilt(), i == 3) << i;
    // Without its holder a look builds nothing, rather than a template loose in the scene.
    engine::Object::DestroyImmediate(set.holder.Get());
    // Tone 0 has not been asked for before, so this is a first access with the holder gone. It
    // must give null, and the search by name confirms that nothing was left in the scene.
    EXPECT_EQ(tones[0].character.Get(), nullptr);
    EXPECT_EQ(engine::GameObject::Find(CustomerLooks::NormalLooks()[0].name), nullptr);
}

TEST(CustomerTemplates, TheFaceMeshNamesItsShapesByIndex)
{
    for (auto shape : {CustomerLayout::HeadShape::Oval, CustomerLayout::HeadShape::Round, CustomerLayout::HeadShape::Long})
    {
        const engine::Mesh& mesh = *HeadGeometry::For(shape).FaceMesh();
        EXPECT_GE(mesh.VertexCount(), 6000);
        ASSERT_EQ(mesh.BlendShapeCount(), HeadGeometry::ShapeCount);
        // Weights are set by index, as with 0 and 1 in the ray test below, so the order of the
        // shapes matters as much as their names. An inserted shape would shift the ones after it.
        for (int i = 0; i < HeadGeometry::ShapeCount; ++i)
            EXPECT_EQ(mesh.GetBlendShapeName(i), HeadGeometry::ShapeNames()[size_t(i)]);
        EXPECT_EQ(mesh.GetBlendShapeIndex("Mouth-Close"), 11);
    }
}

TEST(CustomerTemplates, ARayAtEachFeatureHitsTheFaceAtItsUv)
{
    const engine::Vector2 centres[] = {FaceLayout::LeftEye,   FaceLayout::RightEye,   FaceLayout::NoseTip, FaceLayout::Lips,
                                       FaceLayout::LeftCheek, FaceLayout::RightCheek, FaceLayout::Chin,
                                       engine::Vector2(0.5f, FaceLayout::BrowV)};
    // A small sample of looks; the head geometry is chosen from each look's own head shape.
    for (int lookIndex : {0, 1, 2, 7})
    {
        CustomerFixture stage;
        const CustomerLooks::Look& look = CustomerLooks::NormalLooks()[size_t(lookIndex)];
        CharacterControls* hub = stage.Seat(look, false);
        stage.world.Step(2);
        // The lids are painted shut, so shut them and bake as the eye tools do.
        auto* skin = hub->m_Eyes->m_Head.Get();
        // Weight 0 on shapes 0 and 1 is the shut position of the lids. With open lids the ray at
        // an eye could miss the painted surface.
        skin->SetBlendShapeWeight(0, 0.f);
        skin->SetBlendShapeWeight(1, 0.f);
        // The order matters: the weights go first, then the bake copies the posed face into the
        // collider, then the sync brings the moved transforms to the physics. A ray cast earlier
        // would meet an older shape.
        EventsManager::OnBakeFaceColliderMesh.Invoke();
        engine::Physics::SyncTransforms();
        const HeadGeometry& head = HeadGeometry::For(look.headShape);
        const engine::Transform* face = skin->GetTransform();
        for (const engine::Vector2& uv : centres)
        {
            // Goes from the texture position to a point on the head in local space, then to the
            // world. The ray below should lead back to the same texture position.
            const engine::Vector3 point = face->TransformPoint(head.SurfacePoint(uv));
            engine::RaycastHit hit;
            // The ray starts 5 units in front of the point and runs along +z, towards a customer
            // who faces -z, so it meets the front of the face first.
            ASSERT_TRUE(engine::Physics::Raycast(point - engine::Vector3(0.f, 0.f, 5.f), engine::Vec3::forward, hit))
                << look.name << " at " << uv.x << ", " << uv.y;
            // Another collider in front of the face, such as one for hair, would be hit first and
            // fail here.
            EXPECT_EQ(hit.collider->GetGameObject(), hub->faceCollider.Get()) << look.name;
            // The hit may be off by 0.02, or 2 percent of the texture's width, which leaves room
            // for the difference between the smooth surface and its triangles.
            EXPECT_NEAR(hit.textureCoord.x, uv.x, 0.02f) << look.name << " at " << uv.x << ", " << uv.y;
            EXPECT_NEAR(hit.textureCoord.y, uv.y, 0.02f) << look.name << " at " << uv.x << ", " << uv.y;
        }
    }
}

TEST(CustomerTemplates, TheControllerSeatsTheChosenLook)
{
    CustomerFixture stage;
    CharacterControls* hub = stage.Seat(CustomerFixture::Man(8), false);
    ASSERT_NE(hub, nullptr);
    engine::Transform* root = stage.refs->currentCharacter.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Parent(), stage.refs->m_CharactersContainer.Get());
    // The customer sits at the container's origin, so the place in the world comes from the chair
    // and not from the customer.
    EXPECT_EQ(root->LocalPosition(), engine::Vec3::zero);
    EXPECT_EQ(GameConst::m_PickAvatarType, 3);
    EXPECT_FALSE(stage.gameplay->canShowAccessoryView);
    EXPECT_TRUE(root->GetGameObject()->ActiveInHierarchy());
    // She faces the play camera, which looks along +z.
    EXPECT_NEAR(root->Forward().z, -1.f, 1e-4f);
    const engine::Vector3 face = hub->m_Face->GetTransform()->Position();
    // The head's height depends on the pose and the model's size, so it is compared with the
    // layout's face centre within 0.05 and not exactly.
    EXPECT_NEAR(face.y, CustomerLayout::FaceCentre.y, 0.05f);
    EXPECT_NEAR(face.z, CustomerLayout::FaceCentre.z, 0.05f);

    // The 03 in the middle of the name must not be taken: the type is the later digit, found
    // despite the clone suffix and the trailing space. A name with no digit gives 0.
    EXPECT_EQ(GameplayController::AvatarTypeOf("Customer03_Woman_1(Clone) "), 1);
    EXPECT_EQ(GameplayController::AvatarTypeOf("NoDigit"), 0);
}

TEST(CustomerTemplates, FindProcedureObjectNamesAMissingToolKind)
{
    CustomerFixture stage;
    engine::GameObject* object = engine::GameObject::Create("Procedures");
    auto* first = object->AddComponent<StubProcedure>();
    first->m_ToolType = ToolType::Tool3;
    auto* second = object->AddComponent<StubProcedure>();
    second->m_ToolType = ToolType::Tool3;
    // Two procedures share one kind; the lookup returns the earlier entry of this list.
    stage.refs->m_Tools = {first, second};
    EXPECT_EQ(stage.gameplay->FindProcedureObject(ToolType::Tool3), first);
    try
    {
        stage.gameplay->FindProcedureObject(ToolType::Tool9);
        // FAIL returns from the test and does not throw, so the handler below cannot swallow it.
        // It is reached if the lookup comes back without an exception.
        FAIL() << "no procedure for Tool9";
    }
    catch (const std::runtime_error& error)
    {
        // The message names the kind that was asked for, and the whole text is compared, so a
        // change of wording breaks this test.
        EXPECT_STREQ(error.what(), "Tool9 not found");
    }
}
