/*
 * Counts down the pieces of a flight and reports its end; the base class launches nothing itself.
 */
#include "presentation/effects/GContent_Movementer.h"

bool GContent_Movementer::Begin(const std::string&, float, const engine::Vector3&, engine::GameObject*,
                                const engine::Vector3&, engine::GameObject*, const engine::Vector4&,
                                std::function<void()>) {
  return false;
}

void GContent_Movementer::CompleteFunc(GProjectile*, const std::any&) {
  // Tests the count before the decrement: with 2 pieces, the first arrival sees 2 and the second
  // sees 1 and calls back.
  const int32_t before = m_RemainCnt--;
  if (before <= 1 && m_OnCompleted) m_OnCompleted();
}

std::function<void(GProjectile*, const std::any&)> GContent_Movementer::CompleteCallback() {
  return [self = weak_from_this()](GProjectile* proj, const std::any& data) {
    if (auto movementer = self.lock()) movementer->CompleteFunc(proj, data);
  };
}
