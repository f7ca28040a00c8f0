#pragma once
// What the two attendance windows share: a show while the window is open is
// ignored; without the player's attendance record the window stays empty;
// otherwise its calendar part gets the rows of the window's type in day order,
// the type, whether today's reward is still unseen (the window's "new" badge)
// and whether it opens as the login notice queue's popup (Begin(true); a
// show with a list opens as the popup when the list holds exactly one entry,
// whatever it holds). The back key closes it.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "player/badges/NewMarkType.h"
#include "ui/framework/GUIWindowBase.h"

struct NDAttend;

class GUIAttendance_WindowBase : public GUIWindow {
 public:
  bool m_IsClosed = true;  // true while closed

  void onInitialize() override;
  void onShow(const ObjectArray& param) override;
  // The window's typed show: as the login notice queue's popup or not.
  void Begin(bool asNotice);
  // Whether the window is open as the login notice queue's popup.
  bool AsNotice() const { return m_AsNotice; }
  void onClose() override;
  bool onBack() override;

 protected:
  bool m_AsNotice = false;
  // The calendar's rows and type for this record.
  virtual ObjectArray Calendar(const NDAttend& info, int32_t& type) const = 0;
  virtual NewMarkType Badge() const = 0;

  // The rows of the table with that type, by day (equal days keep table order).
  template <class Row>
  static std::vector<const Row*> RowsOf(int32_t type) {
    std::vector<const Row*> rows = Row::Select([type](const Row& row) { return row.AttendanceType == type; });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row* a, const Row* b) { return a->OrderValue < b->OrderValue; });
    return rows;
  }
};
