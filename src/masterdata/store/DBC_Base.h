#pragma once
// Row classes of the master data: one class per SQLite table, named "DBC_" + the
// table's name, declared once by a column list from which the row struct, its
// column binding and its names are made.
//
/* How to add a table (three steps; the column list is the source of truth):

     // DBC_Card_InvenSlot.h
     #include "masterdata/store/DBC_Base.h"
     #define DBC_Card_InvenSlot_COLUMNS(COL, LANG) \
       COL(int32_t, ID)                             \
       COL(int32_t, InvenType)                      \
       LANG(Name)                                   \
       COL(std::string, IconName)
     class DBC_Card_InvenSlot : public DBC_Row<DBC_Card_InvenSlot> {
       DBC_TABLE(DBC_Card_InvenSlot)
       // optional: extra members; `static constexpr bool HasPrimaryKey = false;`
       // for a table that declares no primary key
     };

     // DBC_Card_InvenSlot.cpp (several tables may share one .cpp)
     #include "masterdata/tables/DBC_Card_InvenSlot.h"
     #include "masterdata/store/DBC_TableImpl.h"
     DBC_DEFINE_TABLE(DBC_Card_InvenSlot)

   - COL(type, Name) is a column of exactly that name; the types are int32_t,
     std::string, bool, uint8_t, int16_t and float. Columns keep declaration order.
   - LANG(Name) is the int32_t column `Name_Lang` (a content-text key) followed by
     the computed read-only `Name()`, its text in the current language.
   - The table is the class name without "DBC_"; `ID` comes first and is the key.
   - Enumeration tables derive from DBC_TypeRow<T> instead, which adds
     ToColorString.
   - The schema of a declared table is `T::Schema()`; tests compare it with the
     CREATE TABLE statements of the fixture SQL (tests/support/MasterData.h).
*/

// Contract of the static operations (all on the main thread):
// - Rows are read-only and live until the store's run ends (the loader closes at
//   quit): pointers handed out stay valid that long, also those of single rows
//   read before the table was loaded whole.
// - GetById(id) answers from the table's index, else reads that one row and
//   remembers the answer, a miss included; it never loads the whole table.
// - CheckCache, First, Select and RawCount load the whole table once, in the
//   database's row order, and rebuild the index from it. When the read fails (no
//   database, a missing table) the table stays unloaded and the next call tries
//   again; Select() then returns an empty list.
// - An id that does not fit the 32-bit key has no row.
// - Two rows with one ID: the index keeps the first and warns; the list has both.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/EnumNames.h"
#include "core/GFormat.h"

#define G_DBC_COLUMN_TYPE_VALUES(X) \
  X(Int32, 0)                       \
  X(Text, 1)                        \
  X(Bool, 2)                        \
  X(UInt8, 3)                       \
  X(Int16, 4)                       \
  X(Float, 5)
G_ENUM(DBC_ColumnType, uint8_t, G_DBC_COLUMN_TYPE_VALUES)

template <class C> struct DBC_ColumnTraits;
template <> struct DBC_ColumnTraits<int32_t> { static constexpr DBC_ColumnType kType = DBC_ColumnType::Int32; };
template <> struct DBC_ColumnTraits<std::string> { static constexpr DBC_ColumnType kType = DBC_ColumnType::Text; };
template <> struct DBC_ColumnTraits<bool> { static constexpr DBC_ColumnType kType = DBC_ColumnType::Bool; };
template <> struct DBC_ColumnTraits<uint8_t> { static constexpr DBC_ColumnType kType = DBC_ColumnType::UInt8; };
template <> struct DBC_ColumnTraits<int16_t> { static constexpr DBC_ColumnType kType = DBC_ColumnType::Int16; };
template <> struct DBC_ColumnTraits<float> { static constexpr DBC_ColumnType kType = DBC_ColumnType::Float; };

// One column's value of one row, for readers that name columns at run time.
struct DBC_Value {
  DBC_ColumnType type = DBC_ColumnType::Int32;
  int64_t integer = 0;    // Int32, Int16, UInt8 and Bool
  float real = 0;         // Float
  std::string_view text;  // Text (points into the row)

  double AsNumber() const { return type == DBC_ColumnType::Float ? real : static_cast<double>(integer); }
};

struct DBC_ColumnInfo {
  const char* name;
  DBC_ColumnType type;
  // Where the row's member lies (bytes from the start of the row): the loader
  // stores the result column there as the member's type (NULL gives 0, false
  // or "").
  size_t offset;
  DBC_Value (*get)(const void* row);
  // A content-text key declared by LANG: the row has the computed text of the
  // name without "_Lang".
  bool localised;
};

struct DBC_Schema {
  const char* className;  // "DBC_Card"
  const char* tableName;  // "Card"
  bool hasPrimaryKey;
  std::span<const DBC_ColumnInfo> columns;

  const DBC_ColumnInfo* FindColumn(std::string_view name) const;
  // The localised column whose computed text property is `name` ("Script" for
  // the column Script_Lang); null when there is none.
  const DBC_ColumnInfo* FindLocalisedColumn(std::string_view name) const;
};

// Reading a row by a property name that comes from data (the text tags of
// descriptions). Only the class's own declared names answer, exactly and with
// case; any other name gives no value.
//
// A numeric column (numbers and truth values, 1 for true) as a float; nothing
// for a text column or an unknown name.
std::optional<float> DBC_NumberByName(const DBC_Schema& schema, const void* row, std::string_view name);

// The table of a row class as the master-data build creates it: "CREATE TABLE
// IF NOT EXISTS" with the columns in declaration order (numbers and truth
// values INT, texts TEXT, floats REAL) and ID the primary key where the class
// has one.
std::string DBC_CreateTableSql(const DBC_Schema& schema);

// Any property: a numeric column as a float, a text column as its text, and the
// computed text of a localised column by its name without "_Lang".
struct DBC_PropertyValue {
  bool isText = false;
  float number = 0;
  std::string text;
};
std::optional<DBC_PropertyValue> DBC_PropertyByName(const DBC_Schema& schema, const void* row, std::string_view name);

// One table seen without its row type, for lists of tables (the preloader's).
struct DBC_TableInfo {
  const DBC_Schema& (*schema)();
  bool (*checkCache)();
  int64_t (*rawCount)();
  const void* (*getById)(int32_t id);
};

// The DBC_TableInfo of a declared row class.
#define DBC_TABLE_INFO(Class)                                                 \
  DBC_TableInfo {                                                             \
    &Class::Schema, &Class::CheckCache, &Class::RawCount,                     \
        [](int32_t id) -> const void* { return Class::GetById(id); }          \
  }

// Where a member lies in its row class (for DBC_ColumnInfo::offset), measured
// on one row of the class made for that.
template <class Row, class M>
size_t DBC_MemberOffset(M Row::*member) {
  static const Row probe{};
  return static_cast<size_t>(reinterpret_cast<const char*>(&(probe.*member)) - reinterpret_cast<const char*>(&probe));
}

inline DBC_Value DBC_MakeValue(int32_t v) { return {DBC_ColumnType::Int32, v, 0, {}}; }
inline DBC_Value DBC_MakeValue(const std::string& v) { return {DBC_ColumnType::Text, 0, 0, v}; }
inline DBC_Value DBC_MakeValue(bool v) { return {DBC_ColumnType::Bool, v ? 1 : 0, 0, {}}; }
inline DBC_Value DBC_MakeValue(uint8_t v) { return {DBC_ColumnType::UInt8, v, 0, {}}; }
inline DBC_Value DBC_MakeValue(int16_t v) { return {DBC_ColumnType::Int16, v, 0, {}}; }
inline DBC_Value DBC_MakeValue(float v) { return {DBC_ColumnType::Float, 0, v, {}}; }

// The content text of a key in the current language ("" for 0 or a miss).
std::string DBC_FindByContent(int32_t key);

// Ends the store's run: every table forgets its rows, index and loaded state.
void DBC_ResetAllTables();
// Registers a table's reset step (done by the table itself on first use).
void DBC_RegisterTableReset(void (*reset)());

// The 32-bit key of an id of any integer or enumeration type; nothing when the
// value does not fit.
template <class Id>
constexpr std::optional<int32_t> DBC_ToKey(Id id) {
  if constexpr (std::is_enum_v<Id>) {
    return DBC_ToKey(static_cast<std::underlying_type_t<Id>>(id));
  } else {
    static_assert(std::is_integral_v<Id> && !std::is_same_v<Id, bool>, "a row id is an integer or an enumeration value");
    if (!std::in_range<int32_t>(id)) return std::nullopt;
    return static_cast<int32_t>(id);
  }
}

// The empty base of every row class.
class DBC_Base {
 public:
  DBC_Base() = default;
};

template <class T>
class DBC_Row : public DBC_Base {
 public:
  static constexpr bool HasPrimaryKey = true;

  // Loads the whole table once; true when it is loaded.
  static bool CheckCache();

  template <class Id>
  static const T* GetById(Id id) {
    return GetByKey(DBC_ToKey(id));
  }

  template <class Pred>
  static const T* First(Pred&& predicate) {
    for (const T* row : Select())
      if (predicate(*row)) return row;
    return nullptr;
  }

  // The shared cache list itself (the same object on every call).
  static const std::vector<const T*>& Select();

  template <class Pred>
  static std::vector<const T*> Select(Pred&& predicate) {
    std::vector<const T*> out;
    for (const T* row : Select())
      if (predicate(*row)) out.push_back(row);
    return out;
  }

  static int64_t RawCount();

  template <class Pred>
  static int64_t RawCount(Pred&& predicate) {
    int64_t n = 0;
    for (const T* row : Select())
      if (predicate(*row)) ++n;
    return n;
  }

 private:
  static const T* GetByKey(std::optional<int32_t> key);
};

// Enumeration tables ("DBC_Type_..."): rows with `Color` and a computed `Name()`.
template <class T>
class DBC_TypeRow : public DBC_Row<T> {
 public:
  // "[Color]Name[-]" of the id's row, or the id's own text (an enumeration
  // value's name, a number's digits) when it has none.
  template <class Id>
  static std::string ToColorString(Id id) {
    if (const T* row = DBC_Row<T>::GetById(id)) return ColorMarkup(row->Color, row->Name());
    return IdText(GFormatArg(id));
  }
  // The same with the given text in place of the name.
  template <class Id>
  static std::string ToColorString(Id id, std::string_view text) {
    if (const T* row = DBC_Row<T>::GetById(id)) return ColorMarkup(row->Color, text);
    return IdText(GFormatArg(id));
  }

 private:
  static std::string ColorMarkup(std::string_view color, std::string_view text) {
    return GFormat::Format("[{0}]{1}[-]", color, text);
  }
  static std::string IdText(const GFormatArg& id) {
    std::string out;
    GFormat::FormatValue(id, {}, out);
    return out;
  }
};

#define DBC_DECLARE_COLUMN_(type, name) type name{};
#define DBC_DECLARE_LANG_(name) \
  int32_t name##_Lang{};        \
  std::string name() const { return DBC_FindByContent(name##_Lang); }

// The members of a row class, from its column list `Class##_COLUMNS`.
#define DBC_TABLE(Class)                          \
 public:                                          \
  static constexpr const char* ClassName = #Class; \
  static constexpr const char* TableName = &(#Class)[4];   \
  Class##_COLUMNS(DBC_DECLARE_COLUMN_, DBC_DECLARE_LANG_) static const DBC_Schema& Schema();
