// The modes of the stand-in world (see StandInModes.h).
//
//   PLAYER_SELECT (its answer)          ... REWARD_INFO (the training's star reward step taken)
//   STAGE_MODE_TRAIN (a floor open to   -> its vitality (UPDATE_OBJECT, PLAYER_VP), STAGE_MODE_TRAIN, LOAD_FIELD
//     the character: the first           (the floor's field): its fight, which ends with STAGE_TRAIN_RESULT (a
//     uncleared one or below)            first clear gives the floor's item); a floor above it: InvalidRequire;
//                                        too little vitality: NotEnoughVp
//   REWARD_TAKE_ITEM (the training's    -> REWARD_TAKE_ITEM, the items (CREATE_OBJECT / UPDATE_OBJECT),
//     stars reach the next step)         REWARD_UPDATE (the step taken); too few stars: NotExistReward
//   STAGE_RAID_INFO                     -> STAGE_RAID_INFO (raid points, raids won, the season of the week,
//                                          today's entries of each raid)
//   STAGE_ENTRY_READY of a raid field   as a stage's (StandInBattle.cpp); today's entries used up:
//                                          STAGE_ENTRY_READY InvalidRequire, too little vitality NotEnoughVp;
//                                          its start counts an entry and takes its vitality (STAGE_ENTRY_START
//                                          NotEnoughVp when it cannot); the fight ends with STAGE_RAID_RESULT
//                                          (a win: its points and reward)
//   STAGE_MODE_WEEKDAY                  -> STAGE_MODE_WEEKDAY (today's weekday, Monday 1, and today's entries)
//   STAGE_MODE_WEEKDAY_START            -> its vitality (UPDATE_OBJECT, PLAYER_VP), LOAD_FIELD (today's dungeon of
//     (Difficulty 0, 1 or 2)              the difficulty: 0 Normal, 1 Hard, 2 Hell): its fight ends with
//                                          STAGE_MODE_WEEKDAY_RESULT. The start has no answer of its own: its
//                                          refusal is STAGE_MODE_WEEKDAY (the day's record) with
//                                          WeekDay_OverEntrance (entries used up), WeekDay_NeedClear (the
//                                          difficulty below not cleared), NotEnoughVp or WeekDay_Error
//   CHAT_MESSAGE (a whisper to the      -> CHAT_MESSAGE, PVP_REQUEST (her challenge to a duel)
//     world's second player)
//   PVP_REQUEST_ACCEPT (her challenge)  -> PVP_REQUEST_ACCEPT (her as the opponent); once the entrance has
//                                          counted down, LOAD_FIELD (the duel's field): its fight ends with
//                                          STAGE_PVP_RESULT; without a challenge: Pvp_Error
//   PVP_REQUEST_DECLINE (her challenge) -> (nothing: the challenge is gone)
//   RANK_TRAIN, RANK_RAID               -> the ranking with the character in it (training stars, raid points)
//   REWARD_TRAIN, REWARD_TRAIN_RISE,    -> the claim (the reward comes by mail, once a season); claimed:
//   REWARD_RAID, REWARD_RAID_RISE          DoneReward; no score in the ranking: NotExistReward
//   CHAT_MESSAGE of the drop command    (no answer: the connection is dropped)

#include "StandInModes.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <boost/json.hpp>

#include "StandInWorld.h"
#include "WorldReplies.h"
#include "core/codec/GDateTime.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/ModelEnums.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/GuildMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "net/protocol/records/StageMessages.h"

namespace standins {

namespace {

namespace json = boost::json;
using testsupport::ServerFrame;
using testsupport::ServerReply;
using Replies = std::vector<ServerReply>;

constexpr int32_t kChatWhisper = 2;
constexpr int32_t kRankingMail = 13;  // Type_Mail Ranking
constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}
int32_t Today() { return static_cast<int32_t>(NowMs() / kDayMs); }
// The raid and ranking seasons are weeks from Monday: 1970-01-01 was a Thursday.
int32_t Season() { return static_cast<int32_t>((NowMs() / kDayMs + 3) / 7); }
int64_t SeasonEndMs() { return (static_cast<int64_t>(Season()) + 1) * 7 * kDayMs - 3 * kDayMs; }
int32_t Weekday() { return static_cast<int32_t>((NowMs() / kDayMs + 3) % 7) + 1; }  // Monday 1

// The day's entries start over each day.
void CountToday(WorldModes& m) {
  if (m.entryDay == Today()) return;
  m.entryDay = Today();
  m.raidEntries.clear();
  m.weekdayEntries = 0;
}

const RewardItem* ForClass(const std::map<int32_t, RewardItem>& byClass, int32_t job) {
  auto it = byClass.find(job);
  if (it == byClass.end()) it = byClass.find(0);
  return it == byClass.end() || it->second.count <= 0 ? nullptr : &it->second;
}

RewardItemInfo AsReward(const RewardItem& item) {
  return {BattleRewardItemType::Item, item.item, item.count};
}

}  // namespace

json::value WorldModes::ToJson() const {
  json::object entries;
  for (const auto& [field, count] : raidEntries) entries[std::to_string(field)] = count;
  json::object claims;
  for (const auto& [claim, season] : rankClaims) claims[claim] = season;
  return json::object{{"trainRewardStep", trainRewardStep}, {"raidPoint", raidPoint},
                      {"raidClears", raidClears},           {"entryDay", entryDay},
                      {"raidEntries", entries},             {"weekdayEntries", weekdayEntries},
                      {"duelWins", duelWins},               {"duelLosses", duelLosses},
                      {"duelKeepWin", duelKeepWin},         {"duelMaxKeepWin", duelMaxKeepWin},
                      {"duelScore", duelScore},             {"rankClaims", claims}};
}

WorldModes WorldModes::FromJson(const json::value& v) {
  const json::object& o = v.as_object();
  auto num = [&](const char* key) { return json::value_to<int32_t>(o.at(key)); };
  WorldModes m;
  m.trainRewardStep = num("trainRewardStep");
  m.raidPoint = num("raidPoint"), m.raidClears = num("raidClears"), m.entryDay = num("entryDay");
  m.weekdayEntries = num("weekdayEntries");
  m.duelWins = num("duelWins"), m.duelLosses = num("duelLosses"), m.duelKeepWin = num("duelKeepWin");
  m.duelMaxKeepWin = num("duelMaxKeepWin"), m.duelScore = num("duelScore");
  for (const auto& [field, count] : o.at("raidEntries").as_object())
    m.raidEntries[std::stoi(std::string(field))] = json::value_to<int32_t>(count);
  for (const auto& [claim, season] : o.at("rankClaims").as_object())
    m.rankClaims[std::string(claim)] = json::value_to<int32_t>(season);
  if (m.trainRewardStep < 0 || m.raidPoint < 0 || m.raidClears < 0 || m.weekdayEntries < 0 || m.duelWins < 0 ||
      m.duelLosses < 0)
    throw std::runtime_error("a mode record below zero");
  return m;
}

StandInWorld::Battle::Kind StandInWorld::KindOf(int32_t fieldId) const {
  const ModesRules& rules = m_settings.modes;
  if (fieldId == m_settings.arena.fieldId) return Battle::Kind::Arena;
  for (const TrainFloor& f : rules.train)
    if (f.field == fieldId) return Battle::Kind::Train;
  for (const RaidRule& r : rules.raids)
    if (r.field == fieldId) return Battle::Kind::Raid;
  for (const auto& day : rules.weekday)
    if (std::find(day.begin(), day.end(), fieldId) != day.end()) return Battle::Kind::Weekday;
  if (fieldId == rules.duelField) return Battle::Kind::Duel;
  return Battle::Kind::Stage;
}

void StandInWorld::InstallModes() {
  const ModesRules& rules = m_settings.modes;
  const auto fightOf = [this](int32_t field) -> const FightScript* {
    for (const FightScript& f : m_settings.fights)
      if (f.stageField == field) return &f;
    return nullptr;
  };
  const auto cleared = [](const WorldCharacter& c, int32_t field) {
    auto it = c.stageClears.find(field);
    return it != c.stageClears.end() && it->second > 0;
  };
  // The training's stars: the clears' stars of every floor cleared.
  const auto trainStars = [=, this, &rules](const WorldCharacter& c) {
    int32_t stars = 0;
    for (const TrainFloor& f : rules.train)
      if (cleared(c, f.field)) stars += ClearScore(f.field);
    return stars;
  };
  const auto trainRewardInfo = [](const WorldCharacter& c) {
    GOpenFieldRewardInfo info;
    info.RewardType = RewardCategoryType::Train;
    info.RewardIndex = c.modes.trainRewardStep;
    return info;
  };
  // A fight of a mode begins: the battle made, its field loaded.
  const auto enter = [this](Session& s, WorldCharacter& c, const FightScript* fight, Battle::Kind kind) {
    Battle b;
    b.fight = fight;
    b.kind = kind;
    b.avatar = ObjectGuid(c.playerId, HighId::Player).Full;
    b.x = c.x, b.y = c.y, b.z = c.z, b.heading = c.heading;
    s.battle = std::move(b);
    return EnterBattle(s);
  };
  // Adds to the handler another area installed before: `more` sees its replies.
  const auto after = [this](OperationCode op, std::function<void(Session&, const ServerFrame&, Replies&)> more) {
    const Entry before = m_handlers.at(op);
    On(
        op,
        [before, more](Session& s, const ServerFrame& f) {
          Replies out = before.handle(s, f);
          more(s, f, out);
          return out;
        },
        before.needsAccount);
  };

  // ---- the training

  // The selection tells the training's star reward step (the open-field rewards' record).
  after(OperationCode::PLAYER_SELECT, [=, this](Session& s, const ServerFrame&, Replies& out) {
    WorldCharacter* c = Selected(s);
    if (!c || out.empty() || out.front().returnCode != 0) return;
    NDRewardInfo info;
    info.Infos.push_back(trainRewardInfo(*c));
    // Before the field's load, with the selection's other records.
    auto load = std::find_if(out.begin(), out.end(),
                             [](const ServerReply& r) { return r.opCode == Op(OperationCode::LOAD_FIELD); });
    out.insert(load, Reply(OperationCode::REWARD_INFO, info));
  });

  On(OperationCode::STAGE_MODE_TRAIN, [=, this, &rules](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::STAGE_MODE_TRAIN;
    auto req = protojson::Parse<NDStageModeTrain>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req || !s.inField || s.battle) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    auto floor = std::find_if(rules.train.begin(), rules.train.end(),
                              [&](const TrainFloor& t) { return t.field == req->FieldId; });
    const FightScript* fight = fightOf(req->FieldId);
    if (floor == rules.train.end() || !fight) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    // A floor opens once every floor below it is cleared.
    if (std::any_of(rules.train.begin(), floor, [&](const TrainFloor& t) { return !cleared(*c, t.field); }))
      return Replies{Refuse(op, ErrorCode::InvalidRequire)};
    Replies out;
    if (!SpendVitality(s, *c, req->FieldId, out)) return Replies{Refuse(op, ErrorCode::NotEnoughVp)};
    out.push_back(Bare(op));
    for (ServerReply& r : enter(s, *c, fight, Battle::Kind::Train)) out.push_back(std::move(r));
    return out;
  });

  On(OperationCode::REWARD_TAKE_ITEM, [=, this, &rules](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::REWARD_TAKE_ITEM;
    auto req = protojson::Parse<NDRewardGet>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    if (req->RewardType != RewardCategoryType::Train) return Replies{Refuse(op, ErrorCode::NotExistReward)};
    const auto step = static_cast<size_t>(c->modes.trainRewardStep);
    if (step >= rules.trainStars.size() || trainStars(*c) < rules.trainStars[step].needs)
      return Replies{Refuse(op, ErrorCode::NotExistReward)};
    Replies out = {Bare(op)};
    if (const RewardItem* item = ForClass(rules.trainStars[step].reward, c->job))
      if (!GiveItems(*c, AccountOf(s)->crystal, {*item}, &out))
        return Replies{Refuse(op, ErrorCode::NotEnoughInventorySlot)};
    ++c->modes.trainRewardStep;
    Changed();
    NDRewardInfo update;
    update.Infos.push_back(trainRewardInfo(*c));
    out.push_back(Reply(OperationCode::REWARD_UPDATE, update));
    return out;
  });

  // ---- the raids

  const auto raidOf = [&rules](int32_t field) -> const RaidRule* {
    for (const RaidRule& r : rules.raids)
      if (r.field == field) return &r;
    return nullptr;
  };
  On(OperationCode::STAGE_RAID_INFO, [=, this, &rules](Session& s, const ServerFrame&) {
    constexpr OperationCode op = OperationCode::STAGE_RAID_INFO;
    WorldCharacter* c = Selected(s);
    if (!c) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    CountToday(c->modes);
    NDStageModeRaid info;
    info.ClearCount = c->modes.raidClears;
    info.RaidPoint = c->modes.raidPoint;
    info.SeasonOpen = true;  // a season is the week, and it is always open
    info.LeftSeconds = static_cast<int32_t>((SeasonEndMs() - NowMs()) / 1000);
    info.OpenDay = GDateTime::FromUnixMs(SeasonEndMs());
    for (const RaidRule& r : rules.raids) {
      auto it = c->modes.raidEntries.find(r.field);
      info.Raids.push_back({r.field, it == c->modes.raidEntries.end() ? 0 : it->second});
    }
    return Replies{Reply(op, info)};
  });
  // A raid's entry: today's entries left; its start counts one.
  {
    const Entry ready = m_handlers.at(OperationCode::STAGE_ENTRY_READY);
    On(OperationCode::STAGE_ENTRY_READY, [=, this](Session& s, const ServerFrame& f) {
      auto req = protojson::Parse<NDStageEntryInfo>(f.body);
      WorldCharacter* c = Selected(s);
      if (const RaidRule* raid = c && req ? raidOf(req->FieldId) : nullptr) {
        CountToday(c->modes);
        if (c->modes.raidEntries[raid->field] >= raid->entriesPerDay)
          return Replies{Refuse(OperationCode::STAGE_ENTRY_READY, ErrorCode::InvalidRequire)};
        Regain(*c, NowMs());
        if (c->vp < m_settings.vitality.Cost(raid->field))
          return Replies{Refuse(OperationCode::STAGE_ENTRY_READY, ErrorCode::NotEnoughVp)};
      }
      return ready.handle(s, f);
    });
  }
  // Its start counts one and takes its cost (a start it cannot pay is refused).
  {
    const Entry start = m_handlers.at(OperationCode::STAGE_ENTRY_START);
    On(OperationCode::STAGE_ENTRY_START, [=, this](Session& s, const ServerFrame& f) {
      WorldCharacter* c = Selected(s);
      const RaidRule* raid =
          c && s.battle && s.battle->step == Battle::Step::Entered ? raidOf(s.battle->fight->stageField) : nullptr;
      Replies paid;
      if (raid && !SpendVitality(s, *c, raid->field, paid))
        return Replies{Refuse(OperationCode::STAGE_ENTRY_START, ErrorCode::NotEnoughVp)};
      Replies out = start.handle(s, f);
      if (raid && !out.empty() && out.front().returnCode == 0) {
        CountToday(c->modes);
        ++c->modes.raidEntries[raid->field];
        Changed();
        out.insert(out.begin(), paid.begin(), paid.end());
      }
      return out;
    });
  }

  // ---- the weekday dungeon

  On(OperationCode::STAGE_MODE_WEEKDAY, [this](Session& s, const ServerFrame&) {
    constexpr OperationCode op = OperationCode::STAGE_MODE_WEEKDAY;
    WorldCharacter* c = Selected(s);
    if (!c) return Replies{Refuse(op, ErrorCode::WeekDay_Error)};
    CountToday(c->modes);
    return Replies{Reply(op, NDWeekDayInfo{Weekday(), c->modes.weekdayEntries})};
  });
  On(OperationCode::STAGE_MODE_WEEKDAY_START, [=, this, &rules](Session& s, const ServerFrame& f) {
    auto req = protojson::Parse<NDWeekDayEnter>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c) return Replies{Refuse(OperationCode::STAGE_MODE_WEEKDAY, ErrorCode::WeekDay_Error)};
    CountToday(c->modes);
    // The start has no answer of its own: a refusal comes as the day's
    // information's, with the day's record (the client reads the record
    // before the code).
    const auto refuse = [c](ErrorCode code) {
      Replies out = {Reply(OperationCode::STAGE_MODE_WEEKDAY, NDWeekDayInfo{Weekday(), c->modes.weekdayEntries})};
      out.front().returnCode = Code(code);
      return out;
    };
    if (!req || !s.inField || s.battle || req->Difficulty < 0 || req->Difficulty > 2)
      return refuse(ErrorCode::WeekDay_Error);
    if (c->modes.weekdayEntries >= rules.weekdayEntriesPerDay) return refuse(ErrorCode::WeekDay_OverEntrance);
    const auto& day = rules.weekday[static_cast<size_t>(Weekday() - 1)];
    const int32_t field = day[static_cast<size_t>(req->Difficulty)];
    const FightScript* fight = field ? fightOf(field) : nullptr;
    if (!fight) return refuse(ErrorCode::WeekDay_Error);
    // Hard opens with the Normal dungeon's clear, Hell with the Hard one's.
    if (req->Difficulty > 0 && !cleared(*c, day[static_cast<size_t>(req->Difficulty - 1)]))
      return refuse(ErrorCode::WeekDay_NeedClear);
    Replies out;
    if (!SpendVitality(s, *c, field, out)) return refuse(ErrorCode::NotEnoughVp);
    ++c->modes.weekdayEntries;
    Changed();
    for (ServerReply& r : enter(s, *c, fight, Battle::Kind::Weekday)) out.push_back(std::move(r));
    return out;
  });

  // ---- the duel with the world's second player

  const ScriptedPlayer& other = m_settings.social.other;
  const auto challenge = [&other](const WorldCharacter& c) {
    NDPvp d;
    d.Sender = other.name;
    d.SenderId = ObjectGuid(other.playerId, HighId::Player).Full;
    d.TargetId = ObjectGuid(c.playerId, HighId::Player).Full;
    d.ATK = static_cast<int32_t>(other.atk);
    d.DEF = static_cast<int32_t>(other.def);
    d.Win = other.pkWin, d.Lose = other.pkLose, d.PvPScore = other.pkScore;
    d.Level = other.level;
    d.Job = other.job;
    return Reply(OperationCode::PVP_REQUEST, d);
  };
  {
    const Entry chat = m_handlers.at(OperationCode::CHAT_MESSAGE);
    On(OperationCode::CHAT_MESSAGE, [=, this, &rules, &other](Session& s, const ServerFrame& f) {
      auto req = protojson::Parse<NDChatReponse>(f.body);
      WorldCharacter* c = Selected(s);
      // The drop command: the connection goes, with nothing said.
      if (c && req && !rules.dropCommand.empty() && req->Message == rules.dropCommand) {
        Log("dropping the connection of " + c->name);
        s.drop = true;
        return Replies{};
      }
      Replies out = chat.handle(s, f);
      // A whisper to the second player: she answers with a challenge to a duel.
      if (c && req && other.playerId && req->ChatType == kChatWhisper && req->Chatter == other.name && !out.empty() &&
          out.front().returnCode == 0 && s.inField && !s.battle && rules.duelField) {
        s.duelOffered = true;
        out.push_back(challenge(*c));
      }
      return out;
    });
  }
  On(OperationCode::PVP_REQUEST_ACCEPT, [=, this, &rules, &other](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::PVP_REQUEST_ACCEPT;
    auto req = protojson::Parse<NDPvp>(f.body);
    WorldCharacter* c = Selected(s);
    const FightScript* fight = fightOf(rules.duelField);
    if (!c || !req || !s.duelOffered || !fight || s.battle || !s.inField ||
        req->TargetId != ObjectGuid(other.playerId, HighId::Player).Full)
      return Replies{Refuse(op, ErrorCode::Pvp_Error)};
    s.duelOffered = false;
    NDPvpUserInfo opponent;
    opponent.Name = other.name;
    opponent.Level = other.level;
    opponent.Job = other.job;
    opponent.CombatScore = other.combatScore;
    opponent.PlayerId = other.playerId;
    Battle b;
    b.fight = fight;
    b.kind = Battle::Kind::Duel;
    b.avatar = ObjectGuid(c->playerId, HighId::Player).Full;
    b.x = c->x, b.y = c->y, b.z = c->z, b.heading = c->heading;
    s.battle = std::move(b);
    // The field loads once the entrance has counted down (the world's clock).
    s.duelStarts = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(rules.duelEntranceSeconds));
    return Replies{Reply(op, opponent)};
  });
  On(OperationCode::PVP_REQUEST_DECLINE, [](Session& s, const ServerFrame&) {
    s.duelOffered = false;
    return Replies{};
  });

  // ---- the rankings of the training and the raids, and their rewards

  const auto place = [](std::vector<RankInfo> top, const WorldCharacter& c, int32_t score, int32_t& ranking) {
    RankInfo me;
    me.Score = score;
    me.Name = c.name;
    me.Level = c.level;
    me.Job = c.job;
    top.erase(std::remove_if(top.begin(), top.end(), [&](const RankInfo& r) { return r.Name == c.name; }), top.end());
    if (score > 0) {
      auto at = std::find_if(top.begin(), top.end(), [&](const RankInfo& r) { return r.Score < score; });
      top.insert(at, me);
    }
    ranking = 0;
    for (size_t i = 0; i < top.size(); ++i) {
      top[i].Ranking = static_cast<int32_t>(i + 1);
      if (top[i].Name == c.name) ranking = top[i].Ranking;
    }
    return top;
  };
  const auto canClaim = [](const WorldCharacter& c, const std::string& claim, int32_t score) {
    auto it = c.modes.rankClaims.find(claim);
    return score > 0 && (it == c.modes.rankClaims.end() || it->second != Season());
  };
  const auto rows = [this](int32_t kind) {
    auto it = m_settings.social.rankings.find(kind);
    return it == m_settings.social.rankings.end() ? std::vector<RankInfo>{} : it->second.top;
  };
  On(OperationCode::RANK_TRAIN, [=, this, &rules](Session& s, const ServerFrame&) {
    constexpr OperationCode op = OperationCode::RANK_TRAIN;
    WorldCharacter* c = Selected(s);
    if (!c) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    NDRankTrain r;
    r.MaxStar = trainStars(*c);
    for (size_t k = 0; k < rules.train.size() && cleared(*c, rules.train[k].field); ++k)
      r.MaxRoom = static_cast<int32_t>(k + 1);
    r.Score = r.MaxStar;
    r.TopRanks = place(rows(1), *c, r.Score, r.Ranking);
    r.TotalCount = static_cast<int32_t>(r.TopRanks.size());
    r.SeasonLeftTime = static_cast<int32_t>((SeasonEndMs() - NowMs()) / 1000);
    r.CanReward = canClaim(*c, "train", r.Score);
    r.CanRiseReward = canClaim(*c, "trainRise", r.Score);
    return Replies{Reply(op, r)};
  });
  On(OperationCode::RANK_RAID, [=, this](Session& s, const ServerFrame&) {
    constexpr OperationCode op = OperationCode::RANK_RAID;
    WorldCharacter* c = Selected(s);
    if (!c) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    NDRankRaid r;
    r.Score = c->modes.raidPoint;
    r.Kills = c->modes.raidClears;
    r.TopRanks = place(rows(2), *c, r.Score, r.Ranking);
    r.TotalCount = static_cast<int32_t>(r.TopRanks.size());
    r.SeasonLeftTime = static_cast<int32_t>((SeasonEndMs() - NowMs()) / 1000);
    r.NextOpenTime = GDateTime::FromUnixMs(SeasonEndMs());
    r.CanReward = canClaim(*c, "raid", r.Score);
    r.CanRiseReward = canClaim(*c, "raidRise", r.Score);
    return Replies{Reply(op, r)};
  });
  // A claim: the reward by mail, once a season.
  const auto claim = [=, this, &rules](OperationCode op, const std::string& name, const RankingReward& reward,
                                       bool rise, bool train) {
    On(op, [=, this, &rules](Session& s, const ServerFrame&) {
      WorldCharacter* c = Selected(s);
      if (!c) return Replies{Refuse(op, ErrorCode::WrongRequest)};
      const int32_t score = train ? trainStars(*c) : c->modes.raidPoint;
      if (score <= 0) return Replies{Refuse(op, ErrorCode::NotExistReward)};
      if (!canClaim(*c, name, score)) return Replies{Refuse(op, ErrorCode::DoneReward)};
      c->modes.rankClaims[name] = Season();
      if (const RewardItem* item = ForClass(rise ? reward.rise : reward.rank, c->job)) {
        SocialMail mail;
        mail.id = m_social.nextMailId++;
        mail.mailType = kRankingMail;
        mail.itemId = item->item;
        mail.itemCount = item->count;
        mail.body = rules.rankingMailText;
        m_social.characters[c->playerId].mails.push_back(mail);
      }
      Changed();
      return Replies{Bare(op)};
    });
  };
  claim(OperationCode::REWARD_TRAIN, "train", rules.trainRanking, false, true);
  claim(OperationCode::REWARD_TRAIN_RISE, "trainRise", rules.trainRanking, true, true);
  claim(OperationCode::REWARD_RAID, "raid", rules.raidRanking, false, false);
  claim(OperationCode::REWARD_RAID_RISE, "raidRise", rules.raidRanking, true, false);
}

StandInWorld::Replies StandInWorld::FinishMode(Session& s, WorldCharacter& c, bool won) {
  const ModesRules& rules = m_settings.modes;
  Battle& b = *s.battle;
  const FightScript& f = *b.fight;
  const auto playTime = static_cast<int32_t>(b.clock);
  const auto before = c.stageClears.find(f.stageField);
  const bool firstClear = won && (before == c.stageClears.end() || before->second == 0);
  Replies out;
  std::vector<RewardItemInfo> rewards;
  bool levelUp = false;
  // A won fight pays its script's gold and experience before the result shows
  // them, and its items go into the bag (what does not fit is left out).
  const auto pay = [&](const std::vector<RewardItem>& items) {
    if (!won) return;
    c.gold += f.gold;
    levelUp = GainExp(c, f.exp);
    out.push_back(AvatarUpdate(c.playerId, {{"Gold", c.gold}, {"Level", c.level}, {"Exp", c.exp}}));
    if (items.empty()) return;
    if (GiveItems(c, AccountOf(s)->crystal, items, &out)) {
      for (const RewardItem& i : items) rewards.push_back(AsReward(i));
    } else {
      Log("the reward does not fit the bag of " + c.name);
    }
  };
  const auto cleared = [&] {
    int32_t& clears = c.stageClears[f.stageField];
    ++clears;
    NDStageClearUpdate update;
    update.Info = GStageClearInfo{f.stars, f.stageField, clears, std::nullopt};
    return Reply(OperationCode::SATGE_LOG_UPDATE, update);
  };
  switch (b.kind) {
    case Battle::Kind::Train: {
      std::vector<RewardItem> items;
      for (const TrainFloor& floor : rules.train)
        if (floor.field == f.stageField && firstClear)
          if (auto it = floor.firstClear.find(c.job); it != floor.firstClear.end() && it->second.count > 0)
            items.push_back(it->second);
      pay(items);
      NDTrainResult r;
      r.Success = won;
      r.PlayTime = playTime;
      r.FieldInstanceID = 2;
      if (won) {
        r.Gold = f.gold, r.Exp = f.exp, r.StarCount = r.Score = f.stars, r.LevelUp = levelUp;
        r.RewardFlags = firstClear ? Type_RewardFlag::StageClear : Type_RewardFlag::None;
        r.RewardLists = rewards;
      }
      out.push_back(Reply(OperationCode::STAGE_TRAIN_RESULT, r));
      break;
    }
    case Battle::Kind::Raid: {
      const RaidRule* raid = nullptr;
      for (const RaidRule& each : rules.raids)
        if (each.field == f.stageField) raid = &each;
      std::vector<RewardItem> items;
      if (raid)
        if (auto it = raid->reward.find(c.job); it != raid->reward.end() && it->second.count > 0)
          items.push_back(it->second);
      pay(items);
      NDRaidResult r;
      r.Success = won;
      r.PlayTime = playTime;
      r.FieldInstanceID = 2;
      if (won && raid) {
        ++c.modes.raidClears;
        c.modes.raidPoint += raid->score;
        r.Score = raid->score;
        r.ContributePoint = raid->contribute;
        r.StarCount = f.stars;
        r.RewardFlags = Type_RewardFlag::StageClear;
        r.RewardLists = rewards;
      }
      r.SuccessCount = c.modes.raidClears;
      r.AccumScore = c.modes.raidPoint;
      out.push_back(Reply(OperationCode::STAGE_RAID_RESULT, r));
      break;
    }
    case Battle::Kind::Weekday: {
      auto reward = rules.weekdayRewards.find(f.stageField);
      pay(reward == rules.weekdayRewards.end() ? std::vector<RewardItem>{} : std::vector<RewardItem>{reward->second});
      NDWeekDayResult r;
      r.Success = won;
      r.PlayTime = playTime;
      r.FieldInstanceID = 2;
      if (won) {
        r.Gold = f.gold, r.StarCount = r.Score = f.stars, r.LevelUp = levelUp;
        r.RewardFlags = Type_RewardFlag::StageClear;
        r.RewardLists = rewards;
      }
      out.push_back(Reply(OperationCode::STAGE_MODE_WEEKDAY_RESULT, r));
      break;
    }
    case Battle::Kind::Duel: {
      WorldModes& m = c.modes;
      NDPvpResult r;
      r.IsWin = won;
      if (won) {
        ++m.duelWins;
        m.duelMaxKeepWin = std::max(m.duelMaxKeepWin, ++m.duelKeepWin);
        r.GainScore = rules.duelWinScore;
      } else {
        ++m.duelLosses;
        m.duelKeepWin = 0;
        r.GainScore = rules.duelLoseScore;
      }
      m.duelScore = std::max(0, m.duelScore + r.GainScore);
      r.Win = m.duelWins, r.Lose = m.duelLosses, r.KeepWin = m.duelKeepWin, r.MaxKeepWin = m.duelMaxKeepWin;
      r.PlayTime = playTime;
      r.FieldInstanceID = 2;
      out.push_back(Reply(OperationCode::STAGE_PVP_RESULT, r));
      break;
    }
    case Battle::Kind::Stage:
    case Battle::Kind::Arena:
      break;
  }
  if (won && b.kind != Battle::Kind::Duel) out.push_back(cleared());
  Changed();
  return out;
}

}  // namespace standins
