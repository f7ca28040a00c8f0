/*
 * Steps a cutscene through playing, pausing, finishing and being deactivated. The running time
 * advances only while it plays, and reaching the duration ends it and calls the finish callback.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/cinema/Cutscene.h"
#include "support/EngineTest.h"

using namespace engine;

class CutsceneTest : public testsupport::EngineTest {};

TEST_F(CutsceneTest, ACutscenePlaysForItsDurationAndEndsByItself) {
  auto* cs = GameObject::Create("cinema")->AddComponent<Cutscene>();
  cs->CutsceneID = 7;
  cs->IsCinema = true;
  cs->Duration = 1.0f;
  int finished = 0;
  cs->onFinished = [&](Cutscene& c) {
    EXPECT_EQ(c.CutsceneID, 7);
    ++finished;
  };
  cs->Optimize();
  EXPECT_TRUE(cs->isOptimized());
  cs->Play();
  m_engine->StepSeconds(0.5f, 0.1f);
  EXPECT_NEAR(cs->RunningTime(), 0.5f, 1e-4f);
  cs->Pause();
  m_engine->StepSeconds(0.5f, 0.1f);
  EXPECT_EQ(cs->State(), CutsceneState::Paused);
  EXPECT_NEAR(cs->RunningTime(), 0.5f, 1e-4f);
  cs->Play();
  // The pause kept 0.5 s, so 0.6 s more passes the 1 s duration; the time is held at exactly 1.
  m_engine->StepSeconds(0.6f, 0.1f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(cs->IsPlaying());
  EXPECT_EQ(cs->RunningTime(), 1.0f);
  cs->Play();  // from the start again
  EXPECT_EQ(cs->RunningTime(), 0.0f);
}

TEST_F(CutsceneTest, DeactivatingItsObjectStopsACutscene) {
  EnableLog();
  auto* go = GameObject::Create("phase");
  auto* cs = go->AddComponent<Cutscene>();
  cs->Play();
  m_engine->StepSeconds(0.3f, 0.1f);
  // Deactivation rewinds the cutscene, and playing it on an inactive object is refused with a
  // warning.
  go->SetActive(false);
  EXPECT_EQ(cs->State(), CutsceneState::Inactive);
  EXPECT_EQ(cs->RunningTime(), 0.0f);
  cs->Play();
  EXPECT_FALSE(cs->IsPlaying());
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "cannot play"));
}
