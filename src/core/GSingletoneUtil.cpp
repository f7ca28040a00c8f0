/*
 * Holds the one allocator slot that template-made component singletons go through, and the
 * creation steps that do not depend on the singleton's type, which the header's templates call.
 */
#include "core/GSingletoneUtil.h"

#include "core/Debug.h"
#include "core/GSingletoneTemplates.h"
#include "engine/Engine.h"

void GSingletoneUtil::WarnClearStart(const std::string& className) {
  GLog::LogWarning("GSingletoneMgr is Clear Start!!. {0}", className);
}

namespace {
GSingletoneTemplateAllocator& Allocator() {
  static GSingletoneTemplateAllocator allocator = nullptr;
  return allocator;
}
}  // namespace

void BindSingletoneTemplateAllocator(GSingletoneTemplateAllocator allocator) { Allocator() = allocator; }

// Null means either that no allocator is bound or that the bound one returned null; GetInstance
// treats both alike and registers nothing.
engine::GameObject* GSingletoneUtil::AllocTemplate(const std::string& path) {
  return Allocator() ? Allocator()(path) : nullptr;
}

void GSingletoneUtil::RefuseTemplate(engine::GameObject* instance, const std::string& path, const std::string& typeName) {
  engine::Object::Destroy(instance);
  GLog::LogWarning("GPrefabTool.AllocPrefab<T> GetComponent fail. {0} {1} ", path, typeName);
}

void GSingletoneUtil::KeepAcrossLoads(engine::GameObject* go) {
  if (engine::Engine* e = engine::Engine::Current()) e->scenes().DontDestroyOnLoad(go);
}
