// Shots: missiles to the hit units or the target point, the decoy fan, sky
// starts, arcs, missiles that cannot be made, and line effects.

#include "combat/spells/GSpellShotCtrl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "SpellFixture.h"
#include "combat/GBattleConst.h"
#include "combat/spells/GSpellCtrl.h"
#include "combat/spells/GSpellData.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/fx/LightningBoltPath.h"
#include "presentation/effects/GLineFxMgr.h"
#include "world/monsters/GMonster.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class GSpellShotCtrlTest : public spelltest::SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    BindMissiles();
  }
  // A fire of the spell at the targets (the record, now current).
  GSpellData* Fire(GUnit* caster, std::vector<uint64_t> targets, int32_t spellId = 104) {
    NDSpellFire fire;
    fire.ObjectId = caster->GetObjectID();
    fire.SpellId = spellId;
    fire.HitTargets = std::move(targets);
    fire.TargetPos = GPosition{0, 0, 8, 0};
    caster->GetSpellCtrl()->RecvFire(fire);
    return caster->GetSpellCtrl()->GetActionCtrl().GetSpellData();
  }
  // The yaw (degrees) of a shot's flight seen from its start.
  static float Yaw(const GMissileShot& s) {
    const engine::Vector3 d = s.targetPos - s.startPos;
    return std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
  }
};

TEST_F(GSpellShotCtrlTest, DecoysFanOutAroundTheLastMissileAndNeverFlyAlongIt) {
  GMonster* caster = MakeMonster(1, {0, 0, 0});
  GMonster* target = MakeMonster(2, {0, 0, 6});
  const float a = GBattleConst::Get()->MissileFakeAngle;
  struct Case {
    int32_t decoys;
    std::vector<float> angles;  // in multiples of the fake angle
  } cases[] = {{1, {-1}}, {2, {-1, 1}}, {3, {-2, -1, 1}}, {4, {-2, -1, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decoys);
    m_missiles->shots.clear();
    // Spells 110 to 113: MissileCount 1 and 1 to 4 decoys; with one hit unit n = the decoys.
    GSpellData* spell = Fire(caster, {target->GetObjectID()}, 109 + c.decoys);
    spell->Shot(0);
    ASSERT_EQ(m_missiles->shots.size(), c.angles.size() + 1);
    const GMissileShot& real = m_missiles->shots[0];
    EXPECT_TRUE(real.onCompleted != nullptr);
    for (size_t i = 0; i < c.angles.size(); ++i) {
      const GMissileShot& decoy = m_missiles->shots[i + 1];
      EXPECT_FALSE(decoy.onCompleted) << "decoys report to nobody";
      EXPECT_NEAR(Yaw(decoy) - Yaw(real), c.angles[i] * a, 1e-3) << i;
      EXPECT_NEAR((decoy.targetPos - decoy.startPos).magnitude(), 5, 1e-4);  // AttackRange
    }
  }
}

TEST_F(GSpellShotCtrlTest, MissilesGoToEachUnitFoundAndAMissingOneIsSkipped) {
  GMonster* caster = MakeMonster(1, {0, 0, 0});
  GMonster* a = MakeMonster(2, {0, 0, 6});
  const uint64_t gone = ObjectGuid::GetMonsterId(9, 2002).Full;
  // Spell 116: MissileCount 2, no decoys; n = 2 + 0 - 2 hit ids = 0.
  GSpellData* spell = Fire(caster, {a->GetObjectID(), gone}, 116);
  spell->Shot(0);
  ASSERT_EQ(m_missiles->shots.size(), 1u);
  const GMissileShot& shot = m_missiles->shots[0];
  EXPECT_EQ(shot.startPos, caster->GetSocketWorldPos(Type_Socket::ShootPosition));
  EXPECT_EQ(shot.resPath, "Effects/EF_Arrow");
  EXPECT_EQ(shot.speed, 20);
  EXPECT_EQ(shot.owner, caster->GetGameObj());
  EXPECT_FALSE(shot.isCurve);
  EXPECT_EQ(std::any_cast<GProjectileUserData>(shot.customData).TargetId, a->GetObjectID());
  EXPECT_TRUE(m_console->Contains("spell Target not find. ID[" + std::to_string(gone) + "]"));
  EXPECT_THAT(spell->GetMissileList(), ElementsAre(m_missiles->flying[0].missile));
  // A second shoot signal shoots the whole shot again.
  spell->Shot(1);
  EXPECT_EQ(m_missiles->shots.size(), 2u);
}

TEST_F(GSpellShotCtrlTest, SkyMissilesFallOntoThePointWithoutOwnerAndArcsRiseToTheirHeight) {
  GMonster* caster = MakeMonster(1, {0, 0, 0});
  // Spell 114: one missile to the target point, from the sky, on an arc.
  GSpellData* spell = Fire(caster, {}, 114);
  spell->Shot(0);
  ASSERT_EQ(m_missiles->shots.size(), 1u);
  const GMissileShot& shot = m_missiles->shots[0];
  EXPECT_EQ(shot.startPos, (engine::Vector3{0, 10, 8}));
  EXPECT_EQ(shot.targetPos, (engine::Vector3{0, 0, 8}));
  EXPECT_EQ(shot.owner, nullptr);
  EXPECT_TRUE(shot.isCurve);
  EXPECT_EQ(shot.curveHeight, 3);
  EXPECT_EQ(std::any_cast<GProjectileUserData>(shot.customData).TargetId, 0u);

  // An unknown style flies straight after its warning.
  m_missiles->shots.clear();
  Fire(caster, {}, 115)->Shot(0);
  ASSERT_EQ(m_missiles->shots.size(), 1u);
  EXPECT_FALSE(m_missiles->shots[0].isCurve);
  EXPECT_TRUE(m_console->Contains("Type_MissileStyle not support. 3"));
}

TEST_F(GSpellShotCtrlTest, AMissileThatCannotBeMadeEndsAtOnceSoTheSpellDoesNotWaitForIt) {
  GMonster* caster = MakeMonster(1, {0, 0, 0});
  GMonster* target = MakeMonster(2, {0, 0, 6});
  m_missiles->refuse = true;
  GSpellData* spell = Fire(caster, {target->GetObjectID()});
  spell->Shot(0);
  EXPECT_THAT(spell->GetMissileList(), IsEmpty());
  EXPECT_EQ(m_missiles->shots.size(), 3u);  // asked for, the decoys too
  EXPECT_TRUE(m_console->Contains("Missing Missile PrefabName. SpellId : 104"));
  EXPECT_THAT(PlayingEffects(), ElementsAre("EF_ArrowEnd"));
}

TEST_F(GSpellShotCtrlTest, ALineRunsThroughEveryHitUnitFoundAndMissilesAreNotShot) {
  GMonster* caster = MakeMonster(1, {0, 0, 0});
  GMonster* a = MakeMonster(2, {0, 0, 4});
  GMonster* b = MakeMonster(3, {2, 0, 4});
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::Resources::RootFolder() + "/Effects/EF_Line.prefab",
                                                R"({"root": {"name": "EF_Line", "components": [{"type": "LightningBoltPath"}]}})"));
  GSpellData* spell = Fire(caster, {a->GetObjectID(), b->GetObjectID()}, 106);
  spell->Shot(0);
  EXPECT_THAT(m_missiles->shots, IsEmpty());
  auto bolts = GLineFxMgr::Get()->gameObject()->GetComponentsInChildren<engine::LightningBoltPath>();
  ASSERT_EQ(bolts.size(), 1u);
  ASSERT_EQ(bolts[0]->pathList.size(), 2u);
  EXPECT_EQ(bolts[0]->pathList[0].Get(), a->GetSocketObj(Type_Socket::Chest));
  EXPECT_EQ(bolts[0]->pathList[1].Get(), b->GetSocketObj(Type_Socket::Chest));
  EXPECT_FLOAT_EQ(bolts[0]->lifetime, 1.5f);
  // Without hit units no line is drawn.
  Fire(caster, {}, 106)->Shot(0);
  EXPECT_TRUE(m_console->Contains("LineShot fail. HitTargets is empty. Spell[106]"));
}

}  // namespace
