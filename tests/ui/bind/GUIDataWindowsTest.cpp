// The data managers' window requests that reach a widget they hand over: a
// new-mark badge lights its image, and only the image.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Widget.h"
#include "player/GDataWindows.h"
#include "support/UITest.h"

namespace {

class GUIDataWindowsTest : public testsupport::UITest {};

TEST_F(GUIDataWindowsTest, ABadgeLightsItsImageAndNothingElseOfTheBadge) {
  auto child = [](engine::GameObject* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go->AddComponent<engine::Widget>();
  };
  engine::GameObject* badge = engine::GameObject::Create("Badge");
  auto* frame = badge->AddComponent<engine::Widget>();
  engine::Widget* image = child(badge, "NewImage");
  engine::Widget* label = child(badge, "Label");
  engine::Widget* spark = child(image->gameObject(), "Spark");
  GDataWindows::Get().BrightenBadge(badge, image->gameObject(), 100);
  EXPECT_TRUE(image->bright());
  EXPECT_TRUE(spark->bright());
  EXPECT_FALSE(frame->bright());
  EXPECT_FALSE(label->bright());
}

}  // namespace
