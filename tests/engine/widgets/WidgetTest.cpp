#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "support/EngineTest.h"

using namespace engine;

class WidgetTest : public testsupport::EngineTest {};

TEST_F(WidgetTest, CornersFollowThePivot) {
  auto* w = GameObject::Create("w")->AddComponent<Sprite>();
  w->width = 40;
  w->height = 20;
  struct Case {
    Pivot pivot;
    Vector3 bottomLeft;
  };
  for (const Case& c : {Case{Pivot::Center, {-20, -10, 0}}, Case{Pivot::BottomLeft, {0, 0, 0}},
                        Case{Pivot::TopRight, {-40, -20, 0}}, Case{Pivot::Left, {0, -10, 0}}}) {
    w->pivot = c.pivot;
    auto corners = w->localCorners();
    EXPECT_EQ(corners[0], c.bottomLeft);
    EXPECT_EQ(corners[2], c.bottomLeft + Vector3(40, 20, 0));
  }
  w->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(w->color.a, 0.25f);
}

TEST_F(WidgetTest, RelativeBoundsCoverTheWidgetsOfTheTree) {
  auto* root = GameObject::Create("root");
  root->AddComponent<Panel>();
  EXPECT_EQ(Widget::CalculateRelativeBounds(root->transform()).size(), Vector3::zero());

  auto* a = GameObject::Create("a", root->transform())->AddComponent<Label>();
  a->width = 100;
  a->height = 50;  // -50..50, -25..25
  auto* bGo = GameObject::Create("b", root->transform());
  bGo->transform()->SetLocalPosition({100, 0, 0});
  bGo->transform()->SetLocalScale({2, 2, 1});
  auto* b = bGo->AddComponent<Sprite>();
  b->width = 20;
  b->height = 20;  // 80..120, -20..20
  auto* hidden = GameObject::Create("hidden", root->transform())->AddComponent<Sprite>();
  hidden->gameObject()->transform()->SetLocalPosition({0, 500, 0});
  hidden->gameObject()->SetActive(false);

  Bounds bounds = Widget::CalculateRelativeBounds(root->transform());
  EXPECT_EQ(bounds.min(), Vector3(-50, -25, 0));
  EXPECT_EQ(bounds.max(), Vector3(120, 25, 0));
  EXPECT_EQ(Widget::CalculateRelativeBounds(root->transform(), root->transform(), true).max().y, 550.0f);

  root->transform()->SetLocalPosition({1000, 1000, 0});  // relative to itself: unchanged
  EXPECT_EQ(Widget::CalculateRelativeBounds(root->transform()).extents, Vector3(85, 25, 0));
}

TEST_F(WidgetTest, TheCurrentInterfaceCameraIsTheFirstEnabledOne) {
  EXPECT_EQ(InterfaceCamera::Current(), nullptr);
  auto* first = GameObject::Create("first");
  first->AddComponent<Camera>();
  first->AddComponent<InterfaceCamera>()->SetEnabled(false);
  auto* second = GameObject::Create("second");
  auto* cam = second->AddComponent<Camera>();
  second->AddComponent<InterfaceCamera>();
  EXPECT_EQ(InterfaceCamera::Current(), cam);
}
