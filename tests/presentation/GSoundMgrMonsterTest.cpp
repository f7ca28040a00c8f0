#include <gtest/gtest.h>

#include <vector>

#include "PresentationTest.h"
#include "PresentationWorldTest.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPrefabTool.h"
#include "support/Wave.h"

namespace {

class GSoundMgrMonsterTest : public presentationtest::PresentationWorldTest {
 protected:
  void SetUp() override {
    PresentationWorldTest::SetUp();
    const std::string root = engine::Resources::RootFolder();
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(root + "/Sound/Roar.wav", testsupport::WaveBytes(0.5f)));
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(root + "/Sound/Roar.prefab", R"({"root": {"name": "Roar",
      "components": [{"type": "AudioSource", "fields": {"clip": {"$asset": "Sound/Roar"}, "playOnAwake": false}}]}})"));
    mgr = GSoundMgr::Get();
    roar = GPrefabTool::Get()->GetPrefab("Sound/Roar");
    ASSERT_NE(roar, nullptr);
  }
  engine::AudioSource* Roar(GObject* who, bool loop = false) { return mgr->PlaySignalSound(who, roar, loop, -1); }
  GSoundMgr* mgr = nullptr;
  GSoundMgr::Template roar;
};

TEST_F(GSoundMgrMonsterTest, SevenMonstersAtMostAndThreeOfAKindCarryLimitedSounds) {
  // Three of one kind: the kind is full, for its first monster too.
  std::vector<GMonster*> wolves{SpawnMonster(2011), SpawnMonster(2011), SpawnMonster(2011), SpawnMonster(2011)};
  EXPECT_NE(Roar(wolves[0]), nullptr);
  EXPECT_NE(Roar(wolves[0]), nullptr);  // a recorded monster's second sound counts nothing more
  EXPECT_NE(Roar(wolves[1]), nullptr);
  EXPECT_NE(Roar(wolves[2]), nullptr);
  EXPECT_EQ(Roar(wolves[3]), nullptr);
  EXPECT_EQ(Roar(wolves[0]), nullptr);

  // Four more monsters of other kinds make seven; the eighth is refused.
  for (int32_t kind : {2012, 2012, 2013, 2014}) EXPECT_NE(Roar(SpawnMonster(kind)), nullptr) << kind;
  EXPECT_EQ(Roar(SpawnMonster(2002)), nullptr);
  // Bosses and raid monsters are not limited, nor is a looping sound.
  EXPECT_NE(Roar(SpawnMonster(2021)), nullptr);
  EXPECT_NE(Roar(SpawnMonster(2001)), nullptr);
  EXPECT_NE(Roar(SpawnMonster(2002), true), nullptr);
  EXPECT_EQ(mgr->m_MonsterPlayLimitList.size(), 4u);
}

TEST_F(GSoundMgrMonsterTest, FinishedSoundsFreeTheirMonstersPlaces) {
  GMonster* a = SpawnMonster(2011);
  GMonster* b = SpawnMonster(2011);
  GMonster* c = SpawnMonster(2011);
  Roar(a);
  Roar(b);
  Roar(c);
  EXPECT_EQ(Roar(SpawnMonster(2011)), nullptr);
  m_engine->StepSeconds(0.6f);
  EXPECT_TRUE(mgr->m_MonsterPlayLimitList.empty());
  EXPECT_NE(Roar(a), nullptr);
}

TEST_F(GSoundMgrMonsterTest, ModeEndsClearTheMonsterRecordsSoLaterSoundsPlay) {
  // Two mode ends in a row, each with full limits before it: with the records
  // kept, every later monster sound would be refused.
  for (int round = 0; round < 2; ++round) {
    std::vector<GMonster*> crowd;
    std::vector<engine::Ref<engine::AudioSource>> roars;
    for (int32_t kind : {2011, 2011, 2011, 2012, 2012, 2012, 2013}) crowd.push_back(SpawnMonster(kind));
    for (GMonster* m : crowd) {
      roars.emplace_back(Roar(m, false));
      ASSERT_TRUE(roars.back()) << round;
    }
    EXPECT_EQ(Roar(SpawnMonster(2014)), nullptr) << round;
    if (round == 0)
      mgr->Destroy();
    else
      mgr->StopAll();
    EXPECT_TRUE(mgr->m_MonsterPlayLimitList.empty()) << round;
    Step();
    // The sounds that held the places are stopped (or gone), not left to play on.
    for (auto& r : roars) EXPECT_FALSE(r && r->isPlaying()) << round;
    EXPECT_NE(Roar(SpawnMonster(2014)), nullptr) << round;
    EXPECT_NE(Roar(crowd[0]), nullptr) << round;  // a monster of a full kind before, too
    mgr->StopAll();
  }
}

TEST_F(GSoundMgrMonsterTest, SignalSoundsNeedATargetAndATemplate) {
  EXPECT_EQ(mgr->PlaySignalSound(nullptr, roar, false, -1), nullptr);
  EXPECT_EQ(mgr->PlaySignalSound(SpawnMonster(2011), nullptr, false, -1), nullptr);
  EXPECT_TRUE(m_console->Contains("soundObj is null"));
  mgr->SetEnable(false);
  EXPECT_EQ(Roar(SpawnMonster(2012)), nullptr);
}

}  // namespace

namespace {

TEST_F(GSoundMgrMonsterTest, SignalSoundsOfFieldUnitsAreHeardOnlyWhileTheGameCameraIsOn) {
  presentationtest::InstallManagerTemplates();
  GMonster* goblin = SpawnMonster(2011);
  GGameCameraManager* camera = GGameCameraManager::Get();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(mgr->IsCanSignalPlay(goblin));
  camera->SetEnableCamera(false, goblin->gameObject(), 0);
  EXPECT_FALSE(mgr->IsCanSignalPlay(goblin));
  EXPECT_TRUE(mgr->IsCanSignalPlay(nullptr));
  camera->RestoreCameraStete(goblin->gameObject());
  EXPECT_TRUE(mgr->IsCanSignalPlay(goblin));
  engine::AudioSource* played = mgr->PlaySignalSound(goblin, roar, false, 0.5f);
  ASSERT_NE(played, nullptr);
  EXPECT_FLOAT_EQ(played->volume, 0.5f);
  EXPECT_EQ(mgr->m_MonsterPlayLimitList.count(2011), 1u);
  mgr->Stop(played);
  Step();
  EXPECT_TRUE(mgr->m_MonsterPlayLimitList.empty());
}

}  // namespace
