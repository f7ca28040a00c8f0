// The server's field load into the open field and into a battle field, end to
// end on loopback: the stand-in game server names the field (LOAD_FIELD), the
// client changes mode behind the loading page, loads the map scene from its
// bundle and the mode scene from "preprocess.map", answers LOAD_FIELD_OK and
// waits for the server's CREATE_OBJECT of its own character, then the field
// starts; a battle field then chooses its deck (GAME_DECK_CHOICE). The
// LOAD_FIELD handler is a small stand-in of the handler subsystem's; the avatar
// is the recording stand-in of the start-up tests.

#include <gmock/gmock.h>

#include <algorithm>

#include "PatchPacker.h"
#include "account/DLAds.h"
#include "account/DPAccountSettings.h"
#include "cards/collection/GCardDeckMgr.h"
#include "core/GSeams.h"
#include "core/GTaskMgr.h"
#include "engine/File.h"
#include "engine/Scene.h"
#include "engine/android/OfferWallPluginStandIn.h"
#include "engine/android/StaticPluginStandIn.h"
#include "handlers/GameHandlers.h"
#include "handlers/WorldObjectHandlers.h"
#include "masterdata/enumtables/TypeRules.h"
#include "startup/ModeTypeRules.h"
#include "masterdata/store/DesignTableLoader.h"
#include "masterdata/tables/DBC_Field.h"
#include "net/GTCPSender.h"
#include "net/KavraEngineTest.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GUserDataMgr.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GAssetBundleUrl.h"
#include "app/GClientStartup.h"
#include "startup/GMainModeMgr.h"
#include "startup/GSceneSettingMgr.h"
#include "startup/StartupStandIns.h"
#include "startup/modes/GModeCombatField.h"
#include "startup/modes/GTask_FieldStart.h"
#include "support/FolderHttpServer.h"
#include "support/InstantModes.h"
#include "support/MasterData.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"
#include "tutorial/GTutorialFrameMgr.h"

namespace {

using ::testing::ElementsAre;
using nettest::Handler_Test;
using testsupport::ServerReply;

constexpr int32_t kTown = 9100;
constexpr int32_t kCave = 9200;
constexpr int32_t kTutorialField = 120001;
constexpr const char* kOfferWallClass = "com.offers.FieldOfferWall";
constexpr const char* kAdsClass = "com.publisher.ads.FieldAdTracking";
constexpr uint32_t kPlayerSerial = 77;

int16_t Op(OperationCode op) { return static_cast<int16_t>(op); }

class OpenFieldLoadTest : public nettest::KavraEngineTest {
 protected:
  void SetUp() override {
    KavraEngineTest::SetUp();
    EnableLog();
    GClientStartup::RegisterSubsystems();
    m_content = std::make_unique<testsupport::TempDir>();
    m_site = std::make_unique<testsupport::TempDir>();
    testsupport::PutMasterDataContent(
        m_content->path(), {"masterdata/lang.sql", "masterdata/content_fields.sql", "masterdata/content_units.sql"},
        "INSERT INTO \"Field\" (\"ID\", \"StageName\", \"FieldType\", \"MapPrefab\", \"CameraType\") VALUES (" +
            std::to_string(kTown) + ", 'Town', 1, 'Field_Town', 1), (" + std::to_string(kCave) +
            ", 'Cave', 2, 'Cave_Deep', 1), (" + std::to_string(kTutorialField) +
            ", 'Tutorial', 10, 'Tutorial_Map', 1);");
    Put("Scenes/Field_Town.scene", R"({"roots": [{"name": "TownTerrain"}]})");
    Put("Scenes/OpenField.scene", R"({"roots": [{"name": "OpenFieldRoot"}]})");
    Put("Scenes/CharacterSelect.scene", R"({"roots": [{"name": "Lobby"}]})");
    Put("Scenes/Cave_Deep.scene", R"({"roots": [{"name": "CaveRocks"}]})");
    Put("Scenes/BattleField.scene", R"({"roots": [{"name": "BattleFieldRoot"}]})");
    Put("Scenes/Tutorial_Map.scene", R"({"roots": [{"name": "TutorialRocks"}]})");
    Put("Scenes/TutorialField.scene", R"({"roots": [{"name": "TutorialFieldRoot"}]})");
    Put("SceneBundles.json",
        R"({"preprocess.map": ["CharacterSelect", "OpenField", "BattleField", "TutorialField"]})");
    patchpack::Options o;
    o.contentDir = m_content->path();
    o.outputDir = m_site->File("resource/live");
    o.mdbBundles = {"table.pack"};
    patchpack::Report report;
    std::string error;
    ASSERT_TRUE(patchpack::Pack(o, &report, &error)) << error;
    m_patch = std::make_unique<testsupport::FolderHttpServer>(m_site->path());
    GAssetBundleUrl::SetRootUrl(m_patch->Url("resource/live"));
    stand.Bind();
    stand.avatar->objectId = OwnId();
    GUserDataMgr::Get()->SetPlayerId(OwnId());

    // The start-up has read the patch server's files and opened the master data.
    auto* bundles = AssetBundles::GAssetBundleMgr::Get();
    bundles->InitVersionInfoDownloadURL();
    ASSERT_TRUE(RunRoutine(bundles->VersionInfo("VersionInfo.xml")));
    ASSERT_TRUE(RunRoutine(bundles->Initialize("PATCH")));
    ASSERT_TRUE(RunRoutine(bundles->PatchInfo()));
    auto op = bundles->Pacth("table.pack", 0, false);
    ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }));
    ASSERT_TRUE(DesignTableLoader::Get()->IsOpen());
  }
  void TearDown() override {
    engine::StaticPluginStandIn::Unregister(kAdsClass);
    engine::OfferWallPluginStandIn::Unregister(kOfferWallClass);
    GAssetBundleUrl::SetRootUrl(GAssetBundleUrl::kDefaultRoot);
    KavraEngineTest::TearDown();
  }
  void Put(const std::string& rel, const std::string& bytes) {
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(m_content->File(rel), bytes));
  }
  static uint64_t OwnId() { return static_cast<uint64_t>(ObjectGuid(kPlayerSerial, 0, HighId::Player)); }

  class Host : public engine::Behaviour {};
  bool RunRoutine(engine::Routine r) {
    if (!m_host) {
      m_host = engine::GameObject::Create("RoutineHost")->AddComponent<Host>();
      m_engine->scenes().DontDestroyOnLoad(m_host->gameObject());
    }
    engine::Coroutine c = m_host->StartCoroutine(std::move(r));
    return StepUntil([&] { return c.IsDone(); });
  }

  KavraEngine::HandlerSet MakeHandlers() override {
    KavraEngine::HandlerSet set;
    // LOAD_FIELD: the field becomes current and the server's mode change is asked for.
    auto loadField = std::make_unique<Handler_Test<OperationCode::LOAD_FIELD>>();
    loadField->onHandle = [](const KavraResponse& r) {
      auto data = r.Parsing<NDLoadField>();
      if (!data || !GUserDataMgr::Get()->SetCurrentField(data->FieldId, data->InstanceId)) return;
      const DBC_Field* field = DBC_Field::GetById(data->FieldId);
      if (auto mode = TypeRules::ModeTypeOfField(static_cast<Type_Field>(field->FieldType)))
        GMainModeMgr::Get()->RequestModeByServer(*mode);
    };
    set.push_back(std::move(loadField));
    // CREATE_OBJECT: the game's own handler makes the own character; GAME_RESULT
    // reaches the mode through the game's own handler.
    set.push_back(std::make_unique<Handler_CreateObject>());
    set.push_back(std::make_unique<Handler_GameResult>());
    return set;
  }
  // The server creates the own character once the client says the field is loaded.
  void ServerCreatesTheCharacter() {
    const std::string body = R"({"Objects": {")" + std::to_string(OwnId()) + R"(": {"Job": 1, "Level": 12}}})";
    m_game.Script(Op(OperationCode::LOAD_FIELD_OK), {ServerReply{Op(OperationCode::CREATE_OBJECT), 0, body}});
  }
  std::vector<std::string> LoadedSceneNames() const {
    std::vector<std::string> names;
    for (engine::Scene* s : m_engine->scenes().LoadedScenes())
      if (s != m_engine->scenes().DontDestroyOnLoadScene()) names.push_back(s->name());
    return names;
  }
  GMainModeMgr& Modes() { return *GMainModeMgr::Get(); }
  // What the client sent after its login from the message `from` on, as "OPCODE body".
  std::vector<std::string> Sent(size_t from) const {
    std::vector<std::string> sent;
    const auto frames = m_game.Messages();
    for (size_t i = from; i < frames.size(); ++i)
      if (const auto& f = frames[i]; f.opCode != Op(OperationCode::LOGIN_AUTH))
        sent.push_back(ToString(static_cast<OperationCode>(f.opCode)) + " " + f.body);
    return sent;
  }

  std::unique_ptr<testsupport::TempDir> m_content, m_site;
  std::unique_ptr<testsupport::FolderHttpServer> m_patch;
  testsupport::StandInGameServer m_game;
  startuptest::StandIns stand;
  engine::Ref<Host> m_host;
};

TEST_F(OpenFieldLoadTest, TheServersFieldLoadLoadsTheScenesAnswersAndStartsOnceTheCharacterArrives) {
  ServerCreatesTheCharacter();
  ConnectEngine(m_game);
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::CharacterSelect));
  stand.log.clear();

  ASSERT_TRUE(m_game.Send(Op(OperationCode::LOAD_FIELD), 0, R"({"FieldId": 9100, "InstanceId": 3})"));
  ASSERT_TRUE(StepUntil([&] { return Modes().GetCurrentMode() == eModeType::OpenField && Modes().IsModeChangeFinish(); },
                        std::chrono::milliseconds(8000)));
  // The map alone first, then the mode scene beside it; both recorded in that order.
  EXPECT_THAT(LoadedSceneNames(), ElementsAre("Field_Town", "OpenField"));
  EXPECT_THAT(GSceneSettingMgr::Get()->GetLoadedSceneList(), ElementsAre("Field_Town", "OpenField"));
  EXPECT_TRUE(AssetBundles::GAssetBundleMgr::Get()->IsLoadedAssetBundle("field_town.map"));
  EXPECT_TRUE(AssetBundles::GAssetBundleMgr::Get()->IsLoadedAssetBundle("preprocess.map"));
  // LOAD_FIELD_OK named the field, the character came, the avatar took the mode;
  // the field's HUD asked for the shop information for the store badge.
  ASSERT_TRUE(StepUntil([&] {
    const auto& frames = m_game.Messages();
    return std::any_of(frames.begin(), frames.end(),
                       [](const auto& f) { return f.opCode == Op(OperationCode::NPC_SHOP_INFO); });
  }));
  std::vector<std::string> sent;
  for (const auto& f : m_game.Messages())
    if (f.opCode != Op(OperationCode::LOGIN_AUTH)) sent.push_back(ToString(static_cast<OperationCode>(f.opCode)) + " " + f.body);
  EXPECT_THAT(sent, ElementsAre("LOAD_FIELD_OK {\"ZoneId\":9100}", "NPC_SHOP_INFO "));
  ASSERT_TRUE(GAvatar::IsCreated());
  EXPECT_FALSE(GAvatar::Get()->IsWaitCreatePacket());
  EXPECT_EQ(stand.camera->GetTargetObj(), GAvatar::Get());
  EXPECT_THAT(stand.Only({"Loading."}), ElementsAre("Loading.Start", "Loading.End"));
  // The field's look-at limits on top of the camera's mode stack.
  const DBC_Field* row = DBC_Field::GetById(9100);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(stand.camera->m_FieldCameraInfo, nullptr);
  EXPECT_EQ(stand.camera->m_StateCtrl.m_ModeStack.back(), stand.camera->m_FieldCameraInfo);
  const auto& lookAt = std::any_cast<const GGameCameraLookAtData&>(stand.camera->m_FieldCameraInfo->m_CustomData);
  EXPECT_EQ(lookAt.m_Min, (engine::Vector3{row->LookAtAngleXMin, row->LookAtAngleYMin, row->LookAtDistanceMin}));
  EXPECT_EQ(lookAt.m_Max, (engine::Vector3{row->LookAtAngleXMax, row->LookAtAngleYMax, row->LookAtDistanceMax}));
  EXPECT_FLOAT_EQ(stand.camera->GetFov(), row->LookAtFov);
  // The bar: the begin share from the map (0.7) through the mode scene (0.9) to
  // full with the old mode's end share, and back to empty after the change.
  ASSERT_GT(stand.loading->progress.size(), 3u);
  EXPECT_FLOAT_EQ(*std::max_element(stand.loading->progress.begin(), stand.loading->progress.end()), 1.0f);
  EXPECT_FLOAT_EQ(stand.loading->progress.back(), 0.0f);
}

TEST_F(OpenFieldLoadTest, ABattleFieldLoadsAnswersAndChoosesTheSelectedOrTheDefaultDeck) {
  ServerCreatesTheCharacter();
  ConnectEngine(m_game);
  GCardDeckMgr::Get()->Deck_SetDefault(std::make_shared<GCardDeckData>(std::vector<uint32_t>{}, "DefaultDeck"));
  size_t entries = 0;
  for (const char* selected : {"ChosenDeck", ""}) {
    SCOPED_TRACE(selected);
    ++entries;
    // Back in the town between the battles.
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
    ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(kTown, 1));
    if (*selected) GCardDeckMgr::Get()->Deck_SetSelected(selected);
    const size_t from = m_game.Messages().size();
    ASSERT_TRUE(m_game.Send(Op(OperationCode::LOAD_FIELD), 0, R"({"FieldId": 9200, "InstanceId": 4})"));
    ASSERT_TRUE(StepUntil([&] { return Modes().GetCurrentMode() == eModeType::BattleField; }));
    // The ten tasks of the begin, the field start second.
    GTaskGroup* group = GTaskMgr::Get()->FindGroup(GModeCombatField::kGroupName);
    ASSERT_NE(group, nullptr);
    std::vector<std::string> tasks;
    for (const auto& task : group->AddTaskList) tasks.push_back(task->DebugString());
    const std::string hook = "GTask_ExecuteFunc(), count=1";
    EXPECT_THAT(tasks, ElementsAre("GTask_LoadingField(), LevelName=9200", "GTask_CombatFieldStart()", hook, hook, hook,
                                   hook, hook, "GTask_CinemaLoadingField()", hook, hook));
    EXPECT_FALSE(Modes().CanMove());
    ASSERT_TRUE(StepUntil([&] { return Modes().IsModeChangeFinish(); }, std::chrono::milliseconds(8000)));
    EXPECT_THAT(LoadedSceneNames(), ElementsAre("Cave_Deep", "BattleField"));
    EXPECT_TRUE(AssetBundles::GAssetBundleMgr::Get()->IsLoadedAssetBundle("cave_deep.map"));
    ASSERT_TRUE(m_game.WaitForMessages(Op(OperationCode::GAME_DECK_CHOICE), entries));
    const std::string deck = *selected ? selected : "DefaultDeck";
    EXPECT_THAT(Sent(from), ElementsAre("LOAD_FIELD_OK {\"ZoneId\":9200}", "GAME_DECK_CHOICE {\"DeckId\":\"" + deck + "\"}"));
    EXPECT_TRUE(GCardDeckMgr::Get()->Deck_GetSelected().empty());
    EXPECT_TRUE(Modes().CanMove());
    // The server's result ends play.
    ASSERT_TRUE(m_game.Send(Op(OperationCode::GAME_RESULT), 0, R"({"Success": true, "Gold": 40})"));
    ASSERT_TRUE(StepUntil([&] { return !Modes().CanMove(); }));
    EXPECT_EQ(Modes().GetStateCtrl().Find<GModeCombatField>(eModeType::BattleField)->GetFieldState(),
              GModeCombatField::eFieldState::Finish);
  }
}

TEST_F(OpenFieldLoadTest, TheTutorialFieldLogsTheTutorialBeforeAnySceneAndLeavesNothingBehind) {
  // The milestones' SDKs, as the launcher scene carries them.
  DPAccountSettings::Get()->offerWallClassName = kOfferWallClass;
  DPAccountSettings::Get()->adTrackingClassName = kAdsClass;
  auto offers = engine::OfferWallPluginStandIn::Register(kOfferWallClass, {});
  auto ads = engine::StaticPluginStandIn::Register(kAdsClass, engine::StaticPluginStandIn::kAdTrackingMethods);
  engine::GameObject::Create("DLAds")->AddComponent<DorlaAds::DLAds>();
  ConnectEngine(m_game);
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::Login));
  stand.log.clear();
  ASSERT_TRUE(Modes().ChangeMode(eModeType::TutorialField));
  ASSERT_TRUE(StepUntil([&] { return Modes().IsModeChangeFinish(); }, std::chrono::milliseconds(8000)));
  EXPECT_EQ(GUserDataMgr::Get()->GetCurrentField(), kTutorialField);
  EXPECT_THAT(LoadedSceneNames(), ElementsAre("Tutorial_Map", "TutorialField"));
  EXPECT_TRUE(GVirtualServer::IsServerOn());
  EXPECT_TRUE(Modes().IsCombatField());
  // Only the log of tutorial 1000 went on the real connection, so before the
  // simulated server was on: no LOAD_FIELD_OK.
  ASSERT_TRUE(m_game.WaitForMessages(Op(OperationCode::TUTORIAL_LOG), 1));
  Step(5);
  EXPECT_THAT(Sent(0), ElementsAre("TUTORIAL_LOG {\"Index\":1000}"));
  ASSERT_TRUE(Tutorial::GTutorialFrameMgr::IsSafe());  // the step graph's frames loaded

  // Leaving: the avatar, the simulated server and the step graph go; the milestones go out.
  if (!GAvatar::IsCreated()) { ASSERT_NE(stand.avatar->Make(), nullptr); }
  const uint64_t avatarId = GAvatar::Get()->GetObjectID();
  stand.log.clear();
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::CharacterSelect));
  EXPECT_EQ(GObjectMgr::Get()->Find(avatarId), nullptr);
  EXPECT_FALSE(GVirtualServer::IsSafe());
  EXPECT_FALSE(Tutorial::GTutorialFrameMgr::IsSafe());  // the frames went with the field
  std::vector<std::string> tracked;
  for (const auto& e : offers->events()) tracked.push_back(e.category + "/" + e.name);
  EXPECT_THAT(tracked, ElementsAre("NewUserFunnel/07_TutorialComplete"));
  EXPECT_THAT(ads->CallTexts("trackingEvent"), ElementsAre("trackingEvent(TUTORIALCOMPLETE)"));
}

TEST_F(OpenFieldLoadTest, AFieldLoadDuringTheLobbyChangeWaitsForItsEnd) {
  ServerCreatesTheCharacter();
  ConnectEngine(m_game);
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::Login));
  // The lobby mode loads its scene; the server's field load arrives meanwhile.
  ASSERT_TRUE(Modes().ChangeMode(eModeType::CharacterSelect));
  EXPECT_FALSE(Modes().IsModeChangeFinish());
  ASSERT_TRUE(m_game.Send(Op(OperationCode::LOAD_FIELD), 0, R"({"FieldId": 9100, "InstanceId": 3})"));
  ASSERT_TRUE(StepUntil([&] { return Modes().GetPendingServerMode().has_value(); }));
  EXPECT_EQ(Modes().GetCurrentMode(), eModeType::CharacterSelect);
  ASSERT_TRUE(StepUntil([&] { return Modes().GetCurrentMode() == eModeType::OpenField && Modes().IsModeChangeFinish(); },
                        std::chrono::milliseconds(8000)));
  EXPECT_EQ(Modes().GetOldMode(), eModeType::CharacterSelect);
  EXPECT_THAT(LoadedSceneNames(), ElementsAre("Field_Town", "OpenField"));
}

TEST_F(OpenFieldLoadTest, WithoutTheCharacterTheWaitEndsAfterThirtySecondsInTheConnectionPrompt) {
  ConnectEngine(m_game);  // the server answers LOAD_FIELD_OK with nothing
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::CharacterSelect));
  ASSERT_TRUE(m_game.Send(Op(OperationCode::LOAD_FIELD), 0, R"({"FieldId": 9100, "InstanceId": 3})"));
  ASSERT_TRUE(StepUntil([&] { return GSingletoneByHost<GAvatar, GPlayer>::IsSafe() && GAvatar::Get()->IsWaitCreatePacket(); }));
  ASSERT_TRUE(m_game.WaitForMessages(Op(OperationCode::LOAD_FIELD_OK), 1));
  const nettest::ShownMark mark = Mark();
  // 29 seconds of frames: still waiting, the loading page up.
  Step(static_cast<int>(29 * 30));
  EXPECT_FALSE(Modes().IsModeChangeFinish());
  EXPECT_TRUE(Shown(mark).empty());
  Step(static_cast<int>(2 * 30));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "did not arrive within 30 s"));
  EXPECT_THAT(Shown(mark), ElementsAre(std::string("box ") + GConnectStatus::kDisconnectText));
  EXPECT_FALSE(KavraEngine::Get()->IsConnected());
  // The change ends without the character: no avatar mode change, the page closes.
  EXPECT_TRUE(Modes().IsModeChangeFinish());
  EXPECT_EQ(Modes().GetCurrentMode(), eModeType::OpenField);
  EXPECT_FALSE(GAvatar::IsCreated());
  EXPECT_EQ(stand.camera->GetTargetObj(), nullptr);
}

}  // namespace
