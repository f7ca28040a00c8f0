#include "engine/Messages.h"

#include <string>
#include <vector>

#include "engine/Console.h"
#include "engine/GameObject.h"

namespace engine {

bool SendMessage(GameObject* target, std::string_view method, const std::any& argument, SendMessageOptions options) {
  if (!target || target->IsDestroying()) {
    if (options == SendMessageOptions::RequireReceiver)
      Console::Error("SendMessage " + std::string(method) + ": the target object is gone");
    return false;
  }
  // A receiver may add or remove components while it runs: walk a copy, and skip
  // components destroyed by an earlier receiver.
  std::vector<Ref<Component>> components;
  components.reserve(target->components().size());
  for (const auto& c : target->components()) components.emplace_back(c.get());
  bool taken = false;
  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    if (!c || c->IsDestroying()) continue;
    if (auto* receiver = dynamic_cast<MessageReceiver*>(c)) taken |= receiver->ReceiveMessage(method, argument);
  }
  if (!taken && options == SendMessageOptions::RequireReceiver)
    Console::Error("SendMessage " + std::string(method) + " has no receiver on '" + target->GetName() + "'");
  return taken;
}

}  // namespace engine
