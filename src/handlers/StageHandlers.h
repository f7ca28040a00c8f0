#pragma once
// Handlers of a running stage and of the stages around it: the phase
// messages (the battle status between phases, the server's step of the phase
// graph), the party entry lobby (ready, update, start, cancel, an invitation,
// its acceptance and its cancel), the stage clear records, the training,
// arena, weekday-dungeon and raid information, and the stage results.
//
// The lobby's replies go with their return code to the common stage entry,
// the raid information to the raid entry; the handler answers what they
// answer. The results of training, raid, arena and weekday dungeon go to the
// current game mode (a combat field takes them; any other mode logs and
// drops them), also without a body: a mode counts a missing result as a
// failure. The duel's result opens the result window itself.

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_PhaseStart, OperationCode::PHASE_START, false)
G_KAVRA_HANDLER(Handler_PhaseNext, OperationCode::PHASE_NEXT, false)
G_KAVRA_HANDLER(Handler_PhaseEnd, OperationCode::PHASE_END, false)
G_KAVRA_HANDLER(Handler_PhaseCamera, OperationCode::PHASE_CAMERA, false)
G_KAVRA_HANDLER(Handler_PhaseStartSequence, OperationCode::PHASE_START_SEQUENCE, false)
// A leave of the battle field that the server refused (an accepted one is
// answered by the field's LOAD_FIELD): the result window offers its exit again.
G_KAVRA_HANDLER(Handler_LeaveBattleField, OperationCode::LEAVE_BATTLE_FIELD, true)
G_KAVRA_HANDLER(Handler_CommonEntryReady, OperationCode::STAGE_ENTRY_READY, true)
// Either this update or the ready reply ends the wait of a ready request.
G_KAVRA_HANDLER(Handler_CommonEntryUpdate, OperationCode::STAGE_ENTRY_UPDATE, true, OperationCode::STAGE_ENTRY_READY)
G_KAVRA_HANDLER(Handler_CommonEntryStart, OperationCode::STAGE_ENTRY_START, true)
G_KAVRA_HANDLER(Handler_CommonEntryCancel, OperationCode::STAGE_ENTRY_CANCEL, false)
G_KAVRA_HANDLER(Handler_CommonEntryJoinRequest, OperationCode::STAGE_JOIN_REQUEST, true)
G_KAVRA_HANDLER(Handler_CommonEntryJoinAccept, OperationCode::STAGE_JOIN_ACCEPT, false)
G_KAVRA_HANDLER(Handler_CommonEntryJoinCancel, OperationCode::STAGE_JOIN_CANCEL, false)
G_KAVRA_HANDLER(Handler_StageLog, OperationCode::STAGE_LOG_INFO, false)
G_KAVRA_HANDLER(Handler_StageLogUpdate, OperationCode::SATGE_LOG_UPDATE, false)
G_KAVRA_HANDLER(Handler_ModeTrainStart, OperationCode::STAGE_MODE_TRAIN, true)
G_KAVRA_HANDLER(Handler_ModePveInfo, OperationCode::STAGE_MODE_ARENA, true)
G_KAVRA_HANDLER(Handler_ModePvePrepare, OperationCode::STAGE_MODE_ARENA_PREPARE, true)
G_KAVRA_HANDLER(Handler_ModeTrainResult, OperationCode::STAGE_TRAIN_RESULT, false)
G_KAVRA_HANDLER(Handler_ModeRaidResult, OperationCode::STAGE_RAID_RESULT, false)
G_KAVRA_HANDLER(Handler_ModePVPResult, OperationCode::STAGE_PVP_RESULT, false)
G_KAVRA_HANDLER(Handler_ModePveResult, OperationCode::STAGE_ARENA_RESULT, false)
G_KAVRA_HANDLER(Handler_ModeWeekDay, OperationCode::STAGE_MODE_WEEKDAY, true)
G_KAVRA_HANDLER(Handler_ModeWeekDayResult, OperationCode::STAGE_MODE_WEEKDAY_RESULT, true)
G_KAVRA_HANDLER(Handler_RaidInfo, OperationCode::STAGE_RAID_INFO, true)
