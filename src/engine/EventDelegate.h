#pragma once
// A binding of an event to a method of a component, by the method's name: what a
// widget keeps for "on click" and the like. In a template it reads
//   {"target": {"$ref": 12}, "method": "OnClickClose"}
// where 12 is a component (or an object, meaning its first registered component
// that has the method) of the same template, and the method is one registered
// with the component's type (ComponentRegistry). Loading checks the name.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

struct EventDelegate {
  Ref<Component> target;
  std::string method;

  bool IsValid() const { return target.Get() != nullptr && !method.empty(); }
  // Calls the method; false (with a console warning) when the target is gone or
  // its type has no registered method of that name.
  bool Execute() const;
  // Calls every binding of the list, in order, over a copy taken at the call.
  static void Execute(const std::vector<EventDelegate>& list);
};

}  // namespace engine
