#pragma once
// The summary badge of the open field's left menu: a signed count of the adds
// and removes of the kinds shown there, lit while above 0. It has no lower
// bound: removes without adds drive it below 0.

#include <cstdint>

#include "player/badges/GNewMarkInfo.h"

class GNewMarkInfo_OpenLeft : public GNewMarkInfo {
 public:
  void OnAddNewData(const std::any&) override { ++m_NewIconCount; }
  void OnRemoveNewData(const std::any&) override { --m_NewIconCount; }
  bool IsNew() override { return m_NewIconCount > 0; }
  int32_t Count() const { return m_NewIconCount; }

  // The left-menu count one up or down, as the kinds of the left menu report.
  static void CountUp();
  static void CountDown();

 private:
  int32_t m_NewIconCount = 0;
};
