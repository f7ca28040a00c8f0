#pragma once
// A binding of an event to a method of a component, by the method's name: what a
// widget keeps for "on click" and the like. In a template it reads
//   {"target": {"$ref": 12}, "method": "OnClickClose"}
// where 12 is a component (or an object, meaning its first registered component
// that has the method) of the same template, and the method is one registered
// with the component's type (ComponentRegistry). Loading checks the name.
//
// Code may put a callback of its own into the same lists (Add, Remove, Set).
//
// An event hands its arguments to the bound method: the widget events pass the
// object the event is about and then the event's value (a press passes the
// object and true or false). A method takes as many of them as it has
// parameters, in order and of the same types; one without parameters fits every
// event. Callbacks of code take none.

#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Delegate.h"

namespace engine {

struct EventDelegate {
  Ref<Component> target;
  std::string method;
  Action callback;  // code's own callback, in place of a method binding

  bool IsValid() const { return callback ? true : (target.Get() != nullptr && !method.empty()); }
  // Calls the callback or the method; false (with a console warning) when the
  // target is gone, its type has no registered method of that name, or the
  // arguments do not fit the method.
  bool Execute(MethodArgs args = {}) const;
  // Calls every binding of the list, in order, over a copy taken at the call (a
  // callback may add or remove bindings, itself included).
  static void Execute(const std::vector<EventDelegate>& list, MethodArgs args = {});
  template <class A0, class... A>
  static void Execute(const std::vector<EventDelegate>& list, A0&& a0, A&&... args) {
    if (list.empty()) return;
    const std::array<std::any, 1 + sizeof...(A)> values{std::any(std::forward<A0>(a0)), std::any(std::forward<A>(args))...};
    Execute(list, MethodArgs(values.data(), values.size()));
  }

  // Adds a callback unless the list holds it already; Remove drops it (true when
  // it was there); Set makes it the list's only entry.
  static void Add(std::vector<EventDelegate>& list, Action callback);
  static bool Remove(std::vector<EventDelegate>& list, const Action& callback);
  static void Set(std::vector<EventDelegate>& list, Action callback);
};

}  // namespace engine
