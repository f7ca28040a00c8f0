#pragma once
// The daily attendance window (normal, or membership when the account has it):
// modal on the top-most layer, from "Attendance_General"; it does not take the
// selection focus, and gives it back to the top bar's option window when it
// closes. Opened by the login notice queue (popup mode) and by that option
// window.

#include "ui/quest/GUIAttendance_WindowBase.h"

class GUIAttendance_GeneralWindow : public GUIAttendance_WindowBase {
 public:
  static constexpr const char* kTemplateName = "Attendance_General";

  void onCreate() override;
  void onClose() override;

 protected:
  ObjectArray Calendar(const NDAttend& info, int32_t& type) const override;
  NewMarkType Badge() const override { return NewMarkType::Attendance; }
};
