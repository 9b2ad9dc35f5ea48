// The number formatter: the gold label, the health label and every price go through it,
// the health label a hundred times per second of play.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/NumberFormat.h"

namespace {

// Gold-like amounts spread over the whole range the game shows, 1 to 1e60.
std::vector<double> Amounts() {
    std::mt19937_64 bits(7);
    std::uniform_real_distribution<double> exponent(0, 60);
    std::vector<double> values(1024);
    for (double& v : values) v = std::pow(10.0, exponent(bits));
    return values;
}

void FormatDoubleThreeDecimals(benchmark::State& state) {
    const auto values = Amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::FormatNumber(values[i++ & 1023] / 1e6, "0.###"));
    }
}
BENCHMARK(FormatDoubleThreeDecimals);

void FormatDoubleWhole(benchmark::State& state) {
    const auto values = Amounts();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(engine::FormatNumber(values[i++ & 1023], "0"));
}
BENCHMARK(FormatDoubleWhole);

void FormatDoubleGeneral(benchmark::State& state) {
    const auto values = Amounts();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(engine::FormatNumber(values[i++ & 1023], ""));
}
BENCHMARK(FormatDoubleGeneral);

void FormatFloatTwoDecimals(benchmark::State& state) {
    float chance = 0.01f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::FormatNumber(chance, "F2"));
        chance += 0.01f;
    }
}
BENCHMARK(FormatFloatTwoDecimals);

// The slow path: an exact tie after the fifteenth digit needs the full expansion.
void FormatExactTie(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::FormatNumber(1000000000000005.0, "0"));
}
BENCHMARK(FormatExactTie);

void ShortestDouble(benchmark::State& state) {
    const auto values = Amounts();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(engine::ShortestText(values[i++ & 1023]));
}
BENCHMARK(ShortestDouble);

}  // namespace
