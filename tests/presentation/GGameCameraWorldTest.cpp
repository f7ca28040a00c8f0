/*
 * Runs the game camera manager in a stepped world with spawned monsters and checks where the
 * camera ends up. The fixture fetches the manager and its camera; a test then picks a target or
 * starts a mode, steps some frames and compares the camera's transform with a position worked out
 * by hand or through GCameraUtil::AngleToOffset. Mode switches, targets and field of view are
 * checked right after the call, while camera positions are read after at least one step. Some
 * tests also read the look-at state inside m_StateCtrl, so they depend on its internal fields.
 */
#include <gtest/gtest.h>

#include "PresentationWorldTest.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "presentation/camera/GCameraUtil.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/camera/GGameCameraModeStateLookAt.h"
#include "presentation/camera/GGameCameraModeStateWatching.h"
#include "startup/eModeType.h"
#include "support/InstantModes.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GObjectResProxy.h"

using engine::Vector3;
using testsupport::RecordingRes;

namespace {

// An eighth of a second is exact in binary, so repeated steps add up without rounding drift.
constexpr float kDt = 0.125f;

::testing::AssertionResult At(const Vector3& actual, const Vector3& expected, float eps = 1e-3f) {
  // The tolerance bounds the straight-line distance over all three axes together, and a distance
  // of exactly eps already fails.
  if (Vector3::Distance(actual, expected) < eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

class GGameCameraWorldTest : public presentationtest::PresentationWorldTest {
 protected:
  // The base set-up has to run before the manager is looked up, and the assertion stops here
  // before a null manager could be dereferenced.
  void SetUp() override {
    PresentationWorldTest::SetUp();
    mgr = GGameCameraManager::Get();
    ASSERT_NE(mgr, nullptr);
    camera = mgr->GetCamera();
  }
  GMonster* Goblin(Vector3 at) {
    GMonster* m = SpawnMonster(2002, at);
    UntilModel(m);
    return m;
  }
  Vector3 CameraPos() const { return camera->transform()->position(); }
  // A point on the view ray. Comparing it with an expected point checks position and direction
  // together.
  Vector3 LooksAt(float distance = 1) const {
    return camera->transform()->position() + camera->transform()->forward() * distance;
  }
  static std::vector<std::string> ModelCalls(GObject* o) {
    // Needs an object whose resource is already a RecordingRes, since the cast yields null for any
    // other type.
    return dynamic_cast<RecordingRes*>(o->GetObjectRes()->GetRes())->Calls();
  }
  GGameCameraManager* mgr = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(GGameCameraWorldTest, TheCameraFollowsAnObjectsCameraTargetSocketAfterASmoothMove) {
  GMonster* goblin = Goblin({4, 0, 0});
  mgr->ChangeTarget(goblin, 0.15f);
  EXPECT_EQ(mgr->GetTargetObj(), goblin);
  EXPECT_TRUE(At(mgr->GetTargetPos(), {4, 1.5f, 0}));
  // Two frames make 0.25 s, which outlasts the 0.15 s move, so the camera has arrived.
  Step(2, kDt);
  EXPECT_TRUE(At(CameraPos(), Vector3{4, 1.5f, 0} + GCameraUtil::AngleToOffset({45, 180, 10})));
  goblin->SetPos({6, 0, 0});
  // With the smooth move over, one frame is enough to catch up with the target.
  Step(1, kDt);
  EXPECT_TRUE(At(CameraPos(), Vector3{6, 1.5f, 0} + GCameraUtil::AngleToOffset({45, 180, 10})));
  // A null target is ignored and the current one stays.
  mgr->ChangeTarget(nullptr, 1);
  EXPECT_EQ(mgr->GetTargetObj(), goblin);
}

TEST_F(GGameCameraWorldTest, ZoomingMovesBetweenTheDistancesAndLooksFromTheChestToTheTargetSocket) {
  GMonster* goblin = Goblin({0, 0, 0});
  mgr->ChangeTarget(goblin, 0);
  mgr->SetFieldCameraInfo({30, 0, 8}, {30, 0, 16}, 40, Vector3::zero());
  auto* lookAt = mgr->m_StateCtrl.GetLookAt();
  // The rows run in order on one manager, so the camera isn't reset between them. Distances clamp
  // to 8 and 16. The look height follows the distance: 12 is halfway from 8 to 16, so the height
  // is halfway from 1 to 1.5, which is 1.25.
  struct Case {
    float zoom;
    float distance;
    float lookHeight;
  } cases[] = {{-1000, 8, 1}, {0, 8, 1}, {100, 12, 1.25f}, {1000, 16, 1.5f}};
  for (const Case& c : cases) {
    mgr->Zoom(c.zoom);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(lookAt->m_CurrentInfo.z, c.distance) << c.zoom;
    // The camera is placed from the socket at height 1.5 for every distance; what the zoom shifts
    // is the point looked at.
    EXPECT_TRUE(At(CameraPos(), Vector3{0, 1.5f, 0} + GCameraUtil::AngleToOffset({30, 0, c.distance})));
    EXPECT_TRUE(At(lookAt->GetTargetPos(), {0, c.lookHeight, 0})) << c.zoom;
  }
}

TEST_F(GGameCameraWorldTest, ALookAtModeShowsItsMaxInfoInTheOpenFieldAndItsMinInfoInABattle) {
  // The two infos differ in angle as well as distance, so the result shows clearly which of them
  // was picked.
  mgr->SetFieldCameraInfo({30, 0, 8}, {50, 0, 16}, 40, Vector3::zero());
  EXPECT_EQ(mgr->GetLookatInfo(), (Vector3{30, 0, 8}));
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  mgr->SetFieldCameraInfo({30, 0, 8}, {50, 0, 16}, 40, Vector3::zero());
  EXPECT_EQ(mgr->GetLookatInfo(), (Vector3{50, 0, 16}));
}

TEST_F(GGameCameraWorldTest, TheWatchingCameraOrbitsTheAvatarToKeepTheSecondTargetInView) {
  GMonster* main = Goblin({0, 0, 0});
  GMonster* boss = Goblin({0, 0, 10});
  mgr->ChangeTarget(main, 0);
  WatchCameraInfo info;
  info.TargetObj = boss;
  info.SourceSocket = Type_Socket::WatchCamera;
  info.CameraAngleSpeed = 1;  // the whole way in one frame
  info.CameraDistance = 6;
  mgr->StartWatchingCamera(info);
  Step(2, kDt);  // the zero-time move of the target change shows the mode it started toward, once
  // Behind the main target on the line to the boss, looking at the main target.
  const Vector3 mainPos{0, 1.7f, 0};
  // From (0, 1.7, 0) to (0, 2.2, 10) the direction is about (0, 0.05, 0.999). Six units back along
  // it puts the camera near (0, 1.4, -5.99).
  const Vector3 dir = (Vector3{0, 2.2f, 10} - mainPos).normalized();
  EXPECT_TRUE(At(CameraPos(), mainPos - dir * 6, 2e-3f));
  EXPECT_TRUE(At(camera->transform()->forward(), dir, 2e-3f));

  // The boss straight above: the camera stays at the main object's own height.
  boss->SetPos({0, 30, 0});
  Step(1, kDt);
  // Six units back along a vertical line would put the camera at 1.7 - 6 = -4.3, far below the
  // main target, so this fails if the height limit is lost.
  EXPECT_GE(CameraPos().y, main->GetPos().y - 1e-3f);
}

TEST_F(GGameCameraWorldTest, TheLinkCameraRidesTheCharactersSocketsAndKeepsItAnimated) {
  GMonster* goblin = Goblin({5, 0, 0});
  GGameCameraModeHandle link = mgr->StartLinkCamera(goblin);
  Step(1, kDt);
  // With the monster at x = 5, the camera sits at offset (0, 2, -3) from it and looks at offset
  // (0, 1, 2).
  EXPECT_TRUE(At(CameraPos(), {5, 2, -3}));
  EXPECT_TRUE(At(camera->transform()->forward(), (Vector3{5, 1, 2} - Vector3{5, 2, -3}).normalized()));
  mgr->EndLinkCamera(link, 3);
  EXPECT_TRUE(mgr->m_StateCtrl.IsEqualState(eGameCameraMode::LookAt));  // at once
  const auto calls = ModelCalls(goblin);
  // The culling override has to be switched on at some point and be off as the last recorded call;
  // otherwise the model would keep the override after the link ends.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "CullModeAlwaysOn"), calls.end());
  EXPECT_EQ(calls.back(), "CullModeAlwaysOff");
}

TEST_F(GGameCameraWorldTest, AMonsterEmotionsCameraAnimationEndsWithTheEmotion) {
  GMonster* goblin = SpawnMonster(2002, {0, 0, 0}, 100);  // alive
  UntilModel(goblin);
  mgr->ChangeTarget(goblin, 0);
  auto* model = dynamic_cast<RecordingRes*>(goblin->GetObjectRes()->GetRes());
  // The clip ends, or another state cuts it off.
  for (bool cutOff : {false, true}) {
    SCOPED_TRACE(cutOff ? "cut off" : "clip ended");
    goblin->EmotionAction("Roar", true, false);
    ASSERT_EQ(goblin->GetStateCtrl().GetCurrentStateType(), eMonsterState::Emotion);
    EXPECT_TRUE(mgr->IsCameraAnimationMode());
    // Hit replaces the emotion before its clip is over, so the camera must be released by leaving
    // the state and not just by the clip's end.
    if (cutOff) goblin->GetStateCtrl().Change(eMonsterState::Hit);
    else model->EndClip();
    EXPECT_NE(goblin->GetStateCtrl().GetCurrentStateType(), eMonsterState::Emotion);
    EXPECT_FALSE(mgr->IsCameraAnimationMode());
    EXPECT_TRUE(mgr->m_StateCtrl.IsEqualState(eGameCameraMode::LookAt));
    // Leaves the state that the emotion ended in, so the second round starts from Stand.
    goblin->GetStateCtrl().Change(eMonsterState::Stand);
  }
}

TEST_F(GGameCameraWorldTest, ACameraAnimationSnapsToItsNodeWithItsFieldOfViewAndGivesTheOldOneBack) {
  GMonster* goblin = Goblin({0, 0, 0});
  mgr->ChangeTarget(goblin, 0);
  // Differs from the 33 expected during the animation, so both the change and the restore can be
  // seen.
  mgr->SetFov(50);
  Step(1, kDt);
  auto* other = Goblin({20, 0, 0});
  mgr->ChangeTarget(other, 2);  // a long smooth move, interrupted
  auto* node = engine::GameObject::Create("AnimCamera");
  node->transform()->SetPosition({1, 2, 3});
  // A yaw of 90 turns forward from +z to +x, so one unit ahead of (1, 2, 3) is (2, 2, 3).
  node->transform()->SetEulerAngles({0, 90, 0});
  GGameCameraModeHandle anim = mgr->StartCameraAnimation(goblin, node);
  // No frame has passed since the two-second move began, so it is the animation's start that
  // cancels it.
  EXPECT_FALSE(mgr->m_MoveSmooth.IsStart());
  EXPECT_TRUE(mgr->IsCameraAnimationMode());
  EXPECT_FLOAT_EQ(mgr->GetFov(), 33.0f);
  Step(1, kDt);
  EXPECT_TRUE(At(CameraPos(), {1, 2, 3}));
  EXPECT_TRUE(At(LooksAt(), {2, 2, 3}));
  mgr->EndCameraAnimation(anim);
  EXPECT_FLOAT_EQ(mgr->GetFov(), 50.0f);
  EXPECT_FALSE(mgr->IsCameraAnimationMode());
}

TEST_F(GGameCameraWorldTest, InABattleTheFramingWidensToKeepAMonsterOnScreen) {
  GMonster* avatarStandIn = Goblin({0, 0, 0});
  mgr->ChangeTarget(avatarStandIn, 0);
  // Both ends share the same angles, so the distance alone tells which end is in use.
  mgr->SetFieldCameraInfo({30, 0, 8}, {30, 0, 16}, 40, Vector3::zero());
  auto* lookAt = mgr->m_StateCtrl.GetLookAt();
  m_engine->StepSeconds(3.1f, kDt);  // the first check records a range: with nothing to frame, the nearest
  EXPECT_FLOAT_EQ(lookAt->m_CurrentInfo.z, 8.0f);
  // A monster far to the side, framed from its spawn: off screen, so the camera
  // wants more than the max.
  GMonster* far = Goblin({40, 0, 0});
  // Counts entries instead of just finding one, so a monster registered twice would show up as 2.
  auto framed = [&] {
    int n = 0;
    for (const auto& obj : lookAt->m_SeemsCtrl.m_CheckObjectList) n += obj.Get() == far;
    return n;
  };
  // The test never registers the monster itself; spawning it was enough.
  EXPECT_EQ(framed(), 1);
  m_engine->StepSeconds(3.1f, kDt);  // the next check moves to the last range's upper end, over 1 s
  // The info already holds the destination, 16, while the camera is still on its way, so it can't
  // be read as the present distance.
  EXPECT_FLOAT_EQ(lookAt->m_CurrentInfo.z, 16.0f);
  EXPECT_TRUE(lookAt->m_LerpCameraPos.IsMove());
  // Outlasts the one-second move, so the position can be compared with the final framing.
  m_engine->StepSeconds(1.1f, kDt);
  EXPECT_TRUE(At(CameraPos(), Vector3{0, 1.5f, 0} + GCameraUtil::AngleToOffset({30, 0, 16})));
  mgr->RemoveRangeCheckObject(far);
  EXPECT_EQ(framed(), 0);
}

}  // namespace
