// The world-object handlers against the stand-in game server: mixed creates
// split between the item store and the registry, the own character recognised
// as the avatar, property updates, removal and destruction, the battle field's
// preload list and the guild creation's result on the update message.

#include <gmock/gmock.h>

#include <map>

#include "combat/battle/GBattleFieldMgr.h"
#include "core/GLog.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/GPacketWaitUiMgr.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "handlers/HandlerTest.h"
#include "net/GTCPSender.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GPlayerData.h"
#include "player/GUserDataMgr.h"
#include "player/social/GGuildMgr.h"
#include "support/RecordingHud.h"
#include "support/WorldFixture.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMinion.h"
#include "world/monsters/GMonster.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using handlertest::HandlerTest;

// The first argument sets two objects of one kind apart: both goblins come from table id 2002, yet
// they carry different 64-bit ids and are registered separately.
const uint64_t kGoblin = ObjectGuid::GetMonsterId(1, 2002).Full;
const uint64_t kGoblin2 = ObjectGuid::GetMonsterId(2, 2002).Full;
const uint64_t kGate = ObjectGuid::GetNpcId(1, 60002).Full;
const uint64_t kFire = ObjectGuid::GetMinionObjectId(3001).Full;
const uint64_t kPet = ObjectGuid::GetPetId(1, 5).Full;
const uint64_t kUnit = ObjectGuid::GetUnitId(1, 5).Full;
// Character ids are plain numbers. SetUp selects kMe as the own character, kMeAfterMove is the id
// it takes on later, and kOther is never selected, so an object with that id becomes a
// GOtherPlayer.
constexpr uint64_t kMe = 77, kMeAfterMove = 78, kOther = 90;

// JSON member names must be strings, so an id used as a key is quoted: 77 becomes "77" with its
// quotes.
std::string Key(uint64_t id) { return "\"" + std::to_string(id) + "\""; }

// Gives each test world content, a recording HUD, an own character id and an open connection. The
// refresh actions append to the shared record list, so a test reads from it which windows were
// refreshed, how often and in what order.
class WorldObjectHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    testsupport::SetUpWorldContent();
    hud = testsupport::RecordingHud::Install();
    // The three actions capture this, so they may run only while the fixture is alive.
    GItemMgr::Get()->AddRefreshAction([this] { record.push_back("Items.RefreshUI"); });
    GItemMgr::Get()->SetUpdateObjectRefreshAction([this] { record.push_back("Items.RefreshUpdateObjectUI"); });
    GGuildMgr::Get()->AddRefreshAction([this] { record.push_back("Guild.RefreshUI"); });
    // Has to be set before a create arrives, because the own character is told from other players
    // by this id.
    GUserDataMgr::Get()->SetPlayerId(kMe);
    Connect();
  }
  // What the goblin's unit frame heard of its HP.
  std::vector<std::string> GoblinHp() const {
    // Picks the HUD lines that start with "Hp <goblin id> " and keeps the rest, such as "60/100".
    // The space closing the prefix stops a longer id that begins with the same digits from
    // matching.
    std::vector<std::string> out;
    const std::string prefix = "Hp " + std::to_string(kGoblin) + " ";
    for (const std::string& line : hud->log)
      if (line.starts_with(prefix)) out.push_back(line.substr(prefix.size()));
    return out;
  }

  static std::string Objects(const std::vector<std::pair<uint64_t, std::string>>& entries) {
    // Bags go in verbatim, so each must already be valid JSON. Two entries give {"Objects": {"1":
    // bag, "2": bag}} in the order passed, and an empty list gives {"Objects": {}}.
    std::string body = R"({"Objects": {)";
    for (size_t i = 0; i < entries.size(); ++i)
      body += (i ? ", " : "") + Key(entries[i].first) + ": " + entries[i].second;
    return body + "}}";
  }
  // Called without arguments the name means the registry; the overload that takes entries builds a
  // message body instead.
  GObjectMgr& Objects() { return *GObjectMgr::Get(); }
  testsupport::RecordingHud* hud = nullptr;
  int made = 0;  // avatars made
};

TEST_F(WorldObjectHandlersTest, OneCreateSplitsItsObjectsBetweenTheItemStoreAndTheRegistry) {
  // Items and world objects alternate in the message, so the split has to be made for each entry
  // and not once for the whole message.
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                      Objects({{ItemId(1), R"({"TableId": 3001, "StackCount": 1, "Slot": 1})"},
                               {kGoblin, R"({"Hp": 80, "HpMax": 100, "X": 3, "Z": 4})"},
                               {ItemId(2), R"({"TableId": 3002, "StackCount": 1, "Slot": 2})"},
                               {kGate, R"({"Hp": 1000, "Faction": 1})"},
                               {kPet, R"({"Hp": 5})"},
                               {kUnit, R"({"Hp": 5})"}})));
  EXPECT_EQ(GItemMgr::Get()->GetData(ItemId(1))->TableId, 3001);
  EXPECT_EQ(GItemMgr::Get()->GetData(ItemId(2))->TableId, 3002);
  GMonster* goblin = Objects().Find<GMonster>(kGoblin);
  ASSERT_NE(goblin, nullptr);
  EXPECT_EQ(goblin->GetMonsterData()->Hp, 80);
  // The bag names only X and Z; the height comes out as 0.
  EXPECT_EQ(goblin->GetPos(), engine::Vector3(3, 0, 4));
  EXPECT_NE(Objects().Find<GNpc>(kGate), nullptr);
  // Of the six entries two went to the item store and two are registered here. The pet and unit
  // ids make no object, and they do not fail the message either.
  EXPECT_EQ(Objects().GetCount(), 2u);
  // Two items arrived but the windows are refreshed once, for the message as a whole.
  EXPECT_THAT(record, ElementsAre("Items.RefreshUI"));

  // World objects only: the item windows are left alone; an id already
  // registered makes no second object.
  record.clear();
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                      Objects({{kGoblin, R"({"Hp": 5})"}, {kGoblin2, R"({"Hp": 50})"},
                               {kFire, R"({"Hp": 1})"}, {kOther, R"({"Job": 2, "Level": 9})"}})));
  EXPECT_THAT(record, IsEmpty());
  EXPECT_EQ(Objects().Find<GMonster>(kGoblin), goblin);
  // Still 80, although the second create said 5: a create for a registered monster is not applied
  // as an update.
  EXPECT_EQ(goblin->GetMonsterData()->Hp, 80);
  EXPECT_NE(Objects().Find<GMonster>(kGoblin2), nullptr);
  EXPECT_NE(Objects().Find<GMinion>(kFire), nullptr);
  GOtherPlayer* other = Objects().Find<GOtherPlayer>(kOther);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->GetPlayerData()->Level, 9);
  // No object so far carried the selected id kMe, so there is no avatar yet.
  EXPECT_FALSE(GAvatar::IsSafe());
}

TEST_F(WorldObjectHandlersTest, TheOwnCharacterBecomesTheOneAvatarAndMovesWithTheSelectedId) {
  // Counts the completions, which tells a newly made avatar from one whose record was merely
  // replaced.
  const GObjectMgr::Callback madeOne([this] { ++made; });
  Objects().RegAvatarCreateComplete(madeOne);
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0, Objects({{kMe, R"({"Job": 1, "Level": 12, "Name": "Aria"})"}})));
  GAvatar* avatar = Objects().Find<GAvatar>(kMe);
  ASSERT_NE(avatar, nullptr);
  EXPECT_TRUE(GAvatar::IsSafe());
  EXPECT_EQ(avatar->GetPlayerData()->Level, 12);

  EXPECT_EQ(made, 1);

  // The same id again while it is registered: only the record is replaced;
  // the avatar is not made again.
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0, Objects({{kMe, R"({"Job": 1, "Level": 13, "Name": "Aria"})"}})));
  // Compares pointers: the very same avatar object must still be registered, not an equal new one.
  EXPECT_EQ(Objects().Find<GAvatar>(kMe), avatar);
  EXPECT_EQ(avatar->GetPlayerData()->Level, 13);
  EXPECT_EQ(Objects().GetCount(), 1u);
  EXPECT_EQ(made, 1);

  // Another field gave the character a new object id: the old registration goes.
  GUserDataMgr::Get()->SetPlayerId(kMeAfterMove);
  // The selected id was switched to 78 before this message, so the entry counts as the own
  // character. The avatar registered under 77 is then moved to 78, which leaves one object and
  // nothing under the old id.
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                      Objects({{kMeAfterMove, R"({"Job": 1, "Level": 13, "Name": "Aria"})"}})));
  EXPECT_EQ(Objects().Find<GAvatar>(kMeAfterMove), avatar);
  EXPECT_EQ(Objects().Find(kMe), nullptr);
  EXPECT_EQ(avatar->GetObjectID(), kMeAfterMove);
  EXPECT_EQ(Objects().GetCount(), 1u);

  // A field's end took the old registration out already (the tutorial field's
  // does): nothing is left to remove, the avatar is registered under its new id.
  Objects().Clear(true);
  // Empties the captured log so that a "Remove fail" found below can only come from the create
  // that follows.
  m_console->Clear();
  GUserDataMgr::Get()->SetPlayerId(kMe);
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0, Objects({{kMe, R"({"Job": 1, "Level": 13, "Name": "Aria"})"}})));
  // The avatar object outlived the clearing of the registry and is registered again, not replaced.
  EXPECT_EQ(Objects().Find<GAvatar>(kMe), avatar);
  EXPECT_FALSE(Logged("Remove fail"));
}

TEST_F(WorldObjectHandlersTest, UpdatesApplyTheirBagsToItemsAndWorldObjectsAndSkipWhatIsMissing) {
  GiveItem(ItemId(1), 5001, 3);  // a stackable holy stone
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                      Objects({{kGoblin, R"({"Hp": 80, "HpMax": 100})"}, {kOther, R"({"Job": 2, "Level": 9})"}})));
  GMonster* goblin = Objects().Find<GMonster>(kGoblin);
  // Drops what the preparation recorded, so that the checks below see only the effects of the
  // update.
  record.clear();
  hud->log.clear();

  // Three of the six ids have nothing behind them: item 9, the second goblin and the pet. The
  // other three must get their new values all the same.
  ASSERT_TRUE(Deliver(OperationCode::UPDATE_OBJECT, 0,
                      Objects({{ItemId(1), R"({"StackCount": 5})"},
                               {ItemId(9), R"({"StackCount": 1})"},
                               {kGoblin, R"({"Hp": 60})"},
                               {kGoblin2, R"({"Hp": 1})"},
                               {kOther, R"({"Level": 10})"},
                               {kPet, R"({"Hp": 1})"}})));
  // The store compared the new stack with the old one.
  EXPECT_EQ(GItemMgr::Get()->m_OldItemCount, 3);
  EXPECT_EQ(GItemMgr::Get()->GetData(ItemId(1))->StackCount, 5);
  // The update carried only Hp, so the maximum of 100 from the creation stays, and the frame hears
  // of the change exactly once.
  EXPECT_THAT(GoblinHp(), ElementsAre("60/100"));
  EXPECT_EQ(goblin->GetMonsterData()->Hp, 60);
  EXPECT_EQ(Objects().Find<GOtherPlayer>(kOther)->GetPlayerData()->Level, 10);
  // ElementsAre checks the order too: guild first, then the two item refreshes, once each for the
  // whole message.
  EXPECT_THAT(record, ElementsAre("Guild.RefreshUI", "Items.RefreshUI", "Items.RefreshUpdateObjectUI"));
  EXPECT_TRUE(Logged("can not found in dictionary"));
}

// A unit's HP stays within 0 and its maximum: on creation whatever the server
// sent, on an update against the maximum the update carries, lower or higher
// than the one before.
TEST_F(WorldObjectHandlersTest, HpIsKeptWithinZeroAndTheMaximumTheMessageCarries) {
  // Both limits are crossed: 150 of 100 is cut to 100, and -5 is raised to 0.
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                      Objects({{kGoblin, R"({"Hp": 150, "HpMax": 100})"}, {kGoblin2, R"({"Hp": -5, "HpMax": 100})"}})));
  GMonster* goblin = Objects().Find<GMonster>(kGoblin);
  GMonster* goblin2 = Objects().Find<GMonster>(kGoblin2);
  ASSERT_TRUE(goblin && goblin2);
  EXPECT_EQ(goblin->GetMonsterData()->Hp, 100);
  EXPECT_EQ(goblin2->GetMonsterData()->Hp, 0);

  struct Case {
    const char* bag;
    int32_t hp, hpMax;
  };
  // The cases build on each other. From 100/100, the first brings 80 with a maximum of 50 and ends
  // at 50; against the old maximum it would have stayed 80. The second brings 120 with 150 and
  // keeps 120, where the old 50 would have cut it.
  for (const Case& c : {Case{R"({"Hp": 80, "HpMax": 50})", 50, 50}, Case{R"({"Hp": 120, "HpMax": 150})", 120, 150}}) {
    SCOPED_TRACE(c.bag);
    ASSERT_TRUE(Deliver(OperationCode::UPDATE_OBJECT, 0, Objects({{kGoblin, c.bag}})));
    EXPECT_EQ(goblin->GetMonsterData()->Hp, c.hp);
    EXPECT_EQ(goblin->GetMonsterData()->HpMax, c.hpMax);
  }
}

TEST_F(WorldObjectHandlersTest, RemoveAndDestroyTakeObjectsOutAtOnce) {
  GiveItem(ItemId(1));
  GiveItem(ItemId(2));
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                      Objects({{kGoblin, R"({"Hp": 8})"}, {kGate, R"({"Hp": 8})"}, {kFire, R"({"Hp": 8})"},
                               {kOther, R"({"Job": 2})"}})));
  record.clear();
  // Unlike the keys of a create, the ids here are bare numbers in an array. The pet and the second
  // goblin were never registered, and the removal still succeeds.
  const std::string removed = "{\"Objects\": [" + std::to_string(ItemId(1)) + ", " + std::to_string(kGoblin) + ", " +
                              std::to_string(kPet) + ", " + std::to_string(kGoblin2) + "]}";
  ASSERT_TRUE(Deliver(OperationCode::REMOVE_OBJECT, 0, removed));
  EXPECT_EQ(GItemMgr::Get()->FindItem(ItemId(1)), nullptr);
  EXPECT_EQ(Objects().Find(kGoblin), nullptr);
  EXPECT_NE(Objects().Find(kGate), nullptr);
  // Each world kind is taken out by a removal: a minion, an NPC, a player.
  for (uint64_t id : {kFire, kGate, kOther}) {
    // Makes sure the object is there first; otherwise the null check after the removal would prove
    // nothing.
    ASSERT_NE(Objects().Find(id), nullptr);
    ASSERT_TRUE(Deliver(OperationCode::REMOVE_OBJECT, 0, "{\"Objects\": [" + std::to_string(id) + "]}"));
    EXPECT_EQ(Objects().Find(id), nullptr) << id;
  }
  // Made again for what follows.
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                      Objects({{kGate, R"({"Hp": 8})"}, {kFire, R"({"Hp": 8})"}, {kOther, R"({"Job": 2})"}})));
  // One entry for all the messages since the clear: only the first removal touched an item.
  EXPECT_THAT(record, ElementsAre("Items.RefreshUI"));

  record.clear();
  // A destruction names a single id, so every object needs its own message. The pet has no object,
  // and its message is still accepted.
  for (uint64_t id : {kFire, kGate, kOther, ItemId(2), kPet})
    ASSERT_TRUE(Deliver(OperationCode::DESTROY_OBJECT, 0, "{\"ObjectId\": " + std::to_string(id) + "}"));
  EXPECT_EQ(Objects().GetCount(), 0u);
  EXPECT_EQ(GItemMgr::Get()->FindItem(ItemId(2)), nullptr);
  EXPECT_THAT(record, ElementsAre("Items.RefreshUI"));
}

TEST_F(WorldObjectHandlersTest, TheBattleFieldsMonstersJoinItsPreloadList) {
  ASSERT_TRUE(Deliver(OperationCode::BATTLE_FIELD_MONSTER, 0, R"({"FieldId": 10012, "MonsterIds": [2002, 2003]})"));
  // Each monster id becomes a key with the value 1.
  EXPECT_EQ(GBattleFieldMgr::Get()->m_PreLoadMonsterList, (std::map<int32_t, int32_t>{{2002, 1}, {2003, 1}}));
}

TEST_F(WorldObjectHandlersTest, AGuildCreationWaitsForTheUpdateThatCarriesItsResult) {
  const std::string done = GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Guild_PopUp_CreationComplete);
  // Taken before anything is sent, so Shown(mark) covers both creations below.
  const nettest::ShownMark mark = Mark();
  // An update the client did not wait for says nothing of a guild.
  ASSERT_TRUE(Deliver(OperationCode::UPDATE_OBJECT, 0, R"({"Objects": {}})"));
  EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), "");

  GTCPSender::GuildCreate("Knights", "hello", 1, true);
  EXPECT_EQ(GPacketWaitUiMgr::Get()->GetSendOpCode(), OperationCode::GUILD_CREATE);
  // The answer must not overtake the request, so the test waits until the server has received it.
  ASSERT_TRUE(game.WaitForMessages(handlertest::Op(OperationCode::GUILD_CREATE), 1));
  EXPECT_TRUE(Deliver(OperationCode::UPDATE_OBJECT, 0, R"({"Objects": {}})"));
  // The update ended the wait even though the request was sent under another operation code.
  EXPECT_EQ(GPacketWaitUiMgr::Get()->GetSendOpCode(), OperationCode::None);
  EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), done);
  EXPECT_THAT(Shown(mark), IsEmpty());

  // A refused creation: its content error in one OK box.
  GTCPSender::GuildCreate("Knights", "hello", 1, true);
  // The server's count runs on from the first creation, hence 2.
  ASSERT_TRUE(game.WaitForMessages(handlertest::Op(OperationCode::GUILD_CREATE), 2));
  // A nonzero result makes Deliver return false, but the wait must end here as well.
  EXPECT_FALSE(Deliver(OperationCode::UPDATE_OBJECT, 1400, ""));
  EXPECT_EQ(GPacketWaitUiMgr::Get()->GetSendOpCode(), OperationCode::None);
  EXPECT_EQ(Shown(mark).size(), 1u);
}

}  // namespace
