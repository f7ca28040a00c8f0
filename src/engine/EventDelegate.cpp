#include "engine/EventDelegate.h"

#include "engine/ComponentRegistry.h"
#include "engine/Console.h"

namespace engine {

bool EventDelegate::Execute() const {
  Component* c = target.Get();
  if (!c || c->IsDestroying()) {
    Console::Warning("event binding to '" + method + "' has no target");
    return false;
  }
  const ComponentType* type = ComponentRegistry::Instance().FindFor(*c);
  const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
  if (!m) {
    Console::Warning("event binding: no method '" + method + "' registered on " + (type ? type->name : "an unregistered type"));
    return false;
  }
  m->invoke(*c);
  return true;
}

void EventDelegate::Execute(const std::vector<EventDelegate>& list) {
  std::vector<EventDelegate> copy = list;
  for (const auto& d : copy) d.Execute();
}

}  // namespace engine
