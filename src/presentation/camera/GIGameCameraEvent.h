#pragma once
// A short effect layered on the camera mode's placement: stepped every frame,
// its offset added to the camera position, dropped once finished.

#include "engine/Math.h"

class GIGameCameraEvent {
 public:
  virtual ~GIGameCameraEvent() = default;
  virtual void Update() = 0;
  virtual engine::Vector3 GetCameraOffsetPos() = 0;
  virtual bool IsFinish() = 0;
};
