#pragma once
// What the stand-in programs share: their command line (--name value pairs and
// flags, --help) and the wait for the signal that stops them.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace standins {

struct ToolArgs {
  std::map<std::string, std::string> values;  // "--name" -> value
  std::set<std::string> flags;                // "--flag"
  bool Has(const std::string& name) const { return values.count(name) || flags.count(name); }
  std::string Get(const std::string& name, const std::string& fallback = "") const;
};

// Reads argv: options in `withValue` take the next argument, those in `flags`
// stand alone; "--help" is always known. False (with the reason) on anything else.
bool ParseToolArgs(int argc, char** argv, const std::set<std::string>& withValue,
                   const std::set<std::string>& flags, ToolArgs& out, std::string& error);

// Blocks SIGINT and SIGTERM (call before any thread starts, so that every
// thread inherits the mask), and waits for one of them.
void BlockStopSignals();
void WaitForStopSignal();

}  // namespace standins
