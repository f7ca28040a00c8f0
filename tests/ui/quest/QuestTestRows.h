/*
 * Builds one block of SQL and installs it with the shared master data, so that a test starts from
 * a small, known set of quests. Rows only composes text and touches no database;
 * InstallQuestContent hands that text over together with the fixture files and then sets up the
 * world. Tests call the latter before they use quest data, and name the quests through the
 * constants.
 */
#pragma once
// Master data of the quest window tests: two quests in the stone desert (1001)
// with the fixed reward and three rewards per job, one of them closing chapter
// 3; their items; two script lines per button type; and the interface texts
// the windows use, each reading "<id>" plus its placeholders.

#include <string>

#include "support/MasterData.h"
#include "support/WorldFixture.h"
#include "ui/social/SocialTestTexts.h"

namespace questwintest {

// The SQL in Rows spells these ids out as literals, since a raw string can't read a constant, so a
// changed value must be changed there too.
inline constexpr int kQuest = 7001;    // no chapter
inline constexpr int kChapter = 7002;  // closes chapter 3
// Both quest rows carry this value as their OpenFieldID.
inline constexpr int kField = 1001;

inline std::string Rows() {
  // Each pair is a text id and its number of placeholders: {70406, 2} filled with 3 and 5 reads
  // "70406 3 5".
  std::string sql = socialtest::UIStringRows({{15, 0},    {20, 0},    {470, 0},   {8058, 0},  {70311, 0},
                                              {70406, 2}, {70501, 0}, {70503, 1}, {70514, 0}, {70515, 0},
                                              {70518, 2}, {70519, 0}, {70520, 0}, {70521, 0}, {70522, 0},
                                              {9002001, 1}});
  // Quest and Quest_EpicScript are emptied first, so only the rows below remain in them; Item is
  // not, so its rows join those already there. Names resolve through ids: reward 91002, given
  // twice, is the Item row whose name 7309002 is '전사의 방패'. The quests share rewards and script
  // texts, so only name, chapter and funnel number tell them apart. Every epic script row belongs
  // to 7001, and 802 alone has speaker 0 and a text with a {0} to fill.
  sql += R"SQL(
    DELETE FROM "Quest";
    INSERT INTO "Quest" ("ID", "QuestDevName", "QuestName_Lang", "ChapterNumber", "ChapterName_Lang", "OpenFieldID",
      "QuestNPC", "ProgressMiniScript_Lang", "CompleteMiniScript_Lang", "RewardItem_Main", "RewardItemCount_Main",
      "RewardItem_Warrior01", "RewardItemCount_Warrior01", "RewardItem_Warrior02", "RewardItemCount_Warrior02",
      "RewardItem_Warrior03", "RewardItemCount_Warrior03", "RewardItem_Magician01", "RewardItemCount_Magician01",
      "RewardItem_Magician02", "RewardItemCount_Magician02", "RewardItem_Magician03", "RewardItemCount_Magician03",
      "QuestScript_Lang", "FunnelNumber") VALUES
      (7001, 'q_well', 7300001, 0, 0, 1001, 60002, 7300003, 7300004, 91000, 100, 91001, 1, 91002, 2, 91003, 3,
       91004, 1, 91005, 1, 91006, 1, 7300002, 5),
      (7002, 'q_gate', 7300011, 3, 7300012, 1001, 60002, 7300003, 7300004, 91000, 100, 91001, 1, 91002, 2, 91003, 3,
       91004, 1, 91005, 1, 91006, 1, 7300002, 6);
    INSERT OR REPLACE INTO "Lang_ContentString_Kor" VALUES (7300001, '우물 조사'), (7300002, '마을의 우물이 말랐다'),
      (7300003, '우물을 살펴라'), (7300004, '촌장에게 돌아가라'), (7300011, '성문'), (7300012, '사막의 문'),
      (7309000, '금화'), (7309001, '전사의 검'), (7309002, '전사의 방패'), (7309003, '전사의 투구'),
      (7309004, '마법사의 지팡이'), (7309005, '마법사의 로브'), (7309006, '마법사의 모자'),
      (7310001, '첫 줄'), (7310002, '{0}, 왔구나'), (7310003, '마지막 줄');
    INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Category", "ItemType", "Stackable") VALUES
      (91000, 'Gold', 7309000, 14, 33, 1), (91001, 'WSword', 7309001, 14, 33, 1), (91002, 'WShield', 7309002, 14, 33, 1),
      (91003, 'WHelm', 7309003, 14, 33, 1), (91004, 'MStaff', 7309004, 14, 33, 1), (91005, 'MRobe', 7309005, 14, 33, 1),
      (91006, 'MHat', 7309006, 14, 33, 1);
    DELETE FROM "Quest_EpicScript";
    INSERT INTO "Quest_EpicScript" ("ID", "QuestID", "QuestStep", "QuestNPCID", "ScriptPhase", "Script_Lang",
      "Speaker", "QuestButtontype", "ScriptType", "Animation", "NPCVoice") VALUES
      (801, 7001, 1, 60002, 1, 7310001, 60002, 1, 0, '', ''),
      (802, 7001, 1, 60002, 1, 7310002, 0, 2, 1, 'Talk', ''),
      (803, 7001, 1, 60002, 1, 7310003, 60002, 3, 0, '', ''),
      (804, 7001, 1, 60002, 1, 7310003, 60002, 4, 0, '', ''),
      (805, 7001, 1, 60002, 1, 7310001, 60002, 9, 0, '', '');
  )SQL";
  return sql;
}

// The master data above over the shared fixtures, and the world's content.
inline void InstallQuestContent() {
  testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                  "masterdata/content_items.sql", "masterdata/content_fields.sql",
                                  "masterdata/quest_spell_reward_store.sql"},
                                 Rows());
  // Comes last, once the quest rows are installed.
  testsupport::SetUpWorldContent();
}

}  // namespace questwintest
