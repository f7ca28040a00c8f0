/*
 * Turns the battle's card messages into calls on the GHandWindows object. Messages sent through
 * WithRecord, the accepted card use and the shuffle leave the hand untouched when their record is
 * missing, yet still answer true. Full hand, chase and ignore-MP pass a null pointer instead, so
 * the hand still hears that the message came. The records are locals of the handler.
 */
#include "handlers/BattleHandHandlers.h"

#include "cards/hand/GHandWindows.h"
#include "combat/auto/GAutoSpellAiMgr.h"
#include "core/GLog.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/CardMessages.h"

namespace {

// With a record, hands it to one operation of the hand's window.
template <class Record>
bool WithRecord(const KavraResponse& response, void (GHandWindows::*apply)(const Record&)) {
  // The parentheses around the member pointer expression are required, because a call binds
  // tighter than .* does.
  if (auto record = response.Parsing<Record>()) (GHandWindows::Get().*apply)(*record);
  return true;
}

}  // namespace

bool Handler_CardAddToHands::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithRecord<NDCardAddToHands>(response, &GHandWindows::RecvCardAddHands);
}

bool Handler_CardUse::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) {
    // A refusal carries no record: the card sent goes back to the hand.
    GLog::LogWarning("CARD_USE refused: {0}", static_cast<ErrorCode>(response.ReturnCode));
    // The hand is told before any parsing, and the handler answers true because the refusal has
    // been dealt with here.
    GHandWindows::Get().RecvCardUseRefused();
    return true;
  }
  if (auto record = response.Parsing<NDCardUse>()) GHandWindows::Get().RecvCardUse(*record);
  return true;
}

bool Handler_CardUseControl::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_CardFullHand::OnHandle(KavraClient*, const KavraResponse& response) {
  auto record = response.Parsing<NDCardFullHand>();
  // The pointer refers to the local record, so it is valid only until this handler returns.
  GHandWindows::Get().RecvCardFullHand(record ? &*record : nullptr);
  return true;
}

bool Handler_CardChase::OnHandle(KavraClient*, const KavraResponse& response) {
  auto record = response.Parsing<NDCardChaseShow>();
  // Whether auto play is running is read as the message arrives and goes along with the record.
  GHandWindows::Get().RecvCardChase(record ? &*record : nullptr, GAutoSpellAiMgr::IsRunning());
  return true;
}

bool Handler_CardQuickReturn::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_CardIgnoreMp::OnHandle(KavraClient*, const KavraResponse& response) {
  auto record = response.Parsing<NDCardIgnoreMp>();
  GHandWindows::Get().RecvCardIgnoreMp(record ? &*record : nullptr);
  return true;
}

bool Handler_CardReCall::OnHandle(KavraClient*, const KavraResponse& response) {
  // Tested before parsing: a code of 5, say, ends here with false and the hand is not called.
  if (response.ReturnCode != 0) return false;
  return WithRecord<NDCardReCall>(response, &GHandWindows::RecvRecallCard);
}

bool Handler_CardMpMod::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithRecord<NDCardMpMod>(response, &GHandWindows::RecvMpMod);
}

bool Handler_CardBlock::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithRecord<NDCardBlock>(response, &GHandWindows::RecvCardBlockMod);
}

bool Handler_CardShuffle::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return false;
  if (auto record = response.Parsing<NDCardShuffle>()) GHandWindows::Get().RecvCardShuffle(*record);
  return true;
}
