// A character's answer to damage: one floating text chosen by the hit flags,
// the value in the general number format, and death on a killing hit.

#include <gtest/gtest.h>

#include "combat/spells/DamageInfo.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/ObjectGuid.h"
#include "presentation/effects/Type_FontAnimation.h"
#include "support/FloatingTexts.h"
#include "support/WorldFixture.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GCharacterRes.h"
#include "world/objects/GObjectMgr.h"

namespace {

// Puts damage on a goblin monster and on a bare model with two body parts, and checks what each
// shows. Hits built by the fixture go through OnDamage, and the outcome is read back from the
// floating text lines, the console and the monster's state. Hit points take other ways in: a
// property change, or the data the monster is created from. The floating texts are opened in
// SetUp, after the world's own, because the hit tests read their lines.
class GCharacterDamageTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_TRUE(testsupport::FloatingTexts::Open());
  }
  // The same id goes into the data and the registry call, and the serial keeps two goblins apart.
  // Hp is set because a monster created without it is dead from the start, as the last test shows.
  GMonster* MakeGoblin(uint32_t serial) {
    const uint64_t id = ObjectGuid::GetMonsterId(serial, 2002).Full;
    auto data = std::make_shared<GMonsterData>();
    data->ObjectId = id;
    data->Hp = 100;
    return GObjectMgr::Get()->CreateMonster(id, data);
  }
  static DamageInfo Hit(float damage, HitFlags flags) {
    DamageInfo info;
    info.packet.Damage = damage;
    info.packet.HitFlags = flags;
    info.motionType = DamageMotionType::Hit;
    return info;
  }
};

TEST_F(GCharacterDamageTest, TheHitFlagsChooseTheFloatingText) {
  GMonster* m = MakeGoblin(1);
  ASSERT_NE(m, nullptr);
  struct Case {
    HitFlags flags;
    float damage;
    std::vector<std::string> shown;
  };
  // Immunity and Miss each win over Critical and hide the number, so the 7 never shows. A critical
  // hit alone gives two lines, the word and then the value. 12.5 keeps its fraction, while 300 is
  // written without one.
  const std::vector<Case> cases = {
      {HitFlags::Normal, 300.0f, {"Damage 300"}},
      {HitFlags::Normal, 12.5f, {"Damage 12.5"}},
      {HitFlags::Immunity | HitFlags::Critical, 7.0f, {"Resist resistant"}},
      {HitFlags::Miss | HitFlags::Critical, 7.0f, {"Avoid avoid"}},
      {HitFlags::Critical, 40.0f, {"Critical critical", "CriticalDamage 40"}},
  };
  for (const Case& c : cases) {
    // Lines would otherwise still hold the previous case's text.
    testsupport::FloatingTexts::CloseAll();
    m->OnDamage(nullptr, Hit(c.damage, c.flags), m->GetPos());
    EXPECT_EQ(testsupport::FloatingTexts::Lines(), c.shown) << static_cast<int>(c.flags);
    // Even 300 damage against 100 hit points leaves the goblin alive: without the Killed flag,
    // OnDamage does not kill.
    EXPECT_TRUE(m->IsAlive());
  }
}

TEST_F(GCharacterDamageTest, AKillingHitKillsOnceAndWarnsAfterwards) {
  GMonster* m = MakeGoblin(1);
  ASSERT_NE(m, nullptr);
  // Text and death are decided separately: Miss picks the avoid text, and Killed still ends the
  // monster.
  m->OnDamage(nullptr, Hit(5.0f, HitFlags::Miss | HitFlags::Killed), m->GetPos());
  EXPECT_EQ(testsupport::FloatingTexts::Lines(), (std::vector<std::string>{"Avoid avoid"}));
  EXPECT_FALSE(m->IsAlive());
  m_console->Clear();
  m->OnDamage(nullptr, Hit(5.0f, HitFlags::Killed), m->GetPos());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "already dead state???"));
  EXPECT_EQ(m->GetStateCtrl().GetCurrentStateType(), eMonsterState::Dead);
}

TEST_F(GCharacterDamageTest, TheNearestBodyPartFlashesTheFirstOnATieAndNoneFromAfar) {
  engine::GameObject* model = engine::GameObject::Create("Model");
  auto* res = model->AddComponent<GCharacterRes>();
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (float x : {-2.0f, 2.0f}) {
    engine::GameObject* part = engine::GameObject::Create("Part", model->transform());
    part->transform()->SetPosition(engine::Vector3(x, 0, 0));
    auto* box = part->AddComponent<engine::BoxCollider>();
    auto* collider = part->AddComponent<GDamageCollider>();
    collider->m_Collider.Reset(box);
    materials.push_back(std::make_shared<engine::Material>());
    collider->ChangeMaterials({materials.back()});
    collider->Reset();
    res->m_DamageColliders.emplace_back(collider);
  }
  // A part at rest holds -10 in _TimeInput, so any other value means a flash has started.
  auto flashed = [&](size_t i) { return materials[i]->GetFloat("_TimeInput") != -10.0f; };
  // The origin is equally far from the parts at x = -2 and x = 2, so the first in the list wins.
  EXPECT_EQ(res->GetBestNearDamageCollider(engine::Vector3(0, 0, 0)), res->m_DamageColliders[0].Get());
  EXPECT_EQ(res->GetBestNearDamageCollider(engine::Vector3(3, 0, 0)), res->m_DamageColliders[1].Get());
  Step(3);
  res->StartDamage(engine::Vector3(0, 0, 0));
  EXPECT_TRUE(flashed(0));
  EXPECT_FALSE(flashed(1));
  EXPECT_EQ(materials[0]->GetColor("_DamageColor"), engine::Color(1, 0, 0, 1));
  // This far away no part is chosen, and the closest point falls back to zero.
  EXPECT_EQ(res->GetBestNearDamageCollider(engine::Vector3(0, 0, 1000.5f)), nullptr);
  EXPECT_EQ(res->GetClosestPoint(engine::Vector3(0, 0, 1000.5f)), engine::Vector3::zero());
  res->Reset();
  EXPECT_FALSE(flashed(0));
}

TEST_F(GCharacterDamageTest, HitPointsBelowOneKillUnlessTheDeathIsReserved) {
  GMonster* m = MakeGoblin(1);
  ASSERT_NE(m, nullptr);
  m->SetReserveDead(true);
  m->NotifyChangeProperty(GPropertyBag{{"Hp", int64_t{0}}});
  EXPECT_TRUE(m->IsAlive());
  m->SetReserveDead(false);
  // Lifting the reservation does not make up for the zero ignored before; it takes a new Hp of 0
  // to kill.
  m->NotifyChangeProperty(GPropertyBag{{"Hp", int64_t{1}}});
  EXPECT_TRUE(m->IsAlive());
  m->NotifyChangeProperty(GPropertyBag{{"Hp", int64_t{0}}});
  EXPECT_FALSE(m->IsAlive());

  // Created with no hit points: dead in its creation.
  const uint64_t id = ObjectGuid::GetMonsterId(2, 2002).Full;
  auto data = std::make_shared<GMonsterData>();
  data->ObjectId = id;
  GMonster* born = GObjectMgr::Get()->CreateMonster(id, data);
  ASSERT_NE(born, nullptr);
  EXPECT_FALSE(born->IsAlive());
}

}  // namespace
