// The rows of one table as the core keeps them: reads that fail half-way take
// back what they made, and a full load hands out exactly its own rows.

#include "masterdata/store/DBC_TableCore.h"

#include <gmock/gmock.h>

#include <new>

#include "TestTables.h"
#include "support/MasterData.h"

namespace {

using ::testing::ElementsAre;

// Rows of the late table that count how many of them are alive.
int g_liveRows = 0;
const DBC_RowType kCountedRows{
    sizeof(DBC_Test_Late),
    alignof(DBC_Test_Late),
    [](void* at) {
      ::new (at) DBC_Test_Late();
      ++g_liveRows;
    },
    [](void* row) {
      static_cast<DBC_Test_Late*>(row)->~DBC_Test_Late();
      --g_liveRows;
    },
    [](const void* row) { return static_cast<const DBC_Test_Late*>(row)->ID; },
    &DBC_Test_Late::Schema,
};

const DBC_Test_Late& Row(const void* row) { return *static_cast<const DBC_Test_Late*>(row); }

std::vector<int> Ids(const std::vector<const void*>& rows) {
  std::vector<int> ids;
  for (const void* r : rows) ids.push_back(Row(r).ID);
  return ids;
}

class DBC_TableCoreTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    g_liveRows = 0;
    // Row 3 of the table cannot be read: the value of its text overflows.
    InstallMasterData({"masterdata/store_cases.sql"},
                      "CREATE TABLE \"Late_Source\" (\"ID\" INT, \"Text\" TEXT);"
                      "INSERT INTO \"Late_Source\" VALUES (1, 'one'), (2, 'two'), (3, 'three');"
                      "CREATE VIEW \"Test_Late\" AS SELECT \"ID\", CASE WHEN \"ID\" = 3"
                      " THEN abs((2 - \"ID\") - 9223372036854775807) ELSE \"Text\" END AS \"Text\""
                      " FROM \"Late_Source\";");
  }
};

TEST_F(DBC_TableCoreTest, AFailedReadLeavesNoRowsBehindAndKeepsTheRowsReadBefore) {
  {
    DBC_TableCore core(kCountedRows);
    const void* one = core.GetByKey(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(g_liveRows, 1);

    // The full read fails at its third row, after making two.
    std::vector<const void*> rows{one};
    EXPECT_FALSE(core.Load(rows));
    EXPECT_FALSE(core.IsLoaded());
    EXPECT_EQ(g_liveRows, 1);
    EXPECT_THAT(rows, ElementsAre(one));  // nothing changed
    EXPECT_EQ(core.GetByKey(1), one);
    EXPECT_EQ(Row(one).Text, "one");

    // So does the read of that one row; the failure is not remembered as a miss.
    EXPECT_EQ(core.GetByKey(3), nullptr);
    EXPECT_EQ(g_liveRows, 1);
    EXPECT_EQ(Row(one).Text, "one");
    ASSERT_NE(core.GetByKey(2), nullptr);
    EXPECT_EQ(g_liveRows, 2);

    // Once readable, the full load gives the list exactly its own rows.
    ChangeWrittenDatabase("DROP VIEW \"Test_Late\";"
                          "CREATE VIEW \"Test_Late\" AS SELECT \"ID\", \"Text\" FROM \"Late_Source\";");
    ASSERT_TRUE(core.Load(rows));
    EXPECT_THAT(Ids(rows), ElementsAre(1, 2, 3));
    EXPECT_NE(rows[0], one);
    EXPECT_EQ(core.GetByKey(3), rows[2]);
    EXPECT_EQ(g_liveRows, 5);  // the single reads stay valid beside the loaded rows
    EXPECT_EQ(Row(one).Text, "one");
  }
  EXPECT_EQ(g_liveRows, 0);
}

}  // namespace
