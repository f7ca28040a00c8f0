// The preloader over every table of the master data, built from all fixtures:
// each table is declared as its CREATE TABLE says and has rows, the start-up
// loads its tables in one call, and a loaded table is never read again.

#include <gmock/gmock.h>

#include <set>
#include <string>

#include "masterdata/enumtables/DBC_TypeTables.h"
#include "masterdata/preload/DBCPreLoader.h"
#include "masterdata/preload/DBC_DataTables.h"
#include "masterdata/store/DesignTableLoader.h"
#include "masterdata/tables/DBC_Card.h"
#include "support/MasterData.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::initializer_list<std::string> kAllFixtures = {
    "masterdata/lang.sql",          "masterdata/enum_tables.sql",   "masterdata/guild_mission_holystone.sql",
    "masterdata/quest_spell_reward_store.sql",
    "masterdata/content_cards.sql", "masterdata/content_items.sql", "masterdata/content_fields.sql",
    "masterdata/content_units.sql"};

constexpr size_t kTypeTables = 96;
constexpr size_t kDataTables = 113;

TEST(MasterDataTables, EveryTableIsDeclaredOnceAndMatchesTheFixture) {
  testsupport::TempDir dir;
  SqliteConnection db = testsupport::OpenFixtureDatabase(kAllFixtures, dir);
  std::set<std::string> declared;
  for (auto tables : {DBC_AllTypeTables(), DBC_AllDataTables()})
    for (const DBC_TableInfo& table : tables) {
      EXPECT_THAT(testsupport::CheckSchema(db, table.schema()), IsEmpty());
      EXPECT_TRUE(declared.insert(table.schema().tableName).second) << table.schema().tableName << " twice";
    }
  EXPECT_EQ(DBC_AllTypeTables().size(), kTypeTables);
  EXPECT_EQ(DBC_AllDataTables().size(), kDataTables);
  EXPECT_EQ(declared.size(), 209u);
  const std::vector<std::string> names = testsupport::TableNames(db);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), declared);
}

class DBCPreLoaderTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
  }
  static int64_t Queries() { return DesignTableLoader::Get()->GetQueryCount(); }
  // Whether the table is loaded whole: asking for all of it then reads nothing.
  static bool IsLoaded(const DBC_TableInfo& table) {
    const int64_t before = Queries();
    table.rawCount();
    return Queries() == before;
  }
};

TEST_F(DBCPreLoaderTest, TheStartUpLoadsTheEnumerationAndStartUpTablesInOneCall) {
  InstallMasterData(kAllFixtures);
  const int64_t before = Queries();
  ASSERT_TRUE(DBCPreLoader::LoadStartUp());
  const int64_t loaded = Queries();
  EXPECT_EQ(loaded - before, static_cast<int64_t>(kTypeTables + DBC_StartUpDataTables().size()));
  for (auto tables : {DBC_AllTypeTables(), DBC_StartUpDataTables()})
    for (const DBC_TableInfo& table : tables) EXPECT_TRUE(IsLoaded(table)) << table.schema().tableName;

  // A second call reads nothing more.
  ASSERT_TRUE(DBCPreLoader::LoadStartUp());
  ASSERT_TRUE(DBCPreLoader::LoadTypes());
  EXPECT_EQ(Queries(), loaded);

  std::vector<std::string> startUpNames;
  for (const DBC_TableInfo& table : DBC_StartUpDataTables()) startUpNames.emplace_back(table.schema().tableName);
  EXPECT_THAT(startUpNames, ElementsAre("Player", "Player_BasicDeck", "Player_LevelAbility", "Player_LevelEXP",
                                        "Player_SlotPrice", "System_ErrorMessage"));

  // The card table is not loaded in full: a card comes by one read of its own,
  // and the whole table with its first full use.
  ASSERT_NE(DBC_Card::GetById(1001003), nullptr);
  EXPECT_EQ(Queries(), loaded + 1);
  EXPECT_GT(DBC_Card::RawCount(), 1);
  EXPECT_EQ(Queries(), loaded + 2);

  // Every other data table still loads on its first use.
  std::set<std::string> read(startUpNames.begin(), startUpNames.end());
  read.insert("Card");
  for (const DBC_TableInfo& table : DBC_AllDataTables()) {
    if (!read.count(table.schema().tableName)) {
      EXPECT_FALSE(IsLoaded(table)) << table.schema().tableName;
    }
  }
}

TEST_F(DBCPreLoaderTest, LoadAllReadsEveryTableOnceAndFindsRowsInEach) {
  InstallMasterData(kAllFixtures);
  const int64_t before = Queries();
  ASSERT_TRUE(DBCPreLoader::LoadAll());
  const int64_t loaded = Queries();
  EXPECT_EQ(loaded - before, static_cast<int64_t>(kTypeTables + kDataTables));
  ASSERT_TRUE(DBCPreLoader::LoadAll());
  ASSERT_TRUE(DBCPreLoader::LoadDatas());
  for (auto tables : {DBC_AllTypeTables(), DBC_AllDataTables()})
    for (const DBC_TableInfo& table : tables) EXPECT_GT(table.rawCount(), 0) << table.schema().tableName;
  EXPECT_EQ(Queries(), loaded);
  EXPECT_EQ(m_console->Count(engine::LogLevel::Error), 0u);
}

TEST_F(DBCPreLoaderTest, ATableThatCannotBeReadStopsTheListThere) {
  InstallMasterData(kAllFixtures, "DROP TABLE \"Quest\";");
  const auto tables = DBC_AllDataTables();
  size_t quest = 0;
  while (quest < tables.size() && std::string_view(tables[quest].schema().tableName) != "Quest") ++quest;
  ASSERT_LT(quest + 1, tables.size());

  EXPECT_FALSE(DBCPreLoader::LoadAll());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, "no such table: Quest"));
  EXPECT_TRUE(IsLoaded(DBC_AllTypeTables().back()));
  EXPECT_TRUE(IsLoaded(tables[quest - 1]));
  EXPECT_FALSE(IsLoaded(tables[quest + 1]));  // first use loads it
  EXPECT_TRUE(IsLoaded(tables[quest + 1]));
  // The failed table stays unloaded and is tried again.
  EXPECT_FALSE(DBCPreLoader::LoadDatas());
}

TEST_F(DBCPreLoaderTest, WithoutADatabaseNothingLoads) {
  InstallResourceBytes("");
  EXPECT_FALSE(DBCPreLoader::LoadStartUp());
  EXPECT_FALSE(DBCPreLoader::LoadAll());
  EXPECT_EQ(Queries(), 0);
}

}  // namespace
