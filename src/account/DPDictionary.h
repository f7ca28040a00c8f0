#pragma once
// A dictionary from text to text that keeps the order in which keys were added,
// as the plugin's argument objects need. A value may be absent (it is sent as the
// empty text). Adding a key again replaces its value in place.

#include <optional>
#include <string>
#include <utility>
#include <vector>

class DPDictionary {
 public:
  using Entry = std::pair<std::string, std::optional<std::string>>;

  void Add(std::string key, std::optional<std::string> value) {
    for (Entry& e : m_entries)
      if (e.first == key) {
        e.second = std::move(value);
        return;
      }
    m_entries.emplace_back(std::move(key), std::move(value));
  }
  const std::vector<Entry>& entries() const { return m_entries; }
  size_t Count() const { return m_entries.size(); }

 private:
  std::vector<Entry> m_entries;
};
