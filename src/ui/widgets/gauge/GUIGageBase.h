#pragma once
// A bar sized in proportion to an amount: the fill widget's width or height is
// the amount's share of the full size; the fill sprite hides while the size is 0.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

class GUIGageBase : public engine::Behaviour {
 public:
  engine::Ref<engine::Sprite> m_SprBG;
  engine::Ref<engine::Sprite> m_SprGage;
  engine::Ref<engine::Sprite> m_SprGageBack;
  engine::Ref<engine::Widget> m_WidgetGage;
  int m_Max = -1;
  int m_Amount = -1;
  int FullWidthSize = -1;
  int FullHeightSize = -1;
  BOOST_DESCRIBE_CLASS(GUIGageBase, (),
                       (m_SprBG, m_SprGage, m_SprGageBack, m_WidgetGage, FullWidthSize, FullHeightSize), (), ())

  void Awake() override { OnCreate(); }
  // Keeps the values; changes nothing on screen.
  void Initialize(int amount, int max) {
    m_Amount = amount;
    m_Max = max;
  }
  // Sizes the bar for the kept amount of the new maximum.
  void SetMaxCount(int max, bool useWidth);
  virtual void UpdateData(int amount, bool useWidth, int max);
  virtual void UpdateData(float amount, bool useWidth, float max);

 protected:
  // Warns when the fill sprite is missing.
  virtual void OnCreate();
  void ApplySize(int size, bool useWidth);
  int FullSize(bool useWidth) const { return useWidth ? FullWidthSize : FullHeightSize; }
};
