/*
 * Drives the game camera by fixed frames and checks its position after the modes and events have
 * had their turn. A stack of modes gives the basic place from the target and an info of two angles
 * and a distance; a smooth move may ease towards it, and the offsets of running events such as
 * shakes and zoom pulses are added on top. Ending a mode begins the top of the stack again.
 * Requests to switch the camera on or off, the darkening of the world and the light direction are
 * checked through the same manager. The target must be set before the first frame.
 */
#include "presentation/camera/GGameCameraManager.h"

#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "core/GGameSetting.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/anim/CameraPath.h"
#include "engine/render/Shader.h"
#include "masterdata/tables/DBC_Field.h"
#include "presentation/camera/GCameraUtil.h"
#include "presentation/camera/GGameCameraEvent_Shake.h"
#include "presentation/camera/GGameCameraEvent_Weak.h"
#include "core/GLerpVector3.h"
#include "core/GLog.h"
#include "presentation/camera/GGameCameraModeStateLookAt.h"
#include "presentation/camera/GGameCameraModeStateSkillGuide.h"
#include "presentation/rendering/GEnvironmentSetting.h"
#include "world/objects/GObject.h"
#include "startup/GSceneSettingMgr.h"

using engine::Vector3;

namespace {

constexpr float kDt = 0.125f;

// Camera positions come out of sines and eases, so they are compared with a tolerance. The
// assertion below wraps this test and prints both points when it fails.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) { return Vector3::Distance(a, b) < eps; }
::testing::AssertionResult At(const Vector3& actual, const Vector3& expected, float eps = 1e-3f) {
  if (Near(actual, expected, eps)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

class GGameCameraManagerTest : public presentationtest::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    mgr = GGameCameraManager::Get();
    ASSERT_NE(mgr, nullptr);
    camera = mgr->GetCamera();
    ASSERT_NE(camera, nullptr);
    target = engine::GameObject::Create("Target");
    // The target stands at the origin, so until it moves the camera's position equals the offset
    // of the mode.
    mgr->SetTarget(target);
  }
  Vector3 CameraPos() const { return camera->transform()->position(); }
  Vector3 Forward() const { return camera->transform()->forward(); }
  GGameCameraManager* mgr = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* target = nullptr;
};

// An info is the pitch, the yaw and the distance. The start is the distance straight back along
// -z, then turned: (45, 0, 10) gives y = 10 * sin 45 = 7.071 and z = -7.071. A yaw of 90 turns (0,
// 0, -5) into (-5, 0, 0), and a pitch of 90 puts the camera straight above.
TEST(GCameraUtilTest, AnInfoTurnsTheDistanceBehindTheTargetByItsAngles) {
  const float h = 7.0710678f;
  struct Case {
    Vector3 info, offset;
  } cases[] = {
      {{45, 0, 10}, {0, h, -h}},   // behind on the -z side, raised, looking down at 45°
      {{45, 180, 10}, {0, h, h}},  // the manager's first info
      {{0, 90, 5}, {-5, 0, 0}},
      {{90, 0, 2}, {0, 2, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(At(GCameraUtil::AngleToOffset(c.info), c.offset)) << c.info.x << "," << c.info.y;
    // Turning does not change the length, so the offset is as long as the info's distance.
    EXPECT_NEAR(GCameraUtil::AngleToOffset(c.info).magnitude(), c.info.z, 1e-4f);
  }
}

TEST_F(GGameCameraManagerTest, ItStartsInTheLookAtModeItNeverEndsAndPlacesTheCameraEveryLateFrame) {
  EXPECT_TRUE(mgr->m_StateCtrl.IsEqualState(eGameCameraMode::LookAt));
  ASSERT_EQ(mgr->m_StateCtrl.m_ModeStack.size(), 1u);
  EXPECT_EQ(mgr->m_StateCtrl.GetLookAtInfoMin(), (Vector3{45, 180, 10}));
  EXPECT_EQ(mgr->m_StateCtrl.GetLookAtInfoMax(), (Vector3{90, 360, 20}));
  EXPECT_TRUE(mgr->IsEanbleCamera());
  Step(1, kDt);
  // No game mode: the min info.
  EXPECT_TRUE(At(CameraPos(), GCameraUtil::AngleToOffset({45, 180, 10})));
  EXPECT_TRUE(At(Forward(), (Vector3::zero() - CameraPos()).normalized()));
  target->transform()->SetPosition({3, 0, 4});
  Step(1, kDt);
  EXPECT_TRUE(At(CameraPos(), Vector3{3, 0, 4} + GCameraUtil::AngleToOffset({45, 180, 10})));
  // With updates off the camera is not placed any more, so it stays with the target's former place
  // (3, 0, 4).
  mgr->SetUpdate(false);
  target->transform()->SetPosition({9, 0, 9});
  Step(1, kDt);
  EXPECT_TRUE(At(CameraPos(), Vector3{3, 0, 4} + GCameraUtil::AngleToOffset({45, 180, 10})));
}

// Each setter has one request: sending again replaces it and makes it the newest, and withdrawing
// removes it. The lowest order number wins, whatever the higher ones say. The manager's own
// request at 200 keeps the camera on when no other is left.
TEST_F(GGameCameraManagerTest, TheLowestOrderDecidesAndTheNewestAmongEqualOrders) {
  auto* windows = engine::GameObject::Create("GUIMgr");
  auto* cutScene = engine::GameObject::Create("CutScene");
  auto* coveringWindow = engine::GameObject::Create("Window");
  auto* characterSelect = engine::GameObject::Create("CharacterSelect");
  struct Step_ {
    engine::GameObject* setter;
    int order;  // -1: the setter withdraws
    bool on;
    bool expected;
  } steps[] = {
      {windows, 100, true, true},          {cutScene, 50, false, false},  // a cut scene turns it off
      {coveringWindow, 50, true, true},    // a newer request of equal order decides
      {cutScene, 50, false, false},        // sent again, the cut scene's is the newer
      {cutScene, -1, false, true},         {characterSelect, 0, false, false},
      {characterSelect, -1, false, true},  {windows, 100, false, true},  // the window request under 50
      {coveringWindow, -1, false, false},  {windows, -1, false, true},   // only the manager's 200 is left
  };
  for (const Step_& s : steps) {
    // The order of -1 is a mark of this table and is never sent to the manager.
    if (s.order < 0)
      mgr->RestoreCameraStete(s.setter);
    else
      mgr->SetEnableCamera(s.on, s.setter, s.order);
    Step(1, kDt);
    EXPECT_EQ(mgr->IsEanbleCamera(), s.expected) << s.setter->GetName() << " " << s.order;
  }
  m_console->Clear();
  // The warning belongs to a log type, which is switched on here so that the line reaches the
  // console.
  GLog::Get()->AddType(eGLog::UIWarnning);
  mgr->SetEnableCamera(false, nullptr, 0);
  // A request without a setter could not be withdrawn later, so it is dropped, although its order
  // of 0 would have won.
  EXPECT_TRUE(mgr->IsEanbleCamera());
  EXPECT_TRUE(m_console->Contains("GGameCameraManager::SetEnableCamera Function is requires Setter Parameter."));
}

TEST_F(GGameCameraManagerTest, TheFieldsLookAtModeReplacesTheLastOneAndSetsTheFieldOfView) {
  DBC_Field field{};
  field.LookAtAngleXMin = 30;
  field.LookAtAngleYMin = 0;
  field.LookAtDistanceMin = 8;
  field.LookAtAngleXMax = 50;
  field.LookAtAngleYMax = 0;
  field.LookAtDistanceMax = 16;
  field.LookAtOffSetY = 1;
  field.LookAtFov = 40;
  mgr->SetFieldCameraInfo(&field);
  mgr->SetFieldCameraInfo(&field);
  // The two entries are the base look-at mode and one field mode. The second call replaced the
  // first field mode and did not stack another.
  EXPECT_EQ(mgr->m_StateCtrl.m_ModeStack.size(), 2u);
  EXPECT_FLOAT_EQ(mgr->GetFov(), 40.0f);
  Step(1, kDt);
  EXPECT_TRUE(At(CameraPos(), GCameraUtil::AngleToOffset({30, 0, 8})));  // a battle shows the min info
  // The field's height offset of 1 raises the point the camera looks at, while the camera's own
  // place stays as the info gives it.
  EXPECT_TRUE(At(Forward(), (Vector3{0, 1, 0} - CameraPos()).normalized()));
}

TEST_F(GGameCameraManagerTest, ASmoothMoveEasesTowardTheModeAndPausesWhileAShakeRuns) {
  Step(1, kDt);
  const Vector3 start = CameraPos();
  auto* other = engine::GameObject::Create("Other");
  other->transform()->SetPosition({10, 0, 0});
  mgr->SetTarget(other);
  mgr->StartSmoothMove(start, Vector3::zero(), 1.0f);
  Step(4, kDt);  // half way: the in-out ease is 0.5 there
  // The new target's place plus the min info: this is where the mode itself would put the camera
  // without the smooth move.
  const Vector3 dest = Vector3{10, 0, 0} + GCameraUtil::AngleToOffset({45, 180, 10});
  EXPECT_TRUE(At(CameraPos(), Vector3::Lerp(start, dest, 0.5f)));

  mgr->StartEventActionWeak(0, 0);  // a pulse of no offset still pauses the move
  Step(2, kDt);
  EXPECT_TRUE(At(CameraPos(), dest));  // the mode's own positions while events run
  mgr->EndEventActionWeak(0);
  Step(1, kDt);  // the pulse ends
  EXPECT_TRUE(mgr->m_Events.empty());
  Step(1, kDt);  // the move goes on from where it stood: 5 of 8 steps
  // The clock stood at 4 of 8 frames while the pulse ran and now stands at 5, or 0.625. The in-out
  // ease gives 1 - 2 * 0.375 * 0.375 = 0.71875. Had the move gone on during the pulse, it would be
  // nearly over.
  EXPECT_TRUE(At(CameraPos(), Vector3::Lerp(start, dest, 0.71875f)));
  Step(4, kDt);
  EXPECT_FALSE(mgr->m_MoveSmooth.IsStart());
  EXPECT_TRUE(At(CameraPos(), dest));
}

TEST_F(GGameCameraManagerTest, EndingAModeBeginsTheTopModeAgainWithItsOwnData) {
  GGameCameraModeHandle a = mgr->StartSkillGuide(1.0f);
  Step(2, kDt);
  auto* path = engine::GameObject::Create("Path")->AddComponent<engine::CameraPath>();
  // The path runs along x at height 3, so its point nearest to the target at the origin is (0, 3,
  // -5). The offset (0, 1, 0) lifts both that point and the point looked at.
  path->points = {{-5, 3, -5}, {5, 3, -5}};
  path->interpolation = engine::PathInterpolation::Linear;
  GGameCameraModeHandle b = mgr->StartCameraPath(path, {0, 1, 0}, 0);
  // The ended mode lies below the top of the stack. It is taken out, and the top one is begun
  // again with the path and offset it was started with.
  mgr->m_StateCtrl.ModeEnd(a);  // B stays current, begun again
  EXPECT_TRUE(mgr->m_StateCtrl.IsEqualState(eGameCameraMode::PathCamera));
  ASSERT_EQ(mgr->m_StateCtrl.m_ModeStack.size(), 2u);
  EXPECT_EQ(mgr->m_StateCtrl.m_ModeStack.back(), b);
  Step(1, kDt);
  EXPECT_TRUE(At(CameraPos(), {0, 4, -5}));  // the path point nearest the target, lifted
  EXPECT_TRUE(At(Forward(), (Vector3{0, 1, 0} - Vector3{0, 4, -5}).normalized()));

  // The skill guide again, ended twice: the second end removes nothing and
  // begins the top (the base look-at) again.
  mgr->m_StateCtrl.ModeEnd(b);
  GGameCameraModeHandle guide = mgr->StartSkillGuide(0.5f);
  mgr->EndSkillGuide(guide, 5);
  mgr->EndSkillGuide(guide, 5);
  EXPECT_TRUE(mgr->m_StateCtrl.IsEqualState(eGameCameraMode::LookAt));
  Step(1, kDt);  // back at once: the fade time is not used
  EXPECT_TRUE(At(CameraPos(), GCameraUtil::AngleToOffset({45, 180, 10})));

  m_console->Clear();
  // The base mode must stay on the stack, since the camera would otherwise have no mode to go back
  // to. Ending it is refused with a log line, and so is a null handle.
  mgr->m_StateCtrl.ModeEnd(mgr->m_StateCtrl.m_ModeStack.front());  // the last handle: its mode stays
  EXPECT_TRUE(mgr->m_StateCtrl.IsEqualState(eGameCameraMode::LookAt));
  EXPECT_TRUE(m_console->Contains("ModeEnd fail. m_ModeStack empty. LookAt"));
  mgr->m_StateCtrl.ModeEnd(nullptr);
  EXPECT_TRUE(m_console->Contains("ModeEnd fail. endModeInfo is null"));
}

TEST_F(GGameCameraManagerTest, TheSkillGuideEasesFromTheCurrentInfoToTheMaxAndHolds) {
  GGameCameraModeHandle guide = mgr->StartSkillGuide(0.5f);
  // The state object is kept by the controller, so the pointer is still good after the guide has
  // ended, and its state can be read below.
  auto* state = mgr->m_StateCtrl.GetCurrentState<GGameCameraModeStateSkillGuide>();
  ASSERT_NE(state, nullptr);
  Step(2, kDt);  // 0.25 s: half way
  // Half way the ease is 0.5 as well, so the info is (67.5, 270, 15). The angles and the distance
  // are blended first and turned into an offset afterwards, so the camera swings round the target
  // and does not cut straight across.
  EXPECT_TRUE(At(state->m_CameraPosOffset, Vector3::Lerp({45, 180, 10}, {90, 360, 20}, 0.5f)));
  EXPECT_TRUE(At(CameraPos(), GCameraUtil::AngleToOffset(state->m_CameraPosOffset)));
  Step(2, kDt);
  EXPECT_EQ(state->m_State, GGameCameraModeStateSkillGuide::State::Loop);
  EXPECT_EQ(state->m_CameraPosOffset, (Vector3{90, 360, 20}));
  mgr->EndSkillGuide(guide, 1);
  EXPECT_EQ(state->m_State, GGameCameraModeStateSkillGuide::State::None);
}

TEST_F(GGameCameraManagerTest, ShakesJumpToANewCornerEachVibratoStepAndFallToZero) {
  Step(1, kDt);
  const Vector3 rest = CameraPos();
  const float dt = 0.004f;  // just over the 3.75 ms of a vibrato step: one corner per frame
  // A vibrato step is the duration divided by the vibrato: 0.15 / 40 = 0.00375 s. The strength is
  // divided by 0.65 beforehand because the look-at mode multiplies it by that at the minimum
  // distance.
  mgr->EventActionShake(0.15f, {0.15f / 0.65f, 0.15f / 0.65f, 0}, 40, 0);  // 0.15 once the look-at mode's 0.65 applies
  // The zigzag visits (-x, -y), (+x, -y), (-x, +y), (+x, +y) and repeats.
  const float signs[][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, -1}};
  for (int i = 0; i < 5; ++i) {
    Step(1, dt);
    // The strength falls in a straight line to zero at the end of the duration. After the first
    // frame it is 1 - 0.004 / 0.15 = 0.973, so the offset is about 0.146 on both axes.
    const float k = 1.0f - dt * static_cast<float>(i + 1) / 0.15f;
    EXPECT_TRUE(At(CameraPos() - rest, {signs[i][0] * 0.15f * k, signs[i][1] * 0.15f * k, 0}, 1e-4f)) << i;
  }
  // Together with the five frames before, this makes 0.18 s, which is past the duration of 0.15.
  Step(40, dt);
  EXPECT_TRUE(mgr->m_Events.empty());
  EXPECT_TRUE(At(CameraPos(), rest));

  // A zoom-only strength needs a positive z: the shake runs with no offset.
  mgr->EventActionShake(0.15f, {0, 0, -1}, 40, 0);
  Step(1, dt);
  EXPECT_TRUE(At(CameraPos(), rest));
  EXPECT_EQ(mgr->m_Events.size(), 1u);
}

TEST_F(GGameCameraManagerTest, WithoutAModeTheCameraStaysWhereItWasPlacedThroughAShake) {
  Step(1, kDt);
  const Vector3 rest = CameraPos();
  mgr->Reset();  // a game mode ended: no mode until the next field
  mgr->EventActionShake(1, {0.5f, 0.5f, 0}, 100, 0);
  // Two seconds cover the whole shake of 1 s. With no mode to place the camera anew, the shake's
  // offsets must not pile up on its position.
  Step(16, kDt);
  EXPECT_TRUE(mgr->m_Events.empty());
  EXPECT_TRUE(At(CameraPos(), rest));
}

TEST_F(GGameCameraManagerTest, InTheLookAtModeAShakeGrowsWithTheDistanceOverTheMinimum) {
  auto* lookAt = mgr->m_StateCtrl.GetLookAt();
  lookAt->ChangeInfo({45, 180, 20}, false);  // twice the minimum distance
  mgr->EventActionShake(0.15f, {1, 0, 0}, 1, 0);
  auto* shake = dynamic_cast<GGameCameraEvent_Shake*>(mgr->m_Events.back().get());
  ASSERT_NE(shake, nullptr);
  // The info's distance of 20 is twice the minimum of 10, and 2 * 0.65 * 1 gives 1.3.
  EXPECT_NEAR(shake->m_Shake.m_Strength.x, 1.3f, 1e-5f);
}

TEST_F(GGameCameraManagerTest, EventOffsetsAddUpAndRemovingShakesLeavesZoomPulses) {
  Step(1, kDt);
  const Vector3 rest = CameraPos();
  mgr->StartEventActionWeak(0.5f, 0.5f);
  mgr->EventActionShake(10, {0, 1 / 0.65f, 0}, 10000, 0);
  mgr->EventActionShake(10, {0, 2 / 0.65f, 0}, 10000, 0);
  // The camera looks at the target at the origin, so the way to it is the negative of its own
  // position.
  const Vector3 pulse = (Vector3::zero() - rest) * 0.5f;  // half the way to the target
  Step(4, kDt);                                            // the pulse holds its full offset now
  const Vector3 shaken = CameraPos() - rest - pulse;
  // The shakes have strengths 1 and 2 after the factor of 0.65, and at 0.5 of 10 s the fall-off is
  // 0.95: 3 * 0.95 = 2.85. The sign depends on the corner reached, so only the size is compared.
  EXPECT_NEAR(std::fabs(shaken.y), 3.0f * (1.0f - 0.5f / 10.0f), 1e-3f);
  // Only the shakes are taken out of the event list. The pulse is an event of another type and
  // keeps its offset.
  mgr->RemoveShakeEvent();
  Step(1, kDt);
  EXPECT_TRUE(At(CameraPos(), rest + pulse));
  ASSERT_EQ(mgr->m_Events.size(), 1u);

  // Ended during its hold it eases back to nothing and finishes.
  mgr->EndEventActionWeak(0.5f);
  Step(2, kDt);
  // Two of the four frames of the fade have passed, and the ease is at 0.5 there.
  EXPECT_TRUE(At(CameraPos(), rest + pulse * 0.5f));
  Step(2, kDt);
  EXPECT_TRUE(At(CameraPos(), rest));
  EXPECT_TRUE(mgr->m_Events.empty());
}

TEST_F(GGameCameraManagerTest, AZoomPulseEndedWhileZoomingInEasesBackFromItsFullOffset) {
  Step(1, kDt);
  const Vector3 rest = CameraPos();
  mgr->StartEventActionWeak(0.5f, 1.0f);
  Step(1, kDt);
  auto* pulse = dynamic_cast<GGameCameraEvent_Weak*>(mgr->m_Events.back().get());
  ASSERT_NE(pulse, nullptr);
  mgr->EndEventActionWeak(1.0f);
  Step(1, kDt);  // 1/8 of the way out from the full offset
  const float k = GLerpVector3::Ease(GLerpVector3::EaseType::EaseInOutQuad, kDt, 1.0f);
  // At 1/8 of the time the ease is 2 / 64 = 0.03125, so nearly 97 percent of the full offset is
  // left. The way back starts from the full offset, even though the zoom-in had barely begun when
  // it was ended.
  EXPECT_TRUE(At(CameraPos() - rest, pulse->m_MovePos * (1.0f - k)));
}

TEST_F(GGameCameraManagerTest, TheBlackModeFadesTheWorldOnlyWhileTheBlurSettingIsOn) {
  engine::Shader::SetGlobalFloat("_AdumbrateWorld", 1);
  // With the setting off the start must not touch the global, which stays at the 1 set above.
  GGameSetting::Current().m_Blur = false;
  mgr->StartBlackMode(engine::Color::white(), {0, 0, 0, 0.2f}, 0.5f);
  Step(4, kDt);
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_AdumbrateWorld"), 1.0f);

  GGameSetting::Current().m_Blur = true;
  mgr->StartBlackMode(engine::Color::white(), {0, 0, 0, 0.2f}, 0.5f);
  Step(2, kDt);  // half way: 0.6
  // The fade runs from 1 to the colour's alpha of 0.2, so half way it stands at 0.6. Ending it
  // there goes from 0.6 back to 1, which is 0.8 after half the time.
  EXPECT_NEAR(engine::Shader::GetGlobalFloat("_AdumbrateWorld"), 0.6f, 1e-5f);
  mgr->EndBlackMode();  // back from where it stands, over the same time
  Step(2, kDt);
  EXPECT_NEAR(engine::Shader::GetGlobalFloat("_AdumbrateWorld"), 0.8f, 1e-5f);
  Step(2, kDt);
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_AdumbrateWorld"), 1.0f);

  mgr->StartBlackMode(engine::Color::white(), {0, 0, 0, 0}, 0.25f);
  Step(2, kDt);
  mgr->Reset();  // at once, but the dark colour is kept for the next start
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_AdumbrateWorld"), 1.0f);
  mgr->StartBlackMode(engine::Color::white(), {0, 0, 0, 1}, 0.5f);
  Step(1, kDt);
  // The fade starts from the kept alpha of 0 and not from the global's 1. One of four frames
  // towards 1 gives 0.25.
  EXPECT_NEAR(engine::Shader::GetGlobalFloat("_AdumbrateWorld"), 0.25f, 1e-5f);
}

TEST_F(GGameCameraManagerTest, TheLightDirectionTurnsTheEnvironmentsDirectionWithTheCamera) {
  engine::Shader::SetGlobalVector("GLightDirection", {9, 9, 9, 9});
  Step(1, kDt);
  EXPECT_EQ(engine::Shader::GetGlobalVector("GLightDirection"), (engine::Vector4{9, 9, 9, 9}));  // no environment

  auto* environment = engine::GameObject::Create("Env")->AddComponent<GEnvironmentSetting>();
  GSceneSettingMgr::Get()->SetSceneEnvironment();
  ASSERT_EQ(GSceneSettingMgr::Get()->GetCurrentSettting(), environment);
  // A zero direction cannot be turned, so the camera's own forward direction is used in its place.
  environment->GCharacterLightDirection = Vector3::zero();
  Step(1, kDt);
  const Vector3 f = Forward();
  EXPECT_TRUE(At(Vector3{engine::Shader::GetGlobalVector("GLightDirection").x,
                         engine::Shader::GetGlobalVector("GLightDirection").y,
                         engine::Shader::GetGlobalVector("GLightDirection").z},
                 f));
  environment->GCharacterLightDirection = {1, 0, 0};
  Step(1, kDt);
  // The direction is given relative to the camera, so the expected value is the same vector turned
  // by the camera's rotation.
  const Vector3 turned = camera->transform()->rotation() * Vector3{1, 0, 0};
  const engine::Vector4 light = engine::Shader::GetGlobalVector("GLightDirection");
  EXPECT_TRUE(At({light.x, light.y, light.z}, turned));
  EXPECT_EQ(light.w, 0.0f);

  // The target serves only as the setter here. Its order of 0 beats the manager's own 200, so the
  // camera goes off.
  mgr->SetEnableCamera(false, target, 0);  // a disabled camera keeps the last value
  environment->GCharacterLightDirection = {0, 0, -1};
  Step(1, kDt);
  EXPECT_EQ(engine::Shader::GetGlobalVector("GLightDirection"), light);
}

}  // namespace

namespace {

TEST_F(GGameCameraManagerTest, TheWantedDistanceSnapsToTheUpperEndOfOneRange) {
  GCameraMonsterSeemsCtrl seems;
  seems.SetInfo({30, 0, 8}, {30, 0, 16});
  ASSERT_EQ(seems.m_ListRangeInfo.size(), 5u);  // (0, 8], (8, 10], (10, 12], (12, 14], (14, 16]
  // Without an object to keep in view there is no wanted distance, so no range is answered.
  EXPECT_FALSE(seems.FindRangeInfo(1).has_value());  // nothing to frame
  auto* monster = engine::GameObject::Create("Monster")->AddComponent<GObject>();
  seems.AddRangeCheckObject(monster);
  seems.AddRangeCheckObject(monster);  // twice: counted twice, the maximum unchanged
  mgr->m_StateCtrl.GetLookAt()->ChangeInfo({30, 0, 10}, false);
  // The current distance is 10. A ratio of 0.9 keeps the range that ends at 10, and 0.95 already
  // needs the next one, up to 12. A ratio of 2 goes beyond the last range and is held at 16, while
  // 0.5 falls into the first and gives 8.
  const std::pair<float, float> cases[] = {{0.95f, 12}, {2.0f, 16}, {0.5f, 8}, {0.9f, 10}};
  for (auto [ratio, upper] : cases) {
    auto range = seems.FindRangeInfo(ratio);
    ASSERT_TRUE(range.has_value()) << ratio;
    EXPECT_FLOAT_EQ(seems.m_ListRangeInfo[*range].m_Max.z, upper) << ratio;
  }
  GCameraMonsterSeemsCtrl idle;
  idle.Create();
  // Equal min and max leave nothing to divide into ranges, so the list is empty and Update has
  // nothing to change, however much time has passed.
  idle.SetInfo({30, 0, 8}, {30, 0, 8});
  m_engine->StepSeconds(4, kDt);
  EXPECT_FALSE(idle.Update());
  EXPECT_TRUE(idle.m_ListRangeInfo.empty());
}

TEST_F(GGameCameraManagerTest, AZoomShakeMovesAlongTheLineOfSightAwayFirstThenTowardTheTarget) {
  Step(1, kDt);
  const Vector3 rest = CameraPos();
  // A shake with only z strength moves along this line. A negative factor leads away from the
  // target and a positive one towards it.
  const Vector3 sight = (target->transform()->position() - rest).normalized();
  const float dt = 0.004f;
  mgr->EventActionShake(0.15f, {0, 0, 0.15f / 0.65f}, 40, 0);  // 0.15 along the line of sight
  for (int i = 0; i < 4; ++i) {
    Step(1, dt);
    const float k = 1.0f - dt * static_cast<float>(i + 1) / 0.15f;
    // Even steps go away from the target and odd ones towards it, with the same straight fall-off
    // as the sideways shake.
    const float toward = (i % 2 == 0 ? -1.0f : 1.0f) * 0.15f * k;
    EXPECT_TRUE(At(CameraPos() - rest, sight * toward, 1e-4f)) << i;
  }
}

TEST_F(GGameCameraManagerTest, AShakeWithoutVibratoHoldsStillForItsDurationAndEnds) {
  Step(1, kDt);
  const Vector3 rest = CameraPos();
  // A vibrato of 0 gives no corners to visit, so the camera does not move. The event still lives
  // for its 0.5 s, which is four frames, and anything that waits for events to end has to wait
  // that long.
  mgr->EventActionShake(0.5f, {1, 1, 1}, 0, 0);
  for (int i = 0; i < 3; ++i) {
    Step(1, kDt);
    EXPECT_TRUE(At(CameraPos(), rest)) << i;
    EXPECT_EQ(mgr->m_Events.size(), 1u) << i;
  }
  Step(1, kDt);  // 0.5 s: over
  EXPECT_TRUE(mgr->m_Events.empty());
  EXPECT_TRUE(At(CameraPos(), rest));
}

TEST_F(GGameCameraManagerTest, AZoomPulseWithoutZoomInTimeIsAtItsFullOffsetOnItsFirstFrame) {
  Step(1, kDt);
  const Vector3 rest = CameraPos();
  mgr->StartEventActionWeak(0.5f, 0);
  auto* pulse = dynamic_cast<GGameCameraEvent_Weak*>(mgr->m_Events.back().get());
  ASSERT_NE(pulse, nullptr);
  // The zoom-in time is 0, so its end is reached before any time has passed. Progress must not be
  // taken from time divided by duration here, as both are zero.
  Step(1, 0.0f);  // even a frame without time passing reaches it
  EXPECT_EQ(pulse->m_CurrentState, GGameCameraEvent_Weak::State::ShowTime);
  EXPECT_TRUE(At(CameraPos(), rest + pulse->m_MovePos));
  Step(1, kDt);
  EXPECT_EQ(pulse->m_CurrentState, GGameCameraEvent_Weak::State::ShowTime);
  EXPECT_TRUE(At(CameraPos(), rest + pulse->m_MovePos));
  EXPECT_TRUE(At(pulse->m_MovePos, (target->transform()->position() - rest) * 0.5f));
  // Ended without fade time: back at once.
  mgr->EndEventActionWeak(0);
  // The fade time is 0 as well, so one frame without time is enough to drop the offset and remove
  // the event.
  Step(1, 0.0f);
  EXPECT_TRUE(At(CameraPos(), rest));
  EXPECT_TRUE(mgr->m_Events.empty());
}

}  // namespace
