#pragma once
// Master-data fixtures: a database built from SQL text in tests/fixtures/,
// installed as the built-in resource "Table/Table" the loader reads, and the
// check of a declared row class against its CREATE TABLE.
//
//   class MyTest : public testsupport::MasterDataTest {};
//   TEST_F(MyTest, ...) {
//     InstallMasterData({"masterdata/lang.sql"});
//     EXPECT_EQ(DBC_Lang_UIString_Kor::GetById(100)->Text, "...");
//   }
//
//   // Schema test: every declared column, by name, type and order, and the key.
//   SqliteConnection db = testsupport::OpenFixtureDatabase({"masterdata/lang.sql"}, dir);
//   EXPECT_THAT(testsupport::CheckSchema(db, DBC_Lang_UIString_Kor::Schema()), ::testing::IsEmpty());

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/store/Sqlite.h"
#include "support/EngineTest.h"

namespace testsupport {

// The text of a file under tests/fixtures/ (fails the test when unreadable).
std::string ReadFixture(const std::string& relativePath);

// Builds a database file at `path` (replacing one) from SQL texts run in order.
bool BuildDatabase(const std::string& path, const std::vector<std::string>& sqlTexts, std::string* error);

// Builds a database from fixture files into `folder` and opens it for reading.
SqliteConnection OpenFixtureDatabase(std::initializer_list<std::string> fixtureFiles, const TempDir& folder);

// How the declared schema and the database's table of that name differ: one
// line per difference (missing table, column count, name or order, type
// affinity, primary key); empty when they agree. Ints and bools must have
// INTEGER affinity (declare INT), texts TEXT, floats REAL.
std::vector<std::string> CheckSchema(const SqliteConnection& db, const DBC_Schema& schema);

// The IDs of rows, in list order (for comparing a selection with ElementsAre).
template <class T>
std::vector<int64_t> RowIds(const std::vector<const T*>& rows) {
  std::vector<int64_t> ids;
  ids.reserve(rows.size());
  for (const T* row : rows) ids.push_back(static_cast<int64_t>(row->ID));
  return ids;
}

// The names of the tables of a database, in name order.
std::vector<std::string> TableNames(const SqliteConnection& db);

// The data table (any table but the enumeration tables) of that name in the
// preloader's list, or null.
const DBC_TableInfo* FindDataTable(std::string_view tableName);

// The object template "Table/Table" (its DesignDataInfo carries the text asset
// "Table/Table"), as the master-data bundle and the built-in resources ship it.
extern const char* const kTableTemplateJson;
// Writes that template into the running engine's built-in resources.
void InstallTableTemplate();
// Puts the master data into a content folder of the pack tool, as the
// master-data bundle "table.pack" carries it: the template and the database
// built from fixture files (plus optional SQL run after them).
void PutMasterDataContent(const std::string& contentDir, std::initializer_list<std::string> fixtureFiles,
                          const std::string& extraSql = "");

// Builds the database from fixture files (plus optional SQL run after them)
// and installs it as the resource "Table/Table" of the running engine (the
// database file and the template).
void InstallMasterData(std::initializer_list<std::string> fixtureFiles, const std::string& extraSql = "");

// The sample content's master data as the build makes it (every table the
// client declares, then data/MasterData/*.sql in name order; extra SQL after
// them), installed as InstallMasterData does.
void InstallSampleMasterData(const std::string& extraSql = "");

class MasterDataTest : public EngineTest {
 protected:
  // Builds the database from fixture files (plus optional SQL run after them)
  // and installs it as the resource "Table/Table".
  void InstallMasterData(std::initializer_list<std::string> fixtureFiles, const std::string& extraSql = "");
  // Installs raw bytes as the resource (a broken database, say).
  void InstallResourceBytes(const std::string& bytes);
  // The file that serves the resource "Table/Table".
  std::string ResourceFile() const;
  // The database file the loader writes ("<persistent>/Table.db").
  std::string WrittenDatabaseFile() const;
  // Runs SQL on the written database through a connection of its own, as if
  // the file changed under the running client.
  void ChangeWrittenDatabase(const std::string& sql);
};

}  // namespace testsupport
