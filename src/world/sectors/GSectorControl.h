#pragma once
// Put on the avatar: every frame the field's sectors that meet the box of
// m_VisibleSize around its object are shown and the others hidden.

#include "engine/Behaviour.h"
#include "engine/Math.h"

class GSectorControl : public engine::Behaviour {
 public:
  void SetVisibleSize(const engine::Vector3& size) { m_VisibleSize = size; }
  const engine::Vector3& GetVisibleSize() const { return m_VisibleSize; }
  void Update() override;

 private:
  engine::Vector3 m_VisibleSize;
};
