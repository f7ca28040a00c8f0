#pragma once
// The tweening library's entry points for game code. Every call makes a tween,
// adds it to the running engine's driver (TweenDriver.h) and returns its handle
// for further set-up, e.g.
//   Tweens::LocalMove(t, {0, 10, 0}, 0.3f)->SetEase(Ease::OutBack).OnComplete(done);
// Tweens of a transform stop (without completing) when the transform goes.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Transform;

class Tweens {
 public:
  static std::shared_ptr<ValueTween<Vector3>> LocalMove(Transform* t, const Vector3& to, float duration);
  static std::shared_ptr<ValueTween<Vector3>> Move(Transform* t, const Vector3& to, float duration);
  static std::shared_ptr<ValueTween<Vector3>> LocalScale(Transform* t, const Vector3& to, float duration);
  // World rotation to Euler angles (degrees).
  static std::shared_ptr<RotationTween> Rotate(Transform* t, const Vector3& euler, float duration,
                                               RotateMode mode = RotateMode::Shortest);
  static std::shared_ptr<RotationTween> LocalRotate(Transform* t, const Vector3& euler, float duration,
                                                    RotateMode mode = RotateMode::Shortest);
  // The local yaw (rotation about y) to an angle, Euler-wise (the x and z
  // angles stay).
  static std::shared_ptr<RotationTween> Yaw(Transform* t, float yaw, float duration);
  static std::shared_ptr<ValueTween<float>> Value(std::function<float()> get, std::function<void(const float&)> set,
                                                  float to, float duration, Object* target = nullptr);
  static std::shared_ptr<ValueTween<Vector3>> Value(std::function<Vector3()> get,
                                                    std::function<void(const Vector3&)> set, const Vector3& to,
                                                    float duration, Object* target = nullptr);
  // Runs `callback` after `seconds`.
  static std::shared_ptr<Tween> DelayedCall(float seconds, std::function<void()> callback);
  static std::shared_ptr<engine::Sequence> Sequence();

  // Kills the tweens of a target / with an id / all of them (also those still
  // in their delay), completing them first when asked; returns how many.
  static int Kill(Object* target, bool complete = false);
  static int KillById(int64_t id, bool complete = false);
  static int KillAll(bool complete = false);
  static void PauseAll();
  static void PlayAll();
  static bool IsTweening(Object* target);
};

}  // namespace engine
