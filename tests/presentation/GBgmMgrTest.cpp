/*
 * Drives the background music manager through its states and checks volume, clip and child objects
 * after counted frames. With nothing playing, a requested track fades in at once; otherwise it
 * waits for the scene load notice, or skips that wait when forced, and the old track fades out
 * before the new one fades in. Fades advance with the stepped frames, so the order of requests,
 * notice and steps decides the outcome. Requests come by path or from an audio source in a scene
 * template.
 */
#include "presentation/sound/GBgmMgr.h"

#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "presentation/sound/GBgmObj.h"
#include "presentation/sound/GBgmPlay.h"
#include "startup/GPrefabTool.h"

using State = GBgmMgr::State;

namespace {

// An eighth of a second is exact in binary, so sums such as four frames making 0.5 carry no
// rounding and frame counts can be relied on.
constexpr float kDt = 0.125f;

class GBgmMgrTest : public presentationtest::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    mgr = GBgmMgr::Get();
    ASSERT_NE(mgr, nullptr);
    // The last argument continues a JSON component list, hence its leading comma. Soft has half
    // the volume of the other two, which lets a test tell a fade's real length from the fade time.
    PutSound("Sound/BGM/Field", 60, 1.0f, R"(, {"type": "GBgmObj"})");
    PutSound("Sound/BGM/Boss", 60, 1.0f, R"(, {"type": "GBgmObj"})");
    PutSound("Sound/BGM/Soft", 60, 0.5f, R"(, {"type": "GBgmObj"})");
  }
  static float Volume(GBgmObj* bgm) { return bgm->GetAudioSource()->volume; }
  // A missing track gives an empty name, so a comparison fails with a message instead of crashing
  // on null.
  static std::string Clip(GBgmObj* bgm) { return bgm ? bgm->GetAudioSource()->clip->name : ""; }
  // Steps until the manager plays steadily; the seconds that took.
  float UntilPlaying(float limit = 5) {
    // Steps before it looks, so a call made while the state is already Play still costs one frame.
    // Past the limit it returns -1, and callers that ignore the result go on in whatever state was
    // reached.
    for (float t = kDt; t <= limit; t += kDt) {
      Step(1, kDt);
      if (mgr->GetState() == State::Play) return t;
    }
    return -1;
  }
  GBgmMgr* mgr = nullptr;
};

TEST_F(GBgmMgrTest, TheFirstTrackFadesInAtOnceWithoutWaitingForTheSceneLoad) {
  ASSERT_TRUE(mgr->Play("Sound/BGM/Field", false));
  EXPECT_EQ(mgr->GetState(), State::FadeIn);
  GBgmObj* field = mgr->GetCurrentBgm();
  EXPECT_TRUE(field->GetAudioSource()->isPlaying());
  // Full volume 1.0 over a one-second fade is 0.125 a frame, so four frames reach 0.5.
  Step(4, kDt);
  EXPECT_FLOAT_EQ(Volume(field), 0.5f);
  // The fade ends once it passes full volume (the 9th frame); the manager sees
  // it the frame after.
  EXPECT_NEAR(UntilPlaying(), 0.75f, 1e-3f);
  EXPECT_FLOAT_EQ(Volume(field), 1.0f);
}

TEST_F(GBgmMgrTest, ATrackWaitsForTheSceneLoadThenTheOldOneFadesOutAndIsDestroyed) {
  mgr->Play("Sound/BGM/Field", false);
  UntilPlaying();
  // Held by a Ref because the track is destroyed during the change, and the check at the end asks
  // whether it is gone.
  engine::Ref<GBgmObj> field(mgr->GetCurrentBgm());
  mgr->Play("Sound/BGM/Soft", false);
  mgr->Play("Sound/BGM/Boss", false);  // replaces the waiting one, which goes
  EXPECT_EQ(mgr->GetState(), State::SceneLoadWait);
  Step(3, kDt);
  EXPECT_EQ(Clip(mgr->GetCurrentBgm()), "Field");
  EXPECT_EQ(Clip(mgr->m_RequestBgm.Get()), "Boss");
  // These are Field and Boss; Soft would make a third if the replaced request were kept.
  EXPECT_EQ(mgr->transform()->childCount(), 2);

  mgr->OnSceneLoadComplete();
  Step(1, kDt);
  EXPECT_EQ(mgr->GetState(), State::FadeOut);
  EXPECT_GT(UntilPlaying(), 1.0f);  // a full fade out, then a full fade in
  EXPECT_FALSE(field);
  EXPECT_EQ(Clip(mgr->GetCurrentBgm()), "Boss");
  EXPECT_EQ(mgr->transform()->childCount(), 1);
}

TEST_F(GBgmMgrTest, AForcedTrackChangesAtOnceAndTheSceneNoticeMattersOnlyWhileWaiting) {
  mgr->Play("Sound/BGM/Field", false);
  UntilPlaying();
  mgr->OnSceneLoadComplete();
  EXPECT_EQ(mgr->GetState(), State::Play);
  mgr->Play("Sound/BGM/Boss", true);
  EXPECT_EQ(mgr->GetState(), State::FadeOut);
  // The forced track exists already but stays silent while the old one fades out.
  EXPECT_FALSE(mgr->m_RequestBgm->GetAudioSource()->isPlaying());
  UntilPlaying();
  EXPECT_EQ(Clip(mgr->GetCurrentBgm()), "Boss");
}

TEST_F(GBgmMgrTest, AFadeTakesTheFadeTimeTimesTheVolumeItCovers) {
  mgr->Play("Sound/BGM/Soft", false);  // template volume 0.5
  Step(1, kDt);                        // the track's first frame reads its full volume
  UntilPlaying();
  GBgmObj* soft = mgr->GetCurrentBgm();
  EXPECT_FLOAT_EQ(soft->m_maxVolume, 0.5f);
  // The volume falls by 0.125 a frame, so 0.5 takes four frames. The checks stand on either side,
  // at 0.375 s and 0.625 s, and do not depend on the exact frame that ends the fade.
  mgr->TogglePlay(false);
  Step(3, kDt);
  EXPECT_TRUE(soft->GetAudioSource()->isPlaying());
  Step(2, kDt);  // 0.625 s: past the 0.5 s fade
  EXPECT_FALSE(soft->GetAudioSource()->isPlaying());
  EXPECT_EQ(mgr->GetState(), State::Play);  // the state is not touched
  mgr->TogglePlay(true);
  EXPECT_TRUE(soft->GetAudioSource()->isPlaying());
  EXPECT_FLOAT_EQ(soft->GetAudioSource()->time(), 0.0f);
}

TEST_F(GBgmMgrTest, StopFadesOutToSilenceOrStopsAtOnceKeepingTheTrack) {
  mgr->Play("Sound/BGM/Field", false);
  UntilPlaying();
  // With false the sound stops within the call but the track stays current, so TogglePlay can
  // start it again without a new request.
  mgr->Stop(false);
  GBgmObj* field = mgr->GetCurrentBgm();
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->GetAudioSource()->isPlaying());
  mgr->TogglePlay(true);
  EXPECT_TRUE(field->GetAudioSource()->isPlaying());

  mgr->Play("Sound/BGM/Boss", false);  // waiting
  mgr->Stop(true);                     // drops it, fades the current one out
  // Twelve frames are 1.5 s: the one-second fade and some spare frames for the manager to see its
  // end and drop the track.
  Step(12, kDt);
  EXPECT_EQ(mgr->GetState(), State::None);
  EXPECT_EQ(mgr->GetCurrentBgm(), nullptr);
  EXPECT_EQ(mgr->transform()->childCount(), 0);
}

TEST_F(GBgmMgrTest, SwitchedOffEveryRequestIsRefusedAndLost) {
  mgr->Play("Sound/BGM/Field", false);
  UntilPlaying();
  mgr->TogglePlay(false);
  mgr->SetEnable(false);
  EXPECT_FALSE(mgr->Play("Sound/BGM/Boss", true));
  mgr->OnSceneLoadComplete();
  mgr->SetEnable(true);
  mgr->TogglePlay(true);
  // Ten frames are 1.25 s, longer than a one-second fade out, so a request that had been kept
  // would have had time to push Field out.
  Step(10, kDt);
  EXPECT_EQ(Clip(mgr->GetCurrentBgm()), "Field");
  EXPECT_FALSE(mgr->Play("Sound/BGM/Missing", true));
  EXPECT_TRUE(m_console->Contains("bgm sound resource load fail. Sound/BGM/Missing"));
}

TEST_F(GBgmMgrTest, ASceneNamingTheTrackAlreadyPlayingChangesNothing) {
  // The $ref of 2 points to the component with id 2 in the same template, so GBgmPlay hands over
  // the source beside it. With playOnAwake off, that source does not start by itself.
  PutTemplate("Map/FieldMusic", R"([{"type": "AudioSource", "id": 2,
                                     "fields": {"clip": {"$asset": "Sound/BGM/Field"}, "playOnAwake": false}},
                                    {"type": "GBgmObj"},
                                    {"type": "GBgmPlay", "fields": {"m_audioSource": {"$ref": 2}}}])");
  mgr->Play("Sound/BGM/Field", false);
  UntilPlaying();
  GBgmObj* playing = mgr->GetCurrentBgm();
  GPrefabTool::Get()->AllocPrefab("Map/FieldMusic", nullptr);
  Step(2, kDt);
  EXPECT_EQ(mgr->GetCurrentBgm(), playing);
  EXPECT_EQ(mgr->GetState(), State::Play);

  // By path the same track is a second copy, and the change runs.
  mgr->Play("Sound/BGM/Field", true);
  UntilPlaying();
  // The new copy is made while the old track still exists, so the two cannot share an address. The
  // old pointer may be compared here but no longer dereferenced.
  EXPECT_NE(mgr->GetCurrentBgm(), playing);
}

TEST_F(GBgmMgrTest, ASceneTrackIsCopiedUnderTheManagerAndWaitsForTheSceneLoad) {
  PutTemplate("Map/BossMusic", R"([{"type": "AudioSource", "id": 2,
                                    "fields": {"clip": {"$asset": "Sound/BGM/Boss"}, "playOnAwake": false}},
                                   {"type": "GBgmObj", "fields": {"m_fadeTime": 2}},
                                   {"type": "GBgmPlay", "fields": {"m_audioSource": {"$ref": 2}}}])");
  mgr->Play("Sound/BGM/Field", false);
  UntilPlaying();
  engine::GameObject* scene = GPrefabTool::Get()->AllocPrefab("Map/BossMusic", nullptr);
  Step(1, kDt);
  EXPECT_EQ(mgr->GetState(), State::SceneLoadWait);
  // The request is read while it waits, before the notice lets it become current. Its fade time of
  // 2 shows that the copy takes over the scene component's own values.
  GBgmObj* copy = mgr->m_RequestBgm.Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->gameObject(), scene);
  EXPECT_TRUE(copy->transform()->IsChildOf(mgr->transform()));
  EXPECT_FLOAT_EQ(copy->m_fadeTime, 2.0f);
  mgr->OnSceneLoadComplete();
  // Field's one-second fade out and the copy's two-second fade in fit within the five-second
  // limit.
  UntilPlaying();
  EXPECT_EQ(mgr->GetCurrentBgm(), copy);

  // An audio source alone is not enough: without a GBgmObj beside it the request returns false and
  // logs the object's name.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<engine::AudioSource>();
  EXPECT_FALSE(mgr->Play(bare, false));
  EXPECT_TRUE(m_console->Contains("bgm play fail. find GBgmObj component fail. Bare"));
  EXPECT_FALSE(mgr->Play(nullptr, false));
  EXPECT_TRUE(m_console->Contains("bgm play fail. audioSource is null."));
}

}  // namespace
