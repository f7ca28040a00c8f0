/*
 * Moves its own count and the left-menu count by one, whatever the data.
 */
#include "player/badges/GNewMarkInfo_Party.h"

void GNewMarkInfo_Party::OnAddNewData(const std::any&) {
  GNewMarkInfo_OpenLeft::CountUp();
  ++m_NewIconCount;
}

void GNewMarkInfo_Party::OnRemoveNewData(const std::any&) {
  GNewMarkInfo_OpenLeft::CountDown();
  --m_NewIconCount;
}
