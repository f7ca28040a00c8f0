#pragma once
// Resource paths built from names that the master data supplies: a name must
// be a plain relative path (no "..", ".", empty parts, "\" or NUL, not
// absolute), so that the path stays inside its folder. A refused name gives
// the empty path (which loads nothing) and a warning.

#include <string>

class GResPath {
 public:
  // folder + name; empty for an empty name (no warning) or a refused one.
  static std::string Under(const std::string& folder, const std::string& name);
  static bool IsPlainName(const std::string& name);
};
