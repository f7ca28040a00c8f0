#include "masterdata/store/DesignTableLoader.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/Debug.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "masterdata/store/DesignDataInfo.h"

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

namespace {
DesignTableLoader::DataSource& Source() {
  static DesignTableLoader::DataSource source = nullptr;
  return source;
}
}  // namespace

void DesignTableLoader::BindDataSource(DataSource source) { Source() = source; }

std::shared_ptr<engine::TextAsset> DesignTableLoader::FetchDBCData() {
  return Source() ? Source()(kTemplatePath) : nullptr;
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
  query.reads.clear();
  for (int i = 0; i < n; ++i) {
    const char* name = query.statement.ColumnName(i);
    if (const DBC_ColumnInfo* column = name ? schema.FindColumn(name) : nullptr)
      query.reads.push_back({i, column->type, column->offset});
  }
  // In the order of the types (that of DBC_ColumnType), as FillRow reads
  // them; the order of the reads changes nothing else.
  std::stable_sort(query.reads.begin(), query.reads.end(),
                   [](const ColumnRead& a, const ColumnRead& b) { return a.type < b.type; });
  return true;
}

void DesignTableLoader::FillRow(const Query& query, void* row) {
  sqlite3_stmt* stmt = query.statement.handle();
  char* const base = static_cast<char*>(row);
  // Each read stores the result column straight into the member of its type
  // at its offset (every row class declares its members through its column
  // list). The reads come in the order of the types (PrepareQuery): one plain
  // loop per type, so a row's reads take no branch they cannot foresee.
  const ColumnRead* read = query.reads.data();
  const ColumnRead* const end = read + query.reads.size();
  auto each = [&](DBC_ColumnType type, auto store) {
    for (; read != end && read->type == type; ++read) store(base + read->offset, read->result);
  };
  each(DBC_ColumnType::Int32, [&](char* at, int i) { *reinterpret_cast<int32_t*>(at) = sqlite3_column_int(stmt, i); });
  each(DBC_ColumnType::Text, [&](char* at, int i) {
    auto& out = *reinterpret_cast<std::string*>(at);
    if (const unsigned char* text = sqlite3_column_text(stmt, i))
      out.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
    else
      out.clear();
  });
  each(DBC_ColumnType::Bool, [&](char* at, int i) { *reinterpret_cast<bool*>(at) = sqlite3_column_int(stmt, i) != 0; });
  each(DBC_ColumnType::UInt8,
       [&](char* at, int i) { *reinterpret_cast<uint8_t*>(at) = static_cast<uint8_t>(sqlite3_column_int(stmt, i)); });
  each(DBC_ColumnType::Int16,
       [&](char* at, int i) { *reinterpret_cast<int16_t*>(at) = static_cast<int16_t>(sqlite3_column_int(stmt, i)); });
  each(DBC_ColumnType::Float,
       [&](char* at, int i) { *reinterpret_cast<float*>(at) = static_cast<float>(sqlite3_column_double(stmt, i)); });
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
