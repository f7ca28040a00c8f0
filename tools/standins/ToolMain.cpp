#include "ToolMain.h"

#include <csignal>

namespace standins {

std::string ToolArgs::Get(const std::string& name, const std::string& fallback) const {
  auto it = values.find(name);
  return it == values.end() ? fallback : it->second;
}

bool ParseToolArgs(int argc, char** argv, const std::set<std::string>& withValue,
                   const std::set<std::string>& flags, ToolArgs& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      out.flags.insert("--help");
    } else if (withValue.count(a)) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out.values[a] = argv[++i];
    } else if (flags.count(a)) {
      out.flags.insert(a);
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

void BlockStopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void WaitForStopSignal() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  int sig = 0;
  sigwait(&set, &sig);
}

}  // namespace standins
