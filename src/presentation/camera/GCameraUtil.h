#pragma once
// Conversions between the game camera and the interface, and the offset of a
// look-at info. The conversions answer the zero vector while the avatar or the
// game camera does not exist.

#include "engine/Math.h"

class GCameraUtil {
 public:
  // The vector (0, 0, -distance) of an info (angle X, angle Y, distance),
  // turned by the Euler angles (angle X, angle Y, 0): from the target to the camera.
  static engine::Vector3 AngleToOffset(const engine::Vector3& info);

  // The interface world point over a game-world position: its screen point
  // through the game camera at the screen depth `screenZ`, plus `Offset`.
  static engine::Vector3 GameWorldToHudWorld(const engine::Vector3& worldPos, const engine::Vector3& Offset,
                                             float screenZ);
  // The same at the screen point's own depth.
  static engine::Vector3 GameWorldToHudWorld_DoNotInitZValue(const engine::Vector3& worldPos,
                                                             const engine::Vector3& Offset);
  static engine::Vector3 WorldToScreenPos(const engine::Vector3& worldPos);

  // The character light direction ("GLightDirection") seen from a camera: its
  // forward, turned by the environment's light direction unless that is zero.
  static void PublishLightDirection(const engine::Quaternion& cameraRotation,
                                    const engine::Vector3& characterLightDirection);

 private:
  // The game camera's screen point of `worldPos`; false without avatar or camera.
  static bool GameScreenPoint(const engine::Vector3& worldPos, engine::Vector3& screen);
  static engine::Vector3 ToInterface(const engine::Vector3& screen);
};
