#pragma once
// Small RAII wrappers over an SQLite connection and a prepared statement.
// Every error message carries the SQL text it came from, so a log line says
// which query failed and why. No SQL text is ever built from data: values are
// bound to parameters, and identifiers come from the declared table list.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class SqliteConnection {
 public:
  SqliteConnection() = default;
  ~SqliteConnection() { Close(); }
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;
  SqliteConnection(SqliteConnection&& other) noexcept;
  SqliteConnection& operator=(SqliteConnection&& other) noexcept;

  // Opens an existing database file for reading only, with the defensive mode on
  // and untrusted schema content refused, and checks that it reads as a database.
  // Its page cache is kept small (kReadOnlyCacheKiB): the tables keep what they
  // read, so a page is read about once, and the file's pages stay in the
  // system's cache anyway. False (and an error message) when it does not open.
  static constexpr int kReadOnlyCacheKiB = 256;
  bool OpenReadOnly(const std::string& path, std::string* error);
  // Opens (creating when missing) a database for reading and writing; used by
  // tools and tests that build databases.
  bool OpenReadWrite(const std::string& path, std::string* error);
  // Runs SQL text of one or more statements (tools and tests only).
  bool Execute(std::string_view sql, std::string* error);
  void Close();

  bool IsOpen() const { return m_db != nullptr; }
  sqlite3* handle() const { return m_db; }
  std::string LastErrorMessage() const;

 private:
  bool Open(const std::string& path, int flags, std::string* error);
  sqlite3* m_db = nullptr;
};

class SqliteStatement {
 public:
  enum class StepResult { Row, Done, Error };

  SqliteStatement() = default;
  ~SqliteStatement() { Finalize(); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;

  bool Prepare(const SqliteConnection& db, std::string sql);
  void Finalize();
  bool IsPrepared() const { return m_stmt != nullptr; }

  bool BindInt64(int index, int64_t value);
  StepResult Step();
  // Clears the bindings and rewinds, ready for the next use.
  void Reset();

  int ColumnCount() const;
  const char* ColumnName(int col) const;
  int64_t ColumnInt64(int col) const;

  sqlite3_stmt* handle() const { return m_stmt; }
  const std::string& sql() const { return m_sql; }
  // The last error, as "<message> [SQL: <text>]".
  const std::string& error() const { return m_error; }

 private:
  void SetError(std::string_view message);
  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_stmt = nullptr;
  std::string m_sql;
  std::string m_error;
};

// "name" quoted as an SQL identifier.
std::string SqliteQuoteIdentifier(std::string_view name);
