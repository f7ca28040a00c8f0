// The stand-in world's quests, missions and attendance over real loopback
// TCP, as the client meets them: the attendance told after the selection,
// the quest line from its offer to its reward, the missions and their chains,
// and all of it kept in the world file.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <boost/json.hpp>

#include "SampleWorld.h"
#include "SessionKeys.h"
#include "StandInWorld.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "support/EngineTest.h"
#include "support/StandInGameServer.h"
#include "tools/WorldClient.h"
#include "world/avatar/GAvatar.h"

namespace {

using standintest::Client;
using standintest::Find;
using standintest::Message;

constexpr const char* kSecret = "a secret of the quest tests";
constexpr int32_t kPotion = 14004;  // the sample quests' and calendar's reward

class StandInQuestsTest : public ::testing::Test {
 protected:
  void Make(const std::function<void(standins::WorldSettings&)>& change = {}) {
    if (m_world) m_world->StopClock();
    m_server.reset();
    m_world.reset();
    m_server = std::make_unique<testsupport::StandInGameServer>();
    standins::WorldSettings s = standins::SampleWorldSettings();
    s.stateFile = m_dir.File("world.json");
    s.sessionSecret = kSecret;
    if (change) change(s);
    m_world = std::make_unique<standins::StandInWorld>(*m_server, s);
  }
  // Pieces of the item kind in the character's bag.
  int32_t InBag(int32_t item) {
    int32_t n = 0;
    const auto characters = m_world->Characters("acc-1");  // a copy: held while the loop reads it
    for (const standins::WorldItem& i : characters.at(0).items.items)
      if (i.tableId == item) n += i.stack;
    return n;
  }
  void TearDown() override {
    if (m_world) m_world->StopClock();
    m_server.reset();
  }
  // Logged in, the character made once and selected, its field loaded: what
  // the selection sent and the load's first answer.
  std::unique_ptr<Client> InField(std::vector<Message>& selected, std::vector<Message>& loaded) {
    auto c = std::make_unique<Client>(m_server->port());
    NDLogin l;
    l.Id = "acc-1";
    l.SessionKey = standins::SessionKeys(kSecret).Issue("acc-1");
    EXPECT_EQ(c->Ask(OperationCode::LOGIN_AUTH, l)->op, OperationCode::LOGIN_RESULT);
    if (m_world->Characters("acc-1").empty()) c->Ask(OperationCode::PLAYER_CREATE, NDPlayerCreate{"Hero", 1});
    c->Send(OperationCode::PLAYER_SELECT, NDPlayerSelect{m_world->Characters("acc-1").at(0).playerId, 0});
    selected = c->Until(OperationCode::LOAD_FIELD);
    c->Send(OperationCode::LOAD_FIELD_OK, NDLoadFieldOK{1001});
    loaded = c->Until(OperationCode::CREATE_OBJECT);  // the own character and its items
    for (const Message& m : c->Until(OperationCode::CREATE_OBJECT)) loaded.push_back(m);  // the field's units
    return c;
  }
  standins::CharacterQuests Quests() { return m_world->Characters("acc-1").at(0).quests; }
  void Walk(Client& c, float x, float z) {
    NDMoveTo to;
    to.CurrentPos = GPosition(5, 0, 5, 0);
    to.Destination = GPosition(x, 0, z, 0);
    c.Send(OperationCode::MOVE_TO_LOCATION, to);
  }

  testsupport::TempDir m_dir;
  std::unique_ptr<testsupport::StandInGameServer> m_server;
  std::unique_ptr<standins::StandInWorld> m_world;
};

TEST_F(StandInQuestsTest, TheQuestLineGoesFromItsOfferThroughTheWalkToItsGoalToTheRewardAndTheNextQuest) {
  Make();
  std::vector<Message> selected, loaded;
  auto c = InField(selected, loaded);
  const Message* offered = Find(selected, OperationCode::QUEST_LIST);
  ASSERT_NE(offered, nullptr);
  auto list = protojson::Parse<NDQuestList>(offered->body);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->QuestActiveLists.size(), 1u);
  EXPECT_EQ(list->QuestActiveLists[0].QuestId, 100101);
  EXPECT_EQ(list->QuestActiveLists[0].CompleteStatus, 1);  // offered

  // Not yet finished: no reward. Another quest than the current is not accepted.
  EXPECT_EQ(c->Ask(OperationCode::QUEST_REWARD, NDQuestReward{{100101}, 0})->code,
            static_cast<int16_t>(ErrorCode::QuestNotEnoughRequires));
  EXPECT_EQ(c->Ask(OperationCode::QUEST_ACCEPT, NDQuestBase{100102})->code,
            static_cast<int16_t>(ErrorCode::QuestCannotAccept));
  auto accepted = c->Ask(OperationCode::QUEST_ACCEPT, NDQuestBase{100101});
  ASSERT_TRUE(accepted && accepted->code == 0);
  EXPECT_EQ(protojson::Parse<NDQuestAccept>(accepted->body)->QuestData->CompleteStatus, 2);
  EXPECT_EQ(c->Ask(OperationCode::QUEST_ACCEPT, NDQuestBase{100101})->code,
            static_cast<int16_t>(ErrorCode::QuestAlreadyAccept));

  // A walk elsewhere changes nothing; one to the goal finishes the progress.
  Walk(*c, 10, 10);
  EXPECT_EQ(c->Receive()->op, OperationCode::MOVE_TO_LOCATION);
  EXPECT_EQ(Quests().step, 2);
  const standins::QuestRules rules = standins::SampleQuestRules();
  const standins::QuestRule* goal = rules.Quest(100101);
  ASSERT_NE(goal, nullptr);
  Walk(*c, goal->goalX, goal->goalZ);
  const auto walked = c->Until(OperationCode::QUEST_UPDATE);
  ASSERT_EQ(walked.back().op, OperationCode::QUEST_UPDATE);
  const auto update = protojson::Parse<NDQuestUpdate>(walked.back().body);
  EXPECT_EQ(update->QuestData->CompleteStatus, 3);
  EXPECT_EQ(update->QuestData->RequireValue, update->QuestData->RequireMax);

  // The reward of the chosen slot, then the line's next quest, offered; the
  // quest mission counts it. The quest's row gives a Warrior its fixed potion
  // and, in the second slot, two more, and no gold.
  const int32_t goldBefore = m_world->Characters("acc-1").at(0).gold;
  const int32_t potionsBefore = InBag(kPotion);
  c->Send(OperationCode::QUEST_REWARD, NDQuestReward{{100101}, 1});
  const auto rewarded = c->Until(OperationCode::MISSION_UPDATE);
  ASSERT_GE(rewarded.size(), 4u);
  EXPECT_EQ(rewarded[0].op, OperationCode::UPDATE_OBJECT);  // the potions' stack first
  const size_t answer = rewarded.size() - 3;
  ASSERT_EQ(rewarded[answer].op, OperationCode::QUEST_REWARD);
  EXPECT_EQ(protojson::Parse<NDQuestReward>(rewarded[answer].body)->RewardSlot, 1);
  ASSERT_EQ(rewarded[answer + 1].op, OperationCode::QUEST_LIST);
  EXPECT_EQ(protojson::Parse<NDQuestList>(rewarded[answer + 1].body)->QuestActiveLists.at(0).QuestId, 100102);
  EXPECT_EQ(rewarded.back().op, OperationCode::MISSION_UPDATE);
  const standins::CharacterQuests q = Quests();
  EXPECT_EQ(q.quest, 100102);
  EXPECT_EQ(q.step, 1);
  EXPECT_EQ(q.questsRewarded, 1);
  EXPECT_EQ(q.expEarned, 100);
  EXPECT_EQ(InBag(kPotion), potionsBefore + 3);
  EXPECT_EQ(m_world->Characters("acc-1").at(0).gold, goldBefore);
  // Rewarded once only.
  EXPECT_EQ(c->Ask(OperationCode::QUEST_REWARD, NDQuestReward{{100101}, 1})->code,
            static_cast<int16_t>(ErrorCode::QuestFinishFailed));
}

// A reward whose items do not fit the bag is refused and changes nothing: the
// quest stays to hand in, and another slot whose potions stack on the bag's
// own goes through.
TEST_F(StandInQuestsTest, AQuestRewardThatDoesNotFitTheBagIsRefusedAndChangesNothing) {
  Make([](standins::WorldSettings& s) { s.items.bagSlots = 4; });  // the Warrior's four weapons fill their tab
  std::vector<Message> selected, loaded;
  auto c = InField(selected, loaded);
  ASSERT_EQ(c->Ask(OperationCode::QUEST_ACCEPT, NDQuestBase{100101})->code, 0);
  const standins::QuestRules rules = standins::SampleQuestRules();
  const standins::QuestRule* goal = rules.Quest(100101);
  ASSERT_NE(goal, nullptr);
  Walk(*c, goal->goalX, goal->goalZ);
  ASSERT_EQ(c->Until(OperationCode::QUEST_UPDATE).back().op, OperationCode::QUEST_UPDATE);
  const int32_t potions = InBag(kPotion), weapons = InBag(14001);
  EXPECT_EQ(c->Ask(OperationCode::QUEST_REWARD, NDQuestReward{{100101}, 0})->code,
            static_cast<int16_t>(ErrorCode::NotEnoughInventorySlot));  // its weapon needs a slot
  EXPECT_EQ(Quests().step, 3);
  EXPECT_EQ(Quests().questsRewarded, 0);
  EXPECT_EQ(InBag(kPotion), potions);
  EXPECT_EQ(InBag(14001), weapons);
  c->Send(OperationCode::QUEST_REWARD, NDQuestReward{{100101}, 1});
  EXPECT_EQ(c->Until(OperationCode::QUEST_REWARD).back().code, 0);
  EXPECT_EQ(InBag(kPotion), potions + 3);
  EXPECT_EQ(Quests().quest, 100102);
}

TEST_F(StandInQuestsTest, MissionsAreListedCountedAndTakenOnceWithTheNextOfTheirChainInTheirPlace) {
  Make();
  std::vector<Message> selected, loaded;
  auto c = InField(selected, loaded);
  auto missions = [&] {
    auto r = c->AskEmpty(OperationCode::MISSION_LIST);
    EXPECT_TRUE(r && r->op == OperationCode::MISSION_LIST && r->code == 0);
    return protojson::Parse<NDMissionList>(r ? r->body : "").value_or(NDMissionList{}).Missions;
  };
  auto reward = [&](int32_t category, int32_t id) {
    return c->Ask(OperationCode::MISSION_REWARD, NDMissionReward{category, id});
  };
  // A chain's first of each category, the days attended counted.
  const auto listed = missions();
  std::set<int32_t> categories;
  for (const auto& m : listed) {
    ASSERT_TRUE(m);
    categories.insert(m->Category);
    EXPECT_FALSE(m->IsReward);
  }
  EXPECT_EQ(categories, (std::set<int32_t>{1, 2, 3, 4}));
  // The day's attendance mission: reached at the first login, taken once; the last of its chain stays, rewarded.
  c->Send(OperationCode::MISSION_REWARD, NDMissionReward{1, 1101});
  const auto claimed = c->Until(OperationCode::MISSION_REWARD);
  EXPECT_EQ(claimed.front().op, OperationCode::UPDATE_OBJECT);  // its gold
  const auto daily = std::optional<Message>(claimed.back());
  ASSERT_TRUE(daily && daily->code == 0);
  const auto answer = protojson::Parse<NDMissionRewardUpdate>(daily->body);
  EXPECT_EQ(answer->PrevMissionId, 1101);
  EXPECT_FALSE(answer->NewMission.has_value());
  EXPECT_EQ(reward(1, 1101)->code, static_cast<int16_t>(ErrorCode::Mission_Error));
  // The quest mission is not reached yet; an unknown one is refused.
  EXPECT_EQ(reward(2, 1201)->code, static_cast<int16_t>(ErrorCode::Mission_Error));
  EXPECT_EQ(reward(2, 9999)->code, static_cast<int16_t>(ErrorCode::Mission_Error));
  // The sequence's first: its next takes its place.
  c->Send(OperationCode::MISSION_REWARD, NDMissionReward{3, 0});
  const auto first = std::optional<Message>(c->Until(OperationCode::MISSION_REWARD).back());
  ASSERT_TRUE(first && first->code == 0);
  const auto next = protojson::Parse<NDMissionRewardUpdate>(first->body)->NewMission;
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->Id, 1);
  EXPECT_EQ(next->Count, 1);  // counted at once
  bool dailyRewarded = false, sequenceMoved = false;
  for (const auto& m : missions()) {
    if (m->Category == 1 && m->Id == 1101) dailyRewarded = m->IsReward;
    if (m->Category == 3) sequenceMoved = m->Id == 1;
  }
  EXPECT_TRUE(dailyRewarded);
  EXPECT_TRUE(sequenceMoved);
}

// The attendance counts one day a day and tells it after every selection; the
// quests, missions and attendance outlive the world in its file.
TEST_F(StandInQuestsTest, TheAttendanceCountsOneDayADayAndEverythingOutlivesTheWorld) {
  Make();
  std::vector<Message> selected, loaded;
  auto c = InField(selected, loaded);
  // After the selection's own answer and what comes with it, before the field's load.
  ASSERT_GE(selected.size(), 5u);
  EXPECT_EQ(selected.front().op, OperationCode::PLAYER_SELECT);
  const size_t n = selected.size();
  ASSERT_EQ(selected[n - 4].op, OperationCode::ATTEND_INFO);
  EXPECT_EQ(selected[n - 3].op, OperationCode::QUEST_LIST);
  EXPECT_EQ(selected[n - 2].op, OperationCode::MISSION_LIST);
  EXPECT_EQ(selected[n - 1].op, OperationCode::LOAD_FIELD);
  auto day = protojson::Parse<NDAttend>(selected[n - 4].body);
  EXPECT_EQ(day->Count, 1);
  EXPECT_TRUE(day->IsReward);
  // The calendar's first day: a potion beside the class's own three.
  EXPECT_EQ(InBag(kPotion), 3 + 1);
  EXPECT_EQ(c->Ask(OperationCode::QUEST_ACCEPT, NDQuestBase{100101})->code, 0);
  c.reset();

  Make();  // a new world from the file
  EXPECT_EQ(Quests().step, 2);
  c = InField(selected, loaded);
  const Message* again = Find(selected, OperationCode::ATTEND_INFO);
  ASSERT_NE(again, nullptr);
  day = protojson::Parse<NDAttend>(again->body);
  EXPECT_EQ(day->Count, 1);  // the same day
  EXPECT_FALSE(day->IsReward);
  EXPECT_EQ(Quests().daysAttended, 1);
  EXPECT_EQ(InBag(kPotion), 3 + 1);  // given once
  const Message* quests = Find(selected, OperationCode::QUEST_LIST);
  ASSERT_NE(quests, nullptr);
  EXPECT_EQ(protojson::Parse<NDQuestList>(quests->body)->QuestActiveLists.at(0).CompleteStatus, 2);
}

TEST_F(StandInQuestsTest, MovingToAnotherOpenFieldLoadsItAndABadFieldIsRefused) {
  Make();
  std::vector<Message> selected, loaded;
  auto c = InField(selected, loaded);
  auto moved = c->Ask(OperationCode::MOVE_OPEN_FIELD, NDMoveOpenField{1002});
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->op, OperationCode::LOAD_FIELD);
  EXPECT_EQ(protojson::Parse<NDLoadField>(moved->body)->FieldId, 1002);
  EXPECT_EQ(m_world->Characters("acc-1").at(0).fieldId, 1002);
  EXPECT_EQ(c->Ask(OperationCode::MOVE_OPEN_FIELD, NDMoveOpenField{0})->code,
            static_cast<int16_t>(ErrorCode::WrongRequest));
}

// The sample field's quest graphs and the world's quest rules name the same
// goals, and each goal lies far enough from the quest's NPC that the walk to
// him (which stops short of him, at a random point near the aim) never leaves
// the avatar within its arrival distance of the goal: there the box's walk
// would call back at once without asking the server for a walk, and the
// world, which counts a goal by the walk that reaches it, would never finish
// the quest.
TEST(StandInSampleQuests, EachGoalIsWhereItsGraphWalksAndOutOfReachOfTheSpotBesideItsNpc) {
  std::ifstream in(std::string(CLIENT_DATA_DIR) + "/Resources/QuestFSM/StoneDesert.prefab");
  ASSERT_TRUE(in);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const boost::json::object root = boost::json::parse(text).at("root").as_object();
  // The places of the graph's implements, by their component ids.
  std::map<int64_t, std::pair<double, double>> places;
  for (const auto& child : root.at("children").as_array()) {
    const auto& pos = child.at("position").as_array();
    for (const auto& comp : child.at("components").as_array())
      places[comp.at("id").to_number<int64_t>()] = {pos[0].to_number<double>(), pos[2].to_number<double>()};
  }
  // Each graph's quest, its walk target and its NPC's place.
  std::map<int64_t, int64_t> questOfGraph;
  for (const auto& comp : root.at("components").as_array())
    if (comp.at("type") == "QuestFSM")
      questOfGraph[comp.at("id").to_number<int64_t>()] = comp.at("fields").at("_QuestID").to_number<int64_t>();
  std::map<int64_t, std::pair<double, double>> goalOf, npcOf;
  for (const auto& comp : root.at("components").as_array()) {
    const auto& fields = comp.at("fields").as_object();
    if (!fields.contains("m_Implement") || !fields.contains("_StateMachine")) continue;
    const int64_t quest = questOfGraph.at(fields.at("_StateMachine").at("$ref").to_number<int64_t>());
    const auto place = places.at(fields.at("m_Implement").at("$ref").to_number<int64_t>());
    if (comp.at("type") == "Quest_ProgressMiniScriptUI") goalOf[quest] = place;
    if (comp.at("type") == "Quest_StartDialog") npcOf[quest] = place;
  }
  // Where the walk to the NPC can end, from the NPC, and the arrival distance beyond it.
  const double reach = GAvatar::kArrivalShortOf + 1.0 + GAvatar::kArrivalCallDistance;
  const standins::QuestRules rules = standins::SampleQuestRules();
  ASSERT_EQ(goalOf.size(), rules.quests.size());
  for (const standins::QuestRule& rule : rules.quests) {
    SCOPED_TRACE(rule.id);
    ASSERT_TRUE(goalOf.count(rule.id) && npcOf.count(rule.id));
    const auto [gx, gz] = goalOf[rule.id];
    EXPECT_FLOAT_EQ(rule.goalX, static_cast<float>(gx));
    EXPECT_FLOAT_EQ(rule.goalZ, static_cast<float>(gz));
    const auto [nx, nz] = npcOf[rule.id];
    EXPECT_GT(std::hypot(gx - nx, gz - nz), reach + 1.0) << "the goal lies within reach of the spot beside the NPC";
  }
}

}  // namespace
