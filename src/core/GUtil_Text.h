#pragma once
// GUtil: the texts that windows show for numbers, colours, byte sizes and times.
// Numbers use the fixed culture ("," between thousands, "." before decimals).
// The unit words of the time texts are interface strings of the current language
// holding the number as "{0}" (Day, Hour, Minute and the Guild_MemberGroup_
// forms); the pieces are joined with nothing between them. Times are measured
// against the server-adjusted clock (GTimeScheduler::Now).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/Math.h"

class GDateTime;  // net/protocol/GDateTime.h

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

// The time left until `expireTime` as days (from 1), hours (from 1) and minutes;
// a past time is shown by its distance.
std::string ConvertRemainTimeByExpireTime(engine::DateTime expireTime);
std::string ConvertRemainTimeByExpireTime(const GDateTime& expireTime);
// The time left in at most two units: days and hours, or hours (also 0) and
// minutes under a day.
std::string ConvertRemainTime2SideByExpireTime(engine::DateTime expireTime);
std::string ConvertRemainTime2SideByExpireTime(const GDateTime& expireTime);
// The time since a logout (seconds since 1970-01-01 00:00, wall clock) in its
// largest unit: days, else hours, else minutes.
std::string ConvertLastLoginTime(uint32_t logoutTime);
// Whole minutes and the whole seconds of the last minute, each "D2".
void ConvertTimeMinuteSecond(double totalSeconds, std::string& minute, std::string& seconds);

}  // namespace GUtil
