/*
 * Builds the tweens that game code asks for and hands each to the current driver through Added.
 * Moves and scales become ValueTweens with a getter and setter from TransformTween, rotations
 * become RotationTweens, and a delayed call is a WaitTween whose completion carries the callback.
 * Nothing advances during the call itself, so the caller can still set a delay, an ease or
 * callbacks on the returned handle. The control calls at the end go to the same driver.
 */
#include "engine/tween/Tweens.h"

#include "engine/Transform.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

namespace {
// Returns the concrete type, while the driver keeps the same object as a plain Tween.
template <class T>
std::shared_ptr<T> Added(std::shared_ptr<T> t) {
  TweenDriver::Current().Add(t);
  return t;
}

// A tween that does nothing but wait.
class WaitTween : public Tween {
 public:
  // Without a target it is passed over by kills by target, but KillAll still reaches it.
  explicit WaitTween(float seconds) : Tween(nullptr, seconds) {}

 protected:
  void Apply(float) override {}
};
}  // namespace

namespace {
// A tween of one vector of a transform (the transform may go meanwhile).
using Read = Vector3 (*)(const Transform&);
using Write = void (*)(Transform&, const Vector3&);
std::shared_ptr<ValueTween<Vector3>> TransformTween(Transform* t, Read get, Write set, const Vector3& fallback,
                                                     const Vector3& to, float duration) {
  // The lambdas hold this Ref and not the raw pointer: once the transform is gone, reading gives
  // the fallback and writing does nothing.
  Ref<Transform> r(t);
  return Added(std::make_shared<ValueTween<Vector3>>(
      t, [r, get, fallback] { return r ? get(*r) : fallback; },
      [r, set](const Vector3& v) {
        if (r) set(*r, v);
      },
      to, duration));
}
}  // namespace

std::shared_ptr<ValueTween<Vector3>> Tweens::LocalMove(Transform* t, const Vector3& to, float duration) {
  return TransformTween(
      t, [](const Transform& x) { return x.localPosition(); }, [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); },
      Vector3::zero(), to, duration);
}

std::shared_ptr<ValueTween<Vector3>> Tweens::Move(Transform* t, const Vector3& to, float duration) {
  return TransformTween(
      t, [](const Transform& x) { return x.position(); }, [](Transform& x, const Vector3& v) { x.SetPosition(v); },
      Vector3::zero(), to, duration);
}

std::shared_ptr<ValueTween<Vector3>> Tweens::LocalScale(Transform* t, const Vector3& to, float duration) {
  return TransformTween(
      t, [](const Transform& x) { return x.localScale(); }, [](Transform& x, const Vector3& v) { x.SetLocalScale(v); },
      Vector3::one(), to, duration);
}

std::shared_ptr<RotationTween> Tweens::Rotate(Transform* t, const Vector3& euler, float duration, RotateMode mode) {
  return Added(std::make_shared<RotationTween>(t, euler, duration, mode, false));
}

std::shared_ptr<RotationTween> Tweens::LocalRotate(Transform* t, const Vector3& euler, float duration, RotateMode mode) {
  return Added(std::make_shared<RotationTween>(t, euler, duration, mode, true));
}

std::shared_ptr<RotationTween> Tweens::Yaw(Transform* t, float yaw, float duration) {
  // The x and z angles are read at this call, not when the tween begins, so after a delay it still
  // ends at the angles of this moment.
  Vector3 e = t ? t->localEulerAngles() : Vector3::zero();
  // Euler mode takes the number as given: from 350 to 10 it turns back through 180 instead of
  // going the short 20 degrees.
  return Added(std::make_shared<RotationTween>(t, Vector3(e.x, yaw, e.z), duration, RotateMode::Euler, true));
}

std::shared_ptr<ValueTween<float>> Tweens::Value(std::function<float()> get, std::function<void(const float&)> set,
                                                 float to, float duration, Object* target) {
  return Added(std::make_shared<ValueTween<float>>(target, std::move(get), std::move(set), to, duration));
}

std::shared_ptr<ValueTween<Vector3>> Tweens::Value(std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                                                   const Vector3& to, float duration, Object* target) {
  return Added(std::make_shared<ValueTween<Vector3>>(target, std::move(get), std::move(set), to, duration));
}

std::shared_ptr<Tween> Tweens::DelayedCall(float seconds, std::function<void()> callback) {
  auto t = std::make_shared<WaitTween>(seconds);
  // A plain Kill therefore drops the call, and Complete runs it at once; setting OnComplete on the
  // handle replaces it.
  t->onComplete = std::move(callback);
  return Added(std::shared_ptr<Tween>(t));
}

// A sequence still empty at its first advance past the delay has duration 0 and completes at once,
// so fill it before then.
std::shared_ptr<engine::Sequence> Tweens::Sequence() { return Added(std::make_shared<engine::Sequence>()); }

// To the driver a null target means every tween, so it is stopped here and kills none.
int Tweens::Kill(Object* target, bool complete) { return target ? TweenDriver::Current().Kill(target, complete) : 0; }
int Tweens::KillById(int64_t id, bool complete) { return TweenDriver::Current().KillById(id, complete); }
int Tweens::KillAll(bool complete) { return TweenDriver::Current().KillAll(complete); }
void Tweens::PauseAll() { TweenDriver::Current().PauseAll(); }
void Tweens::PlayAll() { TweenDriver::Current().PlayAll(); }
// Tweens that are paused or in their delay count, but those inside a sequence do not.
bool Tweens::IsTweening(Object* target) { return target && !TweenDriver::Current().ActiveTweens(target).empty(); }

}  // namespace engine
