// The stand-in world's modes over real loopback TCP: the training tower's
// floors in their order and their results, the star rewards and the training
// ranking's rewards, the weekday dungeon, the raid and its ranking, the duel
// with the world's second player, the dropped connection, and the records
// kept in the world file.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FightScript.h"
#include "SampleWorld.h"
#include "SessionKeys.h"
#include "StandInWorld.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/GuildMessages.h"
#include "net/protocol/records/ItemMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "support/EngineTest.h"
#include "support/StandInGameServer.h"
#include "tools/WorldClient.h"

namespace {

using standintest::Client;
using standintest::Find;
using standintest::Message;
using standintest::Ops;
using testsupport::StandInGameServer;
using Op = OperationCode;

constexpr const char* kSecret = "a secret of the modes tests";

int16_t C(ErrorCode e) { return static_cast<int16_t>(e); }

// A fight on `field` whose one monster a Smash fells, on a clock that deals and attacks not.
standins::FightScript OneBlow(int32_t field, const std::string& more = "") {
  std::string error;
  auto fight = standins::FightScript::Parse(
      "stage " + std::to_string(field) +
          "\nstart 10 0 4\nphase 1\navatar hp 40\nmp 20 max 40\nhand 2 max 3 deal 100\n"
          "card 5001 cost 10 spell 51001 damage 30\ndeck 5001 5001\n"
          "monster 3001 10 0 11 hp 30 attack 5 spell 53001 every 100\nreward gold 100 exp 400 stars 3\n" +
          more,
      error);
  EXPECT_TRUE(fight) << error;
  return fight.value_or(standins::FightScript{});
}

class StandInModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_settings = standins::SampleWorldSettings();
    m_settings.sessionSecret = kSecret;
    m_settings.stateFile = m_dir.File("world.json");
    m_settings.fights = {OneBlow(4001), OneBlow(4002), OneBlow(4003), OneBlow(9101), OneBlow(9102),
                         OneBlow(9103),  OneBlow(3301), OneBlow(5001)};
    m_settings.modes.duelEntranceSeconds = 0.05;
    m_settings.battleTickSeconds = 0.01;
    std::string error;
    ASSERT_TRUE(standins::LoadSocial(m_settings, error)) << error;  // Mira and the rankings
    m_settings.social.welcomeMails.clear();  // the ranking's mails are the mailbox's only ones
    StartWorld();
  }
  void TearDown() override {
    if (m_world) m_world->StopClock();
    m_server.reset();
  }
  // Logs in, makes the Warrior "Hero" and stands it in the field; the messages of its selection.
  std::vector<Message> InTheField(std::unique_ptr<Client>& c) {
    c = std::make_unique<Client>(m_server->port());
    NDLogin l;
    l.Id = "acc-1";
    l.SessionKey = standins::SessionKeys(kSecret).Issue("acc-1");
    EXPECT_EQ(c->Ask(Op::LOGIN_AUTH, l)->op, Op::LOGIN_RESULT);
    if (m_world->Characters("acc-1").empty())
      m_hero = protojson::Parse<PlayerDispData>(c->Ask(Op::PLAYER_CREATE, NDPlayerCreate{"Hero", 1})->body)->PlayerId;
    c->Send(Op::PLAYER_SELECT, NDPlayerSelect{m_hero, 0});
    std::vector<Message> seen = c->Until(Op::LOAD_FIELD);
    c->Send(Op::LOAD_FIELD_OK, NDLoadFieldOK{1001});
    Settle(*c);
    return seen;
  }
  // Reads what the world sent until the answer of a request that changes
  // nothing (the field's objects, whatever their number).
  static void Settle(Client& c) {
    c.SendBody(Op::STAGE_MODE_WEEKDAY, "");
    c.Until(Op::STAGE_MODE_WEEKDAY);
  }
  standins::WorldCharacter Hero() const { return m_world->Characters("acc-1").at(0); }
  // The world stopped, and made again from `m_settings` (its state file kept)
  // on a new server: a test changes the settings between the two.
  void StopWorld() {
    m_world->StopClock();
    m_world.reset();
  }
  void StartWorld() {
    m_server = std::make_unique<StandInGameServer>();
    m_world = std::make_unique<standins::StandInWorld>(*m_server, m_settings);
  }
  // A fight entered by `start` (its answer's messages up to LOAD_FIELD), loaded,
  // and its monster felled: the messages up to `result`.
  std::vector<Message> Fight(Client& c, Op result) {
    const auto load = protojson::Parse<NDLoadField>(c.Until(Op::LOAD_FIELD).back().body);
    EXPECT_TRUE(load);
    c.Send(Op::LOAD_FIELD_OK, NDLoadFieldOK{load ? load->FieldId : 0});
    uint64_t monster = 0;
    for (int k = 0; k < 2; ++k)
      if (const auto objects = protojson::Parse<NDUpdateObject>(c.Receive()->body))
        for (const auto& [id, bag] : objects->Objects)
          if (ObjectGuid(id).ObjectType() == ObjectTypeId::Monster) monster = id;
    EXPECT_NE(monster, 0u);
    c.Send(Op::GAME_DECK_CHOICE, NDGameDeckChoice{"1"});
    c.Until(Op::PHASE_START_SEQUENCE);
    NDCardUse use;
    use.ObjectId = ObjectGuid(m_hero, HighId::Player).Full;
    use.CardId = 5001;
    c.Send(Op::CARD_USE, use);
    c.Until(Op::CARD_USE);
    NDCardUseControl aim;
    aim.TargetId = monster;
    c.Send(Op::CARD_USE_CONTROL, aim);
    return c.Until(result);
  }
  // A stage's entry, alone: ready, then started.
  static void Enter(Client& c, int32_t field, uint32_t leader) {
    NDStageEntryInfo ready;
    ready.Leader = ObjectGuid(leader, HighId::Player).Full;
    ready.FieldId = field;
    c.Send(Op::STAGE_ENTRY_READY, ready);
    ASSERT_EQ(c.Until(Op::STAGE_ENTRY_UPDATE).back().op, Op::STAGE_ENTRY_UPDATE);
    c.SendBody(Op::STAGE_ENTRY_START, "");
  }
  void Leave(Client& c) {
    c.SendBody(Op::LEAVE_BATTLE_FIELD, "");
    c.Until(Op::LOAD_FIELD);
    c.Send(Op::LOAD_FIELD_OK, NDLoadFieldOK{1001});
    Settle(c);
  }

  testsupport::TempDir m_dir;
  standins::WorldSettings m_settings;
  std::unique_ptr<StandInGameServer> m_server;
  std::unique_ptr<standins::StandInWorld> m_world;
  uint32_t m_hero = 0;
};

TEST_F(StandInModesTest, TheTrainingsFloorsOpenInOrderAndTheirResultsPayAndRecordTheClears) {
  std::unique_ptr<Client> c;
  const std::vector<Message> selected = InTheField(c);
  // The selection tells the star reward step taken (none yet).
  const Message* rewards = Find(selected, Op::REWARD_INFO);
  ASSERT_NE(rewards, nullptr);
  const auto info = protojson::Parse<NDRewardInfo>(rewards->body);
  ASSERT_TRUE(info && info->Infos.size() == 1);
  EXPECT_EQ(info->Infos[0].RewardType, RewardCategoryType::Train);
  EXPECT_EQ(info->Infos[0].RewardIndex, 0);

  // The second floor waits for the first; a field that is no floor is refused.
  EXPECT_EQ(c->Ask(Op::STAGE_MODE_TRAIN, NDStageModeTrain{4002})->code, C(ErrorCode::InvalidRequire));
  EXPECT_EQ(c->Ask(Op::STAGE_MODE_TRAIN, NDStageModeTrain{2101})->code, C(ErrorCode::WrongRequest));
  // No star reward before the stars.
  NDRewardGet stars;
  stars.RewardType = RewardCategoryType::Train;
  stars.FieldId = -1;
  EXPECT_EQ(c->Ask(Op::REWARD_TAKE_ITEM, stars)->code, C(ErrorCode::NotExistReward));

  c->Send(Op::STAGE_MODE_TRAIN, NDStageModeTrain{4001});
  ASSERT_EQ(c->Until(Op::STAGE_MODE_TRAIN).back().code, 0);
  const std::vector<Message> fight = Fight(*c, Op::STAGE_TRAIN_RESULT);
  ASSERT_EQ(fight.back().op, Op::STAGE_TRAIN_RESULT);
  EXPECT_EQ(Find(fight, Op::GAME_RESULT), nullptr);
  const auto result = protojson::Parse<NDTrainResult>(fight.back().body);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Success);
  EXPECT_EQ(result->Gold, 100);
  EXPECT_EQ(result->Exp, 400);
  EXPECT_EQ(result->StarCount, 3);
  EXPECT_TRUE(result->LevelUp);
  // The seventh level's strength (10 and 5 a level, the old sword's 20 and
  // the four armour pieces' 8 each), told before the result.
  const auto strength = std::find_if(fight.begin(), fight.end(), [](const Message& m) {
    return m.op == Op::UPDATE_OBJECT && m.body.find("CombatPoint") != std::string::npos;
  });
  ASSERT_NE(strength, fight.end());
  const auto bag = protojson::Parse<NDUpdateObject>(strength->body)->Objects.begin()->second;
  EXPECT_EQ(std::get<int64_t>(bag.find("PhysicAp")->second), 90);
  EXPECT_EQ(std::get<int64_t>(bag.find("PhysicDp")->second), 67);
  EXPECT_EQ(std::get<int64_t>(bag.find("MagicDp")->second), 33);
  EXPECT_EQ(std::get<int64_t>(bag.find("CombatPoint")->second), 90 + 67 + 33);
  // The first clear's two enchant stones (75_modes.sql's first floor), in the bag and on the result.
  ASSERT_EQ(result->RewardLists.size(), 1u);
  EXPECT_EQ(result->RewardLists[0].RewardItem, 14101);
  EXPECT_EQ(result->RewardLists[0].RewardItemAmount, 2);
  const auto clear = protojson::Parse<NDStageClearUpdate>(c->Until(Op::SATGE_LOG_UPDATE).back().body);
  ASSERT_TRUE(clear && clear->Info);
  EXPECT_EQ(clear->Info->FieldId, 4001);
  EXPECT_EQ(Hero().level, 7);
  EXPECT_EQ(Hero().gold, 2100);
  Leave(*c);

  // The stars take the ladder's first step (five potions), once.
  const auto took = c->Ask(Op::REWARD_TAKE_ITEM, stars);
  ASSERT_TRUE(took && took->code == 0);
  const auto update = protojson::Parse<NDRewardInfo>(c->Until(Op::REWARD_UPDATE).back().body);
  ASSERT_TRUE(update && update->Infos.size() == 1);
  EXPECT_EQ(update->Infos[0].RewardIndex, 1);
  EXPECT_EQ(c->Ask(Op::REWARD_TAKE_ITEM, stars)->code, C(ErrorCode::NotExistReward));  // six stars for the next

  // The training ranking: the character among the content's rows by its
  // stars, its two rewards claimed once a week, by mail.
  const auto page = c->AskEmpty(Op::RANK_TRAIN);
  ASSERT_TRUE(page && page->code == 0);
  const auto rank = protojson::Parse<NDRankTrain>(page->body);
  ASSERT_TRUE(rank);
  EXPECT_EQ(rank->MaxRoom, 1);
  EXPECT_EQ(rank->MaxStar, 3);
  EXPECT_EQ(rank->Ranking, 4);  // below Sena's 36, Aldric's 31 and Mira's 12
  EXPECT_TRUE(rank->CanReward && rank->CanRiseReward);
  EXPECT_EQ(c->AskEmpty(Op::REWARD_TRAIN)->code, 0);
  EXPECT_EQ(c->AskEmpty(Op::REWARD_TRAIN)->code, C(ErrorCode::DoneReward));
  EXPECT_FALSE(protojson::Parse<NDRankTrain>(c->AskEmpty(Op::RANK_TRAIN)->body)->CanReward);
  EXPECT_EQ(c->AskEmpty(Op::REWARD_TRAIN_RISE)->code, 0);
  const auto mails = m_world->Social().characters.at(m_hero).mails;
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0].mailType, 13);
  EXPECT_EQ(mails[0].itemId, 14103);
  EXPECT_EQ(mails[1].itemId, 14102);

  // A given-up floor pays nothing and records no clear.
  c->Send(Op::STAGE_MODE_TRAIN, NDStageModeTrain{4002});
  ASSERT_EQ(c->Until(Op::STAGE_MODE_TRAIN).back().code, 0);
  const auto load = protojson::Parse<NDLoadField>(c->Until(Op::LOAD_FIELD).back().body);
  c->Send(Op::LOAD_FIELD_OK, NDLoadFieldOK{load->FieldId});
  c->Send(Op::GAME_DECK_CHOICE, NDGameDeckChoice{"1"});
  // The open field's units stay outside: no other player stands in the floor.
  for (const Message& m : c->Until(Op::PHASE_START_SEQUENCE)) {
    if (m.op != Op::CREATE_OBJECT) continue;
    const auto parsed = protojson::Parse<NDUpdateObject>(m.body);
    ASSERT_TRUE(parsed);
    for (const auto& [id, bag] : parsed->Objects)
      EXPECT_TRUE(ObjectGuid(id).ObjectType() == ObjectTypeId::Monster || ObjectGuid(id).Low() == m_hero) << id;
  }
  c->SendBody(Op::GAME_GIVEUP, "");
  const auto lost = protojson::Parse<NDTrainResult>(c->Until(Op::STAGE_TRAIN_RESULT).back().body);
  ASSERT_TRUE(lost);
  EXPECT_FALSE(lost->Success);
  EXPECT_EQ(lost->Gold, 0);
  EXPECT_FALSE(Hero().stageClears.count(4002));
  EXPECT_EQ(Hero().gold, 2100);

  // The records outlive the world.
  std::string error;
  const auto saved = standins::StandInWorld::ReadAccount(m_dir.File("world.json"), "acc-1", &error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->characters.at(0).modes.trainRewardStep, 1);
  EXPECT_EQ(saved->characters.at(0).modes.rankClaims.size(), 2u);
  EXPECT_EQ(saved->characters.at(0).stageClears.at(4001), 1);
}

// What an entry costs a character with a reduction of its costs, as the
// client reckons it: a hundredth of the cost times the reduction, halves to
// the even neighbour; no reduction below 1; nothing for a field without a cost.
TEST(VitalityRulesTest, AReductionTakesItsShareOfTheCostRoundedHalfToEven) {
  struct Case {
    int32_t cost, reduce, charged;
  };
  const Case cases[] = {{5, 50, 2}, {5, 70, 4}, {7, 50, 4}, {3, 50, 2}, {1, 50, 0},
                        {10, 50, 5}, {5, 0, 5}, {5, -20, 5}, {5, 100, 5}, {5, 200, 10}};
  for (const Case& k : cases) {
    standins::VitalityRules rules;
    rules.costs = {{4001, k.cost}};
    rules.reduce = k.reduce;
    EXPECT_EQ(rules.Cost(4001), k.charged) << k.cost << " at " << k.reduce;
    EXPECT_EQ(rules.Cost(4002), 0);
  }
}

// Each mode's entry takes its field's cost before its answer and tells the
// points left (the avatar's Vp, PLAYER_VP with the seconds to the next
// point); an entry the character cannot pay is refused with NotEnoughVp and
// uses nothing: the floor, the dungeon's day, the raid's entry, the arena's.
TEST_F(StandInModesTest, TheModesEntriesTakeTheirVitalityAndOneTheCharacterCannotPayIsRefused) {
  StopWorld();
  // A floor (10) and the dungeon (6) leave 4: the raid's 6 is too much, a bout's 4 not.
  m_settings.vitality.max = 20;
  m_settings.vitality.costs = {{4001, 10}, {9101, 6}, {3301, 6}, {80001, 4}};
  m_settings.vitality.regainSeconds = 3600;
  StartWorld();
  std::unique_ptr<Client> c;
  const std::vector<Message> selected = InTheField(c);
  const Message* told = Find(selected, Op::PLAYER_VP);
  ASSERT_NE(told, nullptr);
  EXPECT_EQ(protojson::Parse<NDPlayerVP>(told->body)->Vp, 20);
  EXPECT_EQ(protojson::Parse<NDPlayerVP>(told->body)->LeftSec, 0);  // at the maximum: nothing to come back
  EXPECT_EQ(Hero().vp, 20);

  c->Send(Op::STAGE_MODE_TRAIN, NDStageModeTrain{4001});
  const std::vector<Message> start = c->Until(Op::STAGE_MODE_TRAIN);
  ASSERT_EQ(Ops(start), (std::vector<Op>{Op::UPDATE_OBJECT, Op::PLAYER_VP, Op::STAGE_MODE_TRAIN}));
  EXPECT_NE(start[0].body.find("\"Vp\":10"), std::string::npos) << start[0].body;
  const auto vp = protojson::Parse<NDPlayerVP>(start[1].body);
  EXPECT_EQ(vp->Vp, 10);
  EXPECT_EQ(vp->LeftSec, 3600);
  EXPECT_EQ(Hero().vp, 10);
  Fight(*c, Op::STAGE_TRAIN_RESULT);
  Leave(*c);
  c->Send(Op::STAGE_MODE_WEEKDAY_START, NDWeekDayEnter{0});
  Fight(*c, Op::STAGE_MODE_WEEKDAY_RESULT);
  Leave(*c);
  EXPECT_EQ(Hero().vp, 4);
  EXPECT_EQ(Hero().modes.weekdayEntries, 1);

  // Too little for the floor again, and for the raid's entry; the bout's 4 are there.
  EXPECT_EQ(c->Ask(Op::STAGE_MODE_TRAIN, NDStageModeTrain{4001})->code, C(ErrorCode::NotEnoughVp));
  NDStageEntryInfo raid;
  raid.Leader = ObjectGuid(m_hero, HighId::Player).Full;
  raid.FieldId = 3301;
  EXPECT_EQ(c->Ask(Op::STAGE_ENTRY_READY, raid)->code, C(ErrorCode::NotEnoughVp));
  EXPECT_TRUE(Hero().modes.raidEntries.empty() || Hero().modes.raidEntries.at(3301) == 0);
  c->Send(Op::STAGE_MODE_ARENA_PREPARE, NDStageModeArenaPrepare{});
  ASSERT_EQ(c->Until(Op::STAGE_MODE_ARENA_PREPARE).back().code, 0);
  EXPECT_EQ(Hero().vp, 0);
  EXPECT_EQ(Hero().arena.entriesUsed, 1);
  EXPECT_EQ(c->Ask(Op::STAGE_MODE_ARENA_PREPARE, NDStageModeArenaPrepare{})->code, C(ErrorCode::NotEnoughVp));
  EXPECT_EQ(Hero().arena.entriesUsed, 1);
  EXPECT_EQ(Hero().stageClears.size(), 2u);  // the floor and the dungeon, nothing since

  // What the entries left outlives the world.
  std::string error;
  const auto saved = standins::StandInWorld::ReadAccount(m_dir.File("world.json"), "acc-1", &error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->characters.at(0).vp, 0);
}

// The shop's vitality potions, bought for gold and drunk one or two at a
// time: the points of each come back, told before the use's answer, up to the
// maximum; the potions are gone.
TEST_F(StandInModesTest, VitalityPotionsFromTheShopGiveBackTheirPointsUpToTheMaximum) {
  StopWorld();
  m_settings.vitality.max = 150;
  m_settings.vitality.costs = {{4001, 130}};
  m_settings.vitality.regainSeconds = 3600;
  StartWorld();
  std::unique_ptr<Client> c;
  InTheField(c);
  c->Send(Op::STAGE_MODE_TRAIN, NDStageModeTrain{4001});
  Fight(*c, Op::STAGE_TRAIN_RESULT);
  Leave(*c);
  ASSERT_EQ(Hero().vp, 20);
  const int32_t gold = Hero().gold;
  auto potion = [&]() -> std::optional<standins::WorldItem> {
    for (const standins::WorldItem& i : Hero().items.items)
      if (i.tableId == 10001) return i;
    return std::nullopt;
  };
  for (int k = 0; k < 5; ++k) {
    c->Send(Op::SHOP_BUY, NDShopBuy{16008, false, 0, true});
    ASSERT_EQ(c->Until(Op::SHOP_BUY).back().code, 0);
  }
  EXPECT_EQ(Hero().gold, gold - 500);
  ASSERT_TRUE(potion());
  EXPECT_EQ(potion()->stack, 5);
  struct Drink {
    int32_t amount;  // the potions drunk at once, 40 points each
    int32_t vp;      // the points held after it
    int32_t left;    // the seconds to the next point
  };
  for (const Drink& d : {Drink{1, 60, 3600}, Drink{2, 140, 3600}, Drink{2, 150, 0}}) {
    SCOPED_TRACE(d.vp);
    c->Send(Op::USE_ITEM_CONSUME, NDItemUse{potion()->slot, 10001, d.amount});
    const std::vector<Message> used = c->Until(Op::USE_ITEM_CONSUME);
    ASSERT_EQ(used.back().code, 0);
    const Message* told = Find(used, Op::PLAYER_VP);
    ASSERT_NE(told, nullptr) << "the points are told before the answer";
    EXPECT_EQ(protojson::Parse<NDPlayerVP>(told->body)->Vp, d.vp);
    EXPECT_LE(protojson::Parse<NDPlayerVP>(told->body)->LeftSec, d.left);
    EXPECT_EQ(Hero().vp, d.vp);
  }
  EXPECT_FALSE(potion()) << "all drunk";
  // Another item's use gives no vitality.
  const int32_t before = Hero().vp;
  for (const standins::WorldItem& i : Hero().items.items)
    if (i.tableId == 14004) {
      c->Send(Op::USE_ITEM_CONSUME, NDItemUse{i.slot, 14004, 1});
      EXPECT_EQ(Find(c->Until(Op::USE_ITEM_CONSUME), Op::PLAYER_VP), nullptr);
      break;
    }
  EXPECT_EQ(Hero().vp, before);
}

// A potion drunk while points are coming back: the points that came back
// since the world last looked count, and the potion's come on top of them.
// The world's clock, which looks by itself, does not run here: the bout's
// entry is the last look before the drink.
TEST_F(StandInModesTest, AVitalityPotionsPointsComeOnTopOfThoseThatCameBackSinceTheLastLook) {
  StopWorld();
  m_settings.vitality.max = 100;
  m_settings.vitality.costs = {{80001, 50}};
  m_settings.vitality.regainSeconds = 0.1;
  m_settings.battleTickSeconds = 3600;
  StartWorld();
  std::unique_ptr<Client> c;
  InTheField(c);
  c->Send(Op::SHOP_BUY, NDShopBuy{16008, false, 0, true});
  ASSERT_EQ(c->Until(Op::SHOP_BUY).back().code, 0);
  c->Send(Op::STAGE_MODE_ARENA_PREPARE, NDStageModeArenaPrepare{});
  ASSERT_EQ(c->Until(Op::STAGE_MODE_ARENA_PREPARE).back().code, 0);
  ASSERT_EQ(Hero().vp, 50);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // five points at least
  int32_t slot = 0;
  for (const standins::WorldItem& i : Hero().items.items)
    if (i.tableId == 10001) slot = i.slot;
  ASSERT_NE(slot, 0);
  c->Send(Op::USE_ITEM_CONSUME, NDItemUse{slot, 10001, 1});
  const std::vector<Message> used = c->Until(Op::USE_ITEM_CONSUME);
  ASSERT_EQ(used.back().code, 0);
  const Message* told = Find(used, Op::PLAYER_VP);
  ASSERT_NE(told, nullptr);
  const int32_t vp = protojson::Parse<NDPlayerVP>(told->body)->Vp;
  EXPECT_GE(vp, 50 + 5 + 40);
  EXPECT_LE(vp, 100);
  EXPECT_EQ(Hero().vp, vp);
}

// A point comes back every interval of the wall clock, told by PLAYER_VP as it
// comes (with the seconds to the next, none at the maximum), up to the
// maximum; what came back while the character was away shows at its next
// selection.
TEST_F(StandInModesTest, VitalityComesBackAPointAnIntervalUpToTheMaximum) {
  StopWorld();
  m_settings.vitality.max = 12;
  m_settings.vitality.costs = {{4001, 10}};
  m_settings.vitality.regainSeconds = 0.2;
  StartWorld();
  std::unique_ptr<Client> c;
  InTheField(c);
  c->Send(Op::STAGE_MODE_TRAIN, NDStageModeTrain{4001});  // 12 - 10
  c->Until(Op::LOAD_FIELD);
  std::vector<int32_t> points;
  int32_t leftAtTheTop = -1;
  while (points.empty() || points.back() < 12) {
    const auto m = c->Receive();
    ASSERT_TRUE(m);
    if (m->op != Op::PLAYER_VP) continue;
    const auto vp = protojson::Parse<NDPlayerVP>(m->body);
    points.push_back(vp->Vp);
    leftAtTheTop = vp->LeftSec;
    if (vp->Vp < 12) {
      EXPECT_EQ(vp->LeftSec, 1) << vp->Vp;  // a fifth of a second, counted as a whole one
    }
  }
  // A point a message as they come (two at once only when the clock was held
  // up), from 3 up to the maximum.
  ASSERT_FALSE(points.empty());
  EXPECT_GE(points.front(), 3);
  EXPECT_LE(points.front(), 4);
  for (size_t k = 1; k < points.size(); ++k) EXPECT_GT(points[k], points[k - 1]);
  EXPECT_GE(points.size(), 5u);
  EXPECT_EQ(leftAtTheTop, 0);
  EXPECT_EQ(Hero().vp, 12);

  // Away, the points come back all the same.
  c->Send(Op::LOAD_FIELD_OK, NDLoadFieldOK{4001});
  c->Send(Op::GAME_DECK_CHOICE, NDGameDeckChoice{"1"});
  c->Until(Op::PHASE_START_SEQUENCE);
  c->SendBody(Op::GAME_GIVEUP, "");
  c->Until(Op::STAGE_TRAIN_RESULT);
  Leave(*c);
  c->Send(Op::STAGE_MODE_TRAIN, NDStageModeTrain{4001});
  c->Until(Op::STAGE_MODE_TRAIN);
  c.reset();
  StopWorld();
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  StartWorld();
  const std::vector<Message> again = InTheField(c);
  const auto back = protojson::Parse<NDPlayerVP>(Find(again, Op::PLAYER_VP)->body);
  EXPECT_GE(back->Vp, 2 + 3);  // at least three points in 0.7 s
  EXPECT_LE(back->Vp, 12);
}

TEST_F(StandInModesTest, TheWeekdayDungeonTakesOneEntryADayAndItsHarderDungeonsWaitForTheEasierOne) {
  std::unique_ptr<Client> c;
  InTheField(c);
  const auto day = protojson::Parse<NDWeekDayInfo>(c->AskEmpty(Op::STAGE_MODE_WEEKDAY)->body);
  ASSERT_TRUE(day);
  EXPECT_GE(day->Day, 1);
  EXPECT_LE(day->Day, 7);
  EXPECT_EQ(day->EnterCount, 0);
  // The start has no answer of its own: its refusals come as the day's information's.
  for (const auto& [difficulty, code] : std::vector<std::pair<int32_t, ErrorCode>>{
           {1, ErrorCode::WeekDay_NeedClear}, {3, ErrorCode::WeekDay_Error}, {-1, ErrorCode::WeekDay_Error}}) {
    const auto refused = c->Ask(Op::STAGE_MODE_WEEKDAY_START, NDWeekDayEnter{difficulty});
    ASSERT_TRUE(refused) << difficulty;
    EXPECT_EQ(refused->op, Op::STAGE_MODE_WEEKDAY) << difficulty;
    EXPECT_EQ(refused->code, C(code)) << difficulty;
    const auto record = protojson::Parse<NDWeekDayInfo>(refused->body);  // with the day's record
    ASSERT_TRUE(record) << difficulty;
    EXPECT_EQ(record->Day, day->Day);
  }

  c->Send(Op::STAGE_MODE_WEEKDAY_START, NDWeekDayEnter{0});
  const std::vector<Message> fight = Fight(*c, Op::STAGE_MODE_WEEKDAY_RESULT);
  const auto result = protojson::Parse<NDWeekDayResult>(fight.back().body);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Success);
  EXPECT_EQ(result->Gold, 100);
  ASSERT_EQ(result->RewardLists.size(), 1u);
  EXPECT_EQ(result->RewardLists[0].RewardItem, 14101);  // the Normal dungeon's reward
  EXPECT_EQ(Hero().stageClears.at(9101), 1);
  EXPECT_EQ(Hero().gold, 2100);
  Leave(*c);

  // One entry a day: the next start is refused, cleared Normal or not.
  EXPECT_EQ(c->Ask(Op::STAGE_MODE_WEEKDAY_START, NDWeekDayEnter{1})->code, C(ErrorCode::WeekDay_OverEntrance));
  EXPECT_EQ(protojson::Parse<NDWeekDayInfo>(c->AskEmpty(Op::STAGE_MODE_WEEKDAY)->body)->EnterCount, 1);
}

TEST_F(StandInModesTest, ARaidWonPaysItsPointsWhichPlaceTheCharacterInTheRaidRanking) {
  // A world whose raid takes one entry a day.
  StopWorld();
  m_settings.modes.raids.at(0).entriesPerDay = 1;
  StartWorld();
  std::unique_ptr<Client> c;
  InTheField(c);
  const auto info = protojson::Parse<NDStageModeRaid>(c->AskEmpty(Op::STAGE_RAID_INFO)->body);
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->SeasonOpen);
  EXPECT_GT(info->LeftSeconds, 0);
  ASSERT_EQ(info->Raids.size(), 1u);
  EXPECT_EQ(info->Raids[0].FieldId, 3301);
  EXPECT_EQ(info->Raids[0].Count, 0);
  // No points, no ranking reward.
  EXPECT_EQ(c->AskEmpty(Op::REWARD_RAID)->code, C(ErrorCode::NotExistReward));

  Enter(*c, 3301, m_hero);
  const std::vector<Message> fight = Fight(*c, Op::STAGE_RAID_RESULT);
  const auto result = protojson::Parse<NDRaidResult>(fight.back().body);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Success);
  EXPECT_EQ(result->Score, 100);
  EXPECT_EQ(result->SuccessCount, 1);
  EXPECT_EQ(result->AccumScore, 100);
  ASSERT_EQ(result->RewardLists.size(), 1u);
  EXPECT_EQ(result->RewardLists[0].RewardItem, 14103);
  EXPECT_EQ(Hero().modes.raidEntries.at(3301), 1);
  Leave(*c);

  // Today's one entry is used.
  NDStageEntryInfo again;
  again.Leader = ObjectGuid(m_hero, HighId::Player).Full;
  again.FieldId = 3301;
  EXPECT_EQ(c->Ask(Op::STAGE_ENTRY_READY, again)->code, C(ErrorCode::InvalidRequire));
  EXPECT_EQ(protojson::Parse<NDStageModeRaid>(c->AskEmpty(Op::STAGE_RAID_INFO)->body)->Raids.at(0).Count, 1);

  const auto rank = protojson::Parse<NDRankRaid>(c->AskEmpty(Op::RANK_RAID)->body);
  ASSERT_TRUE(rank);
  EXPECT_EQ(rank->Score, 100);
  EXPECT_EQ(rank->Kills, 1);
  EXPECT_GT(rank->Ranking, 0);
  EXPECT_EQ(rank->TopRanks.at(static_cast<size_t>(rank->Ranking - 1)).Name, "Hero");
  EXPECT_TRUE(rank->CanReward && rank->CanRiseReward);
  EXPECT_EQ(c->AskEmpty(Op::REWARD_RAID)->code, 0);
  EXPECT_EQ(c->AskEmpty(Op::REWARD_RAID)->code, C(ErrorCode::DoneReward));
  EXPECT_EQ(c->AskEmpty(Op::REWARD_RAID_RISE)->code, 0);
  const auto mails = m_world->Social().characters.at(m_hero).mails;
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0].itemId, 14103);
  EXPECT_EQ(mails[0].itemCount, 2);
  EXPECT_EQ(mails[1].itemId, 14101);
  EXPECT_EQ(mails[1].itemCount, 3);
}

TEST_F(StandInModesTest, AWhisperToTheSecondPlayerBringsHerChallengeAndTheDropCommandBreaksTheConnection) {
  std::unique_ptr<Client> c;
  InTheField(c);
  const uint32_t mira = m_settings.social.other.playerId;
  NDPvp yes;
  yes.TargetId = ObjectGuid(mira, HighId::Player).Full;
  // No challenge, no duel.
  EXPECT_EQ(c->Ask(Op::PVP_REQUEST_ACCEPT, yes)->code, C(ErrorCode::Pvp_Error));

  NDChatReponse whisper;
  whisper.ChatType = 2;
  whisper.Message = "a duel?";
  whisper.Chatter = "Mira";
  EXPECT_EQ(c->Ask(Op::CHAT_MESSAGE, whisper)->op, Op::CHAT_MESSAGE);
  const auto challenge = c->Receive();
  ASSERT_TRUE(challenge);
  ASSERT_EQ(challenge->op, Op::PVP_REQUEST);
  const auto request = protojson::Parse<NDPvp>(challenge->body);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->Sender, "Mira");
  EXPECT_EQ(request->SenderId, ObjectGuid(mira, HighId::Player).Full);
  EXPECT_EQ(request->TargetId, ObjectGuid(m_hero, HighId::Player).Full);
  NDPvp someoneElse = yes;
  someoneElse.TargetId = ObjectGuid(4242, HighId::Player).Full;
  EXPECT_EQ(c->Ask(Op::PVP_REQUEST_ACCEPT, someoneElse)->code, C(ErrorCode::Pvp_Error));

  const auto accepted = c->Ask(Op::PVP_REQUEST_ACCEPT, yes);
  ASSERT_TRUE(accepted && accepted->code == 0);
  EXPECT_EQ(protojson::Parse<NDPvpUserInfo>(accepted->body)->Name, "Mira");
  // The duel's field loads once the entrance has counted down; given up, it is lost.
  const auto load = protojson::Parse<NDLoadField>(c->Until(Op::LOAD_FIELD).back().body);
  ASSERT_TRUE(load);
  EXPECT_EQ(load->FieldId, 5001);
  c->Send(Op::LOAD_FIELD_OK, NDLoadFieldOK{5001});
  c->Send(Op::GAME_DECK_CHOICE, NDGameDeckChoice{"1"});
  c->Until(Op::PHASE_START_SEQUENCE);
  c->SendBody(Op::GAME_GIVEUP, "");
  const auto lost = protojson::Parse<NDPvpResult>(c->Until(Op::STAGE_PVP_RESULT).back().body);
  ASSERT_TRUE(lost);
  EXPECT_FALSE(lost->IsWin);
  EXPECT_EQ(lost->Lose, 1);
  EXPECT_EQ(lost->GainScore, -5);
  EXPECT_EQ(Hero().modes.duelLosses, 1);
  EXPECT_EQ(Hero().modes.duelScore, 0);  // no score below zero
  Leave(*c);
  // The challenge was taken.
  EXPECT_EQ(c->Ask(Op::PVP_REQUEST_ACCEPT, yes)->code, C(ErrorCode::Pvp_Error));

  // The drop command: a frame that does not read, and nothing after it.
  c->Send(Op::CHAT_MESSAGE, NDChat{1, "/disconnect"});
  EXPECT_FALSE(c->Receive());
  // The character comes back on a new connection.
  std::unique_ptr<Client> again;
  const std::vector<Message> selected = InTheField(again);
  EXPECT_NE(Find(selected, Op::LOAD_FIELD), nullptr);
  EXPECT_EQ(Hero().modes.duelLosses, 1);
}

}  // namespace
