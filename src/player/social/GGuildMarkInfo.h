#pragma once
// What the guild hands to the guild badge kind when the own guild is stored
// (isGetReward false) or the attendance reward was taken (true). The badge
// itself lights from the player's flags and does not read it.

#include "engine/DateTime.h"

class GGuildMarkInfo {
 public:
  engine::DateTime AttendenceTime;  // device local time of the record
  bool isGetReward = false;
};
