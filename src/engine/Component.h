#pragma once
// Components: the parts of a game object, which owns them. A component belongs
// to exactly one game object for its whole life. Behaviours (Behaviour.h) are
// the components that can be enabled and receive the per-frame callbacks; this
// header brings them along.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() { m_kind = Kind::Component; }
  GameObject* gameObject() const { return m_gameObject; }
  Transform* transform() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::string& GetName() const;
  void SetName(std::string name) override;

 protected:
  friend class GameObject;
  friend class Engine;
  GameObject* m_gameObject = nullptr;
};

}  // namespace engine

#include "engine/Behaviour.h"
