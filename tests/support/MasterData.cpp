/*
 * Turns SQL text into SQLite files and puts them where the engine looks up its table resource. The
 * installers share one path: gather the texts in order, let BuildDatabase write them into
 * Table/Table.bytes, then have InstallTableTemplate add the prefab that refers to it. CheckSchema
 * goes the other way, reading a built database back and listing where it departs from a
 * DBC_Schema. BuildDatabase reports failure through its result and error text; its callers turn
 * that into gtest failures.
 */
#include "support/MasterData.h"

#include "startup/GAssetBundleMgr.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "engine/Application.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "masterdata/enumtables/DBC_TypeTables.h"
#include "masterdata/preload/DBC_DataTables.h"
#include "masterdata/store/DBC_Lang_ContentString_Eng.h"
#include "masterdata/store/DBC_Lang_ContentString_Kor.h"
#include "masterdata/store/DBC_Lang_UIString_Eng.h"
#include "masterdata/store/DBC_Lang_UIString_Kor.h"

namespace testsupport {

// An unreadable file records a non-fatal failure and yields an empty text, so the caller goes on
// and later SQL may fail for want of its tables.
std::string ReadFixture(const std::string& relativePath) {
  auto text = engine::File::ReadAllBytes(std::string(TEST_FIXTURES_DIR) + "/" + relativePath);
  EXPECT_TRUE(text.has_value()) << "fixture not readable: " << relativePath;
  return text.value_or("");
}

// The texts run inside the BEGIN issued here, so they must not open a transaction of their own:
// SQLite does not nest them. The first failing text returns before COMMIT.
bool BuildDatabase(const std::string& path, const std::vector<std::string>& sqlTexts, std::string* error) {
  std::error_code ec;
  // An old file would still hold its tables, and the CREATE TABLE statements would collide with
  // them. The error codes go unread: a folder that could not be made shows up as a failed open.
  std::filesystem::remove(path, ec);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  SqliteConnection db;
  if (!db.OpenReadWrite(path, error)) return false;
  // One transaction without syncing: fixtures are rebuilt by every test.
  if (!db.Execute("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY; BEGIN;", error)) return false;
  for (const std::string& sql : sqlTexts)
    if (!db.Execute(sql, error)) return false;
  return db.Execute("COMMIT;", error);
}

// The file name is fixed, so two fixture databases open at the same time need two folders.
SqliteConnection OpenFixtureDatabase(std::initializer_list<std::string> fixtureFiles, const TempDir& folder) {
  std::vector<std::string> texts;
  for (const std::string& f : fixtureFiles) texts.push_back(ReadFixture(f));
  std::string path = folder.File("fixture.db");
  std::string error;
  EXPECT_TRUE(BuildDatabase(path, texts, &error)) << error;
  SqliteConnection db;
  EXPECT_TRUE(db.OpenReadOnly(path, &error)) << error;
  return db;
}

namespace {

// SQLite's affinity of a declared column type.
std::string Affinity(std::string type) {
  // std::toupper is undefined for negative values, which a plain char may hold, hence the cast.
  for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto has = [&](const char* s) { return type.find(s) != std::string::npos; };
  // The order of the tests is part of SQLite's rule: "FLOATING POINT" contains INT and so becomes
  // INTEGER, although FLOA would match further down. "VARCHAR(20)" gives TEXT, and "DECIMAL(10,2)"
  // matches nothing and ends as NUMERIC.
  if (has("INT")) return "INTEGER";
  if (has("CHAR") || has("CLOB") || has("TEXT")) return "TEXT";
  if (has("BLOB") || type.empty()) return "BLOB";
  if (has("REAL") || has("FLOA") || has("DOUB")) return "REAL";
  return "NUMERIC";
}

const char* ExpectedAffinity(DBC_ColumnType type) {
  switch (type) {
    case DBC_ColumnType::Text: return "TEXT";
    case DBC_ColumnType::Float: return "REAL";
    default: return "INTEGER";
  }
}

}  // namespace

std::vector<std::string> CheckSchema(const SqliteConnection& db, const DBC_Schema& schema) {
  std::vector<std::string> problems;
  const std::string table = schema.tableName;
  SqliteStatement info;
  if (!info.Prepare(db, "SELECT name, type, pk FROM pragma_table_info(?1) ORDER BY cid")) {
    problems.push_back(table + ": " + info.error());
    return problems;
  }
  sqlite3_bind_text(info.handle(), 1, table.c_str(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
  struct Column {
    std::string name, type;
    int pk;
  };
  std::vector<Column> actual;
  while (info.Step() == SqliteStatement::StepResult::Row) {
    auto text = [&](int c) {
      // A NULL column comes back as a null pointer, from which no std::string may be built.
      const unsigned char* t = sqlite3_column_text(info.handle(), c);
      return std::string(t ? reinterpret_cast<const char*>(t) : "");
    };
    actual.push_back({text(0), text(1), sqlite3_column_int(info.handle(), 2)});
  }
  if (actual.empty()) {
    problems.push_back(table + ": no such table");
    return problems;
  }
  const auto& declared = schema.columns;
  if (actual.size() != declared.size())
    problems.push_back(table + ": " + std::to_string(declared.size()) + " columns declared, " +
                       std::to_string(actual.size()) + " in the table");
  // Compares by position over the shorter list. With ID, Name, Text declared and ID, Text in the
  // table, the result is the count line plus a name mismatch at column 2.
  for (size_t i = 0; i < std::min(actual.size(), declared.size()); ++i) {
    const std::string where = table + " column " + std::to_string(i + 1) + ": ";
    if (actual[i].name != declared[i].name) {
      problems.push_back(where + "declared " + declared[i].name + ", table has " + actual[i].name);
      // Types of two differently named columns say nothing about each other, so the affinity check
      // is skipped.
      continue;
    }
    if (Affinity(actual[i].type) != ExpectedAffinity(declared[i].type))
      problems.push_back(where + declared[i].name + " is " + ToString(declared[i].type) + " but declared " +
                         (actual[i].type.empty() ? "without a type" : actual[i].type) + " in the table");
  }
  if (declared.empty() || std::string(declared[0].name) != "ID") problems.push_back(table + ": ID is not the first column");
  // pk is 0 outside the key and otherwise the column's place in it, counted from 1. A key over ID
  // and a second column therefore reports that second column.
  for (const Column& c : actual) {
    bool shouldBeKey = schema.hasPrimaryKey && c.name == "ID";
    if ((c.pk != 0) != shouldBeKey)
      problems.push_back(table + ": " + c.name + (shouldBeKey ? " should be" : " should not be") + " the primary key");
  }
  return problems;
}

// A query that cannot be prepared gives the same empty list as a database without tables.
std::vector<std::string> TableNames(const SqliteConnection& db) {
  std::vector<std::string> names;
  SqliteStatement st;
  if (!st.Prepare(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) return names;
  while (st.Step() == SqliteStatement::StepResult::Row)
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 0)));
  return names;
}

const DBC_TableInfo* FindDataTable(std::string_view tableName) {
  for (const DBC_TableInfo& table : DBC_AllDataTables())
    if (tableName == table.schema().tableName) return &table;
  return nullptr;
}

namespace {
std::string TableResourceFile() { return engine::File::Combine(engine::Resources::RootFolder(), "Table/Table.bytes"); }
}  // namespace

const char* const kTableTemplateJson =
    R"({"root": {"name": "Table", "components": [{"type": "DesignDataInfo", "fields": {"DBCData": {"$asset": "Table/Table"}}}]}})";

void InstallTableTemplate() {
  // A failed ASSERT leaves this function alone: the flag below stays as it was and the caller runs
  // on.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::File::Combine(engine::Resources::RootFolder(), "Table/Table.prefab"),
                                                kTableTemplateJson));
  // The client runs from its built-in resources, as without a patch server.
  AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
}

std::string MasterDataTest::ResourceFile() const { return TableResourceFile(); }

std::string MasterDataTest::WrittenDatabaseFile() const {
  return engine::File::Combine(engine::Application::persistentDataPath(), "Table.db");
}

// Leaves the running engine's resources and m_TargetResouces untouched; the files land below
// contentDir.
void PutMasterDataContent(const std::string& contentDir, std::initializer_list<std::string> fixtureFiles,
                          const std::string& extraSql) {
  std::vector<std::string> texts;
  for (const std::string& f : fixtureFiles) texts.push_back(ReadFixture(f));
  // Extra SQL goes last, so it can change or delete rows the fixtures inserted.
  if (!extraSql.empty()) texts.push_back(extraSql);
  std::string error;
  ASSERT_TRUE(BuildDatabase(engine::File::Combine(contentDir, "Resources/Table/Table.bytes"), texts, &error)) << error;
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::File::Combine(contentDir, "Resources/Table/Table.prefab"),
                                                kTableTemplateJson));
}

void InstallMasterData(std::initializer_list<std::string> fixtureFiles, const std::string& extraSql) {
  std::vector<std::string> texts;
  for (const std::string& f : fixtureFiles) texts.push_back(ReadFixture(f));
  if (!extraSql.empty()) texts.push_back(extraSql);
  std::string error;
  ASSERT_TRUE(BuildDatabase(TableResourceFile(), texts, &error)) << error;
  InstallTableTemplate();
}

void InstallSampleMasterData(const std::string& extraSql) {
  // All CREATE TABLE statements form the first text, so the rows in the .sql files find their
  // tables.
  std::string schema;
  for (const DBC_TableInfo& t : DBC_AllTypeTables()) schema += DBC_CreateTableSql(t.schema());
  for (const DBC_TableInfo& t : DBC_AllDataTables()) schema += DBC_CreateTableSql(t.schema());
  // The four language tables are added by name, besides the two lists.
  for (const DBC_Schema* s : {&DBC_Lang_ContentString_Kor::Schema(), &DBC_Lang_ContentString_Eng::Schema(),
                              &DBC_Lang_UIString_Kor::Schema(), &DBC_Lang_UIString_Eng::Schema()})
    schema += DBC_CreateTableSql(*s);
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(std::string(CLIENT_DATA_DIR) + "/MasterData"))
    if (e.path().extension() == ".sql") files.push_back(e.path().string());
  // Directory iteration has no specified order. Sorting compares characters, so "10.sql" runs
  // before "2.sql".
  std::sort(files.begin(), files.end());
  std::vector<std::string> texts{schema};
  for (const std::string& f : files) {
    auto text = engine::File::ReadAllBytes(f);
    // Ends the install before BuildDatabase runs, so the previous Table.bytes stays in place.
    ASSERT_TRUE(text.has_value()) << "sample master data not readable: " << f;
    texts.push_back(*text);
  }
  if (!extraSql.empty()) texts.push_back(extraSql);
  std::string error;
  ASSERT_TRUE(BuildDatabase(TableResourceFile(), texts, &error)) << error;
  InstallTableTemplate();
}

void MasterDataTest::InstallMasterData(std::initializer_list<std::string> fixtureFiles, const std::string& extraSql) {
  // The member hides the namespace function of the same name; without the qualifier this would
  // call itself.
  testsupport::InstallMasterData(fixtureFiles, extraSql);
}

// The bytes are written as given, with no check that they form a database. The template is still
// installed, so the loader gets as far as reading them.
void MasterDataTest::InstallResourceBytes(const std::string& bytes) {
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(ResourceFile(), bytes));
  InstallTableTemplate();
}

// Call this after the loader has written Table.db: OpenReadWrite also creates missing files, as
// BuildDatabase relies on, and the SQL would then meet an empty database. Outside a transaction in
// the SQL itself, each statement commits on its own.
void MasterDataTest::ChangeWrittenDatabase(const std::string& sql) {
  SqliteConnection db;
  std::string error;
  ASSERT_TRUE(db.OpenReadWrite(WrittenDatabaseFile(), &error)) << error;
  ASSERT_TRUE(db.Execute("PRAGMA synchronous = OFF;", &error)) << error;
  ASSERT_TRUE(db.Execute(sql, &error)) << error;
}

}  // namespace testsupport
