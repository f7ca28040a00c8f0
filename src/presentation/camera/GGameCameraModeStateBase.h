#pragma once
// A mode of the game camera: a state of its mode machine that answers where
// the camera stands and what it looks at. Every mode reports its begin and
// end at once, so a mode change completes within the call that asked for it.

#include <any>

#include "core/GStateBase.h"
#include "engine/Math.h"
#include "presentation/camera/eGameCameraMode.h"

class GGameCameraManager;

class GGameCameraModeStateBase : public GStateBase<eGameCameraMode> {
 public:
  // The zero vector by default.
  virtual engine::Vector3 GetCameraPos() { return engine::Vector3::zero(); }
  // The manager's target position by default.
  virtual engine::Vector3 GetTargetPos();
  virtual void Zoom(float /*zoomValue*/) {}

  // The camera manager (the machine's owner), or null.
  GGameCameraManager* GetMgr() const;
};
