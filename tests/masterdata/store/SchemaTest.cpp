// The declarations against the fixture's CREATE TABLE statements.
#include <gmock/gmock.h>

#include "TestTables.h"
#include "masterdata/store/DBC_Lang_ContentString_Eng.h"
#include "masterdata/store/DBC_Lang_ContentString_Kor.h"
#include "masterdata/store/DBC_Lang_UIString_Eng.h"
#include "masterdata/store/DBC_Lang_UIString_Kor.h"
#include "masterdata/store/DBC_Type_UIGameString.h"
#include "support/MasterData.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::CheckSchema;

TEST(MasterDataSchema, TheStoresTablesMatchTheirDeclarations) {
  testsupport::TempDir dir;
  // Both files are needed: together they create the tables of all the schemas checked here.
  // DBC_Test_Late is not in the list because its table is absent from the fixture.
  SqliteConnection db = testsupport::OpenFixtureDatabase({"masterdata/lang.sql", "masterdata/store_cases.sql"}, dir);
  // CheckSchema returns one text per difference, so an empty list means that names, order, types
  // and key agree.
  for (const DBC_Schema* schema :
       {&DBC_Lang_ContentString_Kor::Schema(), &DBC_Lang_ContentString_Eng::Schema(), &DBC_Lang_UIString_Kor::Schema(),
        &DBC_Lang_UIString_Eng::Schema(), &DBC_Type_UIGameString::Schema(), &DBC_Test_Empty::Schema(),
        &DBC_Test_NoKey::Schema(), &DBC_Test_Kind::Schema()})
    EXPECT_THAT(CheckSchema(db, *schema), IsEmpty()) << schema->className;
  // A column the row does not declare is reported (the loader skips it).
  EXPECT_THAT(CheckSchema(db, DBC_Test_Sample::Schema()),
              ElementsAre("Test_Sample: 7 columns declared, 8 in the table"));
}

// Each case builds a database from a single statement and compares it with DBC_Test_NoKey, which
// declares two int32_t columns, ID and Value, and no primary key.
TEST(MasterDataSchema, AWrongNameOrderTypeOrKeyIsReported) {
  struct Case {
    const char* sql;
    std::vector<std::string> problems;
  };
  // Columns are compared by position, counted from 1, so swapping ID and Value gives two problems.
  // A missing table gives just one, with no column reports after it.
  const Case cases[] = {
      {"CREATE TABLE \"Test_NoKey\" (\"ID\" INT, \"Value\" INT);", {}},
      {"CREATE TABLE \"Test_NoKey\" (\"ID\" INT, \"Valeu\" INT);",
       {"Test_NoKey column 2: declared Value, table has Valeu"}},
      {"CREATE TABLE \"Test_NoKey\" (\"Value\" INT, \"ID\" INT);",
       {"Test_NoKey column 1: declared ID, table has Value", "Test_NoKey column 2: declared Value, table has ID"}},
      {"CREATE TABLE \"Test_NoKey\" (\"ID\" INT, \"Value\" TEXT);",
       {"Test_NoKey column 2: Value is Int32 but declared TEXT in the table"}},
      {"CREATE TABLE \"Test_NoKey\" (\"ID\" INT PRIMARY KEY, \"Value\" INT);",
       {"Test_NoKey: ID should not be the primary key"}},
      {"CREATE TABLE \"Other\" (\"ID\" INT);", {"Test_NoKey: no such table"}},
  };
  for (const Case& c : cases) {
    // A new directory for each case lets the same file name be used again without meeting the
    // previous table.
    testsupport::TempDir dir;
    std::string error;
    ASSERT_TRUE(testsupport::BuildDatabase(dir.File("s.db"), {c.sql}, &error)) << error;
    SqliteConnection db;
    ASSERT_TRUE(db.OpenReadOnly(dir.File("s.db"), &error));
    // The whole list is compared, so an extra problem or a different order fails too.
    EXPECT_EQ(CheckSchema(db, DBC_Test_NoKey::Schema()), c.problems) << c.sql;
  }
  testsupport::TempDir dir;
  std::string error;
  // The opposite key case: DBC_Test_Empty expects ID to be the primary key and the table has none.
  // The column problem is listed before the key problem.
  ASSERT_TRUE(testsupport::BuildDatabase(dir.File("k.db"), {"CREATE TABLE \"Test_Empty\" (\"ID\" INT, \"Value\" REAL);"},
                                         &error));
  SqliteConnection db;
  ASSERT_TRUE(db.OpenReadOnly(dir.File("k.db"), &error));
  EXPECT_THAT(CheckSchema(db, DBC_Test_Empty::Schema()),
              ElementsAre("Test_Empty column 2: Value is Int32 but declared REAL in the table",
                          "Test_Empty: ID should be the primary key"));
  EXPECT_THAT(testsupport::TableNames(db), ElementsAre("Test_Empty"));
}

}  // namespace
