#include "core/GSingletoneUtil.h"

#include "core/Debug.h"

void GSingletoneUtil::WarnAllocFail(const std::string& path, const std::string& className) {
  GLog::LogWarning("GPrefabTool.AllocPrefab<T> GetComponent fail. {0} {1} ", path, className);
}

void GSingletoneUtil::WarnClearStart(const std::string& className) {
  GLog::LogWarning("GSingletoneMgr is Clear Start!!. {0}", className);
}

void GSingletoneUtil::WarnNoTemplateLoader(const std::string& path) {
  GLog::LogWarning("no object-template loader is bound; cannot make {0}", path);
}
