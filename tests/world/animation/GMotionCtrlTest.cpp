// The motion control of a model: which animation sets it loads for its owner
// and the game mode, the set a clip lives in loaded on demand and tried only
// once, and the cues switched with every request.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/Animation.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "support/InstantModes.h"
#include "support/WorldFixture.h"
#include "presentation/signals/GSignal_Manager.h"
#include "world/animation/GMotionCtrl.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace {

using Sets = std::vector<std::string>;

class GMotionCtrlTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    WriteSet("Player/Warrior/Warrior_Common", {"CH_Warrior_Common_CreateAction", "CH_Warrior_Common_LobbyAction"});
    WriteSet("Player/Warrior/Warrior_Battle", {"CH_Warrior_Battle_Stand"});
    WriteSet("Player/Warrior/Warrior_Battle_Spell_Slash", {"CH_Warrior_Battle_Spell_Slash"});
    WriteSet("Monster/Goblin/Goblin_Common", {"MON_Goblin_Common_Idle"});
    // The model whose motion the tests drive: an animation component of its own.
    engine::GameObject* model = engine::GameObject::Create("Model");
    m_Animation = model->AddComponent<engine::Animation>();
    ASSERT_TRUE(m_Ctrl.Create(m_Animation));
  }
  void TearDown() override {
    m_Ctrl.Destroy();
    WorldTest::TearDown();
  }

  // An animation set template: its clips and nothing else.
  static void WriteSet(const std::string& path, const std::vector<std::string>& clips) {
    const std::string file = engine::Application::dataPath() + "/Resources/" + path + ".prefab";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::string list;
    for (const std::string& clip : clips) {
      if (!list.empty()) list += ",";
      list += R"({"name": ")";
      list += clip;
      list += R"(", "length": 1.0, "wrapMode": "Once"})";
    }
    std::ofstream(file) << R"({"version": 1, "root": {"name": "Set", "id": 1, "components": [{"type": "Animation", "id": 2,
        "fields": {"playAutomatically": false, "clips": [)"
                        << list << "]}}]}}";
  }

  GOtherPlayer* Warrior() {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = 100;
    data->Job = static_cast<int32_t>(Type_Job::Warrior);
    return GObjectMgr::Get()->CreateOtherPlayer(data->ObjectId, data);
  }
  GMonster* Monster(int32_t tableId) {
    const uint64_t id = ObjectGuid::GetMonsterId(1, tableId).Full;
    auto data = std::make_shared<GMonsterData>();
    data->ObjectId = id;
    return GObjectMgr::Get()->CreateMonster(id, data);
  }
  size_t Warnings(const std::string& fragment) const {
    size_t n = 0;
    for (const testsupport::ConsoleLine& line : m_console->lines())
      n += line.level == engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos;
    return n;
  }

  GMotionCtrl m_Ctrl;
  engine::Animation* m_Animation = nullptr;
};

TEST_F(GMotionCtrlTest, APlayerLoadsTheSetsOfTheModeAndTheirClipsJoinTheModel) {
  struct Case {
    eModeType mode;
    Sets sets;
  };
  // (No combat-field mode runs yet, so no mode asks for the Battle set; a full load does.)
  for (const Case& c : {Case{eModeType::OpenField, {"Common", "World"}}, Case{eModeType::CharacterSelect, {"Common"}},
                        Case{eModeType::None, {"Common", "World", "Battle"}}}) {
    ASSERT_TRUE(testsupport::EnterInstantMode(c.mode));
    GMotionCtrl ctrl;
    engine::GameObject* model = engine::GameObject::Create("Other");
    ASSERT_TRUE(ctrl.Create(model->AddComponent<engine::Animation>()));
    GOtherPlayer* owner = Warrior();
    owner->SetAnimFullLoad(c.mode == eModeType::None);
    ctrl.SetOwner(owner);
    EXPECT_EQ(ctrl.GetLoadAnims(), c.sets) << static_cast<int>(c.mode);
    EXPECT_NE(ctrl.GetAnimation()->GetState("CH_Warrior_Common_LobbyAction"), nullptr);
    EXPECT_EQ(ctrl.GetAnimation()->GetState("CH_Warrior_Battle_Stand") != nullptr, c.mode == eModeType::None);
    ctrl.Destroy();
    GObjectMgr::Get()->Clear(true);
  }
  // There is no World set here: its template was reported missing each time.
  EXPECT_EQ(Warnings("This obejct is Null. path : Player/Warrior/Warrior_World"), 2u);
  // A mode change adds the sets of the new mode.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::CharacterSelect));
  GOtherPlayer* owner = Warrior();
  owner->SetAnimFullLoad(false);
  m_Ctrl.SetOwner(owner);
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  m_Ctrl.OnModeChange();
  EXPECT_EQ(m_Ctrl.GetLoadAnims(), (Sets{"Common", "World"}));
}

TEST_F(GMotionCtrlTest, AMissingClipLoadsItsSetOnceAndAnUntaggedOneStartsOnlyItsCues) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::CharacterSelect));
  GOtherPlayer* owner = Warrior();
  owner->SetAnimFullLoad(false);
  m_Ctrl.SetOwner(owner);
  // Cues of two animations (no cue in them: what counts is which plays).
  auto dance = std::make_shared<GSignal_Manager>();
  auto lobby = std::make_shared<GSignal_Manager>();
  GSignalManagerMap cues;
  cues.insert_or_assign("Dance", dance);
  cues.insert_or_assign("CH_Warrior_Common_LobbyAction", lobby);
  m_Ctrl.GetSignalCtrl().AddData(cues, 0);
  // A spell clip's set is named after the clip without its head.
  EXPECT_EQ(m_Ctrl.ConvertAniPrefab("CH_Warrior_Battle_Spell_Slash"), "Battle_Spell_Slash");
  EXPECT_EQ(m_Ctrl.ConvertAniPrefab("CH_Warrior_Battle_Hit_01"), "Battle");
  EXPECT_EQ(m_Ctrl.ConvertAniPrefab("CH_Warrior_World_Stand"), "World");
  ASSERT_TRUE(m_Ctrl.ChangeAnimation(GAnimPlayInfo("CH_Warrior_Battle_Spell_Slash", false)));
  EXPECT_EQ(m_Ctrl.GetAnimCtrl().GetCurrentName(), "CH_Warrior_Battle_Spell_Slash");
  EXPECT_EQ(m_Ctrl.GetLoadAnims(), (Sets{"Common", "Battle_Spell_Slash"}));

  // A set without template is tried once; later requests only report the clip missing.
  EXPECT_FALSE(m_Ctrl.ChangeAnimation(GAnimPlayInfo("CH_Warrior_World_Stand", true)));
  EXPECT_FALSE(m_Ctrl.ChangeAnimation(GAnimPlayInfo("CH_Warrior_World_Stand", true)));
  EXPECT_EQ(Warnings("This obejct is Null. path : Player/Warrior/Warrior_World"), 1u);
  EXPECT_EQ(Warnings("find fail animation[CH_Warrior_World_Stand]"), 1u);

  // No tag: nothing to load, the cues switch and the animation control refuses.
  EXPECT_FALSE(m_Ctrl.ChangeAnimation(GAnimPlayInfo("Dance", true)));
  EXPECT_EQ(m_Ctrl.GetSignalCtrl().GetCurSignal(), dance);
  EXPECT_EQ(m_Ctrl.GetLoadAnims().size(), 3u);

  // Paused: the clip stays frozen while the cues follow the request.
  m_Ctrl.SetPause(true);
  EXPECT_TRUE(m_Ctrl.ChangeAnimation(GAnimPlayInfo("CH_Warrior_Common_LobbyAction", false)));
  EXPECT_EQ(m_Ctrl.GetSignalCtrl().GetCurSignal(), lobby);
  EXPECT_EQ(m_Ctrl.GetAnimCtrl().GetCurrentName(), "CH_Warrior_Battle_Spell_Slash");
}

TEST_F(GMotionCtrlTest, MonstersLoadFromTheirRowAndARowWithoutAnimationNameLoadsNothing) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::CharacterSelect));
  m_Ctrl.SetOwner(Monster(2002));
  EXPECT_NE(m_Animation->GetState("MON_Goblin_Common_Idle"), nullptr);
  GMotionCtrl ghost;
  engine::GameObject* model = engine::GameObject::Create("Ghost");
  ASSERT_TRUE(ghost.Create(model->AddComponent<engine::Animation>()));
  GMonster* owner = Monster(2004);
  const size_t before = m_console->Count(engine::LogLevel::Warning);
  ghost.SetOwner(owner);
  EXPECT_EQ(ghost.GetLoadAnims(), (Sets{"Common"}));
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), before);
  ghost.Destroy();
}

}  // namespace
