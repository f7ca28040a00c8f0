#pragma once
// Finding the toolkit's widgets and panels on an object without a cast per
// component (Behaviour::Role): the per-frame walks of the toolkit look for them.

#include "engine/GameObject.h"

namespace engine {

// The first component of the object with the role (a widget or a panel), as
// GetComponent would find it.
inline Behaviour* FirstWithRole(const GameObject* go, uint8_t role) {
  for (const auto& c : go->components())
    if (c->engineKind() == Object::Kind::Behaviour && !c->IsDestroying())
      if (auto* b = static_cast<Behaviour*>(c.get()); b->roles() & role) return b;
  return nullptr;
}

}  // namespace engine
