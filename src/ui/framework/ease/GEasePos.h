#pragma once
// End points of the easing movers: a scene object's transform, read and written
// in world space, or a fixed point that never moves (writing it does nothing).

#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class GIEasePos {
 public:
  virtual ~GIEasePos() = default;
  virtual engine::Vector3 GetPos() const = 0;
  virtual void SetPos(const engine::Vector3& pos) = 0;
};

class GEasePosByTransform : public GIEasePos {
 public:
  explicit GEasePosByTransform(engine::Transform* pos) : m_Pos(pos) {}
  // A transform whose object has gone reads as the origin and takes no writes.
  engine::Vector3 GetPos() const override {
    const engine::Transform* t = m_Pos.Get();
    return t ? t->position() : engine::Vector3::zero();
  }
  void SetPos(const engine::Vector3& pos) override {
    if (engine::Transform* t = m_Pos.Get()) t->SetPosition(pos);
  }
  engine::Ref<engine::Transform> m_Pos;
};

class GEasePosByVector3 : public GIEasePos {
 public:
  explicit GEasePosByVector3(const engine::Vector3& pos) : m_Pos(pos) {}
  engine::Vector3 GetPos() const override { return m_Pos; }
  void SetPos(const engine::Vector3& /*pos*/) override {}
  engine::Vector3 m_Pos;
};

class GEasePos {
 public:
  static std::shared_ptr<GIEasePos> Convert(engine::Transform* transform) {
    return std::make_shared<GEasePosByTransform>(transform);
  }
  static std::shared_ptr<GIEasePos> Convert(const engine::Vector3& point) {
    return std::make_shared<GEasePosByVector3>(point);
  }
};
