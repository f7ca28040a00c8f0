#pragma once
// The shell of the rank-up result: modal on the middle layer, from
// "Char_MilitaryRank_GrowRank". The back key leaves it as its exit button
// does, music resumed.

#include "ui/framework/GUIWindowBase.h"

class GUIWindowMilitaryRank_GrowRank : public GUIWindow {
 public:
  void onCreate() override;
  bool onBack() override;
};
