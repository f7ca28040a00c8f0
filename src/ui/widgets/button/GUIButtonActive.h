#pragma once
// A row of objects owned by a window: all set one way except one.

#include <vector>

#include "engine/GameObject.h"

class GUIButtonActive {
 public:
  std::vector<engine::Ref<engine::GameObject>> m_Buttons;

  void SetObject(std::vector<engine::Ref<engine::GameObject>> objs) { m_Buttons = std::move(objs); }
  // Every object becomes `isActive` except the one at `index`, which becomes
  // the opposite.
  void SetActiveExceptIndex(bool isActive, int index) {
    for (size_t i = 0; i < m_Buttons.size(); ++i)
      if (engine::GameObject* go = m_Buttons[i].Get())
        go->SetActive(static_cast<int>(i) == index ? !isActive : isActive);
  }
};
