#pragma once
// A local notification to schedule. `pushType` is one of DPAccount's
// LOCAL_PUSH_TYPE_ON (a calendar date and time), LOCAL_PUSH_TYPE_AFTER (a delay
// from now) or LOCAL_PUSH_TYPE_NOW.

#include <cstdint>
#include <string>

struct DPNotificationTime {
  DPNotificationTime() = default;
  DPNotificationTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t sec)
      : year(year), month(month), day(day), hour(hour), minute(minute), sec(sec) {}
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t sec = 0;
};

struct DPNotificationData {
  DPNotificationData() = default;
  DPNotificationData(int32_t notificationID, std::string message, std::string meta, DPNotificationTime time,
                     int32_t pushType)
      : notificationID(notificationID),
        message(std::move(message)),
        meta(std::move(meta)),
        time(time),
        pushType(pushType) {}
  int32_t notificationID = 0;
  std::string message;
  std::string meta;
  DPNotificationTime time;
  int32_t pushType = 0;
};
