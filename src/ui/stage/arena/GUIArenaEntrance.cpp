/*
 * Runs the entrance as a chain of timed steps: Begin prepares the widgets and stores the
 * completion action, then Step1 and Step2 each hand the next step to the wait text widget as its
 * callback, and Step3 hands it End. The chain moves on only through that widget. Step2 reads the
 * opponent from GArenaMgr, so the target has to be set there before the first delay is over.
 */
#include "ui/stage/arena/GUIArenaEntrance.h"

#include <string>
#include <vector>

#include "core/GUtil_Random.h"
#include "masterdata/enumtables/DBC_Type_League.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_System_ArenaCharacter_Pool.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GChatMgr.h"
#include "stage/entry/GArenaMgr.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/stage/arena/GUIArenaEnterUserSlotBase.h"
#include "ui/stage/entry/GUIEntranceWaitText.h"
#include "world/avatar/GAvatar.h"

namespace {
constexpr int32_t kPoolCharacterType = 2;

std::string Ui(Type_UIGameString id) { return GLocalizeMgr::Get()->FindByUIString(id); }

// A pool name for a generated opponent; empty when the pool has none.
std::string PoolName() {
  const std::vector<const DBC_System_ArenaCharacter_Pool*> rows =
      DBC_System_ArenaCharacter_Pool::Select([](const DBC_System_ArenaCharacter_Pool& row) {
        return row.GmCharacterType == kPoolCharacterType && !row.CharacterName().empty();
      });
  // Random needs at least one row to pick from; the empty result makes Step2 keep the server's
  // name.
  if (rows.empty()) return {};
  return rows[static_cast<size_t>(GUtil::Random(0, static_cast<int>(rows.size())))]->CharacterName();
}
}  // namespace

void GUIArenaEntrance::Begin(std::function<void()> completeAct) {
  if (GUIEntranceWaitText* wait = m_WaitText.Get()) wait->Init(kCount, Ui(Type_UIGameString::Mode_Arena_Ready_Search));
  if (GUICardDeck_DeckRadioCtrl* deck = m_SelectDeck.Get()) {
    // Undoes the lock that CardDeckLock leaves behind, so a window shown again starts with a
    // usable deck.
    deck->InputLock(false);
    deck->Initialize();
  }
  // Stored before Step1 starts the timers, because End takes the action from this member.
  CompleteAct = std::move(completeAct);
  SetLeagueLabel();
  for (GUIArenaEnterUserSlotBase* slot : {m_Player.Get(), m_OtherPlayer.Get()})
    if (slot) slot->Initialize();
  Step1();
}

void GUIArenaEntrance::SetLeagueLabel() {
  const DBC_Type_League* league = DBC_Type_League::GetById(GArenaMgr::Get()->GetMyLeague());
  GUIKavraFont* label = LeagueLabel.Get();
  // Without a league row only the label changes; both sprites keep what they showed before.
  if (!league) {
    if (label) label->SetText("ERROR");
    return;
  }
  if (label) label->SetText(Type_UIGameString::Mode_Arena_Ready_League, league->Name());
  if (engine::Sprite* sprite = LeagueSprite.Get()) sprite->SetSpriteName(league->LeagueIcon);
  if (engine::Sprite* sprite = TierSprite.Get()) sprite->SetSpriteName(league->LeagueNumIcon);
}

void GUIArenaEntrance::Step1() {
  const GPlayerData* own = GAvatar::FindPlayerData();
  if (GUIArenaEnterUserSlotBase* slot = m_Player.Get(); slot && own) slot->SetInfo(*own);
  if (GUIEntranceWaitText* wait = m_WaitText.Get()) wait->BeginOnlyTimer(kStepTime, [this] { Step2(); });
}

void GUIArenaEntrance::Step2() {
  GArenaMgr* arena = GArenaMgr::Get();
  if (const auto& target = arena->GetTarget()) {
    std::string name = target->Name.value_or("");
    if (target->IsAiPlayer)
      if (std::string pooled = PoolName(); !pooled.empty()) name = std::move(pooled);
    // The manager gets the name unescaped, pooled name included; only the copy for the slot is
    // escaped, as a label would otherwise interpret markup in it.
    arena->SetTargetName(name);
    if (GUIArenaEnterUserSlotBase* slot = m_OtherPlayer.Get())
      slot->SetInfo(GChatMgr::EscapeMarkup(name), target->Level, target->Job, target->AvatarArmor, target->AttackPower,
                    target->ArenaScore);
  }
  if (GUIEntranceWaitText* wait = m_WaitText.Get()) wait->BeginOnlyTimer(kStepTime, [this] { Step3(); });
}

void GUIArenaEntrance::Step3() {
  GUIEntranceWaitText* wait = m_WaitText.Get();
  if (!wait) return;
  wait->Begin(kCount, Ui(Type_UIGameString::EntryStage_EntryPopUp_SelectCardGuide01), [this] { End(); });
  // With a count of 5 and the lock at 2, the deck can still be changed for about three seconds of
  // this count.
  wait->SubStringChange(kDeckLockAt, Ui(Type_UIGameString::EntryStage_EntryPopUp_SelectCardGuide03),
                        [this] { CardDeckLock(); });
}

void GUIArenaEntrance::CardDeckLock() {
  if (GUICardDeck_DeckRadioCtrl* deck = m_SelectDeck.Get()) deck->InputLock(true);
}

void GUIArenaEntrance::End() {
  // The exchange empties CompleteAct before the call, so a second End, even one made from inside
  // the action, finds nothing to run. The action runs before the window closes.
  if (std::function<void()> act = std::exchange(CompleteAct, nullptr)) act();
  CloseWindow(false);
}

void GUIArenaEntrance::onClose() {
  for (GUIArenaEnterUserSlotBase* slot : {m_Player.Get(), m_OtherPlayer.Get()})
    if (slot) slot->End();
  GUIWndBase::onClose();
}
