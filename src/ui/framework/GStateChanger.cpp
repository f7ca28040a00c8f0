/*
 * Stamps overrides on registration and orders them: lower Order first, then the newer one.
 */
#include "ui/framework/GStateChanger.h"

#include "engine/Time.h"

namespace {
uint64_t g_registSequence = 0;
}

void GStateChanger::Regist() {
  RegistTime = engine::Time::time();
  m_registSequence = ++g_registSequence;
}

bool GStateChanger::ComesBefore(const GStateChanger* a, const GStateChanger* b) {
  if (a == b || engine::IsNullOrDestroying(a) || engine::IsNullOrDestroying(b)) return false;
  if (a->Order != b->Order) return a->Order < b->Order;
  if (a->RegistTime != b->RegistTime) return a->RegistTime > b->RegistTime;
  // The sequence number settles registrations that share one RegistTime, so the later still wins.
  return a->m_registSequence > b->m_registSequence;
}
