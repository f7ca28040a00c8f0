#pragma once
// The arena entrance screen: both players' slots, the player's league, the
// deck choice and a fixed timeline on game time: searching (the own slot
// fills at once), the opponent after 2 s, then from 4 s a count of 5 whose
// last two seconds lock the deck; at 9 s the completion action (the battle
// start request) runs and the window closes.
//
// Opponent names come from the server and are shown with their markup made
// inert; a generated opponent is shown under a name of the arena character
// pool when the pool has one.

#include <functional>

#include <boost/describe/class.hpp>

#include "engine/widgets/Sprite.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIArenaEnterUserSlotBase;
class GUICardDeck_DeckRadioCtrl;
class GUIEntranceWaitText;

class GUIArenaEntrance : public GUIWndBase {
 public:
  static constexpr int kCount = 5;
  static constexpr int kStepTime = 2;
  static constexpr int kDeckLockAt = 2;

  engine::Ref<GUIArenaEnterUserSlotBase> m_Player;
  engine::Ref<GUIArenaEnterUserSlotBase> m_OtherPlayer;
  engine::Ref<GUIKavraFont> LeagueLabel;
  engine::Ref<engine::Sprite> LeagueSprite;
  engine::Ref<engine::Sprite> TierSprite;
  engine::Ref<GUICardDeck_DeckRadioCtrl> m_SelectDeck;
  engine::Ref<GUIEntranceWaitText> m_WaitText;
  BOOST_DESCRIBE_CLASS(GUIArenaEntrance, (),
                       (m_Player, m_OtherPlayer, LeagueLabel, LeagueSprite, TierSprite, m_SelectDeck, m_WaitText), (),
                       ())

  std::function<void()> CompleteAct;

  void Begin(std::function<void()> completeAct);
  // Runs the completion action (once) and closes the window.
  void End();
  void onClose() override;

  void Step1();
  void Step2();
  void Step3();
  void CardDeckLock();

 private:
  void SetLeagueLabel();
};
