#pragma once
// The crash reporter's Android SDK, reached through static methods of its class
// (the integration setting `crashReporterClassName`): the game tells it who the
// player is, so that a crash report names the account. Off Android, or without a
// configured class, nothing is sent. Main thread only.

#include <string>

class GCrashReporter {
 public:
  GCrashReporter() = delete;
  // "setUsername"(name); false when nothing reached the SDK.
  static bool SetUserName(const std::string& name);
};
