/*
 * Binds a cue to its world object and orders cues by insert time.
 */
#include "presentation/signals/GSignal_BaseData.h"

#include "presentation/signals/SortSignal_InTime.h"
#include "world/objects/GObject.h"

void GSignal_BaseData::InitData(GObject* owner) { m_Owner.Reset(owner); }

// Insert times 0.5 and 0.2 compare as 1, and equal times as 0.
int GSignal_BaseData::CompareTo(const GSignal_BaseData& other) const {
  if (m_Signal->m_InsertTime > other.m_Signal->m_InsertTime) return 1;
  if (m_Signal->m_InsertTime < other.m_Signal->m_InsertTime) return -1;
  return 0;
}

GObject* GSignal_BaseData::Onwer() const { return m_Owner.Get(); }
