#pragma once
// The base of the move states of a movement controller: one instance per move
// type, owned by the controller. Every operation does nothing here; a move
// state overrides what its kind of move needs.

#include "engine/Math.h"
#include "world/movement/GMoveInfo.h"

class GMoveCtrl;
class GObject;

class GMoveState {
 public:
  virtual ~GMoveState() = default;

  void Init(GMoveCtrl* owner) { m_Owner = owner; }

  virtual void OnBegin(GObject* /*unit*/, const GMoveInfo& /*arg*/) {}
  virtual void Update(GObject* /*unit*/) {}
  virtual void OnEnd(GObject* /*unit*/) {}
  virtual void JoystickForceUpdate(GObject* /*unit*/, const engine::Vector2& /*move*/) {}
  virtual void CheckJoystickMove(GObject* /*unit*/, const engine::Vector2& /*move*/) {}
  virtual void OnReset() {}
  virtual void ChangeSpeed(GObject* /*unit*/, float /*speed*/) {}

 protected:
  // Calls the end callback once (it is cleared first: the callback may start
  // the next move).
  void InvokeCallback(bool complate);
  // One step of a straight server walk on the ground plane toward `destination`
  // of `stepLength`: ends in None (false) when the destination is reached
  // (under 0.001) or the step would pass it (more than 1 degree between the
  // way left before and after it; the step is then not taken).
  bool WalkFlat(const engine::Vector3& destination, float stepLength);

  GMoveCtrl* m_Owner = nullptr;
  GMoveInfo::OnEndCallback m_Callback;
};
