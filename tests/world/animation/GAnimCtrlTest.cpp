// The animation control: restart or cross-fade, the end callback one fade time
// before a one-shot clip's end or when the next request cuts it off, pause,
// culling and clips handed over before the component.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "world/animation/GAnimCtrl.h"

namespace {

class GAnimCtrlTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    go = engine::GameObject::Create("Model");
    anim = go->AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    anim->AddClip(std::make_shared<engine::AnimationClip>("Once", 1.0f, engine::WrapMode::Once), "Once");
    anim->AddClip(std::make_shared<engine::AnimationClip>("Other", 1.0f, engine::WrapMode::Once), "Other");
    anim->AddClip(std::make_shared<engine::AnimationClip>("Loop", 2.0f, engine::WrapMode::Loop), "Loop");
    ASSERT_TRUE(ctrl.Init(anim));
  }
  // Steps the engine and the control together, as the model does each frame.
  void Frames(int n, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) {
      Step(1, dt);
      ctrl.Update(dt);
    }
  }
  GAnimPlayInfo Request(const std::string& name, bool loop, std::vector<std::string>* ends) {
    GAnimPlayInfo info(name, loop, [ends, name](bool isSkip) { ends->push_back(name + (isSkip ? " skip" : " end")); });
    return info;
  }

  engine::GameObject* go = nullptr;
  engine::Animation* anim = nullptr;
  GAnimCtrl ctrl;
};

TEST_F(GAnimCtrlTest, AOneShotClipEndsOneFadeTimeBeforeItsLengthAndProportionallyLaterAtHalfSpeed) {
  std::vector<std::string> ends;
  ASSERT_TRUE(ctrl.ChangeAnimation(Request("Once", false, &ends)));
  EXPECT_TRUE(anim->IsPlaying("Once"));
  Frames(14);  // 0.70 s < 1.0 - 0.25
  EXPECT_TRUE(ends.empty());
  Frames(1);   // 0.75 s
  EXPECT_EQ(ends, std::vector<std::string>{"Once end"});
  EXPECT_EQ(ctrl.GetState(), GAnimCtrl::eState::Complete);
  Frames(10);  // told once only
  EXPECT_EQ(ends.size(), 1u);

  ends.clear();
  GAnimPlayInfo slow = Request("Other", false, &ends);
  slow.m_AnimSpeedRate = 0.5f;
  ctrl.ChangeAnimation(slow);
  EXPECT_FLOAT_EQ(ctrl.GetCurrentState()->speed, 0.5f);
  Frames(29);  // 1.45 s x 0.5 < 0.75
  EXPECT_TRUE(ends.empty());
  Frames(2);  // 1.55 s x 0.5 >= 0.75 (the sum of frame times rounds)
  EXPECT_EQ(ends, std::vector<std::string>{"Other end"});
}

TEST_F(GAnimCtrlTest, TheNextRequestCutsOffTheCurrentOne) {
  struct Case {
    bool firstLoops;
    const char* told;
  };
  for (const Case& c : {Case{false, "Once skip"}, Case{true, "Loop end"}}) {
    std::vector<std::string> ends;
    ctrl.Reset();
    ctrl.ChangeAnimation(Request(c.firstLoops ? "Loop" : "Once", c.firstLoops, &ends));
    Frames(2);
    ctrl.ChangeAnimation(Request("Other", false, &ends));
    EXPECT_EQ(ends, std::vector<std::string>{c.told});
  }
}

TEST_F(GAnimCtrlTest, RestartCrossFadeOrNothingByTheRequestAndThePreviousEntry) {
  // The first request restarts (no previous entry).
  ctrl.ChangeAnimation(GAnimPlayInfo("Loop", true));
  auto own = anim->GetState("Loop");
  EXPECT_EQ(ctrl.GetCurrentState(), own);
  Frames(4);
  const float timeBefore = own->time;
  // The same looping clip again: it plays on.
  EXPECT_TRUE(ctrl.ChangeAnimation(GAnimPlayInfo("Loop", true)));
  EXPECT_EQ(ctrl.GetCurrentState(), own);
  EXPECT_FLOAT_EQ(own->time, timeBefore);
  // Another clip cross-fades into a fresh entry.
  ctrl.ChangeAnimation(GAnimPlayInfo("Once", false));
  EXPECT_TRUE(ctrl.GetCurrentState()->isQueuedCopy());
  // The same one-shot clip cross-fades into itself; a forced restart starts at 0.
  auto firstCopy = ctrl.GetCurrentState();
  Frames(3);
  ctrl.ChangeAnimation(GAnimPlayInfo("Once", false));
  EXPECT_NE(ctrl.GetCurrentState(), firstCopy);
  GAnimPlayInfo force("Once", false);
  force.m_ForceRestart = true;
  Frames(3);
  ctrl.ChangeAnimation(force);
  EXPECT_EQ(ctrl.GetCurrentState(), anim->GetState("Once"));
  EXPECT_FLOAT_EQ(anim->GetState("Once")->time, 0.0f);
  EXPECT_FALSE(anim->IsPlaying("Loop"));
}

TEST_F(GAnimCtrlTest, MissingClipsPausesAndCulling) {
  std::vector<std::string> ends;
  GAnimPlayInfo missing("Nope", false);
  EXPECT_FALSE(ctrl.ChangeAnimation(missing));
  EXPECT_TRUE(m_console->Contains("find fail animation state. Nope"));
  m_console->Clear();
  missing.m_IsEssential = false;
  EXPECT_FALSE(ctrl.ChangeAnimation(missing));
  EXPECT_FALSE(m_console->Contains("find fail"));

  ctrl.ChangeAnimation(Request("Once", false, &ends));
  ctrl.SetPause(true);
  EXPECT_FLOAT_EQ(ctrl.GetCurrentState()->speed, 0.0f);
  EXPECT_TRUE(ctrl.ChangeAnimation(GAnimPlayInfo("Other", false)));  // refused, answered true
  EXPECT_TRUE(m_console->Contains("ChangeAnimation fail. m_IsPause is true."));
  EXPECT_EQ(ctrl.GetCurrentName(), "Once");
  Frames(30);
  EXPECT_TRUE(ends.empty());
  ctrl.SetPause(false);
  EXPECT_FLOAT_EQ(ctrl.GetCurrentState()->speed, 1.0f);

  ctrl.CullModeAlwaysOn();
  EXPECT_EQ(anim->cullingType, engine::AnimationCullingType::AlwaysAnimate);
  ctrl.CullModeAlwaysOff();
  EXPECT_EQ(anim->cullingType, engine::AnimationCullingType::BasedOnRenderers);
}

TEST_F(GAnimCtrlTest, ClipsHandedOverBeforeTheComponentJoinItAtInit) {
  GAnimCtrl early;
  EXPECT_FALSE(early.Init(nullptr));
  EXPECT_TRUE(m_console->Contains("GAnimCtrl init fail. Animation is null"));
  EXPECT_FALSE(early.ChangeAnimation(GAnimPlayInfo("Once", false)));
  early.AddClip(std::make_shared<engine::AnimationClip>("Late", 1.0f), "Late");
  auto replaced = std::make_shared<engine::AnimationClip>("Once2", 3.0f);
  early.AddClip(replaced, "Once");  // the component has one of that name already
  ASSERT_TRUE(early.Init(anim));
  EXPECT_NE(anim->GetState("Late"), nullptr);
  EXPECT_FLOAT_EQ(anim->GetState("Once")->length(), 1.0f);
  EXPECT_EQ(early.GetAnimClip(GAnimPlayInfo("Late", false))->name, "Late");
  EXPECT_EQ(early.GetAnimClip(GAnimPlayInfo("Nope", false)), nullptr);
  EXPECT_TRUE(m_console->Contains("Find fail animation Nope"));
}

}  // namespace
