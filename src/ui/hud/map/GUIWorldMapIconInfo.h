#pragma once
// One challenge icon of the challenge screen's world picture: the content's
// name, a lock with its reason while the content is closed (too low a level,
// or not open yet), grey while disabled, a one-time brightening the first
// time a character sees it unlocked (a per-device preference per character
// and content), a "new" badge, and on a touch the move to an open field or
// the mode's entry window.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "engine/Routine.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class Sprite;
}
class DBC_Map_Challenge;
class GUIKavraFont;

class GUIWorldMapIconInfo : public GUIWndBase {
 public:
  static constexpr int32_t kOrder = 100;
  static constexpr const char* kEffectKey = "{0}_ChallengeContentOpenEffect_[{1}]";

  int32_t m_nChallengeID = 0;
  engine::Ref<GUIKavraFont> m_ChallengeName;
  engine::Ref<GUIKavraFont> m_lbReqLevel;
  engine::Ref<GUIKavraFont> m_lbEtcNotice;
  engine::Ref<engine::GameObject> m_Lock;
  engine::Ref<engine::GameObject> m_NewIcon;
  BOOST_DESCRIBE_CLASS(GUIWorldMapIconInfo, (),
                       (m_nChallengeID, m_ChallengeName, m_lbReqLevel, m_lbEtcNotice, m_Lock, m_NewIcon), (), ())

  engine::Ref<engine::Sprite> m_ChallengeIcon;
  std::string m_strNotice;
  bool m_bEnable = true;
  const DBC_Map_Challenge* m_tblData = nullptr;

  int32_t MapChallengeID() const { return m_nChallengeID; }

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onClick(engine::GameObject* go) override;

  void RefreshInfos();
  engine::Routine _DoBright(float fStartTime);
};
