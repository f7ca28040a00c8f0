/*
 * Checks how a progress factor reaches a callback, from a lone printer, from a slice cut by Split
 * and from a weighted part of a GRatioCtrl, and how GLerpVector3 moves a position over time. The
 * callbacks append to vectors, so both the values and the number of reports can be compared. The
 * lerp is handed no elapsed time: Step has to advance the clock before each Update.
 */
#include "core/GProgressPrint.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GLerpVector3.h"
#include "core/GRatioCtrl.h"
#include "support/EngineTest.h"

namespace {

class GProgressPrintTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
  }
  std::vector<float> seen;
  // The callback captures the fixture, so a printer made with it must not report after the fixture
  // is gone.
  GProgressPrint::_Func Record() {
    return [this](GProgressPrint*, float v) { seen.push_back(v); };
  }
};

TEST_F(GProgressPrintTest, OutputClampsTheFactorIntoThePrintersRange) {
  GProgressPrint print(Record(), 0.2f, 0.6f);
  print.Output(1.7f);
  print.Output(-1.0f);
  // The factor picks a point between the bounds: 0.2 + 0.5 * (0.6 - 0.2) = 0.4. Clamping alone
  // would leave it at 0.5.
  print.Output(0.5f);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen[0], 0.6f);
  EXPECT_FLOAT_EQ(seen[1], 0.2f);
  EXPECT_FLOAT_EQ(seen[2], 0.4f);
  GProgressPrint silent(nullptr);
  silent.Output(0.5f);  // no callback: nothing
}

TEST_F(GProgressPrintTest, SplitCutsTheRangeIntoEqualSteps) {
  GProgressPrint print(Record());
  // Steps 1 to 2 of 4 cover 1/4 to 2/4 of the parent's range.
  auto part = print.Split(1, 2, 4);
  ASSERT_NE(part, nullptr);
  EXPECT_FLOAT_EQ(part->GetMin(), 0.25f);
  EXPECT_FLOAT_EQ(part->GetMax(), 0.5f);
  part->Output(1.0f);
  EXPECT_FLOAT_EQ(seen.back(), 0.5f);
  EXPECT_EQ(print.Split(0, 1, 0), nullptr);
}

TEST_F(GProgressPrintTest, RatioControlSumsItsPartsByShare) {
  std::vector<float> overall;
  auto ratio = std::make_unique<GRatioCtrl>([&](float v) { overall.push_back(v); });
  ratio->AddProgress("begin", 0.8f);
  ratio->AddProgress("end", 0.2f);
  ratio->AddProgress("extra", 0.1f);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "GRatioCtrl AddProgress : MAX값을 초과함"));
  EXPECT_EQ(ratio->GetProgress("extra"), nullptr);
  ratio->GetProgress("begin")->Output(0.5f);
  // Shares add up: 0.5 * 0.8 = 0.4 after the first report, then 0.4 + 1.0 * 0.2 = 0.6.
  ratio->GetProgress("end")->Output(1.0f);
  ASSERT_EQ(overall.size(), 2u);
  EXPECT_FLOAT_EQ(overall[0], 0.4f);
  EXPECT_FLOAT_EQ(overall[1], 0.6f);

  GProgressPrint stranger(nullptr);
  ratio->UpdateProgress(&stranger, 1.0f);
  EXPECT_TRUE(m_console->Contains("GRatioCtrl UpdateProgress : 대응되는 키값이 없음"));
  EXPECT_EQ(overall.size(), 2u);

  // A printer that outlives its controller reports nowhere.
  auto begin = ratio->GetProgress("begin");
  ratio.reset();
  begin->Output(1.0f);
  EXPECT_EQ(overall.size(), 2u);
}

TEST_F(GProgressPrintTest, LerpEasesTowardsAMovingDestinationAndLandsOnIt) {
  GLerpVector3 lerp;
  EXPECT_TRUE(lerp.IsFinish());  // never started
  lerp.Start(engine::Vector3{0, 0, 0}, 1.0f);
  EXPECT_TRUE(lerp.IsMove());
  Step(1, 0.25f);
  // A quarter of the time gives 2 * 0.25 * 0.25 = 0.125 of the way, hence 1.25.
  lerp.Update(engine::Vector3{10, 0, 0});
  EXPECT_NEAR(lerp.GetPos().x, 1.25f, 1e-5);
  Step(1, 0.25f);
  lerp.Update(engine::Vector3{10, 0, 0});
  EXPECT_NEAR(lerp.GetPos().x, 5.0f, 1e-5);
  Step(1, 0.5f);
  lerp.Update(engine::Vector3{20, 0, 0});
  EXPECT_EQ(lerp.GetPos(), (engine::Vector3{20, 0, 0}));
  EXPECT_TRUE(lerp.IsFinish());
  Step(1, 0.5f);
  lerp.Update(engine::Vector3{30, 0, 0});
  EXPECT_EQ(lerp.GetPos(), (engine::Vector3{20, 0, 0}));

  // ReStart goes on from where it is, easing out.
  lerp.ReStart(1.0f);
  Step(1, 0.5f);
  // Half the time gives 1 - 0.5 * 0.5 = 0.75 of the way from 20 to 0.
  lerp.Update(engine::Vector3{0, 0, 0});
  EXPECT_NEAR(lerp.GetPos().x, 20.0f - 20.0f * 0.75f, 1e-4);

  GLerpVector3 instant;
  instant.Start(engine::Vector3{1, 1, 1}, 0.0f);
  Step(1, 0.1f);
  instant.Update(engine::Vector3{2, 2, 2});
  EXPECT_TRUE(instant.IsFinish());
  EXPECT_EQ(instant.GetPos(), (engine::Vector3{2, 2, 2}));
}

}  // namespace
