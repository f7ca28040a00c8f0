/*
 * Wraps the SQLite C calls so that handles are released by their owners and failures come back as
 * results with a text. A connection is opened first, a statement is prepared on its handle, and
 * then values are bound, rows stepped and columns read, with Reset between two uses. Moving either
 * object empties the source's handle, so each handle has one owner. A statement also keeps the raw
 * connection handle for its error texts, but does not own it.
 */
#include "masterdata/store/Sqlite.h"

#include <sqlite3.h>

#include <utility>

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept : m_db(std::exchange(other.m_db, nullptr)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
  if (this != &other) {
    // The target's own connection is closed before it takes the new handle, which would otherwise
    // leak the old one.
    Close();
    m_db = std::exchange(other.m_db, nullptr);
  }
  return *this;
}

bool SqliteConnection::Open(const std::string& path, int flags, std::string* error) {
  Close();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    if (error) *error = std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + " [" + path + "]";
    // SQLite usually hands back a handle even when opening fails, and it must be closed; closing
    // null does nothing. The message is copied first because it belongs to that handle.
    sqlite3_close(db);
    return false;
  }
  m_db = db;
  return true;
}

bool SqliteConnection::OpenReadOnly(const std::string& path, std::string* error) {
  if (!Open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, error)) return false;
  // A downloaded file is not trusted: no writes to the schema through
  // corruption-prone paths, and no functions or views run from schema text.
  sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // A negative cache_size is a size in KiB, a positive one a number of pages. No error text is
  // asked for, and a failure here does not stop the opening.
  Execute("PRAGMA cache_size = -" + std::to_string(kReadOnlyCacheKiB), nullptr);
  // Opening is lazy; reading the schema proves the file is a database.
  SqliteStatement probe;
  if (!probe.Prepare(*this, "SELECT count(*) FROM sqlite_master") || probe.Step() != SqliteStatement::StepResult::Row) {
    if (error) *error = (probe.error().empty() ? LastErrorMessage() : probe.error()) + " [" + path + "]";
    // The statement is finalized before Close so that the connection can go at once; its error
    // text was copied above.
    probe.Finalize();
    Close();
    return false;
  }
  return true;
}

bool SqliteConnection::OpenReadWrite(const std::string& path, std::string* error) {
  return Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, error);
}

bool SqliteConnection::Execute(std::string_view sql, std::string* error) {
  if (!m_db) {
    if (error) *error = "no connection";
    return false;
  }
  // A string_view need not end in a zero byte, which sqlite3_exec relies on, hence the copy.
  std::string text(sql);
  char* message = nullptr;
  if (sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    if (error) *error = message ? message : LastErrorMessage();
    // The message was allocated by SQLite and must go back to it, after it has been copied;
    // freeing null does nothing.
    sqlite3_free(message);
    return false;
  }
  return true;
}

void SqliteConnection::Close() {
  if (m_db) {
    // With statements still unfinalized, the v2 close puts off the real release until the last of
    // them is finalized.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
  }
}

std::string SqliteConnection::LastErrorMessage() const { return m_db ? sqlite3_errmsg(m_db) : "no connection"; }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)),
      m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_sql(std::move(other.m_sql)),
      m_error(std::move(other.m_error)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    Finalize();
    m_db = std::exchange(other.m_db, nullptr);
    m_stmt = std::exchange(other.m_stmt, nullptr);
    m_sql = std::move(other.m_sql);
    m_error = std::move(other.m_error);
  }
  return *this;
}

void SqliteStatement::SetError(std::string_view message) {
  m_error.assign(message).append(" [SQL: ").append(m_sql).append("]");
}

bool SqliteStatement::Prepare(const SqliteConnection& db, std::string sql) {
  Finalize();
  // Stored before any check, since SetError appends m_sql to the message.
  m_sql = std::move(sql);
  m_error.clear();
  m_db = db.handle();
  if (!m_db) {
    SetError("no connection");
    return false;
  }
  // Compiles the first statement of the text only; the null last argument means the rest is not
  // reported.
  if (sqlite3_prepare_v2(m_db, m_sql.c_str(), static_cast<int>(m_sql.size()), &m_stmt, nullptr) != SQLITE_OK) {
    SetError(sqlite3_errmsg(m_db));
    m_stmt = nullptr;
    return false;
  }
  return true;
}

void SqliteStatement::Finalize() {
  if (m_stmt) sqlite3_finalize(m_stmt);
  m_stmt = nullptr;
}

bool SqliteStatement::BindInt64(int index, int64_t value) {
  if (!m_stmt) return false;
  // Parameter indexes start at 1, whereas the column indexes below start at 0.
  if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK) {
    SetError(sqlite3_errmsg(m_db));
    return false;
  }
  return true;
}

SqliteStatement::StepResult SqliteStatement::Step() {
  // An unprepared statement leaves m_error as it was, for example with the reason Prepare failed.
  if (!m_stmt) return StepResult::Error;
  switch (sqlite3_step(m_stmt)) {
    case SQLITE_ROW: return StepResult::Row;
    case SQLITE_DONE: return StepResult::Done;
    default:
      SetError(sqlite3_errmsg(m_db));
      return StepResult::Error;
  }
}

void SqliteStatement::Reset() {
  if (!m_stmt) return;
  sqlite3_reset(m_stmt);
  // sqlite3_reset keeps the bound values; clearing them makes a parameter that is not bound again
  // NULL instead of the last value.
  sqlite3_clear_bindings(m_stmt);
}

int SqliteStatement::ColumnCount() const { return m_stmt ? sqlite3_column_count(m_stmt) : 0; }
const char* SqliteStatement::ColumnName(int col) const { return m_stmt ? sqlite3_column_name(m_stmt, col) : nullptr; }
// Meaningful after Step returned Row. SQLite converts other types, and a NULL column reads as 0,
// the same as without a statement.
int64_t SqliteStatement::ColumnInt64(int col) const { return m_stmt ? sqlite3_column_int64(m_stmt, col) : 0; }

std::string SqliteQuoteIdentifier(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 2);
  out += '"';
  for (char c : name) {
    // A quote inside the name is doubled, so a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}
