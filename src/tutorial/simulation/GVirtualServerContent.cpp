/*
 * Turns the text of a request into a typed record and applies it to the local player's unit, deck
 * or target. OnRecv picks the record type by operation code, and a body that cannot be read ends
 * there with a warning. Handlers look the player up anew for each request, so one that arrives
 * without a player or world is tolerated. Two of them also raise CallBackFunc before they touch
 * the deck.
 */
#include "tutorial/simulation/GVirtualServerContent.h"

#include <optional>

#include "cards/hand/GHandWindows.h"
#include "core/GLog.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "tutorial/simulation/CardDeckCollection.h"
#include "tutorial/simulation/GVirtualPlayer.h"
#include "tutorial/simulation/GVirtualWorld.h"
#include "tutorial/simulation/Spell.h"
#include "world/avatar/GAvatar.h"
#include "net/GGameEvents.h"

namespace {
// The request's record: a default one for an empty body, none (warned) for a
// body that does not read as the record.
template <class T>
std::optional<T> ReadRequest(OperationCode opCode, const std::string& text) {
  T record{};
  std::string error;
  if (protojson::Read(text, record, &error) == protojson::ReadStatus::Error) {
    GLog::LogWarning("Simulated server: request {0} unreadable: {1}", opCode, error);
    return std::nullopt;
  }
  return record;
}
}  // namespace

GVirtualPlayer* GVirtualServerContent::Player() {
  if (!GVirtualWorld::IsSafe()) return nullptr;
  // Without an avatar the id is 0. The typed lookup also gives null when the id belongs to a unit
  // that is not a player.
  const uint64_t id = GAvatar::IsSafe() ? GAvatar::Get()->GetObjectID() : 0;
  return GVirtualWorld::Get()->FindObject<GVirtualPlayer>(id);
}

void GVirtualServerContent::OnRecv(OperationCode opCode, const std::string& text) {
  switch (opCode) {
    case OperationCode::MOVE_TO_LOCATION:
      if (auto r = ReadRequest<NDMoveTo>(opCode, text)) OnMoveToLocation(opCode, *r);
      return;
    case OperationCode::CARD_USE:
      if (auto r = ReadRequest<NDCardUse>(opCode, text)) OnCardUse(opCode, *r);
      return;
    case OperationCode::CARD_USE_CONTROL:
      if (auto r = ReadRequest<NDCardUseControl>(opCode, text)) OnCardUseControl(opCode, *r);
      return;
    case OperationCode::CARD_SHUFFLE:
      if (auto r = ReadRequest<NDCardShuffle>(opCode, text)) OnCardSuffle(opCode, *r);
      return;
    case OperationCode::GAME_SELECT_TARGET:
      if (auto r = ReadRequest<NDGameSelectTarget>(opCode, text)) OnSelectTarget(opCode, *r);
      return;
    default:
      return;
  }
}

void GVirtualServerContent::OnMoveToLocation(OperationCode, const NDMoveTo& data) {
  if (GVirtualPlayer* player = Player()) player->SetTargetPos(data.Destination, false);
}

void GVirtualServerContent::OnCardUse(OperationCode, const NDCardUse& data) {
  GVirtualPlayer* player = Player();
  Tutorial::CardDeckCollection* deck = player ? player->Cards() : nullptr;
  // Without a player or deck the use is refused, but the hand still gets an answer, with combo and
  // faction 0.
  const ErrorCode code = deck ? deck->UseCard(data.CardId) : ErrorCode::CannotUseCard;
  NDCardUse answer;
  answer.CardId = data.CardId;
  answer.IsSucc = code == ErrorCode::Success;
  answer.ObjectId = data.ObjectId;
  // Read after UseCard, so the answer carries the combo and faction as they stand once the card
  // was tried.
  answer.Combo = deck ? deck->FactionCombo : 0;
  answer.Faction = deck ? static_cast<int32_t>(deck->CardFaction) : 0;
  GHandWindows::Get().RecvCardUse(answer);
}

void GVirtualServerContent::OnCardUseControl(OperationCode, const NDCardUseControl& data) {
  // Raised before the deck is looked up, so listeners hear of the request even when there is no
  // deck or no pending target.
  if (!CallBackFunc.empty()) CallBackFunc("OnCardUseControl", ObjectArray{});
  GVirtualPlayer* player = Player();
  Tutorial::CardDeckCollection* deck = player ? player->Cards() : nullptr;
  if (!deck || !deck->TargetInfo) return;
  Tutorial::Spells::SpellTarget& target = *deck->TargetInfo;
  // A request without a position aims at the origin with heading 0, which overwrites what an
  // earlier request left in the target.
  target.DestPos = data.Pos ? engine::Vector3(*data.Pos) : engine::Vector3::zero();
  target.Direction = data.Pos ? data.Pos->Heading : 0.0f;
  // Target id 0 means no unit: null is passed on, which replaces the former unit target.
  target.SetUnitTarget(data.TargetId != 0 && GVirtualWorld::IsSafe() ? GVirtualWorld::Get()->FindObject(data.TargetId)
                                                                     : nullptr);
  // Listed targets are added behind those already in TargetUnits, not put in their place.
  if (data.TargetList) target.TargetUnits.insert(target.TargetUnits.end(), data.TargetList->begin(), data.TargetList->end());
  // Last, so the card fires with the target filled in above.
  deck->CardFire();
}

void GVirtualServerContent::OnCardSuffle(OperationCode, const NDCardShuffle&) {
  if (!CallBackFunc.empty()) CallBackFunc("OnCardSuffle", ObjectArray{});
  GVirtualPlayer* player = Player();
  if (Tutorial::CardDeckCollection* deck = player ? player->Cards() : nullptr) deck->TryShuffle();
  // Published whether or not there was a deck to shuffle, and whatever TryShuffle did.
  GEventHub::Publish(GameEvent::Milestone{GameEvent::eMilestone::Tutorial02});
}

void GVirtualServerContent::OnSelectTarget(OperationCode, const NDGameSelectTarget& data) {
  GVirtualPlayer* player = Player();
  GVirtualObject* unit = GVirtualWorld::IsSafe() ? GVirtualWorld::Get()->FindObject(data.ObjectId) : nullptr;
  // Forced, so SearchTarget keeps returning this unit while it lives, ahead of the one with most
  // aggro.
  if (player && unit) player->SelectTarget(unit, true);
}
