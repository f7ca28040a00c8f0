#pragma once
// GCombatWindows: what the combat subsystem (combat/) asks of the interface's
// windows (the battle's result, the battle control's title, the auto play's
// window and the adventure map it closes), one operation per request, with
// described records for parameters; it never names a window's class. The
// interface layer implements it (GUICombatWindows) and binds it at start-up
// (RegisterWidgetHooks). Its own bodies are the neutral default: they do
// nothing and its questions answer "no window".

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <string>
#include <variant>

#include "combat/auto/GAutoPlayType.h"
#include "core/GBoundInterface.h"
#include "engine/Math.h"
#include "masterdata/types/Type_BattleControl.h"
#include "masterdata/types/Type_Field.h"
#include "net/protocol/records/StageMessages.h"

// The record a battle result's frames read: the stage's, the raid's, the
// training's, the duel's, the arena's or the weekday dungeon's result, or none
// (a result without its record, which the window passes over).
using BattleResultRecord =
    std::variant<std::monostate, NDGameResult, NDRaidResult, NDTrainResult, NDPvpResult, NDArenaResult, NDWeekDayResult>;

// The record a mode's result hands over, whichever it is; none for an empty
// value or another class.
BattleResultRecord BattleResultOf(const std::any& record);

// The battle control's title: the control kind and the most targets still to
// choose.
struct BattleControlTitleArgs {
  Type_BattleControl type = Type_BattleControl::None;
  int32_t maxTarget = 0;
};
BOOST_DESCRIBE_STRUCT(BattleControlTitleArgs, (), (type, maxTarget))

// The auto play's window: shown, or only made (hidden), and begun for how it
// shows and which loop runs; whether its collider takes touches.
struct AutoPlayWindowArgs {
  bool shown = true;
  GAutoPlayDisplayType display = GAutoPlayDisplayType::Openfield;
  GAutoPlayMode mode = GAutoPlayMode::BattleField;
  bool activeCollider = true;
};
BOOST_DESCRIBE_STRUCT(AutoPlayWindowArgs, (), (shown, display, mode, activeCollider))

class GCombatWindows : public GBoundInterface<GCombatWindows> {
 public:
  virtual ~GCombatWindows() = default;
  // The battle result's main window for a fight of `field`, with its record.
  virtual void ShowBattleResult(Type_Field /*field*/, const BattleResultRecord& /*record*/) {}

  // The interface's texture pool loads a texture ahead, to be taken later (a
  // monster's icon the battle will show).
  virtual void PreloadTexture(const std::string& /*path*/) {}

  // --- the battle control's title (shown with a guide, ended with it)
  virtual void ShowBattleControlTitle(const BattleControlTitleArgs&) {}
  virtual void EndBattleControlTitle() {}
  // The title shakes (an invalid touch).
  virtual void ShakeBattleControlTitle() {}
  // A click decal lies where a ground guide was touched (gone with the title).
  virtual void ShowBattleControlClickPoint(const engine::Vector3& /*position*/) {}

  // --- auto play
  // False when the window's control is not there to begin.
  virtual bool ShowAutoPlay(const AutoPlayWindowArgs&) { return false; }
  virtual void CloseAutoPlay() {}
  // The window's control stops its run; false when there is no window.
  virtual bool StopAutoPlayWindow() { return false; }
  // The count-down before the next start, in seconds.
  virtual void SetAutoPlayReadyCount(int32_t /*seconds*/) {}
  // The window's open popups close, when it is shown.
  virtual void CloseAutoPlayPopups() {}
  // The adventure map closes when it is shown (auto play walks the field).
  virtual void CloseAdventureMap() {}
};
