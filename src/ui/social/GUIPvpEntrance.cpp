/*
 * Runs the duel entrance as a chain of timers on the wait text. Open shows the shell and hands
 * over the opponent, Begin resets the parts, Step1 fills both slots and holds the number, and
 * Step2 starts the count-down, whose callbacks lock the deck choice and close the shell. onClose
 * ends the slots.
 */
#include "ui/social/GUIPvpEntrance.h"

#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/stage/arena/GUIArenaEnterUserSlotBase.h"
#include "ui/stage/entry/GUIEntranceWaitText.h"
#include "ui/stage/GUIWindowPvpEntrance.h"
#include "world/avatar/GAvatar.h"

using namespace GUISocialUtil;

void GUIPvpEntrance::Begin(const NDPvpUserInfo& targetData) {
  if (GUIEntranceWaitText* text = m_WaitText.Get())
    text->Init(kCountTime, UIText(Type_UIGameString::Mode_Duel_Ready_CardSelect));
  if (GUICardDeck_DeckRadioCtrl* deck = m_SelectDeck.Get()) {
    // A run ends with the deck locked by CardDeckLock, so a new one has to unlock it first.
    deck->InputLock(false);
    deck->Initialize();
  }
  for (const auto* slot : {&m_Player, &m_OtherPlayer})
    if (GUIArenaEnterUserSlotBase* s = slot->Get()) s->Initialize();
  // Stored before Step1, which reads the opponent's slot data from it.
  m_TargetData = targetData;
  Step1();
}

void GUIPvpEntrance::Step1() {
  if (GUIArenaEnterUserSlotBase* mine = m_Player.Get())
    if (const GPlayerData* me = GAvatar::FindPlayerData()) mine->SetInfo(*me);
  if (GUIArenaEnterUserSlotBase* theirs = m_OtherPlayer.Get())
    theirs->SetInfo(Escaped(m_TargetData.Name), m_TargetData.Level, m_TargetData.Job, m_TargetData.AvatarArmor,
                    m_TargetData.CombatScore, 0);
  // The callback holds a Ref and asks it again when the time is up, so a window gone by then is
  // skipped.
  if (GUIEntranceWaitText* text = m_WaitText.Get())
    text->BeginOnlyTimer(kHoldTime, [ref = engine::Ref<GUIPvpEntrance>(this)] {
      if (GUIPvpEntrance* entrance = ref.Get()) entrance->Step2();
    });
}

void GUIPvpEntrance::Step2() {
  GUIEntranceWaitText* text = m_WaitText.Get();
  if (!text) return;
  const engine::Ref<GUIPvpEntrance> ref(this);
  text->Begin(kCountTime, UIText(Type_UIGameString::EntryStage_EntryPopUp_SelectCardGuide01), [ref] {
    if (GUIPvpEntrance* entrance = ref.Get()) entrance->End();
  });
  // The lock comes at number 2 of 5, about 3 s into the count-down and 6 s after Begin with the
  // hold.
  text->SubStringChange(kDeckLockAt, UIText(Type_UIGameString::EntryStage_EntryPopUp_SelectCardGuide03), [ref] {
    if (GUIPvpEntrance* entrance = ref.Get()) entrance->CardDeckLock();
  });
}

void GUIPvpEntrance::CardDeckLock() {
  if (GUICardDeck_DeckRadioCtrl* deck = m_SelectDeck.Get()) deck->InputLock(true);
}

void GUIPvpEntrance::End() {
  if (GUIWndBase* owner = m_Owner.Get()) owner->CloseWindow(false);
}

void GUIPvpEntrance::onClose() {
  GUIWndBase::onClose();
  for (const auto* slot : {&m_Player, &m_OtherPlayer})
    if (GUIArenaEnterUserSlotBase* s = slot->Get()) s->End();
}

void GUIPvpEntrance::Open(const NDPvpUserInfo& targetData) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return;
  ui->OpenUI<GUIWindowPvpEntrance>([targetData](GUIWindowPvpEntrance& w) { w.Begin(targetData); });
}
