// Monster and NPC clip-name tables.

#include <gtest/gtest.h>

#include "support/MasterData.h"
#include "world/monsters/GMonsterAnimName.h"
#include "world/npcs/GNpcAnimName.h"

namespace {

// Checks how clip names are built: the AnimationName of the row, an underscore and the motion, so
// Goblin and Battle_Idle give Goblin_Battle_Idle. The rows are installed before the first lookup,
// and logging is on so that warnings about missing rows can be counted.
class GAnimNameTablesTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    // Prepares the two special prefixes: monster 2090 has an empty one, and NPC 60002 gets
    // NPC_Gate.
    InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"},
                      R"(INSERT INTO "Monster" ("ID", "AnimationName") VALUES (2090, '');
                         UPDATE "Npc" SET "AnimationName" = 'NPC_Gate' WHERE "ID" = 60002;)");
  }
  // Adds 1 for each log line that contains the text, however often it occurs in that line.
  size_t Count(const std::string& fragment) const {
    size_t n = 0;
    for (const auto& l : m_console->lines()) n += l.text.find(fragment) != std::string::npos;
    return n;
  }
};

TEST_F(GAnimNameTablesTest, NamesJoinTheRowsPrefixAndTheMotion) {
  using M = GMonsterAnimName::eAnim;
  using N = GNpcAnimName::eAnim;
  GMonsterAnimName* mon = GMonsterAnimName::Get();
  GNpcAnimName* npc = GNpcAnimName::Get();
  EXPECT_EQ(mon->GetAnimName(2002, M::Battle_StandDeath), "Goblin_Battle_StandDeath");
  EXPECT_EQ(mon->GetAnimName(2002, M::Battle_Idle), "Goblin_Battle_Idle");
  EXPECT_EQ(mon->Find(2002)->size(), 23u);
  // Takes the motion as free text, for clips outside the enum.
  EXPECT_EQ(mon->BuildAnimName(2002, "Emotion_Roar"), "Goblin_Emotion_Roar");
  // A monster without a prefix plays no state clip; an NPC without one gets "_" names.
  EXPECT_EQ(mon->GetAnimName(2090, M::Battle_Stand), "");
  EXPECT_EQ(npc->GetAnimName(60001, N::World_Stand), "_World_Stand");
  EXPECT_EQ(npc->GetAnimName(60002, N::World_Spawn), "NPC_Gate_World_Spawn");
  // A table id without a row: one warning, then empty names.
  EXPECT_EQ(mon->GetAnimName(7777, M::Battle_Spawn), "");
  // The repeated question must stay silent, which the count of 1 below confirms.
  EXPECT_EQ(mon->GetAnimName(7777, M::Battle_Stand), "");
  EXPECT_EQ(Count("table find fail. DBC_Monster[7777]"), 1u);
  EXPECT_EQ(npc->BuildAnimName(8888, "Talk"), "");
  EXPECT_EQ(Count("table find fail. DBC_Npc[8888]"), 1u);
}

}  // namespace
