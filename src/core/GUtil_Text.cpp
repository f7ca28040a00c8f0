#include "core/GUtil_Text.h"

#include "net/protocol/GDateTime.h"

#include <cmath>
#include <limits>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "core/GTimeScheduler.h"
#include "core/HexColor.h"
#include "masterdata/store/GLocalizeMgr.h"

namespace GUtil {

namespace {

std::string UnitText(Type_UIGameString id, int value) {
  GLocalizeMgr* loc = GLocalizeMgr::Get();
  return loc ? loc->FormatByUIString(id, value) : std::string();
}

engine::DateTime ServerNow() {
  if (GTimeScheduler* s = GTimeScheduler::Get()) return s->Now();
  return engine::DateTime::Now();
}

bool AllNonNegative(engine::TimeSpan s) { return s.Days() >= 0 && s.Hours() >= 0 && s.Minutes() >= 0; }

std::string RemainText(engine::TimeSpan s) {
  std::string text;
  if (s.Days() >= 1) text += UnitText(Type_UIGameString::Day, s.Days());
  if (s.Hours() >= 1) text += UnitText(Type_UIGameString::Hour, s.Hours());
  if (s.Minutes() >= 0) text += UnitText(Type_UIGameString::Minute, s.Minutes());
  return text;
}

std::string RemainText2Side(engine::TimeSpan s) {
  std::string text;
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

int TruncateToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

std::string ConvertIntAddToComma(int value) {
  if (value == 0) return "0";
  return GFormat::Format("{0:#,###}", value);
}

std::string SetStringColor(std::string_view colorCode, std::string_view text) {
  return GFormat::Format("[{0}]{1}[-]", colorCode, text);
}

std::string ColorToHex(engine::Color32 color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (uint8_t b : {color.r, color.g, color.b}) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

engine::Color HexToColor(std::string_view hex) {
  if (hex.size() < 6) return engine::Color::white();
  std::optional<engine::Color32> c = ParseHexColor(hex);
  if (!c) {
    GLog::LogWarning("HexToColor: not a colour code. {0}", hex);
    return engine::Color::white();
  }
  return *c;
}

std::string ByteCalculation(int64_t size) {
  static constexpr const char* kUnits[] = {"bytes", "KB", "MB", "GB", "TB", "PB"};
  if (size <= 0) return "0 bytes";
  const double d = static_cast<double>(size);
  int i = static_cast<int>(std::floor(std::log(d) / 6.931471805599453));
  if (i > 5) i = 5;
  if (i < 0) i = 0;
  double v = d / std::pow(1024.0, i);
  return GFormat::Format("{0:N2} {1}", v, kUnits[i]);
}

std::string ConvertRemainTimeByExpireTime(engine::DateTime expireTime) {
  engine::TimeSpan span = expireTime - ServerNow();
  std::string text = RemainText(span);
  if (AllNonNegative(span)) return text;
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
  if (elapsed.Minutes() >= 0) text = UnitText(Type_UIGameString::Guild_MemberGroup_Minute, elapsed.Minutes());
  if (elapsed.Hours() >= 1) text = UnitText(Type_UIGameString::Guild_MemberGroup_Hour, elapsed.Hours());
  if (elapsed.Days() >= 1) return UnitText(Type_UIGameString::Guild_MemberGroup_Day, elapsed.Days());
  return text;
}

void ConvertTimeMinuteSecond(double totalSeconds, std::string& minute, std::string& seconds) {
  minute = GFormat::Format("{0:D2}", TruncateToInt(totalSeconds / 60.0));
  seconds = GFormat::Format("{0:D2}", TruncateToInt(std::fmod(totalSeconds, 60.0)));
}

}  // namespace GUtil
