#pragma once
// A counter that rises from 0 to an amount after a delay, in about m_Duration
// seconds whatever the amount (at least one per frame), never showing more
// than the amount. Time amounts show at least two digits.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIGoldFlow : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> m_label;
  int m_GoldAmount = 0;
  int m_ShowAmount = 0;
  bool m_IsTime = false;
  float m_Duration = 0.4f;
  BOOST_DESCRIBE_CLASS(GUIGoldFlow, (), (m_Duration), (), ())

  float m_DelayTime = 0;

  // Takes the label of its object and shows "0".
  void OnEnable() override;
  void Begin(int amount, float delayTime, bool isTime);
  void SetValue(int amount, float delayTime, bool isTime) {
    m_GoldAmount = amount;
    m_DelayTime = delayTime;
    m_IsTime = isTime;
  }

 private:
  engine::Routine Count();
  void Show(int value);
};
