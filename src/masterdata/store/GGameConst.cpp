/*
 * Divides whole-number master data by the unit constants to get floats or clock parts, and renders
 * amounts, ratios and times as display text. The item, spell and time texts take the raw value and
 * scale it themselves, while the gold, distance, percent and fixed-decimal texts hand it to the
 * format unscaled. Nothing is stored between calls. ToTimebySecond goes through the tag formatter,
 * which calls back into the time conversions here.
 */
#include "masterdata/store/GGameConst.h"

#include "core/GFormat.h"
#include "masterdata/store/GGameStringTagFormat.h"

// 250000 gives 0.25. Integers beyond 16,777,216 can be rounded when they become a float, before
// the division.
float GGameConst::ConvertItemPercent(int32_t data) { return static_cast<float>(data) / m_ItemPercentUnit; }

float GGameConst::ConvertSpellPercent(int32_t data) { return static_cast<float>(data) / m_SpellPercentUnit; }

float GGameConst::ConvertTime(int32_t data) { return data == 0 ? 0.0f : static_cast<float>(data) / m_TimeUnit; }

int64_t GGameConst::ConvertTimeHour(int64_t value) { return value == 0 ? 0 : value / m_TimeUnitByInt / 3600; }

// Integer division drops the part below a second first: 3,725,000 becomes 3725 s, 125 s past the
// hour, so 2 minutes.
int64_t GGameConst::ConvertTimeMinute(int64_t value) {
  return value == 0 ? 0 : value / m_TimeUnitByInt % 3600 / 60;
}

int64_t GGameConst::ConvertTimeSecond(int64_t value) {
  return value == 0 ? 0 : value / m_TimeUnitByInt % 3600 % 60;
}

// Caps the shown amount only: 1500 with a limit of 999 prints as 999.
std::string GGameConst::TostringByGold(int64_t value, int64_t limitednum) {
  return TostringByGold(value < limitednum ? value : limitednum);
}

std::string GGameConst::TostringByGold(int64_t value) { return GFormat::Format("{0:#,##0}", value); }

std::string GGameConst::TostringByDistance(float value) { return GFormat::Format("{0:0.0m}", value); }

std::string GGameConst::TostringByPercnet(int32_t value) { return GFormat::Format("{0:0.#0%}", value); }

std::string GGameConst::TostringByPercnet(float value) { return GFormat::Format("{0:0.#0%}", value); }

// The percent sign stands outside the braces, so it is plain text: 15 gives "15%".
std::string GGameConst::TostringByIntegerPercnet(int32_t value) { return GFormat::Format("{0}%", value); }

std::string GGameConst::TostringByItemPercent(int32_t value) {
  return GFormat::Format("{0:#.00%}", ConvertItemPercent(value));
}

std::string GGameConst::TostringBySpellPercent(int32_t value) {
  return GFormat::Format("{0:#.00%}", ConvertSpellPercent(value));
}

std::string GGameConst::TostringBySpellPercent(float value) {
  return GFormat::Format("{0:#.00%}", value / m_SpellPercentUnit);
}

std::string GGameConst::TostringBySpellPercentFloat0(float value) {
  return GFormat::Format("{0}", value / m_SpellPercentUnit);
}

std::string GGameConst::TostringByTime(int32_t value) {
  return GFormat::Format("{0:#.0}", static_cast<float>(value) / m_TimeUnit);
}

std::string GGameConst::TostringByTime(float value) { return GFormat::Format("{0:F1}", value / m_TimeUnit); }

std::string GGameConst::TostringByTimeHour(int32_t value) { return GFormat::Format("{0}", ConvertTimeHour(value)); }

std::string GGameConst::TostringByTimeMinute(int32_t value) {
  return GFormat::Format("{0}", ConvertTimeMinute(value));
}

std::string GGameConst::TostringByTimeSecond(int32_t value) {
  return GFormat::Format("{0}", ConvertTimeSecond(value));
}

std::string GGameConst::TostringByFloat1(float value) { return GFormat::Format("{0:F1}", value); }

std::string GGameConst::TostringByFloat2(float value) { return GFormat::Format("{0:F2}", value); }

std::string GGameConst::ToTimebySecond(int32_t value) {
  if (value == 0) return "0:00";
  // In 64 bits: long counts of seconds do not overflow as milliseconds.
  const int64_t ms = static_cast<int64_t>(value) * m_TimeUnitByInt;
  // Both placeholders read the same milliseconds, and the tag lookup ignores case, so "Second"
  // matches. Hours are dropped: 3665 s gives "01: 05".
  return GGameStringTagFormat::Format("{0:minute:D2}: {0:Second:D2}", {GFormatArg(ms)});
}
