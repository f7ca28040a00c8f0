/*
 * Exercises the engine services that game code reaches through static calls, such as layers,
 * touches, drawing, random numbers and interface events, along with camera conversions. The static
 * calls hide state that belongs to the running engine, so a restart must bring it back to its
 * starting values. Tests set a service, step frames where time matters, and read the result
 * through the same static interface.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GL.h"
#include "engine/GUIEvents.h"
#include "engine/Input.h"
#include "engine/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/Random.h"
#include "support/EngineTest.h"

using namespace engine;

// Adds nothing to the base fixture, which supplies the engine, Step and RestartEngine; it gives
// these tests their own suite name.
class EngineServicesTest : public testsupport::EngineTest {};

TEST_F(EngineServicesTest, ServiceStateStartsFreshWithEveryEngine) {
  LayerMask::SetLayerName(9, "Field");
  Input::SetTouches({Touch{}});
  Shader::SetGlobalMaximumLOD(300);
  GL::Begin(GL::LINES);
  GL::End();
  // Read once before the restart, so that the -1 afterwards proves a reset and not a name that was
  // never stored.
  EXPECT_EQ(LayerMask::NameToLayer("Field"), 9);
  RestartEngine();
  EXPECT_EQ(LayerMask::NameToLayer("Field"), -1);
  EXPECT_EQ(Input::touchCount(), 0);
  // INT_MAX stands for no limit, so the 300 set above must not carry over.
  EXPECT_EQ(Shader::globalMaximumLOD(), INT_MAX);
  EXPECT_TRUE(GL::batches().empty());
}

TEST_F(EngineServicesTest, TheLayerTableNamesBuiltInAndProjectLayers) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  // Unnamed layers such as 3 read as an empty string, yet looking up the empty string must not
  // find one of them.
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  LayerMask::SetLayerName(31, "Top");
  // Layers run from 0 to 31, so setting 40 is ignored just as reading 32 gives an empty name.
  LayerMask::SetLayerName(40, "Ignored");
  // UI is bit 5 and Top is bit 31, while the unknown name adds no bit. The shifts are unsigned
  // because bit 31 is the sign bit of an int.
  EXPECT_EQ(LayerMask::GetMask({"UI", "Top", "Nothing"}), static_cast<int>((1u << 5) | (1u << 31)));
}

TEST_F(EngineServicesTest, InjectedTouchesStayUntilReplaced) {
  Touch t;
  t.position = {10, 20};
  t.deltaPosition = {1, 2};
  Input::SetTouches({t, t});
  Step(2);
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(10, 20));
  // With two touches, index 5 is out of range and yields a default touch instead of failing.
  EXPECT_EQ(Input::GetTouch(5).position, Vector2::zero());
  Input::ClearTouches();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(EngineServicesTest, CamerasConvertBetweenScreenAndWorldPoints) {
  auto* go = GameObject::Create("cam");
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 2;  // 1280 x 720 screen: 4 units high, 7.11 wide
  go->transform()->SetPosition({10, 0, -5});
  EXPECT_EQ(cam->pixelWidth(), 1280);
  // The centre pixel lies on the camera's axis and z is the distance ahead of it: -5 + 3 = -2.
  EXPECT_EQ(cam->ScreenToWorldPoint({640, 360, 3}), Vector3(10, 0, -2));
  // The top right corner is half the view away from the centre: 2 up, and 2 * 1280 / 720, about
  // 3.56, to the right.
  EXPECT_EQ(cam->ScreenToWorldPoint({1280, 720, 0}), Vector3(10 + 2 * 1280.0f / 720.0f, 2, -5));

  cam->orthographic = false;
  cam->fieldOfView = 90;  // half height = distance
  go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // looking along +x
  // At distance 4 the half height is also 4, and y = 720 is the top edge. Looking along +x from
  // (10, 0, -5), that gives (10 + 4, 4, -5).
  Vector3 w = cam->ScreenToWorldPoint({640, 720, 4});
  EXPECT_EQ(w, Vector3(14, 4, -5));
  Vector3 back = cam->WorldToScreenPoint(w);
  EXPECT_NEAR(back.x, 640, 1e-2f);
  EXPECT_NEAR(back.y, 720, 1e-2f);
  EXPECT_NEAR(back.z, 4, 1e-4f);

  cam->rect = {0.5f, 0, 0.5f, 1};  // right half of the screen
  EXPECT_EQ(cam->pixelWidth(), 640);
}

TEST_F(EngineServicesTest, ImmediateModeDrawingIsRecordedWithItsMatrixAndPass) {
  Material mat(Shader::Find("Particles/Alpha Blended"));
  EXPECT_EQ(Shader::Find("Particles/Alpha Blended"), mat.shader());
  EXPECT_EQ(Shader::Find(""), nullptr);
  EXPECT_TRUE(mat.SetPass(0));
  // A pass that does not exist is refused and leaves pass 0 current, which is why the batch below
  // still records pass 0.
  EXPECT_FALSE(mat.SetPass(1));
  GL::Vertex3(9, 9, 9);  // outside a batch: nothing
  GL::PushMatrix();
  GL::MultMatrix(Matrix4x4::TRS({1, 0, 0}, Quaternion::identity(), Vector3::one()));
  GL::Begin(GL::LINES);
  GL::Color(Color::red());
  GL::Vertex3(0, 0, 0);
  GL::Vertex({0, 1, 0});
  GL::End();
  GL::PopMatrix();
  GL::PopMatrix();  // unbalanced pop: ignored
  EXPECT_EQ(GL::matrixDepth(), 0);
  ASSERT_EQ(GL::batches().size(), 1u);
  const GLBatch& b = GL::batches()[0];
  EXPECT_EQ(b.mode, GL::LINES);
  EXPECT_EQ(b.shaderName, "Particles/Alpha Blended");
  EXPECT_EQ(b.pass, 0);
  ASSERT_EQ(b.vertices.size(), 2u);
  EXPECT_EQ(b.vertices[1].color, Color::red());
  // Vertices keep their local positions and the batch keeps its matrix, even after the pop: (0, 1,
  // 0) moved by (1, 0, 0) is (1, 1, 0).
  EXPECT_EQ(b.WorldPosition(1), Vector3(1, 1, 0));

  Gizmos::SetColor(Color::green());
  Gizmos::DrawRay({1, 0, 0}, {0, 2, 0});
  ASSERT_EQ(Gizmos::lines().size(), 1u);
  // The second argument of DrawRay is a direction, not an end point, so the line ends at (1, 0, 0)
  // + (0, 2, 0).
  EXPECT_EQ(Gizmos::lines()[0].to, Vector3(1, 2, 0));
  EXPECT_EQ(Gizmos::lines()[0].color, Color::green());
}

TEST_F(EngineServicesTest, ImmediateDrawingKeepsOnlyTheLastFrameThatDrew) {
  auto drawFrame = [] {
    for (int i = 0; i < 3; ++i) {
      GL::Begin(GL::LINES);
      GL::Vertex3(0, 0, 0);
      GL::End();
      Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});
    }
  };
  drawFrame();
  Step();
  EXPECT_EQ(GL::batches().size(), 3u);  // still readable after the frame
  EXPECT_EQ(Gizmos::lines().size(), 3u);
  for (int frame = 0; frame < 5; ++frame) {
    drawFrame();
    Step();
  }
  // Had each frame added to the last, there would be 18 batches by now, 3 from the first frame and
  // 15 from the loop.
  EXPECT_EQ(GL::batches().size(), 3u);
  EXPECT_EQ(Gizmos::lines().size(), 3u);
}

TEST_F(EngineServicesTest, RandomRangesHonourTheirBounds) {
  Random::InitState(7);
  for (int i = 0; i < 200; ++i) {
    float f = Random::Range(1.0f, 360.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 360.0f);
    // The integer range leaves out its upper bound, whereas the float range above may reach it.
    int n = Random::Range(0, 3);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
  }
  // An empty integer range and a reversed float range both give back their first argument.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(2.0f, 1.0f), 2.0f);
  Random::InitState(7);
  float a = Random::value();
  Random::InitState(7);
  EXPECT_EQ(Random::value(), a);
}

namespace {
// Counts each event it is handed and uses up a key press that matches its chosen key. Since the
// count comes first, an event it uses is included.
class KeyListener : public Behaviour, public GUIEventListener {
 public:
  KeyCode take = KeyCode::None;
  int seen = 0;
  void OnGUI(Event& e) override {
    ++seen;
    if (e.type == EventType::KeyDown && e.keyCode == take) e.Use();
  }
};
}  // namespace

TEST_F(EngineServicesTest, InterfaceEventsGoToEnabledListenersUntilOneUsesThem) {
  auto* first = GameObject::Create("first")->AddComponent<KeyListener>();
  auto* second = GameObject::Create("second")->AddComponent<KeyListener>();
  auto* off = GameObject::Create("off")->AddComponent<KeyListener>();
  off->SetEnabled(false);
  first->take = KeyCode::Alpha1;
  EXPECT_TRUE(GUIEvents::SendKeyDown(KeyCode::Alpha1));
  // The first listener used the event, so it never reached the second. The next key is used by
  // nobody, reaches both, and makes the send return false.
  EXPECT_EQ(second->seen, 0);
  EXPECT_FALSE(GUIEvents::SendKeyDown(KeyCode::Alpha2));
  EXPECT_EQ(first->seen, 2);
  EXPECT_EQ(second->seen, 1);
  EXPECT_EQ(off->seen, 0);
}

TEST_F(EngineServicesTest, DeviceFactsAndScreenSettings) {
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  Screen::SetResolution(1024, 576, false);
  EXPECT_EQ(Screen::width(), 1024);
  EXPECT_FALSE(Screen::fullScreen());
  // Changed on the running engine, and the next query must already see it without a restart.
  m_engine->settings().graphicsDeviceName = "Chip 42";
  EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Chip 42");
  QualitySettings::SetMasterTextureLimit(2);
  EXPECT_EQ(QualitySettings::masterTextureLimit(), 2);
}
