#pragma once
// The content of the quantity popup: a slider over the counts 1..max, minus and
// plus buttons that repeat while held (GUIItemDividePress), and one line (the
// count) or two (the count and the price of that count). Confirm hands the count
// to the caller's callback and closes the window; cancel only closes it.
//
// The count is kept as a whole step (0 .. max - 1) and the slider shows it as
// step / (max - 1): reading the count back from the slider's float would lose
// one on some steps.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>

#include "masterdata/types/Type_UIGameString.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class Slider;
}
class GUIItemDividePress;
class GUIKavraFont;

class GUIPopupItemDivide : public GUIWndBase {
 public:
  enum class GDivideStringType : int32_t { One = 0, Two = 1 };

  engine::Ref<engine::Slider> m_Slider;
  engine::Ref<engine::GameObject> OneGroup;
  engine::Ref<GUIKavraFont> Count;
  engine::Ref<engine::GameObject> TwoGroup;
  engine::Ref<GUIKavraFont> Count_Top;
  engine::Ref<GUIKavraFont> Count_Bottom;
  engine::Ref<GUIItemDividePress> MinusPressEvent;
  engine::Ref<GUIItemDividePress> PlusPressEvent;
  BOOST_DESCRIBE_CLASS(GUIPopupItemDivide, (),
                       (m_Slider, OneGroup, Count, TwoGroup, Count_Top, Count_Bottom, MinusPressEvent, PlusPressEvent),
                       (), ())

  std::function<void(int32_t)> m_ConfirmAction;
  int32_t CurCount = 0;
  // The last step: the maximum count minus 1.
  int32_t MaxCount = 0;
  int32_t m_Price = 0;
  Type_UIGameString m_GameString = Type_UIGameString::None;
  Type_UIGameString m_GameString2 = Type_UIGameString::None;
  GDivideStringType m_DivideType = GDivideStringType::One;

  void SetString(GDivideStringType type, Type_UIGameString string1, Type_UIGameString string2);
  void ShowPopup(int32_t maxCount, int32_t price, std::function<void(int32_t)> clickAction);
  void RefreshUI();
  // The step shown (0 .. MaxCount).
  float GetCurGaugeItemCount() const { return static_cast<float>(m_Step); }
  // Moves to the step (clamped to 0 .. MaxCount) and redraws.
  void SetCountValue(float curCount);
  // The count the confirm would hand over: 1 .. max.
  int32_t SelectedCount() const { return m_Step + 1; }

  // Bound to the template's controls.
  void OnSliderChanged(float val);
  void OnConfirm();
  void OnCancel();
  void OnPlus();
  void OnMinus();

  // A drag on the slider moves it by the drag's width share of the bar.
  bool onDrag(engine::GameObject* go, engine::Vector2 delta) override;
  void onClose() override;

 private:
  void ShowStep();
  int32_t m_Step = 0;
};
