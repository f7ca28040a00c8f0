// Shots: missiles to the hit units or the target point, the decoy fan, sky
// starts, arcs, missiles that cannot be made, and line effects.

#include "combat/spells/GSpellShotCtrl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "SpellFixture.h"
#include "combat/GBattleConst.h"
#include "combat/projectiles/GMovementData.h"
#include "combat/projectiles/GProjectile.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "combat/projectiles/GProjectilePool.h"
#include "combat/spells/GSpellCtrl.h"
#include "combat/spells/GSpellData.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/fx/LightningBoltPath.h"
#include "presentation/effects/GLineFxMgr.h"
#include "startup/GPrefabPool.h"
#include "world/monsters/GMonster.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Each test sends a fire in as a server message, calls Shot on the record it gets back and then
// inspects the missiles in the projectile manager. Shot is called directly, so no animation has to
// run up to its shoot signal first.
class GSpellShotCtrlTest : public spelltest::SpellTest {
 protected:
  // A fire of the spell at the targets (the record, now current).
  GSpellData* Fire(GUnit* caster, std::vector<uint64_t> targets, int32_t spellId = 104) {
    NDSpellFire fire;
    fire.ObjectId = caster->GetObjectID();
    fire.SpellId = spellId;
    fire.HitTargets = std::move(targets);
    // The target point is fixed at z 8, beyond the units the tests place at z 4 and 6, so an end
    // point at z 8 shows that a shot went to the point and not to a unit.
    fire.TargetPos = GPosition{0, 0, 8, 0};
    caster->GetSpellCtrl()->RecvFire(fire);
    return caster->GetSpellCtrl()->GetActionCtrl().GetSpellData();
  }
  // The yaw (degrees) of a missile's flight seen from its start.
  static float Yaw(const GMovementData& d) {
    // Height is left out: 0 degrees is along +z and positive angles turn towards +x, so a flight
    // of (5, 0, 5) gives atan2(5, 5), which is 45.
    const engine::Vector3 v = d.EndPos - d.StartPos;
    return std::atan2(v.x, v.z) * 180.0f / 3.14159265f;
  }
};

// The target stands straight ahead on z, which keeps the yaws near 0 and away from the jump at 180
// degrees, so plain subtraction gives the fan angle.
TEST_F(GSpellShotCtrlTest, DecoysFanOutAroundTheLastMissileAndNeverFlyAlongIt) {
  GMonster* caster = MakeMonster(1, {0, 0, 0});
  GMonster* target = MakeMonster(2, {0, 0, 6});
  const float a = GBattleConst::Get()->MissileFakeAngle;
  // Angles are listed in the order the decoys are created. Multiple 0 is missing because it
  // belongs to the real missile; with 3 decoys the odd one goes to the negative side, giving -2,
  // -1, 1.
  struct Case {
    int32_t decoys;
    std::vector<float> angles;  // in multiples of the fake angle
  } cases[] = {{1, {-1}}, {2, {-1, 1}}, {3, {-2, -1, 1}}, {4, {-2, -1, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decoys);
    // Missiles of the case before are still live, and without this they would come first in the
    // list and shift every index below.
    GProjectileMgr::Get()->RemoveAll();
    // Spells 110 to 113: MissileCount 1 and 1 to 4 decoys; with one hit unit n = the decoys.
    GSpellData* spell = Fire(caster, {target->GetObjectID()}, 109 + c.decoys);
    spell->Shot(0);
    const std::vector<GProjectile*> missiles = Missiles();
    // One real missile plus the decoys. The check has to stop the test on failure, as the loop
    // reads up to missiles[angles.size()].
    ASSERT_EQ(missiles.size(), c.angles.size() + 1);
    const GMovementData& real = FlightOf(missiles[0]);
    // The real missile is created first, so it sits at index 0 and carries the arrival callback.
    EXPECT_TRUE(real.OnCompleted != nullptr);
    for (size_t i = 0; i < c.angles.size(); ++i) {
      const GMovementData& decoy = FlightOf(missiles[i + 1]);
      EXPECT_FALSE(decoy.OnCompleted) << "decoys report to nobody";
      EXPECT_NEAR(Yaw(decoy) - Yaw(real), c.angles[i] * a, 1e-3) << i;
      // A decoy flies the spell's AttackRange of 5 whatever the distance to the target is.
      EXPECT_NEAR((decoy.EndPos - decoy.StartPos).magnitude(), 5, 1e-4);  // AttackRange
    }
  }
}

TEST_F(GSpellShotCtrlTest, MissilesGoToEachUnitFoundAndAMissingOneIsSkipped) {
  GMonster* caster = MakeMonster(1, {0, 0, 0});
  GMonster* a = MakeMonster(2, {0, 0, 6});
  // An id built for serial 9, which no unit here was made with, so looking it up finds nothing.
  const uint64_t gone = ObjectGuid::GetMonsterId(9, 2002).Full;
  // Spell 116: MissileCount 2, no decoys; n = 2 + 0 - 2 hit ids = 0.
  GSpellData* spell = Fire(caster, {a->GetObjectID(), gone}, 116);
  spell->Shot(0);
  // Two hit ids but one missile: the missing unit's missile is neither replaced by a decoy nor
  // sent to the target point.
  ASSERT_EQ(Missiles().size(), 1u);
  GProjectile* missile = Missiles()[0];
  const GMovementData& flight = FlightOf(missile);
  EXPECT_TRUE(missile->IsStart);
  // Exact comparison works because nothing has stepped since the shot, so the caster's socket is
  // still where the missile took its start from.
  EXPECT_EQ(flight.StartPos, caster->GetSocketWorldPos(Type_Socket::ShootPosition));
  // The end point depends on the start: the collision point is asked for as seen from the shoot
  // position, so the missile ends on the body and not at the unit's origin.
  EXPECT_EQ(flight.EndPos, a->GetCollisionPoint(flight.StartPos));
  EXPECT_THAT(missile->ResourceGo->GetName(), HasSubstr("EF_Arrow"));
  EXPECT_EQ(flight.Speed, 20);
  EXPECT_EQ(flight.EaseType, eEaseType::Linear);
  EXPECT_EQ(flight.Owner.Get(), caster->GetGameObj());
  EXPECT_FALSE(flight.HasFlags(eMovementFlag::Path));
  // The cast throws if the data holds another type, so this line checks the type of the user data
  // as well as the id.
  EXPECT_EQ(std::any_cast<GProjectileUserData>(flight.CustomData).TargetId, a->GetObjectID());
  EXPECT_TRUE(m_console->Contains("spell Target not find. ID[" + std::to_string(gone) + "]"));
  // The spell waits for the missiles in this list, so the skipped unit must leave no entry behind.
  EXPECT_THAT(spell->GetMissileList(), ElementsAre(missile));
  // A second shoot signal shoots the whole shot again.
  spell->Shot(1);
  // The first missile is still in the air as no frame has passed: 1 + 1 = 2.
  EXPECT_EQ(Missiles().size(), 2u);
}

TEST_F(GSpellShotCtrlTest, SkyMissilesFallOntoThePointWithoutOwnerAndArcsRiseToTheirHeight) {
  GMonster* caster = MakeMonster(1, {0, 0, 0});
  // Spell 114: one missile to the target point, from the sky, on an arc.
  GSpellData* spell = Fire(caster, {}, 114);
  spell->Shot(0);
  ASSERT_EQ(Missiles().size(), 1u);
  const GMovementData& flight = FlightOf(Missiles()[0]);
  // The start is 10 above the target point (0, 0, 8), so the line from start to end is vertical.
  // The caster at the origin has no part in it.
  EXPECT_EQ(flight.StartPos, (engine::Vector3{0, 10, 8}));
  EXPECT_EQ(flight.EndPos, (engine::Vector3{0, 0, 8}));
  // A missile from the sky has no owner object, unlike the aimed one, whose owner is the caster's.
  EXPECT_EQ(flight.Owner.Get(), nullptr);
  EXPECT_TRUE(flight.HasFlags(eMovementFlag::Path));
  EXPECT_EQ(flight.PathOffset, (engine::Vector3{0.5f, 3, 0.5f}));
  // Target id 0 stands for a missile aimed at a point and at no unit.
  EXPECT_EQ(std::any_cast<GProjectileUserData>(flight.CustomData).TargetId, 0u);

  // An unknown style flies straight after its warning.
  GProjectileMgr::Get()->RemoveAll();
  // Spell 115 differs from 114 only in its MissileStyle, 3 in place of 2, so a missing Path flag
  // can come from the style alone.
  Fire(caster, {}, 115)->Shot(0);
  ASSERT_EQ(Missiles().size(), 1u);
  EXPECT_FALSE(FlightOf(Missiles()[0]).HasFlags(eMovementFlag::Path));
  EXPECT_TRUE(m_console->Contains("Type_MissileStyle not support. 3"));
}

TEST_F(GSpellShotCtrlTest, AnOwnerlessMissileFliesReportsItsArrivalAndGoesBackToItsPool) {
  GMonster* caster = MakeMonster(1, {0, 0, 0});
  GSpellData* spell = Fire(caster, {}, 114);  // from the sky, no owner
  spell->Shot(0);
  spell->ShotEnd();
  ASSERT_EQ(Missiles().size(), 1u);
  GProjectile* missile = Missiles()[0];
  // Taken while the missile still flies, to follow the same object back into the pool afterwards.
  engine::GameObject* arrow = missile->ResourceGo.Get();
  EXPECT_THAT(spell->GetMissileList(), ElementsAre(missile));
  // 10 units at speed 20 on an arc: it lands within its half-second time limit.
  ASSERT_TRUE(StepUntil([&] { return spell->GetMissileList().empty(); }, 40));
  EXPECT_TRUE(PlayingEffects().empty());  // spell 114 has no end effect
  // The landing is checked to within 1.5 units, not exactly.
  EXPECT_LT((arrow->transform()->position() - engine::Vector3{0, 0, 8}).magnitude(), 1.5f);
  ASSERT_TRUE(StepUntil([&] { return Missiles().empty(); }, 3));
  EXPECT_FALSE(arrow->activeSelf());
  // A returned model is switched off and hung under the resource pool, ready to be taken again.
  EXPECT_EQ(arrow->transform()->parent(), GProjectileMgr::Get()->GetResPoolMgr()->transform());
  // The next missile flies the same objects.
  Fire(caster, {}, 114)->Shot(0);
  ASSERT_EQ(Missiles().size(), 1u);
  // Equal pointers show that both the projectile and its arrow model were reused, not created
  // anew.
  EXPECT_EQ(Missiles()[0], missile);
  EXPECT_EQ(Missiles()[0]->ResourceGo.Get(), arrow);
}

TEST_F(GSpellShotCtrlTest, AMissileThatCannotBeMadeEndsAtOnceSoTheSpellDoesNotWaitForIt) {
  GMonster* caster = MakeMonster(1, {0, 0, 0});
  GMonster* target = MakeMonster(2, {0, 0, 6});
  // The template must go before the shot, since the shot is what tries to load it.
  ASSERT_TRUE(engine::File::Delete(engine::Resources::RootFolder() + "/Effects/EF_Arrow.prefab"));
  GSpellData* spell = Fire(caster, {target->GetObjectID()});
  spell->Shot(0);
  EXPECT_THAT(spell->GetMissileList(), IsEmpty());
  EXPECT_THAT(Missiles(), IsEmpty());
  int missing = 0;  // the decoys too
  // Each comparison adds 0 or 1, so this counts the matching lines: one real missile and two
  // decoys make 3.
  for (const auto& line : m_console->lines()) missing += line.text.find("Missing Missile PrefabName. SpellId : 104") != std::string::npos;
  EXPECT_EQ(missing, 3);
  // One end effect for three failures: only the real missile is ended as if it had arrived, while
  // the decoys end without a trace.
  EXPECT_THAT(PlayingEffects(), ElementsAre("EF_ArrowEnd"));
}

TEST_F(GSpellShotCtrlTest, AMissileWhoseCasterIsGoneGoesBackUnstartedAndCountsAsEnded) {
  GSpellCtrl spells;  // of a unit that is no more
  // The null unit stands in for a caster that has left the world, and leaves the missile without
  // anyone to start it.
  spells.Create(nullptr);
  GSpellData* spell = spells.GetSpellDataList().CreateSpellData(104);
  ASSERT_NE(spell, nullptr);
  // With the action over, only an outstanding missile could still keep the record alive, which is
  // what IsDestroy is asked about below.
  spell->SetActionEnd();
  spell->GetShotCtrl()->ShotProjectile("Effects/EF_Arrow", {0, 1, 0}, {0, 1, 5}, GProjectileUserData{spell, 7});
  EXPECT_TRUE(m_console->Contains("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! SpellShot"));
  EXPECT_THAT(Missiles(), IsEmpty());
  EXPECT_TRUE(spell->IsDestroy()) << "the spell waited for no missile";
  EXPECT_THAT(PlayingEffects(), ElementsAre("EF_ArrowEnd"));
  // The projectile had been taken from the pool before the missing caster was noticed; a use count
  // of 0 shows it was given back.
  EXPECT_EQ(GProjectileMgr::Get()->GetProjPoolMgr()->m_pool.GetPool(GProjectile::eType::Common)->GetUseItemCount(), 0);
}

TEST_F(GSpellShotCtrlTest, ALineRunsThroughEveryHitUnitFoundAndMissilesAreNotShot) {
  GMonster* caster = MakeMonster(1, {0, 0, 0});
  GMonster* a = MakeMonster(2, {0, 0, 4});
  GMonster* b = MakeMonster(3, {2, 0, 4});
  // Replaces the fixture's particle template of the same name, as the line needs a
  // LightningBoltPath to put its points in.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::Resources::RootFolder() + "/Effects/EF_Line.prefab",
                                                R"({"root": {"name": "EF_Line", "components": [{"type": "LightningBoltPath"}]}})"));
  GSpellData* spell = Fire(caster, {a->GetObjectID(), b->GetObjectID()}, 106);
  spell->Shot(0);
  EXPECT_THAT(Missiles(), IsEmpty());
  auto bolts = GLineFxMgr::Get()->gameObject()->GetComponentsInChildren<engine::LightningBoltPath>();
  ASSERT_EQ(bolts.size(), 1u);
  // The path holds the chest sockets of the hit units in the order of the hit ids; the caster is
  // not a point of it.
  ASSERT_EQ(bolts[0]->pathList.size(), 2u);
  EXPECT_EQ(bolts[0]->pathList[0].Get(), a->GetSocketObj(Type_Socket::Chest));
  EXPECT_EQ(bolts[0]->pathList[1].Get(), b->GetSocketObj(Type_Socket::Chest));
  // The row gives the duration as 1500 in milliseconds, which becomes 1.5 seconds here.
  EXPECT_FLOAT_EQ(bolts[0]->lifetime, 1.5f);
  // Without hit units no line is drawn.
  Fire(caster, {}, 106)->Shot(0);
  EXPECT_TRUE(m_console->Contains("LineShot fail. HitTargets is empty. Spell[106]"));
}

}  // namespace
