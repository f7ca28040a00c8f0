// The description of one flight and the builder that fills it: defaults,
// flags that do not toggle, the clamped acceleration, what Reset keeps, the
// control point, and the builder's warnings.

#include "combat/projectiles/GMovementData.h"

#include <gtest/gtest.h>

#include <memory>

#include "ProjectileTest.h"
#include "combat/projectiles/GMovementExtension.h"
#include "combat/projectiles/GProjectileCtrl.h"
#include "combat/projectiles/GProjectile_Common.h"
#include "combat/projectiles/GProjectile_LootingFx.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationCurve.h"

namespace {

using engine::Vector3;
using E = GMovementExtension;

// Hand-made projectiles let these tests reach real segments without going through the manager and
// its pools. Tests of the record alone build a bare GMovementData instead.
class GMovementDataTest : public projectiletest::ProjectileTest {
 protected:
  // A projectile of the kind made by hand around a resource object.
  template <class P>
  std::shared_ptr<P> Make(GProjectile::eType type) {
    auto p = std::make_shared<P>();
    engine::GameObject* res = Object(Vector3::zero(), "Res");
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and would not
    // compile in a function that returns a pointer. The resource goes in wrapped in std::any, and
    // OnAllocItem then gets the same object.
    EXPECT_TRUE(p->Create(type, std::any(res)));
    p->OnAllocItem(res);
    return p;
  }
};

TEST_F(GMovementDataTest, AFreshRecordIsAStraightLinearAutoRemovingFlightAtTen) {
  GMovementData d;
  // Equality instead of HasFlags proves that no other bit is set at the start.
  EXPECT_EQ(d.Flags, eMovementFlag::CompleteRemove);
  EXPECT_EQ(d.Speed, 10.0f);
  EXPECT_EQ(d.EaseType, eEaseType::Linear);
  EXPECT_FALSE(d.HasFlags(eMovementFlag::Path));
  EXPECT_TRUE(d.PreIntervalHide);
  EXPECT_EQ(d.PathResolution, 10);
  EXPECT_EQ(d.Actor, nullptr);
  // Each bit asked for must be present: Path|Curve contains Curve, but Curve alone does not
  // satisfy Path|Curve.
  EXPECT_TRUE(GMovementData::HasFlags(eMovementFlag::Path | eMovementFlag::Curve, eMovementFlag::Curve));
  EXPECT_FALSE(GMovementData::HasFlags(eMovementFlag::Curve, eMovementFlag::Path | eMovementFlag::Curve));
}

TEST_F(GMovementDataTest, SettersAddTheirFlagsOnceAndSwitchesDoNotToggle) {
  GMovementData d;
  // Two equal calls in a row tell setting from toggling: an exclusive-or would have cleared the
  // bit again on the second call.
  d.SetAutoRemove(true).SetAutoRemove(true);
  EXPECT_EQ(d.Flags, eMovementFlag::CompleteRemove);
  d.SetAutoRemove(false).SetAutoRemove(false);
  EXPECT_EQ(d.Flags, eMovementFlag::None);
  // This switch is stored twice, as the ContinueTrans flag and as the bool UseCurTrans, and both
  // have to move together here.
  d.SetUseCurTrans(true).SetUseCurTrans(true);
  EXPECT_EQ(d.Flags, eMovementFlag::ContinueTrans);
  EXPECT_TRUE(d.UseCurTrans);
  d.SetUseCurTrans(false);
  EXPECT_FALSE(d.UseCurTrans);
  engine::GameObject* go = Object(Vector3::zero());
  engine::AnimationCurve curve;
  // Repeated settings overwrite: the second duration wins, and SetPath, coming after SetFixedPath,
  // replaces the path type.
  d.SetDuration(2).SetDuration(3).SetOwner(go, {1, 1, 1}).SetTarget(go, {}).SetEaseCustom(&curve)
      .SetFixedRot(engine::Quaternion::identity()).SetFixedPath(15, 0.5f, 3, 0.5f, ePathType::CatmullRom, 20)
      .SetPath({{1, 0, 0}}, ePathType::Linear);
  // The exact sum also shows that CompleteRemove and ContinueTrans, switched off above, were not
  // brought back by any of these setters.
  EXPECT_EQ(d.Flags, eMovementFlag::StartObj | eMovementFlag::EndObj | eMovementFlag::Duration |
                         eMovementFlag::Curve | eMovementFlag::FixedRot | eMovementFlag::Path);
  EXPECT_EQ(d.Duration, 3.0f);
  // The offset packs three arguments of SetFixedPath: the part of the way along x, the height, and
  // the part along z. The leading 15 goes to StartAngle.
  EXPECT_EQ(d.PathOffset, Vector3(0.5f, 3, 0.5f));
  EXPECT_EQ(d.StartAngle, 15.0f);
  EXPECT_EQ(d.PathType, ePathType::Linear);
  // SetPath was given no resolution, so the 20 from SetFixedPath stands.
  EXPECT_EQ(d.PathResolution, 20);
}

TEST_F(GMovementDataTest, AccelerationIsKeptBetweenZeroAndOne) {
  // Values on both sides of each bound and on the bounds themselves: -3 becomes 0, 7 becomes 1,
  // and 0.5 passes unchanged.
  const struct {
    float given, kept;
  } cases[] = {{-3, 0}, {0, 0}, {0.5f, 0.5f}, {1, 1}, {7, 1}};
  for (const auto& c : cases) {
    GMovementData d;
    EXPECT_EQ(d.SetAcceleration(c.given).Acceleration, c.kept) << c.given;
  }
}

TEST_F(GMovementDataTest, ResetRestoresTheDefaultsAndKeepsTheSegmentsPlace) {
  auto p = Make<GProjectile_Common>(GProjectile::eType::Common);
  GMovementData& d = p->CurCtrl->Datas;
  // Neither value can be confused with a restored default if it survives: the place in the
  // projectile and the playing state are written directly, without a setter.
  d.Index = 1;
  d.IsPlaying = true;
  // Fields are moved away from their defaults first, otherwise the checks after Reset would pass
  // even if it did nothing.
  d.SetBaseData(p.get(), eEaseType::OutBack, 3, {1, 2, 3}, {4, 5, 6}, std::any(5),
                [](GProjectile*, const std::any&) {})
      .SetUseCurTrans(true).SetFixedPath(0, 1, 1, 1, ePathType::CatmullRom, 4).SetPreInterval(2, false)
      .SetAutoNextShot(true).SetEnd(true).SetAcceleration(0.3f);
  d.Reset();
  EXPECT_EQ(d.Actor, nullptr);
  EXPECT_EQ(d.Flags, eMovementFlag::CompleteRemove);
  EXPECT_EQ(d.Speed, 10.0f);
  EXPECT_EQ(d.EaseType, eEaseType::Linear);
  EXPECT_FALSE(d.CustomData.has_value());
  EXPECT_FALSE(d.OnCompleted);
  EXPECT_FALSE(d.IsEnded);
  EXPECT_FALSE(d.IsAutoNextShot);
  EXPECT_TRUE(d.PreIntervalHide);
  EXPECT_EQ(d.PathResolution, 10);
  EXPECT_EQ(d.StartPos, Vector3::zero());
  // What Reset leaves.
  EXPECT_EQ(d.Index, 1);
  // The id outlives the Actor pointer, so a filled ObjectID does not mean that the record has an
  // actor.
  EXPECT_EQ(d.ObjectID, p->ResourceGo->GetInstanceID());
  EXPECT_TRUE(d.IsPlaying);
  // The bool stays while its ContinueTrans bit went with the other flags, and the path type stays
  // while the Path bit is gone. After a Reset, read the flags to learn what is in force.
  EXPECT_TRUE(d.UseCurTrans);
  EXPECT_EQ(d.PathType, ePathType::CatmullRom);
}

TEST_F(GMovementDataTest, TheControlPointIsPartOfTheWayAtTheEndsHeightRaised) {
  GMovementData d;
  // Half of the way gives x = 10 * 0.5 = 5 and z = 0. The height counts from the end point, not
  // the start: y = 2 + 3 = 5.
  EXPECT_EQ(d.CalculateOffsetPos({0, 0, 0}, {10, 2, 0}, 0, 0.5f, 3, 0.5f), Vector3(5, 5, 0));
  // With an owner the height is tilted about the owner's forward axis (+z here).
  d.SetOwner(Object(Vector3::zero()), Vector3::zero());
  // Turning the raise (0, 3, 0) by 90 degrees about +z makes it (-3, 0, 0). Added to (5, 2, 0)
  // this gives (2, 2, 0).
  const Vector3 tilted = d.CalculateOffsetPos({0, 0, 0}, {10, 2, 0}, 90, 0.5f, 3, 0.5f);
  EXPECT_NEAR(tilted.x, 2, 1e-4f);
  EXPECT_NEAR(tilted.y, 2, 1e-4f);
  // The path of a path flight: the control point, then the end.
  d.SetBaseData(nullptr, eEaseType::Linear, 10, {0, 0, 0}, {10, 2, 0}, {}, nullptr)
      .SetFixedPath(0, 0.5f, 3, 0.5f, ePathType::CatmullRom, 10);
  // The owner set above is taken out by hand, both the reference and its flag, so that the segment
  // runs from point to point again and the numbers of the first call apply.
  d.Owner = nullptr;
  d.Flags &= ~eMovementFlag::StartObj;
  d.CalculatePath();
  // The start point is not part of the list. The size is asserted because the next lines index
  // into it.
  ASSERT_EQ(d.Path.size(), 2u);
  EXPECT_EQ(d.Path[0], Vector3(5, 5, 0));
  EXPECT_EQ(d.Path[1], Vector3(10, 2, 0));
}

TEST_F(GMovementDataTest, TheBuilderFillsTheChosenSegmentAndWarnsAboutMissingOnes) {
  // A projectile with two segments is needed here, since the last bool of a builder call picks the
  // current segment (true) or the next one (false).
  auto spark = Make<GProjectile_LootingFx>(GProjectile::eType::LootingFx);
  // Builder calls return the projectile, so they nest and the innermost runs first: base data goes
  // to segment 0, then the acceleration to segment 1.
  E::SetAcceleration(E::SetBaseData(spark.get(), eEaseType::InQuad, 4, {1, 0, 0}, {2, 0, 0}, {}, nullptr, true), 0.25f,
                     false);
  GMovementData& first = spark->SearchCtrl(0)->Datas;
  GMovementData& second = spark->SearchCtrl(1)->Datas;
  EXPECT_EQ(first.Actor, spark.get());
  EXPECT_EQ(first.ObjectID, spark->ResourceGo->GetInstanceID());
  EXPECT_EQ(first.EaseType, eEaseType::InQuad);
  EXPECT_EQ(second.Acceleration, 0.25f);
  engine::GameObject* follow = Object(Vector3::zero());
  E::SetFollowTargetInLateUpdate(spark.get(), follow, false);
  // The object to follow is held by the segment itself, not by its movement record.
  EXPECT_EQ(spark->SearchCtrl(1)->FollowTarget.Get(), follow);

  auto single = Make<GProjectile_Common>(GProjectile::eType::Common);
  m_console->Clear();
  // This kind has one segment, so there is no next one to fill. The call warns, changes nothing
  // and still returns the projectile, which keeps a nested chain going.
  EXPECT_EQ(E::SetBaseData(single.get(), eEaseType::InQuad, 4, {}, {}, {}, nullptr, false), single.get());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Ctrl of Projectile's Next Node is Null"));
  EXPECT_EQ(single->CurCtrl->Datas.EaseType, eEaseType::Linear);

  // Without a current segment each of the two calls below has to warn once, hence the count of 2,
  // and the shot must not start.
  single->CurCtrl = nullptr;
  m_console->Clear();
  EXPECT_EQ(E::SetDuration(single.get(), 4, true), single.get());
  EXPECT_EQ(E::OnShoted(single.get()), single.get());
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), 2u);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "This Extension's projectile doesn't have a CurrendControl"));
  EXPECT_FALSE(single->IsStart);

  // ResetAll needs no current segment and resets every one.
  E::ResetAll(spark.get());
  EXPECT_EQ(first.Actor, nullptr);
  EXPECT_EQ(second.Acceleration, 0.0f);
  // Reset keeps a segment's place, so the second one still knows that it is number 1.
  EXPECT_EQ(second.Index, 1);
}

}  // namespace
