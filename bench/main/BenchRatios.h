#pragma once
// The bounds a benchmark program states for its cases: "OURS costs at most
// MOST times BASE" per item (or per byte, or per iteration when a case counts
// neither), both measured in the same run. A frame benchmark compares its own
// sizes: BENCH_RATIO("BM_Frame/40", "BM_Frame/20", 1.9) with frames as items
// says that the frame of 40 costs at most 1.9 times that of 20.
//
// `program --list_ratios` prints one bound a line ("OURS BASE MOST") and runs
// nothing; tools/bench_ratios.py --check runs the pairs in interleaved rounds
// and fails on a median ratio past its bound.

#include <string>
#include <vector>

namespace benchratios {

struct Bound {
  std::string ours;
  std::string base;
  double most;
};

// Registers a bound; the value is only there so that the macro can make a
// namespace-scope variable.
int Declare(const char* ours, const char* base, double most);
const std::vector<Bound>& Declared();

}  // namespace benchratios

#define BENCH_RATIO_CONCAT2(a, b) a##b
#define BENCH_RATIO_CONCAT(a, b) BENCH_RATIO_CONCAT2(a, b)
#define BENCH_RATIO(ours, base, most) \
  [[maybe_unused]] static const int BENCH_RATIO_CONCAT(bench_ratio_, __LINE__) = ::benchratios::Declare(ours, base, most)
