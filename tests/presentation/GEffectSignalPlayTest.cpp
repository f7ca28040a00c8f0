/*
 * Plays an effect from a signal cue and checks where it stands and how it is turned after the
 * cue's dummy has moved. The cue names the template, the dummy or socket to start from, the offset
 * and the follow mode; Play places the effect at once, and the next frame applies the offset and
 * the follow mode. The tests therefore move the dummy between Play and Step. Some also give the
 * instance back and play it again to see that nothing of the cue is left.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "engine/GameObject.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/signals/GSignal_EffectData.h"
#include "startup/GPrefabTool.h"

using engine::Quaternion;
using engine::Vector3;
using eUseDummy = GSignal_EffectData::eUseDummy;

namespace {

// Turned positions and angles carry rounding errors, so both helpers compare with a small
// tolerance.
bool Near(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < 1e-4f; }
bool Near(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b) < 0.01f; }

class GEffectSignalPlayTest : public presentationtest::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    PutTemplate("Effects/Slash", R"([{"type": "GEffectInfo", "fields": {"m_Duration": 2}}])");
    // The template must be written before the prefab is fetched, since the cue holds the prefab
    // itself and not its path.
    cue.m_Signal->m_Performer = GPrefabTool::Get()->GetPrefab("Effects/Slash");
    dummy = engine::GameObject::Create("Dummy");
    dummy->transform()->SetPosition({1, 0, 0});
    dummy->transform()->SetEulerAngles({0, 90, 0});
    cue.m_Dummy.m_Target = dummy;
    // The offset is given in the dummy's own directions. With the dummy turned by 90 degrees about
    // y, (0, 0, 1) becomes (1, 0, 0), so the effect belongs at (2, 0, 0).
    cue.m_Effect->m_OffsetPos = {0, 0, 1};
  }
  GEffect* Play() {
    // The loop argument is false, but the cue's own wrap mode can still make the effect loop.
    return GEffectMgr::Get()->Play(cue.m_Signal->m_Performer, cue, cue.m_Effect->m_Scale, 0, false);
  }
  GSignal_EffectData cue;
  engine::GameObject* dummy = nullptr;
};

// The dummy goes from (1, 0, 0) at 90 degrees to (5, 0, 0) at 180, where the offset turns into (0,
// 0, -1). FollowBoth gives (5, 0, -1). FollowPos keeps the old turn of the offset and gives (6, 0,
// 0), while FollowRot keeps the old place and gives (1, 0, -1). FollowOrigRot takes the place of
// FollowBoth but keeps the rotation at identity.
TEST_F(GEffectSignalPlayTest, EachFollowModeTakesPositionAndRotationFromItsOwnSource) {
  const Quaternion y90 = Quaternion::Euler(0, 90, 0);
  const Quaternion y180 = Quaternion::Euler(0, 180, 0);
  struct Case {
    eUseDummy mode;
    Vector3 pos;
    Quaternion rot;
  } cases[] = {
      {eUseDummy::None, {2, 0, 0}, y90},         {eUseDummy::FollowBoth, {5, 0, -1}, y180},
      {eUseDummy::FollowPos, {6, 0, 0}, y90},    {eUseDummy::FollowRot, {1, 0, -1}, y180},
      {eUseDummy::FollowOrigRot, {5, 0, -1}, Quaternion::identity()},
      {eUseDummy::FollowOrigRotRot, {5, 0, -1}, y180},
  };
  for (const Case& c : cases) {
    // The case before left the dummy at its second place, so it is put back before the next play.
    dummy->transform()->SetPosition({1, 0, 0});
    dummy->transform()->SetRotation(y90);
    cue.m_Effect->m_UseDummy = c.mode;
    GEffect* e = Play();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(Near(e->transform()->position(), {1, 0, 0}));  // placed at the dummy
    dummy->transform()->SetPosition({5, 0, 0});
    dummy->transform()->SetRotation(y180);
    Step();
    EXPECT_TRUE(Near(e->transform()->position(), c.pos)) << static_cast<int>(c.mode);
    EXPECT_TRUE(Near(e->transform()->rotation(), c.rot)) << static_cast<int>(c.mode);
    GEffectMgr::Get()->Remove(e);
  }
}

TEST_F(GEffectSignalPlayTest, TheCuesRotationReplacesTheDummysAndTheSocketComesFirst) {
  engine::GameObject* socket = engine::GameObject::Create("Socket");
  socket->transform()->SetPosition({0, 3, 0});
  cue.m_SocketObj = socket;
  cue.m_Effect->m_MyRot = {0, 45, 0};
  cue.m_Effect->m_UseDummy = eUseDummy::FollowOrigRot;
  cue.m_Effect->m_OffsetPos = Vector3::zero();
  GEffect* e = Play();
  // The dummy still stands at (1, 0, 0), so (0, 3, 0) can come only from the socket.
  EXPECT_TRUE(Near(e->transform()->position(), {0, 3, 0}));
  EXPECT_TRUE(Near(e->transform()->rotation(), Quaternion::Euler(0, 45, 0)));
  socket->transform()->SetPosition({0, 4, 0});
  Step();
  EXPECT_TRUE(Near(e->transform()->position(), {0, 4, 0}));
  EXPECT_TRUE(Near(e->transform()->rotation(), Quaternion::Euler(0, 45, 0)));

  // A dynamic socket follows the dummy instead.
  cue.m_Effect->m_UseDynamicSocket = true;
  // The first effect is still playing, so this is a second instance and not the first one changed.
  GEffect* dyn = Play();
  dummy->transform()->SetPosition({7, 0, 0});
  Step();
  EXPECT_TRUE(Near(dyn->transform()->position(), {7, 0, 0}));
}

TEST_F(GEffectSignalPlayTest, TheCuesWrapModeDecidesAndTheNextPlayOfTheInstanceForgetsTheCue) {
  cue.m_Signal->m_WrapMode = eWrapMode::Loop;
  cue.m_Effect->m_UseDummy = eUseDummy::FollowPos;
  GEffect* e = Play();
  ASSERT_TRUE(e->IsLoop());
  // Seven seconds exceed both the duration of 2 and the six-second bound of a once effect, so only
  // a looping one is still listed.
  StepSeconds(7);
  EXPECT_EQ(GEffectMgr::Get()->Find(e), e);
  GEffectMgr::Get()->Remove(e);

  GEffect* fixed = GEffectMgr::Get()->Play(cue.m_Signal->m_Performer, Vector3{0, 0, 9}, Quaternion::identity(),
                                           Vector3::one(), false);
  ASSERT_EQ(fixed, e);
  // The instance is the one that followed this dummy before. Moving the dummy shows that the plain
  // play dropped the cue.
  dummy->transform()->SetPosition({-5, 0, 0});
  Step();
  EXPECT_TRUE(Near(fixed->transform()->position(), {0, 0, 9}));
  EXPECT_FALSE(fixed->IsLoop());
}

TEST_F(GEffectSignalPlayTest, AGoneDummyLeavesTheEffectWhereItWas) {
  cue.m_Effect->m_UseDummy = eUseDummy::FollowBoth;
  GEffect* e = Play();
  engine::Object::Destroy(dummy);  // at the end of this frame, after the effect followed it once more
  Step();
  Step();
  // The last follow put the effect at the dummy's (1, 0, 0) plus the turned offset (1, 0, 0). The
  // second frame finds the dummy gone, logs it and leaves the effect there.
  EXPECT_TRUE(Near(e->transform()->position(), {2, 0, 0}));
  EXPECT_TRUE(m_console->Contains("Signal Dummy is Null. Name :Slash"));
}

}  // namespace
