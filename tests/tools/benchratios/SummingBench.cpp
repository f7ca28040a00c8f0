// A benchmark program for the test of the ratio check: our sum against a plain
// loop over the same numbers, bounded at 1.5 times the loop. Built twice: as
// is (the check passes) and with SLOWED_BUILD, where our sum goes over the
// numbers eight times (the check must fail and say so).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "main/BenchRatios.h"

namespace {

const std::vector<int64_t>& Numbers() {
  static const std::vector<int64_t> numbers = [] {
    std::vector<int64_t> v(1 << 16);
    std::iota(v.begin(), v.end(), 1);
    return v;
  }();
  return numbers;
}

[[gnu::noinline]] int64_t Sum(const std::vector<int64_t>& v) {
  int64_t total = 0;
  for (int64_t x : v) total += x;
  return total;
}

void BM_OurSum(benchmark::State& state) {
  const auto& v = Numbers();
  int64_t total = 0;
  for (auto _ : state) {
    total = Sum(v);
#ifdef SLOWED_BUILD
    for (int pass = 0; pass < 7; ++pass) {
      benchmark::DoNotOptimize(v.data());
      benchmark::ClobberMemory();
      total = Sum(v);
      benchmark::DoNotOptimize(total);
    }
#endif
    benchmark::DoNotOptimize(total);
  }
  if (total != static_cast<int64_t>(v.size()) * (static_cast<int64_t>(v.size()) + 1) / 2)
    state.SkipWithError("the sum is wrong");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(v.size()));
}
BENCHMARK(BM_OurSum);

void BM_PlainLoop(benchmark::State& state) {
  const auto& v = Numbers();
  for (auto _ : state) {
    int64_t total = 0;
    for (int64_t x : v) total += x;
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(v.size()));
}
BENCHMARK(BM_PlainLoop);

BENCH_RATIO("BM_OurSum", "BM_PlainLoop", 1.5);

}  // namespace
