#pragma once
// The party entry popup's body: the stage title and NPC name, the difficulty
// (a raid shows its boss face instead), the member slots with each member's
// type and state, the count of members who have not refused, the deck choice
// and a status line; the leader's controls only for the leader. It redraws on
// every accepted STAGE_ENTRY_UPDATE (it is the lobby's update action while
// shown); an update that is ready to enter starts a real-time count-down: 1 s
// of delay, then 5 s of digits, the deck locked with 2 s left, and the start
// request (STAGE_ENTRY_START, sent only for the leader) at 0. A later ready
// update restarts it.

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "net/protocol/records/StageMessages.h"
#include "startup/eModeType.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

class GUICardDeck_DeckRadioCtrl;
class GUIEntryCounter;
class GUIEntryMember;

class GUISelectLvPopup : public GUIWndBase {
 public:
  static constexpr float kCount = 5.0f;
  static constexpr float kDelay = 1.0f;
  static constexpr float kDeckLockAt = 3.0f;

  engine::Ref<GUIEntryCounter> m_Counter;
  std::vector<engine::Ref<engine::GameObject>> m_Modes;
  std::vector<engine::Ref<GUIKavraFont>> m_Fonts;
  std::vector<engine::Ref<engine::Sprite>> m_Sprites;
  std::vector<engine::Ref<engine::GameObject>> m_Btns;
  std::vector<engine::Ref<GUIEntryMember>> m_Members;
  engine::Ref<GUICardDeck_DeckRadioCtrl> m_SelectDeck;
  engine::Ref<engine::Widget> m_PortraitDummy;
  BOOST_DESCRIBE_CLASS(GUISelectLvPopup, (),
                       (m_Counter, m_Modes, m_Fonts, m_Sprites, m_Btns, m_Members, m_SelectDeck, m_PortraitDummy), (),
                       ())

  int m_WaitTime = 5;
  int WaitTime = 0;
  eModeType m_Mode = eModeType::BattleField;
  std::string m_PortraitPath;
  GUIPrefab_Ctrl m_PortraitUICtrl;
  NDStageEntryUpdate UpdateInfo;
  bool AmILeader = false;

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void UpdateData() override { On_Paint(); }
  void On_Paint();
  // The cancel operation: STAGE_ENTRY_CANCEL.
  void On_Back();
  bool On_End() { return true; }
  void SelectPause();
  void Entry();

 private:
  void SetStrings();
  GUIKavraFont* Font(size_t i) const;
};
