// The scene camera components: the 16:9 bars, the orthographic sizing by a
// design resolution, the lobby's light direction and the camera sway.

#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Shader.h"
#include "presentation/camera/GCameraResolution.h"
#include "presentation/camera/GLobbyCameraManager.h"
#include "presentation/camera/GMultiScaleCamera.h"
#include "presentation/camera/TrainCameraShake.h"
#include "presentation/rendering/GEnvironmentSetting.h"

using engine::Vector3;

namespace {

// Screen size and shader globals are static and not tied to an object, so tests that depend on a
// starting value write it first.
class GCameraComponentsTest : public presentationtest::PresentationTest {
 protected:
  // With main set, the object gets its tag before the camera is added. The scaling test relies on
  // the tag, since it hands its scalers no camera.
  static engine::Camera* NewCamera(const char* name, bool main = false) {
    auto* go = engine::GameObject::Create(name);
    if (main) go->SetTag("MainCamera");
    return go->AddComponent<engine::Camera>();
  }
  static Vector3 LightDirection() {
    const engine::Vector4 v = engine::Shader::GetGlobalVector("GLightDirection");
    return {v.x, v.y, v.z};
  }
};

TEST_F(GCameraComponentsTest, EveryCameraDrawsIntoTheScreensCentred16By9Part) {
  // The rectangles are fractions of the screen. At 2960 x 1440 the 16:9 part is 1440 * 16 / 9 =
  // 2560 pixels wide, which leaves 400, so one bar is 200 / 2960 = 12.5 / 185. At 1024 x 768 the
  // part is 576 high, so one bar is 96 / 768 = 0.125.
  struct Case {
    int width, height;
    engine::Rect rect;
  } cases[] = {
      {2960, 1440, {12.5f / 185.0f, 0, 1 - 25.0f / 185.0f, 1}},  // wider: bars left and right
      {1024, 768, {0, 0.125f, 1, 0.75f}},                        // taller: bars top and bottom
      {1280, 720, {0, 0, 1, 1}},
  };
  engine::Camera* a = NewCamera("A");
  engine::Camera* b = NewCamera("B");
  GCameraResolution* resolution = GCameraResolution::Get();
  ASSERT_NE(resolution, nullptr);
  EXPECT_EQ(GCameraResolution::Get(), resolution);
  EXPECT_EQ(resolution->gameObject()->GetName(), "GCameraResolution");
  for (const Case& c : cases) {
    // This sets the screen size alone; the component's method of the same name then lays out the
    // cameras.
    engine::Screen::SetResolution(c.width, c.height);
    // Camera b is not reset and still has the rectangle of the case before, so two different
    // starting points have to give the same result.
    a->rect = engine::Rect(0.2f, 0.2f, 0.5f, 0.5f);  // put back to the full screen first
    resolution->SetResolution();
    for (engine::Camera* cam : {a, b}) {
      EXPECT_NEAR(cam->rect.x, c.rect.x, 1e-4f) << c.width;
      EXPECT_NEAR(cam->rect.y, c.rect.y, 1e-4f) << c.width;
      EXPECT_NEAR(cam->rect.width, c.rect.width, 1e-4f) << c.width;
      EXPECT_NEAR(cam->rect.height, c.rect.height, 1e-4f) << c.width;
      EXPECT_NEAR(cam->aspect(), 16.0f / 9.0f, 1e-5f);
    }
  }
}

TEST_F(GCameraComponentsTest, TheResolutionComponentLetsTheScreenTurnBetweenTheLandscapes) {
  GCameraResolution::Get();
  // One frame passes before the checks, so settings made when the component starts count too.
  Step();
  EXPECT_TRUE(engine::Screen::autorotateToLandscapeLeft());
  EXPECT_TRUE(engine::Screen::autorotateToLandscapeRight());
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::AutoRotation);
}

TEST_F(GCameraComponentsTest, TheMainOrthographicCameraIsSizedByTheScalePolicy) {
  using P = GMultiScaleCamera::ScalePolicy;
  // Design 1280 x 720 at 100 pixels per unit (d = 3.6, a = 16:9) on a 4:3 screen.
  struct Case {
    P policy;
    float size;
    bool aspectSet;
  } cases[] = {
      {P::SHOW_ALL, 5.0f, false},  {P::EXACT_FIT, 3.6f, true}, {P::FIXED_WIDTH, 4.8f, false},
      {P::FIXED_HEIGHT, 3.6f, false}, {P::NO_BORDER, 3.6f, false}, {P::STRETCH, 3.6f, true},
      {static_cast<P>(9), 0.0f, false},
  };
  engine::Screen::SetResolution(1024, 768);
  engine::Camera* main = NewCamera("Main", true);
  // The design half height d is 720 / 100 / 2 = 3.6. On this screen a / r is (16 / 9) / (4 / 3) =
  // 4 / 3, so FIXED_WIDTH needs 4.8 to keep the design width in view. SHOW_ALL leaves the 5.0 set
  // beforehand, and a value outside the enum gives size 0 and leaves the aspect alone.
  for (const Case& c : cases) {
    // The cases share one camera, and an aspect fixed by EXACT_FIT or STRETCH would otherwise last
    // into the next case.
    main->orthographicSize = 5.0f;
    main->ResetAspect();
    auto* scaler = engine::GameObject::Create("Scaler")->AddComponent<GMultiScaleCamera>();
    scaler->desiredWidth = 1280;
    scaler->desiredHeight = 720;
    scaler->pixelsToUnits = 100;
    scaler->scalePolicy = c.policy;
    // The scaler's fields have to be set before this frame, in which it sizes the camera. Scalers
    // from earlier cases are still in the scene, and the table counts on them not sizing it again.
    Step();
    EXPECT_NEAR(main->orthographicSize, c.size, 1e-4f) << static_cast<int>(c.policy);
    EXPECT_NEAR(main->aspect(), c.aspectSet ? 16.0f / 9.0f : 4.0f / 3.0f, 1e-4f) << static_cast<int>(c.policy);
  }
  // A screen wider than the design: the fitting policies shrink by a / r.
  engine::Screen::SetResolution(2960, 1440);
  main->orthographicSize = 5.0f;
  auto* scaler = engine::GameObject::Create("Scaler")->AddComponent<GMultiScaleCamera>();
  scaler->desiredWidth = 1280;
  scaler->desiredHeight = 720;
  scaler->pixelsToUnits = 100;
  scaler->scalePolicy = P::NO_BORDER;
  Step();
  // Here a / r is about 0.865, so the size drops to about 3.11. On the 4:3 screen the same policy
  // kept 3.6, the smaller of 3.6 and 4.8.
  EXPECT_NEAR(main->orthographicSize, (16.0f / 9.0f) / (2960.0f / 1440.0f) * 3.6f, 1e-4f);
}

TEST_F(GCameraComponentsTest, TheLobbyPublishesItsLightDirectionFromItsCameraAtStartAndOnEachEnable) {
  engine::Camera* camera = NewCamera("LobbyCamera");
  // A yaw of 90 degrees turns forward from (0, 0, 1) to (1, 0, 0).
  camera->transform()->SetEulerAngles({0, 90, 0});
  auto* environment = engine::GameObject::Create("LobbyEnv")->AddComponent<GEnvironmentSetting>();
  environment->GCharacterLightDirection = Vector3::zero();
  auto* go = engine::GameObject::Create("Lobby");
  // The object is inactive while the component is added, so enabling it waits for SetActive(true),
  // after the marker value below is in place.
  go->SetActive(false);
  auto* lobby = go->AddComponent<GLobbyCameraManager>();
  // A published direction has a w of 0, so finding this marker unchanged shows that nothing was
  // written while the two references were empty.
  engine::Shader::SetGlobalVector("GLightDirection", {9, 9, 9, 9});
  go->SetActive(true);
  Step();
  EXPECT_EQ(engine::Shader::GetGlobalVector("GLightDirection"), (engine::Vector4{9, 9, 9, 9}));  // nothing set
  lobby->lobbyCam.Reset(camera);
  lobby->envSetting.Reset(environment);
  // The references arrive after the start, so the component is disabled and enabled to make it
  // publish again.
  lobby->SetEnabled(false);
  lobby->SetEnabled(true);
  // A zero light direction: the camera's forward.
  EXPECT_LT(Vector3::Distance(LightDirection(), Vector3{1, 0, 0}), 1e-4f);
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalVector("GLightDirection").w, 0);
  // A light from straight ahead of the world turned by the camera's yaw.
  environment->GCharacterLightDirection = {0, 0, -1};
  lobby->Assign_LobbyLightDirection();
  EXPECT_LT(Vector3::Distance(LightDirection(), Vector3{-1, 0, 0}), 1e-4f);
}

TEST_F(GCameraComponentsTest, TheSwayStaysWithinItsRangeAroundTheStartingRotation) {
  auto* go = engine::GameObject::Create("TrainCamera");
  go->transform()->SetLocalEulerAngles({10, 20, 0});
  auto* sway = go->AddComponent<TrainCameraShake>();
  sway->rotationShakeSpeed = 50;
  Step();
  // Copied after the first frame has recorded it, so later frames are measured against a fixed
  // rotation even if the component's field were to change.
  const engine::Quaternion start = sway->initialRotation;
  EXPECT_LT(engine::Quaternion::Angle(start, engine::Quaternion::Euler(10, 20, 0)), 1e-3f);
  float largest = 0;
  // These frames follow the sway for 12 seconds. Three axes at 4 degrees combine to about 4 *
  // sqrt(3) = 6.93 degrees, hence the limit of 7.
  for (int i = 0; i < 120; ++i) {
    Step(1, 0.1f);
    const float angle = engine::Quaternion::Angle(start, go->transform()->localRotation());
    EXPECT_LE(angle, 7.0f);  // at most 4° on each of the three axes
    largest = std::max(largest, angle);
  }
  EXPECT_GT(largest, 0.1f);  // it does sway
}

}  // namespace
