#pragma once
// The base of field auto play's states: the manager that owns the machine and
// the reaction to a game mode that has finished loading, shared by every
// state.

#include "combat/auto/eGAutoPlayState.h"
#include "core/GStateBase.h"

class GAutoPlayMgr;
enum class eModeType : int32_t;

class GGAutoPlayStateBase : public GStateBase<eGAutoPlayState> {
 public:
  // Back in the open field: a won stage or training counts and the loop goes
  // on, any other state ends the run; a loaded battle or training field
  // starts its play state.
  virtual void OnModeChange(eModeType modeType);

 protected:
  GAutoPlayMgr* Mgr() const;
  bool ChangeTo(eGAutoPlayState state, std::any data = {});
};
