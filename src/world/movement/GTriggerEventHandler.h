#pragma once
// Forwards the trigger events of its scene object to callbacks (each may be
// empty), with its own scene object and the other collider.

#include <functional>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class GTriggerEventHandler : public engine::Behaviour {
 public:
  using TriggerDelegate = std::function<void(engine::GameObject* Source, engine::Collider* other)>;

  void OnTriggerEnter(engine::Collider* other) override {
    if (onTriggerEnter) onTriggerEnter(gameObject(), other);
  }
  void OnTriggerStay(engine::Collider* other) override {
    if (onTriggerStay) onTriggerStay(gameObject(), other);
  }
  void OnTriggerExit(engine::Collider* other) override {
    if (onTriggerExit) onTriggerExit(gameObject(), other);
  }

  TriggerDelegate onTriggerEnter;
  TriggerDelegate onTriggerExit;
  TriggerDelegate onTriggerStay;
};
