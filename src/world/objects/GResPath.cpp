/*
 * Joins folder and name by plain concatenation, so the folder must bring its own trailing
 * separator; a refused name is logged together with its folder.
 */
#include "world/objects/GResPath.h"

#include "core/GLog.h"
#include "engine/Resources.h"

bool GResPath::IsPlainName(const std::string& name) { return engine::Resources::IsValidPath(name); }

std::string GResPath::Under(const std::string& folder, const std::string& name) {
  if (name.empty()) return "";
  if (!IsPlainName(name)) {
    GLog::LogWarning("resource name leaves its folder. {0} {1}", folder, name);
    return "";
  }
  return folder + name;
}
