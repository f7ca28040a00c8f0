#pragma once
// The per-table code of the row classes: include only from the .cpp files that
// define tables (see DBC_Base.h), one DBC_DEFINE_TABLE per table.

#include <deque>
#include <string_view>
#include <unordered_map>

#include "core/GLog.h"
#include "masterdata/store/DBC_Base.h"
#include "masterdata/store/DesignTableLoader.h"

template <class T>
struct DBC_TableState {
  // Every row the table has made, in one place so that their addresses never
  // change; kept until the store's run ends.
  std::deque<T> rows;
  // Every row in database order once loaded whole.
  std::optional<std::vector<const T*>> m_Cache;
  // Rows by ID; null marks an id known to have no row.
  std::unordered_map<int32_t, const T*> DBCTable;

  static DBC_TableState& Get() {
    static DBC_TableState s;
    static const bool registered = (DBC_RegisterTableReset(&Reset), true);
    (void)registered;
    return s;
  }
  static void Reset() { Get() = DBC_TableState(); }

  static void* NewRow(void* ctx) { return &static_cast<DBC_TableState*>(ctx)->rows.emplace_back(); }
};

template <class T>
bool DBC_Row<T>::CheckCache() {
  auto& s = DBC_TableState<T>::Get();
  if (s.m_Cache) return true;
  DesignTableLoader* loader = DesignTableLoader::Get();
  if (!loader) return false;
  const size_t first = s.rows.size();
  if (loader->ReadAll(T::Schema(), &DBC_TableState<T>::NewRow, &s) != DBCReadResult::Ok) {
    while (s.rows.size() > first) s.rows.pop_back();
    return false;
  }
  std::vector<const T*> list;
  list.reserve(s.rows.size() - first);
  std::unordered_map<int32_t, const T*> table;
  table.reserve(s.rows.size() - first);
  for (size_t i = first; i < s.rows.size(); ++i) {
    const T* row = &s.rows[i];
    list.push_back(row);
    int32_t key = static_cast<int32_t>(row->ID);
    if (!table.emplace(key, row).second)
      GLog::LogWarning("{0} has a second row with ID {1}; the first one is kept.", std::string_view(T::ClassName), key);
  }
  s.DBCTable = std::move(table);
  s.m_Cache = std::move(list);
  return true;
}

template <class T>
const std::vector<const T*>& DBC_Row<T>::Select() {
  static const std::vector<const T*> kNone;
  if (!CheckCache()) return kNone;
  return *DBC_TableState<T>::Get().m_Cache;
}

template <class T>
int64_t DBC_Row<T>::RawCount() {
  return static_cast<int64_t>(Select().size());
}

template <class T>
const T* DBC_Row<T>::GetByKey(std::optional<int32_t> key) {
  if (!key) return nullptr;
  auto& s = DBC_TableState<T>::Get();
  if (auto it = s.DBCTable.find(*key); it != s.DBCTable.end()) return it->second;
  DesignTableLoader* loader = DesignTableLoader::Get();
  if (!loader) return nullptr;
  const size_t before = s.rows.size();
  if (loader->ReadById(T::Schema(), *key, &DBC_TableState<T>::NewRow, &s) != DBCReadResult::Ok) {
    while (s.rows.size() > before) s.rows.pop_back();
    return nullptr;
  }
  const T* row = s.rows.size() > before ? &s.rows.back() : nullptr;
  s.DBCTable.emplace(*key, row);
  return row;
}

#define DBC_COLUMN_INFO_(type, name)                                                                  \
  DBC_ColumnInfo{#name, DBC_ColumnTraits<type>::kType,                                               \
                 [](void* r, sqlite3_stmt* st, int c) { DBC_ReadColumn(st, c, static_cast<Row*>(r)->name); }, \
                 [](const void* r) { return DBC_MakeValue(static_cast<const Row*>(r)->name); }},
#define DBC_LANG_COLUMN_INFO_(name) DBC_COLUMN_INFO_(int32_t, name##_Lang)

// The schema and the static operations of a declared table.
#define DBC_DEFINE_TABLE(Class)                                                                    \
  static_assert(std::string_view(#Class).starts_with("DBC_"), "row classes are named DBC_<table>"); \
  const DBC_Schema& Class::Schema() {                                                              \
    using Row = Class;                                                                             \
    static const DBC_ColumnInfo kColumns[] = {Class##_COLUMNS(DBC_COLUMN_INFO_, DBC_LANG_COLUMN_INFO_)}; \
    static const DBC_Schema kSchema{#Class, Class::TableName, Class::HasPrimaryKey, kColumns};    \
    return kSchema;                                                                                \
  }                                                                                                \
  template class DBC_Row<Class>;
