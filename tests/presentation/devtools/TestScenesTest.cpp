// Developer test scenes: the battle sandbox (its avatar, monsters and spell
// list, the keys, the timed damage records, its retreat in a game) and the
// cut-scene player.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GTime.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TemplateFields.h"
#include "engine/Transform.h"
#include "engine/cinema/Cutscene.h"
#include "masterdata/tables/DBC_Spell.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/CombatMessages.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/devtools/GTestCinemaPlayMgr.h"
#include "presentation/devtools/GTestScene.h"
#include "presentation/effects/Type_FontAnimation.h"
#include "startup/GSceneSettingMgr.h"
#include "support/FloatingTexts.h"
#include "support/GameCamera.h"
#include "support/InstantModes.h"
#include "support/WorldFixture.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"

namespace {

using ::testing::ElementsAre;
using engine::KeyCode;

// The damage texts up now: the struck unit and the text.
std::vector<std::pair<uint64_t, std::string>> DamageTexts() {
  // Other kinds of floating text are skipped, and the order in which the texts are reported is
  // kept, so tests can compare whole lists.
  std::vector<std::pair<uint64_t, std::string>> out;
  for (const auto& t : testsupport::FloatingTexts::Up())
    if (t.kind == Type_FontAnimation::Damage) out.emplace_back(t.unit, t.text);
  return out;
}

class TestScenesTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql", "masterdata/quest_spell_reward_store.sql"});
    m_camera = testsupport::MakeGameCamera();
    ASSERT_NE(m_camera, nullptr);
  }
  // The key is held for exactly one step and let go after it, so a press acts in a single frame.
  void Press(KeyCode key) {
    engine::Input::SetKey(key, true);
    Step();
    engine::Input::SetKey(key, false);
  }
  // A sandbox with two goblins, once its master data is in.
  GTestScene* Sandbox() {
    auto* scene = engine::GameObject::Create("TestScene")->AddComponent<GTestScene>();
    // Filled in before the first step, so the list is there when the scene makes its monsters.
    scene->m_MonsterList = {2002, 2002};
    // A filled spell list is the sign that the scene has finished setting up. Null is returned if
    // that takes too long, so every caller asserts on the result first.
    if (!StepUntil([&] { return !scene->m_SpellList.empty(); }, 20)) return nullptr;
    return scene;
  }
  void WriteFile(const std::string& rel, const std::string& text) {
    const std::string path = engine::Application::dataPath() + "/" + rel;
    // The parent folders may not exist yet in the data path, so they are made before the file is
    // written.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(path, text));
  }

  GGameCameraManager* m_camera = nullptr;
};

// Checks the layout the scene gives its two goblins. Monster k gets serial 100 + k and stands 4
// further along z than the one before, so they are at z 70 and 74, each with 1000 health. The
// damage delays of 0.15 and 0.6 were not set by the test; the scene filled them in itself.
TEST_F(TestScenesTest, TheSandboxMakesItsAvatarAndARowOfMonstersAndListsTheSpells) {
  GTestScene* scene = Sandbox();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(GAvatar::IsCreated());
  EXPECT_EQ(GAvatar::Get()->GetPos(), engine::Vector3(-22, 7, 70));  // a warrior's place
  EXPECT_THAT(scene->m_DamagePacketTime, ElementsAre(0.15f, 0.6f));
  ASSERT_EQ(scene->m_Monsters.size(), 2u);
  for (uint32_t k = 0; k < 2; ++k) {
    GMonster* monster = scene->m_Monsters[k].Get();
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetObjectID(), ObjectGuid::GetMonsterId(100 + k, 2002).Full);
    EXPECT_EQ(monster->GetPos(), engine::Vector3(-25, 7, 70 + 4.0f * static_cast<float>(k)));
    EXPECT_EQ(monster->GetUnitData()->Hp, 1000);
  }
  const auto& spells = DBC_Spell::Select();
  ASSERT_EQ(scene->m_SpellList.size(), spells.size());
  EXPECT_EQ(scene->m_SpellList.front(), std::to_string(spells.front()->ID) + spells.front()->SpellName());
}

TEST_F(TestScenesTest, AMagicianKeepsTheScenesOwnDamageDelays) {
  // Built by hand instead of through Sandbox(), because the job and the delays have to be set
  // before the first step. With no monster list given, m_Monsters stays empty, and the wait is for
  // the avatar.
  auto* scene = engine::GameObject::Create("TestScene")->AddComponent<GTestScene>();
  scene->m_JobType = Type_Job::Magician;
  scene->m_DamagePacketTime = {0.5f};
  ASSERT_TRUE(StepUntil([&] { return GAvatar::IsCreated(); }, 20));
  EXPECT_EQ(GAvatar::Get()->GetPos(), engine::Vector3(-35, 7, 70));
  EXPECT_THAT(scene->m_DamagePacketTime, ElementsAre(0.5f));
  EXPECT_TRUE(scene->m_Monsters.empty());
}

TEST_F(TestScenesTest, ATestFireHitsEveryMonsterOnceAfterEachDelay) {
  GTestScene* scene = Sandbox();
  ASSERT_NE(scene, nullptr);
  // Replaced only after Sandbox() returns: during its setup the scene writes a warrior's own
  // delays, which would overwrite values given earlier.
  scene->m_DamagePacketTime = {0.1f, 0.5f};
  // The texts are what the test counts, so they must be able to appear before the key is pressed.
  ASSERT_TRUE(testsupport::FloatingTexts::Open());
  Press(KeyCode::Alpha2);
  EXPECT_TRUE(DamageTexts().empty());
  Step(4);  // past 0.1 s
  // One delay has passed, so there is one text for each of the two monsters; four would mean that
  // both delays had fired.
  ASSERT_EQ(DamageTexts().size(), 2u);
  // Clearing the first hit's texts leaves only those of the second for the comparison below.
  testsupport::FloatingTexts::CloseAll();
  Step(16);  // past another 0.5 s
  // The avatar's hit of a spell it does not play: shown at once on each monster.
  const std::vector<std::pair<uint64_t, std::string>> second = {{scene->m_Monsters[0]->GetObjectID(), "1"},
                                                                 {scene->m_Monsters[1]->GetObjectID(), "1"}};
  EXPECT_EQ(DamageTexts(), second);
}

TEST_F(TestScenesTest, KeysDriveTheLooksTheCameraAndOnePauseAtATime) {
  GTestScene* scene = Sandbox();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(StepUntil([] { return GAvatar::Get()->IsSafeRes(); }, 10));
  // Loading the model has already logged calls, so the log is emptied to leave only what the keys
  // cause.
  testsupport::RecordingRes::Log().clear();
  Press(KeyCode::Alpha5);
  Press(KeyCode::Alpha6);
  std::vector<std::string> ghost;
  for (const std::string& call : testsupport::RecordingRes::Log())
    if (call.find("Ghost") != std::string::npos) ghost.push_back(call.substr(call.find('.') + 1));
  EXPECT_THAT(ghost, ElementsAre("EnableGhost 0 10000", "DisableGhost 1 10000"));

  Press(KeyCode::Insert);
  EXPECT_TRUE(m_camera->m_BlackModeCtrl.IsStart());
  Press(KeyCode::Delete);
  EXPECT_FALSE(m_camera->m_BlackModeCtrl.IsStart());

  // Page up twice keeps one request; page down withdraws it.
  GTime* time = GTime::Get();
  // Counted relative to the present number, so requests held by others do not disturb the check.
  const size_t before = time->GetRequestCount();
  Press(KeyCode::PageUp);
  Press(KeyCode::PageUp);
  EXPECT_EQ(time->GetRequestCount(), before + 1);
  Press(KeyCode::PageDown);
  EXPECT_EQ(time->GetRequestCount(), before);
  EXPECT_EQ(scene->m_TimeScaleInfo, nullptr);

  // F1 makes one frost blade, F2 and F3 move and shoot it, F4 clears it.
  Press(KeyCode::F1);
  ASSERT_NE(scene->m_Frost, nullptr);
  // A copy is kept so that the second F1 can be shown to leave the same blade in place instead of
  // making a new one.
  const auto frost = scene->m_Frost;
  Press(KeyCode::F1);
  EXPECT_EQ(scene->m_Frost, frost);
  Press(KeyCode::F2);
  Press(KeyCode::F3);
  Press(KeyCode::F4);
  EXPECT_EQ(scene->m_Frost, nullptr);
}

TEST_F(TestScenesTest, InAGameTheSandboxRemovesItselfBeforeMakingAnything) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  // Held through a Ref because the scene destroys itself within the steps below. The monster list
  // is given anyway, to show that it leaves before acting on it.
  engine::Ref<GTestScene> scene = engine::GameObject::Create("TestScene")->AddComponent<GTestScene>();
  scene->m_MonsterList = {2002};
  Step(5);
  EXPECT_TRUE(scene.IsNull());
  EXPECT_FALSE(GAvatar::IsCreated());
}

TEST_F(TestScenesTest, TheCinemaPlayerPlaysTheCutSceneForItsTimeAndUnloadsTheScene) {
  // The cut scene is stored inactive, so finding it active later proves that the player switched
  // it on. Its id 7 is the one passed to PlayCinema.
  WriteFile("Scenes/Cinema_Test.scene", R"({"roots": [{"name": "CinemaRoot", "children": [
      {"name": "Cut", "active": false, "components": [{"type": "Cutscene", "fields": {"CutsceneID": 7, "IsCinema": true}}]}]}]})");
  GTestCinemaPlayMgr* player = GTestCinemaPlayMgr::Get();
  ASSERT_NE(player, nullptr);
  testsupport::GameCameraView view;
  player->PlayCinema("Cinema_Test", 7, 1);
  // The scene loads over several frames, and m_Cutscene is set only once the cut scene has been
  // found in it.
  ASSERT_TRUE(StepUntil([&] { return player->m_Cutscene.Get() != nullptr; }, 10));
  engine::Cutscene* cut = player->m_Cutscene.Get();
  EXPECT_TRUE(cut->IsPlaying());
  EXPECT_TRUE(cut->isOptimized());
  EXPECT_TRUE(cut->gameObject()->activeInHierarchy());
  ASSERT_TRUE(view.RequestOf(player->gameObject()).has_value());
  // While the cut scene runs, the player holds a request that turns the game camera off; the
  // request is gone again once the time is up.
  EXPECT_FALSE(view.RequestOf(player->gameObject())->enable);
  EXPECT_TRUE(GSceneSettingMgr::Get()->IsLoadedScene("Cinema_Test"));

  Step(35);  // past the second
  EXPECT_EQ(player->m_Cutscene.Get(), nullptr);
  EXPECT_FALSE(GSceneSettingMgr::Get()->IsLoadedScene("Cinema_Test"));
  EXPECT_FALSE(view.RequestOf(player->gameObject()).has_value());

  // A scene that is loaded already is not loaded or played again.
  GSceneSettingMgr::Get()->AddSceneName("Cinema_Test");
  player->PlayCinema("Cinema_Test", 7, 1);
  Step(5);
  EXPECT_EQ(player->m_Cutscene.Get(), nullptr);
  EXPECT_EQ(player->m_SceneName, "Cinema_Test");
}

}  // namespace
