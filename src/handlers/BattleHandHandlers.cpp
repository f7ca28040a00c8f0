#include "handlers/BattleHandHandlers.h"

#include <any>

#include "cards/hand/GUICardChase.h"
#include "cards/hand/GUICardDeck.h"
#include "cards/hand/GUICardFullHandsExchange.h"
#include "cards/hand/GUICardHandsShuffle.h"
#include "cards/hand/GUICardMgr.h"
#include "combat/auto/GAutoSpellAiMgr.h"
#include "core/GLog.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/CardMessages.h"

namespace {

// The record as the hand's states take it: the record itself, or nothing.
template <class Record>
std::any AsState(const std::optional<Record>& record) {
  return record ? std::any(*record) : std::any();
}

// With a record, hands it to one operation of the manager.
template <class Record>
bool WithRecord(const KavraResponse& response, void (GUICardMgr::*apply)(const Record&)) {
  if (auto record = response.Parsing<Record>()) (GUICardMgr::Get()->*apply)(*record);
  return true;
}

}  // namespace

bool Handler_CardAddToHands::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithRecord<NDCardAddToHands>(response, &GUICardMgr::RecvCardAddHands);
}

bool Handler_CardUse::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) {
    // A refusal carries no record: the card sent goes back to the hand.
    GLog::LogWarning("CARD_USE refused: {0}", static_cast<ErrorCode>(response.ReturnCode));
    GUICardMgr::Get()->RecvCardUseRefused();
    return true;
  }
  if (auto record = response.Parsing<NDCardUse>()) GUICardMgr::Get()->RecvState(*record);
  return true;
}

bool Handler_CardUseControl::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_CardFullHand::OnHandle(KavraClient*, const KavraResponse& response) {
  auto record = response.Parsing<NDCardFullHand>();
  GUICardMgr* mgr = GUICardMgr::Get();
  if (record) {
    if (record->IsExchange)
      mgr->Change(eCardState::FullHandsExchange, mgr->GetCardFullHandsExchange());
    else
      mgr->Change(eCardState::FullHand, mgr->GetCardDeck());
  }
  mgr->RecvState(AsState(record));
  return true;
}

bool Handler_CardChase::OnHandle(KavraClient*, const KavraResponse& response) {
  auto record = response.Parsing<NDCardChaseShow>();
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->Change(GAutoSpellAiMgr::IsRunning() ? eCardState::AutoChase : eCardState::Chase,
              mgr->GetCardChase());
  mgr->RecvState(AsState(record));
  return true;
}

bool Handler_CardQuickReturn::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_CardIgnoreMp::OnHandle(KavraClient*, const KavraResponse& response) {
  auto record = response.Parsing<NDCardIgnoreMp>();
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->Change(eCardState::IgnoreMp, nullptr);
  mgr->RecvState(AsState(record));
  return true;
}

bool Handler_CardReCall::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return false;
  return WithRecord<NDCardReCall>(response, &GUICardMgr::RecvRecallCard);
}

bool Handler_CardMpMod::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithRecord<NDCardMpMod>(response, &GUICardMgr::RecvMpMod);
}

bool Handler_CardBlock::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithRecord<NDCardBlock>(response, &GUICardMgr::RecvCardBlockMod);
}

bool Handler_CardShuffle::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return false;
  if (auto record = response.Parsing<NDCardShuffle>()) {
    GUICardMgr* mgr = GUICardMgr::Get();
    mgr->HandsShuffleCount = record->ShuffleCount;
    mgr->Change(eCardState::HandsShuffle, mgr->GetCardHandsSuffle());
  }
  return true;
}
