#pragma once
// Interface texts for a test's master data: each id of Type_UIGameString
// gets a row pointing at its text in the current language (text keys from
// 88000 up, clear of the fixture's).

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

inline std::string UiTextRows(const std::vector<std::pair<int, std::string>>& texts) {
  std::string lang, ids;
  int key = 88000;
  for (const auto& [id, text] : texts) {
    lang += (lang.empty() ? "" : ", ") + ("(" + std::to_string(key) + ", '" + text + "')");
    ids += (ids.empty() ? "" : ", ") + ("(" + std::to_string(id) + ", 'T" + std::to_string(id) + "', '', " +
                                        std::to_string(key) + ", '', 'FFFFFF', 0)");
    ++key;
  }
  return "INSERT INTO \"Lang_UIString_Kor\" VALUES " + lang + "; INSERT INTO \"Type_UIGameString\" VALUES " + ids +
         ";";
}

}  // namespace testsupport
