#pragma once
// The windows handlers/ asks for (handlers/GHandlerWindows.h), as the interface's
// window manager shows them: each window through its typed show. Without a
// window manager (before it is made, after it is gone) the calls do nothing.
// Bound at start-up by RegisterWidgetHooks.

#include "handlers/GHandlerWindows.h"

class GUIHandlerWindows : public GHandlerWindows {
 public:
  void ShowGuild() override;
  void CloseGuild() override;

  void ShowOtherUserInfo(const NDPlayerDetail& detail) override;
  void ShowMilitaryRank(const NDMilitaryGrow& growth) override;

  bool IsPvpModeVisible() override;
  bool IsSocialDuelVisible() override;
  void ShowPvpProposal(const NDPvp& proposal) override;

  void CloseDailyDungeon() override;
};
