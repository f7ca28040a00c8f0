/*
 * Looks a curve up by its type's number; with three curves loaded, Flat (3) gives null.
 */
#include "world/animation/GAnimCurveMgr.h"

const engine::AnimationCurve* GAnimCurveMgr::GetData(eType type) const {
  const auto index = static_cast<size_t>(type);
  if (type < eType::LootingFxCreate || index >= m_ListCurve.size()) return nullptr;
  return &m_ListCurve[index];
}
