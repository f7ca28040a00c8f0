// The stand-in game server's world over real loopback TCP: frames written and
// read by a small blocking client of the test's own, bodies read with the
// records the client reads.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "SampleWorld.h"
#include "SessionKeys.h"
#include "StandInWorld.h"
#include "engine/File.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "support/EngineTest.h"
#include "support/StandInGameServer.h"
#include "tools/WorldClient.h"

namespace {

using testsupport::StandInGameServer;

using standintest::Client;
using standintest::Message;

const standins::SessionKeys& Keys() {
  static const standins::SessionKeys keys("a secret of the tests");
  return keys;
}

// LOGIN_AUTH with a key the web login issued for the id.
NDLogin Login(const std::string& id) {
  NDLogin l;
  l.Id = id;
  l.SessionKey = Keys().Issue(id);
  l.OsInfo = "Android";
  return l;
}

class StandInWorldTest : public ::testing::Test {
 protected:
  void Make(const std::string& stateFile = "") {
    if (m_world) m_world->StopClock();  // the world's clock writes to the server
    m_server.reset();  // its reader threads call into the world
    m_world.reset();
    m_server = std::make_unique<StandInGameServer>();
    standins::WorldSettings s = standins::SampleWorldSettings();
    s.stateFile = stateFile;
    s.sessionSecret = "a secret of the tests";
    m_world = std::make_unique<standins::StandInWorld>(*m_server, s);
  }
  // A client logged in as `id`.
  std::unique_ptr<Client> LoggedIn(const std::string& id) {
    auto c = std::make_unique<Client>(m_server->port());
    EXPECT_TRUE(c->connected());
    auto r = c->Ask(OperationCode::LOGIN_AUTH, Login(id));
    EXPECT_TRUE(r && r->op == OperationCode::LOGIN_RESULT && r->code == 0);
    if (r) {
      EXPECT_EQ(protojson::Parse<NDLogin>(r->body)->Id.value_or(""), id);
    }
    return c;
  }
  NDPlayerList List(Client& c) {
    auto r = c.AskEmpty(OperationCode::PLAYER_LIST);
    EXPECT_TRUE(r && r->op == OperationCode::PLAYER_LIST && r->code == 0);
    auto list = r ? protojson::Parse<NDPlayerList>(r->body) : std::nullopt;
    EXPECT_TRUE(list.has_value());
    return list.value_or(NDPlayerList{});
  }
  PlayerDispData Create(Client& c, const std::string& name, int32_t job = 1) {
    auto r = c.Ask(OperationCode::PLAYER_CREATE, NDPlayerCreate{name, job});
    EXPECT_TRUE(r && r->op == OperationCode::PLAYER_CREATE && r->code == 0) << name;
    return r ? protojson::Parse<PlayerDispData>(r->body).value_or(PlayerDispData{}) : PlayerDispData{};
  }

  void TearDown() override {
    if (m_world) m_world->StopClock();
    m_server.reset();
    engine::File::SetFreeSpaceForTesting(-1);
  }

  std::unique_ptr<StandInGameServer> m_server;
  std::unique_ptr<standins::StandInWorld> m_world;
};

TEST_F(StandInWorldTest, CharacterCreationFollowsTheServersNameAndSlotRules) {
  Make();
  auto c = LoggedIn("acc-1");
  EXPECT_TRUE(List(*c).PlayerLists.empty());
  EXPECT_EQ(List(*c).OpenedSlot, 3);
  EXPECT_EQ(Create(*c, "Hero").Name, "Hero");
  struct Case {
    std::string name;
    int32_t job;
    ErrorCode code;
  };
  const Case cases[] = {
      {"H", 1, ErrorCode::PlayerCreateError},           // one unit is too short
      {"Hero12345", 1, ErrorCode::PlayerCreateError},   // nine units are too long
      {"용사Hero12", 1, ErrorCode::Success},             // Hangul and Latin, eight units
      {"he ro", 1, ErrorCode::PlayerCreateError},       // a blank is not allowed
      {"hero_1", 1, ErrorCode::PlayerCreateError},      // nor punctuation
      {"Hero", 2, ErrorCode::AlreadyExistName},         // the world's names are unique
      {"Mage", 4, ErrorCode::PlayerCreateError},        // no fourth class
      {"Mage", 2, ErrorCode::Success},
      {"Third", 3, ErrorCode::NotEnoughPlayerSlot},     // three slots are full
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto r = c->Ask(OperationCode::PLAYER_CREATE, NDPlayerCreate{k.name, k.job});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->op, OperationCode::PLAYER_CREATE);
    EXPECT_EQ(r->code, static_cast<int16_t>(k.code));
  }
  // Another account meets the same name rule across the world; a slot bought
  // makes room.
  auto other = LoggedIn("acc-2");
  EXPECT_EQ(other->Ask(OperationCode::PLAYER_CREATE, NDPlayerCreate{"Mage", 1})->code,
            static_cast<int16_t>(ErrorCode::AlreadyExistName));
  auto slot = c->AskEmpty(OperationCode::PLAYER_ADD_SLOT);
  EXPECT_EQ(protojson::Parse<NDPlayerAddSlot>(slot->body)->OpenedSlot, 4);
  EXPECT_EQ(Create(*c, "Third", 3).Job, 3);
  const NDPlayerList list = List(*c);
  ASSERT_EQ(list.PlayerLists.size(), 4u);
  EXPECT_EQ(list.PlayerLists[0].Name, "Hero");
  EXPECT_EQ(list.PlayerLists[0].FieldId, 1001);
}

TEST_F(StandInWorldTest, SelectingLoadsTheFieldAndItsObjectsAfterLoadFieldOkAndEchoesMoves) {
  Make();
  auto c = LoggedIn("acc-1");
  const PlayerDispData hero = Create(*c, "Hero");
  c->Send(OperationCode::PLAYER_SELECT, NDPlayerSelect{hero.PlayerId, 0});
  auto sel = c->Receive();
  ASSERT_TRUE(sel);
  EXPECT_EQ(sel->op, OperationCode::PLAYER_SELECT);
  EXPECT_EQ(protojson::Parse<NDPlayerSelect>(sel->body)->ObjectId, ObjectGuid(hero.PlayerId, HighId::Player).Full);
  // The character's cards and bag, the day's attendance and the quests come between.
  auto load = c->Until(OperationCode::LOAD_FIELD);
  ASSERT_FALSE(load.empty());
  EXPECT_EQ(load.back().op, OperationCode::LOAD_FIELD);
  EXPECT_EQ(protojson::Parse<NDLoadField>(load.back().body)->FieldId, 1001);

  c->Send(OperationCode::LOAD_FIELD_OK, NDLoadFieldOK{1001});
  auto me = c->Receive();
  ASSERT_TRUE(me);
  EXPECT_EQ(me->op, OperationCode::CREATE_OBJECT);
  auto mine = protojson::Parse<NDUpdateObject>(me->body);
  ASSERT_TRUE(mine);
  // The character comes with every item of its bag: the client takes what
  // comes after its field has loaded for things just got.
  ASSERT_FALSE(mine->Objects.empty());
  EXPECT_EQ(mine->Objects.begin()->first, hero.PlayerId);
  EXPECT_EQ(std::get<std::string>(mine->Objects.begin()->second.find("Name")->second), "Hero");
  size_t items = 0;
  for (const auto& [id, bag] : mine->Objects) items += ObjectGuid(id).ObjectType() == ObjectTypeId::Item;
  EXPECT_EQ(items, m_world->Characters("acc-1")[0].items.items.size());
  EXPECT_GT(items, 0u);  // a new character's start content
  EXPECT_EQ(mine->Objects.size(), items + 1);
  // Then the field's NPCs and monsters, and nothing else.
  auto others = c->Receive();
  ASSERT_TRUE(others);
  EXPECT_EQ(others->op, OperationCode::CREATE_OBJECT);
  auto units = protojson::Parse<NDUpdateObject>(others->body);
  ASSERT_TRUE(units);
  size_t npcs = 0, monsters = 0;
  for (const auto& [id, bag] : units->Objects) {
    npcs += ObjectGuid(id).ObjectType() == ObjectTypeId::Npc;
    monsters += ObjectGuid(id).ObjectType() == ObjectTypeId::Monster;
  }
  EXPECT_EQ(npcs, 8u);  // the gate's three, the four keepers north of it and the traveller
  EXPECT_EQ(monsters, 3u);
  EXPECT_EQ(units->Objects.size(), npcs + monsters);

  NDMoveTo walk;
  walk.CurrentPos = GPosition(0, 0, 0);
  walk.Destination = GPosition(3, 0, 4);
  // Taken before the request is written: the stand-in times the walk from when
  // it reads it.
  const auto asked = std::chrono::steady_clock::now();
  auto echo = c->Ask(OperationCode::MOVE_TO_LOCATION, walk);
  ASSERT_TRUE(echo);
  EXPECT_EQ(echo->op, OperationCode::MOVE_TO_LOCATION);
  auto moved = protojson::Parse<NDMoveTo>(echo->body);
  EXPECT_EQ(moved->ObjectId, hero.PlayerId);
  EXPECT_EQ(moved->Destination, GPosition(3, 0, 4));
  EXPECT_EQ(m_world->Characters("acc-1")[0].x, 3);
  // 5 m at the run speed: the walk's stop comes about a second after the request, where it ends.
  auto stop = c->Receive();
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->op, OperationCode::MOVE_STOP);
  EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(700));
  const auto stopped = protojson::Parse<NDMoveStop>(stop->body);
  EXPECT_EQ(stopped->ObjectId, hero.PlayerId);
  EXPECT_EQ(stopped->Pos, GPosition(3, 0, 4));
}

TEST_F(StandInWorldTest, RequestsOutOfOrderAreRefusedWithTheirCodes) {
  Make();
  Client anonymous(m_server->port());
  EXPECT_EQ(anonymous.AskEmpty(OperationCode::PLAYER_LIST)->code, static_cast<int16_t>(ErrorCode::InvalidAccountPlayer));
  // Only a key the web login issued for the login id opens the session.
  struct KeyCase {
    const char* what;
    std::optional<std::string> key;
  };
  const KeyCase keys[] = {
      {"no key", std::nullopt},
      {"an empty key", ""},
      {"another account's key", Keys().Issue("acc-2")},
      {"a key under another secret", standins::SessionKeys("another secret").Issue("acc-1")},
      {"a key with its signature cut", Keys().Issue("acc-1").substr(0, 40)},
      {"a made-up key", "standin-1234"},
  };
  for (const KeyCase& k : keys) {
    NDLogin l = Login("acc-1");
    l.SessionKey = k.key;
    auto r = anonymous.Ask(OperationCode::LOGIN_AUTH, l);
    ASSERT_TRUE(r) << k.what;
    EXPECT_EQ(r->op, OperationCode::LOGIN_RESULT) << k.what;
    EXPECT_EQ(r->code, static_cast<int16_t>(ErrorCode::NotMatchToken)) << k.what;
  }
  EXPECT_EQ(anonymous.AskEmpty(OperationCode::PLAYER_LIST)->code, static_cast<int16_t>(ErrorCode::InvalidAccountPlayer));
  auto c = LoggedIn("acc-1");
  EXPECT_EQ(c->Ask(OperationCode::MOVE_STOP, NDMoveStop{})->code, static_cast<int16_t>(ErrorCode::WrongRequest));
  EXPECT_EQ(c->Ask(OperationCode::PLAYER_SELECT, NDPlayerSelect{77, 0})->code,
            static_cast<int16_t>(ErrorCode::NotExistPlayer));
  // A character scheduled for deletion cannot be selected until the deletion is cancelled.
  const PlayerDispData hero = Create(*c, "Hero");
  auto del = c->Ask(OperationCode::PLAYER_DELETE, NDPlayerDelete{hero.PlayerId, std::nullopt});
  EXPECT_TRUE(protojson::Parse<NDPlayerDelete>(del->body)->DeletedTime.has_value());
  EXPECT_TRUE(List(*c).PlayerLists[0].DeletedTime.has_value());
  EXPECT_EQ(c->Ask(OperationCode::PLAYER_SELECT, NDPlayerSelect{hero.PlayerId, 0})->code,
            static_cast<int16_t>(ErrorCode::PlayerSelectError));
  EXPECT_EQ(c->Ask(OperationCode::PLAYER_DELETE_CANCEL, NDPlayerDeleteCancel{hero.PlayerId})->code, 0);
  EXPECT_FALSE(List(*c).PlayerLists[0].DeletedTime.has_value());
  EXPECT_EQ(c->Ask(OperationCode::PLAYER_SELECT, NDPlayerSelect{hero.PlayerId, 0})->op, OperationCode::PLAYER_SELECT);
}

TEST_F(StandInWorldTest, TheStateFileKeepsAccountsAndPlacesAcrossRestarts) {
  testsupport::TempDir dir;
  const std::string file = dir.File("world.json");
  Make(file);
  {
    auto c = LoggedIn("acc-1");
    const PlayerDispData hero = Create(*c, "Hero");
    c->Send(OperationCode::PLAYER_SELECT, NDPlayerSelect{hero.PlayerId, 0});
    c->Until(OperationCode::LOAD_FIELD);
    c->Send(OperationCode::LOAD_FIELD_OK, NDLoadFieldOK{1001});
    c->Receive(), c->Receive();
    EXPECT_TRUE(c->Ask(OperationCode::MOVE_STOP, NDMoveStop{0, GPosition(5, 0, 6, 90)}));
  }
  Make(file);
  EXPECT_EQ(m_world->LoadError(), "");
  auto again = LoggedIn("acc-1");
  const NDPlayerList list = List(*again);
  ASSERT_EQ(list.PlayerLists.size(), 1u);
  EXPECT_EQ(list.PlayerLists[0].Name, "Hero");
  EXPECT_EQ(m_world->Characters("acc-1")[0].z, 6);
  // A new character after the restart gets a fresh id.
  EXPECT_NE(Create(*again, "Second").PlayerId, list.PlayerLists[0].PlayerId);
}

// A state file that does not read (cut in half, not JSON, of another shape)
// keeps the world from starting: it answers nothing and leaves the file as
// it is, where starting empty would write the empty world over it.
TEST_F(StandInWorldTest, AStateFileThatDoesNotReadStopsTheStartAndIsLeftAsItIs) {
  testsupport::TempDir dir;
  const std::string file = dir.File("world.json");
  Make(file);
  Create(*LoggedIn("acc-1"), "Hero");
  const std::string whole = engine::File::ReadAllBytes(file).value_or("");
  ASSERT_NE(whole.find("Hero"), std::string::npos);
  for (const std::string& broken : {whole.substr(0, whole.size() / 2), std::string("{\"accounts\": [tru"), std::string("[]")}) {
    SCOPED_TRACE(broken);
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(file, broken));
    Make(file);
    EXPECT_EQ(m_world->LoadError().rfind(file + ": ", 0), 0u) << m_world->LoadError();
    // The login goes unanswered: the ping after it is answered first.
    Client c(m_server->port());
    c.Send(OperationCode::LOGIN_AUTH, Login("acc-1"));
    c.SendPing();
    auto first = c.Receive();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sysOp, 2);
    std::string error;
    EXPECT_FALSE(m_world->Save(&error));
    EXPECT_EQ(engine::File::ReadAllBytes(file).value_or(""), broken);
  }
}

// A save that fails (a full disk here) is reported, whatever the log, and the
// next change that saves clears it.
TEST_F(StandInWorldTest, ASaveThatFailsIsReported) {
  testsupport::TempDir dir;
  const std::string file = dir.File("world.json");
  Make(file);
  std::vector<std::string> reports;
  std::mutex mutex;
  m_world->SetReport([&](const std::string& line) {
    std::lock_guard lock(mutex);
    reports.push_back(line);
  });
  auto c = LoggedIn("acc-1");
  engine::File::SetFreeSpaceForTesting(0);
  Create(*c, "Hero");
  engine::File::SetFreeSpaceForTesting(-1);
  {
    std::lock_guard lock(mutex);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("cannot write " + file), std::string::npos) << reports[0];
  }
  EXPECT_NE(m_world->SaveError(), "");
  EXPECT_EQ(engine::File::ReadAllBytes(file).value_or("").find("Hero"), std::string::npos);
  Create(*c, "Mage");
  EXPECT_EQ(m_world->SaveError(), "");
  EXPECT_NE(engine::File::ReadAllBytes(file).value_or("").find("Hero"), std::string::npos);
}

// The program: a world file it cannot read stops its start with a word that
// names the file, and the file stays as it was.
TEST(StandInGameServerProgramTest, AWorldFileItCannotReadStopsItsStartAndIsNamed) {
  testsupport::TempDir dir;
  const std::string file = dir.File("world.json");
  const std::string broken = "{\"nextPlayerId\": 1002, \"accounts\": [{\"loginId\": \"acc-1\", \"openedSl";
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(file, broken));
  const std::string command =
      "STANDIN_SESSION_SECRET=s '" STANDIN_GAME_SERVER "' --quiet --state '" + file + "' 2>&1 < /dev/null";
  const auto [status, text] = standintest::RunCommand(command);
  EXPECT_EQ(status, 1) << text;
  EXPECT_NE(text.find("cannot be read"), std::string::npos) << text;
  EXPECT_NE(text.find(file), std::string::npos) << text;
  EXPECT_EQ(text.find("game server: 127.0.0.1"), std::string::npos) << text;
  EXPECT_EQ(engine::File::ReadAllBytes(file).value_or(""), broken);
}

}  // namespace
