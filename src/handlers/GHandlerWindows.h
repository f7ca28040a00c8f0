#pragma once
// GHandlerWindows: what the message handlers (handlers/) ask of the
// interface's windows (the guild, another player's information, the military
// rank, the duel windows, the daily dungeon), one operation per request, with
// described records for parameters; it never names a window's class. The
// interface layer implements it (ui/widgets/GUIHandlerWindows) and binds it at
// start-up (RegisterWidgetHooks). Its own bodies are the neutral default: they
// do nothing and its questions answer "no window".

#include "core/GBoundInterface.h"

struct NDMilitaryGrow;
struct NDPlayerDetail;
struct NDPvp;

class GHandlerWindows : public GBoundInterface<GHandlerWindows> {
 public:
  virtual ~GHandlerWindows() = default;

  // --- guild
  // The guild window, on the start page its own show picks.
  virtual void ShowGuild() {}
  virtual void CloseGuild() {}

  // --- players
  // Another player's information, filled with the server's record of them.
  virtual void ShowOtherUserInfo(const NDPlayerDetail& /*detail*/) {}
  // The military rank page, drawn from a growth's answer.
  virtual void ShowMilitaryRank(const NDMilitaryGrow& /*growth*/) {}

  // --- duels
  // Whether the duel request window, or the duel candidates window, is shown.
  virtual bool IsPvpModeVisible() { return false; }
  virtual bool IsSocialDuelVisible() { return false; }
  // The popup of a duel proposed to this player.
  virtual void ShowPvpProposal(const NDPvp& /*proposal*/) {}

  // --- stages
  virtual void CloseDailyDungeon() {}
};
