/*
 * Sends each log line to standard error and to the sinks registered at that moment. One
 * process-wide state, guarded by one mutex, holds the sinks, the id counter and the standard error
 * switch. Writing copies what it needs under the lock and does the output after releasing it.
 */
#include "engine/Console.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/EnumText.h"

namespace engine {

namespace {
struct ConsoleState {
  std::mutex mutex;
  std::vector<std::pair<int, Console::Sink>> sinks;
  int nextId = 1;
  bool stderrEnabled = true;
};
ConsoleState& State() {
  static ConsoleState s;
  return s;
}
}  // namespace

void Console::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  std::vector<Sink> sinks;
  bool toStderr;
  {
    // The lock ends before the output, so a sink may itself write, add or remove sinks without
    // deadlocking on this non-recursive mutex.
    std::lock_guard lock(s.mutex);
    toStderr = s.stderrEnabled;
    sinks.reserve(s.sinks.size());
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  if (toStderr) std::fprintf(stderr, "[%s] %.*s\n", EnumText(level, "Info"), static_cast<int>(text.size()), text.data());
  for (auto& sink : sinks) sink(level, text);
}

int Console::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Console::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void Console::SetStandardErrorEnabled(bool enabled) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrEnabled = enabled;
}

}  // namespace engine
