/*
 * Forwards to one GShake built from the constructor's arguments, so the camera manager can step
 * the shake, add its offset and drop it through the common event interface.
 */
#pragma once
// A shake of the game camera (see GShake).

#include "presentation/camera/GIGameCameraEvent.h"
#include "presentation/camera/GShake.h"

class GGameCameraEvent_Shake : public GIGameCameraEvent {
 public:
  GGameCameraEvent_Shake(float duration, const engine::Vector3& strength, int vibrato, float randomness)
      : m_Shake(GShakeEx::Create(duration, strength, vibrato, randomness)) {}
  void Update() override { m_Shake.Update(); }
  engine::Vector3 GetCameraOffsetPos() override { return m_Shake.GetPos(); }
  bool IsFinish() override { return m_Shake.IsFinish(); }

  GShake m_Shake;
};
