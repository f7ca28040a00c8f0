#pragma once
// The combo banner of the card hand: the combo count and the effect text of
// the matching combo row, drawn above the hand for two seconds, then faded
// out. Each ShowCombo starts its own hide routine; a later call does not
// cancel an earlier one. The routines run on the window manager, so they
// outlive a hidden banner.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/anim/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

class GUICombo : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 2.0f;
  static constexpr int kShownDepth = 1000;

  engine::Ref<engine::Label> m_Combo_number;
  engine::Ref<engine::Label> m_text_number1;
  BOOST_DESCRIBE_CLASS(GUICombo, (), (m_Combo_number, m_text_number1), (), ())

  engine::Ref<engine::Animation> m_Animation;
  GUITweenAlphaCtrl m_TweenAlphaCtrl;
  int m_BaseDepth = 0;
  engine::Ref<engine::Panel> m_BasePanel;

  void Awake() override;
  void ShowCombo(int32_t comboCount);
  void OnShow() {}
  void OnHide();

 private:
  static engine::Routine HideRoutine(engine::Ref<GUICombo> self);
};
