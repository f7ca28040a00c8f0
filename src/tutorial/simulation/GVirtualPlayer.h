#pragma once
// The simulated unit of the local player's character: it holds the simulated
// card deck, takes its formula constants from the player table by job, never
// dies (a lethal hit leaves 1 HP), keeps the target the player chose by touch,
// announces target changes to the client and rushes at targets 7 to 12 away.

#include <memory>

#include "masterdata/types/Type_Job.h"
#include "net/protocol/GPlayerData.h"
#include "tutorial/simulation/GVirtualObject.h"

namespace Tutorial {
class CardDeckCollection;
}  // namespace Tutorial

class GVirtualPlayer : public GVirtualObject {
 public:
  static constexpr float kRushMin = 7.0f;
  static constexpr float kRushMax = 12.0f;

  GVirtualPlayer();
  ~GVirtualPlayer() override;

  bool Create(std::shared_ptr<GUnitData> record) override;
  void InitObjectData() override;
  void Update(int32_t elapsedMs) override;
  bool Die() override;
  GVirtualObject* SearchTarget() override;
  void SelectTarget(GVirtualObject* target, bool force) override;
  void OnMoveToTarget() override;

  Type_Job Job() const;
  void SetJob(Type_Job job);
  Tutorial::CardDeckCollection* Cards() const { return m_CardHolder.get(); }
  GPlayerData* GetPlayerData() const { return GetObjectData<GPlayerData>(); }
  GVirtualObject* ForcedTarget() const { return m_TargetObjectForce.lock().get(); }

 private:
  std::weak_ptr<GVirtualObject> m_TargetObjectForce;
  std::unique_ptr<Tutorial::CardDeckCollection> m_CardHolder;
};
