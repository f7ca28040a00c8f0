/*
 * Moves the left-menu count only when an add or remove really changes the aura list, so repeated
 * calls can't shift it: adding aura 5 twice counts one up, and removing it twice counts one down.
 */
#include "player/badges/GNewMarkInfo_OpenBuff.h"

void GNewMarkInfo_OpenBuff::OnAddNewData(const std::any& customData) {
  const auto* id = std::any_cast<int32_t>(&customData);
  if (!id || std::find(m_Auras.begin(), m_Auras.end(), *id) != m_Auras.end()) return;
  GNewMarkInfo_OpenLeft::CountUp();
  m_Auras.push_back(*id);
}

void GNewMarkInfo_OpenBuff::OnRemoveNewData(const std::any& customData) {
  const auto* id = std::any_cast<int32_t>(&customData);
  if (!id) return;
  auto it = std::find(m_Auras.begin(), m_Auras.end(), *id);
  if (it == m_Auras.end()) return;  // counted down only for an aura it counted up
  m_Auras.erase(it);
  GNewMarkInfo_OpenLeft::CountDown();
}
