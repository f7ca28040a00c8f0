#pragma once
// Open uses per key. Use and Unuse return the number of distinct keys in use,
// so 1 after Use means exactly one key is in use and 0 after Unuse means none
// is any more.

#include <algorithm>
#include <utility>
#include <vector>

#include "core/GLog.h"
#include "core/ValueText.h"

template <class KeyType>
class GUseCountChecker {
 public:
  int Use(const KeyType& keyValue) {
    auto it = Find(keyValue);
    if (it == m_UseList.end())
      m_UseList.emplace_back(keyValue, 1);
    else
      ++it->second;
    return static_cast<int>(m_UseList.size());
  }

  // A key without a use warns and changes nothing.
  int Unuse(const KeyType& keyValue) {
    auto it = Find(keyValue);
    if (it == m_UseList.end()) {
      GLog::LogWarning("find key fail. {0}", ValueText(keyValue));
    } else if (--it->second <= 0) {
      m_UseList.erase(it);
    }
    return static_cast<int>(m_UseList.size());
  }

  bool IsEmpty() const { return m_UseList.empty(); }
  int GetUseCount(const KeyType& keyValue) const {
    for (auto& [k, n] : m_UseList)
      if (k == keyValue) return n;
    return 0;
  }

 private:
  auto Find(const KeyType& keyValue) {
    return std::find_if(m_UseList.begin(), m_UseList.end(), [&](const auto& e) { return e.first == keyValue; });
  }

  // Keys with at least one use, and their counts.
  std::vector<std::pair<KeyType, int>> m_UseList;
};
