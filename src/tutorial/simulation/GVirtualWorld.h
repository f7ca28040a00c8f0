#pragma once
// The units of the battle tutorial's offline battle: the simulated player,
// monsters, a boss and minions. It creates each unit together with its client
// object (by the creation message an online server would send), steps every
// unit once per step of the simulated server, removes units whose corpses
// expired, answers lookups and area queries, and keeps the play state through
// which the tutorial pauses, resumes and sees the end of the battle (End: one
// unit left).
//
// Time: each step measures the engine's unscaled clock since the last one (the
// first step after creation is 0), capped at kLargestStepMillis, so a clock
// change or a long stall in the background does not jump the fight. Units are
// owned here (shared) while they are in the world; a unit taken out of the
// world is dropped, not destroyed. Lookups answer null for an unknown id.
// A plain singleton, made by the server's SetEnable(true). Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "engine/Math.h"
#include "net/protocol/GUnitData.h"
#include "net/protocol/records/CombatMessages.h"

class DBC_Monster;
struct GMonsterData;
struct GPlayerData;
class GVirtualBossMonster;
class GVirtualMonster;
class GVirtualObject;
class GVirtualPlayer;
class GVirtualServer;
class Minion;
namespace Util {
class BoundingOBBBox;
}  // namespace Util

class GVirtualWorld : public GSingletoneByClass<GVirtualWorld> {
 public:
  enum class eWorldPlayState : int32_t { None = 0, Idle = 1, Pause = 2, End = 3 };
  // The longest step the units are told of, in milliseconds.
  static constexpr int32_t kLargestStepMillis = 333;

  void Create(GVirtualServer* server);
  void Destroy();
  void InitWorldData();
  eWorldPlayState PlayState() const { return m_eState; }
  void SetPlayState(eWorldPlayState state);
  void Update();

  std::shared_ptr<GVirtualPlayer> CreateAvatarPlayer(std::shared_ptr<GPlayerData> record, int32_t minDamage,
                                                     int32_t maxDamage);
  std::shared_ptr<GVirtualMonster> CreateMonster(std::shared_ptr<GMonsterData> record, const DBC_Monster* row,
                                                 int32_t minDamage, int32_t maxDamage);
  std::shared_ptr<GVirtualBossMonster> CreateBossMonster(std::shared_ptr<GMonsterData> record,
                                                         const DBC_Monster* row, int32_t minDamage,
                                                         int32_t maxDamage);
  std::shared_ptr<Minion> CreateMinion(int32_t entry, GVirtualObject* owner, const engine::Vector3& pos, float scaleX,
                                       float scaleY, float scaleZ);

  GVirtualObject* FindObject(uint64_t id) const;
  template <class T>
  T* FindObject(uint64_t id) const {
    return dynamic_cast<T*>(FindObject(id));
  }
  template <class T>
  bool FindObjects(std::vector<T*>& list) const {
    list.clear();
    for (const auto& unit : m_Objects)
      if (T* t = dynamic_cast<T*>(unit.get())) list.push_back(t);
    return !list.empty();
  }
  std::vector<GVirtualObject*> FindObjectInRadius(GVirtualObject* Host, float fRadius, bool bEnemy) const;
  std::vector<GVirtualObject*> FindObjectInOBB(GVirtualObject* Host, const Util::BoundingOBBBox& box,
                                               bool bEnemy) const;
  void RemoveVirtualObject(GVirtualObject* unit);
  void AllKillMonster();

  size_t ObjectCount() const { return m_Objects.size(); }
  int32_t DeltaMillis() const { return m_DeltaTime; }
  void OnDestroyInstance() override;

 private:
  void SendCreation(GVirtualObject& unit);
  template <class T>
  std::shared_ptr<T> CreateUnit(std::shared_ptr<GUnitData> record, const DBC_Monster* row, int32_t minDamage,
                                int32_t maxDamage);

  NDUpdateObject m_updateObject;
  std::vector<std::shared_ptr<GVirtualObject>> m_Objects;
  std::vector<uint64_t> m_listRemoveObject;
  GVirtualServer* m_Server = nullptr;
  eWorldPlayState m_eState = eWorldPlayState::None;
  double m_UpdateStartTime = 0;
  bool m_ClockStarted = false;
  int32_t m_DeltaTime = 0;
};
