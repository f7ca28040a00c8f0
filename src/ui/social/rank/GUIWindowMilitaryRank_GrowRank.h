#pragma once
// The shell of the rank-up result: modal on the middle layer, from
// "Char_MilitaryRank_GrowRank". The back key leaves it as its exit button
// does, music resumed.

#include "ui/framework/GUIWindowBase.h"

class DBC_MilitaryRank;

class GUIWindowMilitaryRank_GrowRank : public GUIWindow {
 public:
  // The typed show: the result of the rise to `rank`.
  void Begin(const DBC_MilitaryRank* rank);
  void onCreate() override;
  bool onBack() override;
};
