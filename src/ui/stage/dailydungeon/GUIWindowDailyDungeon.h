#pragma once
// The weekday dungeon window: its part (GUIDailyDungeon) shows the days, the
// three difficulties and today's count. Opened with no parameters by the
// weekday shortcut, the challenge map and the return from a weekday battle;
// attached to the top bar; the back key closes it.

#include "ui/framework/GUIWindowBase.h"

class GUIWindowDailyDungeon : public GUIWindow {
 public:
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
};
