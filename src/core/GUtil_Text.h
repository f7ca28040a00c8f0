#pragma once
// GUtil: the texts that windows show for numbers, colours, byte sizes and a
// count of minutes and seconds (the times left and since, in the current
// language's words, are masterdata/store/GUtil_TimeText.h).
// Numbers use the fixed culture ("," between thousands, "." before decimals).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/Math.h"

namespace GUtil {

// "0" for 0, otherwise the digits grouped by thousands ("{0:#,###}"): 1,234,567.
std::string ConvertIntAddToComma(int value);
// The interface's colour markup "[RRGGBB]text[-]"; the code is passed on as it is.
std::string SetStringColor(std::string_view colorCode, std::string_view text);
// Red, green and blue as upper-case hex digits: (255, 128, 0) gives "FF8000".
std::string ColorToHex(engine::Color32 color);
// The first six characters as RRGGBB hex bytes, alpha 1; opaque white for a
// text shorter than six characters, and white with a warning when one of them
// is not a hex digit.
engine::Color HexToColor(std::string_view hex);
// "1.50 KB": the size in the largest unit of bytes, KB, MB, GB, TB, PB that
// leaves at least 1, with two decimals; "0 bytes" for 0 and less. Sizes beyond
// the table stay in PB.
std::string ByteCalculation(int64_t size);

// Whole minutes and the whole seconds of the last minute, each "D2".
void ConvertTimeMinuteSecond(double totalSeconds, std::string& minute, std::string& seconds);

}  // namespace GUtil
