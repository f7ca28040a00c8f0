#pragma once
// The engine-style debug calls of the game code, routed into GLog. Plain messages
// are written as they are (never read as format texts); an exception is written
// as a warning with its message.

#include <exception>
#include <string>
#include <string_view>

#include "core/GLog.h"

class Debug {
 public:
  static void Log(std::string_view message) { GLog::Log("{0}", message); }
  static void LogWarning(std::string_view message) { GLog::LogWarning("{0}", message); }
  static void LogError(std::string_view message) { GLog::LogError("{0}", message); }
  static void LogException(const std::exception& e) { GLog::LogWarning("{0}", std::string_view(e.what())); }

  template <class... A> static void LogFormat(std::string_view f, const A&... a) { GLog::Log(f, a...); }
  template <class... A> static void LogWarningFormat(std::string_view f, const A&... a) { GLog::LogWarning(f, a...); }
  template <class... A> static void LogErrorFormat(std::string_view f, const A&... a) { GLog::LogError(f, a...); }

  // Assertions do nothing in this client.
  static void Assert(bool, std::string_view = {}) {}
};
