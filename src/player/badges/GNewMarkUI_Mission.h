#pragma once
// The mission badge of one tab kind and category. ChangeType switches the tab
// kind and answers again at once, also while inactive.

#include <boost/describe/class.hpp>

#include "player/badges/GNewMarkUI.h"
#include "player/badges/GNewMarkInfo_Mission.h"

class GNewMarkUI_Mission : public GNewMarkUI {
 public:
  using eType = GNewMarkInfo_Mission::eType;
  eType m_Type = eType::DailyTimeMission;
  Type_MissionCategory m_Category = Type_MissionCategory::None;
  void ChangeType(eType type);

 protected:
  bool Answer(GNewMarkInfo& info, bool& show) override;
  BOOST_DESCRIBE_CLASS(GNewMarkUI_Mission, (), (m_Type, m_Category), (), ())
};
