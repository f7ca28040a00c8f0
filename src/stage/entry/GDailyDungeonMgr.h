#pragma once
// What the server last said about the weekday dungeon (STAGE_MODE_WEEKDAY):
// its day and the entries made, and the daily dungeon window's refresh
// callback. It sends nothing. Lives for the whole run.

#include <cstdint>
#include <functional>

#include "core/GSingletoneByClass.h"

class GDailyDungeonMgr : public GSingletoneByClass<GDailyDungeonMgr> {
 public:
  int32_t Day = 0;            // the weekday of the dungeon as the server gives it
  int32_t EntranceCount = 0;  // entries made

  void SetDay(int32_t day) { Day = day; }
  void SetEntranceCount(int32_t count) { EntranceCount = count; }
  // Replaces the callback; runs it when set.
  void SetRefreshUI(std::function<void()> refresh) { RefreshEvent = std::move(refresh); }
  void RefreshUI() const {
    if (RefreshEvent) RefreshEvent();
  }

  std::function<void()> RefreshEvent;
};
