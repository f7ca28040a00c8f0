// The client's component types as calls by name see them: a message that a
// registered class declares reaches every registered class derived from it,
// whatever bases that class's registration names (the template pool's
// "OnFree" reaches each list row that frees its icons in OnFree).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "support/EngineTest.h"

namespace {

class ComponentTypesTest : public testsupport::EngineTest {};

TEST_F(ComponentTypesTest, EveryMessageARegisteredBaseDeclaresReachesTheRegisteredTypesDerivedFromIt) {
  const engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  // Type -> the messages of its registered bases that do not reach it.
  std::map<std::string, std::set<std::string>> unreached;
  size_t checked = 0;
  for (const std::string& name : registry.Names()) {
    const engine::ComponentType* type = registry.Find(name);
    if (!type || !type->create) continue;
    const std::unique_ptr<engine::Component> made = type->create();
    for (const std::string& baseName : registry.Names()) {
      const engine::ComponentType* base = registry.Find(baseName);
      if (!base || base == type || !base->isInstance || !base->isInstance(*made)) continue;
      for (const engine::MethodInfo& method : base->methods) {
        ++checked;
        if (!registry.FindMethodFor(*made, method.name)) unreached[name].insert(baseName + "." + method.name);
      }
    }
  }
  std::string report;
  for (const auto& [name, methods] : unreached) {
    report += "\n  " + name + ":";
    for (const std::string& m : methods) report += " " + m;
  }
  EXPECT_TRUE(unreached.empty()) << "messages of a registered base that do not reach the type:" << report;
  EXPECT_GT(checked, 100u) << "no registered type derives from another";
}

}  // namespace
