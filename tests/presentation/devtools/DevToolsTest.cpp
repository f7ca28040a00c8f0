// Developer tools: the field tester's start outside a game mode (and its
// retreat inside one), and the character light trigger's colour blend.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/devtools/GFieldTester.h"
#include "presentation/devtools/GTestCharacterLight.h"
#include "presentation/rendering/GEnvironmentSetting.h"
#include "support/GameCamera.h"
#include "support/InstantModes.h"
#include "support/WorldFixture.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"

namespace {

using engine::Vector2;

class DevToolsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    m_camera = testsupport::MakeGameCamera();
    // A fatal failure here keeps the test body from running, so the tests can use m_camera without
    // checking it.
    ASSERT_NE(m_camera, nullptr);
  }
  void TearDown() override {
    // The flag is static and outlives the tester, so it is cleared here to keep one test's start
    // from showing up in the next.
    GFieldTester::IsFieldStartRun = false;
    WorldTest::TearDown();
  }
  GGameCameraManager* m_camera = nullptr;
  testsupport::GameCameraView m_view;
};

// Follows one tester through its life: the start, the first applied camera values, an idle frame,
// a changed field and the disabling. The steps build on each other, so their order matters.
TEST_F(DevToolsTest, TheFieldTesterStartsOutsideAGameModeAndAppliesTheCameraOnItsFirstFrame) {
  auto* tester = engine::GameObject::Create("FieldTester")->AddComponent<GFieldTester>();
  Step();
  EXPECT_TRUE(GFieldTester::IsFieldStartRun);
  EXPECT_TRUE(tester->m_isStart);
  // Enabled on its behalf (order 50); the field camera's values applied at once.
  ASSERT_TRUE(m_view.RequestOf(tester->gameObject()).has_value());
  EXPECT_TRUE(m_view.RequestOf(tester->gameObject())->enable);
  EXPECT_EQ(m_view.RequestOf(tester->gameObject())->order, 50);
  Step();
  // The handle is kept to compare identities later: the same handle means nothing was applied
  // again, a different one means the values were applied anew.
  GGameCameraModeHandle applied = m_camera->m_FieldCameraInfo;
  ASSERT_NE(applied, nullptr);
  EXPECT_FLOAT_EQ(m_camera->GetFov(), 60);
  EXPECT_FLOAT_EQ(std::any_cast<const GGameCameraLookAtData&>(applied->m_CustomData).m_Min.x, 45);
  Step();  // nothing changed: nothing applied
  EXPECT_EQ(m_camera->m_FieldCameraInfo, applied);
  tester->m_CameraFov = 50;
  Step();
  EXPECT_NE(m_camera->m_FieldCameraInfo, applied);
  EXPECT_FLOAT_EQ(m_camera->GetFov(), 50);
  // Disabling withdraws the camera request and clears the static flag at once, which is why no
  // step comes before the two checks.
  tester->SetEnabled(false);
  EXPECT_FALSE(m_view.RequestOf(tester->gameObject()).has_value());
  EXPECT_FALSE(GFieldTester::IsFieldStartRun);
}

TEST_F(DevToolsTest, InAGameModeTheFieldTesterRemovesItselfBeforeDoingAnything) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  // The tester destroys itself during the steps, so it is held through a Ref that can report this;
  // a raw pointer would dangle.
  engine::Ref<GFieldTester> tester = engine::GameObject::Create("FieldTester")->AddComponent<GFieldTester>();
  Step(2);
  EXPECT_TRUE(tester.IsNull());
  EXPECT_FALSE(GFieldTester::IsFieldStartRun);
}

TEST_F(DevToolsTest, TheCharacterLightBlendsTowardsItsColourAtTheCentre) {
  auto data = std::make_shared<GPlayerData>();
  data->ObjectId = ObjectGuid(7u, HighId::Player).Full;
  data->Job = 1;
  GAvatar* avatar = GObjectMgr::Get()->CreateAvatar(data->ObjectId, data);
  ASSERT_NE(avatar, nullptr);
  auto* env = engine::GameObject::Create("Env")->AddComponent<GEnvironmentSetting>();
  // Starting from black and blending towards white makes the red channel equal to the blend
  // weight, so the check below can read the weight directly.
  env->CharacterAmbientColor = engine::Color(0, 0, 0, 1);
  auto* go = engine::GameObject::Create("Light");
  auto* sphere = go->AddComponent<engine::SphereCollider>();
  sphere->radius = 4;
  auto* light = go->AddComponent<GTestCharacterLight>();
  light->m_EnvSetting = env;
  light->m_SphereCollider = sphere;
  light->m_LightColor = engine::Color(1, 1, 1, 1);
  // The trigger callbacks are called directly, so the test does not depend on physics finding an
  // overlap.
  light->OnTriggerEnter(nullptr);
  avatar->SetPos({1, 0, 0});  // a quarter of the radius from the centre
  Step();
  // The light sits at the origin and the avatar 1 away with a radius of 4, so the weight is 1 -
  // 1/4 = 0.75.
  EXPECT_NEAR(env->CharacterAmbientColor.r, 0.75f, 1e-4);
  // Leaving puts the black ambient colour back without waiting for a frame, and the stored source
  // colour reads white afterwards.
  light->OnTriggerExit(nullptr);
  EXPECT_EQ(env->CharacterAmbientColor, engine::Color(0, 0, 0, 1));
  EXPECT_EQ(light->m_SourceColor, engine::Color::white());
}

}  // namespace
