/*
 * Carries one card from the player's choice to the server's answer. OnUseCard either refuses the
 * card and returns to Hands, or books its cost and starts two routines side by side, the cast
 * effect and the flight. The flight ends in UseComplate, which sends the request, and the state
 * then rests until RecvState gets the answer and changes to Hands. The routines hold their own
 * reference to the card, because m_UseCard is reset as soon as they are started.
 */
#include "ui/cards/hand/states/GCardStateUsed.h"

#include "combat/battle/GBattleControl.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Spell.h"
#include "net/GGameEvents.h"
#include "net/GTCPSender.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardLeftName.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "ui/cards/hand/GUICardUsed.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "world/avatar/GAvatar.h"

namespace {
// Upper limit of UseComboCount; further cards of the same school leave it at 10.
constexpr int kComboMax = 10;

void StopAvatar() {
  if (GAvatar::IsCreated()) GAvatar::Get()->SetForceMoveStop(true);
}
}  // namespace

void GCardStateUsed::OnBegin(engine::Component* owner, const CardStateArg& arg) {
  m_Owner.Reset(dynamic_cast<GUICardUsed*>(owner));
  GUICard* const* card = std::get_if<GUICard*>(&arg);
  m_UseCard.Reset(card ? *card : nullptr);
  OnUseCard();
}

void GCardStateUsed::OnUseCard() {
  StopAvatar();
  GUICardMgr* mgr = GUICardMgr::Get();
  GUICard* card = m_UseCard.Get();
  const DBC_Card* row = card ? card->CardMDB : nullptr;
  // No card, or a card without its table row, cannot be played.
  if (!row) {
    mgr->ChangeHands();
    return;
  }
  if (card->GetConsume() == GUICard::ConsumeType::None) {
    // The combo counts repeats, not cards: after a card of another school, three cards of one
    // school in a row give 0, 1 and 2, and the next change of school gives 0 again.
    if (row->CardSchool == mgr->UseComplateSchoolID) {
      if (++mgr->UseComboCount > kComboMax) mgr->UseComboCount = kComboMax;
    } else {
      mgr->UseComboCount = 0;
    }
    mgr->UseComplateSchoolID = row->CardSchool;
    // Booked at once, ahead of the server's answer, and never below zero: 3 HP less a cost of 5
    // leaves 0.
    mgr->CurrentHP = std::max(0, mgr->CurrentHP - row->ConsumeHP);
    mgr->CurrentMP = std::max(0, mgr->CurrentMP - row->ConsumeMP);
    GUICardMgr::RunRoutine(CastEffect(m_UseCard));
    GUICardMgr::RunRoutine(Use(m_UseCard));
    m_UseCard.Reset();
    return;
  }
  // GetConsume is tested as a bit mask, so the message for missing MP also shows when another bit
  // is set with it; a refusal without the Mp bit is silent.
  if (static_cast<int32_t>(card->GetConsume()) & static_cast<int32_t>(GUICard::ConsumeType::Mp))
    GSystemMessageBox::Get()->Show("Mp가 부족합니다.", 2.0f);
  m_UseCard.Reset();
  // Nothing is played and no answer comes: the hand goes back to rest.
  mgr->ChangeHands();
}

engine::Routine GCardStateUsed::Use(engine::Ref<GUICard> card) {
  co_await engine::WaitForSeconds{0.2f};
  GUICardMgr::PlayUISound("SO_Ui_Card_Use_Hand_01");
  // The card may have been destroyed during the wait, so the reference is tested again before use.
  if (!card) co_return;
  GUICardMgr* mgr = GUICardMgr::Get();
  if (m_Owner) card->transform()->SetParent(m_Owner->transform());
  card->UseMove(PathOf(m_Owner ? m_Owner->m_UsedNode : engine::Ref<GUICardNode>()),
                Done(&GCardStateUsed::UseComplate));
  card->SetTacicsEffectDisable();
  card->OnBlendAlpha(0.2f);
  if (GUICardLeftName* name = mgr->GetCardName()) name->OnNameIn(card->CardMDB);
  // The card leaves the hand here, at the start of its flight, which is why a refused use has to
  // make a new card object later.
  if (GUICardHands* hands = mgr->GetCardHands()) hands->RemoveHands(card.Get());
}

engine::Routine GCardStateUsed::CastEffect(engine::Ref<GUICard> card) {
  engine::Ref<engine::GameObject> effect(m_Owner ? m_Owner->m_ShotEffectCast.Get() : nullptr);
  if (!card || !effect) co_return;
  SetMaterialSorting(effect.Get(), card->GetBasePanel(), 20);
  // Switched off first so that an effect still showing from an earlier card starts afresh.
  if (effect->activeSelf()) effect->SetActive(false);
  effect->SetActive(true);
  effect->transform()->SetPosition(card->transform()->position());
  effect->transform()->SetRotation(engine::Quaternion::AngleAxis(-60.0f, engine::Vector3{-1, 0, 0}));
  co_await engine::WaitForSeconds{2.5f};
  // The effect object may be gone after the wait, hence the second test.
  if (effect) effect->SetActive(false);
}

void GCardStateUsed::UseComplate(GUICard* card) {
  NDCardUse use;
  use.CardId = card->CardID;
  // Marks the use as waiting for its answer; RecvState sets it back to 0.
  GUICardMgr::Get()->UseRequestCardID = card->CardID;
  GTCPSender::CardUse(use);
  card->OnUse();
}

void GCardStateUsed::RecvState(const CardStateRecord& data) {
  const NDCardUse* answer = RecordOf<NDCardUse>(data, "Used");
  if (!answer) return;
  const DBC_Card* row = DBC_Card::GetById(static_cast<int32_t>(answer->CardId));
  if (!row) return;
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->UseRequestCardID = 0;
  GUICardHands* hands = mgr->GetCardHands();
  if (answer->IsSucc) {
    // A card whose SpellID has no spell row casts nothing and publishes no CardPlayed event.
    if (const DBC_Spell* spell = DBC_Spell::GetById(row->SpellID)) {
      if (GBattleControl* control = GBattleControl::Get()) control->ServerCardUse(spell);
      GEventHub::Publish(GameEvent::CardPlayed{row});
    }
  } else {
    StopAvatar();
    // The played object has already left the hand, so the refused card comes back as a new one
    // with the id from the answer.
    GUICard* card = mgr->NewCard(m_Owner ? m_Owner->gameObject() : nullptr);
    if (card) {
      card->SetCardInfo(answer->CardId, mgr->MpModifiers);
      card->SetCardActive(true);
      if (hands) hands->AddCard(card);
    }
  }
  mgr->ChangeHands();
  if (hands) hands->UpdateCombo();
}

void GCardStateUsed::SetMaterialSorting(engine::GameObject* effect, engine::Panel* panel, int OffSet) {
  GUICardMgr::SortEffect(effect, panel, OffSet);
}
