// The stand-in world's quests, missions and attendance (StandInQuests.h).

#include "StandInQuests.h"

#include <algorithm>
#include <chrono>

#include <boost/json.hpp>

#include "StandInWorld.h"
#include "WorldReplies.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"

namespace standins {

namespace {

using testsupport::ServerFrame;

// Type_QuestStep.
constexpr int32_t kOffered = 1, kInProgress = 2, kToHandIn = 3;

int64_t Today() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::hours>(now).count() / 24;
}

GQuestData QuestData(const CharacterQuests& q) {
  GQuestData d;
  d.QuestId = q.quest;
  d.CompleteStatus = q.step;
  d.RequireMax = 1;
  d.RequireValue = q.step == kToHandIn ? 1 : 0;
  return d;
}

NDQuestList QuestList(const CharacterQuests& q) {
  NDQuestList list;
  if (q.quest) list.QuestActiveLists.push_back(QuestData(q));
  return list;
}

GMission Mission(const WorldMission& m) {
  GMission g;
  g.Id = m.id;
  g.IsReward = m.rewarded;
  g.Category = m.category;
  g.Count = m.count;
  return g;
}

// The reward's gold and experience on the character (with the UPDATE_OBJECT
// of its gold into `out` while it stands in a field).
void EarnGold(WorldCharacter& c, const QuestReward& r, std::vector<testsupport::ServerReply>* out) {
  c.gold += r.gold;
  c.quests.expEarned += r.exp;
  if (out && r.gold)
    out->push_back({Op(OperationCode::UPDATE_OBJECT), 0,
                    "{\"Objects\":{\"" + std::to_string(ObjectGuid(c.playerId, HighId::Player).Full) +
                        "\":{\"Gold\":" + std::to_string(c.gold) + "}}}"});
}

// The count of what a mission counts, for the character now.
int32_t Counted(const CharacterQuests& q, MissionCondition c) {
  return c == MissionCondition::DaysAttended ? q.daysAttended : q.questsRewarded;
}

// The missions whose counts changed with the character's state, recounted.
std::vector<GMission> Recount(const QuestRules& rules, CharacterQuests& q) {
  std::vector<GMission> changed;
  for (WorldMission& m : q.missions) {
    const MissionRule* rule = rules.Mission(m.category, m.id);
    if (!rule || m.rewarded) continue;
    const int32_t count = Counted(q, rule->condition);
    if (count == m.count) continue;
    m.count = count;
    changed.push_back(Mission(m));
  }
  return changed;
}

// The line's first quest and the chains' first missions, once.
void Start(const QuestRules& rules, CharacterQuests& q) {
  if (q.started) return;
  q.started = true;
  if (!rules.quests.empty()) {
    q.quest = rules.quests.front().id;
    q.step = kOffered;
  }
  for (const MissionRule& m : rules.missions)
    if (m.first) q.missions.push_back({m.id, m.category, 0, false});
}

}  // namespace

std::vector<RewardItem> QuestReward::ItemsFor(int32_t job) const {
  std::vector<RewardItem> out;
  auto add = [&](int32_t k) {
    if (auto it = items.find(k); it != items.end()) out.insert(out.end(), it->second.begin(), it->second.end());
  };
  add(0);
  if (job != 0) add(job);
  return out;
}

const QuestRule* QuestRules::Quest(int32_t id) const {
  auto it = std::find_if(quests.begin(), quests.end(), [id](const QuestRule& q) { return q.id == id; });
  return it == quests.end() ? nullptr : &*it;
}

const MissionRule* QuestRules::Mission(int32_t category, int32_t id) const {
  auto it = std::find_if(missions.begin(), missions.end(),
                         [&](const MissionRule& m) { return m.category == category && m.id == id; });
  return it == missions.end() ? nullptr : &*it;
}

boost::json::value CharacterQuests::ToJson() const {
  boost::json::array ms;
  for (const WorldMission& m : missions)
    ms.push_back({{"id", m.id}, {"category", m.category}, {"count", m.count}, {"rewarded", m.rewarded}});
  return {{"started", started},       {"quest", quest},
          {"step", step},             {"questsRewarded", questsRewarded},
          {"missions", ms},           {"daysAttended", daysAttended},
          {"attendedDay", attendedDay}, {"expEarned", expEarned}};
}

CharacterQuests CharacterQuests::FromJson(const boost::json::value& v) {
  const boost::json::object& o = v.as_object();
  CharacterQuests q;
  q.started = o.at("started").as_bool();
  q.quest = boost::json::value_to<int32_t>(o.at("quest"));
  q.step = boost::json::value_to<int32_t>(o.at("step"));
  q.questsRewarded = boost::json::value_to<int32_t>(o.at("questsRewarded"));
  for (const auto& mv : o.at("missions").as_array()) {
    const auto& mo = mv.as_object();
    q.missions.push_back({boost::json::value_to<int32_t>(mo.at("id")), boost::json::value_to<int32_t>(mo.at("category")),
                          boost::json::value_to<int32_t>(mo.at("count")), mo.at("rewarded").as_bool()});
  }
  q.daysAttended = boost::json::value_to<int32_t>(o.at("daysAttended"));
  q.attendedDay = boost::json::value_to<int64_t>(o.at("attendedDay"));
  q.expEarned = boost::json::value_to<int32_t>(o.at("expEarned"));
  return q;
}

void StandInWorld::InstallQuests() {
  // A reward on the character: its items for the character's class into the
  // bag (their changes into `out`; null before the field's load, where they
  // come with the character's own object), then its gold and experience.
  // False, and nothing given, when the items do not fit.
  auto earn = [this](WorldCharacter& c, int32_t crystal, const QuestReward& r, Replies* out) {
    if (!GiveItems(c, crystal, r.ItemsFor(c.job), out)) return false;
    EarnGold(c, r, out);
    return true;
  };
  // Adds to the handler another area installed before: `more` sees its replies.
  auto after = [this](OperationCode op, std::function<void(Session&, const ServerFrame&, Replies&)> more) {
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

  // The selection counts the day's attendance and tells it, the active quest
  // (the open field takes it up when it starts) and the missions: after the
  // selection's own answer (which the attendance record waits for), before the
  // field's load.
  after(OperationCode::PLAYER_SELECT, [this, earn, &rules = m_settings.quests](Session& s, const ServerFrame&,
                                                                                Replies& out) {
    WorldCharacter* c = Selected(s);
    if (!c || out.empty() || out.front().returnCode != 0) return;
    CharacterQuests& q = c->quests;
    Start(rules, q);
    NDAttend attend;
    if (q.attendedDay != Today()) {
      q.attendedDay = Today();
      ++q.daysAttended;
      // Before the field's load: the gold and the items come with the
      // character's object. What does not fit the bag is left out.
      if (!rules.calendar.empty()) {
        const QuestReward& day = rules.calendar[static_cast<size_t>(q.daysAttended - 1) % rules.calendar.size()];
        if (!earn(*c, AccountOf(s)->crystal, day, nullptr)) {
          Log("attendance: the day's items do not fit the bag of " + c->name);
          EarnGold(*c, day, nullptr);
        }
      }
      attend.IsReward = true;
      Recount(rules, q);
      Changed();
    }
    // The calendar's day: it starts over after the last.
    const auto days = static_cast<int32_t>(std::max<size_t>(rules.calendar.size(), 1));
    attend.Count = (q.daysAttended - 1) % days + 1;
    NDMissionList missions;
    for (const WorldMission& m : q.missions) missions.Missions.push_back(Mission(m));
    // Before the field's load, after what the selection itself sends.
    auto load = std::find_if(out.begin(), out.end(),
                             [](const testsupport::ServerReply& r) { return r.opCode == Op(OperationCode::LOAD_FIELD); });
    out.insert(load, {Reply(OperationCode::ATTEND_INFO, attend), Reply(OperationCode::QUEST_LIST, QuestList(q)),
                      Reply(OperationCode::MISSION_LIST, missions)});
  });

  On(OperationCode::QUEST_ACCEPT, [this](Session& s, const ServerFrame& f) -> Replies {
    WorldCharacter* c = Selected(s);
    auto req = protojson::Parse<NDQuestBase>(f.body);
    if (!c || !req || req->QuestId != c->quests.quest || !c->quests.quest)
      return {Refuse(OperationCode::QUEST_ACCEPT, ErrorCode::QuestCannotAccept)};
    if (c->quests.step != kOffered) return {Refuse(OperationCode::QUEST_ACCEPT, ErrorCode::QuestAlreadyAccept)};
    c->quests.step = kInProgress;
    Changed();
    NDQuestAccept answer;
    answer.QuestId = c->quests.quest;
    answer.QuestData = QuestData(c->quests);
    return {Reply(OperationCode::QUEST_ACCEPT, answer)};
  });

  // A walk that ends at the quest's goal finishes its progress.
  for (OperationCode op : {OperationCode::MOVE_TO_LOCATION, OperationCode::MOVE_STOP})
    after(op, [this, &rules = m_settings.quests](Session& s, const ServerFrame&, Replies& out) {
      WorldCharacter* c = Selected(s);
      if (!c || out.empty() || out.front().returnCode != 0 || c->quests.step != kInProgress) return;
      const QuestRule* rule = rules.Quest(c->quests.quest);
      if (!rule) return;
      const float dx = c->x - rule->goalX, dz = c->z - rule->goalZ;
      if (dx * dx + dz * dz > rule->goalRadius * rule->goalRadius) return;
      c->quests.step = kToHandIn;
      Changed();
      NDQuestUpdate update;
      update.QuestData = QuestData(c->quests);
      out.push_back(Reply(OperationCode::QUEST_UPDATE, update));
    });

  On(OperationCode::QUEST_REWARD, [this, earn, &rules = m_settings.quests](Session& s, const ServerFrame& f) -> Replies {
    WorldCharacter* c = Selected(s);
    auto req = protojson::Parse<NDQuestReward>(f.body);
    CharacterQuests* q = c ? &c->quests : nullptr;
    const QuestRule* rule = q ? rules.Quest(q->quest) : nullptr;
    if (!req || !rule || req->QuestId != q->quest || req->RewardSlot < 0)
      return {Refuse(OperationCode::QUEST_REWARD, ErrorCode::QuestFinishFailed)};
    if (q->step != kToHandIn) return {Refuse(OperationCode::QUEST_REWARD, ErrorCode::QuestNotEnoughRequires)};
    // The reward's changes go out before the answer; a bag it does not fit
    // refuses it, the quest still to hand in.
    Replies out;
    if (static_cast<size_t>(req->RewardSlot) < rule->rewards.size() &&
        !earn(*c, AccountOf(s)->crystal, rule->rewards[static_cast<size_t>(req->RewardSlot)], &out))
      return {Refuse(OperationCode::QUEST_REWARD, ErrorCode::NotEnoughInventorySlot)};
    ++q->questsRewarded;
    q->quest = rule->next;
    q->step = rule->next ? kOffered : 0;
    NDMissionUpdate counts;
    counts.UpdatedMissions = Recount(rules, *q);
    Changed();
    NDQuestReward answer;
    answer.QuestId = req->QuestId;
    answer.RewardSlot = req->RewardSlot;
    // The answer, then the line's next quest (the client drops the rewarded one).
    out.push_back(Reply(OperationCode::QUEST_REWARD, answer));
    out.push_back(Reply(OperationCode::QUEST_LIST, QuestList(*q)));
    if (!counts.UpdatedMissions.empty()) out.push_back(Reply(OperationCode::MISSION_UPDATE, counts));
    return out;
  });

  // Another open field, as its load asked for by its id (LOAD_FIELD); not from a battle.
  On(OperationCode::MOVE_OPEN_FIELD, [this](Session& s, const ServerFrame& f) -> Replies {
    auto req = protojson::Parse<NDMoveOpenField>(f.body);
    if (!req || s.battle) return {Refuse(OperationCode::MOVE_OPEN_FIELD, ErrorCode::WrongRequest)};
    NDLoadField field;
    field.FieldId = req->FieldId;
    ServerFrame load = f;
    load.body = protojson::Write(field);
    return OnLoadField(s, load);
  });

  On(OperationCode::MISSION_LIST, [this, &rules = m_settings.quests](Session& s, const ServerFrame&) -> Replies {
    WorldCharacter* c = Selected(s);
    if (!c) return {Refuse(OperationCode::MISSION_LIST, ErrorCode::Mission_Error)};
    Start(rules, c->quests);
    NDMissionList list;
    for (const WorldMission& m : c->quests.missions) list.Missions.push_back(Mission(m));
    return {Reply(OperationCode::MISSION_LIST, list)};
  });

  On(OperationCode::MISSION_REWARD, [this, earn, &rules = m_settings.quests](Session& s, const ServerFrame& f) -> Replies {
    WorldCharacter* c = Selected(s);
    auto req = protojson::Parse<NDMissionReward>(f.body);
    if (!c || !req) return {Refuse(OperationCode::MISSION_REWARD, ErrorCode::Mission_Error)};
    CharacterQuests& q = c->quests;
    auto it = std::find_if(q.missions.begin(), q.missions.end(), [&](const WorldMission& m) {
      return m.id == req->MissionId && m.category == req->MissionCategory;
    });
    const MissionRule* rule = rules.Mission(req->MissionCategory, req->MissionId);
    if (it == q.missions.end() || !rule || it->rewarded || it->count < rule->value)
      return {Refuse(OperationCode::MISSION_REWARD, ErrorCode::Mission_Error)};
    Replies out;
    if (!earn(*c, AccountOf(s)->crystal, rule->reward, &out))
      return {Refuse(OperationCode::MISSION_REWARD, ErrorCode::NotEnoughInventorySlot)};
    NDMissionRewardUpdate answer;
    answer.PrevMissionId = it->id;
    answer.PrevMissionCategory = it->category;
    // The chain's next takes its place; the last of a chain stays, rewarded.
    if (const MissionRule* next = rule->next ? rules.Mission(rule->category, rule->next) : nullptr) {
      *it = {next->id, next->category, Counted(q, next->condition), false};
      answer.NewMission = Mission(*it);
    } else {
      it->rewarded = true;
    }
    Changed();
    out.push_back(Reply(OperationCode::MISSION_REWARD, answer));
    return out;
  });
}

}  // namespace standins
