#pragma once
// The master-data database: written from the text asset that the component
// DesignDataInfo of the object template "Table/Table" carries (loaded through
// the template tool: from the master-data bundle, or from the built-in
// resources in local mode) into the persistent data folder as
// "<asset name>.db" when the loader is first reached, then opened read-only
// for the rest of the run.
//
// - One loader per run (a plain singleton, destroyed at quit with order 5). Its
//   creation writes and opens the file once, under one lock; later Gets return
//   the same loader without touching the file.
// - A missing template, a name that is not a bare file name, an empty database,
//   a failed write or a file that does not open as a database is an error: it
//   is logged, IsOpen() stays false and GetOpenError() says why, so the start-up
//   step can stop. Nothing stale or empty is ever opened in its place.
// - Every query is a prepared statement over a table named by the declared row
//   classes, with ids bound as parameters. Without a connection the queries log
//   "First. open database." and return nothing (Count returns 0 quietly).
// - The loader keeps no rows; the row classes cache what they read (DBC_Base.h).
//   Closing it at quit ends their run too: every table forgets its rows.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "masterdata/store/DBC_Base.h"
#include "masterdata/store/Sqlite.h"

namespace engine {
class TextAsset;
}

enum class DBCReadResult { Ok, NoConnection, Error };

// A switch of the master data's logging; nothing reads it.
struct DBCLogMode {
  static inline bool Enable = false;
};

// Makes a new, empty row in `ctx` and returns it for filling.
using DBCRowFactory = void* (*)(void* ctx);

class DesignTableLoader : public GSingletoneByClass<DesignTableLoader> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_2, "", true)

 public:
  static constexpr const char* kTemplatePath = "Table/Table";

  void OnCreateInstance() override;
  void OnReUseInstance() override;
  void OnDestroyInstance() override;

  // Writes the database file and opens it; false (logged) when either fails.
  bool CreateConnection();
  // Writes the template's bytes to the file; false (logged) when there is
  // nothing to write or the write fails.
  bool WriteTempDB();
  void Close();

  bool IsOpen() const { return db.IsOpen(); }
  // Full path of the written file; empty until WriteTempDB has computed it.
  const std::string& GetTempDBFileName() const { return m_TempDBFileName; }
  // Why the database is not open ("" when it is).
  const std::string& GetOpenError() const { return m_OpenError; }

  // Every row of the table, in the database's order, each made by `make`.
  DBCReadResult ReadAll(const DBC_Schema& schema, DBCRowFactory make, void* ctx);
  // The first row whose ID equals `id` (made by `make`), if any.
  DBCReadResult ReadById(const DBC_Schema& schema, int64_t id, DBCRowFactory make, void* ctx);
  // The number of rows of the table; 0 without a connection or on an error.
  int64_t CountRows(const DBC_Schema& schema);
  // How many queries (full reads, single reads and counts) went to the
  // database since the loader was made: what a warm cache saves is visible.
  int64_t GetQueryCount() const { return m_QueryCount; }

  // Generic queries over a declared table T, each answered by the database.
  template <class T>
  std::vector<T> Select() {
    std::vector<T> out;
    if (ReadAll(T::Schema(), &EmplaceInto<T>, &out) != DBCReadResult::Ok) out.clear();
    return out;
  }
  template <class T, class Pred>
  std::vector<T> Select(Pred&& predicate) {
    std::vector<T> out;
    for (T& row : Select<T>())
      if (predicate(row)) out.push_back(std::move(row));
    return out;
  }
  template <class T>
  int64_t Count() {
    return CountRows(T::Schema());
  }
  template <class T, class Pred>
  int64_t Count(Pred&& predicate) {
    if (!IsOpen()) return 0;
    int64_t n = 0;
    for (const T& row : Select<T>()) n += predicate(row) ? 1 : 0;
    return n;
  }
  template <class T, class Pred>
  std::optional<T> First(Pred&& predicate) {
    for (T& row : Select<T>())
      if (predicate(row)) return std::move(row);
    return std::nullopt;
  }
  template <class T, class Pred>
  std::optional<T> FirstOrDefault(Pred&& predicate) {
    return First<T>(std::forward<Pred>(predicate));
  }
  template <class T, class Id>
  std::optional<T> GetById(Id id) {
    std::optional<int32_t> key = DBC_ToKey(id);
    if (!key) return std::nullopt;
    std::vector<T> out;
    if (ReadById(T::Schema(), *key, &EmplaceInto<T>, &out) != DBCReadResult::Ok || out.empty()) return std::nullopt;
    return std::move(out.front());
  }

 private:
  friend class GSingletoneByClass<DesignTableLoader>;
  DesignTableLoader() = default;

  template <class T>
  static void* EmplaceInto(void* ctx) {
    return &static_cast<std::vector<T>*>(ctx)->emplace_back();
  }

  // Each result column that a declared column takes: where it goes in the
  // row and as what (the others are skipped).
  struct ColumnRead {
    int result;
    DBC_ColumnType type;
    size_t offset;
  };
  struct Query {
    SqliteStatement statement;
    std::vector<ColumnRead> reads;
  };
  bool PrepareQuery(const DBC_Schema& schema, std::string sql, Query& query);
  static void FillRow(const Query& query, void* row);
  // The text asset that carries the database; null when there is none.
  static std::shared_ptr<engine::TextAsset> FetchDBCData();

 public:
  // Finds the text asset of the database in the template at kTemplatePath (the
  // start-up's template tool, from the master-data bundle it patched, or the
  // resources built into the application). The start-up binds it at start-up;
  // unbound, there is no database.
  using DataSource = std::shared_ptr<engine::TextAsset> (*)(const char* templatePath);
  static void BindDataSource(DataSource source);

 private:
  void Fail(std::string message);

  static std::mutex m_SingletonLock;
  SqliteConnection db;
  std::string m_TempDBFileName;
  std::string m_OpenError;
  std::unordered_map<const DBC_Schema*, Query> m_ByIdQueries;
  int64_t m_QueryCount = 0;
};
