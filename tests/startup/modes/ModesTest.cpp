// The game modes' own work, on built-in scenes and a master-data database:
// the field loading tasks, the game-world base's pre-loads and end, the lobby
// mode and the open field's start, content windows, notices, quest and end.

#include <gmock/gmock.h>

#include "support/UITest.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/GUIWndCreateCharacter.h"
#include "ui/lobby/GUIWndPreprocess.h"

#include <filesystem>

#include "account/DPAccountSettings.h"
#include "combat/flight/GTweenerMgr.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "combat/projectiles/GProjectilePool.h"
#include "core/GTaskMgr.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/android/AccountPluginStandIn.h"
#include "engine/cinema/Cutscene.h"
#include "engine/render/QualitySettings.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GUserDataMgr.h"
#include "presentation/rendering/GEnvironmentSetting.h"
#include "app/GClientStartup.h"
#include "startup/GMainModeMgr.h"
#include "startup/GSceneSettingMgr.h"
#include "startup/StartupStandIns.h"
#include "startup/modes/GModeCharacterSelect.h"
#include "startup/modes/GModeLogin.h"
#include "startup/modes/GModeOpenField.h"
#include "startup/modes/GTask_AssetBundleCinemaLoadingField.h"
#include "startup/modes/GTask_AssetBundleLoadingField.h"
#include "startup/modes/GTask_QuestCinemaLoadingField.h"
#include "support/InstantModes.h"
#include "support/MasterData.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/widgets/account/GNoticeAccountInfo.h"
#include "ui/widgets/notice/GNoticePlacement.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "world/objects/GObjectMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "stage/entry/GEntryRaidMgr.h"
#include "stage/missions/GQuestMgr.h"
#include "stage/quest/GQuestFrameMgr.h"
#include "tutorial/GTutorialFrameMgr.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using startuptest::Log;

// Fields of the tests: a world field with graphs and an environment, a battle
// field whose map name has capitals and a watching camera, a field with no map.
const char* const kFields = R"(
INSERT INTO "Field" ("ID", "StageName", "FieldType", "MapPrefab", "CameraType", "SpawnData", "QuestFSMData",
  "MapENV", "WatchingTargetSocket", "WatchingAngleSpeed", "WatchingDistance") VALUES
  (9100, 'Town', 1, 'Field_Town', 1, 'Town_Phase', 'Town_Quest', 'Town_Env', 0, 0, 0),
  (9200, 'Cave', 2, 'Cave_Deep', 2, '', '', '', 33, 90, 12),
  (9300, 'Empty', 1, 'Field_Town', 1, '', '', '', 0, 0, 0);
INSERT INTO "Quest" ("ID", "OpenFieldID") VALUES (501, 9100), (502, 9300);
)";

class ModesTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    GClientStartup::RegisterSubsystems();
    InstallMasterData({"masterdata/lang.sql", "masterdata/content_fields.sql", "masterdata/quest_spell_reward_store.sql",
                       "masterdata/content_units.sql"},
                      kFields);
    stand.Bind();
    stand.avatar->arriveAtOnce = true;
    // The notices stay queued while the tests look at them.
    GNoticePopupMgr::Get()->SetPause("ModesTest", true);
    Scene("Field_Town", R"({"roots": [{"name": "TownTerrain", "children": [
        {"name": "PhaseCut", "components": [{"type": "Cutscene", "fields": {"CutsceneID": 4}}]},
        {"name": "Cinema", "active": false, "components": [{"type": "Cutscene", "fields": {"CutsceneID": 4, "IsCinema": true}}]}]}]})");
    Scene("Cave_Deep", R"({"roots": [{"name": "CaveRocks"}]})");
    Scene("OpenField", R"({"roots": [{"name": "OpenFieldRoot"}]})");
    Scene("BattleField", R"({"roots": [{"name": "BattleFieldRoot"}]})");
    Scene("CharacterSelect", R"({"roots": [{"name": "Lobby"}]})");
    Scene("Cinema_A", R"({"roots": [{"name": "CinemaA"}]})");
    Scene("Cinema_B", R"({"roots": [{"name": "CinemaB"}]})");
    Resource("PhaseFSM/Town_Phase.prefab", R"({"root": {"name": "TownPhaseGraph"}})");
    Resource("QuestFSM/Town_Quest.prefab", R"({"root": {"name": "TownQuestGraph"}})");
    Resource("BG_ENV/Town_Env.prefab", R"({"root": {"name": "TownEnvironment"}})");
  }
  // The kinds queued in the notice queue: "Placement", "AccountInfo"; emptied.
  static std::vector<std::string> TakeNotices() {
    std::vector<std::string> out;
    GNoticePopupMgr* notices = GNoticePopupMgr::Get();
    if (notices->Find<GNoticePlacement>()) out.push_back("Placement");
    if (notices->Find<GNoticeAccountInfo>()) out.push_back("AccountInfo");
    notices->m_Popups.clear();
    return out;
  }
  void Scene(const std::string& name, const std::string& json) {
    std::filesystem::create_directories(engine::Application::dataPath() + "/Scenes");
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::Application::dataPath() + "/Scenes/" + name + ".scene", json));
  }
  void Resource(const std::string& rel, const std::string& json) {
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::Application::dataPath() + "/Resources/" + rel, json));
  }
  std::vector<std::string> LoadedSceneNames() const {
    std::vector<std::string> names;
    for (engine::Scene* s : m_engine->scenes().LoadedScenes())
      if (s != m_engine->scenes().DontDestroyOnLoadScene()) names.push_back(s->name());
    return names;
  }
  bool Found(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }
  // Runs one task in a group of its own; the parts of the task's progress it reported.
  std::vector<float> RunTask(std::shared_ptr<GTask_Base> task) {
    std::vector<float> parts;
    auto print = std::make_shared<GProgressPrint>([&](GProgressPrint*, float v) { parts.push_back(v); });
    GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup("Test", print);
    bool done = false;
    group->Begin();
    group->AddTaskAtLast(std::move(task));
    group->Play([&] { done = true; });
    StepUntil([&] { return done; }, 30);
    EXPECT_TRUE(done);
    return parts;
  }
  void SetField(int32_t id) { GUserDataMgr::Get()->SetCurrentField(id, 1); }
  GMainModeMgr& Modes() { return *GMainModeMgr::Get(); }
  // Changes into the real mode and steps until the change has finished.
  void Enter(eModeType mode) {
    ASSERT_TRUE(Modes().ChangeMode(mode));
    StepUntil([&] { return Modes().IsModeChangeFinish(); }, 60);
    ASSERT_TRUE(Modes().IsModeChangeFinish());
  }

  startuptest::StandIns stand;
};

TEST_F(ModesTest, AFieldLoadsItsMapAloneThenItsModeSceneAndSetsUpTheCamera) {
  // A map name with capitals, a watching camera: the scenes by their exact names.
  std::vector<float> parts = RunTask(std::make_shared<GTask_AssetBundleLoadingField>(9200, eModeType::BattleField));
  EXPECT_THAT(parts, ElementsAre(0.0f, 0.7f, 0.9f, 1.0f, 1.0f, 1.0f));
  EXPECT_THAT(LoadedSceneNames(), ElementsAre("Cave_Deep", "BattleField"));
  EXPECT_THAT(GSceneSettingMgr::Get()->GetLoadedSceneList(), ElementsAre("Cave_Deep", "BattleField"));
  // The field's watching camera on the avatar's sockets.
  ASSERT_FALSE(stand.camera->m_StateCtrl.m_ModeStack.empty());
  const GGameCameraModeHandle& watching = stand.camera->m_StateCtrl.m_ModeStack.back();
  ASSERT_EQ(watching->m_Mode, eGameCameraMode::Watching);
  const auto& info = std::any_cast<const WatchCameraInfo&>(watching->m_CustomData);
  EXPECT_EQ(info.SourceSocket, Type_Socket::WatchCamera);
  EXPECT_EQ(info.TargetSocket, Type_Socket::WatchCameraTarget);
  EXPECT_FLOAT_EQ(info.CameraAngleSpeed, 90);
  EXPECT_FLOAT_EQ(info.CameraDistance, 12);
  EXPECT_EQ(GTask_AssetBundleLoadingField::SceneBundleName("Cave_Deep"), "cave_deep.map");

  // Field 0 (the lobby): the mode scene alone, in place of every scene, and the whole task at once.
  stand.log.clear();
  parts = RunTask(std::make_shared<GTask_AssetBundleLoadingField>(0, eModeType::CharacterSelect));
  EXPECT_THAT(parts, ElementsAre(0.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_THAT(LoadedSceneNames(), ElementsAre("CharacterSelect"));
  EXPECT_THAT(GSceneSettingMgr::Get()->GetLoadedSceneList(), ElementsAre("CharacterSelect"));
  EXPECT_THAT(stand.log, IsEmpty());

  // A field without a row loads nothing and reports no part.
  parts = RunTask(std::make_shared<GTask_AssetBundleLoadingField>(4242, eModeType::OpenField));
  EXPECT_THAT(parts, ElementsAre(0.0f, 1.0f, 1.0f));
  EXPECT_THAT(LoadedSceneNames(), ElementsAre("CharacterSelect"));
  EXPECT_THAT(GSceneSettingMgr::Get()->GetLoadedSceneList(), IsEmpty());
}

TEST_F(ModesTest, CinemaListsLoadEachNameOnceBesideTheField) {
  RunTask(std::make_shared<GTask_AssetBundleLoadingField>(9100, eModeType::OpenField));
  for (const char* name : {"Cinema_A", "Cinema_B", "Cinema_A"}) Phase::GPhaseFrameMgr::Get()->AddPreLoadScene(name);
  RunTask(std::make_shared<GTask_AssetBundleCinemaLoadingField>());
  EXPECT_THAT(LoadedSceneNames(), ElementsAre("Field_Town", "OpenField", "Cinema_A", "Cinema_B"));
  EXPECT_THAT(GSceneSettingMgr::Get()->GetLoadedSceneList(), ElementsAre("Field_Town", "OpenField", "Cinema_A", "Cinema_B"));
  // A quest's cinema: one scene beside the others; an empty list finishes after a frame.
  GSceneSettingMgr::Get()->RemoveLoadedScene("Cinema_B");
  m_engine->scenes().UnloadScene("Cinema_B");
  RunTask(std::make_shared<GTask_QuestCinemaLoadingField>("Cinema_B"));
  Phase::GPhaseFrameMgr::Get()->ClearSceneList();
  RunTask(std::make_shared<GTask_AssetBundleCinemaLoadingField>());
  EXPECT_THAT(LoadedSceneNames(), ElementsAre("Field_Town", "OpenField", "Cinema_A", "Cinema_B"));
}

TEST_F(ModesTest, SceneSettingsTellPhaseCutScenesFromCinemasAndFindInactiveOnes) {
  RunTask(std::make_shared<GTask_AssetBundleLoadingField>(9100, eModeType::OpenField));
  GSceneSettingMgr& settings = *GSceneSettingMgr::Get();
  EXPECT_FALSE(settings.AddSceneName("OpenField"));
  settings.RemoveLoadedScene("NotThere");
  EXPECT_THAT(settings.GetLoadedSceneList(), ElementsAre("Field_Town", "OpenField"));
  ASSERT_EQ(settings.FindCutScene().size(), 2u);
  ASSERT_NE(settings.GetPhaseCutScene(4), nullptr);
  EXPECT_EQ(settings.GetPhaseCutScene(4)->gameObject()->GetName(), "PhaseCut");
  ASSERT_NE(settings.GetCinemaCutScene(4), nullptr);
  EXPECT_EQ(settings.GetCinemaCutScene(4)->gameObject()->GetName(), "Cinema");
  EXPECT_EQ(settings.GetCinemaCutScene(5), nullptr);

  // The modes' cut-scene set-up: cinemas hidden, every cut scene prepared.
  settings.GetCinemaCutScene(4)->gameObject()->SetActive(true);
  GModeOpenField().InitCutScene();
  EXPECT_FALSE(settings.GetCinemaCutScene(4)->gameObject()->activeSelf());
  EXPECT_TRUE(settings.GetPhaseCutScene(4)->gameObject()->activeSelf());
  for (engine::Cutscene* c : settings.FindCutScene()) EXPECT_TRUE(c->isOptimized());
}

TEST_F(ModesTest, TheEnvironmentSwitchAppliesTheSettingsOfOneKindAndHidesTheOthers) {
  GSceneSettingMgr& settings = *GSceneSettingMgr::Get();
  settings.SetSceneEnvironment();  // none: nothing changes
  EXPECT_EQ(settings.GetCurrentSettting(), nullptr);

  auto* field = engine::GameObject::Create("FieldEnvironment")->AddComponent<GEnvironmentSetting>();
  auto* cut = engine::GameObject::Create("CutSceneEnvironment")->AddComponent<GEnvironmentSetting>();
  cut->isCutScene = true;
  cut->gameObject()->SetActive(false);
  settings.SetSceneEnvironment();
  EXPECT_EQ(settings.GetCurrentSettting(), field);
  EXPECT_FALSE(cut->gameObject()->activeSelf());
  settings.SetCutSceneEnvironment();
  EXPECT_EQ(settings.GetCurrentSettting(), cut);
  EXPECT_TRUE(cut->gameObject()->activeSelf());
  EXPECT_FALSE(field->gameObject()->activeSelf());
  // Several of one kind: each applied in turn, the last one found stays current.
  auto* second = engine::GameObject::Create("SecondEnvironment")->AddComponent<GEnvironmentSetting>();
  settings.SetSceneEnvironment();
  EXPECT_EQ(settings.GetCurrentSettting(), second);
  EXPECT_TRUE(field->gameObject()->activeSelf());
}

TEST_F(ModesTest, TheGameWorldPreLoadsFollowTheCurrentField) {
  GModeOpenField mode;
  SetField(9100);
  mode.PreLoadFSM();
  mode.PreLoadEnv();
  EXPECT_TRUE(Found("TownPhaseGraph"));
  EXPECT_TRUE(Found("TownQuestGraph"));
  EXPECT_TRUE(Found("TownEnvironment"));
  // No graphs and no environment named, or no row: nothing is made.
  for (int32_t id : {9300, 4242}) {
    SCOPED_TRACE(id);
    for (const char* name : {"TownPhaseGraph", "TownQuestGraph", "TownEnvironment"})
      engine::Object::Destroy(engine::GameObject::Find(name));
    Step();
    SetField(id);
    mode.PreLoadFSM();
    mode.PreLoadEnv();
    EXPECT_FALSE(Found("TownPhaseGraph"));
    EXPECT_FALSE(Found("TownEnvironment"));
  }
}

TEST_F(ModesTest, LeavingAGameWorldModeWithoutAvatarSkipsOnlyTheAvatarsPart) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GModeCharacterSelect* lobby = Modes().GetStateCtrl().Find<GModeCharacterSelect>(eModeType::CharacterSelect);
  ASSERT_NE(lobby, nullptr);
  for (bool avatar : {false, true}) {
    SCOPED_TRACE(avatar);
    if (avatar) {
      ASSERT_NE(stand.avatar->Make(), nullptr);
    }
    stand.InstallHud();
    stand.log.clear();
    // The common end work: the current HUD ends first.
    lobby->GModeGameBase::OnEnd();
    EXPECT_EQ(stand.log, (Log{"HUD.End"}));
  }
}

// A mode that ends ends its own HUD, also when the mode entered (the lobby) has none.
TEST_F(ModesTest, LeavingAModeEndsTheHudOfTheModeLeft) {
  // The mode entered is current when the mode left ends.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::CharacterSelect));
  for (eModeType from : {eModeType::TutorialField, eModeType::OpenField, eModeType::BattleField}) {
    SCOPED_TRACE(ToString(from));
    GModeGameBase* leaving = Modes().GetStateCtrl().Find<GModeGameBase>(from);
    ASSERT_NE(leaving, nullptr);
    stand.InstallHud();
    stand.log.clear();
    m_console->Clear();
    leaving->GModeGameBase::OnEnd();
    EXPECT_EQ(stand.log, (Log{"HUD.End"}));
    EXPECT_FALSE(m_console->Contains("This Init only HUD MODE"));
  }
}

// Freeing the world removes the own character from the registry, once: after
// the tutorial field, whose end took it out already, nothing is left to remove.
TEST_F(ModesTest, FreeingTheWorldRemovesTheOwnCharacterOnlyWhileItIsRegistered) {
  for (bool alreadyOut : {false, true}) {
    SCOPED_TRACE(alreadyOut);
    ASSERT_NE(stand.avatar->Make(), nullptr);
    ASSERT_NE(GObjectMgr::Get()->Find(stand.avatar->objectId), nullptr);
    if (alreadyOut) GObjectMgr::Get()->Clear(true);
    m_console->Clear();
    Modes().CleanupRes();
    EXPECT_EQ(GObjectMgr::Get()->Find(stand.avatar->objectId), nullptr);
    EXPECT_FALSE(m_console->Contains("Remove fail"));
  }
}

TEST_F(ModesTest, TheLobbyShowsTheSelectWindowOnlyForAnAccountWithCharacters) {
  testsupport::InstallInterfaceTemplates();
  auto shown = [](auto* window) { return window && GUIMgr::Get()->IsShowPending(window); };
  engine::QualitySettings::SetLodBias(2.5f);
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::Login));
  Enter(eModeType::CharacterSelect);
  EXPECT_THAT(LoadedSceneNames(), ElementsAre("CharacterSelect"));
  EXPECT_THAT(GSceneSettingMgr::Get()->GetLoadedSceneList(), ElementsAre("CharacterSelect"));
  EXPECT_FLOAT_EQ(engine::QualitySettings::lodBias(), 10.0f);
  EXPECT_THAT(stand.Only({"Windows."}), IsEmpty());
  ASSERT_TRUE(Tutorial::GTutorialFrameMgr::IsSafe());  // asked for the guide tutorials' graph
  EXPECT_FALSE(stand.camera->IsEanbleCamera());  // the mode manager's request, order 0
  EXPECT_TRUE(shown(GUIMgr::Get()->GetUI<GUIWndCreateCharacter>()));
  EXPECT_EQ(GUIMgr::Get()->GetUI<GUIWndPreprocess>(), nullptr);
  GUIMgr::Get()->CloseUI<GUIWndCreateCharacter>(true);

  // Back to the field and to the lobby with a character: the select window.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  EXPECT_FLOAT_EQ(engine::QualitySettings::lodBias(), 2.5f);
  EXPECT_TRUE(stand.camera->IsEanbleCamera());  // the request withdrawn
  auto character = std::make_shared<PlayerDispData>();
  character->PlayerId = 11;
  GUserDataMgr::Get()->AddPlayerData(character);
  stand.log.clear();
  Enter(eModeType::CharacterSelect);
  EXPECT_THAT(stand.Only({"Windows."}), ElementsAre());
  EXPECT_TRUE(shown(GUIMgr::Get()->GetUI<GUIWndPreprocess>()));
}

TEST_F(ModesTest, TheOpenFieldReopensTheContentWindowOfTheModeLeft) {
  struct Case {
    eModeType from;
    Log shown;
  };
  const Case cases[] = {
      {eModeType::RaidField, {"Windows.Faded GUIRaidMenuWindow"}},  // once the raid record has come
      {eModeType::TrainField, {"Windows.Show GUIWindowTrainMode"}},
      {eModeType::WeekdayField, {"Windows.Faded GUIWindowDailyDungeon"}},
      {eModeType::ArenaField, {"Windows.Faded GUIWindowArena"}},
      {eModeType::PVPField, {}},
      {eModeType::BattleField, {}},
      {eModeType::CharacterSelect, {"Windows.Show GUIWindowStageName_Line1"}},  // the field's title after the lobby
  };
  SetField(9100);
  testsupport::InstallInterfaceTemplates();  // the fade window's
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.from));
    ASSERT_TRUE(testsupport::EnterInstantMode(c.from));
    stand.log.clear();
    TakeNotices();
    ASSERT_TRUE(GUIMgr::Get()->LoadUI<GUIFadeWindow>()->IsSafe());
    Enter(eModeType::OpenField);
    NDStageModeRaid raid;
    GEntryRaidMgr::Get()->Recv_ClearInfo(&raid, 0);
    m_engine->StepSeconds(0.7f, 0.05f);  // a fade to its end
    EXPECT_EQ(stand.Only({"Windows."}), c.shown);
    // The notices after a login come only from character selection.
    EXPECT_EQ(TakeNotices().empty(), c.from != eModeType::CharacterSelect);
  }
}

TEST_F(ModesTest, TheFirstFieldAfterTheLobbyQueuesTheAccountNoticeOnlyForAccountsOfNoOuterService) {
  const char* kPlugin = "com.publisher.ModesAccountPlugin";
  DPAccountSettings::Get()->pluginClassName = kPlugin;
  auto plugin = engine::AccountPluginStandIn::Register(kPlugin, {});
  plugin->config().signedIn = true;
  SetField(9100);
  for (int loginType : {0, 9999, 101}) {
    SCOPED_TRACE(loginType);
    std::string error;
    ASSERT_TRUE(plugin->config().SetFromArgument("loginType=" + std::to_string(loginType), error)) << error;
    // The open field entered from the lobby.
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::CharacterSelect));
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
    TakeNotices();
    GModeOpenField().OnPreviewNotification();
    if (loginType == 101)
      EXPECT_THAT(TakeNotices(), ElementsAre("Placement"));
    else
      EXPECT_THAT(TakeNotices(), ElementsAre("Placement", "AccountInfo"));
  }
  // From a battle: no notice.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  TakeNotices();
  GModeOpenField().OnPreviewNotification();
  EXPECT_THAT(TakeNotices(), IsEmpty());
  engine::AccountPluginStandIn::Unregister(kPlugin);
}

TEST_F(ModesTest, TheActiveQuestResumesOnlyInItsOwnField) {
  struct Case {
    std::string name;
    bool hasQuest;
    int32_t questId, status;
    bool exec;            // the request before the start
    int32_t givenQuest;   // the quest handed to the quest graph
    bool execAfter;
    bool warned;
  };
  const std::vector<Case> cases = {
      {"no quest", false, 0, 0, true, 0, false, false},
      {"quest of this field", true, 501, 1, false, 501, false, false},
      {"quest of this field, asked to run", true, 501, 1, true, 501, false, false},
      {"quest not started", true, 501, 0, true, 0, false, false},
      {"quest of another field", true, 502, 1, true, 502, false, false},
      {"quest without a row", true, 999, 1, true, 999, true, true},
  };
  SetField(9100);
  GQuestMgr* quests = GQuestMgr::Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const GQuestData& q : std::vector<GQuestData>(quests->GetActiveList())) quests->RemoveActiveData(q.QuestId);
    if (c.hasQuest) quests->AddActiveData(GQuestData{c.questId, c.status, 0, 0});
    quests->SetAutoStateExec(c.exec);
    Quest::GQuestFrameMgr::Get()->SetQuestData(nullptr);
    m_console->Clear();
    GModeOpenField().ContinueQuest();
    EXPECT_EQ(Quest::GQuestFrameMgr::Get()->CurQuestID(), c.givenQuest);
    EXPECT_EQ(quests->AutoStateExec(), c.execAfter);
    EXPECT_EQ(m_console->Contains(engine::LogLevel::Warning, "Wrong Quest contain now"), c.warned);
  }
}

TEST_F(ModesTest, LeavingTheOpenFieldTearsTheFieldDown) {
  SetField(9100);
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::Login));
  Enter(eModeType::OpenField);
  // An interface effect running in the field.
  GUIFxMgr* effects = GUIFxMgr::Get();
  ASSERT_NE(effects->AddFx(engine::GameObject::Create("Widget"), engine::GameObject::Create("Fx"), false, false,
                           GUIWindowBase::eZLayer::eTop),
            nullptr);
  // A missile in flight.
  std::filesystem::create_directories(engine::Application::dataPath() + "/Resources/Effects");
  Resource("Effects/EF_Bolt.prefab", R"({"root": {"name": "EF_Bolt"}})");
  GProjectileMgr* projectiles = GProjectileMgr::Get();
  ASSERT_NE(projectiles->Shot(std::string("Effects/EF_Bolt"), engine::Vector3::one(), engine::Vector3::zero(),
                              engine::Vector3(100, 0, 0), 1, eEaseType::Linear, GProjectile::eType::Common, nullptr, {}),
            nullptr);
  Step();
  ASSERT_EQ(GTweenerMgr::Get()->Count(), 1u);
  stand.InstallHud();
  stand.log.clear();
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::CharacterSelect));
  // The own character came with the field: its end runs too.
  EXPECT_EQ(stand.log, (Log{"Loading.Start", "HUD.End", "Loading.End"}));
  ASSERT_TRUE(GUIFxMgr::IsSafe());
  EXPECT_TRUE(GUIFxMgr::Get()->List().empty());
  EXPECT_EQ(GTweenerMgr::Get()->Count(), 0u);
  EXPECT_TRUE(projectiles->GetDatas().empty());
  EXPECT_EQ(projectiles->GetProjPoolMgr()->m_pool.GetPoolCount(), 0u);
  // The own character stays registered for the next field.
  EXPECT_NE(GObjectMgr::Get()->Find(stand.avatar->objectId), nullptr);
}

TEST_F(ModesTest, ALogoutLeavesNoCurrentFieldWhileTheFirstLoginKeepsIt) {
  GModeLogin* login = Modes().GetStateCtrl().Find<GModeLogin>(eModeType::Login);
  ASSERT_NE(login, nullptr);
  for (bool logout : {false, true}) {
    SCOPED_TRACE(logout);
    SetField(9100);
    ASSERT_EQ(GUserDataMgr::Get()->GetCurrentField(), 9100);
    login->OnBegin(std::any(logout));
    EXPECT_EQ(GUserDataMgr::Get()->GetCurrentField(), logout ? 0 : 9100);
    for (int i = 0; i < 30; ++i) Step();  // the begin's task group ends before the next
    SetField(0);
  }
}

}  // namespace
