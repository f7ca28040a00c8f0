// Loading a master-data table of 10,000 rows whole through the store (the
// loader's read into declared rows plus the id index), against a plain sqlite3
// step loop reading the same file into plain structs; and a lookup by id in a
// loaded table against a plain hash-map find.
//
// Both loads read through a connection opened alike (read-only, no mutex, the
// same safety settings), prepare their statement in the timed part, and free
// the rows of the previous round outside it.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/store/DesignTableLoader.h"
#include "masterdata/store/Sqlite.h"

#define DBC_Bench_Card_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                        \
  COL(std::string, CardDevName)           \
  LANG(CardName)                          \
  COL(int32_t, GroupId)                   \
  COL(int32_t, Job)                       \
  COL(uint8_t, CardRare)                  \
  COL(int16_t, CardLevel)                 \
  COL(bool, KeyCard)                      \
  COL(float, Rate)                        \
  COL(int32_t, SpellID)                   \
  COL(int32_t, SellGold)                  \
  COL(std::string, IconName)

class DBC_Bench_Card : public DBC_Row<DBC_Bench_Card> {
  DBC_TABLE(DBC_Bench_Card)
};
DBC_DEFINE_TABLE(DBC_Bench_Card)

namespace {

constexpr int kRows = 10000;

struct PlainCard {
  int32_t ID = 0;
  std::string CardDevName;
  int32_t CardName_Lang = 0;
  int32_t GroupId = 0, Job = 0;
  uint8_t CardRare = 0;
  int16_t CardLevel = 0;
  bool KeyCard = false;
  float Rate = 0;
  int32_t SpellID = 0, SellGold = 0;
  std::string IconName;
};

// One engine with the database installed as the resource "Table/Table" and the
// loader open on it.
class BenchStore {
 public:
  BenchStore() {
    engine::Console::SetStandardErrorEnabled(false);
    m_root = (std::filesystem::temp_directory_path() / ("bench_masterdata_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(m_root);
    engine::ApplicationSettings s;
    s.dataPath = m_root + "/data";
    s.persistentDataPath = m_root + "/persistent";
    std::filesystem::create_directories(s.dataPath);
    m_engine = std::make_unique<engine::Engine>(s);
    Build(engine::File::Combine(engine::Resources::RootFolder(), "Table/Table.bytes"));
    DesignTableLoader::Get();
  }
  ~BenchStore() {
    GSingletoneMgr::Get()->Clear();
    m_engine.reset();
    std::filesystem::remove_all(m_root);
  }
  std::string DatabaseFile() const { return DesignTableLoader::Get()->GetTempDBFileName(); }

 private:
  static void Build(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SqliteConnection db;
    std::string error;
    db.OpenReadWrite(path, &error);
    db.Execute(
        "CREATE TABLE \"Bench_Card\" (\"ID\" INT PRIMARY KEY, \"CardDevName\" TEXT, \"CardName_Lang\" INT, "
        "\"GroupId\" INT, \"Job\" INT, \"CardRare\" INT, \"CardLevel\" INT, \"KeyCard\" INT, \"Rate\" REAL, "
        "\"SpellID\" INT, \"SellGold\" INT, \"IconName\" TEXT);"
        "BEGIN;",
        &error);
    for (int i = 0; i < kRows; ++i) {
      int id = (i * 7919) % 100003 + 1;  // ids out of row order
      db.Execute("INSERT INTO \"Bench_Card\" VALUES (" + std::to_string(id) + ", 'Card_Dev_Name_" +
                     std::to_string(i) + "', " + std::to_string(100000 + i) + ", " + std::to_string(i / 9) + ", " +
                     std::to_string(i % 4) + ", " + std::to_string(i % 6) + ", " + std::to_string(i % 9 + 1) + ", " +
                     std::to_string(i % 2) + ", " + std::to_string(i * 0.5) + ", " + std::to_string(50000 + i) +
                     ", " + std::to_string(i * 10) + ", 'Icon_Card_" + std::to_string(i) + "');",
                 &error);
    }
    db.Execute("COMMIT;", &error);
  }

  std::string m_root;
  std::unique_ptr<engine::Engine> m_engine;
};

void BM_StoreLoadTable(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) {
    state.PauseTiming();
    DBC_ResetAllTables();
    state.ResumeTiming();
    DBC_Bench_Card::CheckCache();
    benchmark::DoNotOptimize(DBC_Bench_Card::Select().data());
  }
  if (DBC_Bench_Card::RawCount() != kRows) state.SkipWithError("wrong row count");
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_StoreLoadTable)->Unit(benchmark::kMillisecond);

void BM_PlainSqliteStepLoop(benchmark::State& state) {
  BenchStore store;
  // As the store's loader opens its connection.
  sqlite3* db = nullptr;
  sqlite3_open_v2(store.DatabaseFile().c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  size_t rows = 0;
  std::vector<PlainCard> out;
  for (auto _ : state) {
    state.PauseTiming();
    out = {};
    state.ResumeTiming();
    out.reserve(kRows);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM \"Bench_Card\"", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
      PlainCard& c = out.emplace_back();
      c.ID = sqlite3_column_int(st, 0);
      c.CardDevName.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sqlite3_column_bytes(st, 1));
      c.CardName_Lang = sqlite3_column_int(st, 2);
      c.GroupId = sqlite3_column_int(st, 3);
      c.Job = sqlite3_column_int(st, 4);
      c.CardRare = static_cast<uint8_t>(sqlite3_column_int(st, 5));
      c.CardLevel = static_cast<int16_t>(sqlite3_column_int(st, 6));
      c.KeyCard = sqlite3_column_int(st, 7) != 0;
      c.Rate = static_cast<float>(sqlite3_column_double(st, 8));
      c.SpellID = sqlite3_column_int(st, 9);
      c.SellGold = sqlite3_column_int(st, 10);
      c.IconName.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 11)), sqlite3_column_bytes(st, 11));
    }
    sqlite3_finalize(st);
    rows = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  sqlite3_close(db);
  if (rows != kRows) state.SkipWithError("wrong row count");
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PlainSqliteStepLoop)->Unit(benchmark::kMillisecond);

void BM_StoreGetByIdLoaded(benchmark::State& state) {
  BenchStore store;
  DBC_Bench_Card::CheckCache();
  std::vector<int32_t> ids;
  for (const DBC_Bench_Card* row : DBC_Bench_Card::Select()) ids.push_back(row->ID);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DBC_Bench_Card::GetById(ids[i]));
    if (++i == ids.size()) i = 0;
  }
}
BENCHMARK(BM_StoreGetByIdLoaded);

void BM_PlainHashMapFind(benchmark::State& state) {
  std::unordered_map<int32_t, const PlainCard*> map;
  std::vector<PlainCard> cards(kRows);
  std::vector<int32_t> ids;
  for (int k = 0; k < kRows; ++k) {
    cards[static_cast<size_t>(k)].ID = (k * 7919) % 100003 + 1;
    map.emplace(cards[static_cast<size_t>(k)].ID, &cards[static_cast<size_t>(k)]);
    ids.push_back(cards[static_cast<size_t>(k)].ID);
  }
  size_t i = 0;
  for (auto _ : state) {
    auto it = map.find(ids[i]);
    benchmark::DoNotOptimize(it == map.end() ? nullptr : it->second);
    if (++i == ids.size()) i = 0;
  }
}
BENCHMARK(BM_PlainHashMapFind);

}  // namespace
