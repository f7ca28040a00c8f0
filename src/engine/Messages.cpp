#include "engine/Messages.h"

#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Console.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
// Offers the message to every component of one object; true when one took it.
bool Deliver(GameObject* target, std::string_view method, const std::any& argument) {
  // A receiver may add or remove components while it runs: walk a copy, and skip
  // components destroyed by an earlier receiver.
  std::vector<Ref<Component>> components;
  components.reserve(target->components().size());
  for (const auto& c : target->components()) components.emplace_back(c.get());
  bool taken = false;
  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    if (!c || c->IsDestroying()) continue;
    if (auto* receiver = dynamic_cast<MessageReceiver*>(c)) {
      taken |= receiver->ReceiveMessage(method, argument);
      continue;
    }
    const ComponentType* type = ComponentRegistry::Instance().FindFor(*c);
    if (const MethodInfo* m = type ? type->FindMethod(method) : nullptr) {
      const std::any* args = argument.has_value() ? &argument : nullptr;
      if (m->invoke(*c, MethodArgs(args, args ? 1 : 0))) taken = true;
      else Console::Warning("SendMessage " + std::string(method) + ": the argument does not fit " + type->name);
    }
  }
  return taken;
}
}  // namespace

bool SendMessage(GameObject* target, std::string_view method, const std::any& argument, SendMessageOptions options) {
  if (!target || target->IsDestroying()) {
    if (options == SendMessageOptions::RequireReceiver)
      Console::Error("SendMessage " + std::string(method) + ": the target object is gone");
    return false;
  }
  bool taken = Deliver(target, method, argument);
  if (!taken && options == SendMessageOptions::RequireReceiver)
    Console::Error("SendMessage " + std::string(method) + " has no receiver on '" + target->GetName() + "'");
  return taken;
}

bool BroadcastMessage(GameObject* target, std::string_view method, const std::any& argument, SendMessageOptions options) {
  if (!target || target->IsDestroying()) {
    if (options == SendMessageOptions::RequireReceiver)
      Console::Error("BroadcastMessage " + std::string(method) + ": the target object is gone");
    return false;
  }
  // The tree first: a receiver may change it.
  std::vector<Ref<GameObject>> tree;
  target->WalkTree(false, [&](GameObject* go) {
    tree.emplace_back(go);
    return true;
  });
  bool taken = false;
  for (auto& r : tree)
    if (GameObject* go = r.Get(); go && !go->IsDestroying()) taken |= Deliver(go, method, argument);
  if (!taken && options == SendMessageOptions::RequireReceiver)
    Console::Error("BroadcastMessage " + std::string(method) + " has no receiver under '" + target->GetName() + "'");
  return taken;
}

}  // namespace engine
