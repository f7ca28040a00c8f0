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

  // The show stacks the choices its window's Begin handed over.
  void onShow(const ObjectArray& Param) override;
  void SetNext(GUISlotForSlider* mainBtn, GUISlot_Slider* slider, bool moveUp);
  void onClose() override;
  void Show(GUISlotForSlider* mainBtn, GUISlot_Slider* slider, bool moveUp);
  using GUIWndBase::Show;
  void FreeInst();

 private:
  engine::Ref<GUISlotForSlider> m_NextMain;
  engine::Ref<GUISlot_Slider> m_NextSlider;
  bool m_NextMoveUp = false;
};

class GUISlotSelecter_PopupWindow : public GUIWindow {
 public:
  // The typed show: the slider's choices above its main button, stacked
  // upward with `moveUp`.
  void Begin(GUISlotForSlider* mainBtn, GUISlot_Slider* slider, bool moveUp);
  void onCreate() override;
  bool onClick(engine::GameObject* go) override;
  bool onBack() override;
};
