/*
 * Checks the scene helpers against a running test engine: object lifetime, widgets, hierarchy,
 * layers, touch input, directions and unique keys. Tests build small object trees, call a helper
 * and read the changed object back. Where a helper reports a problem, the test turns logging on
 * first and then reads the console. Several tests also require an empty console before the failing
 * call, so the order of steps inside them matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/ExtensionsClass.h"
#include "core/GUIUtil.h"
#include "core/GUniqueKey.h"
#include "core/GUtil_Scene.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/LayerMask.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

// Gives each test the engine of the base fixture, a small named tree on request and a maker of
// touches.
class GUtilSceneTest : public testsupport::EngineTest {
 protected:
  // R / A / B, with C beside A.
  void BuildTree() {
    r = GameObject::Create("Root");
    a = GameObject::Create("PanelA", r->transform());
    b = GameObject::Create("ButtonB", a->transform());
    c = GameObject::Create("PanelC", r->transform());
  }
  // The position is where the finger is now and the delta is how far it has just moved, so
  // position minus delta is where it was before.
  static engine::Touch TouchAt(Vector2 pos, Vector2 delta) {
    engine::Touch t;
    t.position = pos;
    t.deltaPosition = delta;
    return t;
  }
  // Null until BuildTree has run, so a test that uses them must call it first.
  GameObject *r = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(GUtilSceneTest, DestroyingWaitsForTheEndOfTheFrameUnlessImmediate) {
  // The references do not keep their objects alive. They turn false once the object is destroyed,
  // which is what the test watches.
  engine::Ref<GameObject> later(GameObject::Create("later"));
  engine::Ref<GameObject> now(GameObject::Create("now"));
  GUtil::DestorySceneObject(later.Get());
  GUtil::DestorySceneObject(now.Get(), true);
  // A null object is accepted and ignored.
  GUtil::DestorySceneObject(nullptr, true);
  EXPECT_TRUE(later);
  EXPECT_FALSE(now);
  // The end of this frame carries out the delayed destruction.
  Step();
  EXPECT_FALSE(later);
}

TEST_F(GUtilSceneTest, AMissingReferenceIsReportedAndItsFailurePathRuns) {
  EnableLog();
  auto* label = GameObject::Create("label")->AddComponent<engine::Label>();
  int failures = 0;
  EXPECT_FALSE(GUtil::UGIsNull(label, "m_Title", [&] { ++failures; }));
  EXPECT_TRUE(m_console->lines().empty());

  // Taken while the label is alive, so that it refers to a destroyed object afterwards and not to
  // nothing from the start.
  engine::Ref<engine::Label> gone(label);
  engine::Object::DestroyImmediate(label->gameObject());
  EXPECT_TRUE(GUtil::UGIsNull(gone, "m_Title", [&] { ++failures; }));
  EXPECT_TRUE(GUtil::UGIsNull(static_cast<engine::Sprite*>(nullptr), "m_Icon"));
  // Only the destroyed label ran the callback: the live one did not count as missing, and the
  // sprite check was given none.
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "m_Title : GameObject is Null."));
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "m_Icon : GameObject is Null."));
}

TEST_F(GUtilSceneTest, LabelsAndSpritesAreSetAndAMissingIconIsReported) {
  EnableLog();
  auto* label = GameObject::Create("label")->AddComponent<engine::Label>();
  GUtil::SetLabelString(label, "골드 1,000");
  GUtil::SetLabelString(nullptr, "ignored");
  EXPECT_EQ(label->text(), "골드 1,000");

  auto* atlas = GameObject::Create("atlas")->AddComponent<engine::Atlas>();
  atlas->sprites = {{"Icon_Gold", {}}, {"Icon_Crystal", {}}};
  auto* sprite = GameObject::Create("sprite")->AddComponent<engine::Sprite>();
  sprite->atlas = atlas;
  GUtil::SetSprite(sprite, "Icon_Crystal");
  EXPECT_TRUE(m_console->lines().empty());
  // The unknown name is still assigned to the sprite; the atlas lookup only adds the warning.
  GUtil::SetSprite(sprite, "Icon_Nothing");
  EXPECT_EQ(sprite->spriteName(), "Icon_Nothing");
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "[Icon_Nothing] ICON이 존재하지 않습니다"));
  GUtil::SetSprite(nullptr, "x");
}

TEST_F(GUtilSceneTest, HierarchyHelpersWalkTheParentChain) {
  BuildTree();
  auto* rootLabel = r->AddComponent<engine::Label>();
  b->AddComponent<engine::Label>();
  EXPECT_EQ(GUtil::FindCompFromParents<engine::Label>(b), rootLabel);  // b's own label is not searched
  EXPECT_EQ(GUtil::FindCompFromParents<engine::Sprite>(b), nullptr);
  EXPECT_EQ(GUtil::GetHierarchyPath(b->transform()), "Root/PanelA/ButtonB");
  EXPECT_EQ(GUtil::GetHierarchyPath(r->transform()), "Root");

  r->transform()->SetLocalPosition({10, 20, 30});
  a->transform()->SetLocalPosition({1, 2, 3});
  b->transform()->SetLocalPosition({100, 100, 100});
  // Adds up the local positions of the parents, without the object's own, and drops z. For b that
  // is (1, 2) + (10, 20) = (11, 22).
  EXPECT_EQ(GUIUtil::GetInScrennLocalPos(b), Vector3(11, 22, 0));
  EXPECT_EQ(GUIUtil::GetInScrennLocalPos(a), Vector3(10, 20, 0));
  EXPECT_EQ(GUIUtil::GetInScrennLocalPos(nullptr), Vector3::zero());

  // The first argument is the ancestor and the second the object looked for. An object counts as
  // its own child, and a null one is nobody's.
  EXPECT_TRUE(ExtensionsClass::IsChild(a, a));
  EXPECT_TRUE(ExtensionsClass::IsChild(r, b));
  EXPECT_FALSE(ExtensionsClass::IsChild(b, a));
  EXPECT_FALSE(ExtensionsClass::IsChild(a, c));
  EXPECT_FALSE(ExtensionsClass::IsChild(a, nullptr));
}

TEST_F(GUtilSceneTest, NameSearchIsDepthFirstFromTheRootItself) {
  BuildTree();
  a->SetActive(false);  // inactive objects are searched too
  // The last argument allows a part of the name. "Panel" fits both PanelA and PanelC, and the
  // branch of A is visited first.
  EXPECT_EQ(ExtensionsClass::FindSceneObjectInChildrenByName(r, "Panel", true), a);
  EXPECT_EQ(ExtensionsClass::FindSceneObjectInChildrenByName(r, "oo", true), r);
  EXPECT_EQ(ExtensionsClass::FindSceneObjectInChildrenByName(r, "Button", true), b);
  // Without partial matching the whole name must be equal, so "Panel" finds nothing.
  EXPECT_EQ(ExtensionsClass::FindSceneObjectInChildrenByName(r, "Panel", false), nullptr);
  EXPECT_EQ(ExtensionsClass::FindSceneObjectInChildrenByName(r, "PanelC", false), c);
  EXPECT_EQ(ExtensionsClass::FindSceneObjectInChildrenByName(c, "ButtonB", false), nullptr);
}

TEST_F(GUtilSceneTest, LayerMasksByNameAndNumber) {
  EnableLog();
  engine::LayerMask::SetLayerName(8, "Monster");
  const int ui = 1 << 5, monster = 1 << 8;
  EXPECT_EQ(GUtil::AddLayer(0, "UI"), ui);
  // The number passed to AddLayer and RemoveLayer is a mask, while the one passed to
  // IsIncludeLayer is a layer number. That is why 1 << 8 appears here and plain 8 below.
  EXPECT_EQ(GUtil::AddLayer(ui, monster), ui | monster);
  EXPECT_EQ(GUtil::RemoveLayer(ui | monster, "Monster"), ui);
  EXPECT_EQ(GUtil::RemoveLayer(ui | monster, ui), monster);
  EXPECT_TRUE(GUtil::IsIncludeLayer(ui | monster, "Monster"));
  EXPECT_TRUE(GUtil::IsIncludeLayer(monster, 8));
  // 40 - 32 = 8, the Monster layer.
  EXPECT_TRUE(GUtil::IsIncludeLayer(monster, 40));  // the number is taken modulo 32
  EXPECT_FALSE(GUtil::IsIncludeLayer(monster, 5));

  auto* go = GameObject::Create("go");
  GUtil::SetLayer(go, "Monster");
  EXPECT_EQ(go->layer(), 8);
  EXPECT_TRUE(GUtil::IsIncludeLayer(monster, go));
  EXPECT_TRUE(m_console->lines().empty());

  // A name the layer table lacks changes nothing.
  EXPECT_EQ(GUtil::AddLayer(ui, "NoSuchLayer"), ui);
  // All bits are set in -1, so any bit removed by mistake would show.
  EXPECT_EQ(GUtil::RemoveLayer(-1, "NoSuchLayer"), -1);
  EXPECT_FALSE(GUtil::IsIncludeLayer(-1, "NoSuchLayer"));
  GUtil::SetLayer(go, "NoSuchLayer");
  EXPECT_EQ(go->layer(), 8);
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "layer not found. NoSuchLayer"));

  // The flag helpers do the same work directly on a camera's culling mask, again by name or by
  // mask.
  auto* cam = GameObject::Create("cam")->AddComponent<engine::Camera>();
  cam->cullingMask = 0;
  GUtil::AddFlag(cam, "UI");
  GUtil::AddFlag(cam, monster);
  EXPECT_EQ(cam->cullingMask, ui | monster);
  GUtil::RemoveFlag(cam, "UI");
  EXPECT_EQ(cam->cullingMask, monster);
  GUtil::RemoveFlag(cam, monster);
  EXPECT_EQ(cam->cullingMask, 0);
}

TEST_F(GUtilSceneTest, PinchDeltaNeedsExactlyTwoTouches) {
  EXPECT_EQ(GUtil::GetInputCount(), 0);
  EXPECT_EQ(GUtil::GetZoomDelta(), 0.0f);
  // One finger may move but cannot pinch.
  engine::Input::SetTouches({TouchAt({100, 100}, {5, 0})});
  EXPECT_EQ(GUtil::GetZoomDelta(), 0.0f);
  // Fingers 100 apart, each moved 10 outward: they were 80 apart.
  engine::Input::SetTouches({TouchAt({100, 100}, {-10, 0}), TouchAt({200, 100}, {10, 0})});
  EXPECT_EQ(GUtil::GetInputCount(), 2);
  // The result is the old distance minus the new one: the fingers were at 110 and 190, so 80 - 100
  // = -20. Spreading is negative and closing is positive.
  EXPECT_FLOAT_EQ(GUtil::GetZoomDelta(), -20.0f);
  engine::Input::SetTouches({TouchAt({100, 100}, {10, 0}), TouchAt({200, 100}, {-10, 0})});
  // The fingers were at 90 and 210, so 120 - 100 = 20.
  EXPECT_FLOAT_EQ(GUtil::GetZoomDelta(), 20.0f);
  engine::Input::SetTouches({TouchAt({0, 0}, {1, 0}), TouchAt({9, 0}, {0, 0}), TouchAt({5, 5}, {0, 0})});
  EXPECT_EQ(GUtil::GetZoomDelta(), 0.0f);
}

TEST_F(GUtilSceneTest, TouchPositionAsARatioOfAWidgetsBounds) {
  EnableLog();
  EXPECT_EQ(GUtil::GetUIBaseScale(nullptr), 0.0f);
  // An interface camera that maps screen pixels 1:1 onto world units around the centre.
  auto* camGo = GameObject::Create("UI Camera");
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->orthographic = true;
  // The orthographic size is half the visible height, so 360 covers 720 units, one for each pixel
  // of a screen 720 high.
  cam->orthographicSize = 360;
  camGo->AddComponent<engine::InterfaceCamera>();
  EXPECT_FLOAT_EQ(GUtil::GetUIBaseScale(cam), 1.0f);

  auto* target = GameObject::Create("Slot");
  auto* w = GameObject::Create("Frame", target->transform())->AddComponent<engine::Sprite>();
  w->SetDimensions(200, 100);

  // Without a touch the result is zero and a warning names the helper.
  EXPECT_EQ(GUtil::GetUIReletivePosRatio(target->transform()), Vector2::zero());  // no touch yet
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "GetUIReletivePosRatio"));

  engine::Input::SetTouches({TouchAt({690, 380}, {0, 0})});  // world (50, 20)
  Vector2 ratio = GUtil::GetUIReletivePosRatio(target->transform());
  // The half sizes are 100 and 50. For the touch at world (50, 20), x gives 51 / 200 = 0.255 and y
  // gives 69 / 100 = 0.69.
  EXPECT_NEAR(ratio.x, (1 - 50 + 100) / 200.0f, 1e-4f);
  EXPECT_NEAR(ratio.y, (50 - (1 - 20)) / 100.0f, 1e-4f);
}

TEST_F(GUtilSceneTest, AnglesDirectionsAndRanges) {
  const Vector3 fwd(0, 0, 1), right(1, 0, 0), o;
  struct Case {
    Vector3 to;
    float angle;
  };
  // Angles grow from forward towards right and stay from 0 up to 360, so left is 270 and not -90.
  for (const Case& k : {Case{{1, 0, 0}, 90}, Case{{-1, 0, 0}, 270}, Case{{0, 0, -1}, 180}, Case{{0, 0, 1}, 0},
                        Case{{-1, 0, 1}, 315}}) {
    EXPECT_NEAR(GUtil::DirectionToAngle(o, k.to, fwd, right), k.angle, 1e-3f);
  }
  // Only the difference of the two points counts: (6, 0, 5) - (5, 0, 5) points right.
  EXPECT_NEAR(GUtil::DirectionToAngle({5, 0, 5}, {6, 0, 5}, fwd, right), 90.0f, 1e-3f);

  for (int i = 0; i < 20; ++i) EXPECT_NEAR(GUtil::GetRandomDirection().magnitude(), 1.0f, 1e-5f);

  // IsInRange excludes the upper bound and IsLimitRange includes it.
  EXPECT_FALSE(GUtil::IsInRange(0, 10, 10));
  EXPECT_TRUE(GUtil::IsInRange(0, 10, 9.9f));
  EXPECT_TRUE(GUtil::IsLimitRange(0, 10, 10));
  EXPECT_FALSE(GUtil::IsLimitRange(0, 10, 10.01f));
}

TEST_F(GUtilSceneTest, UniqueKeysCountFromOneAndWrapAfterTheLargest) {
  EnableLog();
  GUniqueKey* keys = GUniqueKey::Get();
  EXPECT_EQ(keys->NewID(), 1u);
  EXPECT_EQ(keys->NewID(), 2u);
  // Set just below the limit, so the next key is the largest one and brings the warning. The key
  // after it wraps to 0, a value that the normal start at 1 skips.
  keys->m_CurrentID = std::numeric_limits<uint32_t>::max() - 1;
  EXPECT_EQ(keys->NewID(), std::numeric_limits<uint32_t>::max());
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "unique key overflow. uint.MaxValue"));
  EXPECT_EQ(keys->NewID(), 0u);
  EXPECT_EQ(keys->NewID(), 1u);
}
