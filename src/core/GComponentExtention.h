#pragma once
// Copying a component's state into another component of exactly its class.
// The class describes its members with BOOST_DESCRIBE_CLASS (private ones
// included where they are to be copied).

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <typeinfo>

#include "engine/GameObject.h"

namespace GComponentExtention {

// Copies into `comp` every member declared by T itself (public and not, not
// inherited) from `other`; null when the two are not of exactly the same class.
template <class T>
T* GetCopyOf(engine::Component* comp, const T* other) {
  if (!comp || !other || typeid(*comp) != typeid(*other)) return nullptr;
  T* self = dynamic_cast<T*>(comp);
  if (!self) return nullptr;
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<T, mod_any_access>>([&](auto D) { self->*D.pointer = other->*D.pointer; });
  return self;
}

// Adds a new T to `go` and fills it from `toAdd`.
template <class T>
T* AddToCopyComponent(engine::GameObject* go, const T* toAdd) {
  if (engine::IsNullOrDestroying(go) || !toAdd) return nullptr;
  return GetCopyOf<T>(go->AddComponent<T>(), toAdd);
}

}  // namespace GComponentExtention
