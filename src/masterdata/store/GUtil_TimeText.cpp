/*
 * Builds time texts by splitting a span into days, hours and minutes and formatting each part with
 * its unit string through GLocalizeMgr. The two remaining-time conversions measure from ServerNow
 * and, if a part is negative, build the text again from the negated span. The last-login
 * conversion measures the other way, from the logout to now, and keeps a single unit.
 */
#include "masterdata/store/GUtil_TimeText.h"

#include "core/GTimeScheduler.h"
#include "core/codec/GDateTime.h"
#include "masterdata/store/GLocalizeMgr.h"

namespace GUtil {

namespace {

std::string UnitText(Type_UIGameString id, int value) {
  GLocalizeMgr* loc = GLocalizeMgr::Get();
  return loc ? loc->FormatByUIString(id, value) : std::string();
}

engine::DateTime ServerNow() {
  // The engine's own clock stands in while there is no scheduler instance.
  if (GTimeScheduler* s = GTimeScheduler::Get()) return s->Now();
  return engine::DateTime::Now();
}

// Seconds are not looked at, so a span whose three parts are all 0 counts as non-negative and
// reads as 0 minutes.
bool AllNonNegative(engine::TimeSpan s) { return s.Days() >= 0 && s.Hours() >= 0 && s.Minutes() >= 0; }

std::string RemainText(engine::TimeSpan s) {
  std::string text;
  // Zero days or hours are left out but zero minutes are kept: 2 days 0 hours 5 minutes gives the
  // day and minute pieces, and 3 hours sharp gives "3" and "0".
  if (s.Days() >= 1) text += UnitText(Type_UIGameString::Day, s.Days());
  if (s.Hours() >= 1) text += UnitText(Type_UIGameString::Hour, s.Hours());
  if (s.Minutes() >= 0) text += UnitText(Type_UIGameString::Minute, s.Minutes());
  return text;
}

std::string RemainText2Side(engine::TimeSpan s) {
  std::string text;
  // Counts the units written. With 1 day 0 hours 5 minutes, day and hour make 2 and the minutes
  // are dropped; with 0 days 0 hours 5 minutes, n is 1 and the minutes follow the zero hours.
  int n = 0;
  if (s.Days() >= 1) {
    text += UnitText(Type_UIGameString::Day, s.Days());
    n = 1;
  }
  if (s.Hours() >= 0) {
    text += UnitText(Type_UIGameString::Hour, s.Hours());
    ++n;
  }
  if (n != 2 && s.Minutes() >= 0) text += UnitText(Type_UIGameString::Minute, s.Minutes());
  return text;
}

}  // namespace

std::string ConvertRemainTimeByExpireTime(engine::DateTime expireTime) {
  engine::TimeSpan span = expireTime - ServerNow();
  std::string text = RemainText(span);
  if (AllNonNegative(span)) return text;
  // For a time 2 hours 5 minutes past, the first text is discarded and the negated span gives 2
  // hours and 5 minutes.
  return RemainText(-span);
}
std::string ConvertRemainTimeByExpireTime(const GDateTime& expireTime) {
  return ConvertRemainTimeByExpireTime(expireTime.ToDateTime());
}

std::string ConvertRemainTime2SideByExpireTime(engine::DateTime expireTime) {
  engine::TimeSpan span = expireTime - ServerNow();
  std::string text = RemainText2Side(span);
  if (AllNonNegative(span)) return text;
  return RemainText2Side(-span);
}
std::string ConvertRemainTime2SideByExpireTime(const GDateTime& expireTime) {
  return ConvertRemainTime2SideByExpireTime(expireTime.ToDateTime());
}

std::string ConvertLastLoginTime(uint32_t logoutTime) {
  engine::DateTime logout = engine::DateTime(1970, 1, 1).Add(engine::TimeSpan::FromSeconds(logoutTime));
  engine::TimeSpan elapsed = ServerNow() - logout;
  std::string text;
  // Each larger unit replaces the text so far: 3 hours 20 minutes first gives 20 minutes, then 3
  // hours. A logout 5 minutes ahead of the clock matches no branch and gives "".
  if (elapsed.Minutes() >= 0) text = UnitText(Type_UIGameString::Guild_MemberGroup_Minute, elapsed.Minutes());
  if (elapsed.Hours() >= 1) text = UnitText(Type_UIGameString::Guild_MemberGroup_Hour, elapsed.Hours());
  if (elapsed.Days() >= 1) return UnitText(Type_UIGameString::Guild_MemberGroup_Day, elapsed.Days());
  return text;
}

}  // namespace GUtil
