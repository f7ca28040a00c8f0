#pragma once
// The play page of the options window: music, sound effects and vibration,
// each applied to the game settings as soon as it is touched, and the push
// notification settings of the publisher SDK.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUIMainOptionToggle;

class GUIGamePlay : public GUIWndBase {
 public:
  using Toggle = engine::Ref<GUIMainOptionToggle>;

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;

  void OnBGMSound_On();
  void OnBGMSound_Off();
  void OnEffectSound_On();
  void OnEffectSound_Off();
  void OnVibe_On();
  void OnVibe_Off();
  void OnPushSetting();

  Toggle m_BGMSound_On, m_BGMSound_Off, m_EffectSound_On, m_EffectSound_Off, m_Vibe_On, m_Vibe_Off;
  BOOST_DESCRIBE_CLASS(GUIGamePlay, (),
                       (m_BGMSound_On, m_BGMSound_Off, m_EffectSound_On, m_EffectSound_Off, m_Vibe_On, m_Vibe_Off),
                       (), ())

 private:
  void Refresh();
};
