/*
 * Builds analytics events from the live game state and passes them to the SDK client. Apart from
 * the quest funnel, the event methods gather their texts from Level, Param_Str and the number
 * builders and hand them to the six-argument TrackEvent, which joins the last two texts, sends the
 * event and then logs it with the player's id masked. A missing avatar or user manager gives zeros
 * and does not stop an event. Without an SDK client the sending is skipped, but the log line is
 * still written. The quest-funnel number lives in GTapjoyIndicatorCounters and carries over from
 * call to call.
 */
#include "account/GTapjoyIndicator.h"

#include <algorithm>

#include "account/DPResult.h"
#include "account/GDlAdsMgr.h"
#include "account/GTapjoyIndicatorCounters.h"
#include "account/GTapjoyMgr.h"
#include "core/GFormat.h"
#include "core/GLog.h"
#include "core/Utf16.h"
#include "engine/android/OfferWallSdk.h"
#include "masterdata/enumtables/DBC_Type_Price.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_MilitaryRank.h"
#include "net/protocol/GPlayerData.h"
#include "player/GUserDataMgr.h"
#include "world/avatar/GAvatar.h"

namespace {

// Null while the manager does not exist, so callers test the result before each use.
engine::OfferWallSdk* Sdk() {
  GTapjoyMgr* mgr = GTapjoyMgr::Get();
  return mgr ? &mgr->Sdk() : nullptr;
}

const GPlayerData* Avatar() { return GAvatar::FindPlayerData(); }

// The analytics text as the log shows it: the player's id, where it stands as
// a whole field (between ';' or '_'), masked to its last characters.
std::string MaskPlayerId(const std::string& text) {
  const uint32_t playerId = GAvatar::FindPlayerId();
  // An id of 0 means there is no player, so there is nothing to mask.
  if (playerId == 0) return text;
  const std::string id = std::to_string(playerId);
  std::string out;
  size_t start = 0;
  // The whole field is compared, so with id 123 the text "NULL;123_4;1234;" has its second field
  // masked and "1234" left alone. The "<=" admits the empty field after a closing ";", where the
  // loop ends.
  while (start <= text.size()) {
    const size_t end = std::min(text.find_first_of(";_", start), text.size());
    const std::string_view field(text.data() + start, end - start);
    out += field == id ? DPMaskId(id) : std::string(field);
    if (end == text.size()) break;
    out += text[end];
    start = end + 1;
  }
  return out;
}

}  // namespace

// Returns a reference into the counters of the current engine run, so an increment by the caller
// is kept.
int32_t& GTapjoyIndicator::m_QuestHead() { return GTapjoyIndicatorCounters::Current().questHead; }

// ---------------------------------------------------------------- sending

void GTapjoyIndicator::TrackEvent(const std::string& category, const std::string& name, int64_t value) {
  if (engine::OfferWallSdk* sdk = Sdk()) sdk->TrackEvent(category, name, value);
}

void GTapjoyIndicator::TrackEvent(const std::string& category, const std::string& eventName,
                                  const std::string& param1, const std::string& param_str,
                                  const std::optional<std::string>& pram_num, int64_t value) {
  // A null number text adds nothing, so the second parameter is then the parameter text alone.
  const std::string second = param_str + pram_num.value_or(std::string());
  if (engine::OfferWallSdk* sdk = Sdk()) sdk->TrackEvent(category, eventName, param1, second, value);
  const std::string line = GFormat::Format("[TAPJOYLOG] _C:{0} _E:{1} _P1:{2} _P2:{3}", category, eventName,
                                           MaskPlayerId(param1), MaskPlayerId(second));
  // Passing the limit just adds a warning: the event has already been handed over, and the line is
  // still logged.
  if (Utf16Length(line) > kLongLogLength) GLog::LogWarning("Maybe TapjoyLog is too long.... ");
  // The line is an argument and not the format itself, so braces inside an event text are not
  // taken for placeholders.
  GLog::Log("{0}", line);
}

void GTapjoyIndicator::SetUserID(const std::string& id) {
  if (engine::OfferWallSdk* sdk = Sdk()) sdk->SetUserID(id);
  GLog::LogTapJoy("analytics user id {0}", DPMaskId(id));
}

void GTapjoyIndicator::SetUserLevel(int32_t lv) {
  if (engine::OfferWallSdk* sdk = Sdk()) sdk->SetUserLevel(lv);
}

void GTapjoyIndicator::SetUserFriendCount(int32_t friendCount) {
  if (engine::OfferWallSdk* sdk = Sdk()) sdk->SetUserFriendCount(friendCount);
}

void GTapjoyIndicator::SetUserCohortVariable(int32_t variable, const std::string& value) {
  if (engine::OfferWallSdk* sdk = Sdk()) sdk->SetUserCohortVariable(variable, value);
}

// ---------------------------------------------------------------- text forms

std::string GTapjoyIndicator::Param_Str(const Items& items) {
  std::string out;
  // Runs to 16 whatever the item count, which keeps every field at a fixed position: "a", null and
  // 5 give "a;;5;" and then thirteen "NULL;".
  for (size_t i = 0; i < static_cast<size_t>(STR_MAX); ++i) {
    if (i < items.size()) out += items[i].value.value_or(std::string()) + SEMICOLUMN;
    else out += EMPTY;
  }
  return out;
}

std::string GTapjoyIndicator::Param_Num(const Items& items) {
  std::string out;
  // There is no padding here, so 3 and 0 give just "3;0;". The 7 or 8 numbers of GetAvatarNUM fit
  // below the limit of 9.
  for (size_t i = 0; i < items.size() && i < static_cast<size_t>(NUM_MAX); ++i)
    out += items[i].value.value_or(std::string()) + SEMICOLUMN;
  return out;
}

std::string GTapjoyIndicator::BuildPhrase(const Items& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    // The separator depends on the position and not on the content, so a null item leaves its
    // place visible: 7, null, 2 gives "7__2".
    if (i) out += UNDERLINE;
    out += items[i].value.value_or(std::string());
  }
  return out;
}

std::string GTapjoyIndicator::Level() {
  const GPlayerData* avatar = Avatar();
  return std::to_string(avatar ? avatar->Level : 0);
}

std::string GTapjoyIndicator::PlayerPhrase() {
  const GPlayerData* avatar = Avatar();
  // Player 1001 with job 3 gives "1001_3"; without player data the job is 0.
  return BuildPhrase({GAvatar::FindPlayerId(), avatar ? avatar->Job : 0});
}

std::string GTapjoyIndicator::GetPlayerIdClass() {
  const GPlayerData* avatar = Avatar();
  // The "_" is one of the separators MaskPlayerId splits at, which lets it find the id in this
  // text.
  return std::to_string(GAvatar::FindPlayerId()) + UNDERLINE + std::to_string(avatar ? avatar->Job : 0);
}

std::string GTapjoyIndicator::GetAvatarNUM(int32_t option) {
  const GPlayerData* avatar = Avatar();
  const GUserDataMgr* user = GUserDataMgr::Get();
  // The order is the layout of the number text, so a new number placed in between would shift
  // those after it.
  Items numbers = {avatar ? avatar->CombatPoint : 0,
                   user ? user->VP : 0,
                   user ? user->Gold : 0,
                   user ? user->Crystal : 0,
                   user ? user->Dena : 0,
                   user ? user->Medal : 0,
                   0};
  // -1 means "no option" and leaves seven numbers; any other value, 0 included, becomes the
  // eighth.
  if (option != -1) numbers.emplace_back(option);
  return Param_Num(numbers);
}

std::string GTapjoyIndicator::CardStr(int32_t tableId) {
  const DBC_Card* card = DBC_Card::GetById(tableId);
  if (!card) {
    GLog::LogWarning("DBC_Card does not exist Id : {0}", tableId);
    return EMPTY;
  }
  return GFormat::Format("{0}_{1}_{2}", tableId, card->CardRare, card->CardLevel);
}

std::string GTapjoyIndicator::CardNameStr(int32_t tableId) {
  const DBC_Card* card = DBC_Card::GetById(tableId);
  if (!card) {
    GLog::LogWarning("DBC_Card does not exist Id : {0}", tableId);
    return EMPTY;
  }
  return GFormat::Format("{0}_{1}_{2}", card->CardName(), card->CardRare, card->CardLevel);
}

std::string GTapjoyIndicator::ItemStr(int32_t tableId, int32_t lv) {
  const DBC_Item* item = DBC_Item::GetById(tableId);
  if (!item) {
    GLog::LogWarning("DBC_Item does not exist Id : {0}", tableId);
    return EMPTY;
  }
  return GFormat::Format("{0}_{1}_{2}", item->ItemName(), item->Rare, lv);
}

std::string GTapjoyIndicator::ItemUseStr(int32_t tableId, int32_t count) {
  const DBC_Item* item = DBC_Item::GetById(tableId);
  if (!item) {
    GLog::LogWarning("DBC_Item does not exist Id : {0}", tableId);
    return EMPTY;
  }
  return GFormat::Format("{0}_{1}_{2}", tableId, item->ItemName(), count);
}

std::string GTapjoyIndicator::CurrencyName(Type_Price category) {
  // Answered before the table is asked, so a row with id 0 would not be used.
  if (static_cast<int32_t>(category) == 0) return "계급포인트";
  const DBC_Type_Price* row = DBC_Type_Price::GetById(category);
  return row ? row->DevName : std::string("소분류 에러");
}

// ---------------------------------------------------------------- events

void GTapjoyIndicator::EarnCommodity(Type_Price category, const std::string& path, int32_t amount) {
  // The amount is passed as the option and so becomes the eighth number, after the avatar's
  // balances.
  TrackEvent("Currency", "Commodity", Level(),
             Param_Str({EMPTY_ONLY, PlayerPhrase(), "재화 획득", CurrencyName(category), path}), GetAvatarNUM(amount),
             0);
}

void GTapjoyIndicator::UseCommodity(Type_Price category, const std::string& path, int32_t amount) {
  TrackEvent("Currency", "Commodity", Level(),
             Param_Str({EMPTY_ONLY, PlayerPhrase(), "재화 소모", CurrencyName(category), path}),
             Param_Num({GetAvatarNUM(amount)}), 0);
}

void GTapjoyIndicator::UseCommodityAddCharSlot(Type_Price category, const std::string& path, int32_t amount) {
  // Reads no avatar: the level and the player phrase are a plain "NULL", and the number text is
  // the amount alone.
  TrackEvent("Currency", "Commodity", EMPTY_ONLY,
             Param_Str({EMPTY_ONLY, EMPTY_ONLY, "재화 소모", CurrencyName(category), path}), std::to_string(amount), 0);
}

void GTapjoyIndicator::GainMilPoint(const std::string& context, int32_t amount) {
  if (amount < 1) return;
  const GPlayerData* avatar = Avatar();
  // Looks for the rank one above the current one: grade 4 searches for RankOrder 5, and without
  // player data the search is for 1.
  const int32_t nextOrder = (avatar ? avatar->MilGrade : 0) + 1;
  const DBC_MilitaryRank* next =
      DBC_MilitaryRank::First([&](const DBC_MilitaryRank& r) { return r.RankOrder == nextOrder; });
  // With no higher rank the name is "NULL", and the -1 below makes GetAvatarNUM leave out the
  // eighth number, which is otherwise the points that rank requires.
  Item rankName = next ? Item(next->MilitaryRankName) : Item(EMPTY_ONLY);
  TrackEvent("Play", "RankPoint", Level(), Param_Str({"획득", GetPlayerIdClass(), rankName, context}),
             GetAvatarNUM(next ? next->RequirePoint : -1), 0);
}

void GTapjoyIndicator::GainMedal(int32_t amount) {
  if (amount < 1) return;
  TrackEvent("Play", "Friend", Level(), Param_Str({"소셜포인트 수신", GetPlayerIdClass()}), GetAvatarNUM(amount), 0);
}

void GTapjoyIndicator::QuestTrackEvent(int32_t index, int64_t value, int32_t limitVal) {
  // Returns before the running number is touched, so quests past the limit leave no gap in the
  // numbering.
  if (index > limitVal) return;
  int32_t& head = m_QuestHead();
  // Both numbers are padded to two digits: with the head at 9, quest 1 is named "09_Quest01", and
  // the next event starts with "10". The head moves on even when there is no SDK client.
  const std::string name = GFormat::Format("{0:D2}_Quest{1:D2}", head, index);
  ++head;
  TrackEvent("QuestFunnel", name, value);
  if (GDlAdsMgr* ads = GDlAdsMgr::Get()) {
    // Just quests 10 and 20 are also ad-tracking milestones.
    if (index == 20) ads->SendQUEST20();
    else if (index == 10) ads->SendQUEST10();
  }
}
