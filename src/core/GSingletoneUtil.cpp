#include "core/GSingletoneUtil.h"

#include "core/Debug.h"

void GSingletoneUtil::WarnClearStart(const std::string& className) {
  GLog::LogWarning("GSingletoneMgr is Clear Start!!. {0}", className);
}
