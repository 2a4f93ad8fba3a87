/*
 * Times two pieces of the 3D code on the CPU: drawing a paint mask from many small sprites, and
 * baking a skinned mesh with blend shapes. The mask benchmark builds each stamp twice, as a sprite
 * in the scene and as a plain square of alpha bytes, so the rasteriser can be compared with a bare
 * blend loop doing like work. The bake benchmark deforms one generated grid over and over into the
 * same output mesh. Scenes and meshes are built, and each operation run once, before timing
 * starts.
 */
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/render3d/SpriteRasterizer.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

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
            // Distance from the brush's centre in radii: a texel beside the middle gets alpha 243,
            // and the corners, at d = 1.37, are clamped to 0.
            const float d = std::hypot(x + 0.5f - size / 2.f, y + 0.5f - size / 2.f) / (size / 2.f);
            pixels.emplace_back(255, 255, 255, std::uint8_t(255.f * std::clamp(1.f - d, 0.f, 1.f)));
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return std::make_shared<Sprite>(texture, Rect(0.f, 0.f, size, size), Vector2(0.5f), float(size));
}

// The limit for a mask render: a plain 8-bit blend loop over the same pixels. Each stamp's
// square of pixels gets the brush's alpha (taken once, nearest texel) blended in over red 255,
// after the mask is cleared.
struct PlainStamp
{
    // The lowest pixel column and row of the square and its side length; alpha holds size x size
    // bytes, row by row.
    int x0, y0, size;
    std::vector<std::uint8_t> alpha;
};

// Stamps blend in list order, each over the result of those before it. There is no clipping: every
// square must lie wholly inside the mask, which the caller ensures by keeping the stamp centres
// between 0.1 and 0.9 of its width.
void PlainMaskRender(std::vector<std::uint8_t>& mask, int width, const std::vector<PlainStamp>& stamps)
{
    std::fill(mask.begin(), mask.end(), std::uint8_t(0));
    for (const PlainStamp& stamp : stamps)
        for (int y = 0; y < stamp.size; ++y)
        {
            std::uint8_t* row = mask.data() + size_t(stamp.y0 + y) * size_t(width) + size_t(stamp.x0);
            const std::uint8_t* alpha = stamp.alpha.data() + size_t(y) * size_t(stamp.size);
            for (int x = 0; x < stamp.size; ++x)
            {
                const int a = alpha[x];
                // Adding 127 before dividing by 255 rounds to the nearest value. Alpha 128 over
                // 100 gives (32640 + 12700 + 127) / 255 = 178. Alpha 0 leaves the pixel as it was
                // and alpha 255 sets it to 255.
                row[x] = std::uint8_t((255 * a + row[x] * (255 - a) + 127) / 255);
            }
        }
}

// One render of a paint tool's mask camera: 300 stamps of about 15 texels into a 256 x 256 mask,
// drawn in full each time (the rasteriser forgets its last render), timed in turns with the
// plain loop; `ratio` is the render's time over the loop's (at most 1.2). `unchanged_us` is what a
// render costs that finds nothing changed since the last one, as a mask camera's every frame
// mostly does.
void BM_MaskRender300Stamps(benchmark::State& state)
{
    constexpr int kSize = 256;
    constexpr float kScale = 0.06f;
    TestWorld world;
    Transform* container = GameObject::Create("Container")->GetTransform();
    GameObject* cameraObject = GameObject::Create("MaskCamera", container);
    cameraObject->GetTransform()->SetLocalPosition({0.f, 0.f, -1.f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The view spans -0.5 to 0.5 around the container, so a stamp's position plus 0.5 is its place
    // in the mask as a fraction.
    camera->SetOrthographicSize(0.5f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black);
    camera->SetCullingMask(1 << 8);
    // One 8-bit channel and no depth, so the render target stores a byte per pixel just as the
    // plain mask does.
    camera->SetTargetTexture(std::make_shared<RenderTexture>(kSize, kSize, 0, RenderTextureFormat::R8));
    const auto brush = SoftBrush();
    const PixelBuffer& brushPixels = brush->GetTexture()->Pixels();
    // A fixed seed puts the stamps in the same places on every run, which keeps the timings
    // comparable.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> uv(0.1f, 0.9f);
    std::vector<PlainStamp> plain;
    for (int i = 0; i < 300; ++i)
    {
        const float x = uv(random), y = uv(random);
        GameObject* stamp = GameObject::Create("Stamp", container);
        stamp->SetLayer(8);
        stamp->GetTransform()->SetLocalPosition({x - 0.5f, y - 0.5f, 0.f});
        stamp->GetTransform()->SetLocalScale(Vector3(kScale));
        auto* sprite = stamp->AddComponent<SpriteRenderer>();
        sprite->SetSprite(brush);
        sprite->SetColor(Color(1.f, 0.f, 0.f, 1.f));

        // The pixels whose centres the stamp covers.
        const float half = kScale * kSize / 2.f;
        PlainStamp& p = plain.emplace_back();
        // A pixel's centre lies at its index plus 0.5, so rounding up after subtracting 0.5 finds
        // the first centre inside the edge. With x = 0.5 and half = 7.68 the square starts at
        // ceil(119.82) = 120 and ends before ceil(135.18) = 136, which makes 16 pixels; other
        // positions give 15.
        p.x0 = int(std::ceil(x * kSize - half - 0.5f));
        p.y0 = int(std::ceil(y * kSize - half - 0.5f));
        p.size = int(std::ceil(x * kSize + half - 0.5f)) - p.x0;
        for (int py = 0; py < p.size; ++py)
            for (int px = 0; px < p.size; ++px)
            {
                // Scales the pixel index to the brush's 32 texels: in a 16-pixel square, pixel 15
                // reads texel 30. The min keeps the index inside the texture.
                const int tx = std::min(brushPixels.Width() - 1, px * brushPixels.Width() / p.size);
                const int ty = std::min(brushPixels.Height() - 1, py * brushPixels.Height() / p.size);
                p.alpha.push_back(brushPixels.GetPixel32(tx, ty).a);
            }
    }
    std::vector<std::uint8_t> plainMask(size_t(kSize) * kSize);
    SpriteRasterizer rasterizer;
    // An untimed first render, so that one-time set-up does not count towards the first iteration.
    rasterizer.Render(*camera);

    using Clock = std::chrono::steady_clock;
    Clock::duration renderTime{}, plainTime{}, unchangedTime{};
    for (auto _ : state)
    {
        const auto a = Clock::now();
        // Without this the render would find the scene unchanged and the timing would show the
        // cheap path measured further down.
        rasterizer.ForgetHistory();
        rasterizer.Render(*camera);
        benchmark::DoNotOptimize(camera->TargetTexture()->Pixels().Bytes().data());
        const auto b = Clock::now();
        PlainMaskRender(plainMask, kSize, plain);
        benchmark::DoNotOptimize(plainMask.data());
        const auto c = Clock::now();
        // Must follow the full render with no scene change and no ForgetHistory in between, since
        // it measures the case where nothing is different.
        rasterizer.Render(*camera);
        benchmark::DoNotOptimize(camera->TargetTexture()->Pixels().Bytes().data());
        const auto d = Clock::now();
        // The three parts run in turns within each iteration, so a change in the machine's speed
        // affects them alike and largely cancels out of the ratio. The benchmark's own time covers
        // all three together; the counters tell them apart.
        renderTime += b - a;
        plainTime += c - b;
        unchangedTime += d - c;
    }
    const double renders = double(state.iterations());
    state.counters["unchanged_us"] = std::chrono::duration<double, std::micro>(unchangedTime).count() / renders;
    state.counters["render_us"] = std::chrono::duration<double, std::micro>(renderTime).count() / renders;
    state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plainTime).count() / renders;
    state.counters["ratio"] = double(renderTime.count()) / double(plainTime.count());
    state.counters["limit"] = 1.2;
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
    // Stops one short of the edge because each quad reaches into the next row and column: 99 x 99
    // quads, 19,602 triangles. At x = 1, y = 2 the index is 201 and the triangles are (201, 301,
    // 302) and (201, 302, 202).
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
            // Offsets run from 0 to 0.006 in a pattern that shifts by one vertex per shape, so no
            // two neighbouring shapes move the mesh alike.
            delta[i] = Vector3(0.f, 0.f, 0.001f * float((i + size_t(s)) % 7));
            deltaNormals[i] = Vector3(0.01f * float(s), 0.f, 0.f);
        }
        mesh->AddBlendShapeFrame("Shape" + std::to_string(s), 100.f, delta, deltaNormals);
    }
    auto* skin = GameObject::Create("Head")->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    // Weights go from 10 to 87. None is zero, so no shape can be skipped, and none reaches the
    // frame's weight of 100, so each is applied in part.
    for (int s = 0; s < 12; ++s)
        skin->SetBlendShapeWeight(s, 10.f + 7.f * float(s));
    // The output mesh is kept across iterations and filled once before timing, so the first bake
    // into an empty mesh is not measured.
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
