// The camera rig's per-frame work, a headless 1080 x 1920 frame of the salon with and without the
// High tier's image effects, and skinning a 10,000-vertex mesh on four bones.
#include "engine/core/Screen.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenRenderBackend.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "game/character/camera/CameraController.h"
#include "game/character/camera/FXAAEffect.h"
#include "engine/render3d/effects/PostProcessLayer.h"
#include "engine/object/Find.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/Shader.h"
#include "engine/render3d/effects/Graphics.h"
#include "game/content/camera/CameraRig.h"
#include "game/content/review/ReviewOptions.h"
#include "game/content/review/ReviewScene.h"
#include "game/core/PerformanceOptimizationEvents.h"
#include "game/dayloop/EventsManager.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/framework/AbstractTool.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace
{
// Atomic because code on other threads may allocate too; relaxed order is enough, since only the
// total matters and no other data is published through it.
std::atomic<long long> g_Allocations{0};
}

// Every heap allocation is counted, so the rig's frame can show it makes none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    // Counts from every thread, so a reading taken around a call also includes what other threads
    // allocated meanwhile.
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    // A request for zero bytes becomes one byte, because malloc(0) may return null and operator
    // new must return a non-null pointer or throw.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Memory from the operator new above came from malloc, so it has to go back through free;
// replacing one without the other would mix two allocators.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace
{
// A tool with no behaviour of its own: the overrides are empty, so it only carries the fields the
// benchmark sets, m_Tool and toolHasControl.
class BenchTool : public AbstractTool
{
    ENGINE_COMPONENT(BenchTool)
public:
    void Initialize() override {}
    void LoadLevel(const LevelData&) override {}
    void ResetTool() override {}
    void OnToolStatusChanged(bool) override {}
};

// Reports a tool in use and everything set, whatever is written to it: the setters drop their
// argument, so the answers stay the same for the whole run.
class BenchProcedure : public AbstractProcedure
{
    ENGINE_COMPONENT(BenchProcedure)
public:
    AbstractTool* CurrentTool() const override { return tool; }
    bool m_IsToolInUse() const override { return true; }
    void m_IsToolInUse(bool) override {}
    bool isAllSet() const override { return true; }
    void isAllSet(bool) override {}
    void Initialize() override {}
    void LoadLevel(const LevelData&) override {}
    void ResetTool() override {}
    void OnToolStatusChanged(bool) override {}
    AbstractTool* tool = nullptr;
};

// The play framing following a tool that sweeps side to side (follow, turn and zoom all busy),
// then the salon framing with the tilt moving. Only the rig's Update is timed.
void BM_CameraRigFrame(benchmark::State& state)
{
    const bool salon = state.range(0) == 1;
    engine::TestWorld world;
    const CameraRig::Parts rig = CameraRig::Build();
    engine::GameObject* toolObject = engine::GameObject::Create("Tool");
    auto* tool = toolObject->AddComponent<BenchTool>();
    // The moving part is a child of the tool object, and the loop below shifts only this child.
    tool->m_Tool = engine::GameObject::Create("Moving", toolObject->GetTransform())->GetTransform();
    tool->toolHasControl = true;
    if (!salon)
    {
        rig.controller->SetGameStartState();
        // These 1.2 simulated seconds pass before the loop, so what the rig does right after the
        // state change stays out of the timing.
        world.StepSeconds(1.2f);
        auto* procedure = toolObject->AddComponent<BenchProcedure>();
        // Set before the event goes out, since a listener that asks for CurrentTool during Invoke
        // would otherwise get null.
        procedure->tool = tool;
        EventsManager::OnToolSwitched.Invoke(procedure);
    }
    long long allocations = 0, frames = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        // The sweep follows the frame count and not the clock, so runs repeat exactly: x starts at
        // 0, nears 0.8 at frame 31 (t = 1.55) and completes a full swing in about 126 frames.
        const float t = float(frames) * 0.05f;
        tool->m_Tool->SetPosition(engine::Vector3(std::sin(t) * 0.8f, -1.7f, 5.f));
        // Read after the tool has moved, so allocations made by SetPosition are not charged to the
        // rig.
        const long long before = g_Allocations.load(std::memory_order_relaxed);
        state.ResumeTiming();
        // Called directly instead of stepping the world, which would add the other components'
        // work to the time.
        rig.controller->Update();
        state.PauseTiming();
        allocations += g_Allocations.load(std::memory_order_relaxed) - before;
        ++frames;
        state.ResumeTiming();
    }
    state.counters["allocations_per_frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_CameraRigFrame)->Arg(0)->Arg(1)->ArgNames({"salon"})->Unit(benchmark::kMicrosecond);

// The review aid's face framing in the salon room through the OpenGL renderer, waiting for the
// GPU; Arg 1 keeps the High tier's grade and anti-aliasing, Arg 0 drops them (LowEnd).
void BM_SalonFrame1080x1920(benchmark::State& state)
{
    engine::TestWorld world;
    engine::Screen::SetResolution(1080, 1920);
    if (!engine::Platform::Get().StartHeadless())
    {
        state.SkipWithError("no headless OpenGL here");
        return;
    }
    ReviewOptions options;
    options.camera = "1";
    // Args 1, 2 and 3 all build the High tier; 2 then switches off the FXAA effects and 3 the
    // post-process layers, so each one's share shows as a difference from 1.
    options.tier = state.range(0) >= 1 ? "High" : "LowEnd";
    ReviewScene::Build(options);
    if (state.range(0) == 2)
        for (auto* fxaa : engine::FindObjectsOfType<FXAAEffect>())
            fxaa->SetEnabled(false);
    if (state.range(0) == 3)
        for (auto* layer : engine::FindObjectsOfType<engine::PostProcessLayer>())
            layer->SetEnabled(false);
    // Five untimed frames let first-use work finish before the loop.
    world.Step(5);
    for (auto _ : state)
    {
        world.Step();
        // Drawing calls may return before the GPU has run them; waiting here charges each frame's
        // GPU work to its own iteration.
        engine::Platform::Get().ScreenBackend()->Finish();
    }
}
BENCHMARK(BM_SalonFrame1080x1920)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->ArgNames({"effects"})->Unit(benchmark::kMillisecond)->MinTime(3.0);

// One full-screen pass at 1080 x 1920 into a temporary, waiting for the GPU: 0 a copy, 1 the
// grade, 2 FXAA on green.
void BM_FullScreenPass1080x1920(benchmark::State& state)
{
    engine::TestWorld world;
    engine::Screen::SetResolution(1080, 1920);
    if (!engine::Platform::Get().StartHeadless())
    {
        state.SkipWithError("no headless OpenGL here");
        return;
    }
    ReviewOptions options;
    options.camera = "1";
    options.tier = "LowEnd";
    ReviewScene::Build(options);
    world.Step(3);
    auto frame = engine::RenderTexture::GetTemporary(1080, 1920, 24);
    engine::Camera* camera = engine::Camera::Main();
    // The scene is rendered once into the texture and the camera's target is then reset, so each
    // timed pass reads the same finished picture.
    camera->SetTargetTexture(frame);
    camera->Render();
    camera->SetTargetTexture(nullptr);
    auto out = engine::RenderTexture::GetTemporary(1080, 1920, 0);
    // Indexed by the benchmark's argument; FXAA stands twice because argument 3 runs it again with
    // the LOW_QUALITY keyword.
    const char* shaders[] = {engine::BuiltinShaders::BlitCopy, engine::BuiltinShaders::PostProcess, engine::BuiltinShaders::FXAA, engine::BuiltinShaders::FXAA};
    engine::Material material(engine::Shader::Find(shaders[state.range(0)]));
    material.SetFloat("_ContrastThreshold", 0.0312f);
    material.SetFloat("_RelativeThreshold", 0.063f);
    material.SetFloat("_SubpixelBlending", 1.f);
    material.SetFloat("_Saturation", 1.f);
    material.SetFloat("_Contrast", 1.f);
    material.EnableKeyword("LUMINANCE_GREEN");
    if (state.range(0) == 3)
        material.EnableKeyword("LOW_QUALITY");
    // The FXAA cases draw the shader's pass 1, the copy and the grade pass 0.
    const int pass = state.range(0) >= 2 ? 1 : 0;
    for (auto _ : state)
    {
        engine::Graphics::Blit(*frame, out.get(), &material, pass);
        engine::Platform::Get().ScreenBackend()->Finish();
    }
}
BENCHMARK(BM_FullScreenPass1080x1920)->DenseRange(0, 3)->ArgNames({"pass"})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// 10,000 vertices, each on four of eight bones, two of them turning every frame.
void BM_Skinning10kVerticesFourBones(benchmark::State& state)
{
    engine::TestWorld world;
    constexpr int kVertices = 10000, kBones = 8;
    auto mesh = std::make_shared<engine::Mesh>("Skinned");
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::BoneWeight> weights;
    for (int i = 0; i < kVertices; ++i)
    {
        vertices.emplace_back(float(i % 100) * 0.01f, float(i / 100) * 0.01f, 0.f);
        normals.emplace_back(0.f, 0.f, -1.f);
        // The weights sum to 1 and the bone indices wrap round: vertex 6 hangs on bones 6, 7, 0
        // and 1.
        weights.push_back({i % kBones, (i + 1) % kBones, (i + 2) % kBones, (i + 3) % kBones, 0.4f, 0.3f, 0.2f, 0.1f});
    }
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetBoneWeights(weights);
    engine::GameObject* object = engine::GameObject::Create("Skinned");
    std::vector<engine::Ref<engine::Transform>> bones;
    std::vector<engine::Matrix4x4> poses;
    for (int b = 0; b < kBones; ++b)
    {
        engine::Transform* bone = engine::GameObject::Create("Bone", object->GetTransform())->GetTransform();
        bone->SetLocalPosition(engine::Vector3(float(b) * 0.1f, 0.f, 0.f));
        // Taken while the bone is still at rest, so bone matrix times bind pose is the identity
        // until the bone turns. Poses and bones are filled in the same order because a weight's
        // index picks from both.
        poses.push_back(glm::inverse(bone->LocalToWorldMatrix()));
        bones.emplace_back(bone);
    }
    mesh->SetBindposes(poses);
    auto* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetBones(bones);
    float angle = 0.f;
    for (auto _ : state)
    {
        angle += 1.f;
        // Bones 1 and 5 lie four apart in a ring of eight, so any four neighbouring bones include
        // exactly one of them, and every vertex is influenced by a turning bone.
        bones[1]->SetLocalRotation(engine::QuaternionMath::Euler(0.f, 0.f, angle));
        bones[5]->SetLocalRotation(engine::QuaternionMath::Euler(angle, 0.f, 0.f));
        benchmark::DoNotOptimize(renderer->DeformedMesh().Vertices().data());
    }
}
BENCHMARK(BM_Skinning10kVerticesFourBones)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
