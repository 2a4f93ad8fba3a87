/*
 * Checks the path of a camera's picture after it is drawn: through image effects and pooled
 * temporary textures to the target, and back to the CPU when its pixels are read. Most tests use a
 * renderer without a GPU that still carries clears and copies through, so results can be compared
 * pixel by pixel. The last tests cover overridden projections and skinned meshes. Effects report
 * into static lists shared by all instances, which the fixture clears before each test.
 */
#include "engine/core/Screen.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/NullRenderBackend.h"
#include "engine/render3d/RenderService.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/render3d/Texture2D.h"
#include "engine/render3d/effects/Graphics.h"
#include "engine/render3d/effects/ImageEffect.h"
#include "engine/render3d/effects/PostProcessLayer.h"
#include "engine/render3d/effects/PostProcessVolume.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <string>
#include <vector>

using namespace engine;

namespace
{
// Records what it was given and tints the picture by copying a colour over it.
class RecordingEffect : public Behaviour, public ImageEffect
{
    ENGINE_COMPONENT(RecordingEffect)
public:
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override
    {
        // The three lists grow together, so one index describes one call in each of them.
        calls.push_back(name);
        sources.push_back(&source);
        destinations.push_back(destination);
        // Passes the picture on, since the next effect or the camera's target receives only what
        // is written here.
        Graphics::Blit(source, destination);
    }
    // Lets a test leave an effect enabled but out of the chain.
    bool WantsImage() const override { return wants; }

    std::string name;
    bool wants = true;
    // Static, so that calls from several effects end up in one list and their order can be seen.
    static inline std::vector<std::string> calls;
    static inline std::vector<RenderTexture*> sources;
    static inline std::vector<RenderTexture*> destinations;
};

class ImageEffectsTest : public ::testing::Test
{
protected:
    ImageEffectsTest()
    {
        // Static lists outlive a test, so entries left by an earlier one would otherwise shift the
        // indices used here.
        RecordingEffect::calls.clear();
        RecordingEffect::sources.clear();
        RecordingEffect::destinations.clear();
        // Small and not square, so swapped width and height would be noticed. The third argument
        // is the depth buffer's bits, here none.
        target = std::make_shared<RenderTexture>(32, 48, 0);
        GameObject* object = GameObject::Create("Camera");
        camera = object->AddComponent<Camera>();
        camera->SetTargetTexture(target);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        // Solid red is the known picture that the effects and copies must carry to the target.
        camera->SetBackgroundColor(Color(1.f, 0.f, 0.f, 1.f));
    }

    // Adds the effect to the camera's own object, so the order of the AddEffect calls is the
    // component order that the chain follows.
    RecordingEffect* AddEffect(const char* name)
    {
        auto* effect = camera->GetGameObject()->AddComponent<RecordingEffect>();
        effect->name = name;
        return effect;
    }

    TestWorld world;
    std::shared_ptr<RenderTexture> target;
    Camera* camera = nullptr;
};
} // namespace

TEST_F(ImageEffectsTest, EffectsRunInComponentOrderFromATemporaryToTheCameraTarget)
{
    AddEffect("first");
    AddEffect("skipped")->SetEnabled(false);
    AddEffect("not wanted")->wants = false;
    AddEffect("last");
    world.Step();
    ASSERT_EQ(RecordingEffect::calls, (std::vector<std::string>{"first", "last"}));
    // The first effect must not read the texture that the chain ends in, so the camera draws into
    // a temporary instead.
    EXPECT_NE(RecordingEffect::sources[0], target.get());
    EXPECT_EQ(RecordingEffect::sources[0]->Width(), 32);
    EXPECT_EQ(RecordingEffect::sources[0]->Height(), 48);
    EXPECT_EQ(RecordingEffect::destinations[0], RecordingEffect::sources[1]) << "each reads the one before";
    EXPECT_EQ(RecordingEffect::destinations[1], target.get());
    EXPECT_EQ(camera->TargetTexture(), target) << "the camera's own target comes back";
    const RenderService::FrameStats stats = RenderService::Get().Stats();
    EXPECT_EQ(stats.passesDrawn, 2);
    // One temporary holds the camera's picture and one passes the first effect's result to the
    // last, which writes straight to the target.
    EXPECT_EQ(stats.temporariesTaken, 2);
    EXPECT_EQ(RenderService::Get().Temporaries().InUse(), 0) << "every temporary is released";
    // The null renderer cleared the camera's picture and the copies carried it through.
    EXPECT_EQ(target->Pixels().GetPixel32(5, 5), Color32(255, 0, 0, 255));
}

TEST_F(ImageEffectsTest, TemporariesAreHandedOutAgainAndDroppedWhenLongUnused)
{
    TemporaryTextures& pool = RenderService::Get().Temporaries();
    auto first = RenderTexture::GetTemporary(16, 16, 0);
    RenderTexture::ReleaseTemporary(first.get());
    auto again = RenderTexture::GetTemporary(16, 16, 0);
    // The same size and depth get the released texture back instead of a new one. The shared
    // pointers here keep it alive, so comparing them really compares textures.
    EXPECT_EQ(again, first);
    auto other = RenderTexture::GetTemporary(16, 16, 24);
    EXPECT_NE(other, first) << "another depth is another texture";
    RenderTexture::ReleaseTemporary(again.get());
    RenderTexture::ReleaseTemporary(other.get());
    world.Log().Clear();
    // Releasing twice must only log a message. If it put the texture into the pool again, the
    // count below would be 3 and two users could be handed the same texture.
    RenderTexture::ReleaseTemporary(other.get());
    EXPECT_TRUE(world.Log().Contains("is not a temporary in use"));
    EXPECT_EQ(pool.Pooled(), 2);
    // Goes past the number of frames for which an unused texture is kept, so the pool lets go of
    // both.
    world.Step(TemporaryTextures::kKeepFrames + 2);
    EXPECT_EQ(pool.Pooled(), 0);
}

TEST_F(ImageEffectsTest, PostProcessingDrawsOnlyWhileLayerAndVolumeAreEnabled)
{
    auto* layer = camera->GetGameObject()->AddComponent<PostProcessLayer>();
    world.Step();
    // PassesDrawn covers the latest frame only, which is why it can fall back to 0 further down.
    EXPECT_EQ(Graphics::PassesDrawn(), 0) << "no volume, no pass";
    auto* volume = GameObject::Create("Volume")->AddComponent<PostProcessVolume>();
    volume->profile = std::make_shared<PostProcessProfile>();
    world.Step();
    EXPECT_EQ(Graphics::PassesDrawn(), 1);
    layer->SetEnabled(false);
    world.Step();
    EXPECT_EQ(Graphics::PassesDrawn(), 0);
    layer->SetEnabled(true);
    Object::Destroy(volume);
    // Two frames, so the count is read from one that began after the volume had a whole frame in
    // which to go away.
    world.Step(2);
    EXPECT_EQ(Graphics::PassesDrawn(), 0) << "a destroyed volume ends it";
}

TEST_F(ImageEffectsTest, TheNullRendererBlitCopiesAndResamples)
{
    auto source = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            source->SetPixel(x, y, x < 2 ? Color(0.f, 1.f, 0.f, 1.f) : Color(0.f, 0.f, 1.f, 1.f));
    source->Apply();
    auto same = std::make_shared<RenderTexture>(4, 4, 0);
    Graphics::Blit(*source, same.get());
    EXPECT_EQ(same->Pixels().GetPixel32(0, 3), Color32(0, 255, 0, 255));
    EXPECT_EQ(same->Pixels().GetPixel32(3, 0), Color32(0, 0, 255, 255));
    auto bigger = std::make_shared<RenderTexture>(8, 2, 0);
    Graphics::Blit(*source, bigger.get());
    // Across 8 pixels each source pixel covers two: x = 3 reads source column 1, green, and x = 4
    // reads column 2, blue. The colours stay pure at the border, so the copy picks the nearest
    // pixel and does not mix.
    EXPECT_EQ(bigger->Pixels().GetPixel32(3, 1), Color32(0, 255, 0, 255));
    EXPECT_EQ(bigger->Pixels().GetPixel32(4, 1), Color32(0, 0, 255, 255));
}

TEST_F(ImageEffectsTest, TheNullRendererClearStandsUnderLaterWritesAndCopies)
{
    world.Step();
    // Changes one corner pixel after the whole texture was cleared to red; the rest must read as
    // red, not as empty.
    target->PixelsForWriting().SetPixel32(31, 0, Color32(0, 0, 255, 255));
    EXPECT_EQ(target->Pixels().GetPixel32(30, 0), Color32(255, 0, 0, 255)) << "a CPU write starts from the clear";
    // Only columns 0 to 15 are cleared now, so columns 30 and 31 must keep their red and blue.
    camera->SetViewportRect(Rect(0.f, 0.f, 0.5f, 1.f));
    camera->SetBackgroundColor(Color(0.f, 1.f, 0.f, 1.f));
    world.Step();
    EXPECT_EQ(target->Pixels().GetPixel32(0, 47), Color32(0, 255, 0, 255));
    EXPECT_EQ(target->Pixels().GetPixel32(31, 0), Color32(0, 0, 255, 255)) << "a part cleared leaves the rest";
    EXPECT_EQ(target->Pixels().GetPixel32(30, 0), Color32(255, 0, 0, 255));

    // A whole clear copied on, into the same size and format, another format and another size.
    camera->SetViewportRect(Rect(0.f, 0.f, 1.f, 1.f));
    camera->SetBackgroundColor(Color(0.f, 0.f, 1.f, 1.f));
    world.Step();
    auto same = std::make_shared<RenderTexture>(32, 48, 0);
    auto oneByte = std::make_shared<RenderTexture>(32, 48, 0, RenderTextureFormat::R8);
    auto smaller = std::make_shared<RenderTexture>(8, 8, 0);
    Graphics::Blit(*target, same.get());
    Graphics::Blit(*same, oneByte.get());
    // Copies from a texture whose own pixels have not been read yet, so the clear has to pass
    // through two copies in a row.
    Graphics::Blit(*same, smaller.get());
    EXPECT_EQ(same->Pixels().GetPixel32(31, 47), Color32(0, 0, 255, 255));
    // R8 stores only red, which is 0 in pure blue; the missing green and blue read as 0 and alpha
    // as 255.
    EXPECT_EQ(oneByte->Pixels().GetPixel32(3, 3), Color32(0, 0, 0, 255));
    EXPECT_EQ(smaller->Pixels().GetPixel32(7, 7), Color32(0, 0, 255, 255));
}

namespace
{
// Pretends to be a GPU: whatever it "drew" reads back as one colour.
class ReadBackBackend : public NullRenderBackend
{
public:
    bool ReadBack(RenderTexture& texture) override
    {
        // Counted so that the test can tell a fresh read from one answered by the CPU copy.
        ++readBacks;
        texture.ReadBackBuffer().Fill(Color32(9, 8, 7, 255));
        return true;
    }
    int readBacks = 0;
};
} // namespace

TEST_F(ImageEffectsTest, PixelsDrawnOnTheGpuAreReadBackOnlyWhenTheCpuAsks)
{
    auto backend = std::make_unique<ReadBackBackend>();
    // Taken before the move, because the unique_ptr is empty once the service owns the backend.
    ReadBackBackend* gpu = backend.get();
    RenderService::Get().SetBackend(std::move(backend));
    auto texture = std::make_shared<RenderTexture>(4, 4, 0);
    texture->MarkDrawnOnGpu();
    texture->MarkDrawnOnGpu();
    // Drawing only marks the CPU copy as stale; two marks without a read cost nothing.
    EXPECT_EQ(gpu->readBacks, 0);
    EXPECT_EQ(texture->Pixels().GetPixel32(1, 1), Color32(9, 8, 7, 255));
    EXPECT_EQ(texture->Pixels().GetPixel32(2, 2), Color32(9, 8, 7, 255));
    EXPECT_EQ(gpu->readBacks, 1) << "once, then the CPU copy is current";
    texture->MarkDrawnOnGpu();
    texture->PixelsForWriting().SetPixel32(0, 0, Color32(1, 2, 3, 4));
    EXPECT_EQ(gpu->readBacks, 2) << "a CPU write starts from the GPU's pixels";
    // Pixels that were not written keep the GPU's colour, so the write did not start from a blank
    // buffer.
    EXPECT_EQ(texture->Pixels().GetPixel32(3, 3), Color32(9, 8, 7, 255));
}

TEST(CameraProjection, AnOverrideDrivesConversionsAndRays)
{
    TestWorld world;
    // Set before the projection is read, as the aspect, here 200 / 400 = 0.5, goes into the
    // matrix.
    Screen::SetResolution(200, 400);
    GameObject* orthoObject = GameObject::Create("Ortho");
    orthoObject->GetTransform()->SetPosition(Vector3(1.f, 2.f, -5.f));
    orthoObject->GetTransform()->SetRotation(QuaternionMath::Euler(10.f, 20.f, 0.f));
    auto* ortho = orthoObject->AddComponent<Camera>();
    ortho->SetOrthographic(true);
    ortho->SetOrthographicSize(3.f);
    GameObject* customObject = GameObject::Create("Custom");
    // Both cameras share one pose, so any difference between their results comes from the
    // projection alone.
    customObject->GetTransform()->SetPosition(orthoObject->GetTransform()->Position());
    customObject->GetTransform()->SetRotation(orthoObject->GetTransform()->Rotation());
    auto* custom = customObject->AddComponent<Camera>(); // perspective, until overridden
    custom->SetProjectionMatrix(ortho->ProjectionMatrix());
    EXPECT_TRUE(custom->HasCustomProjection());
    // Inside the loop, world is the point being converted and hides the TestWorld of the same
    // name.
    for (const Vector3& world : {Vector3(0.f, 0.f, 3.f), Vector3(2.f, 3.f, 8.f), Vector3(-1.f, 1.5f, 1.f)})
    {
        const Vector3 a = ortho->WorldToScreenPoint(world), b = custom->WorldToScreenPoint(world);
        EXPECT_NEAR(glm::distance(a, b), 0.f, 1e-3f);
        EXPECT_NEAR(glm::distance(custom->ScreenToWorldPoint(b), world), 0.f, 1e-3f);
        const Ray rayA = ortho->ScreenPointToRay(a), rayB = custom->ScreenPointToRay(b);
        EXPECT_NEAR(glm::distance(rayA.Origin(), rayB.Origin()), 0.f, 1e-3f);
        EXPECT_NEAR(glm::distance(rayA.Direction(), rayB.Direction()), 0.f, 1e-4f) << "parallel rays, as orthographic";
    }
    custom->ResetProjectionMatrix();
    EXPECT_FALSE(custom->HasCustomProjection());
    // Without the override the camera is back to its own perspective matrix.
    EXPECT_NE(custom->ProjectionMatrix(), ortho->ProjectionMatrix());
}

namespace
{
// Two vertices on bone 0, one on bone 1, one shared half and half.
struct SkinnedFixture
{
    // Creates objects, so the test makes its TestWorld first.
    SkinnedFixture()
    {
        auto mesh = std::make_shared<Mesh>("Bones");
        mesh->SetVertices({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {0.f, 2.f, 0.f}});
        mesh->SetNormals(std::vector<Vector3>(4, Vector3(0.f, 0.f, -1.f)));
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        // Each entry lists four bone indices and then their four weights, which add up to 1.
        // Unused slots have weight 0, so their index does not matter.
        mesh->SetBoneWeights({{0, 0, 0, 0, 1.f, 0.f, 0.f, 0.f},
                              {0, 0, 0, 0, 1.f, 0.f, 0.f, 0.f},
                              {0, 1, 0, 0, 0.5f, 0.5f, 0.f, 0.f},
                              {1, 0, 0, 0, 1.f, 0.f, 0.f, 0.f}});
        std::vector<Vector3> up(4, Vector3(0.f, 0.f, 0.f));
        // Only vertex 1 moves, up by 0.5 at full weight, so the shape's effect can be told apart
        // from the bones'.
        up[1] = Vector3(0.f, 0.5f, 0.f);
        mesh->AddBlendShapeFrame("Lift", 100.f, up);
        GameObject* object = GameObject::Create("Skinned");
        // The offset must cancel out: baked vertices are in the object's own space and show no
        // trace of the 5.
        object->GetTransform()->SetPosition(Vector3(5.f, 0.f, 0.f));
        bone0 = GameObject::Create("Root", object->GetTransform())->GetTransform();
        // A sibling of bone 0, not its child, so turning bone 0 leaves the vertices of bone 1
        // alone.
        bone1 = GameObject::Create("Tip", object->GetTransform())->GetTransform();
        bone1->SetLocalPosition(Vector3(0.f, 1.f, 0.f));
        // Bind poses: mesh space into each bone's space at rest.
        mesh->SetBindposes({glm::inverse(bone0->LocalToWorldMatrix()) * object->GetTransform()->LocalToWorldMatrix(),
                            glm::inverse(bone1->LocalToWorldMatrix()) * object->GetTransform()->LocalToWorldMatrix()});
        renderer = object->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        // The order must match the indices in the bone weights.
        renderer->SetBones({Ref<Transform>(bone0), Ref<Transform>(bone1)});
    }
    Vector3 Baked(int vertex) const
    {
        // Bakes into a new mesh on each call, so every check sees the bones and blend weights as
        // they are now.
        Mesh baked;
        renderer->BakeMesh(baked);
        return baked.Vertices()[size_t(vertex)];
    }
    SkinnedMeshRenderer* renderer = nullptr;
    Transform* bone0 = nullptr;
    Transform* bone1 = nullptr;
};
} // namespace

TEST(Skinning, BonesMoveTheirVerticesByWeightAfterTheBlendShapes)
{
    TestWorld world;
    SkinnedFixture skinned;
    EXPECT_NEAR(glm::distance(skinned.Baked(3), Vector3(0.f, 2.f, 0.f)), 0.f, 1e-5f) << "at rest nothing moves";
    skinned.bone1->SetLocalPosition(Vector3(0.f, 1.f, 2.f)); // the tip bone 2 back
    EXPECT_NEAR(glm::distance(skinned.Baked(3), Vector3(0.f, 2.f, 2.f)), 0.f, 1e-5f);
    // Bone 0 leaves the vertex at z = 0 and bone 1 takes it to z = 2; at half weight each, that
    // makes 1.
    EXPECT_NEAR(glm::distance(skinned.Baked(2), Vector3(0.f, 1.f, 1.f)), 0.f, 1e-5f) << "half and half";
    EXPECT_NEAR(glm::distance(skinned.Baked(0), Vector3(0.f)), 0.f, 1e-5f);
    skinned.renderer->SetBlendShapeWeight(0, 100.f);
    // The shape has to be added before the bones turn. Added afterwards, the lift would point
    // straight up and vertex 1 would end at (0, 1.5).
    skinned.bone0->SetLocalRotation(QuaternionMath::Euler(0.f, 0.f, 90.f));
    // The lifted vertex (1, 0.5) turned a quarter about z: (-0.5, 1).
    EXPECT_NEAR(glm::distance(skinned.Baked(1), Vector3(-0.5f, 1.f, 0.f)), 0.f, 1e-5f);

    // The mesh used for drawing must agree with what BakeMesh gives.
    const Mesh& drawn = skinned.renderer->DeformedMesh();
    EXPECT_NEAR(glm::distance(drawn.Vertices()[1], Vector3(-0.5f, 1.f, 0.f)), 0.f, 1e-5f);
    skinned.bone1->SetLocalPosition(Vector3(0.f, 1.f, 4.f));
    // No call tells the renderer about the move; it has to notice the changed bone when the mesh
    // is asked for.
    EXPECT_NEAR(skinned.renderer->DeformedMesh().Vertices()[3].z, 4.f, 1e-5f) << "a moved bone bakes again";
    EXPECT_NEAR(skinned.renderer->GetBounds().Max().z, 4.f, 1e-4f) << "bounds of the skinned result";
}
