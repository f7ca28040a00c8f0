#pragma once
// The attendance event window: modal on the top-most layer, from
// "Attendance_Special". Opened by the login notice queue (popup mode) and by
// the open-field HUD's attendance menu.

#include "ui/quest/GUIAttendance_WindowBase.h"

class GUIAttendance_SpecialWindow : public GUIAttendance_WindowBase {
 public:
  static constexpr const char* kTemplateName = "Attendance_Special";

  void onCreate() override;

 protected:
  ObjectArray Calendar(const NDAttend& info, int32_t& type) const override;
  NewMarkType Badge() const override { return NewMarkType::EventAttendance; }
};
