/*
 * Builds display text from numbers, colours, byte sizes and times, and reads colours back from hex
 * text. The functions share no state; input without a sensible result gets a fixed fallback, such
 * as white or "0 bytes".
 */
#include "core/GUtil_Text.h"

#include <cmath>
#include <limits>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "core/HexColor.h"

namespace GUtil {

namespace {

int TruncateToInt(double v) {
  if (std::isnan(v)) return 0;
  // Limits are handled before the cast, since converting a double outside the range of int is
  // undefined.
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

std::string ConvertIntAddToComma(int value) {
  // The # places print no digit for zero, which would leave the text empty; 1234567 gives
  // "1,234,567".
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
    // High four bits first, then the low four: 200 gives "C8". Alpha is not written.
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
  // The divisor is the natural logarithm of 1024, so the quotient is the power of 1024: 1536 gives
  // about 1.06, unit 1, and "1.50 KB".
  int i = static_cast<int>(std::floor(std::log(d) / 6.931471805599453));
  if (i > 5) i = 5;
  if (i < 0) i = 0;
  double v = d / std::pow(1024.0, i);
  return GFormat::Format("{0:N2} {1}", v, kUnits[i]);
}

void ConvertTimeMinuteSecond(double totalSeconds, std::string& minute, std::string& seconds) {
  minute = GFormat::Format("{0:D2}", TruncateToInt(totalSeconds / 60.0));
  // Both parts are cut, not rounded: 125.7 seconds gives "02" and "05".
  seconds = GFormat::Format("{0:D2}", TruncateToInt(std::fmod(totalSeconds, 60.0)));
}

}  // namespace GUtil
