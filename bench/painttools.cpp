/*
 * Times paint frames against a mask that is already heavily stamped, and reports the median frame
 * beside the average cost of its parts. The set-up has an order: the pool is filled in before it
 * is activated, the mask camera and pool are handed to the tool before its render texture is
 * generated, and the 5,000 stamps are laid and rendered once before the clock starts. Each timed
 * frame then strokes, renders the mask, sometimes reads it back for the progress measure, and
 * collects the result. The frame times are taken by hand because the benchmark library would
 * report a mean over the iterations.
 */
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/testing/TestWorld.h"
#include "game/character/coverage/EyeMakeUpProgress.h"
#include "game/core/LevelData.h"
#include "game/tools/paint/PaintTool.h"
#include "game/tools/pool/ToolBurshObjectPool.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace
{
// The stamp's layer and the camera's culling mask both come from this number; if they differed,
// the mask would render without stamps.
constexpr int kMaskLayer = 9;

// Opens up the paint steps of the base class so the benchmark can call them one by one. The
// overrides are empty because no level or tool switch drives this tool.
class BenchPaint : public PaintTool
{
    ENGINE_COMPONENT(BenchPaint)
public:
    void Initialize() override {}
    void LoadLevel(const LevelData&) override {}
    void ResetTool() override {}
    void OnToolStatusChanged(bool) override {}
    using PaintTool::GenerateRenderTexture;
    using PaintTool::LayStamp;
    using PaintTool::RenderMask;
    using PaintTool::StrokeTo;
    using PaintTool::UpdateMaskTexture;
};

std::shared_ptr<engine::Sprite> SoftStamp()
{
    auto texture = std::make_shared<engine::Texture2D>(32, 32);
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
        {
            // Distance from the texel's centre to the texture's centre, in radii. A texel beside
            // the middle has d = 0.044 and alpha 243; a corner has d = 1.37, which the clamp turns
            // into alpha 0 instead of a negative number.
            const float d = std::hypot(x + 0.5f - 16.f, y + 0.5f - 16.f) / 16.f;
            pixels.emplace_back(255, 255, 255, std::uint8_t(255.f * std::clamp(1.f - d, 0.f, 1.f)));
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    // 32 pixels per unit on a 32-pixel texture makes the stamp one unit wide, so its scale is also
    // its size in units.
    return std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, 32.f, 32.f), engine::Vector2(0.5f), 32.f);
}

// One paint frame of the eye shadow with 5,000 stamps already in the mask: the brush moves
// 60 px a frame (60 / 256 of the mask on a face the mask covers), its stamps go down along the
// path, the mask camera renders, and every 15th frame (0.5 s at 30 a second) the mask is read
// back and handed to the worker's count, which is collected in the same frame's late step when
// done. The median frame must stay within 1 ms.
void BM_PaintFrameWith5000Stamps(benchmark::State& state)
{
    engine::TestWorld world;
    engine::GameObject* holder = engine::GameObject::Create("Templates");
    // The template keeps its own active flag but is inactive through its parent, so it is not
    // drawn as a stamp itself.
    holder->SetActive(false);
    engine::GameObject* stampObject = engine::GameObject::Create("Stamp", holder->GetTransform());
    stampObject->SetLayer(kMaskLayer);
    stampObject->AddComponent<engine::SpriteRenderer>()->SetSprite(SoftStamp());
    engine::GameObject* poolObject = engine::GameObject::Create("BrushPool");
    // Kept inactive while the fields below are filled, so that the pool is complete by the time it
    // is activated.
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<ToolBurshObjectPool>();
    pool->PoolContainer = engine::GameObject::Create("Pool")->GetTransform();
    pool->_objectToPool = stampObject->GetComponent<engine::SpriteRenderer>();
    // 5,000 stamps go down before timing, which leaves 1,600 for the timed strokes.
    pool->_initialPoolSize = 6600;
    poolObject->SetActive(true);

    engine::Transform* container = engine::GameObject::Create("PaintContainer")->GetTransform();
    container->SetPosition({20.f, 0.f, 0.f});
    engine::GameObject* cameraObject = engine::GameObject::Create("MaskCamera", container);
    cameraObject->GetTransform()->SetLocalPosition({0.f, 0.f, -1.f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Half the view's height: with a square mask the camera sees -0.5 to 0.5 around the container
    // on both axes.
    camera->SetOrthographicSize(0.5f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color::black);
    camera->SetCullingMask(1 << kMaskLayer);
    auto* tool = engine::GameObject::Create("Tool")->AddComponent<BenchPaint>();
    tool->m_PaintContainer = container;
    tool->m_MaskCamera = camera;
    tool->m_brushPool = pool;
    tool->m_brushSize = 0.04f;
    tool->GenerateRenderTexture();
    auto paint = [tool](const engine::Vector3& at) { tool->LayStamp(at, engine::Color::red, false); };

    // The eye's target and 5,000 stamps over the eye region.
    auto target = std::make_shared<engine::Texture2D>(256, 256);
    std::vector<engine::Color32> alive(256 * 256, engine::Color32(0, 0, 0, 0));
    // 160 x 50 texels count as eye shadow, the rest stays transparent. In mask units that is about
    // -0.30 to 0.32 across and 0.01 to 0.20 up, the area the stamps below fill.
    for (int y = 130; y < 180; ++y)
        for (int x = 50; x < 210; ++x)
            alive[size_t(y) * 256 + size_t(x)] = engine::Color32(200, 100, 150, 255);
    target->SetPixels32(alive);
    target->Apply();
    EyeMakeUpProgress measure([] {});
    measure.UpdateLevelTexture(target);
    // 50 rows of 100 stamps: i = 4999 is column 99 of row 49, at x = 0.294 and y = 0.196.
    for (int i = 0; i < 5000; ++i)
        tool->LayStamp({-0.3f + 0.6f * float(i % 100) / 100.f, 0.02f + 0.18f * float(i / 100) / 50.f, 0.f}, engine::Color::red, false);
    tool->RenderMask();

    using Clock = std::chrono::steady_clock;
    std::vector<double> frames;
    int frame = 0;
    float x = -0.3f, direction = 1.f;
    // The brush goes down at the left end before timing, so the first timed frame is already a
    // move.
    tool->StrokeTo({x, 0.1f, 0.f}, tool->brushSize, paint);
    Clock::duration stamping{}, rendering{};
    for (auto _ : state)
    {
        const auto start = Clock::now();
        x += direction * 60.f / 256.f;
        // The turn comes after the move, so a stroke may end past the edge: from -0.3 the brush
        // goes to -0.066, 0.169 and 0.403, and only then heads back.
        if (x > 0.3f || x < -0.3f)
            direction = -direction;
        tool->StrokeTo({x, 0.1f + 0.02f * float(frame % 5), 0.f}, tool->brushSize, paint);
        const auto stamped = Clock::now();
        tool->RenderMask();
        const auto rendered = Clock::now();
        // Frames 0, 15, 30 and so on. If the previous count is still running the readback is
        // skipped until the next multiple of 15, so at most 8 of the 120 frames carry one.
        if (frame % 15 == 0 && !measure.IsPending())
        {
            tool->UpdateMaskTexture();
            measure.UpdateProgress(tool->m_MaskTexture2D);
        }
        measure.CollectJobResult();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        stamping += stamped - start;
        rendering += rendered - stamped;
        ++frame;
    }
    // Sorting loses the frame order, which nothing after this needs; of 120 values, index 60 is
    // the upper of the two middle ones.
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames.empty() ? 0.0 : frames[frames.size() / 2];
    // Where a frame goes on average: laying the stamps, and the mask camera's render.
    state.counters["stamps_ms"] = std::chrono::duration<double, std::milli>(stamping).count() / double(frames.size());
    state.counters["render_ms"] = std::chrono::duration<double, std::milli>(rendering).count() / double(frames.size());
    state.counters["limit_ms"] = 1.0;
}
// The fixed iteration count bounds how many stamps the strokes add, which the pool size above has
// to cover.
BENCHMARK(BM_PaintFrameWith5000Stamps)->Iterations(120)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
