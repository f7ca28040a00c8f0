#pragma once
// A battle sandbox for developers (built with the developer tools only): in a
// test scene started on its own it loads the master data, makes a local avatar
// of the chosen job and a row of monsters, and maps keys to spells, damage,
// knock-downs, looks, camera events and effects. In a real game it removes
// itself at once, so nothing here ever stands in for the server there.
//
// Keys (acting in the frame they go down): F1 to F4 the frost-blade test
// (make, advance, shoot, clear); 1 and 9 the first monster's phase
// direction; 2 a test fire with its damage records; 3 and 4 knock-downs of
// the avatar and of the first monster; 5 and 6 the avatar's ghost look on and
// off; 7 the first monster's death; 8 a big hit on it; up a weak zoom; space a
// lightning line through the monsters; insert and delete black mode; home and
// end radial blur; page up and page down a game pause; q an emotion of the
// first monster. Mouse presses and holds are logged.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GTimeScaleInfo.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "masterdata/types/Type_Job.h"

class GMovementer_FrostDagger;
class GMonster;

class GTestScene : public engine::Behaviour {
 public:
  std::vector<std::string> m_SpellList;
  int32_t m_SpellID = 11;
  engine::Color BlackModeStart{0, 0, 0, 0};
  engine::Color BlackModeEnd{0, 0, 0, 0.75f};
  engine::Ref<engine::GameObject> m_AttackPoint;
  Type_Job m_JobType = Type_Job::Warrior;
  std::vector<engine::Ref<GMonster>> m_Monsters;
  std::vector<float> m_DamagePacketTime;
  std::vector<int32_t> m_MonsterList;
  float m_KnockDownDistance = 3;
  float m_KnockDownSpeed = 9;
  BOOST_DESCRIBE_CLASS(GTestScene, (),
                       (m_SpellID, BlackModeStart, BlackModeEnd, m_AttackPoint, m_JobType, m_DamagePacketTime,
                        m_MonsterList, m_KnockDownDistance, m_KnockDownSpeed), (), ())

  std::shared_ptr<GTimeScaleInfo> m_TimeScaleInfo;
  // The frost-blade flight of the test, or none.
  std::shared_ptr<GMovementer_FrostDagger> m_Frost;

  void Start() override;
  void Update() override;

  // The avatar, the monsters and the spell list, once the master data is in.
  void OnTaskComplete();
  GMonster* CreateMonster(int32_t tableId, uint32_t serial, float x, float y, float z);
  // One damage record per monster on the avatar's spell control.
  void AddDamagePacket();
  // AddDamagePacket after each delay of m_DamagePacketTime, in order.
  engine::Routine AddDamagePackets();

  void FrostDagger_Create();
  void FrostDagger_Update();
  void FrostDagger_Shot();
  void FrostDagger_Clear();
  void LootingFx();

 private:
  GMonster* FirstMonster() const;
  void KeyActions();
  void TestFire();
  engine::Routine EndWeakCameraLater();
};
