#pragma once
// An enemy of the simulated battle: its size, reach, school and formula
// constants come from its monster row (set by the world before Create); from
// its creation every player of the world holds it in its aggro list at 100 and
// it holds every player. The boss is a monster that damage cannot kill and
// whose corpse is never removed.

#include "net/protocol/GMonsterData.h"
#include "tutorial/simulation/GVirtualObject.h"

class DBC_Monster;

class GVirtualMonster : public GVirtualObject {
 public:
  static constexpr float kInitialAggro = 100.0f;

  bool Create(std::shared_ptr<GUnitData> record) override;
  void InitObjectData() override;
  GMonsterData* GetMonsterData() const { return GetObjectData<GMonsterData>(); }

  const DBC_Monster* Template = nullptr;
};

class GVirtualBossMonster : public GVirtualMonster {
 public:
  bool IsBoss() const override { return true; }
  // A dead boss stays dead: it never moves on to RemoveWait.
  void OnDead_Begin() override {}
};
