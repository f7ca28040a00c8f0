#pragma once
// A value <-> name table for a sparse enumeration, built from an X-macro list
// sorted by value: lookup by value is a binary search, by name a hash lookup.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct EnumNameEntry {
  int32_t value;
  std::string_view name;
};

class EnumNameTable {
 public:
  explicit EnumNameTable(std::vector<EnumNameEntry> entries) : m_Entries(std::move(entries)) {
    std::stable_sort(m_Entries.begin(), m_Entries.end(),
                     [](const EnumNameEntry& a, const EnumNameEntry& b) { return a.value < b.value; });
    m_ByName.reserve(m_Entries.size());
    for (const auto& e : m_Entries) m_ByName.emplace(e.name, e.value);
  }

  std::string_view NameOf(int32_t value) const {
    auto it = std::lower_bound(m_Entries.begin(), m_Entries.end(), value,
                               [](const EnumNameEntry& e, int32_t v) { return e.value < v; });
    return it != m_Entries.end() && it->value == value ? it->name : std::string_view();
  }

  std::string TextOf(int32_t value) const {
    std::string_view n = NameOf(value);
    return n.empty() ? std::to_string(value) : std::string(n);
  }

  std::optional<int32_t> ValueOf(std::string_view name) const {
    auto it = m_ByName.find(name);
    if (it == m_ByName.end()) return std::nullopt;
    return it->second;
  }

  size_t size() const { return m_Entries.size(); }

 private:
  std::vector<EnumNameEntry> m_Entries;
  std::unordered_map<std::string_view, int32_t> m_ByName;
};
