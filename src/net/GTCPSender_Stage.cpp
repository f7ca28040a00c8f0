// Senders of stage entry and of the requests made inside a running game.

#include "net/GNetBindings.h"
#include "net/GTCPSender.h"
#include "net/GTCPSenderImpl.h"
#include "net/protocol/records/StageMessages.h"

using gtcpsender::Send;

// The caller fills the whole record and it is passed on unchanged, as in the join accept and
// cancel below; nothing is checked or completed here.
void GTCPSender::CommonEntryReady(const NDStageEntryInfo& data) { Send(OperationCode::STAGE_ENTRY_READY, data); }
void GTCPSender::CommonEntryStart() { Send(OperationCode::STAGE_ENTRY_START); }
void GTCPSender::CommonEntryCancel() { Send(OperationCode::STAGE_ENTRY_CANCEL); }

void GTCPSender::CommonEntryJoinAccept(const NDStageJoinAccept& data) { Send(OperationCode::STAGE_JOIN_ACCEPT, data); }

void GTCPSender::CommonEntryJoinCancel(const NDStageJoinCancel& data) { Send(OperationCode::STAGE_JOIN_CANCEL, data); }

// Training is entered by field id alone, with no difficulty.
void GTCPSender::JoinStageModeTrain(int32_t fieldId) {
  Send(OperationCode::STAGE_MODE_TRAIN, NDStageModeTrain{.FieldId = fieldId});
}

// The methods named Pve use the STAGE_MODE_ARENA op codes, so search for those when following a
// request to its reply.
void GTCPSender::GetPveInfo() { Send(OperationCode::STAGE_MODE_ARENA); }

void GTCPSender::PvePrepare(bool useCrystal) {
  // The answer stores the new opponent; until then there is none.
  if (NetBindings().clearArenaTarget) NetBindings().clearArenaTarget();
  // Sent only after the old target has been cleared: in the other order, the clearing could wipe
  // out an opponent that the answer had already stored.
  Send(OperationCode::STAGE_MODE_ARENA_PREPARE, NDStageModeArenaPrepare{.UseCrystal = useCrystal});
}

// Carries no record and does not check that PvePrepare was called before; that order is left to
// the caller.
void GTCPSender::PveStart() { Send(OperationCode::STAGE_MODE_ARENA_START); }
void GTCPSender::Interaction() { Send(OperationCode::STAGE_INTERACTION); }
void GTCPSender::WeekDayGetInfo() { Send(OperationCode::STAGE_MODE_WEEKDAY); }

// The difficulty is forwarded without a range check, unlike in the battle field requests, which
// drop theirs.
void GTCPSender::WeekDayEntrance(int32_t difficulty) {
  Send(OperationCode::STAGE_MODE_WEEKDAY_START, NDWeekDayEnter{.Difficulty = difficulty});
}

void GTCPSender::RaidInfo() { Send(OperationCode::STAGE_RAID_INFO); }
void GTCPSender::GameOut() { Send(OperationCode::GAME_OUT); }
void GTCPSender::GameRestart() { Send(OperationCode::GAME_RESTART); }
void GTCPSender::GameGiveUp() { Send(OperationCode::GAME_GIVEUP); }
void GTCPSender::GameDeckShow() { Send(OperationCode::GAME_DECK_SHOW); }
// The choice is the caller's record, sent as it is; GameDeckShow above sends only an op code.
void GTCPSender::GameDeckChoice(const NDGameDeckChoice& data) { Send(OperationCode::GAME_DECK_CHOICE, data); }
void GTCPSender::GameSelectTarget(const NDGameSelectTarget& data) { Send(OperationCode::GAME_SELECT_TARGET, data); }
