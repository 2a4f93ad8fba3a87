#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

using namespace engine;

namespace
{
// A soft round brush like the paint tools' stamps.
std::shared_ptr<Sprite> SoftBrush()
{
    constexpr int size = 32;
    auto texture = std::make_shared<Texture2D>(size, size);
    std::vector<Color32> pixels;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float d = std::hypot(x + 0.5f - size / 2.f, y + 0.5f - size / 2.f) / (size / 2.f);
            pixels.emplace_back(255, 255, 255, std::uint8_t(255.f * std::clamp(1.f - d, 0.f, 1.f)));
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return std::make_shared<Sprite>(texture, Rect(0.f, 0.f, size, size), Vector2(0.5f), float(size));
}

// One render of a paint tool's mask camera: 300 stamps of about 15 texels into a 256 x 256 mask.
void BM_MaskRender300Stamps(benchmark::State& state)
{
    TestWorld world;
    Transform* container = GameObject::Create("Container")->GetTransform();
    GameObject* cameraObject = GameObject::Create("MaskCamera", container);
    cameraObject->GetTransform()->SetLocalPosition({0.f, 0.f, -1.f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(0.5f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black);
    camera->SetCullingMask(1 << 8);
    camera->SetTargetTexture(std::make_shared<RenderTexture>(256, 256, 0, RenderTextureFormat::R8));
    const auto brush = SoftBrush();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> uv(0.1f, 0.9f);
    for (int i = 0; i < 300; ++i)
    {
        GameObject* stamp = GameObject::Create("Stamp", container);
        stamp->SetLayer(8);
        stamp->GetTransform()->SetLocalPosition({uv(random) - 0.5f, uv(random) - 0.5f, 0.f});
        stamp->GetTransform()->SetLocalScale(Vector3(0.06f));
        auto* sprite = stamp->AddComponent<SpriteRenderer>();
        sprite->SetSprite(brush);
        sprite->SetColor(Color(1.f, 0.f, 0.f, 1.f));
    }
    camera->Render();
    for (auto _ : state)
    {
        camera->Render();
        benchmark::DoNotOptimize(camera->TargetTexture()->Pixels().Bytes().data());
    }
}
BENCHMARK(BM_MaskRender300Stamps)->Unit(benchmark::kMillisecond);

// The deformed face a renderer draws: 10,000 vertices, 12 blend shapes all in use.
void BM_BakeMesh10kVertices12Shapes(benchmark::State& state)
{
    TestWorld world;
    constexpr int side = 100;
    auto mesh = std::make_shared<Mesh>("Head");
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            vertices.push_back({x * 0.01f, y * 0.01f, 0.f});
            normals.push_back({0.f, 0.f, -1.f});
            uv.push_back({x / float(side - 1), y / float(side - 1)});
        }
    for (int y = 0; y + 1 < side; ++y)
        for (int x = 0; x + 1 < side; ++x)
        {
            const int i = y * side + x;
            triangles.insert(triangles.end(), {i, i + side, i + side + 1, i, i + side + 1, i + 1});
        }
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUv(uv);
    mesh->SetTriangles(triangles);
    for (int s = 0; s < 12; ++s)
    {
        std::vector<Vector3> delta(vertices.size()), deltaNormals(vertices.size());
        for (size_t i = 0; i < delta.size(); ++i)
        {
            delta[i] = Vector3(0.f, 0.f, 0.001f * float((i + size_t(s)) % 7));
            deltaNormals[i] = Vector3(0.01f * float(s), 0.f, 0.f);
        }
        mesh->AddBlendShapeFrame("Shape" + std::to_string(s), 100.f, delta, deltaNormals);
    }
    auto* skin = GameObject::Create("Head")->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    for (int s = 0; s < 12; ++s)
        skin->SetBlendShapeWeight(s, 10.f + 7.f * float(s));
    Mesh baked;
    skin->BakeMesh(baked);
    for (auto _ : state)
    {
        skin->BakeMesh(baked);
        benchmark::DoNotOptimize(baked.Vertices().data());
    }
}
BENCHMARK(BM_BakeMesh10kVertices12Shapes)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
