#pragma once
// The member picker of a stage-entry party slot: a slot slider whose choices
// are the party candidates not yet in the stage entry, then the empty choice
// (it clears the slot). It shows its own fixed buttons (from its template)
// instead of the choice popup; applying a choice takes the slot's previous
// member out of the entry (GUISlotForEntryMember.CopyFromAnother), and the
// host's completion writes the chosen member, or none, into the entry window.
// With more choices than buttons the buttons there are show the first
// candidates and the empty choice; the candidates left over are logged.

#include <boost/describe/class.hpp>

#include <vector>

#include "ui/cards/GUISlot_Slider.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

class GUISlotMemberSelecter : public GUISlot_Slider {
 public:
  std::vector<engine::Ref<GUISlotForSlider>> m_ButtonsUI;
  engine::Ref<engine::GameObject> m_BGHide;
  BOOST_DESCRIBE_CLASS(GUISlotMemberSelecter, (GUISlot_Slider), (m_ButtonsUI, m_BGHide), (), ())

  void MyInitData() override;
  void Close() override {}
  void ShowBtns() override;
  void HideBtns() override;
  void InitializeUI(int32_t index) override;
  void OnPress(bool isDown) override;
  // Rebuilds the choices and initialises the buttons, hidden.
  virtual void Reset();
  void BGActkve(bool active);

 private:
  void InitButtons();
  void HideAllButtons();
};

// A button of the member picker: the member's name, kind and portrait, or the
// add (main button) or remove text for the empty choice.
class GUISlotForEntryMember : public GUISlotForSlider {
 public:
  engine::Ref<engine::GameObject> m_PortraitObj;
  engine::Ref<engine::GameObject> m_Arrow;
  BOOST_DESCRIBE_CLASS(GUISlotForEntryMember, (GUISlotForSlider), (m_PortraitObj, m_Arrow), (), ())

  // Takes the member it shows out of the stage entry before it takes `rhs`.
  bool CopyFromAnother(const GSliderChoice& rhs) override;
  void CustomUpdate() override;
  void Close() override { m_PortraitUICtrl.Close(); }

 private:
  GUIPrefab_Ctrl m_PortraitUICtrl;
};
