#pragma once
// A bar with a "current/maximum" label that reads "MAX" at the top. The full
// width is the sprite's width when the component is created.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

class GUIProgressBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> m_Text;
  engine::Ref<engine::Sprite> m_Sprite;
  BOOST_DESCRIBE_CLASS(GUIProgressBar, (), (m_Text, m_Sprite), (), ())

  float m_fRealSize = 0;

  void Awake() override;
  void SetData(int _iCurValue, int _iMaxValue, bool _bMax);
  void SetActive(bool _bActive);
};
