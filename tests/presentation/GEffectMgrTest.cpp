/*
 * Plays effects through the manager frame by frame and checks when they leave its list and what
 * state a pooled instance comes back in. Play takes an instance from the pool, sets it up from the
 * arguments and lists it; expiry, Remove or a delayed LoopRemove takes it off the list, switches
 * it off and puts it back for a later play. The same pointer can therefore stand for several plays
 * in turn, and many tests depend on getting it back. Time moves only through Step and StepSeconds,
 * so expected lifetimes are whole numbers of frames.
 */
#include "presentation/effects/GEffectMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PresentationTest.h"
#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectPool.h"
#include "presentation/effects/TextureSheetAnimControl.h"
#include "startup/GAssetBundleMgr.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kDt = 0.125f;  // exact in binary: clocks land on whole steps

class GEffectMgrTest : public presentationtest::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    mgr = GEffectMgr::Get();
    ASSERT_NE(mgr, nullptr);
    // A looping effect with the pieces a loop starts and ends.
    PutTemplate("Effects/Loop", R"([{"type": "GEffectInfo", "fields": {"m_Duration": 1}},
                                    {"type": "ParticleSystem", "fields": {"loop": false}},
                                    {"type": "Animator", "fields": {"controller": "Fx", "boolParameters": ["IsEnd"]}}])",
                R"([{"name": "Sheet", "components": [{"type": "TextureSheetAnimControl"}]}])");
  }
  // The zero scale stands for scale one, and the place (1, 2, 3) is one that later checks can tell
  // from the origin.
  GEffect* PlayAt(const std::string& path, bool loop = false) {
    return mgr->Play(path, Vector3{1, 2, 3}, Quaternion::identity(), Vector3::zero(), loop);
  }
  // Find is asked with the pointer itself, so this also works for an instance that is already back
  // in the pool. A null effect counts as not listed.
  bool Listed(GEffect* e) { return e && mgr->Find(e) == e; }
  // Seconds of frames until the effect leaves the list (0 when it does not within `limit`).
  float SecondsUntilFreed(GEffect* e, float limit) {
    // The small margin keeps a last step that lands on the limit. The answer includes the frame in
    // which the effect left the list, so a lifetime of 2 reads as 2.125.
    for (float t = kDt; t <= limit + 1e-3f; t += kDt) {
      Step(1, kDt);
      if (!Listed(e)) return t;
    }
    return 0;
  }
  GEffectMgr* mgr = nullptr;
};

// The lifetime is the smaller of the duration and six seconds, and the effect is still listed when
// its clock stands exactly there. A duration of 2 is thus freed at 2.125, and durations of 10 and
// of a million both at 6.125.
TEST_F(GEffectMgrTest, AOnceEffectLivesTheShorterOfItsDurationAndSixSeconds) {
  struct Case {
    const char* components;
    float freedAfter;
  } cases[] = {
      {R"([{"type": "GEffectInfo", "fields": {"m_Duration": 10}}])", 6.125f},
      {R"([{"type": "GEffectInfo", "fields": {"m_Duration": 2}}])", 2.125f},
      {"[]", 6.125f},  // no GEffectInfo: a million seconds, bounded by the six
  };
  int n = 0;
  for (const Case& c : cases) {
    // A path of its own gives each case its own template, so no case gets an instance pooled by
    // the one before it.
    const std::string path = "Effects/Once" + std::to_string(n++);
    PutTemplate(path, c.components);
    GEffect* e = PlayAt(path);
    ASSERT_NE(e, nullptr) << path;
    EXPECT_NEAR(SecondsUntilFreed(e, 8), c.freedAfter, 1e-3f) << path;
    EXPECT_FALSE(e->gameObject()->activeSelf()) << path;
    // A freed effect is not destroyed: it is switched off and hung under the pool object, ready
    // for the next play.
    EXPECT_TRUE(e->transform()->IsChildOf(mgr->GetPool()->transform())) << path;
  }
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Once2 has no GEffectInfo"));
}

TEST_F(GEffectMgrTest, ALoopingEffectStaysUntilRemovedAndItsClockWraps) {
  PutTemplate("Effects/Bare", "[]");
  GEffect* e = PlayAt("Effects/Bare", true);
  // Twenty seconds is far beyond the six that bound a once effect, so the bound does not hold for
  // loops.
  StepSeconds(20, kDt);
  EXPECT_TRUE(Listed(e));
  GEffect* timed = PlayAt("Effects/Loop", true);  // duration 1
  StepSeconds(2.5f, kDt);
  EXPECT_TRUE(Listed(timed));
  // After 2.5 s an unwrapped clock would read 2.5. It stays under the duration of 1 because a loop
  // starts its clock over.
  EXPECT_LT(timed->m_CurTime, 1.0f);
  // Remove on a loop frees it at once and logs a hint towards LoopRemove, which lets the loop end
  // first.
  mgr->Remove(e);
  EXPECT_FALSE(Listed(e));
  EXPECT_FALSE(e->gameObject()->activeSelf());
  EXPECT_TRUE(m_console->Contains("LoopRemove is better than this Remove"));
}

TEST_F(GEffectMgrTest, AZeroScalePlaysAtOneAndOtherScalesAsGiven) {
  PutTemplate("Effects/Hit", R"([{"type": "GEffectInfo"}])");
  GEffect* a = mgr->Play("Effects/Hit", Vector3::zero(), Quaternion::identity(), Vector3::zero(), false);
  // Only a scale that is zero on every axis is replaced by one. Here z is 1, so the two zeros are
  // kept as given.
  GEffect* b = mgr->Play("Effects/Hit", Vector3::zero(), Quaternion::identity(), Vector3{0, 0, 1}, false);
  EXPECT_EQ(a->transform()->localScale(), Vector3::one());
  EXPECT_EQ(b->transform()->localScale(), (Vector3{0, 0, 1}));
  EXPECT_EQ(a->transform()->position(), Vector3::zero());
}

TEST_F(GEffectMgrTest, LoopRemoveLetsTheLoopEndAndFreesItAfterTheDelay) {
  GEffect* e = PlayAt("Effects/Loop", true);
  auto* particles = e->GetComponent<engine::ParticleSystem>();
  auto* animator = e->GetComponent<engine::Animator>();
  auto* sheet = e->GetComponentInChildren<TextureSheetAnimControl>();
  // The template has loop set to false, so the true seen here was put there by the looping play.
  EXPECT_TRUE(particles->loop);
  EXPECT_FALSE(animator->GetBool("IsEnd"));

  // The pieces are told to end at once, while the effect itself stays listed until the delay has
  // run out. That leaves time for the end of the animation and the last particles.
  mgr->LoopRemove(e, 1.0f);
  EXPECT_FALSE(particles->loop);
  EXPECT_FALSE(sheet->isPlaying);
  EXPECT_TRUE(animator->GetBool("IsEnd"));
  mgr->LoopRemove(e, 5.0f);  // one pending removal per effect: the first delay stands
  // The two waits lie on either side of the first delay of 1 s. Had the second call replaced it
  // with 5 s, the effect would still be listed after them.
  StepSeconds(0.9f, kDt);
  EXPECT_TRUE(Listed(e));
  StepSeconds(0.2f, kDt);
  EXPECT_FALSE(Listed(e));
  EXPECT_FALSE(e->gameObject()->activeSelf());

  m_console->Clear();
  mgr->LoopRemove(e, 1.0f);  // no longer listed: only logged
  EXPECT_TRUE(m_console->Contains("EffectMgr doesn't have a Loop"));
}

TEST_F(GEffectMgrTest, EachPlayOfAPooledInstanceStartsFromItsOwnArguments) {
  GEffect* loop = PlayAt("Effects/Loop", true);
  // A delay of 0 still goes through the delayed removal, so frames are run before the effect is
  // expected to be gone.
  mgr->LoopRemove(loop, 0);
  Step(2, kDt);
  ASSERT_FALSE(Listed(loop));

  // The same instance again, once: it ends by expiry like any once effect, and
  // its particles are back to the template's own setting.
  GEffect* once = PlayAt("Effects/Loop", false);
  ASSERT_EQ(once, loop);
  EXPECT_FALSE(once->IsLoop());
  EXPECT_FALSE(once->GetComponent<engine::ParticleSystem>()->loop);
  // The clock starts again at zero for this play: a duration of 1 plus one frame gives 1.125.
  EXPECT_NEAR(SecondsUntilFreed(once, 3), 1.125f, 1e-3f);

  // Attached to a bone, then at a fixed place: the second play stays put.
  GameObject* bone = GameObject::Create("Bone");
  GEffect* attached = mgr->Play("Effects/Loop", bone, Vector3{0, 1, 0}, Vector3::one(), false);
  ASSERT_EQ(attached, loop);
  bone->transform()->SetPosition({5, 0, 0});
  Step(1, kDt);
  // The bone's place (5, 0, 0) plus the offset (0, 1, 0) gives (5, 1, 0).
  EXPECT_EQ(attached->transform()->position(), (Vector3{5, 1, 0}));
  mgr->Remove(attached);
  GEffect* fixed = PlayAt("Effects/Loop");
  ASSERT_EQ(fixed, loop);
  // The bone moves once more after the instance was played at a fixed place. A follow target left
  // over from the earlier play would pull it to (9, 1, 0).
  bone->transform()->SetPosition({9, 0, 0});
  Step(1, kDt);
  EXPECT_EQ(fixed->transform()->position(), (Vector3{1, 2, 3}));
}

TEST_F(GEffectMgrTest, AnAttachedEffectFollowsItsTargetUntilItsDurationHasPassed) {
  PutTemplate("Effects/Aura", R"([{"type": "GEffectInfo", "fields": {"m_Duration": 0.5}}])");
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetEulerAngles({0, 90, 0});
  GEffect* e = mgr->Play("Effects/Aura", target, Vector3{0, 2, 0}, Vector3::one(), true);
  EXPECT_EQ(e->transform()->position(), (Vector3{0, 2, 0}));
  target->transform()->SetPosition({3, 0, 0});
  Step(1, kDt);
  EXPECT_EQ(e->transform()->position(), (Vector3{3, 2, 0}));  // the offset is not turned
  // With the frame before it this makes at least 0.625 s, more than the duration of 0.5.
  StepSeconds(0.5f, kDt);
  target->transform()->SetPosition({7, 0, 0});
  Step(1, kDt);  // past its duration: a loop's clock wraps and it follows again
  EXPECT_EQ(e->transform()->position(), (Vector3{7, 2, 0}));

  // A missing target: warned, listed, placed nowhere new.
  GEffect* lost = mgr->Play("Effects/Aura", static_cast<GameObject*>(nullptr), Vector3::zero(), Vector3::one(), false);
  EXPECT_TRUE(Listed(lost));
  EXPECT_TRUE(m_console->Contains("DummyObject : GameObject is Null."));
}

// Five frames use up 0.625 s of the duration of 1, and the three hidden seconds add nothing. After
// ShowAll the clock needs 0.375 s to reach 1 and one more frame to pass it, which makes 0.5.
TEST_F(GEffectMgrTest, HiddenEffectsKeepTheirPlaceAndTheirClockStops) {
  PutTemplate("Effects/Hit", R"([{"type": "GEffectInfo", "fields": {"m_Duration": 1}}])");
  GEffect* e = PlayAt("Effects/Hit");
  Step(5, kDt);
  mgr->HideAll();
  StepSeconds(3, kDt);
  EXPECT_TRUE(Listed(e));
  mgr->ShowAll();
  EXPECT_NEAR(SecondsUntilFreed(e, 2), 0.5f, 1e-3f);
}

TEST_F(GEffectMgrTest, ARemovalThatIsStillPendingNeverReachesALaterPlayOfTheInstance) {
  GEffect* first = PlayAt("Effects/Loop", true);
  mgr->LoopRemove(first, 1.0f);
  mgr->Remove(first);  // freed at once; the pending removal goes with it
  GEffect* second = PlayAt("Effects/Loop", true);
  ASSERT_EQ(second, first);
  // Two seconds outlast the first play's delay of 1 s. A removal that survived Remove would hit
  // the second play here, because both plays share one pointer.
  StepSeconds(2, kDt);
  EXPECT_TRUE(Listed(second));
  EXPECT_TRUE(second->gameObject()->activeSelf());
  mgr->LoopRemove(second, 0.5f);  // and a new delayed removal is taken
  StepSeconds(0.6f, kDt);
  EXPECT_FALSE(Listed(second));
}

// Clear is called with one removal pending and one effect playing, so both the routine table and
// the list have something to drop. The old pointer must not be used after it, since the pooled
// objects are destroyed.
TEST_F(GEffectMgrTest, ClearStopsPendingRemovalsAndDestroysThePoolWhichStaysUsable) {
  GEffect* e = PlayAt("Effects/Loop", true);
  mgr->LoopRemove(e, 1.0f);
  PlayAt("Effects/Loop", false);
  mgr->Clear();
  // The child count is read a frame later, as a destroyed object goes at the end of its frame.
  Step(1, kDt);
  EXPECT_TRUE(mgr->m_Datas.empty());
  EXPECT_TRUE(mgr->m_DicRoutine.empty());
  EXPECT_EQ(mgr->GetPool()->transform()->childCount(), 0);

  GEffect* again = PlayAt("Effects/Loop", true);
  ASSERT_NE(again, nullptr);
  // This is longer than the old delay of 1 s, so a removal that outlived Clear would show up as a
  // missing effect.
  StepSeconds(2, kDt);
  EXPECT_TRUE(Listed(again));
}

TEST_F(GEffectMgrTest, AllocateAndPreLoadMakeInstancesWithoutPlaying) {
  mgr->PreLoad("Effects/Loop", 3);
  EXPECT_EQ(mgr->GetPool()->transform()->childCount(), 3);
  // PreLoad fills a template's pool once. A second call with the same path does not top it up or
  // add to it.
  mgr->PreLoad("Effects/Loop", 3);  // the template has its pool: nothing more
  EXPECT_EQ(mgr->GetPool()->transform()->childCount(), 3);
  GEffect* e = mgr->Allocate("Effects/Loop");
  ASSERT_NE(e, nullptr);
  // An allocated instance belongs to the caller: it is neither listed nor switched on, so it does
  // not expire by itself.
  EXPECT_FALSE(Listed(e));
  EXPECT_FALSE(e->gameObject()->activeSelf());

  EXPECT_EQ(mgr->Play("Effects/Missing", Vector3::zero(), Quaternion::identity(), Vector3::one(), false), nullptr);
  EXPECT_TRUE(m_console->Contains("GEffect is Null"));
  // The two Play overloads log different texts for a missing template, so both are checked.
  EXPECT_EQ(mgr->Play("Effects/Missing", static_cast<GameObject*>(nullptr), Vector3::zero(), Vector3::one(), false),
            nullptr);
  EXPECT_TRUE(m_console->Contains("effectObj is null"));
  EXPECT_EQ(mgr->Play("../Effects/Loop", Vector3::zero(), Quaternion::identity(), Vector3::one(), false), nullptr);
}

TEST_F(GEffectMgrTest, AMissingTemplateIsLookedUpOnceUntilThePoolIsClearedOrTheBundlesChange) {
  // Each lookup on disk that finds nothing says so once.
  auto lookups = [&](const std::string& path) {
    // The console is not cleared in this test, so the count covers every failed lookup since the
    // start, and an unchanged count proves that the disk was not asked again.
    const auto& lines = m_console->lines();
    return std::count_if(lines.begin(), lines.end(), [&](const testsupport::ConsoleLine& l) {
      return l.text.find("GPrefabTool.GetPrefab fail. " + path) != std::string::npos;
    });
  };
  EXPECT_EQ(PlayAt("Effects/Late"), nullptr);
  const auto first = lookups("Effects/Late");
  // One request may try more than one place, so the first count is kept as the reference instead
  // of being compared with 1.
  EXPECT_GT(first, 0);
  PutTemplate("Effects/Late", "[]");  // there now, but the miss is remembered
  EXPECT_EQ(PlayAt("Effects/Late"), nullptr);
  EXPECT_EQ(mgr->Allocate("Effects/Late"), nullptr);
  EXPECT_EQ(lookups("Effects/Late"), first);
  EXPECT_TRUE(m_console->Contains("GEffect is Null"));
  mgr->Clear();  // the mode's end: looked up again
  EXPECT_NE(PlayAt("Effects/Late"), nullptr);

  // A second path is needed, because the miss for the first was already dropped by Clear and its
  // template has been found since.
  EXPECT_EQ(PlayAt("Effects/Later"), nullptr);
  PutTemplate("Effects/Later", "[]");
  EXPECT_EQ(PlayAt("Effects/Later"), nullptr);
  engine::AssetBundleWriter w;
  // The bundle holds an unrelated text asset. Its arrival alone makes the manager forget
  // remembered misses, whatever it contains.
  ASSERT_TRUE(w.Add(engine::AssetKind::Text, "Assets/ResourceData/Notes.bytes", "abc"));
  std::string why;
  auto bundle = engine::AssetBundle::LoadFromMemory(w.ToBytes(), &why);
  ASSERT_NE(bundle, nullptr) << why;
  AssetBundles::GAssetBundleMgr::Get()->AddLoadedAssetBundle("notes.pack", bundle);  // a bundle came: look again
  EXPECT_NE(PlayAt("Effects/Later"), nullptr);
}

// ContinuePlay reuses an effect the caller still holds: its clock goes back to 0 and it takes the
// new place. It is already listed, so the list must stay at one entry. A null effect is refused
// with false.
TEST_F(GEffectMgrTest, ContinuePlayRestartsAHeldInstanceInPlace) {
  GEffect* e = PlayAt("Effects/Loop", false);
  StepSeconds(0.5f, kDt);
  EXPECT_TRUE(mgr->ContinuePlay(e, Vector3{4, 0, 0}, Quaternion::identity(), Vector3::zero(), false));
  EXPECT_EQ(e->m_CurTime, 0.0f);
  EXPECT_EQ(e->transform()->position(), (Vector3{4, 0, 0}));
  EXPECT_EQ(mgr->m_Datas.size(), 1u);
  EXPECT_FALSE(mgr->ContinuePlay(nullptr, Vector3::zero(), Quaternion::identity(), Vector3::one(), false));
}

TEST_F(GEffectMgrTest, AnInstanceDestroyedElsewhereLeavesTheListAndItsPlaceIsNeverFoundAgain) {
  GEffect* gone = PlayAt("Effects/Loop", true);
  GEffect* kept = PlayAt("Effects/Loop", true);
  ASSERT_NE(gone, kept);
  // The object is destroyed through the engine, behind the manager's back, so the manager has to
  // notice it by itself in the frames that follow.
  engine::Object::Destroy(gone->gameObject());
  Step(2, kDt);
  ASSERT_EQ(mgr->m_Datas.size(), 1u);
  EXPECT_TRUE(Listed(kept));

  // New instances are listed once, found, and removed; the dead entry left no trace.
  GEffect* fresh = PlayAt("Effects/Loop", true);
  EXPECT_TRUE(mgr->ContinuePlay(fresh, Vector3::zero(), Quaternion::identity(), Vector3::one(), true));
  // The two entries are the kept effect and the fresh one. Neither the ContinuePlay nor the
  // destroyed instance adds to them.
  EXPECT_EQ(mgr->m_Datas.size(), 2u);
  EXPECT_TRUE(Listed(fresh));
  mgr->Remove(fresh);
  mgr->Remove(kept);
  EXPECT_TRUE(mgr->m_Datas.empty());
  EXPECT_FALSE(Listed(fresh));
  EXPECT_FALSE(Listed(kept));
}

}  // namespace
