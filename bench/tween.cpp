#include "engine/testing/TestWorld.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

// Every heap allocation of the process is counted, so a benchmark can report how many a tween costs.
namespace
{
std::atomic<long long> g_Allocations{0};
}

// The replacements pair malloc with free throughout; GCC cannot see that across inlining.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace
{
constexpr int kTweens = 10000;
constexpr float kDt = 1.f / 30.f;

// The limit for the tweens' frame: a plain loop over compact records that plays the same
// endless yoyo, eases it the same way and calls the same setter through the same kind of wrapper.
struct PlainTween
{
    double elapsed = 0.0;
    float duration = 2.f;
    float start = 0.f;
    float change = 1.f;
    engine::InlineFunction<void(float), 24> setter;
};

void PlainFrame(std::vector<PlainTween>& records, float dt)
{
    for (PlainTween& record : records)
    {
        record.elapsed += dt;
        const double loops = record.elapsed / record.duration;
        const long long loop = (long long)loops;
        float t = float(loops - double(loop));
        if (loop % 2 == 1)
            t = 1.f - t;
        record.setter(record.start + record.change * engine::EvaluateEase(engine::Ease::OutQuad, t, 0.f, 0.f));
    }
}

// 10,000 live float tweens (OutQuad, endless yoyo, through a setter) and the plain loop, timed
// in turns; `ratio` is the tweens' frame over the loop's (at most 2).
void BM_Update10kFloatTweens(benchmark::State& state)
{
    engine::TestWorld world;
    std::vector<float> values(kTweens, 0.f);
    for (float& value : values)
        engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.f, 2.f)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
    auto& tweens = engine::TweenManager::Current();
    tweens.Update(engine::UpdateType::Normal, kDt, kDt);

    std::vector<float> plainValues(kTweens, 0.f);
    std::vector<PlainTween> plain(kTweens);
    for (int i = 0; i < kTweens; ++i)
    {
        float* value = &plainValues[size_t(i)];
        plain[size_t(i)].start = 0.f;
        plain[size_t(i)].setter = [value](float v) { *value = v; };
    }

    using Clock = std::chrono::steady_clock;
    Clock::duration tweenTime{}, plainTime{};
    for (auto _ : state)
    {
        const auto a = Clock::now();
        tweens.Update(engine::UpdateType::Normal, kDt, kDt);
        benchmark::DoNotOptimize(values.data());
        const auto b = Clock::now();
        PlainFrame(plain, kDt);
        benchmark::DoNotOptimize(plainValues.data());
        const auto c = Clock::now();
        tweenTime += b - a;
        plainTime += c - b;
    }
    const double frames = double(state.iterations());
    state.counters["ns_per_tween"] = std::chrono::duration<double, std::nano>(tweenTime).count() / frames / kTweens;
    state.counters["plain_ns"] = std::chrono::duration<double, std::nano>(plainTime).count() / frames / kTweens;
    state.counters["ratio"] = double(tweenTime.count()) / double(plainTime.count());
    state.counters["limit"] = 2.0;
}
BENCHMARK(BM_Update10kFloatTweens)->Unit(benchmark::kMicrosecond);

// Make 10,000 tweens with a completion callback, play them to the end and recycle them.
void BM_CreateRunRecycle10kTweens(benchmark::State& state)
{
    engine::TestWorld world;
    std::vector<float> values(kTweens, 0.f);
    int completed = 0;
    auto& tweens = engine::TweenManager::Current();
    auto round = [&] {
        for (float& value : values)
            engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.f, 0.05f)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([&completed] { ++completed; });
        tweens.Update(engine::UpdateType::Normal, kDt, kDt);
        tweens.Update(engine::UpdateType::Normal, kDt, kDt);
        tweens.Update(engine::UpdateType::Normal, kDt, kDt); // the finished ones are recycled here
    };
    round(); // fills the pool
    long long allocations = 0;
    for (auto _ : state)
    {
        const long long before = g_Allocations.load(std::memory_order_relaxed);
        round();
        allocations += g_Allocations.load(std::memory_order_relaxed) - before;
    }
    if (completed != kTweens * int(state.iterations() + 1) || tweens.ActiveCount() != 0)
        state.SkipWithError("tweens did not all complete");
    state.counters["ns_per_tween"] =
        benchmark::Counter(double(kTweens) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_tween"] = double(allocations) / (double(kTweens) * double(state.iterations()));
}
BENCHMARK(BM_CreateRunRecycle10kTweens)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
