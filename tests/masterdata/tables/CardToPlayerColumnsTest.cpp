// The card, item, field, map and mode, arena, monster, NPC and player tables
// against their fixture: every row class matches its CREATE TABLE, every
// column reads back by name and type, and each table is read whole.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "CardToPlayerTables.h"
#include "support/MasterData.h"

namespace {

using ::testing::IsEmpty;

// The content tables of the fixture: all but the enumeration and text tables.
std::vector<const DBC_TableInfo*> FixtureTables() {
  testsupport::TempDir dir;
  SqliteConnection db = testsupport::OpenFixtureDatabase(kCardToPlayerFixture, dir);
  std::vector<const DBC_TableInfo*> tables;
  for (const std::string& name : testsupport::TableNames(db)) {
    if (name.starts_with("Type_") || name.starts_with("Lang_")) continue;
    const DBC_TableInfo* table = testsupport::FindDataTable(name);
    EXPECT_NE(table, nullptr) << name << " has no row class in the data table list";
    if (table) tables.push_back(table);
  }
  return tables;
}

TEST(CardToPlayerSchema, EveryTableMatchesItsCreateTable) {
  const std::vector<const DBC_TableInfo*> tables = FixtureTables();
  EXPECT_EQ(tables.size(), 42u);
  testsupport::TempDir dir;
  SqliteConnection db = testsupport::OpenFixtureDatabase(kCardToPlayerFixture, dir);
  for (const DBC_TableInfo* table : tables)
    EXPECT_THAT(testsupport::CheckSchema(db, table->schema()), IsEmpty()) << table->schema().className;
}

class CardToPlayerColumnsTest : public testsupport::MasterDataTest {};

// The probe row 990001: the k-th column holds k * 1000 + 7 (32-bit integers),
// k + 0.25 (floats), 1 (flags) or its own name (texts).
TEST_F(CardToPlayerColumnsTest, EveryColumnReadsBackByNameAndType) {
  InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_cards.sql",
                     "masterdata/content_items.sql", "masterdata/content_fields.sql", "masterdata/content_units.sql",
                     "masterdata/content_every_column_cards_to_players.sql"});
  for (const DBC_TableInfo* table : FixtureTables()) {
    const DBC_Schema& schema = table->schema();
    SCOPED_TRACE(schema.tableName);
    ASSERT_TRUE(table->checkCache());
    EXPECT_GE(table->rawCount(), 2);
    const void* row = table->getById(990001);
    ASSERT_NE(row, nullptr);
    for (size_t i = 1; i < schema.columns.size(); ++i) {
      const DBC_ColumnInfo& column = schema.columns[i];
      const DBC_Value value = column.get(row);
      const int64_t k = static_cast<int64_t>(i) + 1;
      switch (column.type) {
        case DBC_ColumnType::Int32: EXPECT_EQ(value.integer, k * 1000 + 7) << column.name; break;
        case DBC_ColumnType::Float: EXPECT_FLOAT_EQ(value.real, static_cast<float>(k) + 0.25f) << column.name; break;
        case DBC_ColumnType::Bool: EXPECT_EQ(value.integer, 1) << column.name; break;
        case DBC_ColumnType::Text: EXPECT_EQ(value.text, column.name); break;
        default: ADD_FAILURE() << "these tables have no byte or 16-bit columns: " << column.name; break;
      }
    }
  }
  // A few members by name, as readers use them.
  EXPECT_EQ(DBC_Item_Reinforcement::GetById(990001)->Catergory, 3007);
  EXPECT_EQ(DBC_Item_Reinforcement::GetById(990001)->Itemtype, 4007);
  EXPECT_EQ(DBC_Npc::GetById(990001)->OpenFiedID, 9007);
  EXPECT_EQ(DBC_Map_Stage::GetById(990001)->PotalID, 6007);
  EXPECT_EQ(DBC_Mode_Raid::GetById(990001)->PhaseSummery03_Lang, 24007);
  EXPECT_EQ(DBC_Item::GetById(990001)->F64, "F64");
  EXPECT_FLOAT_EQ(DBC_Field::GetById(990001)->LookAtFov, 76.25f);
  EXPECT_EQ(DBC_Field::GetById(990001)->FunnelNumber, 92007);
}

}  // namespace
