/*
 * Checks that wave data yields a clip's length and that audio sources keep their own playing time.
 * Sources get clips that carry only a length, so a sound's progress and end are seen purely
 * through stepped time. Pausing, stopping, the listener's pause and deactivation are told apart by
 * the playing flag and the time they leave behind.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Wave.h"

using namespace engine;

namespace {
std::shared_ptr<AudioClip> Clip(float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->length = seconds;
  return c;
}
}  // namespace

class AudioTest : public testsupport::EngineTest {};

TEST(AudioClipTest, AWaveFileGivesItsLength) {
  std::string error;
  auto clip = std::dynamic_pointer_cast<AudioClip>(DecodeAsset(AssetKind::AudioClip, "hit", testsupport::WaveBytes(1.5f), &error));
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length, 1.5f);
  EXPECT_EQ(clip->frequency, 1000);
  EXPECT_EQ(clip->channels, 1);
  // A cut file plays what it has; anything else has no known length.
  std::string cut = testsupport::WaveBytes(1.5f).substr(0, 44 + 1000);
  // After the 44 header bytes 1000 bytes of sound remain; at 1000 Hz, one channel and 2 bytes a
  // sample that is 0.5 s.
  clip = std::dynamic_pointer_cast<AudioClip>(DecodeAsset(AssetKind::AudioClip, "cut", cut, &error));
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  // The second string is built with an explicit size, and the third ends inside the header.
  for (std::string junk : {std::string("OggS...."), std::string("RIFF\xff\xff\xff\xffWAVEfmt \xff\xff\xff\xff", 20),
                           testsupport::WaveBytes(0.01f).substr(0, 30)}) {
    clip = std::dynamic_pointer_cast<AudioClip>(DecodeAsset(AssetKind::AudioClip, "x", junk, &error));
    // Unreadable sound still gives a clip, with length 0, rather than a null asset.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->length, 0.0f);
  }
}

TEST_F(AudioTest, ANonLoopingClipFinishesAfterItsLength) {
  auto* src = GameObject::Create("sound")->AddComponent<AudioSource>();
  EXPECT_FALSE(src->isPlaying());  // nothing to play on awake
  src->clip = Clip(0.5f);
  // Volume is clamped to 1.
  src->SetVolume(1.5f);
  EXPECT_EQ(src->volume, 1.0f);
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  m_engine->StepSeconds(0.4f, 0.1f);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.4f, 1e-4f);
  m_engine->StepSeconds(0.2f, 0.1f);
  EXPECT_FALSE(src->isPlaying());
  // Looping plays on; the game's time scale does not slow sound.
  src->loop = true;
  src->Play();
  Time::SetTimeScale(0);
  // With a 0.5 s loop, 1.3 s is two full passes and 0.3 s of the third.
  m_engine->StepSeconds(1.3f, 0.1f);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.3f, 1e-3f);
}

TEST_F(AudioTest, PausedCountsAsNotPlayingAndHoldsTheTime) {
  auto* src = GameObject::Create("sound")->AddComponent<AudioSource>();
  src->clip = Clip(1.0f);
  src->Play();
  Step(2, 0.1f);
  src->Pause();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(src->isPaused());
  Step(5, 0.1f);
  EXPECT_NEAR(src->time(), 0.2f, 1e-4f);
  src->UnPause();
  EXPECT_TRUE(src->isPlaying());
  Step(1, 0.1f);
  EXPECT_NEAR(src->time(), 0.3f, 1e-4f);
  // Unlike Pause, Stop rewinds to 0.
  src->Stop();
  EXPECT_EQ(src->time(), 0.0f);
  // The listener's pause holds every source; deactivation silences.
  src->Play();
  AudioListener::SetPause(true);
  Step(3, 0.1f);
  EXPECT_EQ(src->time(), 0.0f);
  // The pause belongs to the listener class, not to this source, so it is lifted before
  // deactivation is tested alone.
  AudioListener::SetPause(false);
  src->gameObject()->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsASourceWhenItsObjectIsEnabled) {
  EnableLog();
  auto* go = GameObject::Create("sound");
  go->SetActive(false);
  auto* src = go->AddComponent<AudioSource>();
  // The clip must be set before activation, as that is when the source starts.
  src->clip = Clip(1.0f);
  go->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
  GameObject::Create("ears")->AddComponent<AudioListener>();
  GameObject::Create("more ears")->AddComponent<AudioListener>();
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "There are 2 audio listeners"));
}
