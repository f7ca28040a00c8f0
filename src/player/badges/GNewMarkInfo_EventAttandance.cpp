/*
 * Keeps one flag and the left-menu count moving together; pair every add with one remove, since
 * two adds raise that count by 2 but the flag only once.
 */
#include "player/badges/GNewMarkInfo_EventAttandance.h"

#include "player/badges/GNewMarkInfo_OpenLeft.h"

void GNewMarkInfo_EventAttandance::OnAddNewData(const std::any&) {
  GNewMarkInfo_OpenLeft::CountUp();
  m_IsNew = true;
}

void GNewMarkInfo_EventAttandance::OnRemoveNewData(const std::any&) {
  GNewMarkInfo_OpenLeft::CountDown();
  m_IsNew = false;
}
