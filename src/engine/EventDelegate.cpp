/*
 * Runs event bindings: code's callback when there is one, otherwise the method registered under
 * the stored name on the target component. A list runs over a copy and ignores each result, so a
 * failed binding does not stop those after it. Callbacks are told apart by comparing them.
 */
#include "engine/EventDelegate.h"

#include <algorithm>

#include "engine/Console.h"

namespace engine {

bool EventDelegate::Execute(MethodArgs args) const {
  if (callback) {
    callback();
    return true;
  }
  Component* c = target.Get();
  if (!c || c->IsDestroying()) {
    Console::Warning("event binding to '" + method + "' has no target");
    return false;
  }
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  switch (registry.Call(*c, method, args)) {
    case CallResult::Called:
      return true;
    case CallResult::NoMethod: {
      const ComponentType* type = registry.FindFor(*c);
      Console::Warning("event binding: no method '" + method + "' registered on " +
                       (type ? type->name : "an unregistered type"));
      return false;
    }
    case CallResult::BadArguments:
      Console::Warning("event binding: the event's arguments do not fit " + registry.FindFor(*c)->name + "." + method);
      return false;
  }
  return false;
}

void EventDelegate::Execute(const std::vector<EventDelegate>& list, MethodArgs args) {
  if (list.empty()) return;
  std::vector<EventDelegate> copy = list;
  for (const auto& d : copy) d.Execute(args);
}

void EventDelegate::Add(std::vector<EventDelegate>& list, Action cb) {
  if (!cb) return;
  // Method bindings have an empty callback and `cb` is not empty here, so they never count as
  // duplicates.
  for (const auto& d : list)
    if (d.callback == cb) return;
  list.push_back(EventDelegate{nullptr, {}, std::move(cb)});
}

bool EventDelegate::Remove(std::vector<EventDelegate>& list, const Action& cb) {
  // Without the first test an empty `cb` could match a method binding and remove it.
  auto it = std::find_if(list.begin(), list.end(), [&](const EventDelegate& d) { return d.callback && d.callback == cb; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void EventDelegate::Set(std::vector<EventDelegate>& list, Action cb) {
  // An empty callback thus leaves the list empty.
  list.clear();
  Add(list, std::move(cb));
}

}  // namespace engine
