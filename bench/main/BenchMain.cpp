// The main of every benchmark program: Google Benchmark's own, with an exit
// status that fails when any case reported an error. A case that finds what it
// computed wrong says so with SkipWithError; the run goes on with the other
// cases and ends non-zero, so that a broken benchmark fails the run it is in.
// `--list_ratios` prints the bounds the program states (BenchRatios.h) instead
// of running anything.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "BenchRatios.h"

namespace benchratios {

namespace {
std::vector<Bound>& Bounds() {
  static std::vector<Bound> bounds;
  return bounds;
}
}  // namespace

int Declare(const char* ours, const char* base, double most) {
  Bounds().push_back({ours, base, most});
  return static_cast<int>(Bounds().size());
}

const std::vector<Bound>& Declared() { return Bounds(); }

}  // namespace benchratios

namespace {

template <class Base>
class ErrorCounting : public Base {
 public:
  using Base::Base;
  void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
    for (const auto& run : runs)
      if (run.error_occurred) ++errors;
    Base::ReportRuns(runs);
  }
  int errors = 0;
};

// The display reporter that --benchmark_format asks for: JSON, else the console's.
std::string_view FormatOf(int argc, char** argv) {
  constexpr std::string_view kFlag = "--benchmark_format=";
  std::string_view format = "console";
  for (int i = 1; i < argc; ++i)
    if (std::string_view arg = argv[i]; arg.starts_with(kFlag)) format = arg.substr(kFlag.size());
  return format;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--list_ratios") {
      for (const auto& b : benchratios::Declared()) std::printf("%s %s %g\n", b.ours.c_str(), b.base.c_str(), b.most);
      return 0;
    }
  const std::string_view format = FormatOf(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  int errors = 0;
  if (format == "json") {
    ErrorCounting<benchmark::JSONReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    errors = reporter.errors;
  } else {
    const bool color = ::isatty(STDOUT_FILENO) != 0;
    ErrorCounting<benchmark::ConsoleReporter> reporter(color ? benchmark::ConsoleReporter::OO_Color
                                                             : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    errors = reporter.errors;
  }
  benchmark::Shutdown();
  if (errors > 0) std::fprintf(stderr, "%d benchmark case(s) reported an error\n", errors);
  return errors > 0 ? 1 : 0;
}
