/*
 * Implements the summoned unit around two timers that Update advances: one repeats the handler
 * call, the other ends the life. Expiry and Die both lead to OnDelete, which queues the removal in
 * the world and leaves the owner's list. UpdateHandler must be set before SetPeriodTick, or the
 * ticking does not start.
 */
#include "tutorial/simulation/Minion.h"

#include <algorithm>

#include "core/GLog.h"
#include "net/protocol/ObjectGuid.h"
#include "tutorial/simulation/GVirtualWorld.h"

std::shared_ptr<Minion> Minion::Create(int32_t entry, GVirtualObject* owner, const engine::Vector3& pos,
                                       float fxScaleX, float fxScaleY, float fxScaleZ) {
  if (!GVirtualWorld::IsSafe()) return nullptr;
  return GVirtualWorld::Get()->CreateMinion(entry, owner, pos, fxScaleX, fxScaleY, fxScaleZ);
}

void Minion::Init(int32_t entry, const engine::Vector3& pos, float scaleX, float scaleY, float scaleZ) {
  auto record = std::make_shared<GMinionData>();
  record->ObjectId = ObjectGuid::GetMinionObjectId(static_cast<uint32_t>(entry)).Full;
  record->X = pos.x;
  record->Y = pos.y;
  record->Z = pos.z;
  record->VectorX = scaleX;
  record->VectorY = scaleY;
  record->VectorZ = scaleZ;
  m_ObjectData = record;
  m_Pos = pos;
}

void Minion::SetDuration(int32_t v) {
  // Below 1 cancels the expiry: the minion then stays until Die is called, and Duration keeps its
  // former value.
  if (v < 1) {
    if (m_DestroyTimer) m_DestroyTimer->Stop();
    m_DestroyTimer.reset();
    return;
  }
  // The callback may hold a bare this, since the minion owns the timer.
  m_DestroyTimer = std::make_unique<TickTimer>(v, 0, [this] { OnDelete(); });
  m_DestroyTimer->Start();
  m_Duration = v;
}

bool Minion::SetPeriodTick(int32_t v) {
  m_PeriodTick = v;
  if (!UpdateHandler) {
    GLog::LogWarning("CallBack cannot be null.");
    return false;
  }
  if (!m_CallTimer) {
    m_CallTimer = std::make_unique<TickTimer>(0, v, [this] {
      // Checked again on each tick because the handler is a public field and may have been cleared
      // since.
      if (UpdateHandler) UpdateHandler(this);
    });
  }
  m_CallTimer->Start();
  return true;
}

void Minion::Update(int32_t elapsedMs) {
  // Ticks go first, so one that falls due in the step where the duration ends is still delivered.
  if (m_CallTimer) m_CallTimer->Update(elapsedMs);
  if (m_DestroyTimer) m_DestroyTimer->Update(elapsedMs);
}

bool Minion::Die() {
  OnDelete();
  return true;
}

void Minion::OnDelete() {
  // Die and the expiry timer can both arrive here; the flag lets only the first queue a removal.
  if (m_Deleted) return;
  m_Deleted = true;
  if (m_CallTimer) m_CallTimer->Stop();
  if (GVirtualWorld::IsSafe()) GVirtualWorld::Get()->RemoveVirtualObject(this);
  if (GVirtualObject* master = Master())
    std::erase_if(master->m_listMinion, [this](const std::shared_ptr<Minion>& m) { return m.get() == this; });
}

int32_t Minion::SpellDamage(GVirtualObject* victim, int32_t spellId, float dmg1, float dmg2, Type_School school,
                            float schoolValue, bool physical, int32_t aggro, HitFlags flags) {
  GVirtualObject* master = Master();
  // With the owner gone there is nobody to deal the damage, so the hit does nothing and returns 0.
  if (!master) return 0;
  return master->SpellDamage(victim, spellId, dmg1, dmg2, school, schoolValue, physical, aggro, flags);
}
