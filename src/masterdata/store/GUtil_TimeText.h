#pragma once
// GUtil: the times left and since that windows show, in the current language's
// words. The unit words are interface strings holding the number as "{0}" (Day,
// Hour, Minute and the Guild_MemberGroup_ forms); the pieces are joined with
// nothing between them. Times are measured against the server-adjusted clock
// (GTimeScheduler::Now).

#include <cstdint>
#include <string>

#include "engine/DateTime.h"

class GDateTime;  // core/codec/GDateTime.h

namespace GUtil {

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

}  // namespace GUtil
