#pragma once
// Compile-time type names: "ns::Outer::Name" and the short "Name".

#include <string>
#include <string_view>

namespace engine {

template <class T>
constexpr std::string_view TypeName() {
  std::string_view p = __PRETTY_FUNCTION__;
  // g++/clang: "... TypeName() [with T = ns::Name; ...]" or "[T = ns::Name]"
  auto start = p.find("T = ");
  if (start == std::string_view::npos) return p;
  start += 4;
  auto end = p.find_first_of(";]", start);
  return p.substr(start, end - start);
}

// The name without namespaces or enclosing classes (template arguments kept).
template <class T>
std::string ShortTypeName() {
  std::string_view full = TypeName<T>();
  size_t depth = 0, cut = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    char c = full[i];
    if (c == '<') ++depth;
    else if (c == '>') --depth;
    else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
  }
  return std::string(full.substr(cut));
}

}  // namespace engine
