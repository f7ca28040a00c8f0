// The hot-time tables.

#include "masterdata/tables/DBC_System_HotTime.h"
#include "masterdata/tables/DBC_System_HotTimeBuffPool.h"
#include "masterdata/store/DBC_TableImpl.h"

// Answers which hot-time rows apply to a weekday, a phase or an hour. Each lookup first turns the
// engine's day into the table's weekday number, then scans the rows for it.
DBC_DEFINE_TABLE(DBC_System_HotTime)
DBC_DEFINE_TABLE(DBC_System_HotTimeBuffPool)

Type_Weekday DBC_System_HotTime::ToWeekday(engine::DayOfWeek day) {
  // Sunday is mapped by name and the other days keep their number, so both enums must number
  // Monday to Saturday alike.
  return day == engine::DayOfWeek::Sunday ? Type_Weekday::Sun : static_cast<Type_Weekday>(static_cast<int32_t>(day));
}

std::vector<const DBC_System_HotTime*> DBC_System_HotTime::SelectDay(engine::DayOfWeek day) {
  const int32_t week = static_cast<int32_t>(ToWeekday(day));
  return Select([&](const DBC_System_HotTime& r) { return r.HotTimeWeek == week; });
}

const DBC_System_HotTime* DBC_System_HotTime::FindPhase(engine::DayOfWeek day, int32_t orderValue) {
  const int32_t week = static_cast<int32_t>(ToWeekday(day));
  return First([&](const DBC_System_HotTime& r) { return r.HotTimeWeek == week && r.HotTimeOrderValue == orderValue; });
}

// One matching row of the day is enough, however many phases cover the hour.
bool DBC_System_HotTime::IsHotTime(engine::DayOfWeek day, int32_t hour) {
  const int32_t week = static_cast<int32_t>(ToWeekday(day));
  return First([&](const DBC_System_HotTime& r) { return r.HotTimeWeek == week && r.IsActiveHour(hour); }) != nullptr;
}
