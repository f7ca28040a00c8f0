#pragma once
// Interface texts for the social window tests: each id's text reads "<id>"
// followed by as many placeholders as it takes arguments, so that a label or
// a box shows which text it took and with what.

#include <map>
#include <string>

namespace socialtest {

// SQL rows of Type_UIGameString and Lang_UIString_Kor for id -> argument count.
inline std::string UIStringRows(const std::map<int, int>& args) {
  std::string sql;
  for (const auto& [id, n] : args) {
    const std::string key = std::to_string(id);
    std::string text = key;
    for (int i = 0; i < n; ++i) text += " {" + std::to_string(i) + "}";
    sql += "INSERT INTO \"Type_UIGameString\" VALUES (" + key + ", 'T" + key + "', '', " + key + "0, '', 'FFFFFF', 0);\n";
    sql += "INSERT INTO \"Lang_UIString_Kor\" VALUES (" + key + "0, '" + text + "');\n";
  }
  return sql;
}

}  // namespace socialtest
