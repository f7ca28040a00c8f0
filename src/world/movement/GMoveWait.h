#pragma once
// Move state MoveWait: the local player's click move waits here until the
// unit may move, then asks the server once for the walk (MOVE_TO_LOCATION
// from the current position to the destination). The walk itself starts when
// the server answers with its own move (Move).

#include "world/movement/GMoveState.h"

class GMoveWait : public GMoveState {
 public:
  void OnBegin(GObject* unit, const GMoveInfo& arg) override;
  void Update(GObject* unit) override;

  bool IsSent() const { return bSendMove; }

 private:
  bool bSendMove = false;
};
