#pragma once
// The weekday dungeon window's part: one button per weekday (Monday first),
// the three difficulty slots of the day shown and today's entry count. A show
// asks the server for today's day and count (STAGE_MODE_WEEKDAY); its answer
// runs Initialize, which shows today's slots. Other days show with dead enter
// controls. The 3D background shows while the window is up.
//
// Contract: notice popups are paused from show to close. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/stage/dailydungeon/GUIDailyDungeonBGCtrl.h"

class GUIDailyDungeonSlot;
class GUIKavraFont;
class GUIMsnButtonController;

class GUIDailyDungeon : public GUIWndBase {
 public:
  static constexpr int32_t M_MAX_ENTER_COUNT = 1;

  std::vector<engine::Ref<GUIDailyDungeonSlot>> Slots;
  engine::Ref<GUIKavraFont> EnterCount;
  engine::Ref<GUIMsnButtonController> ButtonCtrl;
  BOOST_DESCRIBE_CLASS(GUIDailyDungeon, (), (Slots, EnterCount, ButtonCtrl), (), ())

  GUIDailyDungeonBGCtrl bgCtrl;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onVisible() override;

  void OnMonDay() { SetSlots(1); }
  void OnTuesDay() { SetSlots(2); }
  void OnWednesdDay() { SetSlots(3); }
  void OnThursDay() { SetSlots(4); }
  void OnFriDay() { SetSlots(5); }
  void OnSaturDay() { SetSlots(6); }
  void OnSunDay() { SetSlots(7); }
  // Today's slots and the entry count (the manager's refresh).
  void Initialize();
  void SetSlots(int32_t day);
};
