// The stand-in world's arena over real loopback TCP: the record and the day's
// free entries, the challenger found for an entry (free or paid), its fight
// in the arena's field by the field's fight script and the arena result, and
// the record in the world file.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FightScript.h"
#include "SampleWorld.h"
#include "SessionKeys.h"
#include "StandInWorld.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "support/EngineTest.h"
#include "support/StandInGameServer.h"
#include "tools/WorldClient.h"

namespace {

using standintest::Client;
using standintest::Find;
using standintest::Message;
using testsupport::StandInGameServer;
using Op = OperationCode;

constexpr const char* kSecret = "a secret of the arena tests";
constexpr int32_t kArena = 80001;

int16_t C(ErrorCode e) { return static_cast<int16_t>(e); }

class StandInArenaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A challenger that one Smash fells, on a clock that deals and attacks not.
    std::string error;
    auto fight = standins::FightScript::Parse(
        "stage 80001\nstart 10 0 4\nphase 1\navatar hp 40\nmp 20 max 40\nhand 2 max 3 deal 100\n"
        "card 5001 cost 10 spell 51001 damage 30\ndeck 5001 5001\n"
        "duelist 10 0 11 hp 30 attack 5 spell 53001 every 100\nreward gold 0 exp 0 stars 0\n",
        error);
    ASSERT_TRUE(fight) << error;
    m_settings = standins::SampleWorldSettings();
    m_settings.sessionSecret = kSecret;
    m_settings.stateFile = m_dir.File("world.json");
    m_settings.fights = {*fight};
    m_settings.battleTickSeconds = 0.01;
    m_settings.arena.entriesPerDay = 3;
    m_settings.startCrystal = 10;  // one paid entry's
    m_server = std::make_unique<StandInGameServer>();
    m_world = std::make_unique<standins::StandInWorld>(*m_server, m_settings);
  }
  void TearDown() override {
    if (m_world) m_world->StopClock();
    m_server.reset();
  }
  std::unique_ptr<Client> InTheField() {
    auto c = std::make_unique<Client>(m_server->port());
    NDLogin l;
    l.Id = "acc-1";
    l.SessionKey = standins::SessionKeys(kSecret).Issue("acc-1");
    EXPECT_EQ(c->Ask(Op::LOGIN_AUTH, l)->op, Op::LOGIN_RESULT);
    m_hero = protojson::Parse<PlayerDispData>(c->Ask(Op::PLAYER_CREATE, NDPlayerCreate{"Hero", 1})->body)->PlayerId;
    c->Send(Op::PLAYER_SELECT, NDPlayerSelect{m_hero, 0});
    c->Until(Op::LOAD_FIELD);
    c->Send(Op::LOAD_FIELD_OK, NDLoadFieldOK{1001});
    c->Receive();
    c->Receive();
    return c;
  }
  // An entry (free, or paid with crystals): the messages it brings, its answer last.
  static std::vector<Message> Prepare(Client& c, bool crystal = false) {
    NDStageModeArenaPrepare entry;
    entry.UseCrystal = crystal;
    c.Send(Op::STAGE_MODE_ARENA_PREPARE, entry);
    return c.Until(Op::STAGE_MODE_ARENA_PREPARE);
  }
  static int16_t Code(const std::vector<Message>& seen) { return seen.empty() ? -1 : seen.back().code; }
  NDStageModeArena Info(Client& c) {
    auto m = c.AskEmpty(Op::STAGE_MODE_ARENA);
    EXPECT_TRUE(m && m->code == 0);
    return m ? protojson::Parse<NDStageModeArena>(m->body).value_or(NDStageModeArena{}) : NDStageModeArena{};
  }
  // The arena fight entered from a prepared entry, its challenger felled by a Smash.
  std::vector<Message> WinABout(Client& c) {
    c.SendBody(Op::STAGE_MODE_ARENA_START, "");
    const auto load = protojson::Parse<NDLoadField>(c.Until(Op::LOAD_FIELD).back().body);
    EXPECT_EQ(load->FieldId, kArena);
    c.Send(Op::LOAD_FIELD_OK, NDLoadFieldOK{kArena});
    // The challenger is a player of the other side, as the entry found it:
    // the arena's aim takes players only.
    const uint64_t me = ObjectGuid(m_hero, HighId::Player).Full;
    uint64_t challenger = 0;
    for (int k = 0; k < 2; ++k) {
      const auto m = c.Receive();
      const auto objects = protojson::Parse<NDUpdateObject>(m->body);
      if (objects)
        for (const auto& [id, bag] : objects->Objects) {
          EXPECT_NE(ObjectGuid(id).ObjectType(), ObjectTypeId::Monster);
          if (id == me) continue;
          challenger = id;
          const auto field = [&values = bag](const char* name) {
            auto it = values.find(name);
            EXPECT_TRUE(it != values.end()) << name;
            return it == values.end() ? GBagValue{} : it->second;
          };
          EXPECT_EQ(ObjectGuid(id).ObjectType(), ObjectTypeId::Player);
          EXPECT_EQ(ObjectGuid(id), ObjectGuid(m_settings.arena.opponentPlayerId, HighId::Player));
          EXPECT_EQ(std::get<std::string>(field("Name")), "Challenger");
          EXPECT_EQ(std::get<int64_t>(field("Job")), m_settings.arena.opponentJob);
          EXPECT_EQ(std::get<int64_t>(field("Level")), m_settings.arena.opponentLevel);
          EXPECT_NE(std::get<int64_t>(field("Faction")), 0);  // not of the characters' side
        }
    }
    EXPECT_NE(challenger, 0u);
    c.Send(Op::GAME_DECK_CHOICE, NDGameDeckChoice{"1"});
    c.Until(Op::PHASE_START_SEQUENCE);
    NDCardUse use;
    use.ObjectId = ObjectGuid(m_hero, HighId::Player).Full;
    use.CardId = 5001;
    c.Send(Op::CARD_USE, use);
    c.Until(Op::CARD_USE);
    NDCardUseControl aim;
    aim.TargetId = challenger;
    c.Send(Op::CARD_USE_CONTROL, aim);
    return c.Until(Op::STAGE_ARENA_RESULT);
  }

  testsupport::TempDir m_dir;
  standins::WorldSettings m_settings;
  std::unique_ptr<StandInGameServer> m_server;
  std::unique_ptr<standins::StandInWorld> m_world;
  standins::WorldCharacter Hero() const { return m_world->Characters("acc-1").at(0); }
  uint32_t m_hero = 0;
};

TEST_F(StandInArenaTest, AnEntryFindsTheChallengerItsBoutEndsWithTheArenaResultAndTheRecordIsKept) {
  auto c = InTheField();
  // A new record: the start score and league, the day's three entries, the
  // season's start shown once.
  NDStageModeArena info = Info(*c);
  EXPECT_EQ(info.Score, 1000);
  EXPECT_EQ(info.League, 1);
  EXPECT_EQ(info.JoinCountLimit, 3);
  EXPECT_EQ(info.LeftSeconds, 0);
  EXPECT_TRUE(info.SeasonOpen);
  EXPECT_TRUE(info.SeasonFirst);
  EXPECT_FALSE(Info(*c).SeasonFirst);

  // The start without an entry prepared is refused.
  EXPECT_EQ(c->AskEmpty(Op::STAGE_MODE_ARENA_START)->code, C(ErrorCode::Arena_Error));
  const std::vector<Message> found = Prepare(*c);
  ASSERT_EQ(Code(found), 0);
  const auto challenger = protojson::Parse<NDStageModeArenaPrepare>(found.back().body);
  ASSERT_TRUE(challenger);
  EXPECT_TRUE(challenger->IsAiPlayer);
  EXPECT_EQ(challenger->Name, "Challenger");
  EXPECT_EQ(challenger->PlayerId, m_settings.arena.opponentPlayerId);
  EXPECT_EQ(Info(*c).JoinCountLimit, 2);
  // The bout's vitality goes with the entry, before its answer.
  const Message* vp = Find(found, Op::PLAYER_VP);
  ASSERT_TRUE(vp);
  EXPECT_EQ(protojson::Parse<NDPlayerVP>(vp->body)->Vp, 80 - 2);
  EXPECT_EQ(Hero().vp, 78);

  const std::vector<Message> bout = WinABout(*c);
  ASSERT_FALSE(bout.empty());
  ASSERT_EQ(bout.back().op, Op::STAGE_ARENA_RESULT);
  EXPECT_EQ(Find(bout, Op::GAME_RESULT), nullptr);
  const auto result = protojson::Parse<NDArenaResult>(bout.back().body);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->IsWin);
  EXPECT_EQ(result->Win, 1);
  EXPECT_EQ(result->KeepWin, 1);
  EXPECT_EQ(result->GainScore, 20);
  EXPECT_EQ(result->Score, 1020);
  c->SendBody(Op::LEAVE_BATTLE_FIELD, "");
  EXPECT_EQ(protojson::Parse<NDLoadField>(c->Until(Op::LOAD_FIELD).back().body)->FieldId, 1001);
  c->Send(Op::LOAD_FIELD_OK, NDLoadFieldOK{1001});
  c->Receive();  // the avatar and its items
  c->Receive();  // the field's units

  // The league stays while the score is below the next league's.
  EXPECT_EQ(result->OldLeague, 1);
  EXPECT_EQ(result->NewLeague, 1);

  // The free entries run out; a paid one takes the account's crystals, and
  // then wants crystals the account lacks.
  for (int k = 0; k < 2; ++k) EXPECT_EQ(Code(Prepare(*c)), 0);
  EXPECT_EQ(Code(Prepare(*c)), C(ErrorCode::Arena_Error));
  EXPECT_EQ(Code(Prepare(*c, true)), 0);
  EXPECT_EQ(m_world->Account("acc-1")->crystal, 0);
  EXPECT_EQ(Code(Prepare(*c, true)), C(ErrorCode::Arena_Error));
  EXPECT_EQ(Hero().vp, 80 - 4 * 2);  // four bouts' vitality; the refused entries took none
  info = Info(*c);
  EXPECT_EQ(info.JoinCountLimit, 0);
  EXPECT_GT(info.LeftSeconds, 0);

  // The record outlives the world.
  std::string error;
  const auto saved = standins::StandInWorld::ReadAccount(m_dir.File("world.json"), "acc-1", &error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->characters.at(0).arena.wins, 1);
  EXPECT_EQ(saved->characters.at(0).arena.score, 1020);
  EXPECT_EQ(saved->characters.at(0).arena.entriesUsed, 3);
}

// A win that takes the score to the next league's moves the character into
// it, its highest league too; a loss that drops it below moves it back, and the
// highest stays.
TEST_F(StandInArenaTest, TheScorePlacesTheCharacterInItsLeague) {
  m_world->StopClock();
  m_world.reset();
  m_settings.arena.leagueScores = {0, 1020, 1200};
  m_world = std::make_unique<standins::StandInWorld>(*m_server, m_settings);
  auto c = InTheField();
  ASSERT_EQ(Code(Prepare(*c)), 0);
  const auto won = protojson::Parse<NDArenaResult>(WinABout(*c).back().body);
  ASSERT_TRUE(won);
  EXPECT_EQ(won->Score, 1020);
  EXPECT_EQ(won->OldLeague, 1);
  EXPECT_EQ(won->NewLeague, 2);
  EXPECT_EQ(won->OldMaxLeague, 1);
  EXPECT_EQ(won->NewMaxLeague, 2);
  EXPECT_EQ(Info(*c).League, 2);
  c->SendBody(Op::LEAVE_BATTLE_FIELD, "");
  c->Until(Op::LOAD_FIELD);
  c->Send(Op::LOAD_FIELD_OK, NDLoadFieldOK{1001});
  c->Receive();
  c->Receive();
  // A lost bout: 10 points less, back to the first league; the highest stays.
  ASSERT_EQ(Code(Prepare(*c)), 0);
  c->SendBody(Op::STAGE_MODE_ARENA_START, "");
  const auto load = protojson::Parse<NDLoadField>(c->Until(Op::LOAD_FIELD).back().body);
  c->Send(Op::LOAD_FIELD_OK, NDLoadFieldOK{load->FieldId});
  c->Send(Op::GAME_DECK_CHOICE, NDGameDeckChoice{"1"});
  c->Until(Op::PHASE_START_SEQUENCE);
  c->SendBody(Op::GAME_GIVEUP, "");
  const auto lost = protojson::Parse<NDArenaResult>(c->Until(Op::STAGE_ARENA_RESULT).back().body);
  ASSERT_TRUE(lost);
  EXPECT_EQ(lost->Score, 1010);
  EXPECT_EQ(lost->OldLeague, 2);
  EXPECT_EQ(lost->NewLeague, 1);
  EXPECT_EQ(lost->NewMaxLeague, 2);
}

}  // namespace
