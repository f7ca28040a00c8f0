#include "engine/Messages.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

namespace {

// The message to the components of one object; true when one took it.
bool Deliver(GameObject* target, std::string_view method, const std::any& argument) {
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  bool taken = false;
  // The receivers may add components (they wait for the next message) or
  // destroy them (those are skipped); re-parenting and destruction at once wait
  // for the end of the walk.
  TreeWalkGuard walk;
  const size_t count = target->components().size();
  for (size_t i = 0; i < count && i < target->components().size(); ++i) {
    Component* c = target->components()[i].get();
    if (c->IsDestroying()) continue;
    const MethodInfo* m = registry.FindMethodFor(*c, method);
    if (!m) continue;
    // A method without parameters leaves the argument out.
    const std::any* arg = argument.has_value() ? &argument : nullptr;
    if (!m->invoke(*c, MethodArgs(arg, arg ? 1 : 0), nullptr)) {
      Console::Warning("SendMessage " + std::string(method) + ": the argument does not fit on '" + target->GetName() +
                       "'");
      continue;
    }
    taken = true;
  }
  return taken;
}

bool Gone(GameObject* target, std::string_view method, SendMessageOptions options) {
  if (target && !target->IsDestroying()) return false;
  if (options == SendMessageOptions::RequireReceiver)
    Console::Error("SendMessage " + std::string(method) + ": the target object is gone");
  return true;
}

void ReportUntaken(GameObject* target, std::string_view method, SendMessageOptions options) {
  if (options == SendMessageOptions::RequireReceiver)
    Console::Error("SendMessage " + std::string(method) + " has no receiver on '" + target->GetName() + "'");
}

}  // namespace

bool SendMessage(GameObject* target, std::string_view method, const std::any& argument, SendMessageOptions options) {
  if (Gone(target, method, options)) return false;
  bool taken = Deliver(target, method, argument);
  if (!taken) ReportUntaken(target, method, options);
  return taken;
}

bool BroadcastMessage(GameObject* target, std::string_view method, const std::any& argument,
                      SendMessageOptions options) {
  if (Gone(target, method, options)) return false;
  bool taken = false;
  // The tree holds still meanwhile: re-parenting and destruction at once wait.
  TreeWalkGuard walk;
  target->WalkTree(false, [&](GameObject* go) {
    taken |= Deliver(go, method, argument);
    return true;
  });
  if (!taken && options == SendMessageOptions::RequireReceiver)
    Console::Error("BroadcastMessage " + std::string(method) + " has no receiver under '" + target->GetName() + "'");
  return taken;
}

}  // namespace engine
