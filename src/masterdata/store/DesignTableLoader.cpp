#include "masterdata/store/DesignTableLoader.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#include "core/Debug.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "masterdata/store/DesignDataInfo.h"
#include "startup/GPrefabTool.h"

std::mutex DesignTableLoader::m_SingletonLock;

namespace {

constexpr const char* kNoConnection = "First. open database.";

// A bare file name: no folder part, nothing that walks up or hides a path.
bool IsBareFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  return true;
}

}  // namespace

std::shared_ptr<engine::TextAsset> DesignTableLoader::FetchDBCData() {
  // The template comes from the master-data bundle that the start-up patched
  // (or, with local resources, from the resources built into the application);
  // the tool warns when it cannot be loaded.
  GPrefabTool* tool = GPrefabTool::Get();
  DesignDataInfo* info = tool ? tool->GetPrefab<DesignDataInfo>(kTemplatePath) : nullptr;
  return info ? info->DBCData : nullptr;
}

void DesignTableLoader::OnCreateInstance() {
  GSingletoneByClass<DesignTableLoader>::OnCreateInstance();
  std::lock_guard<std::mutex> lock(m_SingletonLock);
  CreateConnection();
}

void DesignTableLoader::OnReUseInstance() {
  GSingletoneByClass<DesignTableLoader>::OnReUseInstance();
  std::lock_guard<std::mutex> lock(m_SingletonLock);
  CreateConnection();
}

void DesignTableLoader::OnDestroyInstance() {
  Close();
  DBC_ResetAllTables();
  GSingletoneByClass<DesignTableLoader>::OnDestroyInstance();
}

void DesignTableLoader::Fail(std::string message) {
  Debug::LogError(message);
  m_OpenError = std::move(message);
}

bool DesignTableLoader::CreateConnection() {
  Close();
  m_OpenError.clear();
  if (!WriteTempDB()) return false;
  std::string error;
  if (!db.OpenReadOnly(m_TempDBFileName, &error)) {
    Fail("The master-data database does not open: " + error);
    return false;
  }
  return true;
}

bool DesignTableLoader::WriteTempDB() {
  std::shared_ptr<engine::TextAsset> data = FetchDBCData();
  if (!data) {
    Fail(std::string("No master-data database: the template ") + kTemplatePath + " is missing.");
    return false;
  }
  if (!IsBareFileName(data->name)) {
    Fail("The master-data database name is not a bare file name: " + data->name);
    return false;
  }
  if (data->bytes.empty()) {
    Fail("The master-data database " + data->name + " is empty.");
    return false;
  }
  if (engine::Application::persistentDataPath().empty()) {
    Fail("No persistent data folder for the master-data database.");
    return false;
  }
  m_TempDBFileName = engine::File::Combine(engine::Application::persistentDataPath(), data->name + ".db");
  // Written whole to a temporary file and moved over the old one: a failed
  // write leaves no half file, and the old one is never opened in its place.
  errno = 0;
  if (!engine::File::WriteAllBytesAtomic(m_TempDBFileName, data->bytes)) {
    Debug::LogError(std::string("Could not write the file: ") + (errno ? std::strerror(errno) : "unknown error"));
    Fail("Failed to open database at the working path:" + m_TempDBFileName);
    return false;
  }
  return true;
}

void DesignTableLoader::Close() {
  m_ByIdQueries.clear();  // statements go before their connection
  db.Close();
}

bool DesignTableLoader::PrepareQuery(const DBC_Schema& schema, std::string sql, Query& query) {
  if (!query.statement.Prepare(db, std::move(sql))) {
    Debug::LogError(query.statement.error());
    return false;
  }
  // Result columns go to the row's members of exactly the same name; columns
  // the row does not declare are skipped.
  const int n = query.statement.ColumnCount();
  query.columns.assign(static_cast<size_t>(n), nullptr);
  for (int i = 0; i < n; ++i) {
    const char* name = query.statement.ColumnName(i);
    if (name) query.columns[static_cast<size_t>(i)] = schema.FindColumn(name);
  }
  return true;
}

void DesignTableLoader::FillRow(const Query& query, void* row) {
  sqlite3_stmt* stmt = query.statement.handle();
  const int n = static_cast<int>(query.columns.size());
  for (int i = 0; i < n; ++i)
    if (const DBC_ColumnInfo* column = query.columns[static_cast<size_t>(i)]) column->read(row, stmt, i);
}

DBCReadResult DesignTableLoader::ReadAll(const DBC_Schema& schema, DBCRowFactory make, void* ctx) {
  if (!db.IsOpen()) {
    Debug::LogError(kNoConnection);
    return DBCReadResult::NoConnection;
  }
  ++m_QueryCount;
  Query query;
  if (!PrepareQuery(schema, "SELECT * FROM " + SqliteQuoteIdentifier(schema.tableName), query))
    return DBCReadResult::Error;
  for (;;) {
    switch (query.statement.Step()) {
      case SqliteStatement::StepResult::Row: FillRow(query, make(ctx)); break;
      case SqliteStatement::StepResult::Done: return DBCReadResult::Ok;
      case SqliteStatement::StepResult::Error: Debug::LogError(query.statement.error()); return DBCReadResult::Error;
    }
  }
}

DBCReadResult DesignTableLoader::ReadById(const DBC_Schema& schema, int64_t id, DBCRowFactory make, void* ctx) {
  if (!db.IsOpen()) {
    Debug::LogError(kNoConnection);
    return DBCReadResult::NoConnection;
  }
  ++m_QueryCount;
  auto it = m_ByIdQueries.find(&schema);
  if (it == m_ByIdQueries.end()) {
    // By the ID column in every table, also in those that declare no primary key.
    Query query;
    if (!PrepareQuery(schema, "SELECT * FROM " + SqliteQuoteIdentifier(schema.tableName) + " WHERE \"ID\" = ?1 LIMIT 1",
                      query))
      return DBCReadResult::Error;
    it = m_ByIdQueries.emplace(&schema, std::move(query)).first;
  }
  Query& query = it->second;
  DBCReadResult result = DBCReadResult::Ok;
  if (!query.statement.BindInt64(1, id)) {
    Debug::LogError(query.statement.error());
    result = DBCReadResult::Error;
  } else {
    switch (query.statement.Step()) {
      case SqliteStatement::StepResult::Row: FillRow(query, make(ctx)); break;
      case SqliteStatement::StepResult::Done: break;
      case SqliteStatement::StepResult::Error:
        Debug::LogError(query.statement.error());
        result = DBCReadResult::Error;
        break;
    }
  }
  query.statement.Reset();
  return result;
}

int64_t DesignTableLoader::CountRows(const DBC_Schema& schema) {
  if (!db.IsOpen()) return 0;
  ++m_QueryCount;
  SqliteStatement statement;
  if (!statement.Prepare(db, "SELECT count(*) FROM " + SqliteQuoteIdentifier(schema.tableName)) ||
      statement.Step() != SqliteStatement::StepResult::Row) {
    Debug::LogError(statement.error());
    return 0;
  }
  return statement.ColumnInt64(0);
}
