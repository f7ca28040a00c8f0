/*
 * Checks the SQLite wrapper on small database files built in temporary directories. A file is
 * first written by BuildDatabase and then opened read-only, since the connection under test cannot
 * create or fill one itself. Failures come back as false with an error text.
 */
#include "masterdata/store/Sqlite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "support/EngineTest.h"
#include "support/MasterData.h"

namespace {

TEST(Sqlite, ReadOnlyConnectionsRefuseWritesAndDistrustTheSchema) {
  testsupport::TempDir dir;
  std::string error;
  ASSERT_TRUE(testsupport::BuildDatabase(dir.File("a.db"), {"CREATE TABLE t (ID INT PRIMARY KEY);"}, &error)) << error;
  SqliteConnection db;
  ASSERT_TRUE(db.OpenReadOnly(dir.File("a.db"), &error)) << error;
  EXPECT_FALSE(db.Execute("INSERT INTO t VALUES (1);", &error));
  EXPECT_NE(error.find("readonly"), std::string::npos) << error;
  int defensive = -1, trusted = -1;
  // Passing -1 only asks for the current setting and changes nothing. The outputs also start at
  // -1, so a query that wrote nothing could not pass for 0 or 1.
  sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
  sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trusted);
  EXPECT_EQ(defensive, 1);
  EXPECT_EQ(trusted, 0);
}

TEST(Sqlite, OpeningAMissingFileFailsInsteadOfCreatingOne) {
  testsupport::TempDir dir;
  SqliteConnection db;
  std::string error;
  EXPECT_FALSE(db.OpenReadOnly(dir.File("none.db"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.File("none.db")));
}

TEST(Sqlite, StatementErrorsCarryTheirSql) {
  testsupport::TempDir dir;
  std::string error;
  ASSERT_TRUE(testsupport::BuildDatabase(dir.File("a.db"), {"CREATE TABLE t (ID INT);"}, &error));
  SqliteConnection db;
  ASSERT_TRUE(db.OpenReadOnly(dir.File("a.db"), &error));
  SqliteStatement st;
  EXPECT_FALSE(st.Prepare(db, "SELECT nope FROM t"));
  EXPECT_EQ(st.error(), "no such column: nope [SQL: SELECT nope FROM t]");
  // A quote inside an identifier is doubled, and the whole name is wrapped in quotes.
  EXPECT_EQ(SqliteQuoteIdentifier("a\"b"), "\"a\"\"b\"");
}

}  // namespace
