// Loading the item table (20,000 rows of its 64 columns) whole through the
// store (the loader's read into declared rows, the list and the id index),
// against a plain sqlite3 step loop reading the same file into plain structs
// of the same members; and a lookup by id in a loaded table against a plain
// hash-map find.
//
// The database is installed as the client installs it: the resource
// "Table/Table" (the template whose DesignDataInfo carries the file), written
// and opened by the loader. Both loads read through a connection opened alike
// (read-only, no mutex, the same safety settings), prepare their statement in
// the timed part, and free the rows of the previous round outside it. Each
// checks what it read: the row count and, row by row, the values the database
// was filled with.
//
//   tools/bench_ratios.py build/bench/bench_masterdata_load BM_StoreLoadTable:BM_PlainSqliteStepLoop

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchEngine.h"
#include "main/BenchRatios.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/store/DesignTableLoader.h"
#include "masterdata/store/Sqlite.h"
#include "masterdata/tables/DBC_Item.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GComponentTypes.h"
#include "support/MasterData.h"

namespace {

constexpr int kRows = 20000;

// The id of row i: out of row order, as real tables are.
int32_t IdOf(int i) { return (i * 7919) % 100003 + 1; }

// Row i's value of column c (the column's position in the table): numbers
// from both, texts of a typical length.
int32_t IntOf(int i, int c) { return (i * 31 + c * 17) % 5000; }
float FloatOf(int i, int c) { return static_cast<float>((i + c) % 1000) * 0.25f; }
std::string TextOf(int i, int c) { return "Item_" + std::to_string(c) + "_" + std::to_string(i) + "_Name"; }

// The plain side's row: the item table's members, as plain fields.
#define PLAIN_COLUMN_(type, name) type name{};
#define PLAIN_LANG_(name) int32_t name##_Lang{};
struct PlainItem {
  DBC_Item_COLUMNS(PLAIN_COLUMN_, PLAIN_LANG_)
};

inline void Read(sqlite3_stmt* st, int c, int32_t& out) { out = sqlite3_column_int(st, c); }
inline void Read(sqlite3_stmt* st, int c, bool& out) { out = sqlite3_column_int(st, c) != 0; }
inline void Read(sqlite3_stmt* st, int c, float& out) { out = static_cast<float>(sqlite3_column_double(st, c)); }
inline void Read(sqlite3_stmt* st, int c, std::string& out) {
  const unsigned char* text = sqlite3_column_text(st, c);
  if (text)
    out.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(st, c)));
  else
    out.clear();
}

// Whether a row (either side's) holds row i's values: the id and every member
// by its column's position.
template <class Row>
bool HoldsRow(const Row& row, int i) {
  if (row.ID != IdOf(i)) return false;
  int c = 0;
  bool ok = true;
  auto check = [&](const auto& v) {
    using V = std::decay_t<decltype(v)>;
    if (c > 0) {
      if constexpr (std::is_same_v<V, std::string>) ok = ok && v == TextOf(i, c);
      else if constexpr (std::is_same_v<V, float>) ok = ok && v == FloatOf(i, c);
      else if constexpr (std::is_same_v<V, bool>) ok = ok && v == (IntOf(i, c) % 2 == 1);
      else ok = ok && v == IntOf(i, c);
    }
    ++c;
  };
#define CHECK_COLUMN_(type, name) check(row.name);
#define CHECK_LANG_(name) check(row.name##_Lang);
  DBC_Item_COLUMNS(CHECK_COLUMN_, CHECK_LANG_)
#undef CHECK_COLUMN_
#undef CHECK_LANG_
  return ok;
}

// Empty when the rows (in database order) are the rows the database holds.
template <class Rows, class Deref>
std::string CheckRows(const Rows& rows, Deref deref) {
  if (rows.size() != static_cast<size_t>(kRows)) return "wrong row count: " + std::to_string(rows.size());
  for (int i = 0; i < kRows; ++i)
    if (!HoldsRow(deref(rows[static_cast<size_t>(i)]), i)) return "row " + std::to_string(i) + " holds other values";
  return {};
}

// One engine with the database installed as the resource "Table/Table" and
// the loader open on it.
class BenchStore : BenchEngine {
 public:
  BenchStore() : BenchEngine("bench_masterdata") {
    RegisterStartupComponentTypes();
    Build(engine::File::Combine(engine::Resources::RootFolder(), "Table/Table.bytes"));
    engine::File::WriteAllBytesAtomic(engine::File::Combine(engine::Resources::RootFolder(), "Table/Table.prefab"),
                                      testsupport::kTableTemplateJson);
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
    DesignTableLoader::Get();
  }
  // Empty when the loader has the database open; else why not.
  std::string Problem() const {
    if (!m_buildError.empty()) return "the database was not built: " + m_buildError;
    DesignTableLoader* loader = DesignTableLoader::Get();
    if (!loader || !loader->IsOpen()) return "the database is not open: " + (loader ? loader->GetOpenError() : "");
    return {};
  }
  std::string DatabaseFile() const { return DesignTableLoader::Get()->GetTempDBFileName(); }

 private:
  void Build(const std::string& path) {
    const DBC_Schema& schema = DBC_Item::Schema();
    std::string create = "CREATE TABLE \"Item\" (", insert = "INSERT INTO \"Item\" VALUES (";
    for (size_t c = 0; c < schema.columns.size(); ++c) {
      const DBC_ColumnType type = schema.columns[c].type;
      create += std::string(c ? ", " : "") + "\"" + schema.columns[c].name + "\" " +
                (type == DBC_ColumnType::Text ? "TEXT" : type == DBC_ColumnType::Float ? "REAL" : "INT") +
                (c == 0 ? " PRIMARY KEY" : "");
      insert += c ? ", ?" : "?";
    }
    create += ");";
    insert += ")";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SqliteConnection db;
    if (!db.OpenReadWrite(path, &m_buildError) ||
        !db.Execute("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;" + create + "BEGIN;", &m_buildError))
      return;
    SqliteStatement st;
    if (!st.Prepare(db, insert)) {
      m_buildError = st.error();
      return;
    }
    for (int i = 0; i < kRows; ++i) {
      for (size_t c = 0; c < schema.columns.size(); ++c) {
        const int at = static_cast<int>(c) + 1, col = static_cast<int>(c);
        switch (schema.columns[c].type) {
          case DBC_ColumnType::Text: {
            const std::string text = TextOf(i, col);
            sqlite3_bind_text(st.handle(), at, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
          }
          case DBC_ColumnType::Float: sqlite3_bind_double(st.handle(), at, FloatOf(i, col)); break;
          case DBC_ColumnType::Bool: sqlite3_bind_int(st.handle(), at, IntOf(i, col) % 2); break;
          default: sqlite3_bind_int(st.handle(), at, c == 0 ? IdOf(i) : IntOf(i, col)); break;
        }
      }
      if (st.Step() != SqliteStatement::StepResult::Done) {
        m_buildError = st.error();
        return;
      }
      st.Reset();
    }
    st.Finalize();
    db.Execute("COMMIT;", &m_buildError);
  }

  std::string m_buildError;
};

// The timed work of each side, apart so that callgrind can count it alone:
//   valgrind --tool=callgrind --toggle-collect='*LoadThrough*' build/bench/bench_masterdata_load
//       --benchmark_filter='Load|Loop' --benchmark_min_time=0
[[gnu::noinline]] void LoadThroughStore() {
  DBC_Item::CheckCache();
  benchmark::DoNotOptimize(DBC_Item::Select().data());
}

[[gnu::noinline]] void LoadThroughPlainLoop(sqlite3* db, std::vector<PlainItem>& out) {
  out.reserve(kRows);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM \"Item\"", -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) {
    PlainItem& row = out.emplace_back();
    int c = 0;
#define READ_COLUMN_(type, name) Read(st, c++, row.name);
#define READ_LANG_(name) Read(st, c++, row.name##_Lang);
    DBC_Item_COLUMNS(READ_COLUMN_, READ_LANG_)
#undef READ_COLUMN_
#undef READ_LANG_
  }
  sqlite3_finalize(st);
  benchmark::DoNotOptimize(out.data());
}

void BM_StoreLoadTable(benchmark::State& state) {
  BenchStore store;
  if (std::string problem = store.Problem(); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    DBC_ResetAllTables();
    state.ResumeTiming();
    LoadThroughStore();
  }
  std::string wrong = CheckRows(DBC_Item::Select(), [](const DBC_Item* row) -> const DBC_Item& { return *row; });
  if (wrong.empty() && DBC_Item::GetById(IdOf(kRows / 2)) != DBC_Item::Select()[kRows / 2]) wrong = "the index is wrong";
  if (!wrong.empty()) state.SkipWithError(wrong.c_str());
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_StoreLoadTable)->Unit(benchmark::kMillisecond);

void BM_PlainSqliteStepLoop(benchmark::State& state) {
  BenchStore store;
  if (std::string problem = store.Problem(); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  // As the store's loader opens its connection.
  sqlite3* db = nullptr;
  sqlite3_open_v2(store.DatabaseFile().c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_exec(db, ("PRAGMA cache_size = -" + std::to_string(SqliteConnection::kReadOnlyCacheKiB)).c_str(), nullptr,
               nullptr, nullptr);
  std::vector<PlainItem> out;
  for (auto _ : state) {
    state.PauseTiming();
    out = {};
    state.ResumeTiming();
    LoadThroughPlainLoop(db, out);
  }
  sqlite3_close(db);
  if (std::string wrong = CheckRows(out, [](const PlainItem& row) -> const PlainItem& { return row; }); !wrong.empty())
    state.SkipWithError(wrong.c_str());
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PlainSqliteStepLoop)->Unit(benchmark::kMillisecond);
// The table's load costs at most 1.1 times the plain step loop.
BENCH_RATIO("BM_StoreLoadTable", "BM_PlainSqliteStepLoop", 1.1);

void BM_StoreGetByIdLoaded(benchmark::State& state) {
  BenchStore store;
  if (std::string problem = store.Problem(); !problem.empty() || !DBC_Item::CheckCache()) {
    state.SkipWithError(problem.empty() ? "the table does not load" : problem.c_str());
    return;
  }
  std::vector<int32_t> ids;
  for (const DBC_Item* row : DBC_Item::Select()) ids.push_back(row->ID);
  size_t i = 0, found = 0;
  for (auto _ : state) {
    const DBC_Item* row = DBC_Item::GetById(ids[i]);
    found += row && row->ID == ids[i];
    benchmark::DoNotOptimize(row);
    if (++i == ids.size()) i = 0;
  }
  if (static_cast<benchmark::IterationCount>(found) != state.iterations()) state.SkipWithError("a lookup missed");
}
BENCHMARK(BM_StoreGetByIdLoaded);

void BM_PlainHashMapFind(benchmark::State& state) {
  std::unordered_map<int32_t, const PlainItem*> map;
  std::vector<PlainItem> rows(kRows);
  std::vector<int32_t> ids;
  for (int k = 0; k < kRows; ++k) {
    rows[static_cast<size_t>(k)].ID = IdOf(k);
    map.emplace(rows[static_cast<size_t>(k)].ID, &rows[static_cast<size_t>(k)]);
    ids.push_back(rows[static_cast<size_t>(k)].ID);
  }
  size_t i = 0, found = 0;
  for (auto _ : state) {
    auto it = map.find(ids[i]);
    const PlainItem* row = it == map.end() ? nullptr : it->second;
    found += row && row->ID == ids[i];
    benchmark::DoNotOptimize(row);
    if (++i == ids.size()) i = 0;
  }
  if (static_cast<benchmark::IterationCount>(found) != state.iterations()) state.SkipWithError("a lookup missed");
}
BENCHMARK(BM_PlainHashMapFind);

}  // namespace
