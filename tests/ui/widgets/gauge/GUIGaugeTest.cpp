#include "ui/widgets/gauge/GUIGauge.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Sprite.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace {

constexpr float kDt = 1.0f / 30.0f;

class Updater : public engine::Behaviour {};

class GUIGaugeTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    updater = GameObject::Create("Window")->AddComponent<Updater>();
    GameObject* bar = GameObject::Create("Bar");
    bar->transform()->SetParent(updater->transform(), false);
    widget = bar->AddComponent<engine::Sprite>();
  }
  // Steps frames until `done` holds; the number of frames it took, or -1.
  template <class F>
  int StepUntil(F done, int limit = 300) {
    for (int i = 1; i <= limit; ++i) {
      Step(1, kDt);
      if (done()) return i;
    }
    return -1;
  }
  Updater* updater = nullptr;
  engine::Sprite* widget = nullptr;
  GUIGauge gauge;
  std::vector<std::pair<int, int>> reports;  // (step, percent) per callback
  GUIGauge::Action Record() {
    return [this](int step, int percent) { reports.emplace_back(step, percent); };
  }
};

TEST_F(GUIGaugeTest, AnExperienceBarRollsOverTwoStepsWaitingOnceAndStopsAtTheTargetsShare) {
  std::vector<int> perStep;
  for (int k = 1; k <= 99; ++k) perStep.push_back(100 * k);
  gauge.AddGaugeForLevel(widget, 200, 3, 99, perStep, 1.5f, Record(), true, false);
  EXPECT_FALSE(widget->gameObject()->activeSelf());
  gauge.SetMaterialCount2(1100, 0);
  EXPECT_EQ(gauge.m_GaugeInfo[0].targetIndex, 5);  // 1000 <= 1100 < 1500
  gauge.SetGauge2(updater, 0);
  EXPECT_TRUE(widget->gameObject()->activeSelf());

  // Step 3 fills within its 0.5 s; the bar restarts at 4 as step 4 and waits.
  const int toPause = StepUntil([&] { return gauge.m_GaugeInfo[0].curIndex == 4; });
  ASSERT_GT(toPause, 0);
  EXPECT_LE(toPause * kDt, 0.5f + 2 * kDt);
  EXPECT_EQ(widget->width(), 4);
  EXPECT_TRUE(gauge.IsPause);
  const size_t reportsAtPause = reports.size();
  Step(20, kDt);
  EXPECT_EQ(widget->width(), 4);
  EXPECT_EQ(gauge.m_GaugeInfo[0].curIndex, 4);
  EXPECT_EQ(reports.size(), reportsAtPause);  // nothing moves while held

  // On continue: step 4 fills, step 5 follows without a wait, then the move to
  // (1100 - 1000) / 500 of 200.
  gauge.OnContinue();
  const int toEnd = StepUntil([&] { return reports.back() == std::make_pair(5, 20) && widget->width() == 40; });
  ASSERT_GT(toEnd, 0);
  EXPECT_LE(toEnd * kDt, 1.0f + 4 * kDt);
  Step(10, kDt);
  EXPECT_EQ(widget->width(), 40);

  // Every frame reported its step, in order, with percentages in 0..100 that
  // rise within a step.
  int lastStep = 3, lastPercent = -1;
  for (const auto& [step, percent] : reports) {
    ASSERT_GE(step, lastStep);
    ASSERT_GE(percent, 0);
    ASSERT_LE(percent, 100);
    if (step == lastStep && step != 5) {
      EXPECT_GE(percent, lastPercent);
    }
    lastStep = step;
    lastPercent = percent;
  }
  EXPECT_EQ(reports.front().first, 3);
  EXPECT_EQ(lastStep, 5);
}

TEST_F(GUIGaugeTest, APauseNeedsACallbackToHold) {
  gauge.AddGaugeForLevel(widget, 200, 1, 10, std::vector<int>(10, 100), 0.6f, nullptr, true, false);
  gauge.SetMaterialCount2(250, 0);  // step 3, half full
  gauge.SetGauge2(updater, 0);
  ASSERT_GT(StepUntil([&] { return gauge.m_GaugeInfo[0].curIndex == 3 && widget->width() == 100; }), 0);
  EXPECT_FALSE(gauge.IsPause);
}

TEST_F(GUIGaugeTest, ASingleStepBarEmptiesLinearlyInTimeAndHidesAtTheEmptyTarget) {
  constexpr float T = 0.5f;
  widget->SetMinWidth(4);
  gauge.AddGaugeForLevel(widget, 200, 1, 1, 1, T, nullptr, false);
  gauge.FullGauge();
  gauge.SetMaterialCount2(0, 0);
  gauge.SetGauge2(updater, 0);
  std::vector<int> widths;
  ASSERT_GT(StepUntil([&] {
              widths.push_back(widget->width());
              return !widget->gameObject()->activeSelf();
            }),
            0);
  // Linear: equal decrements per frame (within truncation) from full to 4.
  ASSERT_GE(widths.size(), 10u);
  const int perFrame = static_cast<int>((200 - 4) * kDt / T);
  for (size_t k = 2; k + 3 < widths.size(); ++k) EXPECT_NEAR(widths[k - 1] - widths[k], perFrame, 1.5) << k;
  EXPECT_EQ(widget->width(), 4);

  // Target 100 on the same bar afterwards: fills to full over the event time.
  gauge.SetMaterialCount2(100, 0);
  gauge.SetGauge2(updater, 0);
  const int frames = StepUntil([&] { return widget->width() == 200; });
  ASSERT_GT(frames, 0);
  EXPECT_LE(frames * kDt, T + 2 * kDt);
}

TEST_F(GUIGaugeTest, StepsOfAmountsAndTheFirstArrival) {
  struct Case {
    int fixed;
    std::vector<int> list;
    int maxIndex, target, step;
  } cases[] = {
      {100, {}, 10, 250, 3},             // whole division
      {100, {}, 3, 5000, 3},             // capped at the last step
      {0, {100, 200, 300}, 3, 299, 2},   // 100 <= 299 < 300
      {0, {100, 200, 300}, 3, 9999, 3},  // at or above the last threshold
      {0, {}, 5, 400, 1},                // neither: the first step
      {100, {}, 10, 200, 3},             // exactly the amount of step 3
      {0, {100, 200, 300}, 3, 100, 2},   // exactly the amount of step 2
      {0, {100, 200, 300}, 3, 99, 1},    // one short of it
  };
  for (const Case& c : cases) {
    GUIGauge g;
    if (c.fixed > 0)
      g.AddGaugeForLevel(widget, 200, 1, c.maxIndex, c.fixed, 1, nullptr, false);
    else
      g.AddGaugeForLevel(widget, 200, 1, c.maxIndex, c.list, 1, nullptr, false, false);
    g.SetMaterialCount2(c.target, 0);
    EXPECT_EQ(g.m_GaugeInfo[0].targetIndex, c.step) << c.target;
    g.SetMaterialCount2(1, 7);  // no such bar: ignored
  }

  // The first arrival jumps to the target width; the next one animates.
  gauge.AddGaugeForLevel(widget, 200, 2, 10, 100, 1.0f, nullptr, true);
  gauge.SetMaterialCount2(150, 0);
  gauge.SetGauge2(updater, 0);
  Step(1, kDt);
  EXPECT_EQ(widget->width(), 100);
  gauge.SetMaterialCount2(180, 0);
  gauge.SetGauge2(updater, 0);
  Step(1, kDt);
  EXPECT_GT(widget->width(), 100);
  EXPECT_LT(widget->width(), 160);
  EXPECT_EQ(StepUntil([&] { return widget->width() == 160; }) > 0, true);

  // An inactive updater stops the old routine and starts none.
  gauge.SetMaterialCount2(120, 0);
  updater->gameObject()->SetActive(false);
  gauge.SetGauge2(updater, 0);
  EXPECT_FALSE(gauge.m_GaugeCoroutineInfo[0].IsValid());
}

TEST_F(GUIGaugeTest, ABarAtItsLastStepShowsFull) {
  // Half way into the last step by the amount, yet full; one step lower the
  // same share shows half.
  struct Case {
    bool fixed;
    int maxIndex;
    int width;
  };
  for (const Case& c : {Case{true, 3, 200}, Case{false, 3, 200}, Case{true, 10, 100}, Case{false, 10, 100}}) {
    SCOPED_TRACE(std::string(c.fixed ? "fixed amount" : "amount list") + ", last step " + std::to_string(c.maxIndex));
    GUIGauge g;
    reports.clear();
    if (c.fixed)
      g.AddGaugeForLevel(widget, 200, 3, c.maxIndex, 100, 0.3f, Record(), false);
    else
      g.AddGaugeForLevel(widget, 200, 3, c.maxIndex, std::vector<int>(10, 100), 0.3f, Record(), false, false);
    g.SetMaterialCount2(250, 0);
    ASSERT_EQ(g.m_GaugeInfo[0].targetIndex, 3);
    g.SetGauge2(updater, 0);
    Step(30, kDt);
    EXPECT_EQ(widget->width(), c.width);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), std::make_pair(3, c.width / 2));
    g.ClearGauge(updater);
  }
}

}  // namespace
