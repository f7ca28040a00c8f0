#pragma once
// The open-field HUD's quest tracker: the side-bar box with the active quest's
// name and count, the hint of its step, a background and looping effect per
// step, and the popup around it whose outline blinks while it is shown.
// Touching the box acts on the quest: one that waits to be accepted opens the
// quest information popup; one under way runs its step in place inside its own
// field, elsewhere asks to go there. Without an active quest the box keeps
// what it showed. Effects need the interface effect manager; without it the
// box works without them.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "masterdata/types/Type_QuestStep.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

namespace engine {
class Widget;
}
class GUIFx;
class GUIKavraFont;
class GUIManySprBtns;

class GUIQuest_OpenFieldBox : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<GUIKavraFont> m_SubScript;
  engine::Ref<GUIManySprBtns> m_Bgs;
  engine::Ref<engine::Widget> m_FxBG;
  Type_QuestStep m_Step = Type_QuestStep::None;
  std::shared_ptr<GUIFx> m_Fx;
  BOOST_DESCRIBE_CLASS(GUIQuest_OpenFieldBox, (), (m_Title, m_SubScript, m_Bgs, m_FxBG), (), ())

  void Awake() override;

  void UpdateData(int32_t questID, Type_QuestStep step, int32_t cur, int32_t max);
  void FxShow();
  void FxHide();
  void CopyFromAnother(const GUIQuest_OpenFieldBox& other);

  void On_Click();
  void On_Exit();
  void ArrivalEvent() {}
  void ClosePopUp() {}
};

// The HUD holds it as a window part: Show and UpdateData fill the box.
class GUIQuest_OpenFieldPopUp : public GUIWndBase {
 public:
  static constexpr float kBlinkTime = 2.0f;

  GUITweenAlphaCtrl m_AlphaCtrl;
  engine::Ref<engine::GameObject> m_OutLine;
  engine::Ref<GUIQuest_OpenFieldBox> m_UIData;
  BOOST_DESCRIBE_CLASS(GUIQuest_OpenFieldPopUp, (), (m_OutLine, m_UIData), (), ())

  void onCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The active quest into the box, and the popup shown; without one the popup
  // is hidden and the box keeps its texts.
  void Show() override;
  void UpdateData() override { Show(); }
  void UpdateShow() {}
  void LoopingEnd();
};
