#pragma once
// The calendar of the daily attendance (normal or membership): every row of
// the type, days 7, 14, 21 and 28 as big slots in their own grid. Closing it
// clears the attendance badge and, when the login notice queue opened it,
// completes that popup and records it in the local login record.

#include <vector>

#include "ui/quest/GUIAttendance_BaseFrame.h"

class DBC_Reward_Attendance;

class GUIAttendance_General : public GUIAttendance_BaseFrame {
 public:
  static constexpr const char* SMALL_GENERAL = "Attendance_SmallSlot";
  static constexpr const char* BIG_GENERAL = "Attendance_BigSlot";

  std::vector<const DBC_Reward_Attendance*> m_Data;

  GUIAttendance_General();
  void onClose() override;
  void Clear() override;
  void SetTile(int32_t type) override;
  void InitData(const std::any& rows) override;
  void UpdateClear() override;
};
