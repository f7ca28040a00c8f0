#pragma once
// Easing movers: carry an end point (a scene object or a fixed point) to a
// target over a fixed time, eased along a straight line or a cubic Bezier
// curve, or steered toward it. Plain objects advanced by GEaseMoveMgr.
//
// The line and the curve start from where the moved object stands now, every
// frame: each frame covers the eased fraction of the remaining way, and the
// mover lands exactly on the target's point in the frame its time runs out
// (after calling its finish callback). A finished mover does nothing more.

#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "ui/framework/ease/GEasePos.h"

class GEaseMoveBase {
 public:
  using OnFinish = std::function<void(GEaseMoveBase*)>;
  virtual ~GEaseMoveBase() = default;

  // The point at the eased fraction of the way (the base: the origin).
  virtual engine::Vector3 GetPos(float /*percentPos*/) { return engine::Vector3::zero(); }
  virtual void Destroy() {}

  void SetAutoDestroy(bool autoDestroy) { m_AutoDestroy = autoDestroy; }
  void SetOnFinish(OnFinish func) { m_OnFinish = std::move(func); }
  // Marked for automatic removal and finished.
  bool IsDestroy() const { return m_AutoDestroy && m_IsFinish; }
  bool IsFinish() const { return m_IsFinish; }
  // One frame: `deltaTime` seconds of scaled time.
  void Update(float deltaTime);

  float m_CurrentTime = 0;
  bool m_IsFinish = false;
  bool m_AutoDestroy = false;
  OnFinish m_OnFinish;
  engine::Ease m_EasyType = engine::Ease::Linear;
  float m_DurationTime = 0;
  std::shared_ptr<GIEasePos> m_Source;
  std::shared_ptr<GIEasePos> m_Target;

 protected:
  void Set(std::shared_ptr<GIEasePos> source, std::shared_ptr<GIEasePos> target, float durationTime,
           engine::Ease easyType);
};

class GEaseMoveLinear : public GEaseMoveBase {
 public:
  static std::shared_ptr<GEaseMoveLinear> Create(std::shared_ptr<GIEasePos> source, std::shared_ptr<GIEasePos> target,
                                                 float durationTime, engine::Ease easyType = engine::Ease::Linear);
  engine::Vector3 GetPos(float percentPos) override;
};

class GEaseMoveBezier : public GEaseMoveBase {
 public:
  static std::shared_ptr<GEaseMoveBezier> Create(std::shared_ptr<GIEasePos> source, std::shared_ptr<GIEasePos> curvePos1,
                                                 std::shared_ptr<GIEasePos> curvePos2, std::shared_ptr<GIEasePos> target,
                                                 float durationTime, engine::Ease easyType = engine::Ease::Linear);
  engine::Vector3 GetPos(float percentPos) override;
  // The cubic Bezier point at t (clamped to 0..1).
  static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                  const engine::Vector3& p3, float t);

  std::shared_ptr<GIEasePos> m_CurvePos1;
  std::shared_ptr<GIEasePos> m_CurvePos2;
};

// Steers toward the target with a mass-and-force rule; the source moves by the
// velocity each frame. Nothing in the client makes one but the manager's adds.
class GEaseMoveSteering : public GEaseMoveBase {
 public:
  static std::shared_ptr<GEaseMoveSteering> Create(std::shared_ptr<GIEasePos> source,
                                                   std::shared_ptr<GIEasePos> target, float durationTime,
                                                   engine::Ease easyType = engine::Ease::Linear);
  void SetInfo(float maxVel, float maxForce, float maxSpeed, float mass);
  // The source's point moved by the new velocity (the fraction is not used).
  engine::Vector3 GetPos(float percentPos) override;

  float m_MaxVel = 2;
  float m_MaxForce = 1;
  float m_MaxSpeed = 1;
  float m_Mass = 3;
  engine::Vector3 m_LastVel;
};
