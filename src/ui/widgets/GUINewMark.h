#pragma once
// Shows or hides a "new" mark.

#include "engine/Component.h"
#include "engine/GameObject.h"

class GUINewMark : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> New;

  void SetOn() {
    if (engine::GameObject* go = New.Get()) go->SetActive(true);
  }
  void SetOff() {
    if (engine::GameObject* go = New.Get()) go->SetActive(false);
  }
};
