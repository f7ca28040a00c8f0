/*
 * Looks up enumerator names by binary search in tables sorted by value, with decimal digits as the
 * fallback text.
 */
#include "core/EnumNames.h"

#include <algorithm>

namespace enumnames {

std::string_view Find(std::span<const EnumNameEntry> entries, int64_t value) noexcept {
  auto it = std::lower_bound(entries.begin(), entries.end(), value,
                             [](const EnumNameEntry& e, int64_t v) { return e.value < v; });
  // lower_bound stops at the first value not below the wanted one: among 0, 1, 5, a search for 3
  // lands on 5 and must be rejected.
  if (it == entries.end() || it->value != value) return {};
  return it->name;
}

std::string NameOrNumber(std::span<const EnumNameEntry> entries, int64_t value) {
  std::string_view name = Find(entries, value);
  if (!name.empty()) return std::string(name);
  return std::to_string(value);
}

}  // namespace enumnames
