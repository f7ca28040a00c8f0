#pragma once
// The choice popup of a slot slider: a top-layer modal window without a black
// panel ("Com_SlotSelectBase"), whose part stacks one pooled "Com_SortButton"
// per choice above the main button and gives them back when it closes. A
// click beside the buttons and the back key close it.

#include <boost/describe/class.hpp>

#include <vector>

#include "ui/cards/GUISlotForSlider.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"

class GUISlotSelecter_Popup : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> m_Slots;
  engine::Ref<engine::GameObject> m_MainPos;
  BOOST_DESCRIBE_CLASS(GUISlotSelecter_Popup, (), (m_Slots, m_MainPos), (), ())

  std::vector<engine::Ref<GUISlotForSlider>> m_ButtonsUI;

  // Parameters: the main button, the slider, the move-up flag.
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void Show(GUISlotForSlider* mainBtn, GUISlot_Slider* slider, bool moveUp);
  using GUIWndBase::Show;
  void FreeInst();
};

class GUISlotSelecter_PopupWindow : public GUIWindow {
 public:
  void onCreate() override;
  bool onClick(engine::GameObject* go) override;
  bool onBack() override;
};
