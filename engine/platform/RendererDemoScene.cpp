/*
 * Builds the demo's textures, head mesh, objects and canvas in code, with no asset files of its
 * own. Build runs three steps on one RendererDemoScene: cameras first, since they create the mask
 * texture that the face material in the second step samples, then the world, then the canvas. The
 * stamps reach the head only through that mask: the mask camera draws them into it, and the face
 * shader reads it. Build ends by registering the developer panel and returns the references to
 * what it made.
 */
#include "engine/platform/RendererDemoScene.h"

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/platform/ImGuiLayer.h"
#include "engine/platform/RendererDemoMotion.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Light.h"
#include "engine/render3d/LineRenderer.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/render3d/ParticleSystemRenderer.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/render3d/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

namespace engine
{
namespace
{
constexpr int kMaskSize = 256;
// HeadMesh uses this for both positions and normals, so the two stay in step when it changes.
const Vector3 kHeadScale(0.85f, 1.05f, 0.9f);
// Where the stamps land in the face's texture space: the middle of the face as the camera sees it.
const Vector2 kStampUvs[] = {{0.5f, 0.5f}, {0.43f, 0.44f}, {0.57f, 0.56f}};

std::shared_ptr<Texture2D> SolidTexture(const Color& color, int size = 4)
{
    auto texture = std::make_shared<Texture2D>(size, size);
    // One entry for each of the size * size pixels.
    std::vector<Color> pixels(size_t(size * size), color);
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

// Two skin tones in a checker, so the texture's mapping shows.
std::shared_ptr<Texture2D> SkinTexture()
{
    constexpr int size = 128, cell = 16;
    auto texture = std::make_shared<Texture2D>(size, size);
    texture->SetName("DemoSkin");
    const Color light(0.96f, 0.8f, 0.68f), dark(0.86f, 0.67f, 0.55f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture->SetPixel(x, y, ((x / cell + y / cell) % 2) ? dark : light);
    texture->Apply();
    return texture;
}

// A white disc whose alpha falls off towards the rim: the stamp and the particle.
std::shared_ptr<Texture2D> SoftDisc()
{
    constexpr int size = 64;
    auto texture = std::make_shared<Texture2D>(size, size);
    texture->SetName("DemoDisc");
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Measured at pixel centres, so the disc is symmetric: x = 0 gives about -0.984 and x
            // = 63 gives about 0.984.
            const float dx = (float(x) + 0.5f) / size * 2.f - 1.f, dy = (float(y) + 0.5f) / size * 2.f - 1.f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Opaque out to r = 2/3, half transparent at r = 5/6 and clear from r = 1. In the
            // corners r is above 1, and the clamp keeps alpha from going negative.
            texture->SetPixel(x, y, Color(1.f, 1.f, 1.f, std::clamp((1.f - r) * 3.f, 0.f, 1.f)));
        }
    texture->Apply();
    return texture;
}

// An ellipsoid with a latitude-longitude map (u = 0.5 faces -z, the camera) and one blend
// shape that draws the crown up.
std::shared_ptr<Mesh> HeadMesh()
{
    constexpr int rings = 32, segments = 48;
    std::vector<Vector3> vertices, normals, stretch;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (int i = 0; i <= rings; ++i)
        for (int j = 0; j <= segments; ++j)
        {
            const float theta = Mathf::PI * float(i) / rings;
            const float phi = 2.f * Mathf::PI * float(j) / segments - Mathf::PI;
            // At i = 16, j = 24, theta is half of pi and phi is 0, which gives the point (0, 0,
            // -1) with uv (0.5, 0.5), the middle of the face.
            const Vector3 unit(std::sin(theta) * std::sin(phi), std::cos(theta), -std::sin(theta) * std::cos(phi));
            vertices.push_back(unit * kHeadScale);
            // An ellipsoid's normals scale by the inverse of its axes; multiplying here as for the
            // positions would tilt them and spoil the lighting.
            normals.push_back(glm::normalize(unit / kHeadScale));
            uvs.emplace_back(float(j) / segments, 1.f - float(i) / rings);
            // Zero for the lower half. Squaring lets the stretch start gently at the equator and
            // reach 0.35 at the top.
            const float crown = std::max(unit.y, 0.f);
            stretch.emplace_back(0.f, 0.35f * crown * crown, 0.f);
        }
    // Clockwise as seen from outside: the front faces of the left-handed convention.
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j)
        {
            // The quad's corners: a and b on one ring, c and d below them on the next. For i = 0,
            // j = 0 they are 0, 1, 49 and 50. The row length is segments + 1 because of the
            // repeated seam column.
            const int a = i * (segments + 1) + j, b = a + 1, c = a + segments + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, b, d, a, d, c});
        }
    auto mesh = std::make_shared<Mesh>("DemoHead");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    // The offsets apply in full at weight 100, the top of the range RendererDemoMotion swings
    // through.
    mesh->AddBlendShapeFrame("Stretch", 100.f, std::move(stretch));
    mesh->RecalculateBounds();
    return mesh;
}

// Uses one value as both anchors and pivot, so `position` is the offset of the rectangle's own
// corner or edge from the same spot of its parent. The parent should therefore be a canvas or
// another rectangle.
RectTransform* AddRect(const char* name, Transform* parent, const Vector2& anchor, const Vector2& position,
                       const Vector2& size)
{
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rect = static_cast<RectTransform*>(object->GetTransform());
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

void BuildCameras(RendererDemoScene& demo)
{
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition(Vector3(0.f, 0.f, -4.f));
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(RendererDemoScene::kClearColor);
    // Every layer but the stamps' own: they are meant for the mask and would otherwise be drawn in
    // the world as well.
    camera->SetCullingMask(~(1 << RendererDemoScene::kStampLayer));
    demo.mainCamera = camera;

    GameObject* lightObject = GameObject::Create("Directional Light");
    lightObject->GetTransform()->SetRotation(QuaternionMath::Euler(40.f, -30.f, 0.f));
    Light* light = lightObject->AddComponent<Light>();
    light->SetType(LightType::Directional);
    light->SetIntensity(0.9f);

    // The mask camera looks at texture space: x and y from 0 to 1 are u and v.
    demo.mask = std::make_shared<RenderTexture>(kMaskSize, kMaskSize, 0, RenderTextureFormat::R8);
    demo.mask->SetName("DemoMask");
    GameObject* maskObject = GameObject::Create("Mask Camera");
    // With a half height of 0.5 and a square target, the view spans exactly 0 to 1 both ways
    // around this centre. The stamps at z = 0 lie one unit in front.
    maskObject->GetTransform()->SetPosition(Vector3(0.5f, 0.5f, -1.f));
    Camera* maskCamera = maskObject->AddComponent<Camera>();
    maskCamera->SetOrthographic(true);
    maskCamera->SetOrthographicSize(0.5f);
    maskCamera->SetClearFlags(CameraClearFlags::SolidColor);
    // Black leaves the mask's red at 0 wherever no stamp lands.
    maskCamera->SetBackgroundColor(Color(0.f, 0.f, 0.f, 1.f));
    maskCamera->SetCullingMask(1 << RendererDemoScene::kStampLayer);
    maskCamera->SetTargetTexture(demo.mask);
    maskCamera->SetDepth(-1.f);
    demo.maskCamera = maskCamera;

    auto disc = SoftDisc();
    // The last argument is pixels per unit: 64 pixels make 0.12 units, so a stamp covers 12% of
    // the mask's width, about 31 of its 256 pixels.
    auto stamp = std::make_shared<Sprite>(disc, Rect(0.f, 0.f, 64.f, 64.f), Vector2(0.5f), 64.f / 0.12f);
    // The outer two centres lie about 0.09 from the middle one, less than a stamp's width of 0.12,
    // so the soft rims overlap.
    for (const Vector2& uv : kStampUvs)
    {
        GameObject* stampObject = GameObject::Create("Stamp");
        stampObject->SetLayer(RendererDemoScene::kStampLayer);
        stampObject->GetTransform()->SetPosition(Vector3(uv, 0.f));
        stampObject->AddComponent<SpriteRenderer>()->SetSprite(stamp);
    }
}

// Needs demo.mask, so BuildCameras must have run before.
void BuildWorld(RendererDemoScene& demo)
{
    auto face = std::make_shared<Material>(Shader::Find(BuiltinShaders::Face));
    face->SetName("makeup");
    face->SetMainTexture(SkinTexture());
    // One flat colour over the whole face; the mask decides where it shows.
    face->SetTexture("_Details1Texture", SolidTexture(RendererDemoScene::kStampColor));
    face->SetTexture("_Mask1", demo.mask);
    face->SetFloat("_Smoothness", 0.3f);
    GameObject* headObject = GameObject::Create("Head");
    auto* head = headObject->AddComponent<SkinnedMeshRenderer>();
    head->SetSharedMesh(HeadMesh());
    head->SetSharedMaterial(face);
    // Must sit on the same object as the SkinnedMeshRenderer, which it looks up there at every
    // update.
    headObject->AddComponent<RendererDemoMotion>();
    demo.head = head;

    auto sparkle = std::make_shared<Material>(Shader::Find(BuiltinShaders::Particle));
    sparkle->SetMainTexture(SoftDisc());
    GameObject* particleObject = GameObject::Create("Sparkles");
    particleObject->GetTransform()->SetPosition(Vector3(-0.75f, -1.7f, 0.f));
    particleObject->GetTransform()->SetRotation(QuaternionMath::Euler(-90.f, 0.f, 0.f)); // the cone opens upwards
    auto* particles = particleObject->AddComponent<ParticleSystem>();
    // A fixed seed makes the random picks repeat from run to run, which keeps captures comparable.
    particles->SetRandomSeed(7);
    auto& main = particles->Main();
    main.startLifetime = MinMaxFloat(0.8f, 1.4f);
    main.startSpeed = MinMaxFloat(0.6f, 1.1f);
    main.startSize = MinMaxFloat(0.08f, 0.16f);
    main.startColor = Color(1.f, 0.85f, 0.25f, 1.f);
    main.simulationSpace = ParticleSystemSimulationSpace::World;
    // With lifetimes from 0.8 to 1.4 s, 40 a second settles at roughly 44 living particles.
    particles->Emission().rateOverTime = 40.f;
    particles->Shape().angle = 15.f;
    particles->Shape().radius = 0.1f;
    particles->ColorOverLifetime().enabled = true;
    // Fades to clear, so particles do not vanish abruptly at the end of their life.
    particles->ColorOverLifetime().end = Color(1.f, 1.f, 1.f, 0.f);
    particleObject->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(sparkle);
    particles->Play();
    demo.particles = particles;

    GameObject* lineObject = GameObject::Create("Zigzag");
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->SetPositions({{0.3f, -1.9f, 0.f}, {0.5f, -1.55f, 0.f}, {0.7f, -1.9f, 0.f}, {0.9f, -1.55f, 0.f}, {1.1f, -1.9f, 0.f}});
    line->SetStartWidth(0.06f);
    line->SetEndWidth(0.03f);
    line->SetStartColor(Color(0.3f, 0.9f, 1.f));
    line->SetEndColor(Color(0.2f, 0.3f, 1.f));
    demo.line = line;
}

void BuildCanvas(RendererDemoScene& demo)
{
    GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Sizes below are in these units. On a 540 by 960 screen both ratios are 0.5, so 60 units take
    // 30 pixels.
    scaler->SetReferenceResolution(Vector2(1080.f, 1920.f));
    scaler->SetMatchWidthOrHeight(0.5f);
    Transform* canvas = canvasObject->GetTransform();

    // White, so that each image's own colour comes through unchanged; both images share it.
    auto white = std::make_shared<Sprite>(SolidTexture(Color::white), Rect(0.f, 0.f, 4.f, 4.f), Vector2(0.5f));
    // Top left corner 60 units right of the canvas's and 300 below it.
    auto* image = AddRect("Image", canvas, Vector2(0.f, 1.f), Vector2(60.f, -300.f), Vector2(280.f, 180.f))
                      ->GetGameObject()->AddComponent<Image>();
    image->SetSprite(white);
    image->SetColor(RendererDemoScene::kImageColor);
    demo.image = image;

    // Anchored top right, so a negative x moves it inwards.
    auto* filled = AddRect("Filled", canvas, Vector2(1.f, 1.f), Vector2(-60.f, -280.f), Vector2(220.f, 220.f))
                       ->GetGameObject()->AddComponent<Image>();
    filled->SetSprite(white);
    filled->SetColor(RendererDemoScene::kFilledColor);
    filled->SetType(Image::Type::Filled);
    filled->SetFillMethod(Image::FillMethod::Radial360);
    // 0.7 of a full turn, or 252 degrees, is drawn.
    filled->SetFillAmount(0.7f);
    demo.filledImage = filled;

    auto* text = AddRect("Title", canvas, Vector2(0.5f, 1.f), Vector2(0.f, -80.f), Vector2(900.f, 150.f))
                     ->GetGameObject()->AddComponent<Text>();
    text->SetFont(Font::Default());
    text->SetFontSize(110);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(RendererDemoScene::kTextColor);
    text->SetText("Salon");
    demo.text = text;
}
} // namespace

RendererDemoScene RendererDemoScene::Build()
{
    RendererDemoScene demo;
    BuildCameras(demo);
    BuildWorld(demo);
    BuildCanvas(demo);
    // The callback captures nothing and reads its values afresh when it runs, so it does not
    // depend on the local `demo`.
    demo.panel = ImGuiLayer::Get().AddPanel([] {
        const ImGuiIO& io = ImGui::GetIO();
        // The pivot (1, 1) pins the window's bottom right corner 20 units inside the display's, so
        // it grows up and to the left as its text gets longer.
        ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 20.f, io.DisplaySize.y - 20.f), ImGuiCond_Always,
                                ImVec2(1.f, 1.f));
        // At least 30% of the display's width, 162 of 540, and never larger than the display.
        ImGui::SetNextWindowSizeConstraints(ImVec2(io.DisplaySize.x * 0.3f, 0.f), ImVec2(io.DisplaySize.x, io.DisplaySize.y));
        ImGui::Begin("Renderer", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
        ImGui::Text("frame %lld", Time::FrameCount());
        ImGui::Text("%.1f ms", Time::UnscaledDeltaTime() * 1000.f);
        ImGui::End();
    });
    return demo;
}

} // namespace engine
