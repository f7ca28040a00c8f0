#pragma once
// A result label that plays the reward sound whenever it shows and shows or
// hides its bonus title.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"

class GUISwapLabel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> BonusTitle;
  BOOST_DESCRIBE_CLASS(GUISwapLabel, (), (BonusTitle), (), ())

  bool m_Swaped = false;

  void OnEnable() override;
  // The bonus title shows exactly when m_Swaped is set.
  void Swap() {
    if (engine::GameObject* title = BonusTitle.Get()) title->SetActive(m_Swaped);
  }
  void SetCategory(bool /*flag*/) {}
};
