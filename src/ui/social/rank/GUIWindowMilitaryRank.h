#pragma once
// The shell of the military-rank page: middle layer, from "Char_MilitaryRank".
// The character window's rank tab shows it, and so does the answer to a grow
// request (GUIMilitaryRank::ShowGrowth). The back key closes it.

#include "ui/framework/GUIWindowBase.h"

class GUIWindowMilitaryRank : public GUIWindow {
 public:
  void onCreate() override;
  bool onBack() override;
};
