/*
 * Keeps one chosen sort string per list type in memory and mirrors it to a local JSON file.
 * Creation loads the file through ParseRecord, lookups read only the map, and each change updates
 * the map and rewrites the file through WriteRecord. Parsing accepts a record whole or not at all,
 * so a file with one bad entry leaves an empty map.
 */
#include "masterdata/store/GLocalSortMgr.h"

#include <boost/json.hpp>
#include <charconv>

#include "core/GLocalFile.h"
#include "core/GLog.h"

G_ENUM_TABLE(GLocalSortType, G_LOCAL_SORT_TYPE_VALUES)

namespace {

// A list type written by name, or by number as older writers did.
std::optional<GLocalSortType> SortTypeFromKey(std::string_view key) {
  for (const EnumNameEntry& e : EnumNameEntries(GLocalSortType{}))
    if (e.name == key) return static_cast<GLocalSortType>(e.value);
  int32_t v = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), v);
  // The number must fill the whole key: "6" is Store, "6x" is refused. It is not checked against
  // the declared values.
  if (ec == std::errc() && end == key.data() + key.size()) return static_cast<GLocalSortType>(v);
  return std::nullopt;
}

std::optional<GLocalSortInfo> ParseRecord(const std::string& text, std::string& error) {
  boost::system::error_code ec;
  boost::json::value doc = boost::json::parse(text, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  GLocalSortInfo info;
  const boost::json::object* root = doc.if_object();
  if (!root) {
    error = "not a JSON object";
    return std::nullopt;
  }
  const boost::json::value* sorts = root->if_contains("LocalSort");
  // A missing or null LocalSort is an empty record, not an error.
  if (!sorts || sorts->is_null()) return info;
  if (!sorts->is_object()) {
    error = "LocalSort is not an object";
    return std::nullopt;
  }
  for (const auto& [key, value] : sorts->get_object()) {
    std::optional<GLocalSortType> type = SortTypeFromKey(key);
    // The range check comes before the narrowing cast, so a larger id is rejected instead of being
    // cut to 32 bits.
    if (!type || !value.is_int64() || !std::in_range<int32_t>(value.get_int64())) {
      error = "bad entry " + std::string(key);
      return std::nullopt;
    }
    // If a list appears both as "Store" and as "6", the later entry wins.
    info.LocalSort[*type] = static_cast<Type_UIGameString>(value.get_int64());
  }
  return info;
}

std::string WriteRecord(const GLocalSortInfo& info) {
  boost::json::object sorts;
  for (const auto& [type, id] : info.LocalSort) sorts[ToString(type)] = static_cast<int32_t>(id);
  boost::json::object root;
  root["LocalSort"] = std::move(sorts);
  return boost::json::serialize(root);
}

}  // namespace

std::string GLocalSortMgr::FullPath() { return GLocalFile::GetFullPath(kFileName); }

void GLocalSortMgr::OnCreateInstance() {
  GSingletoneByClass<GLocalSortMgr>::OnCreateInstance();
  Load();
}

void GLocalSortMgr::Load() {
  // Set before reading, so the record exists even when the file is missing or bad; SetTypeInfo
  // relies on this when it dereferences it.
  m_Data = GLocalSortInfo();
  std::optional<std::string> text = GLocalFile::LoadText(kFileName);
  if (!text) return;
  std::string error;
  if (auto info = ParseRecord(*text, error)) {
    m_Data = std::move(*info);
  } else {
    GLog::LogWarning("{0}", error);
  }
}

void GLocalSortMgr::Save() {
  if (!m_Data) return;
  GLocalFile::SaveText(kFileName, WriteRecord(*m_Data));
}

Type_UIGameString GLocalSortMgr::GetTypeInfo(GLocalSortType type) const {
  if (m_Data) {
    auto it = m_Data->LocalSort.find(type);
    if (it != m_Data->LocalSort.end()) return it->second;
  }
  return DefaultString;
}

void GLocalSortMgr::SetTypeInfo(GLocalSortType type, Type_UIGameString id) {
  // Loading first keeps the other lists' stored choices, which the full rewrite in Save would
  // otherwise drop.
  if (!m_Data) Load();
  m_Data->LocalSort[type] = id;
  Save();
}
