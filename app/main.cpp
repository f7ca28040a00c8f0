// The client executable: reads the command line and runs the client
// (app/ClientRun.h), printing to standard output.

#include <cstdio>
#include <string>

#include "app/AppOptions.h"
#include "app/ClientRun.h"
#include "engine/WebRequest.h"

int main(int argc, char** argv) {
  // Before any thread runs: the environment stays as set for the rest of the run.
  engine::SkipUnusedTlsStartUp();
  AppOptions opts;
  std::string error;
  if (!ParseAppOptions(argc, argv, opts, error)) {
    std::fprintf(stderr, "client: %s\n%s", error.c_str(), AppOptionsUsage());
    return 2;
  }
  if (opts.help) {
    std::fputs(AppOptionsUsage(), stdout);
    return 0;
  }
  return RunClient(opts, [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
}
