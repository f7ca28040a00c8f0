#pragma once
// Start data of the watching camera: it orbits the main target (the camera
// manager's target object at SourceSocket) so that TargetObj's TargetSocket
// stays in view.

#include "engine/Object.h"
#include "masterdata/types/Type_Socket.h"

class GObject;

struct WatchCameraInfo {
  engine::Ref<GObject> TargetObj;
  Type_Socket SourceSocket = Type_Socket::RaidCameraPlayer;
  Type_Socket TargetSocket = Type_Socket::RaidCameraTarget;
  float CameraAngleSpeed = 0.025f;
  float CameraDistance = 10;
};
