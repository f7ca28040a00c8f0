#pragma once
// The per-table code of the row classes: include only from the .cpp files that
// define tables (see DBC_Base.h), one DBC_DEFINE_TABLE per table. It is kept to
// a few small functions per table; the mechanism itself is DBC_TableCore.

#include <new>
#include <string_view>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/store/DBC_TableCore.h"

template <class T>
struct DBC_TableState {
  static const DBC_RowType& RowType() {
    static const DBC_RowType type{
        sizeof(T),
        alignof(T),
        [](void* at) { ::new (at) T(); },
        [](void* row) { static_cast<T*>(row)->~T(); },
        [](const void* row) { return static_cast<int32_t>(static_cast<const T*>(row)->ID); },
        &T::Schema,
    };
    return type;
  }

  DBC_TableCore core{RowType()};
  // Every row in database order once loaded whole (the list Select hands out).
  std::vector<const T*> m_Cache;

  static DBC_TableState& Get() {
    struct Holder {
      DBC_TableState state;
      Holder() { DBC_RegisterTableReset(&Reset); }
    };
    static Holder holder;
    return holder.state;
  }
  static void Reset() {
    DBC_TableState& s = Get();
    s.core.Reset();
    s.m_Cache = {};
  }
};

template <class T>
bool DBC_Row<T>::CheckCache() {
  auto& s = DBC_TableState<T>::Get();
  if (s.core.IsLoaded()) return true;
  std::vector<const void*> rows;
  if (!s.core.Load(rows)) return false;
  s.m_Cache.clear();
  s.m_Cache.reserve(rows.size());
  for (const void* row : rows) s.m_Cache.push_back(static_cast<const T*>(row));
  return true;
}

template <class T>
const std::vector<const T*>& DBC_Row<T>::Select() {
  CheckCache();
  // Empty while the table could not be loaded.
  return DBC_TableState<T>::Get().m_Cache;
}

template <class T>
int64_t DBC_Row<T>::RawCount() {
  return static_cast<int64_t>(Select().size());
}

template <class T>
const T* DBC_Row<T>::GetByKey(std::optional<int32_t> key) {
  if (!key) return nullptr;
  return static_cast<const T*>(DBC_TableState<T>::Get().core.GetByKey(*key));
}

#define DBC_COLUMN_INFO_WITH_(type, name, localised)                                                  \
  DBC_ColumnInfo{#name, DBC_ColumnTraits<type>::kType, DBC_MemberOffset(&Row::name),                \
                 [](const void* r) { return DBC_MakeValue(static_cast<const Row*>(r)->name); }, localised},
#define DBC_COLUMN_INFO_(type, name) DBC_COLUMN_INFO_WITH_(type, name, false)
#define DBC_LANG_COLUMN_INFO_(name) DBC_COLUMN_INFO_WITH_(int32_t, name##_Lang, true)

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
