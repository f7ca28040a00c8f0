#pragma once
// The build's version texts: the client version (a letter, then the decimal
// version the patch server's version file is compared with) and the resource
// version.

#include <string>

class GameVersions {
 public:
  static std::string GetClientVersion() { return "A1.0"; }
  static std::string GetResourceVersion() { return "40082"; }
  static void Init() {}
};
