#pragma once
// The badge of the top bar's option menu: the entries that light it, each
// once, fed by the attendance badge.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "player/badges/GNewMarkInfo.h"

class GNewMarkInfo_TopOption : public GNewMarkInfo {
 public:
  enum class eBrother : int32_t { GeneralAttendance = 0 };

  // An eBrother: appended unless listed.
  void OnAddNewData(const std::any& customData) override {
    if (const auto* e = std::any_cast<eBrother>(&customData))
      if (std::find(m_Record.begin(), m_Record.end(), *e) == m_Record.end()) m_Record.push_back(*e);
  }
  void OnRemoveNewData(const std::any& customData) override {
    if (const auto* e = std::any_cast<eBrother>(&customData))
      if (auto it = std::find(m_Record.begin(), m_Record.end(), *e); it != m_Record.end()) m_Record.erase(it);
  }
  bool IsNew() override { return !m_Record.empty(); }
  const std::vector<eBrother>& Record() const { return m_Record; }

 private:
  std::vector<eBrother> m_Record;
};
