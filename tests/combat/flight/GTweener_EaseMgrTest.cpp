// The eases of flights: reference values of every family, the flight rules
// (unknown types as OutQuad, INTERNAL_Zero, curves stretched to their last
// key) and the shared ease functions.

#include "combat/flight/GTweener_EaseMgr.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/EnumText.h"
#include "engine/anim/AnimationCurve.h"
#include "support/EngineTest.h"

namespace {

// Checks the eases in two ways: by value, through Evaluate and EasedValue, and as function objects
// from ToEaseFunction, which must agree with the values.
class GTweener_EaseMgrTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eases = GTweener_EaseMgr::Get();
    ASSERT_NE(eases, nullptr);
  }
  // Runs over a duration of 1, so time equals the fraction, and without a custom function. The
  // defaults are the customary overshoot 1.70158 and a period of 0.
  float Eval(eEaseType type, float time, float o = 1.70158f, float p = 0) const {
    return eases->Evaluate(type, nullptr, time, 1, o, p);
  }
  GTweener_EaseMgr* eases = nullptr;
};

struct Reference {
  eEaseType type;
  float fraction;
  float expected;
};

TEST_F(GTweener_EaseMgrTest, EveryFamilyGivesItsReferenceValues) {
  using E = eEaseType;
  // Unset, 99 and -1 share the value of OutQuad, 1 - 0.5 * 0.5 = 0.75. INTERNAL_Zero is already 1
  // at fraction 0. Back and elastic values may leave the range from 0 to 1.
  const Reference cases[] = {
      {E::Linear, 0.5f, 0.5f},          {E::OutQuad, 0.5f, 0.75f},          {E::Unset, 0.5f, 0.75f},
      {static_cast<E>(99), 0.5f, 0.75f}, {static_cast<E>(-1), 0.5f, 0.75f}, {E::InSine, 0.5f, 0.2928932f},
      {E::OutSine, 0.5f, 0.7071068f},   {E::InOutSine, 0.5f, 0.5f},         {E::InQuad, 0.5f, 0.25f},
      {E::InOutQuad, 0.25f, 0.125f},    {E::InOutQuad, 0.75f, 0.875f},      {E::InCubic, 0.5f, 0.125f},
      {E::OutCubic, 0.5f, 0.875f},      {E::InOutCubic, 0.25f, 0.0625f},    {E::InQuart, 0.5f, 0.0625f},
      {E::OutQuart, 0.5f, 0.9375f},     {E::InOutQuart, 0.25f, 0.03125f},   {E::InQuint, 0.5f, 0.03125f},
      {E::OutQuint, 0.5f, 0.96875f},    {E::InOutQuint, 0.25f, 0.015625f},  {E::InExpo, 0.5f, 0.03125f},
      {E::OutExpo, 0.5f, 0.96875f},     {E::InOutExpo, 0.25f, 0.015625f},   {E::InCirc, 0.5f, 0.1339746f},
      {E::OutCirc, 0.5f, 0.8660254f},   {E::InOutCirc, 0.25f, 0.0669873f},  {E::InElastic, 0.5f, -0.0528837f},
      {E::OutElastic, 0.5f, 0.9783663f}, {E::InOutElastic, 0.25f, 0.0257967f}, {E::InOutElastic, 0.75f, 1.0018578f},
      {E::InBack, 0.5f, -0.0876975f},   {E::OutBack, 0.5f, 1.0876975f},     {E::InOutBack, 0.25f, -0.0996813f},
      {E::InOutBack, 0.5f, 0.5f},       {E::InBounce, 0.5f, 0.234375f},     {E::OutBounce, 0.5f, 0.765625f},
      {E::InOutBounce, 0.25f, 0.1171875f}, {E::INTERNAL_Zero, 0.0f, 1.0f},   {E::INTERNAL_Zero, 0.3f, 1.0f},
      // Fractions beyond 1 are not clamped.
      {E::Linear, 1.2f, 1.2f},
  };
  for (const Reference& c : cases)
    EXPECT_NEAR(eases->EasedValue(c.fraction, c.type), c.expected, 1e-5f) << engine::EnumText(c.type, "?") << " at " << c.fraction;
}

TEST_F(GTweener_EaseMgrTest, EndsAreExactWhereTheEquationsSaySo) {
  EXPECT_EQ(Eval(eEaseType::OutExpo, 1), 1.0f);
  // The bare power 2^(10 * (t - 1)) would leave about 0.001 at time 0, so the end needs a case of
  // its own. The comparison is exact for that reason.
  EXPECT_EQ(Eval(eEaseType::InExpo, 0), 0.0f);
  EXPECT_EQ(Eval(eEaseType::InOutExpo, 0), 0.0f);
  EXPECT_EQ(Eval(eEaseType::InOutExpo, 1), 1.0f);
  // The elastic equations only come close to 0 and 1 at their ends, and the period passed here is
  // 0, so both ends have to be handled apart from the sine.
  for (eEaseType elastic : {eEaseType::InElastic, eEaseType::OutElastic, eEaseType::InOutElastic}) {
    EXPECT_EQ(Eval(elastic, 0), 0.0f) << engine::EnumText(elastic, "?");
    EXPECT_EQ(Eval(elastic, 1), 1.0f) << engine::EnumText(elastic, "?");
  }
  EXPECT_EQ(eases->EasedValue(0, eEaseType::OutBounce), 0.0f);
  EXPECT_EQ(eases->EasedValue(1, eEaseType::OutBounce), 1.0f);
}

TEST_F(GTweener_EaseMgrTest, FlashesBlinkAndThePeriodWeightsTheSwings) {
  const float o = 1.70158f;
  // One blink of 1/o: at 0.5 the first swing is still rising.
  EXPECT_NEAR(Eval(eEaseType::Flash, 0.5f), 0.5f * o, 1e-5f);
  // The first swing stands at x = 0.5 * 1.70158, about 0.851. InFlash squares it to 0.724,
  // OutFlash gives 1 - (1 - x)^2, and InOutFlash, past its middle, 1 - 2 * (1 - x)^2.
  EXPECT_NEAR(Eval(eEaseType::InFlash, 0.5f), 0.25f * o * o, 1e-5f);
  EXPECT_NEAR(Eval(eEaseType::OutFlash, 0.5f), 0.9777364f, 1e-5f);
  EXPECT_NEAR(Eval(eEaseType::InOutFlash, 0.5f), 0.9554728f, 1e-5f);
  // Two blinks, in the way back of the second: no weight, fading in, fading out.
  EXPECT_NEAR(Eval(eEaseType::Flash, 0.75f, 2, 0), 0.5f, 1e-5f);
  // With two blinks a swing lasts 0.5, so 0.75 is half way back in the second, at 0.5. Period 1
  // damps this swing to 0, while -1 leaves it as it was.
  EXPECT_NEAR(Eval(eEaseType::Flash, 0.75f, 2, 1), 0.0f, 1e-5f);
  EXPECT_NEAR(Eval(eEaseType::Flash, 0.75f, 2, -1), 0.5f, 1e-5f);
  EXPECT_NEAR(GTweener_EaseMgr::Flash::WeightedEase(2, 1, 2, 0.5f, -1, 0.5f), 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(GTweener_EaseMgr::Flash::WeightedEase(2, 0, 1, 0.5f, 1, 1.5f), 1.0f);  // at most 1
  // Runs past the last flash type, 35, so that higher values are shown to be no flash either.
  for (int type = 0; type < 40; ++type)
    EXPECT_EQ(GTweener_EaseMgr::IsFlashEase(static_cast<eEaseType>(type)), type >= 32 && type <= 35) << type;
}

TEST_F(GTweener_EaseMgrTest, ACurveIsStretchedToItsLastKeyAndOneWithoutKeysIsLinear) {
  const engine::AnimationCurve toTwo = engine::AnimationCurve::Linear(0, 0, 2, 4);
  // The last key is at time 2, so fraction 0.5 reads the curve at time 1, where the line from 0 to
  // 4 has the value 2.
  EXPECT_NEAR(eases->AnimationCurvedValue(0.5f, &toTwo), toTwo.Evaluate(1), 1e-5f);
  EXPECT_NEAR(eases->AnimationCurvedValue(0.5f, &toTwo), 2.0f, 1e-5f);
  // Time 3 of 4 is the fraction 0.75, stretched to 1.5 on the curve.
  EXPECT_NEAR(eases->Evaluate(&toTwo, 3, 4), toTwo.Evaluate(1.5f), 1e-5f);
  const engine::AnimationCurve empty;
  EXPECT_FLOAT_EQ(eases->AnimationCurvedValue(0.3f, &empty), 0.3f);
  EXPECT_FLOAT_EQ(eases->AnimationCurvedValue(0.3f, nullptr), 0.3f);
}

TEST_F(GTweener_EaseMgrTest, ValuesAndPointsMoveByTheEasedFraction) {
  // OutQuad turns 0.5 into 0.75, and 2 + (6 - 2) * 0.75 = 5.
  EXPECT_FLOAT_EQ(eases->EasedValue(2.0f, 6.0f, 0.5f, eEaseType::OutQuad), 5.0f);
  const engine::Vector3 from(1, 0, 0), to(1, 0, 10);
  EXPECT_EQ(eases->EasedValue(from, to, 0.5f, eEaseType::InQuad), engine::Vector3(1, 0, 2.5f));
  const engine::AnimationCurve half = engine::AnimationCurve::Constant(0, 1, 0.5f);
  // The constant curve gives 0.5 whatever the fraction, so 0.9 still ends half way, at z = 5.
  EXPECT_EQ(eases->AnimationCurvedValue(from, to, 0.9f, &half), engine::Vector3(1, 0, 5));
  EXPECT_EQ(eases->EasedValue(from, from, 0.5f, eEaseType::Linear), from);
}

TEST_F(GTweener_EaseMgrTest, EaseFunctionsAreSharedExceptBounceAndFlash) {
  const auto inQuad = eases->ToEaseFunction(eEaseType::InQuad);
  // Compares identity, not results: asking twice for a plain ease yields the same object, while
  // bounce and flash below yield a new one for each call.
  EXPECT_EQ(eases->ToEaseFunction(eEaseType::InQuad), inQuad);
  EXPECT_FLOAT_EQ((*inQuad)(0.5f, 1, 1.70158f, 0), 0.25f);
  const auto bounce = eases->ToEaseFunction(eEaseType::OutBounce);
  EXPECT_NE(eases->ToEaseFunction(eEaseType::OutBounce), bounce);
  EXPECT_FLOAT_EQ((*bounce)(0.5f, 1, 0, 0), 0.765625f);
  EXPECT_NE(eases->ToEaseFunction(eEaseType::InOutFlash), eases->ToEaseFunction(eEaseType::InOutFlash));
  const auto outQuad = eases->ToEaseFunction(eEaseType::OutQuad);
  // Types without a function of their own get the shared OutQuad. This differs from the by-value
  // path, where INTERNAL_Zero gives 1 and INTERNAL_Custom runs the function passed in.
  for (eEaseType other : {eEaseType::Unset, eEaseType::INTERNAL_Zero, eEaseType::INTERNAL_Custom, static_cast<eEaseType>(50)})
    EXPECT_EQ(eases->ToEaseFunction(other), outQuad) << engine::EnumText(other, "?");
  // Every function computes what Evaluate does for its type.
  for (int type = 1; type <= 35; ++type) {
    const auto e = static_cast<eEaseType>(type);
    // Taken at 0.4 because symmetric eases such as InOutSine and InOutBack all give 0.5 in the
    // middle, where a mix-up between them would not show.
    EXPECT_FLOAT_EQ((*eases->ToEaseFunction(e))(0.4f, 1, 1.70158f, 0), Eval(e, 0.4f)) << engine::EnumText(e, "?");
  }
}

TEST_F(GTweener_EaseMgrTest, TheCustomTypeRunsTheGivenFunction) {
  // Ignores overshoot and period. The result 0.5 / 1 * 3 = 1.5 also shows that a custom value
  // above 1 is passed on unclamped.
  const engine::EaseFunction custom = [](float t, float d, float, float) { return t / d * 3; };
  EXPECT_FLOAT_EQ(eases->Evaluate(eEaseType::INTERNAL_Custom, custom, 0.5f, 1, 1.70158f, 0), 1.5f);
}

}  // namespace
