/*
 * Serves the code that knows tables and columns only at run time. Property reads find a column in
 * the schema by name and call its getter on the untyped row; an exact column name wins over the
 * computed text of a localised column. The same schema yields the CREATE TABLE text. Tables also
 * add their reset functions to one shared list here, which the store's reset walks.
 */
#include "masterdata/store/DBC_Base.h"

#include <cstring>

#include "masterdata/store/GLocalizeMgr.h"

G_ENUM_TABLE(DBC_ColumnType, G_DBC_COLUMN_TYPE_VALUES)

const DBC_ColumnInfo* DBC_Schema::FindColumn(std::string_view name) const {
  for (const DBC_ColumnInfo& column : columns)
    if (name == column.name) return &column;
  return nullptr;
}

const DBC_ColumnInfo* DBC_Schema::FindLocalisedColumn(std::string_view name) const {
  constexpr std::string_view kSuffix = "_Lang";
  for (const DBC_ColumnInfo& column : columns) {
    if (!column.localised) continue;
    const std::string_view columnName = column.name;
    // For "Script", the column "Script_Lang" has 6 + 5 = 11 characters; the length test rules out
    // names with anything between the two parts.
    if (columnName.size() == name.size() + kSuffix.size() && columnName.starts_with(name) &&
        columnName.ends_with(kSuffix))
      return &column;
  }
  return nullptr;
}

std::optional<float> DBC_NumberByName(const DBC_Schema& schema, const void* row, std::string_view name) {
  const DBC_ColumnInfo* column = schema.FindColumn(name);
  if (!column || column->type == DBC_ColumnType::Text) return std::nullopt;
  return static_cast<float>(column->get(row).AsNumber());
}

std::optional<DBC_PropertyValue> DBC_PropertyByName(const DBC_Schema& schema, const void* row, std::string_view name) {
  if (const DBC_ColumnInfo* column = schema.FindColumn(name)) {
    const DBC_Value value = column->get(row);
    // The text is copied because the value's view points into the row.
    if (value.type == DBC_ColumnType::Text) return DBC_PropertyValue{true, 0, std::string(value.text)};
    return DBC_PropertyValue{false, static_cast<float>(value.AsNumber()), {}};
  }
  if (const DBC_ColumnInfo* column = schema.FindLocalisedColumn(name))
    return DBC_PropertyValue{true, 0, DBC_FindByContent(static_cast<int32_t>(column->get(row).integer))};
  return std::nullopt;
}

std::string DBC_FindByContent(int32_t key) {
  if (key == 0) return {};
  GLocalizeMgr* mgr = GLocalizeMgr::Get();
  return mgr ? mgr->FindByContent(key) : std::string();
}

namespace {
std::vector<void (*)()>& TableResets() {
  // Built on first use, so a table can register even during static initialisation.
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

void DBC_RegisterTableReset(void (*reset)()) { TableResets().push_back(reset); }

void DBC_ResetAllTables() {
  // The list is kept, since a table registers just once, when its state is first built.
  for (auto reset : TableResets()) reset();
}

std::string DBC_CreateTableSql(const DBC_Schema& schema) {
  auto affinity = [](DBC_ColumnType t) {
    switch (t) {
      case DBC_ColumnType::Text: return "TEXT";
      case DBC_ColumnType::Float: return "REAL";
      default: return "INT";
    }
  };
  std::string sql = "CREATE TABLE IF NOT EXISTS \"" + std::string(schema.tableName) + "\" (";
  for (size_t i = 0; i < schema.columns.size(); ++i) {
    const DBC_ColumnInfo& c = schema.columns[i];
    // Columns ID and Name of a keyed table give: "ID" INT PRIMARY KEY, "Name" TEXT.
    sql += (i ? ", \"" : "\"") + std::string(c.name) + "\" " + affinity(c.type);
    if (schema.hasPrimaryKey && std::string_view(c.name) == "ID") sql += " PRIMARY KEY";
  }
  return sql + ");\n";
}
