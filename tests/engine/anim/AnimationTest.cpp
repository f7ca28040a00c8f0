/*
 * Exercises clip playback, cross-fades, queued states, animation curves, animator parameters and
 * camera paths. Playback tests build a model, start clips by name, step the engine in equal
 * frames, then read the states' time, weight and enabled flag. Clip ends reach the test through a
 * callback that appends names to a vector, so both the order and the number of reports can be
 * compared. The curve tests need no running engine and use plain TEST, while the rest go through
 * the engine fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/CameraPath.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// At this step the 0.5 s attack takes 10 frames and one pass of the 1 s idle takes 20, which the
// frame counts below rely on.
constexpr float kDt = 0.05f;

struct Fixture {
  Animation* anim;
  std::vector<std::string> ends;
};

// An animation component with an idle loop (1 s) and an attack (0.5 s, once).
Animation* MakeAnimation(std::vector<std::string>* ends) {
  // The callback keeps the bare pointer, so the vector must outlive every frame in which a clip
  // can end.
  auto* anim = GameObject::Create("model")->AddComponent<Animation>();
  anim->AddClip(std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::Loop), "Idle");
  // No wrap mode is given here; the first test checks that this means Once.
  anim->AddClip(std::make_shared<AnimationClip>("Attack", 0.5f), "Attack");
  anim->onClipEnd = [ends](AnimationState& s) { ends->push_back(s.name()); };
  return anim;
}
}  // namespace

class AnimationTest : public testsupport::EngineTest {
 protected:
  void Frames(int n) { Step(n, kDt); }
};

TEST_F(AnimationTest, PlayingAClipByNameStopsTheOthers) {
  std::vector<std::string> ends;
  Animation* anim = MakeAnimation(&ends);
  EXPECT_EQ(anim->GetClipCount(), 2);
  ASSERT_NE(anim->GetState("Attack"), nullptr);
  EXPECT_FLOAT_EQ(anim->GetState("Attack")->length(), 0.5f);
  EXPECT_EQ(anim->GetState("Attack")->wrapMode, WrapMode::Once);
  EXPECT_EQ(anim->GetState("Missing"), nullptr);
  // An unknown name is reported by the return value and starts nothing.
  EXPECT_FALSE(anim->Play("Missing"));
  ASSERT_TRUE(anim->Play("Idle"));
  Frames(2);
  EXPECT_NEAR(anim->GetState("Idle")->time, 0.1f, 1e-5f);
  ASSERT_TRUE(anim->Play("Attack"));
  EXPECT_TRUE(anim->IsPlaying("Attack"));
  EXPECT_FALSE(anim->IsPlaying("Idle"));
  EXPECT_EQ(anim->GetState("Idle")->time, 0.0f);  // a stopped state is rewound
  std::vector<std::string> names;
  for (auto& s : anim->states()) names.push_back(s->name());
  // States are listed in the order their clips were added, not in the order they were played.
  EXPECT_EQ(names, (std::vector<std::string>{"Idle", "Attack"}));
}

TEST_F(AnimationTest, ClipEndsAreReportedOverFrames) {
  std::vector<std::string> ends;
  Animation* anim = MakeAnimation(&ends);
  anim->Play("Attack");
  Frames(9);  // 0.45 s of 0.5
  EXPECT_TRUE(ends.empty());
  EXPECT_TRUE(anim->IsPlaying("Attack"));
  // The tenth frame reaches 0.5 s. A clip that plays once then reports its end, stops and goes
  // back to 0.
  Frames(1);
  EXPECT_EQ(ends, (std::vector<std::string>{"Attack"}));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(anim->GetState("Attack")->time, 0.0f);
  // The finished state must stay silent, so the count is still one after more frames.
  Frames(5);
  EXPECT_EQ(ends.size(), 1u);
  // A loop reports the end of every pass and plays on; half speed takes twice as long.
  ends.clear();
  anim->Play("Idle");
  // Each 0.05 s frame now moves the clip by 0.025 s, so 39 frames give 0.975 s and 41 give 1.025
  // s.
  anim->GetState("Idle")->speed = 0.5f;
  Frames(39);  // 0.975 s of clip time
  EXPECT_TRUE(ends.empty());
  // Frame 40 lands right at the 1 s boundary, where rounding matters; frame 41 is clearly past it.
  Frames(2);
  EXPECT_EQ(ends, (std::vector<std::string>{"Idle"}));
  EXPECT_TRUE(anim->IsPlaying("Idle"));
  // The normalized time is not wrapped at the end of a pass: 1.025 s over a length of 1 s stays
  // 1.025.
  EXPECT_NEAR(anim->GetState("Idle")->normalizedTime(), 1.025f, 1e-4f);
}

TEST_F(AnimationTest, ACrossFadeMovesTheWeightsOverTheFadeTime) {
  std::vector<std::string> ends;
  Animation* anim = MakeAnimation(&ends);
  anim->Play("Idle");
  anim->CrossFade("Attack", 0.2f);
  auto idle = anim->GetState("Idle"), attack = anim->GetState("Attack");
  EXPECT_EQ(attack->weight, 0.0f);
  // Each frame covers 0.05 of the 0.2 s fade, a quarter of the weight, and the idle loses what the
  // attack gains.
  const float expectedAttack[] = {0.25f, 0.5f, 0.75f, 1.0f};
  for (float w : expectedAttack) {
    Frames(1);
    EXPECT_NEAR(attack->weight, w, 1e-5f);
    EXPECT_NEAR(idle->weight, w < 1.0f ? 1.0f - w : 0.0f, 1e-5f);
  }
  EXPECT_FALSE(idle->enabled);  // faded out: stopped
  EXPECT_TRUE(attack->enabled);
  // The incoming clip runs during its own fade: four frames put it at 0.2 s.
  EXPECT_NEAR(attack->time, 0.2f, 1e-5f);
}

TEST_F(AnimationTest, AQueuedCrossFadeStartsAFreshStateEvenOfThePlayingClip) {
  std::vector<std::string> ends;
  Animation* anim = MakeAnimation(&ends);
  anim->Play("Attack");
  Frames(4);  // 0.2 s into the attack
  // The attack is already playing, so the queue makes a separate state for the same clip instead
  // of rewinding the one that must fade out.
  auto copy = anim->CrossFadeQueued("Attack", 0.1f, QueueMode::PlayNow);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, anim->GetState("Attack"));
  EXPECT_TRUE(copy->isQueuedCopy());
  EXPECT_EQ(copy->time, 0.0f);
  EXPECT_EQ(copy->clip(), anim->GetState("Attack")->clip());
  Frames(2);
  // The first play faded out over 0.1 s; the copy runs from 0.
  EXPECT_FALSE(anim->GetState("Attack")->enabled);
  EXPECT_NEAR(copy->time, 0.1f, 1e-5f);
  EXPECT_NEAR(copy->weight, 1.0f, 1e-5f);
  // The first attack was stopped by the fade at about 0.3 s, short of its 0.5 s end, so it reports
  // nothing.
  EXPECT_TRUE(ends.empty());
  // The copy stands at 0.1 s; eight more frames bring it to 0.5 s, where it ends under its own
  // name.
  Frames(8);
  EXPECT_EQ(ends, (std::vector<std::string>{"Attack - Queued Clone"}));
  // The copy has left the component; its holder still reads it safely.
  EXPECT_FALSE(copy->inComponent());
  EXPECT_EQ(anim->states().size(), 2u);
  EXPECT_EQ(anim->CrossFadeQueued("Missing"), nullptr);
}

TEST_F(AnimationTest, AQueuedPlayWaitsForTheOthersToComplete) {
  std::vector<std::string> ends;
  Animation* anim = MakeAnimation(&ends);
  anim->Play("Attack");
  auto next = anim->PlayQueued("Idle", QueueMode::CompleteOthers);
  ASSERT_NE(next, nullptr);
  // The attack is only at 0.25 s, so the queued state exists but is not yet enabled.
  Frames(5);
  EXPECT_FALSE(next->enabled);
  Frames(5);  // the attack ends in this frame; the queued idle starts
  EXPECT_TRUE(next->enabled);
  EXPECT_EQ(next->time, 0.0f);
  EXPECT_EQ(ends, (std::vector<std::string>{"Attack"}));
}

TEST_F(AnimationTest, TheDefaultClipPlaysWhenTheComponentIsEnabled) {
  auto* go = GameObject::Create("model");
  // The object is inactive while the clips are assigned, so the component is enabled only once its
  // default clip is set.
  go->SetActive(false);
  auto* anim = go->AddComponent<Animation>();
  anim->clips = {std::make_shared<AnimationClip>("Walk", 1.0f, WrapMode::Loop)};
  anim->clip = anim->clips[0];
  // Clips given to the component are there before it wakes.
  EXPECT_NE(anim->GetState("Walk"), nullptr);
  EXPECT_FALSE(anim->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(anim->IsPlaying("Walk"));
  anim->cullingType = AnimationCullingType::AlwaysAnimate;
  Frames(2);
  EXPECT_NEAR(anim->GetState("Walk")->time, 0.1f, 1e-5f);
  // A disabled component holds its time.
  anim->SetEnabled(false);
  Frames(2);
  EXPECT_NEAR(anim->GetState("Walk")->time, 0.1f, 1e-5f);
}

TEST_F(AnimationTest, AnEndCallbackMayDestroyTheModel) {
  auto* anim = GameObject::Create("model")->AddComponent<Animation>();
  anim->AddClip(std::make_shared<AnimationClip>("Die", 0.1f), "Die");
  anim->AddClip(std::make_shared<AnimationClip>("Die2", 0.1f), "Die2");
  // The reference turns false once the object is destroyed, which the last check relies on.
  Ref<GameObject> model(anim->gameObject());
  // The callback destroys the component from inside its own update, while a second ended state may
  // still be waiting to be reported.
  anim->onClipEnd = [&](AnimationState&) { Object::DestroyImmediate(model.Get()); };
  anim->Play("Die");
  // A fade time of 0 switches to the copy at once, so the first state has to be enabled again for
  // both to run side by side.
  anim->CrossFadeQueued("Die2", 0, QueueMode::PlayNow);
  anim->GetState("Die")->enabled = true;  // both end in the same frame
  Frames(3);
  EXPECT_FALSE(model);
}

TEST(AnimationCurveTest, HermiteSegmentsMatchReferenceValues) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    AnimationCurve curve;
    float t;
    float expected;
  };
  AnimationCurve loop = AnimationCurve::Linear(0, 0, 2, 4);
  loop.postWrapMode = WrapMode::Loop;
  AnimationCurve pingPong = AnimationCurve::Linear(0, 0, 2, 4);
  pingPong.postWrapMode = WrapMode::PingPong;
  // Worked rows: ease in-out at 0.25 is 3 × 0.0625 - 2 × 0.015625 = 0.15625. The shaped segment at
  // 0.5 adds 0.125 × the out tangent 2 to half of the end value 1, giving 0.75. The line has slope
  // 2, so a loop maps 2.5 to 0.5 and gives 1, while a ping-pong maps it to 1.5 and gives 3.
  const std::vector<Case> cases = {
      {"no keys", AnimationCurve(), 3, 0},
      {"one key", AnimationCurve({Keyframe(1, 7)}), -5, 7},
      {"ease in-out at a quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"ease in-out at the middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"linear keys stay linear", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
      {"tangents shape the segment", AnimationCurve({Keyframe(0, 0, 0, 2), Keyframe(1, 1), Keyframe(2, 0)}), 0.5f, 0.75f},
      {"an infinite tangent steps", AnimationCurve({Keyframe(0, 3, 0, inf), Keyframe(1, 9)}), 0.99f, 3},
      {"clamped before the first key", AnimationCurve::Linear(0, 0, 2, 4), -1, 0},
      {"clamped after the last key", AnimationCurve::Linear(0, 0, 2, 4), 5, 4},
      {"looped after the last key", loop, 2.5f, 1},
      {"ping-ponged after the last key", pingPong, 2.5f, 3},
      {"on a key", AnimationCurve({Keyframe(0, 0), Keyframe(1, 5), Keyframe(3, 2)}), 1, 5},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
  AnimationCurve c;
  // AddKey returns the index at which the key was inserted, so an earlier time pushes the later
  // keys up.
  EXPECT_EQ(c.AddKey(2, 20), 0);
  EXPECT_EQ(c.AddKey(1, 10), 0);
  // A second key at the same time is refused with -1 and leaves the old value 10 in place.
  EXPECT_EQ(c.AddKey(1, 99), -1);
  EXPECT_EQ(c.AddKey(3, 30), 2);
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c.keys()[0].value, 10);
  c.RemoveKey(0);
  // An index out of range is ignored; only the key at time 1 has gone.
  c.RemoveKey(7);
  EXPECT_EQ(c.keys().front().time, 2);
}

TEST_F(AnimationTest, AnAnimatorSetsOnlyTheBoolParametersItsControllerHas) {
  EnableLog();
  auto* a = GameObject::Create("fx")->AddComponent<Animator>();
  EXPECT_FALSE(a->hasController());
  a->controller = "EffectController";
  a->boolParameters = {"IsEnd"};
  EXPECT_TRUE(a->HasParameter("IsEnd"));
  a->SetBool("IsEnd", true);
  EXPECT_TRUE(a->GetBool("IsEnd"));
  // Setting an unknown parameter logs a warning and does not create it, so it still reads as
  // false.
  a->SetBool("Other", true);
  EXPECT_FALSE(a->GetBool("Other"));
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "Parameter 'Other' does not exist."));
}

TEST_F(AnimationTest, ACameraPathGivesPositionsAndNearestParameters) {
  auto* go = GameObject::Create("path");
  // The points are relative to the object, so its height of 5 appears in every position below.
  go->transform()->SetPosition({0, 5, 0});
  auto* path = go->AddComponent<CameraPath>();
  path->interpolation = PathInterpolation::Linear;
  path->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
  EXPECT_NEAR(path->length(), 20, 1e-4f);
  // Parameters measure distance along the 20 long path: 0.25 is 5 into the first leg, and 0.75 is
  // 15, or 5 into the second. Without a loop, 2 is clamped to the end.
  EXPECT_EQ(path->GetPathPosition(0.25f), Vector3(5, 5, 0));
  EXPECT_EQ(path->GetPathPosition(0.75f), Vector3(10, 5, 5));
  EXPECT_EQ(path->GetPathPosition(2), Vector3(10, 5, 10));
  // The nearest point is (4, 5, 0), 4 along the path, and 4 / 20 = 0.2.
  EXPECT_NEAR(path->GetNearestPathPercent({4, 8, -3}), 0.2f, 1e-5f);
  EXPECT_NEAR(path->GetNearestPathPercent({20, 5, 5}), 0.75f, 1e-5f);
  // A curve passes through its points; a loop wraps its parameter.
  path->interpolation = PathInterpolation::CatmullRom;
  path->points = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
  EXPECT_LT(Vector3::Distance(path->GetPathPosition(0.5f), {10, 5, 0}), 1e-3f);
  path->loop = true;
  path->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  EXPECT_LT(Vector3::Distance(path->GetPathPosition(1.25f), path->GetPathPosition(0.25f)), 1e-4f);
  // Position and nearest parameter are inverses here: the point taken at 0.6 leads back to 0.6.
  EXPECT_NEAR(path->GetNearestPathPercent(path->GetPathPosition(0.6f)), 0.6f, 1e-3f);
}
