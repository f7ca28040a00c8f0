// The focus highlight: the hole's closing-in over a third of a second of real
// time, its callback, and the frame's eight quads around the hole.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "ui/tutorial/GUIFocusing.h"

namespace {

// The fill's own geometry, without an atlas.
class OpenFocusing : public GUIFocusing {
 public:
  engine::WidgetGeometry Fill() {
    engine::WidgetGeometry g;
    CustomFill(g, {0, 0, 1, 1}, {0.25f, 0.25f, 0.75f, 0.75f});
    return g;
  }
};

class GUIFocusingTest : public testsupport::EngineTest {
 protected:
  OpenFocusing* Make() {
    auto* focus = engine::GameObject::Create("Focus")->AddComponent<OpenFocusing>();
    focus->SetWidth(200);
    focus->SetHeight(100);
    return focus;
  }
};

TEST_F(GUIFocusingTest, TheHoleClosesInOverAThirdOfASecondAndCallsBackOnce) {
  struct Case {
    const char* name;
    engine::Vector4 target;
    float frame;
    int framesToCallback;
  };
  for (const Case& c : {Case{"a target, 0.1 s frames", {-10, -10, 10, 10}, 0.1f, 4},
                        Case{"a frame of 0.5 s ends it at once", {-10, -10, 10, 10}, 0.5f, 1},
                        Case{"a zero target starts closed", {0, 0, 0, 0}, 0.1f, 1}}) {
    SCOPED_TRACE(c.name);
    OpenFocusing* focus = Make();
    int calls = 0;
    focus->SetTargetWidget(c.target, [&] { ++calls; });
    int frames = 0;
    while (calls == 0 && frames < 20) {
      Step(1, c.frame);
      focus->OnUpdate();
      ++frames;
    }
    EXPECT_EQ(frames, c.framesToCallback);
    EXPECT_FLOAT_EQ(focus->Weight(), 1.0f);
    for (int i = 0; i < 3; ++i) focus->OnUpdate();
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(GUIFocusingTest, TheFrameIsEightQuadsFromTheEdgesToTheHole) {
  OpenFocusing* focus = Make();
  focus->SetTargetWidget({-20, -10, 20, 10}, nullptr);
  focus->SetWeight(0);
  engine::WidgetGeometry open = focus->Fill();
  ASSERT_EQ(open.verts.size(), 32u);
  // Weight 0: the hole is the whole rectangle, every quad has no width or height.
  for (size_t q = 0; q < 8; ++q) {
    const engine::Vector3& a = open.verts[q * 4];
    const engine::Vector3& c = open.verts[q * 4 + 2];
    EXPECT_TRUE(a.x == c.x || a.y == c.y) << q;
  }
  focus->SetWeight(1);
  engine::WidgetGeometry closed = focus->Fill();
  float minX = 1e9f, maxX = -1e9f;
  for (const auto& v : closed.verts) {
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
  }
  EXPECT_FLOAT_EQ(minX, -100);  // the widget's edges
  EXPECT_FLOAT_EQ(maxX, 100);
  // The inner edges are the target's (the widget sits at the origin).
  bool innerLeft = false;
  for (const auto& v : closed.verts) innerLeft = innerLeft || v.x == -20;
  EXPECT_TRUE(innerLeft);
}

}  // namespace
