#pragma once
// The battle options: music, sound effects and vibration switches (an off
// mark shows while a switch is off; each change is stored in the device
// settings) and the way to the give-up confirmation.

#include <boost/describe/class.hpp>

#include "ui/framework/GUIWndBase.h"

class GUIBFOption : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> BGMMute;
  engine::Ref<engine::GameObject> EffectMute;
  engine::Ref<engine::GameObject> Vibe;
  BOOST_DESCRIBE_CLASS(GUIBFOption, (), (BGMMute, EffectMute, Vibe), (), ())

  bool m_OnBGM = true;
  bool m_OnEffect = true;
  bool m_OnVibrate = true;

  void OnEnable() override;
  void onShow(const ObjectArray& Param) override;
  void OnToggleBGM();
  void OnToggleEffect();
  void OnToggleVibrate();
  void OnGiveUp();
  void OnExit();

 private:
  void Refresh();
};
