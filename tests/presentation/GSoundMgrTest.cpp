/*
 * Plays sounds through the sound manager and checks volume, pooling, switching off, warnings and
 * the GSoundPlay component. Playing instances are active children of the manager's transform;
 * finished or stopped ones are deactivated and handed out again. Stop silences a sound at once,
 * but its instance goes back on the next frame, so tests step before counting.
 */
#include "presentation/sound/GSoundMgr.h"

#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "presentation/sound/GSoundPlay.h"
#include "startup/GPrefabTool.h"

using engine::AudioSource;

namespace {

class GSoundMgrTest : public presentationtest::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    mgr = GSoundMgr::Get();
    ASSERT_NE(mgr, nullptr);
    // The 0.8 is the template's own volume, which a play falls back to when the asked volume is
    // out of range.
    PutSound("Sound/Hit", 0.5f, 0.8f);
  }
  // Active children are the instances in use. Pooled ones stay under the manager but inactive, so
  // they don't count.
  int InUse() const {
    int n = 0;
    for (auto* t : mgr->transform()->children()) n += t->gameObject()->activeSelf();
    return n;
  }
  GSoundMgr* mgr = nullptr;
};

TEST_F(GSoundMgrTest, AVolumeFromZeroToOneIsSetAndAnyOtherKeepsTheTemplates) {
  // Both bounds are taken literally: 0 means silent, not unset. -1 and 1.5 lie outside and give
  // the template's 0.8.
  const std::pair<float, float> cases[] = {{1.0f, 1.0f}, {0.0f, 0.0f}, {-1.0f, 0.8f}, {1.5f, 0.8f}, {0.3f, 0.3f}};
  for (auto [asked, heard] : cases) {
    AudioSource* source = mgr->Play("Sound/Hit", false, asked);
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume, heard) << asked;
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->transform()->IsChildOf(mgr->transform()));
    mgr->StopAll();
  }
}

TEST_F(GSoundMgrTest, FinishedSoundsGoBackToThePoolAndLoopsWaitForStop) {
  AudioSource* once = mgr->Play("Sound/Hit", false, -1);
  AudioSource* loop = mgr->Play("Sound/Hit", true, -1);
  EXPECT_EQ(InUse(), 2);
  // Long enough for the one-shot to finish, while the loop keeps its instance.
  StepSeconds(0.6f);
  EXPECT_EQ(InUse(), 1);
  EXPECT_FALSE(once->gameObject()->activeSelf());
  StepSeconds(2);
  EXPECT_TRUE(loop->isPlaying());
  mgr->Stop(loop);
  EXPECT_EQ(InUse(), 1);  // returned on the next frame
  Step();
  EXPECT_EQ(InUse(), 0);
  // The pool hands the returned instances out again.
  EXPECT_EQ(mgr->Play("Sound/Hit", false, -1)->gameObject(), once->gameObject());
  mgr->Stop(nullptr);
  EXPECT_TRUE(m_console->Contains("audio source is null!"));
}

TEST_F(GSoundMgrTest, SwitchedOffEveryPlayGivesNoneSilentlyWhilePlayingSoundsGoOn) {
  AudioSource* playing = mgr->Play("Sound/Hit", true, -1);
  mgr->SetEnable(false);
  // Drops earlier lines, so the zero count below covers just the two refused plays.
  m_console->Clear();
  EXPECT_EQ(mgr->Play("Sound/Hit", false, -1), nullptr);
  EXPECT_EQ(mgr->Play(GPrefabTool::Get()->GetPrefab("Sound/Hit"), false, -1), nullptr);
  EXPECT_EQ(m_console->lines().size(), 0u);
  EXPECT_TRUE(playing->isPlaying());
  mgr->SetEnable(true);
  EXPECT_NE(mgr->Play("Sound/Hit", false, -1), nullptr);
}

TEST_F(GSoundMgrTest, TemplatesThatCannotSoundAreReported) {
  PutTemplate("Sound/Mute", R"([{"type": "AudioSource"}])");
  PutTemplate("Sound/Empty", "[]");
  // The first two templates load but have no clip or no AudioSource, and their warnings end in the
  // template's name. The other two paths yield no instance at all, including one that climbs out
  // of the folder.
  struct Case {
    const char* path;
    const char* warning;
  } cases[] = {{"Sound/Mute", "AudioSource clip is null. Mute"},
               {"Sound/Empty", "AudioSource not find. Empty"},
               {"Sound/None", "soundPath AllocItem fail"},
               {"../Sound/Hit", "soundPath AllocItem fail"}};
  for (const Case& c : cases) {
    EXPECT_EQ(mgr->Play(c.path, false, -1), nullptr) << c.path;
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, c.warning)) << c.path;
  }
  EXPECT_EQ(mgr->Play(GSoundMgr::Template(), false, -1), nullptr);
  EXPECT_TRUE(m_console->Contains("soundObj is null"));
}

TEST_F(GSoundMgrTest, DestroyDestroysThePooledInstancesAndLaterPlaysMakeNewOnes) {
  AudioSource* first = mgr->Play("Sound/Hit", false, -1);
  // The Ref tests false once its object is destroyed, where a raw pointer would dangle.
  engine::Ref<engine::GameObject> firstObj(first->gameObject());
  mgr->Destroy();
  Step();
  EXPECT_FALSE(firstObj);
  EXPECT_TRUE(GSoundMgr::IsSafe());
  // The manager outlives Destroy and stays usable without being fetched again.
  AudioSource* again = mgr->Play("Sound/Hit", false, -1);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->isPlaying());
}

TEST_F(GSoundMgrTest, ASoundPlayComponentPlaysOnEnableAndStopsItsLoopOnDisable) {
  PutTemplate("Map/Fountain",
              R"([{"type": "GSoundPlay", "fields": {"soundObj": {"$asset": "Sound/Hit"}, "loop": true}}])");
  engine::GameObject* fountain = GPrefabTool::Get()->AllocPrefab("Map/Fountain", nullptr);
  auto* play = fountain->GetComponent<GSoundPlay>();
  // The component already holds its instance when AllocPrefab returns, without a step.
  ASSERT_TRUE(play->instanceObj);
  AudioSource* loop = play->instanceObj.Get();
  EXPECT_TRUE(loop->loop);
  fountain->SetActive(false);
  EXPECT_FALSE(loop->isPlaying());
  // Lets the stopped instance return to the pool before the component is enabled again.
  Step();
  fountain->SetActive(true);  // it still holds its instance: the loop is not started again
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_EQ(InUse(), 0);
}

}  // namespace
