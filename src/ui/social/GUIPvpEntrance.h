#pragma once
// The duel entrance, shown when the server announces an accepted duel: both
// players' slots, the deck choice and the count-down text: 3 s with the
// number held at 5, then 5 s counting down; when the number shows 2 it turns
// red, the text changes and the deck choice locks. At the end the window
// closes itself; what follows is the server's. The back key does nothing.
// The opponent's name is shown with its markup escaped.
//
// In the shell GUIWindowPvpEntrance; Begin starts it with the opponent.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "net/protocol/records/GuildMessages.h"
#include "ui/framework/GUIWndBase.h"

class GUIArenaEnterUserSlotBase;
class GUICardDeck_DeckRadioCtrl;
class GUIEntranceWaitText;

class GUIPvpEntrance : public GUIWndBase {
 public:
  static constexpr int kHoldTime = 3;
  static constexpr int kCountTime = 5;
  static constexpr int kDeckLockAt = 2;

  engine::Ref<GUIArenaEnterUserSlotBase> m_Player;
  engine::Ref<GUIArenaEnterUserSlotBase> m_OtherPlayer;
  engine::Ref<GUICardDeck_DeckRadioCtrl> m_SelectDeck;
  engine::Ref<GUIEntranceWaitText> m_WaitText;
  BOOST_DESCRIBE_CLASS(GUIPvpEntrance, (), (m_Player, m_OtherPlayer, m_SelectDeck, m_WaitText), (), ())

  NDPvpUserInfo m_TargetData;

  void onClose() override;

  void Begin(const NDPvpUserInfo& targetData);
  void Step1();
  void Step2();
  void CardDeckLock();
  void End();

  // Opens the entrance over whatever shows and, once it shows, begins it with
  // the opponent.
  static void Open(const NDPvpUserInfo& targetData);
};
