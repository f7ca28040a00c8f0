#pragma once
// Rows of the table "System_HotTime": the hot-time phases of each weekday
// (HotTimeWeek, a Type_Weekday value, Monday 1 to Sunday 7), HotTimeOrderValue 0
// the day's first phase and 1 the second, with up to three effects
// (Type_HotTimeEffect, 0 for none) and their texts. A phase is active from the
// hour StartTime up to, not including, the hour EndTime.

#include <vector>

#include "engine/DateTime.h"
#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Weekday.h"

#define DBC_System_HotTime_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                            \
  COL(std::string, HotTimeDevName)            \
  LANG(HotTimeName)                           \
  COL(int32_t, HotTimeWeek)                   \
  COL(int32_t, HotTimeOrderValue)             \
  COL(int32_t, StartTime)                     \
  COL(int32_t, EndTime)                       \
  COL(int32_t, HotTimeEffectType)             \
  LANG(Script)                                \
  COL(int32_t, HotTimeEffectType02)           \
  LANG(Script02)                              \
  COL(int32_t, HotTimeEffectType03)           \
  LANG(Script03)

class DBC_System_HotTime : public DBC_Row<DBC_System_HotTime> {
  DBC_TABLE(DBC_System_HotTime)

  // Whether the hour of the day (0 to 23) lies in the phase.
  bool IsActiveHour(int32_t hour) const { return hour >= StartTime && hour < EndTime; }

  // The phases of a day, in table order.
  static std::vector<const DBC_System_HotTime*> SelectDay(engine::DayOfWeek day);
  // The first phase of the day with that order value (0 the first, 1 the
  // second); null when the day has none.
  static const DBC_System_HotTime* FindPhase(engine::DayOfWeek day, int32_t orderValue);
  // Whether the hour lies in any phase of the day (the hot-time mark).
  static bool IsHotTime(engine::DayOfWeek day, int32_t hour);
  // The Type_Weekday value of a calendar day (Sunday is 7).
  static Type_Weekday ToWeekday(engine::DayOfWeek day);
};
