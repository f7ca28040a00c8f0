// The content tables of the quest, mission, spell, reward, store and system
// fixtures: every table there is declared and matches its CREATE TABLE, and
// every column of every table reads back by name and type.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "masterdata/preload/DBC_DataTables.h"
#include "support/MasterData.h"

namespace {

using ::testing::IsEmpty;

const std::initializer_list<std::string> kFixture = {"masterdata/lang.sql", "masterdata/guild_mission_holystone.sql",
                                                     "masterdata/quest_spell_reward_store.sql"};

// The content tables of the fixture: all but the text and interface-string tables of lang.sql.
std::vector<std::string> FixtureContentTables(const SqliteConnection& db) {
  std::vector<std::string> names;
  for (std::string& name : testsupport::TableNames(db))
    if (!name.starts_with("Lang_") && !name.starts_with("Type_")) names.push_back(std::move(name));
  return names;
}

TEST(ContentTablesSchema, EveryTableOfTheFixtureIsDeclaredAsItsCreateTableSays) {
  testsupport::TempDir dir;
  SqliteConnection db = testsupport::OpenFixtureDatabase(kFixture, dir);
  const std::vector<std::string> names = FixtureContentTables(db);
  EXPECT_EQ(names.size(), 67u);
  for (const std::string& name : names) {
    const DBC_TableInfo* table = testsupport::FindDataTable(name);
    ASSERT_NE(table, nullptr) << name << " has no row class in the data table list";
    EXPECT_THAT(testsupport::CheckSchema(db, table->schema()), IsEmpty());
  }
}

class ContentTablesTest : public testsupport::MasterDataTest {};

// content_every_column.sql: the k-th column of the probe row holds k * 1000 + 7
// (32-bit integers), k (bytes), k + 0.25 (floats), 1 (flags) or its own name (texts).
TEST_F(ContentTablesTest, EveryColumnReadsBackByNameAndType) {
  InstallMasterData({"masterdata/lang.sql", "masterdata/guild_mission_holystone.sql",
                     "masterdata/quest_spell_reward_store.sql", "masterdata/content_every_column.sql"});
  testsupport::TempDir dir;
  SqliteConnection db = testsupport::OpenFixtureDatabase(kFixture, dir);
  for (const std::string& name : FixtureContentTables(db)) {
    SCOPED_TRACE(name);
    const DBC_TableInfo* table = testsupport::FindDataTable(name);
    ASSERT_NE(table, nullptr);
    const DBC_Schema& schema = table->schema();
    const bool byteKey = schema.columns[0].type == DBC_ColumnType::UInt8;
    const void* row = table->getById(byteKey ? 200 : 990001);
    ASSERT_NE(row, nullptr);
    for (size_t i = 1; i < schema.columns.size(); ++i) {
      const DBC_ColumnInfo& column = schema.columns[i];
      const DBC_Value value = column.get(row);
      const int64_t k = static_cast<int64_t>(i) + 1;
      switch (column.type) {
        case DBC_ColumnType::Int32: EXPECT_EQ(value.integer, k * 1000 + 7) << column.name; break;
        case DBC_ColumnType::UInt8: EXPECT_EQ(value.integer, k) << column.name; break;
        case DBC_ColumnType::Float: EXPECT_FLOAT_EQ(value.real, static_cast<float>(k) + 0.25f) << column.name; break;
        case DBC_ColumnType::Bool: EXPECT_EQ(value.integer, 1) << column.name; break;
        case DBC_ColumnType::Text: EXPECT_EQ(value.text, column.name); break;
        case DBC_ColumnType::Int16: ADD_FAILURE() << "no content table has 16-bit columns: " << column.name; break;
      }
    }
    // Loading the table whole finds the same rows as the fixture has, probe included.
    ASSERT_TRUE(table->checkCache());
    EXPECT_GE(table->rawCount(), 2);
  }
}

}  // namespace
