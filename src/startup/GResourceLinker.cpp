#include "startup/GResourceLinker.h"

#include "engine/GameObject.h"

engine::GameObject* GResourceLinker::GetResource(int id) const {
  if (id < 0 || static_cast<size_t>(id) >= m_Components.size()) return nullptr;
  GResourceID* c = m_Components[static_cast<size_t>(id)].GameOBJ();
  return c ? c->gameObject() : nullptr;
}
