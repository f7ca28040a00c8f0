/*
 * Forwards a component's name to its game object; without one, it reads empty and setting does
 * nothing.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace engine {

const std::string& Component::GetName() const {
  static const std::string empty;
  return m_gameObject ? m_gameObject->GetName() : empty;
}

void Component::SetName(std::string name) {
  if (m_gameObject) m_gameObject->SetName(std::move(name));
}

}  // namespace engine
