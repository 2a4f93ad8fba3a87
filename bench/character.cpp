// The customer in the chair: seating one (instantiating her template and dressing her), a frame
// of a seated customer with both eye loops running and the face overlays following; the paint
// coverage kernels beside a memcpy of the same bytes, a count from request to report, the mesh
// surface snapshot, and growing and dropping a beard.
#include "bench/SeatedCustomer.h"
#include "engine/object/Object.h"
#include "game/character/CharacterControls.h"
#include "game/character/MaleCharacterControls.h"
#include "game/character/MeshSurface.h"
#include "game/character/beard/BeardHairMono.h"
#include "game/character/beard/CharacterBeard.h"
#include "game/character/coverage/EyeMakeUpBlending.h"
#include "game/character/coverage/PixelCounting.h"
#include "game/character/coverage/TextureFillProgress.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/content/character/BeardArt.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{
void BM_InstantiateAndSetUpCustomer(benchmark::State& state)
{
    SeatedCustomer stage;
    for (auto _ : state)
    {
        stage.gameplay->SetUpCharacter();
        state.PauseTiming();
        engine::Object::DestroyImmediate(stage.gameplay->m_GameplayWorldRefs->currentCharacter->GetGameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateAndSetUpCustomer)->Unit(benchmark::kMillisecond);

void BM_SeatedCustomerFrame(benchmark::State& state)
{
    SeatedCustomer stage;
    stage.gameplay->SetUpCharacter();
    CharacterControls* hub = GameConst::CurrentCharacter.Get();
    hub->HeadOverlay->GetGameObject()->SetActive(true);
    if (auto* refs = hub->modelRefs.Get())
        refs->m_highlightFace->GetGameObject()->SetActive(true);
    stage.world.StepSeconds(1.f);
    for (auto _ : state)
        stage.world.Step(1);
}
BENCHMARK(BM_SeatedCustomerFrame)->Unit(benchmark::kMicrosecond);

// Half the target alive, a quarter of the mask painted, in the RGBA32 layout the measures read.
std::vector<std::uint8_t> Pixels(int side, bool mask)
{
    std::vector<std::uint8_t> bytes(size_t(side) * size_t(side) * 4);
    for (size_t i = 0; i < bytes.size() / 4; ++i)
        bytes[i * 4 + (mask ? 0 : 3)] = (i * 2654435761u >> 7) % (mask ? 4 : 2) == 0 ? 255 : 0;
    return bytes;
}

// The yardstick: one memcpy of a buffer the size of one texture's pixels. Note: the copy lands a
// cache line into its buffer; two buffers whose addresses differ by 16 bytes past a page
// multiple, as two such vectors often do, make this machine's memcpy of 256 KiB ten times slower.
void BM_MemcpyTexture(benchmark::State& state)
{
    const std::vector<std::uint8_t> from = Pixels(int(state.range(0)), false);
    std::vector<std::uint8_t> to(from.size() + 64);
    for (auto _ : state)
    {
        std::memcpy(to.data() + 64, from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(from.size()));
}
BENCHMARK(BM_MemcpyTexture)->Arg(256)->Arg(512);

void BM_CountPainted(benchmark::State& state)
{
    const std::vector<std::uint8_t> level = Pixels(int(state.range(0)), false),
                                    mask = Pixels(int(state.range(0)), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(PixelCounting::Painted(level, mask));
}
BENCHMARK(BM_CountPainted)->Arg(256)->Arg(512);

void BM_CountPaintedBySide(benchmark::State& state)
{
    const int side = int(state.range(0));
    const std::vector<std::uint8_t> level = Pixels(side, false), mask = Pixels(side, true);
    int left = 0, right = 0;
    for (auto _ : state)
    {
        PixelCounting::PaintedBySide(level, mask, side, left, right);
        benchmark::DoNotOptimize(left);
        benchmark::DoNotOptimize(right);
    }
}
BENCHMARK(BM_CountPaintedBySide)->Arg(256)->Arg(512);

std::shared_ptr<engine::Texture2D> TextureOf(const std::vector<std::uint8_t>& bytes, int side)
{
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    texture->LoadRawTextureData(bytes);
    return texture;
}

// The blend's own work on one thread, beside the same on the pool below.
void BM_BlendKernelOneThread(benchmark::State& state)
{
    const std::vector<std::uint8_t> base = Pixels(256, false), painted = Pixels(256, true);
    std::vector<std::uint8_t> result(base.size());
    for (auto _ : state)
    {
        PixelCounting::Blend(base, painted, result, 0, base.size() / 4);
        benchmark::DoNotOptimize(result.data());
    }
}
BENCHMARK(BM_BlendKernelOneThread)->Unit(benchmark::kMicrosecond);

// Asked for and collected in the same frame, as the DIY make-up's late step does.
void BM_Blend256OnThePool(benchmark::State& state)
{
    engine::TestWorld world;
    const auto base = TextureOf(Pixels(256, false), 256), painted = TextureOf(Pixels(256, true), 256);
    const auto result = TextureOf(Pixels(256, false), 256);
    EyeMakeUpBlending blending([](std::span<std::uint8_t>) {});
    for (auto _ : state)
    {
        blending.Blend(base, painted, result);
        blending.CollectJobResult();
    }
}
BENCHMARK(BM_Blend256OnThePool)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A fill measure on a 256 x 256 target and the mask it counts.
struct CountStage
{
    CountStage() : measure([this] { reported = true; }) { measure.UpdateLevelTexture(TextureOf(Pixels(256, false), 256)); }
    void WaitForTheReport()
    {
        while (!reported)
            measure.CollectJobResult();
        reported = false;
    }
    engine::TestWorld world;
    bool reported = false;
    TextureFillProgress measure;
    std::shared_ptr<engine::Texture2D> mask = TextureOf(Pixels(256, true), 256);
};

// What the main thread pays to start a count.
void BM_UpdateProgressOnTheMainThread(benchmark::State& state)
{
    CountStage stage;
    for (auto _ : state)
    {
        stage.measure.UpdateProgress(stage.mask);
        state.PauseTiming();
        stage.WaitForTheReport();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UpdateProgressOnTheMainThread)->Unit(benchmark::kMicrosecond);

// From the request to the report, collecting as often as it can.
void BM_CountRequestToCallback(benchmark::State& state)
{
    CountStage stage;
    for (auto _ : state)
    {
        stage.measure.UpdateProgress(stage.mask);
        stage.WaitForTheReport();
    }
}
BENCHMARK(BM_CountRequestToCallback)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A grid of 100 x 100 vertices under a moved, turned, scaled transform.
struct SurfaceStage
{
    SurfaceStage()
    {
        std::vector<engine::Vector3> vertices, normals;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
            {
                vertices.emplace_back(float(x) * 0.001f, float(y) * 0.001f, 0.0001f * float((x * y) % 7));
                normals.emplace_back(0.f, 0.f, 1.f);
            }
        mesh.SetVertices(std::move(vertices));
        mesh.SetNormals(std::move(normals));
        object = engine::GameObject::Create("Surface");
        object->GetTransform()->SetPosition(engine::Vector3(1.f, 2.f, 3.f));
        object->GetTransform()->SetLocalEulerAngles(engine::Vector3(10.f, 20.f, 30.f));
        object->GetTransform()->SetLocalScale(engine::Vector3(7.5f));
    }
    engine::TestWorld world;
    engine::Mesh mesh;
    engine::GameObject* object = nullptr;
};

void BM_MeshSurfaceOf10000Vertices(benchmark::State& state)
{
    SurfaceStage stage;
    for (auto _ : state)
    {
        MeshSurface surface(*stage.object->GetTransform(), stage.mesh);
        benchmark::DoNotOptimize(surface.surfacePoints.data());
    }
}
BENCHMARK(BM_MeshSurfaceOf10000Vertices)->Unit(benchmark::kMicrosecond);

void BM_MeshSurfaceClosestPoint(benchmark::State& state)
{
    SurfaceStage stage;
    const MeshSurface surface(*stage.object->GetTransform(), stage.mesh);
    engine::Vector3 normal;
    float x = 0.f;
    for (auto _ : state)
    {
        x = x > 0.7f ? 0.f : x + 0.013f;
        benchmark::DoNotOptimize(surface.ClosestPoint(engine::Vector3(1.f + x, 2.2f, 3.1f), normal));
    }
}
BENCHMARK(BM_MeshSurfaceClosestPoint)->Unit(benchmark::kMicrosecond);

// A seated man, his beard's 3,000 strands grown from the full style (repeated to the count).
struct BeardStage : SeatedCustomer
{
    BeardStage() : SeatedCustomer(6)
    {
        gameplay->SetUpCharacter();
        beard = static_cast<MaleCharacterControls*>(GameConst::CurrentCharacter.Get())->m_Beard.Get();
        const CustomerLooks::Look& man = CustomerLooks::NormalLooks()[6];
        const std::vector<BeardHair>& full = BeardArt::Styles(man.headShape)->m_TrimmerStyles.front()->m_Hairs;
        while (hairs.size() < 3000)
            hairs.push_back(full[hairs.size() % full.size()]);
    }
    CharacterBeard* beard = nullptr;
    std::vector<BeardHair> hairs;
};

void BM_GenerateBeardOf3000Strands(benchmark::State& state)
{
    BeardStage stage;
    for (auto _ : state)
    {
        stage.beard->GenerateBeard(stage.hairs);
        state.PauseTiming();
        engine::Object::DestroyImmediate(stage.beard->m_BeardContainer->GetGameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateBeardOf3000Strands)->Unit(benchmark::kMillisecond);

// The strands' own work in a frame while 500 of them fall (they are replaced before they go).
void BM_500FallingStrandsFrame(benchmark::State& state)
{
    BeardStage stage;
    stage.beard->GenerateBeard(std::vector<BeardHair>(stage.hairs.begin(), stage.hairs.begin() + 500));
    std::vector<BeardHairMono*> strands;
    engine::Transform* container = stage.beard->m_BeardContainer.Get();
    for (int i = 0; i < container->ChildCount(); ++i)
        strands.push_back(container->GetChild(i)->GetGameObject()->GetComponent<BeardHairMono>());
    for (BeardHairMono* strand : strands)
        strand->SetFalling();
    for (auto _ : state)
        for (BeardHairMono* strand : strands)
            strand->Update();
}
BENCHMARK(BM_500FallingStrandsFrame)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
