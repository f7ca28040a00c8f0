#include "core/GSingletoneUtil.h"

#include "core/Debug.h"
#include "engine/Engine.h"
#include "startup/GPrefabTool.h"

void GSingletoneUtil::WarnClearStart(const std::string& className) {
  GLog::LogWarning("GSingletoneMgr is Clear Start!!. {0}", className);
}

engine::GameObject* GSingletoneUtil::AllocTemplate(const std::string& path) {
  GPrefabTool* tool = GPrefabTool::Get();
  return tool ? tool->AllocPrefab(path, nullptr) : nullptr;
}

void GSingletoneUtil::RefuseTemplate(engine::GameObject* instance, const std::string& path, const std::string& typeName) {
  engine::Object::Destroy(instance);
  GLog::LogWarning("GPrefabTool.AllocPrefab<T> GetComponent fail. {0} {1} ", path, typeName);
}

void GSingletoneUtil::KeepAcrossLoads(engine::GameObject* go) {
  if (engine::Engine* e = engine::Engine::Current()) e->scenes().DontDestroyOnLoad(go);
}
