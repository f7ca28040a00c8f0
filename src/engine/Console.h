#pragma once
// The platform's debug console: three levels kept apart (info, warning, error).
// Lines go to standard error by default; sinks can be added (tests capture lines).

#include <functional>
#include <string>
#include <string_view>

#include "engine/EngineEnum.h"

namespace engine {

#define ENGINE_LOG_LEVEL_VALUES(X) \
  X(Info, 0)                       \
  X(Warning, 1)                    \
  X(Error, 2)
ENGINE_ENUM(LogLevel, int, ENGINE_LOG_LEVEL_VALUES)

class Console {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Adds a sink; returns its id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Standard error output on or off (on by default).
  static void SetStandardErrorEnabled(bool enabled);
};

}  // namespace engine
