// Which monsters get a unit frame on the HUD, by the field's stage mission,
// whether they are the avatar's enemies and whether they are bosses.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GSeams.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "player/GUserDataMgr.h"
#include "support/InstantModes.h"
#include "support/LocalAvatar.h"
#include "support/RecordingHud.h"
#include "support/WorldFixture.h"
#include "world/UIUnitType.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"

namespace {

// Creates monsters in different fields and reads from the recorded HUD log which unit frame each
// one asks for. SetUp adds one field for each mission, then installs the HUD and creates the
// avatar, whose faction 1 decides who is an enemy. FramesOf sets the field before it creates the
// monster and turns the log lines into frame names.
class GMonsterHudTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // 70004 and 70005 both have mission 0 and differ in FieldType, 2 against 1; the table below
    // expects different frames for them.
    InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql", "masterdata/content_fields.sql"}, R"SQL(
      INSERT INTO "Field" ("ID", "StageName", "FieldType", "StageMissionType") VALUES
        (70001, 'Basic', 2, 1), (70002, 'Escort', 2, 2), (70003, 'Defence', 2, 3), (70004, 'None', 2, 0),
        (70005, 'Open', 1, 0);
    )SQL");
    m_hud = testsupport::RecordingHud::Install();
    auto me = std::make_shared<GPlayerData>();
    me->Job = 1;
    me->Hp = 100;
    me->Faction = 1;
    ASSERT_NE(testsupport::MakeAvatar(me, 77), nullptr);
  }
  // The frames a new monster of that kind asks for in that field ("MonsterBoss"
  // for a take-over registration of a boss frame), none for no frame.
  std::vector<std::string> FramesOf(int32_t field, int32_t entry, bool enemy) {
    GUserDataMgr::Get()->SetCurrentField(field, 1);
    m_hud->log.clear();
    // The serial rises with each call, so monsters of the same entry get different ids and earlier
    // ones can stay in the world.
    const uint64_t id = ObjectGuid::GetMonsterId(++m_serial, entry).Full;
    auto data = std::make_shared<GMonsterData>();
    data->ObjectId = id;
    data->Hp = 100;
    data->Faction = enemy ? 2 : 1;
    GObjectMgr::Get()->CreateMonster(id, data);
    std::vector<std::string> frames;
    // Ties a line to this monster and to a take-over. For id 123, "Register MonsterBoss 123
    // change" has 31 characters; without the 9 in front and the 11 of the suffix, the 11 of
    // "MonsterBoss" remain.
    const std::string suffix = " " + std::to_string(id) + " change";
    for (const std::string& line : m_hud->log)
      if (line.starts_with("Register ") && line.ends_with(suffix))
        frames.push_back(line.substr(9, line.size() - 9 - suffix.size()));
    return frames;
  }

  testsupport::RecordingHud* m_hud = nullptr;
  uint32_t m_serial = 0;
};

TEST_F(GMonsterHudTest, FramesFollowTheStageMissionTable) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  constexpr int32_t kGoblin = 2002, kGolem = 2001;  // a normal monster and a raid boss
  struct Case {
    int32_t field;
    int32_t entry;
    bool enemy;
    std::vector<std::string> frames;
  };
  // A boss that is an enemy gets its frame in the Basic, Escort and open fields but not in Defence
  // or None. A friendly goblin is shown as Alliance_Npc in Escort and as Alliance_Minion in
  // Defence and the open field; a hostile goblin gets no frame.
  const std::vector<Case> cases = {
      {70001, kGolem, true, {"MonsterBoss"}},    {70001, kGoblin, true, {}},  {70001, kGoblin, false, {}},
      {70002, kGolem, true, {"MonsterBoss"}},    {70002, kGoblin, true, {}},  {70002, kGoblin, false, {"Alliance_Npc"}},
      {70003, kGolem, true, {}},                  {70003, kGoblin, false, {"Alliance_Minion"}},
      {70004, kGolem, true, {}},                  {70004, kGoblin, false, {}},
      {70005, kGolem, true, {"MonsterBoss"}},    {70005, kGoblin, true, {}},  {70005, kGoblin, false, {"Alliance_Minion"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FramesOf(c.field, c.entry, c.enemy), c.frames) << c.field << " " << c.entry << " " << c.enemy;
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Field Must Have Some StageMissionType"));
}

TEST_F(GMonsterHudTest, NoFrameOutsideAGameModeOrWithoutAField) {
  // The same golem in the same field gets a boss frame in the table above; here no mode has been
  // entered yet.
  EXPECT_TRUE(FramesOf(70001, 2001, true).empty());
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  GUserDataMgr::Get()->SetCurrentField(99999, 1);
  // Cleared so that the warning checked below must come from this creation.
  m_console->Clear();
  // Serial 50 keeps this id apart from the golem that FramesOf has just made with serial 1.
  const uint64_t id = ObjectGuid::GetMonsterId(50, 2001).Full;
  auto data = std::make_shared<GMonsterData>();
  data->ObjectId = id;
  data->Hp = 100;
  data->Faction = 2;
  GObjectMgr::Get()->CreateMonster(id, data);
  // Stricter than FramesOf: a registration of any kind fails. Lines from SetUp cannot interfere,
  // since FramesOf emptied the log.
  EXPECT_TRUE(std::none_of(m_hud->log.begin(), m_hud->log.end(),
                           [](const std::string& line) { return line.starts_with("Register"); }));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Avatar Field is Empty"));
}

}  // namespace
