/*
 * Connects the battle's start, card list, chosen target and result to the hand, the battle status,
 * the target manager and the game mode. A missing record makes the card list and target handlers
 * answer false, whereas the result is passed on regardless.
 */
#include "handlers/GameHandlers.h"

#include <any>

#include "cards/hand/GHandWindows.h"
#include "combat/battle/GBattleStatusManager.h"
#include "combat/battle/GTargetManager.h"
#include "net/protocol/records/StageMessages.h"
#include "startup/GMainModeMgr.h"

bool Handler_GameStart::OnHandle(KavraClient*, const KavraResponse&) {
  // The hand hears of the start before the battle status changes to waiting for the player.
  GHandWindows::Get().RecvGameStart();
  GBattleStatusManager::Get()->SetStatus(eBattleStatus::PlayerWait);
  return true;
}

bool Handler_GameFail::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_GameResult::OnHandle(KavraClient*, const KavraResponse& response) {
  // A missing record still reaches the mode, which counts it a failed battle.
  auto record = response.Parsing<NDGameResult>();
  // The std::any holds its own copy of the record, and an empty one stands for a missing body.
  if (GMainModeMgr* modes = GMainModeMgr::Get()) modes->OnGameResult(record ? std::any(*record) : std::any());
  return true;
}

bool Handler_GameGiveUp::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_GameDeckShow::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_GameDeckChoice::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_GameCardList::OnHandle(KavraClient*, const KavraResponse& response) {
  auto record = response.Parsing<NDGameCardList>();
  if (!record) return false;
  GHandWindows::Get().RecvGameCardList(*record);
  return true;
}

bool Handler_GameSelectTarget::OnHandle(KavraClient*, const KavraResponse& response) {
  auto record = response.Parsing<NDGameSelectTarget>();
  if (!record) return false;
  // Without a target manager the choice is dropped, and the message still counts as handled.
  if (GTargetManager* targets = GTargetManager::Get()) targets->SetTarget(record->ObjectId);
  return true;
}
