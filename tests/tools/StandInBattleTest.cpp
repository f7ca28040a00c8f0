// The stand-in world's stages over real loopback TCP: the entry from the open
// field, a fight by its script's rules (hand, MP, cost, damage, the
// monsters' attacks on the clock), its result with the clear record, and the
// way back; and the fight scripts' own reading.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "FightScript.h"
#include "SampleWorld.h"
#include "SessionKeys.h"
#include "StandInWorld.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "support/EngineTest.h"
#include "support/StandInGameServer.h"
#include "tools/WorldClient.h"

namespace {

using testsupport::StandInGameServer;

using standintest::Message;
using Player = standintest::Client;

constexpr const char* kSecret = "a secret of the battle tests";
constexpr int32_t kStage = 2101;

// A fight whose clock stays still unless `quick`: no card dealt, no attack.
std::string FightText(bool quick) {
  return std::string("stage 2101\nstart 10 0 4\nphase 3\navatar hp 40\nmp 20 max 40\n") +
         (quick ? "hand 2 max 3 deal 0.05\n" : "hand 2 max 3 deal 100\n") +
         "card 5001 cost 10 spell 51001 damage 30\n"
         "card 5102 cost 9 spell 51102 damage 20 aura 61102 for 0.1\n"
         "deck 5001 5102 5001 5001\n" +
         (quick ? "monster 3001 10 0 12 hp 50 attack 15 spell 53001 every 0.05\n"
                : "monster 3001 10 0 12 hp 50 attack 15 spell 53001 every 100\n") +
         "reward gold 120 exp 40 stars 3\n";
}

class StandInBattleTest : public ::testing::Test {
 protected:
  void Make(bool quick) { MakeFight(FightText(quick)); }
  void MakeFight(const std::string& text) {
    std::string error;
    auto fight = standins::FightScript::Parse(text, error);
    ASSERT_TRUE(fight) << error;
    m_server = std::make_unique<StandInGameServer>();
    standins::WorldSettings s = standins::SampleWorldSettings();
    s.sessionSecret = kSecret;
    s.stateFile = m_dir.File("world.json");
    s.fights = {*fight};
    s.battleTickSeconds = 0.01;
    m_world = std::make_unique<standins::StandInWorld>(*m_server, s);
  }
  void TearDown() override {
    if (m_world) m_world->StopClock();
    m_server.reset();
    m_world.reset();
  }
  // Logged in, a character made and standing in the open field.
  std::unique_ptr<Player> InTheField() {
    auto p = std::make_unique<Player>(m_server->port());
    NDLogin l;
    l.Id = "acc-1";
    l.SessionKey = standins::SessionKeys(kSecret).Issue("acc-1");
    p->Send(OperationCode::LOGIN_AUTH, l);
    EXPECT_EQ(p->Receive()->op, OperationCode::LOGIN_RESULT);
    p->Send(OperationCode::PLAYER_CREATE, NDPlayerCreate{"Hero", 1});
    m_hero = protojson::Parse<PlayerDispData>(p->Receive()->body)->PlayerId;
    p->Send(OperationCode::PLAYER_SELECT, NDPlayerSelect{m_hero, 0});
    p->Until(OperationCode::LOAD_FIELD);
    p->Send(OperationCode::LOAD_FIELD_OK, NDLoadFieldOK{1001});
    p->Receive();
    p->Receive();
    NDMoveStop stop;
    stop.Pos = GPosition(7, 0, 9, 1.5f);
    p->Send(OperationCode::MOVE_STOP, stop);
    p->Receive();
    return p;
  }
  // Entered the stage: loaded, the objects made, the deck chosen. With
  // `choiceSent`, the time just before the deck's choice is written (the
  // stand-in starts the fight's clock when it reads the choice).
  std::vector<Message> Enter(Player& p, std::chrono::steady_clock::time_point* choiceSent = nullptr) {
    NDStageEntryInfo ready;
    ready.Leader = ObjectGuid(m_hero, HighId::Player).Full;
    ready.FieldId = kStage;
    p.Send(OperationCode::STAGE_ENTRY_READY, ready);
    std::vector<Message> seen = p.Until(OperationCode::STAGE_ENTRY_UPDATE);
    p.SendBody(OperationCode::STAGE_ENTRY_START, "");
    auto more = p.Until(OperationCode::LOAD_FIELD);
    seen.insert(seen.end(), more.begin(), more.end());
    p.Send(OperationCode::LOAD_FIELD_OK, NDLoadFieldOK{kStage});
    seen.push_back(*p.Receive());
    seen.push_back(*p.Receive());
    if (choiceSent) *choiceSent = std::chrono::steady_clock::now();
    p.Send(OperationCode::GAME_DECK_CHOICE, NDGameDeckChoice{"deck-1"});
    more = p.Until(OperationCode::PHASE_START_SEQUENCE);
    seen.insert(seen.end(), more.begin(), more.end());
    return seen;
  }
  uint64_t Monster(const std::vector<Message>& seen) const {
    for (const Message& m : seen)
      if (auto objects = protojson::Parse<NDUpdateObject>(m.body); objects && m.op == OperationCode::CREATE_OBJECT)
        for (const auto& [id, bag] : objects->Objects)
          if (ObjectGuid(id).ObjectType() == ObjectTypeId::Monster) return id;
    return 0;
  }
  // The monsters the messages made, in the order they came.
  static std::vector<uint64_t> Monsters(const std::vector<Message>& seen) {
    std::vector<uint64_t> out;
    for (const Message& m : seen) {
      if (m.op != OperationCode::CREATE_OBJECT) continue;
      const boost::json::value created = boost::json::parse(m.body);
      for (const auto& entry : created.at("Objects").as_object())
        if (const uint64_t id = std::stoull(std::string(entry.key()));
            ObjectGuid(id).ObjectType() == ObjectTypeId::Monster)
          out.push_back(id);
    }
    return out;
  }
  NDCardUse Use(Player& p, uint32_t card) {
    NDCardUse use;
    use.ObjectId = ObjectGuid(m_hero, HighId::Player).Full;
    use.CardId = card;
    p.Send(OperationCode::CARD_USE, use);
    auto seen = p.Until(OperationCode::CARD_USE);
    return protojson::Parse<NDCardUse>(seen.back().body).value_or(NDCardUse{});
  }

  testsupport::TempDir m_dir;
  std::unique_ptr<StandInGameServer> m_server;
  std::unique_ptr<standins::StandInWorld> m_world;
  uint32_t m_hero = 0;
};

TEST_F(StandInBattleTest, AStageIsEnteredFoughtByTheRulesOfItsScriptWonRecordedAndLeft) {
  Make(false);
  auto p = InTheField();
  const std::vector<Message> entry = Enter(*p);
  EXPECT_EQ(Ops(entry), (std::vector<OperationCode>{
                            OperationCode::STAGE_ENTRY_READY, OperationCode::STAGE_ENTRY_UPDATE,
                            OperationCode::STAGE_ENTRY_START, OperationCode::LOAD_FIELD, OperationCode::CREATE_OBJECT,
                            OperationCode::CREATE_OBJECT, OperationCode::GAME_DECK_CHOICE, OperationCode::GAME_START,
                            OperationCode::GAME_CARD_LIST, OperationCode::PHASE_START,
                            OperationCode::PHASE_START_SEQUENCE}));
  EXPECT_EQ(protojson::Parse<NDStageEntryUpdate>(Find(entry, OperationCode::STAGE_ENTRY_UPDATE)->body)->EntryStep, 1);
  const auto load = protojson::Parse<NDLoadField>(Find(entry, OperationCode::LOAD_FIELD)->body);
  EXPECT_EQ(load->FieldId, kStage);
  EXPECT_EQ(load->Pos, GPosition(10, 0, 4, 0));
  // The own character comes with the script's HP and MP, its MP's interval and its school.
  {
    const boost::json::value created = boost::json::parse(Find(entry, OperationCode::CREATE_OBJECT)->body);
    const boost::json::object& objects = created.at("Objects").as_object();
    ASSERT_EQ(objects.size(), 1u);
    const auto me = protojson::Parse<GPlayerData>(boost::json::serialize(objects.begin()->value()));
    ASSERT_TRUE(me);
    EXPECT_EQ(me->HpMax, 40);
    EXPECT_EQ(me->MpMax, 40);
    EXPECT_EQ(me->RegenMP, 1000);  // "every 1" second
    EXPECT_NE(me->School, 0);
  }
  const auto list = protojson::Parse<NDGameCardList>(Find(entry, OperationCode::GAME_CARD_LIST)->body);
  EXPECT_EQ(list->CardCount, 4);
  EXPECT_EQ(list->Cards, (std::vector<uint32_t>{5001, 5102}));
  EXPECT_EQ(list->NextCardId, 5001u);
  EXPECT_EQ(protojson::Parse<NDPhaseStartSequence>(entry.back().body)->Id, 3);
  const uint64_t goblin = Monster(entry);
  ASSERT_NE(goblin, 0u);

  // The rules: a card not in the hand, a second card before the first was
  // aimed, a card dearer than the MP left are refused; the cost is paid.
  EXPECT_FALSE(Use(*p, 5003).IsSucc);
  EXPECT_TRUE(Use(*p, 5001).IsSucc);
  EXPECT_FALSE(Use(*p, 5102).IsSucc);
  EXPECT_NE(m_world->Characters("acc-1").at(0).fieldId, kStage);  // the open field stays the character's
  // Moves in the battle field are answered; the saved place stays where the
  // character left the open field, in the world and in its file.
  NDMoveTo walk;
  walk.CurrentPos = GPosition(10, 0, 4, 0);
  walk.Destination = GPosition(11, 0, 6, 0);
  p->Send(OperationCode::MOVE_TO_LOCATION, walk);
  p->Until(OperationCode::MOVE_TO_LOCATION);
  NDMoveStop halt;
  halt.Pos = GPosition(11, 0, 6, 0.5f);
  p->Send(OperationCode::MOVE_STOP, halt);
  p->Until(OperationCode::MOVE_STOP);
  const standins::WorldCharacter place = m_world->Characters("acc-1").at(0);
  EXPECT_EQ(GPosition(place.x, place.y, place.z, place.heading), GPosition(7, 0, 9, 1.5f));
  {
    std::string error;
    const auto file = standins::StandInWorld::ReadAccount(m_dir.File("world.json"), "acc-1", &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(GPosition(file->characters.at(0).x, file->characters.at(0).y, file->characters.at(0).z,
                        file->characters.at(0).heading),
              GPosition(7, 0, 9, 1.5f));
  }
  NDCardUseControl aim;
  aim.TargetId = goblin;
  p->Send(OperationCode::CARD_USE_CONTROL, aim);
  auto hit = p->Until(OperationCode::UPDATE_OBJECT);
  EXPECT_EQ(Ops(hit), (std::vector<OperationCode>{OperationCode::CARD_USE_CONTROL, OperationCode::GAME_SELECT_TARGET,
                                                  OperationCode::SPELL_CAST, OperationCode::SPELL_FIRE,
                                                  OperationCode::SPELL_DAMAGE, OperationCode::UPDATE_OBJECT}));
  EXPECT_EQ(protojson::Parse<NDGameSelectTarget>(Find(hit, OperationCode::GAME_SELECT_TARGET)->body)->ObjectId, goblin);
  const auto damage = protojson::Parse<NDDamage>(Find(hit, OperationCode::SPELL_DAMAGE)->body);
  EXPECT_EQ(damage->Target, goblin);
  EXPECT_EQ(damage->Damage, 30);
  EXPECT_NE(hit.back().body.find("\"Hp\":20"), std::string::npos) << hit.back().body;
  // 10 MP left of 20: War Cry (9) may be played, then nothing (1 MP).
  EXPECT_TRUE(Use(*p, 5102).IsSucc);
  p->Send(OperationCode::CARD_USE_CONTROL, aim);
  auto last = p->Until(OperationCode::SATGE_LOG_UPDATE);
  EXPECT_EQ(Find(last, OperationCode::AURA_ADD), nullptr);  // the goblin fell to it
  const auto result = protojson::Parse<NDGameResult>(Find(last, OperationCode::GAME_RESULT)->body);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Success);
  EXPECT_EQ(result->Gold, 120);
  EXPECT_NE(Find(last, OperationCode::PHASE_END), nullptr);
  // The reward is the character's before its result shows: the gold, and the
  // experience through the level table (20 a level at first: 40 pass two).
  const standins::WorldCharacter rewarded = m_world->Characters("acc-1").at(0);
  EXPECT_EQ(rewarded.gold, 2000 + 120);
  EXPECT_EQ(rewarded.level, 3);
  EXPECT_EQ(rewarded.exp, 0);
  EXPECT_TRUE(result->LevelUp);
  const Message* reward = nullptr;
  for (const Message& m : last)
    if (m.op == OperationCode::UPDATE_OBJECT && m.body.find("\"Level\"") != std::string::npos) reward = &m;
  ASSERT_NE(reward, nullptr);
  EXPECT_LT(reward - last.data(), Find(last, OperationCode::GAME_RESULT) - last.data());
  EXPECT_NE(reward->body.find("\"Gold\":2120,\"Level\":3,\"Exp\":0"), std::string::npos) << reward->body;
  const auto clear = protojson::Parse<NDStageClearUpdate>(last.back().body);
  ASSERT_TRUE(clear && clear->Info);
  EXPECT_EQ(clear->Info->FieldId, kStage);
  EXPECT_EQ(clear->Info->ClearCount, 1);
  EXPECT_EQ(m_world->Characters("acc-1").at(0).stageClears.at(kStage), 1);

  // The way back: the open field, where the character entered the stage.
  p->SendBody(OperationCode::LEAVE_BATTLE_FIELD, "");
  const auto back = protojson::Parse<NDLoadField>(p->Until(OperationCode::LOAD_FIELD).back().body);
  EXPECT_EQ(back->FieldId, 1001);
  EXPECT_EQ(back->Pos, GPosition(7, 0, 9, 1.5f));
  p->Send(OperationCode::LOAD_FIELD_OK, NDLoadFieldOK{1001});
  // The avatar again, with its bag.
  const auto avatar = protojson::Parse<NDUpdateObject>(p->Receive()->body);
  ASSERT_TRUE(avatar);
  EXPECT_EQ(avatar->Objects.begin()->first, ObjectGuid(m_hero, HighId::Player).Full);
  EXPECT_EQ(avatar->Objects.size(), 1 + m_world->Characters("acc-1").at(0).items.items.size());

  // A second clear counts on; the record outlives the world.
  Enter(*p);
  EXPECT_TRUE(Use(*p, 5001).IsSucc);
  p->Send(OperationCode::CARD_USE_CONTROL, aim);
  EXPECT_TRUE(Use(*p, 5102).IsSucc);
  p->Send(OperationCode::CARD_USE_CONTROL, aim);
  const auto again = p->Until(OperationCode::SATGE_LOG_UPDATE);
  EXPECT_TRUE(protojson::Parse<NDGameResult>(Find(again, OperationCode::GAME_RESULT)->body)->Success);
  EXPECT_EQ(protojson::Parse<NDStageClearUpdate>(again.back().body)->Info->ClearCount, 2);
  std::string error;
  const auto saved = standins::StandInWorld::ReadAccount(m_dir.File("world.json"), "acc-1", &error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->characters.at(0).stageClears.at(kStage), 2);
  EXPECT_EQ(saved->characters.at(0).level, 5);  // and the levels with it

  // The next selection of the character brings its clear records along.
  Player next(m_server->port());
  NDLogin l;
  l.Id = "acc-1";
  l.SessionKey = standins::SessionKeys(kSecret).Issue("acc-1");
  next.Send(OperationCode::LOGIN_AUTH, l);
  next.Receive();
  next.Send(OperationCode::PLAYER_SELECT, NDPlayerSelect{m_hero, 0});
  const auto selected = next.Until(OperationCode::LOAD_FIELD);
  const Message* logs = Find(selected, OperationCode::STAGE_LOG_INFO);
  ASSERT_NE(logs, nullptr);
  const auto info = protojson::Parse<NDStageClear>(logs->body);
  ASSERT_EQ(info->Logs.size(), 1u);
  EXPECT_EQ(info->Logs[0].FieldId, kStage);
  EXPECT_EQ(info->Logs[0].ClearCount, 2);
  EXPECT_EQ(info->Logs[0].Score, 3);
}

TEST_F(StandInBattleTest, TheClockDealsCardsTheMonstersAttackAndAFallenAvatarGivesUpToALostResult) {
  Make(true);
  auto p = InTheField();
  const std::vector<Message> entry = Enter(*p);
  // Dealt up to the hand's maximum and no further; MP unchanged without regen.
  std::vector<Message> fight = p->Until(OperationCode::CARD_ADD_TO_HANDS);
  const auto dealt = protojson::Parse<NDCardAddToHands>(fight.back().body);
  EXPECT_EQ(dealt->Cards, std::vector<uint32_t>{5001});
  // The goblin hits 15 a time: 40, 25, 10, 0.
  std::vector<std::string> hp;
  while (auto m = p->Receive()) {
    fight.push_back(*m);
    if (m->op == OperationCode::UPDATE_OBJECT && m->body.find("\"Hp\"") != std::string::npos) hp.push_back(m->body);
    if (hp.size() == 3) break;
  }
  ASSERT_EQ(hp.size(), 3u);
  EXPECT_NE(hp.back().find("\"Hp\":0"), std::string::npos) << hp.back();
  int deals = 0;
  for (const Message& m : fight) deals += m.op == OperationCode::CARD_ADD_TO_HANDS;
  EXPECT_EQ(deals, 1);  // 2 + 1 = the hand's 3
  const auto attack = protojson::Parse<NDDamage>(Find(fight, OperationCode::SPELL_DAMAGE)->body);
  EXPECT_EQ(attack->Attacker, Monster(entry));
  EXPECT_EQ(attack->Target, ObjectGuid(m_hero, HighId::Player).Full);
  // Fallen: the fight waits; a card is refused, the give-up ends it as lost.
  EXPECT_FALSE(Use(*p, 5001).IsSucc);
  p->SendBody(OperationCode::GAME_GIVEUP, "");
  const auto end = p->Until(OperationCode::GAME_RESULT);
  EXPECT_NE(Find(end, OperationCode::GAME_GIVEUP), nullptr);
  const auto result = protojson::Parse<NDGameResult>(end.back().body);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->Success);
  EXPECT_EQ(result->Gold, 0);
  EXPECT_FALSE(m_world->Characters("acc-1").at(0).stageClears.count(kStage));
  EXPECT_EQ(m_world->Characters("acc-1").at(0).gold, 2000);  // a lost stage gives nothing
  EXPECT_EQ(m_world->Characters("acc-1").at(0).level, 1);
  p->SendBody(OperationCode::LEAVE_BATTLE_FIELD, "");
  EXPECT_EQ(protojson::Parse<NDLoadField>(p->Until(OperationCode::LOAD_FIELD).back().body)->FieldId, 1001);
}

// A fight's prelude (a dialogue state) plays first: nothing is dealt and no
// monster attacks until, its time run, the fight's own phase begins.
TEST_F(StandInBattleTest, APreludeStatePlaysFirstAndTheFightsPhaseFollowsWhenItsTimeHasRun) {
  std::string error;
  auto fight = standins::FightScript::Parse(FightText(true) + "prelude 5 for 0.3\n", error);
  ASSERT_TRUE(fight) << error;
  m_server = std::make_unique<StandInGameServer>();
  standins::WorldSettings s = standins::SampleWorldSettings();
  s.sessionSecret = kSecret;
  s.fights = {*fight};
  s.battleTickSeconds = 0.01;
  m_world = std::make_unique<standins::StandInWorld>(*m_server, s);
  auto p = InTheField();
  // The prelude's time runs from the deck's choice.
  std::chrono::steady_clock::time_point started;
  const std::vector<Message> entry = Enter(*p, &started);
  EXPECT_EQ(protojson::Parse<NDPhaseStartSequence>(entry.back().body)->Id, 5);
  const std::vector<Message> prelude = p->Until(OperationCode::PHASE_START_SEQUENCE);
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
  ASSERT_FALSE(prelude.empty());
  EXPECT_EQ(protojson::Parse<NDPhaseStartSequence>(prelude.back().body)->Id, 3);
  for (const Message& m : prelude) {
    EXPECT_NE(m.op, OperationCode::CARD_ADD_TO_HANDS) << "dealt in the prelude";
    EXPECT_NE(m.op, OperationCode::SPELL_DAMAGE) << "attacked in the prelude";
  }
  // Then the clock runs: the quick goblin strikes.
  EXPECT_EQ(p->Until(OperationCode::SPELL_DAMAGE).back().op, OperationCode::SPELL_DAMAGE);
}

// A walk still under way in the open field when the stage starts sends no
// stop into the battle field (it would put the avatar back at the field's place).
TEST_F(StandInBattleTest, AWalkUnderWayWhenTheStageStartsSendsNoStopIntoTheBattle) {
  Make(false);
  auto p = InTheField();
  NDMoveTo walk;
  walk.CurrentPos = GPosition(7, 0, 9, 0);
  walk.Destination = GPosition(9, 0, 9, 0);  // 0.4 s at the walk's speed
  p->Send(OperationCode::MOVE_TO_LOCATION, walk);
  p->Until(OperationCode::MOVE_TO_LOCATION);
  for (const Message& m : Enter(*p)) EXPECT_NE(m.op, OperationCode::MOVE_STOP);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
  while (std::chrono::steady_clock::now() < until) {
    const auto m = p->ReceiveWithin(
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()));
    if (!m) break;
    EXPECT_NE(m->op, OperationCode::MOVE_STOP);
  }
}

// Three goblins that fall to one blow each or to three scratches, then after
// a title a golem that takes two blows; the clock deals nothing and nobody
// attacks.
constexpr const char* kThreeGoblinsThenAGolem =
    "stage 2101\nstart 10 0 4\nphase 3\navatar hp 40\nmp 40 max 40\nhand 7 max 7 deal 100\n"
    "card 5001 cost 5 spell 51001 damage 30\n"
    "card 5002 cost 0 spell 51002 damage 10\n"
    "deck 5002 5002 5001 5001 5001 5001 5001\n"
    "monster 3001 10 0 12 hp 30 attack 1 spell 53001 every 100\n"
    "monster 3001 12 0 13 hp 30 attack 1 spell 53001 every 100\n"
    "monster 3001 8 0 13 hp 30 attack 1 spell 53001 every 100\n"
    "wave 4 title 5 for 0.5\n"
    "monster 3002 11 0 12 hp 60 attack 1 spell 53001 every 100\n"
    "reward gold 120 exp 40 stars 3\n";

// A card aimed at a goblin that fell while the card was on its way (the
// target ring keeps a fallen target for a moment) goes to the next monster
// still standing; one aimed at nobody, or at an id of no monster, goes to the
// first one standing; every cast the server announces is fired, and the next
// card is taken. During the next wave's title no card is taken.
TEST_F(StandInBattleTest, ACardAimedAtAFallenMonsterHitsTheNextOneStanding) {
  MakeFight(kThreeGoblinsThenAGolem);
  auto p = InTheField();
  const uint64_t avatar = ObjectGuid(m_hero, HighId::Player).Full;
  std::vector<uint64_t> monsters = Monsters(Enter(*p));
  ASSERT_EQ(monsters.size(), 3u);
  // The control's answer whole: everything the server sent before the pong of
  // a ping sent after it.
  auto aim = [&](uint64_t named) {
    NDCardUseControl control;
    control.TargetId = named;
    p->Send(OperationCode::CARD_USE_CONTROL, control);
    p->SendPing();
    std::vector<Message> seen;
    while (auto m = p->Receive()) {
      if (m->sysOp == 2) break;
      seen.push_back(*m);
    }
    return seen;
  };
  // Every cast of the avatar's is followed by its fire or its cancel.
  auto castsLeftOpen = [&](const std::vector<Message>& seen) {
    int open = 0;
    for (size_t k = 0; k < seen.size(); ++k) {
      const auto cast = seen[k].op == OperationCode::SPELL_CAST ? protojson::Parse<NDSpellCast>(seen[k].body)
                                                                 : std::nullopt;
      if (!cast || cast->ObjectId != avatar) continue;
      bool ended = false;
      for (size_t j = k + 1; j < seen.size() && !ended; ++j) {
        if (seen[j].op == OperationCode::SPELL_FIRE)
          if (auto fire = protojson::Parse<NDSpellFire>(seen[j].body))
            ended = fire->ObjectId == avatar && fire->SpellId == cast->SpellId;
        if (seen[j].op == OperationCode::SPELL_CANCEL)
          if (auto cancel = protojson::Parse<NDSpellCancel>(seen[j].body))
            ended = cancel->ObjectId == avatar && cancel->SpellId == cast->SpellId;
      }
      open += !ended;
    }
    return open;
  };
  const uint64_t a = monsters[0], b = monsters[1], c = monsters[2];
  struct Shot {
    const char* what;
    uint64_t named;
    uint64_t hit;
    uint32_t card = 5001;
  };
  auto play = [&](const Shot& shot) {
    SCOPED_TRACE(shot.what);
    EXPECT_TRUE(Use(*p, shot.card).IsSucc);  // the card before left the server free for this one
    const std::vector<Message> seen = aim(shot.named);
    EXPECT_EQ(castsLeftOpen(seen), 0);
    const Message* damage = Find(seen, OperationCode::SPELL_DAMAGE);
    EXPECT_NE(damage, nullptr);
    if (damage) {
      EXPECT_EQ(protojson::Parse<NDDamage>(damage->body)->Target, shot.hit);
    }
    return seen;
  };
  // Scratches that leave the first goblin standing, with all three up.
  const uint64_t noMonster = ObjectGuid::GetMonsterId(99, 3001).Full;
  play({"none named, three standing: the first", 0, a, 5002});
  play({"an id of no monster, three standing: the first", noMonster, a, 5002});
  play({"a target standing", b, b});
  play({"a target fallen: the next one after it", b, c});
  const std::vector<Message> wave = play({"the last one fallen: round to the first", c, a});
  const Message* title = Find(wave, OperationCode::PHASE_START_SEQUENCE);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(protojson::Parse<NDPhaseStartSequence>(title->body)->Id, 5);
  // The wave's title: nothing stands and no card is taken (so no control
  // ever finds none standing).
  EXPECT_FALSE(Use(*p, 5001).IsSucc);
  // The golem comes with the next phase; a target of the wave before goes to it.
  const std::vector<Message> next = p->Until(OperationCode::CREATE_OBJECT);
  monsters = Monsters(next);
  ASSERT_EQ(monsters.size(), 1u);
  const uint64_t golem = monsters[0];
  play({"a fallen target of the wave before", a, golem});
  const std::vector<Message> end = play({"none named", 0, golem});
  const Message* result = Find(end, OperationCode::GAME_RESULT);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(protojson::Parse<NDGameResult>(result->body)->Success);
}

TEST_F(StandInBattleTest, BattleRequestsOutOfTurnAreRefused) {
  Make(false);
  auto p = InTheField();
  NDStageEntryInfo unknown;
  unknown.FieldId = 9999;
  p->Send(OperationCode::STAGE_ENTRY_READY, unknown);
  EXPECT_EQ(p->Receive()->code, static_cast<int16_t>(ErrorCode::WrongRequest));
  for (OperationCode op : {OperationCode::STAGE_ENTRY_START, OperationCode::STAGE_ENTRY_CANCEL,
                           OperationCode::GAME_DECK_CHOICE, OperationCode::GAME_GIVEUP,
                           OperationCode::CARD_USE_CONTROL}) {
    p->SendBody(op, "{}");
    auto r = p->Receive();
    ASSERT_TRUE(r) << ToString(op);
    EXPECT_EQ(r->op, op);
    EXPECT_EQ(r->code, static_cast<int16_t>(ErrorCode::WrongRequest)) << ToString(op);
  }
}

TEST(FightScriptTest, AScriptReadsWholeOrNamesItsFault) {
  std::string error;
  auto f = standins::FightScript::Parse(FightText(false), error);
  ASSERT_TRUE(f) << error;
  EXPECT_EQ(f->stageField, 2101);
  EXPECT_EQ(f->Card(5102)->aura, 61102);
  EXPECT_DOUBLE_EQ(f->Card(5102)->auraSeconds, 0.1);
  EXPECT_EQ(f->monsters.at(0).hp, 50);
  EXPECT_EQ(f->prelude, 0);
  auto prelude = standins::FightScript::Parse(FightText(false) + "prelude 2 for 1.5\n", error);
  ASSERT_TRUE(prelude) << error;
  EXPECT_EQ(prelude->prelude, 2);
  EXPECT_DOUBLE_EQ(prelude->preludeSeconds, 1.5);
  // The later phases, one with a title first; a time limit; the second player as the foe.
  auto waves = standins::FightScript::Parse(FightText(false) +
                                                "wave 4\nmonster 3001 1 0 1 hp 5 attack 1 spell 1 every 1\n"
                                                "wave 6 title 5 for 2.5\nduelist 2 0 2 hp 9 attack 1 spell 1 every 1\n"
                                                "limit 60\n",
                                            error);
  ASSERT_TRUE(waves) << error;
  ASSERT_EQ(waves->waves.size(), 2u);
  EXPECT_EQ(waves->waves[0].state, 4);
  EXPECT_EQ(waves->waves[0].title, 0);
  EXPECT_EQ(waves->waves[1].state, 6);
  EXPECT_EQ(waves->waves[1].title, 5);
  EXPECT_DOUBLE_EQ(waves->waves[1].titleSeconds, 2.5);
  EXPECT_EQ(waves->monsters.at(2).wave, 2u);
  EXPECT_TRUE(waves->monsters.at(2).duelist);
  EXPECT_DOUBLE_EQ(waves->limitSeconds, 60);
  struct Case {
    std::string text;
    std::string error;
  };
  const std::string ok = FightText(false);
  const std::vector<Case> cases = {
      {ok + "sparkle 3\n", "line 12: unknown statement 'sparkle'"},
      {ok + "card 5003 cost ten spell 1 damage 1\n", "line 12: 'card' does not read"},
      {ok + "monster 3001 1 0 1 hp 5 attack 1 spell 1 every 1 colour red\n", "line 12: 'monster': unknown word 'colour'"},
      {ok + "card 5001 cost 1 spell 1 damage 1\n", "line 12: card 5001 is described twice"},
      {ok + "deck 5001 7777\n", "the deck's card 7777 has no card line"},
      {ok + "hand 4 max 3 deal 1\n", "line 12: 'hand' does not read"},
      {ok + "prelude 2 in 3\n", "line 12: 'prelude': unknown word 'in'"},
      {ok + "prelude 2 for 0\n", "line 12: 'prelude' does not read"},
      {ok + "wave 4\nwave 5\n", "line 13: a wave follows a phase without its monsters"},
      {ok + "wave 4 title 5\n", "line 12: 'wave' does not read"},
      {ok + "wave 4 title 5 for 1 colour red\n", "line 12: 'wave': unknown word 'colour'"},
      {ok + "limit 0\n", "line 12: 'limit' does not read"},
      {"stage 2101\ncard 5001 cost 1 spell 1 damage 1\ndeck 5001\n", "no monster"},
      {"monster 3001 1 0 1 hp 5 attack 1 spell 1 every 1\n", "no stage"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(standins::FightScript::Parse(c.text, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
  // The sample content's fights read.
  standins::WorldSettings s;
  EXPECT_TRUE(standins::LoadFights(s, error)) << error;
  EXPECT_FALSE(s.fights.empty());
}

}  // namespace
