#pragma once
// The duel request window's shell (its content is the social windows' duel
// request part), opened with the other player's NDPlayerDetail. It sits in the
// top bar while shown; the back key closes it.

#include "ui/framework/GUIWindowBase.h"

class GUIWindowPvpMode : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_Pvp";
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
};
