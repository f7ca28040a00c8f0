#include "ui/widgets/GUICtrl_Base.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "support/EngineTest.h"
#include "ui/widgets/GUIIconSimpleCtrl.h"
#include "ui/widgets/UIWidgetComponentTypes.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A slot control that counts what reaches its overridable steps, as card slots
// run their actions from them.
class CountingCtrl : public GUICtrl_Base {
 public:
  int longTaps = 0, clicks = 0, drags = 0;
  void On_LongTap() override { ++longTaps; }
  void On_Click() override {
    GUICtrl_Base::On_Click();
    ++clicks;
  }
  void On_DragStart() override { ++drags; }
};

constexpr float kDt = 0.125f;  // exact in binary: four frames are 0.5 s exactly

class GUICtrl_BaseTest : public testsupport::EngineTest {
 protected:
  CountingCtrl* Make(UISlotFlag flags) {
    GameObject* go = GameObject::Create("Slot");
    go->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto* ctrl = go->AddComponent<CountingCtrl>();
    ctrl->_Initialize(flags, nullptr, nullptr, nullptr);
    Step(1, kDt);  // Start takes the rest scale
    return ctrl;
  }
  static constexpr UISlotFlag kAll = UISlotFlag::BaseMovement | UISlotFlag::ClickHitable | UISlotFlag::LogTapHitable;
};

TEST_F(GUICtrl_BaseTest, ALongTapFiresOnceOnTheFirstFrameAfterTheLongTapTime) {
  CountingCtrl* ctrl = Make(kAll);
  EXPECT_EQ(ctrl->DefaultScale(), Vector3(2, 2, 2));
  ctrl->OnPress(true);
  Step(4, kDt);  // exactly 0.5 s: not longer than the long-tap time
  EXPECT_EQ(ctrl->longTaps, 0);
  EXPECT_TRUE(ctrl->IsPush());
  EXPECT_NEAR(ctrl->transform()->localScale().x, 1.9f, 1e-4);  // shrunk to 0.95 within 0.2 s
  Step(1, kDt);
  EXPECT_EQ(ctrl->longTaps, 1);
  EXPECT_FALSE(ctrl->IsPush());
  Step(8, kDt);  // still held: no second long tap
  EXPECT_EQ(ctrl->longTaps, 1);

  ctrl->OnPress(false);  // release: scale back over 0.1 s and re-arm
  EXPECT_TRUE(ctrl->LongTapPossible());
  Step(1, kDt);
  EXPECT_EQ(ctrl->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(GUICtrl_BaseTest, FlagsAndDragsDecideWhatAPressBecomes) {
  // A press that turns into a drag never long-taps.
  CountingCtrl* dragged = Make(kAll);
  dragged->OnPress(true);
  dragged->OnDragStart();
  Step(10, kDt);
  EXPECT_EQ(dragged->longTaps, 0);
  EXPECT_EQ(dragged->drags, 1);
  dragged->OnDragEnd();
  EXPECT_FALSE(dragged->IsPush());

  // Without the long-tap flag nothing fires and the push goes on being timed.
  CountingCtrl* noLong = Make(UISlotFlag::ClickHitable);
  noLong->OnPress(true);
  Step(10, kDt);
  EXPECT_EQ(noLong->longTaps, 0);
  EXPECT_TRUE(noLong->IsPush());
  EXPECT_FLOAT_EQ(noLong->PushDuration(), 10 * kDt);
  noLong->OnClick();
  EXPECT_EQ(noLong->clicks, 1);
  EXPECT_FALSE(noLong->IsPush());

  // Without the click flag clicks are ignored: the push lasts until a long tap.
  CountingCtrl* noClick = Make(UISlotFlag::LogTapHitable);
  noClick->OnPress(true);
  noClick->OnClick();
  EXPECT_EQ(noClick->clicks, 0);
  EXPECT_TRUE(noClick->IsPush());
  Step(5, kDt);
  EXPECT_EQ(noClick->longTaps, 1);
  // No press feedback without BaseMovement.
  EXPECT_EQ(noClick->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(GUICtrl_BaseTest, CopyKeepsTheCallersTargetAndClearDropsTypeAndActions) {
  CountingCtrl* source = Make(kAll);
  source->ScaleTarget.Reset(GameObject::Create("SourceTarget"));
  int clicked = 0;
  source->SetOnClickAct([&] { ++clicked; });
  source->SetLongTapTime(1.5f);
  GameObject* mine = GameObject::Create("MyTarget");
  CountingCtrl* copy = Make(UISlotFlag::None);
  copy->CopyFromAnother(*source, mine);
  EXPECT_EQ(copy->ScaleTarget.Get(), mine);
  EXPECT_EQ(copy->GetFlag(), kAll);
  EXPECT_FLOAT_EQ(copy->m_LongTapTime, 1.5f);
  copy->OnClickAct()();
  EXPECT_EQ(clicked, 1);

  copy->ChangeFlag(UISlotFlag::ClickHitable | UISlotFlag::LogTapHitable);  // all set: cleared
  EXPECT_EQ(copy->GetFlag(), UISlotFlag::BaseMovement);
  copy->ChangeFlag(UISlotFlag::ClickHitable | UISlotFlag::BaseMovement);  // not all set: set
  EXPECT_EQ(copy->GetFlag(), UISlotFlag::BaseMovement | UISlotFlag::ClickHitable);

  copy->Clear();
  EXPECT_EQ(copy->GetFlag(), UISlotFlag::None);
  EXPECT_FALSE(copy->OnClickAct());
}

}  // namespace

namespace {

class GUIIconSimpleCtrlTest : public testsupport::EngineTest {};

TEST_F(GUIIconSimpleCtrlTest, APressGoesOnOnlyWhileTheIconCanBeClicked) {
  RegisterUIWidgetComponentTypes();
  std::string error;
  auto t = engine::ObjectTemplate::Parse(
      R"({"root": {"name": "InfoIcon", "scale": [2, 2, 2], "components": [{"type": "GUIIconSimpleCtrl",
          "fields": {"m_CanClicked": false, "m_Type": 1}}]}})",  // press feedback
      "InfoIcon", &error);
  ASSERT_TRUE(t) << error;
  for (bool canClick : {false, true}) {
    SCOPED_TRACE(canClick ? "clickable" : "not clickable");
    auto* ctrl = t->Instantiate()->GetComponent<GUIIconSimpleCtrl>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_FALSE(ctrl->m_CanClicked);  // as the template says
    ctrl->m_CanClicked = canClick;
    Step(1, 0.125f);
    ctrl->OnPress(true);
    Step(2, 0.125f);
    EXPECT_EQ(ctrl->IsPush(), canClick);
    EXPECT_EQ(ctrl->transform()->localScale().x < 2.0f, canClick);  // the press feedback
  }
}

}  // namespace
