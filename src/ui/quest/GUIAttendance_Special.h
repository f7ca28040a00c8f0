#pragma once
// The calendar of the attendance event: the first six rows only, all in the
// small grid, day 6 on the big event template. Closing it clears the event
// badge and, when the login notice queue opened it, completes that popup and
// records it in the local login record.

#include <vector>

#include "ui/quest/GUIAttendance_BaseFrame.h"

class DBC_Reward_AttendanceEvent;

class GUIAttendance_Special : public GUIAttendance_BaseFrame {
 public:
  static constexpr const char* SMALL_VIP = "Attendance_SmallSlot";
  static constexpr const char* BIG_VIP = "Attendance_BigSlot2";
  static constexpr int MAX_AMOUNT = 6;

  std::vector<const DBC_Reward_AttendanceEvent*> m_Data;

  GUIAttendance_Special();
  void onClose() override;
  void Clear() override;
  void InitData(const std::any& rows) override;
  void UpdateClear() override;

 protected:
  engine::Grid* GridOfDay(int32_t) const override { return m_SmallGrid.Get(); }
};
