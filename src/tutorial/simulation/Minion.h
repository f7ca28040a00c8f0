#pragma once
// A summoned unit of the simulated battle owned by another unit: it lives for
// Duration milliseconds, calls its UpdateHandler every PeriodTick milliseconds
// and deals its damage in its owner's name. It has no state machine, aggro,
// MP, spells or auras, and with 0 HP it counts as dead for every hit and
// radius query. The world steps it once per step.

#include <functional>
#include <memory>

#include "core/TickTimer.h"
#include "net/protocol/GMinionData.h"
#include "tutorial/simulation/GVirtualObject.h"

class Minion : public GVirtualObject {
 public:
  static std::shared_ptr<Minion> Create(int32_t entry, GVirtualObject* owner, const engine::Vector3& pos, float fxScaleX,
                                        float fxScaleY, float fxScaleZ);

  void Init(int32_t entry, const engine::Vector3& pos, float scaleX, float scaleY, float scaleZ);
  int32_t Duration() const { return m_Duration; }
  void SetDuration(int32_t v);
  int32_t PeriodTick() const { return m_PeriodTick; }
  // False (with a warning, the tick unchanged) while no UpdateHandler is set.
  bool SetPeriodTick(int32_t v);
  void Update(int32_t elapsedMs) override;
  bool Die() override;
  void OnDelete();
  int32_t SpellDamage(GVirtualObject* victim, int32_t spellId, float dmg1, float dmg2, Type_School school,
                      float schoolValue, bool physical, int32_t aggro, HitFlags flags) override;
  using GVirtualObject::SpellDamage;

  // The owner while it is in the world (a weak handle: the owner may leave first).
  GVirtualObject* Master() const { return m_Master.lock().get(); }
  void SetMaster(GVirtualObject* owner) { m_Master = Handle(owner); }
  engine::Vector3 Position;
  float VectorX = 0, VectorY = 0, VectorZ = 0;
  std::function<void(Minion*)> UpdateHandler;

 private:
  std::weak_ptr<GVirtualObject> m_Master;
  std::unique_ptr<TickTimer> m_CallTimer;
  std::unique_ptr<TickTimer> m_DestroyTimer;
  int32_t m_Duration = 0;
  int32_t m_PeriodTick = 0;
  bool m_Deleted = false;
};
