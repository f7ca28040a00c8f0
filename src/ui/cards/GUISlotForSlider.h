#pragma once
// One button of a slot slider: the main button (IsDefault, it opens the
// choice list) or a choice button (it applies its value). Its value is a
// choice object held by reference: the slider compares values by identity.
// GUISlotForSimple shows the interface string whose id the value holds.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"

class GUIKavraFont;
class GUISlot_Slider;
namespace engine {
class Sprite;
class Widget;
}  // namespace engine

// A choice value; null is a value too (the empty choice).
using GSliderChoice = std::shared_ptr<std::any>;

class GUISlotForSlider : public engine::Behaviour {
 public:
  engine::Ref<GUISlot_Slider> Parent;
  std::vector<engine::Ref<GUIKavraFont>> m_GFonts;
  std::vector<engine::Ref<engine::Sprite>> m_Sprites;
  engine::Ref<engine::Widget> m_MainBtnWidget;
  bool IsDefault = false;
  bool IsMoveUp = false;
  BOOST_DESCRIBE_CLASS(GUISlotForSlider, (), (Parent, m_GFonts, m_Sprites, m_MainBtnWidget, IsDefault, IsMoveUp), (),
                       ())

  GSliderChoice Data;

  // The choice as an integer (a sort id); 0 for null or a value that is none.
  static int32_t ToInt(const GSliderChoice& choice);

  virtual bool CopyFromAnother(const GSliderChoice& rhs);
  virtual void CustomUpdate() {}
  // `width` is not used: the button keeps its own size.
  virtual void Initialze(const GSliderChoice& data, int32_t index, int32_t width, int32_t height, bool isDefault,
                         bool moveUp);
  virtual void Close() {}
  // Stores the value and stands the button `index` slots from the main button.
  void UpdateData(const GSliderChoice& data, int32_t index, int32_t height, int32_t offsetX, int32_t offsetY);
  // The button's click: the main button opens the list, a choice applies itself.
  void On_Click();
};

class GUISlotForSimple : public GUISlotForSlider {
 public:
  void CustomUpdate() override;
};
