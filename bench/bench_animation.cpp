// Tween clock costs: a busy juggler per frame, tween churn, and the easing curves.
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Sprite {
    float x = 0.0f;
    float y = 0.0f;
};

// One frame of a juggler holding N endless tweens of two properties each (x and y).
void BM_JugglerFrame(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Sprite> sprites(count);
    engine::Juggler juggler;
    for (Sprite& s : sprites) {
        auto t = juggler.tween(&s, 1.0, "easeInOutBack");
        t->animate([&s] { return s.x; }, [&s](float v) { s.x = v; }, 100.0f);
        t->animate([&s] { return s.y; }, [&s](float v) { s.y = v; }, 50.0f);
        t->setRepeatCount(0).setReverse(true);
    }
    for (auto _ : state) {
        juggler.advanceTime(1.0 / 24.0);
        benchmark::DoNotOptimize(sprites.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}
BENCHMARK(BM_JugglerFrame)->Arg(100)->Arg(1000);

// Creating a tween, running it to its end and dropping it, as the game does for short effects.
void BM_TweenChurn(benchmark::State& state)
{
    engine::Juggler juggler;
    Sprite s;
    for (auto _ : state) {
        auto t = juggler.tween(&s, 0.25, engine::Transitions::easeOut);
        t->animate([&s] { return s.x; }, [&s](float v) { s.x = v; }, s.x + 1.0f);
        t.reset();
        for (int frame = 0; frame < 6; ++frame)
            juggler.advanceTime(1.0 / 24.0);
    }
    benchmark::DoNotOptimize(s.x);
}
BENCHMARK(BM_TweenChurn);

void BM_Curves(benchmark::State& state)
{
    const auto names = engine::Transitions::names();
    std::vector<engine::Transition> curves;
    for (const auto& n : names)
        curves.push_back(*engine::Transitions::find(n));
    double sum = 0.0;
    for (auto _ : state) {
        for (const auto& c : curves)
            for (int i = 0; i <= 16; ++i)
                sum += c(i / 16.0);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * curves.size() * 17));
}
BENCHMARK(BM_Curves);

} // namespace
