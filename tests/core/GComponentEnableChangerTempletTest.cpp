/*
 * Checks components that override the enabled switch of cameras on a target object, with or
 * without its children. Each changer registers with a GStateComponent on the affected object,
 * which keeps the camera's own value as the default and the list of competing changers, both
 * looked up by the changer's type. The first changer in that list decides the camera's state, so
 * the tests add changers with different orders and read both the cameras and the list.
 */
#include <gtest/gtest.h>

#include "core/GComponentEnableChangerTemplet.h"
#include "engine/Camera.h"
#include "support/EngineTest.h"

using engine::Camera;
using engine::GameObject;

namespace {
class CameraEnableChanger : public GComponentEnableChangerTemplet<Camera> {};

// Puts each changer on a holder object of its own, so several can compete for one target. Regist
// comes last because the override takes effect there, with the target, value and order already
// set.
CameraEnableChanger* MakeChanger(GameObject* target, bool value, int order, bool includeChildren) {
  auto* holder = GameObject::Create("holder");
  auto* c = holder->AddComponent<CameraEnableChanger>();
  c->SetTarget(target);
  c->SetSetter(holder);
  c->SetIncludeChildren(includeChildren);
  c->Value = value;
  c->Order = order;
  c->Regist();
  return c;
}
}  // namespace

class GComponentEnableChangerTempletTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    rig = GameObject::Create("Rig");
    main = rig->AddComponent<Camera>();
    auto* childGo = GameObject::Create("Child", rig->transform());
    child = childGo->AddComponent<Camera>();
    // The child starts disabled and the rig's camera enabled, so the two captured defaults differ
    // and a mix-up between them would show.
    child->SetEnabled(false);
    childGo->SetActive(false);  // inactive objects are covered too
  }
  GameObject* rig;
  Camera *main, *child;
};

TEST_F(GComponentEnableChangerTempletTest, WithChildrenEveryCameraOfTheTreeIsSwitchedAndItsDefaultKept) {
  auto* off = MakeChanger(rig, false, 100, true);
  EXPECT_FALSE(main->enabled());
  EXPECT_FALSE(child->enabled());
  auto* state = child->gameObject()->GetComponent<GStateComponent>();
  ASSERT_NE(state, nullptr);
  const std::any* captured = state->DefaultValue(typeid(CameraEnableChanger));
  ASSERT_NE(captured, nullptr);
  EXPECT_FALSE(std::any_cast<bool>(*captured));  // its own value before the override
  EXPECT_TRUE(std::any_cast<bool>(*rig->GetComponent<GStateComponent>()->DefaultValue(typeid(CameraEnableChanger))));

  // A lower order wins; among equal orders the later registration.
  MakeChanger(rig, true, 50, true);
  EXPECT_TRUE(main->enabled());
  auto* lateOff = MakeChanger(rig, false, 50, true);
  EXPECT_FALSE(main->enabled());
  // The list runs from the winner down: the late changer with order 50, the earlier one with order
  // 50, then the one with order 100.
  auto order = rig->GetComponent<GStateComponent>()->Changers(typeid(CameraEnableChanger));
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order.front(), lateOff);
  EXPECT_EQ(order.back(), off);
}

TEST_F(GComponentEnableChangerTempletTest, WithoutChildrenOnlyTheTargetsOwnCameraCounts) {
  MakeChanger(rig, false, 0, false);
  EXPECT_FALSE(main->enabled());
  // Without children the child isn't just left unswitched: it doesn't even receive a state
  // component.
  EXPECT_EQ(child->gameObject()->GetComponent<GStateComponent>(), nullptr);

  // With no camera on the target there is nothing to override, and registering must leave the
  // object unchanged.
  auto* bare = GameObject::Create("NoCamera");
  MakeChanger(bare, false, 0, false);
  EXPECT_EQ(bare->GetComponent<GStateComponent>(), nullptr);
}
