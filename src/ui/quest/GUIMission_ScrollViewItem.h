#pragma once
// A row of the mission lists: takes a "Mission_SlotScroll" slot from the
// template pool when the list takes the row (once per allocation), fills it
// with the row's record and gives it back when the list drops the row.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "masterdata/types/Type_MissionCategory.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class GUIMission_ScrollSlot;

class GUIMission_ScrollViewItem : public GUIScrollViewItemBase {
 public:
  static constexpr const char* kSlotTemplate = "Mission_SlotScroll";

  engine::Ref<GUIMission_ScrollSlot> m_Instance;
  Type_MissionCategory m_Category = Type_MissionCategory::PeriodMission;
  bool m_IsAlloc = false;
  BOOST_DESCRIBE_CLASS(GUIMission_ScrollViewItem, (), (m_Category), (), ())

  void SetValue(const ObjectArray& data) override;
  void OnAlloc() override;
  void OnFree() override;
};
