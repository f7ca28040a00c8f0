// The road from launch to the login panel, on a loopback patch server built
// with the pack tool: the launcher scene's network check, the brand screens,
// the version check (update needed, maintenance, normal), the title (manifest,
// patch list, master-data bundle, database, table pre-load), the patch (nothing
// to do, some bundles, the mobile-data question answered both ways) and the
// login state; a logout back to the login panel.

#include <gmock/gmock.h>

#include <filesystem>

#include "PatchPacker.h"
#include "account/DPAccountSettings.h"
#include "account/GTapjoyMgr.h"
#include "core/GFormat.h"
#include "core/GGameSetting.h"
#include "core/GSeams.h"
#include "core/GTaskMgr.h"
#include "core/GUtil_Prefs.h"
#include "core/GUtil_Text.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "engine/NativeDialog.h"
#include "engine/SoftKeyboard.h"
#include "engine/WebRequest.h"
#include "engine/android/AccountPluginStandIn.h"
#include "engine/android/OfferWallPluginStandIn.h"
#include "engine/android/StaticPluginStandIn.h"
#include "masterdata/store/DesignTableLoader.h"
#include "masterdata/tables/DBC_Player.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GAssetBundleUrl.h"
#include "app/GClientStartup.h"
#include "startup/GLauncherGameMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GPreProcessCtrl.h"
#include "startup/GStatePatch.h"
#include "startup/GStateTitle.h"
#include "support/EngineTest.h"
#include "support/FolderHttpServer.h"
#include "support/InstantModes.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "ui/framework/GUIFxMgr.h"

namespace {

using ::testing::ElementsAre;

constexpr const char* kOfferWallClass = "com.offers.ChainOfferWall";
constexpr const char* kAdsClass = "com.publisher.ads.ChainAdTracking";
constexpr const char* kCrashClass = "com.crashes.ChainCrashReporter";
constexpr const char* kPluginClass = "com.publisher.ChainAccountPlugin";

// Records the launcher's panels as it shows them.
struct Pages {
  std::vector<std::string> shown;
};

class PreGameChainTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    m_content = std::make_unique<testsupport::TempDir>();
    m_site = std::make_unique<testsupport::TempDir>();
    // The master-data bundle: the template "Table/Table" and its database.
    testsupport::PutMasterDataContent(m_content->path(),
                                      {"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                       "masterdata/quest_spell_reward_store.sql"});
    Put("Resources/Effects/Hit.prefab", R"({"root": {"name": "Hit"}})");
    Put("Resources/UI/Lobby/Back.prefab", R"({"root": {"name": "Back"}})");
    Put("Scenes/Field01.scene", R"({"roots": [{"name": "Terrain"}]})");
    packing.contentDir = m_content->path();
    packing.outputDir = m_site->File("resource/live");
    packing.resourceVersion = "1";
    packing.clientVersion = "1.0";
    packing.packageUrl = "https://store.example/app";
    packing.mdbBundles = {"table.pack"};
    packing.lobbyBundles = {"ui-lobby.pack"};
    Pack();
    m_server = std::make_unique<testsupport::FolderHttpServer>(m_site->path());
    GAssetBundleUrl::SetRootUrl(m_server->Url("resource/live"));
    StartProcess();
  }
  void TearDown() override {
    GAssetBundleUrl::SetRootUrl(GAssetBundleUrl::kDefaultRoot);
    EngineTest::TearDown();
  }
  void Put(const std::string& rel, const std::string& bytes) {
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(m_content->File(rel), bytes));
  }
  void Pack() {
    ASSERT_TRUE(patchpack::Pack(packing, &m_report, &m_error)) << m_error;
  }
  // What a new process on the device sees: the knobs, the platform's stand-ins,
  // the start-up pages and the launcher scene among the application's data.
  void StartProcess() {
    GClientStartup::RegisterSubsystems();
    engine::WebRequest::GetKnobs().runInline = true;
    DPAccountSettings* s = DPAccountSettings::Get();
    s->pluginClassName = kPluginClass;
    s->offerWallClassName = kOfferWallClass;
    s->offerWallKey = "chain-key";
    s->adTrackingClassName = kAdsClass;
    s->crashReporterClassName = kCrashClass;
    std::string error;
    auto account = engine::AccountPluginConfig::LoadFile(std::string(TEST_FIXTURES_DIR) + "/account/guest.json", error);
    ASSERT_TRUE(account) << error;
    m_account = engine::AccountPluginStandIn::Register(kPluginClass, *account);
    m_offers = engine::OfferWallPluginStandIn::Register(kOfferWallClass, {});
    m_ads = engine::StaticPluginStandIn::Register(kAdsClass, engine::StaticPluginStandIn::kAdTrackingMethods);
    m_crash = engine::StaticPluginStandIn::Register(kCrashClass, engine::StaticPluginStandIn::kCrashReporterMethods);
    m_pages = std::make_shared<Pages>();
    GLauncherGameMgr::s_OnPanelShown = [pages = m_pages](engine::GameObject* panel, bool arg) {
      pages->shown.push_back(panel->GetName() + (arg ? " (no download)" : ""));
    };
    std::filesystem::create_directories(engine::Application::dataPath() + "/Scenes");
    std::filesystem::copy_file(std::string(CLIENT_DATA_DIR) + "/Scenes/LauncherGame.scene",
                               engine::Application::dataPath() + "/Scenes/LauncherGame.scene",
                               std::filesystem::copy_options::overwrite_existing);
  }
  // The process ends and starts again on the same device.
  void Relaunch() {
    RestartEngine();
    StartProcess();
  }
  void Launch() {
    ASSERT_TRUE(m_engine->scenes().LoadScene(GLauncherGameMgr::kSceneName));
    ASSERT_NE(GLauncherGameMgr::Get(), nullptr);
  }

  bool StepFor(float seconds) {
    Step(static_cast<int>(seconds * 30.0f + 0.5f));
    return true;
  }
  bool StepUntil(const std::function<bool()>& done, double seconds = 20.0) {
    return testsupport::StepUntil(*m_engine, done, seconds);
  }
  GPreProcessCtrl& Chain() { return *GPreProcessCtrl::Get(); }
  bool AtLogin() { return GPreProcessCtrl::IsSafe() && Chain().GetStateType() == ePreProcess::Login; }
  static std::string TopAlert() {
    engine::NativeDialogRecord top;
    return engine::NativeDialog::Top(top) ? top.title + " / " + top.text : std::string();
  }
  int Fetches(const std::string& file) const {
    return m_server->RequestCount("/resource/live/AssetBundles/Android/" + file);
  }
  int BundleFetches(const std::string& bundle) const { return Fetches("VERSIONS/V1/" + bundle); }

  patchpack::Options packing;
  std::unique_ptr<testsupport::TempDir> m_content, m_site;
  std::unique_ptr<testsupport::FolderHttpServer> m_server;
  patchpack::Report m_report;
  std::string m_error;
  std::shared_ptr<engine::AccountPluginStandIn> m_account;
  std::shared_ptr<engine::OfferWallPluginStandIn> m_offers;
  std::shared_ptr<engine::StaticPluginStandIn> m_ads, m_crash;
  std::shared_ptr<Pages> m_pages;
};

TEST_F(PreGameChainTest, WithoutNetworkOnlyTheAlertShowsAndItsOKQuits) {
  m_engine->settings().reachability = engine::NetworkReachability::NotReachable;
  Launch();
  Step(3);
  EXPECT_EQ(TopAlert(), "메세지 / 네트워크에 연결된 상태가 아닙니다. 게임을 종료 합니다.");
  EXPECT_FALSE(GGameSetting::Current().m_bInitialization);
  EXPECT_FALSE(GMainModeMgr::IsSafe());
  EXPECT_TRUE(m_offers->connectKeys().empty());
  EXPECT_EQ(m_server->TotalRequests(), 0);
  EXPECT_TRUE(m_pages->shown.empty());
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  ASSERT_TRUE(engine::NativeDialog::PressPositive());
  Step();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(PreGameChainTest, AFirstLaunchRunsTheBrandScreensVersionCheckTitleAndPatchToTheLoginPanel) {
  m_offers->config().placements["AppLaunch2"] = engine::OfferWallPluginConfig::Content::Silent;
  Launch();
  Step();
  // The one-time initialisation ran and the Login mode began with the brand screens.
  EXPECT_TRUE(GGameSetting::Current().m_bInitialization);
  EXPECT_EQ(m_offers->connectKeys(), std::vector<std::string>{"chain-key"});
  EXPECT_TRUE(engine::SoftKeyboard::IsInstalled());
  EXPECT_EQ(GMainModeMgr::Get()->GetCurrentMode(), eModeType::Login);
  EXPECT_THAT(m_pages->shown, ElementsAre("DorlaBI"));
  StepFor(2.9f);
  EXPECT_THAT(m_pages->shown, ElementsAre("DorlaBI"));
  StepFor(0.2f);
  EXPECT_THAT(m_pages->shown, ElementsAre("DorlaBI", "TulvoBI"));
  // The studio's screen stays through the offer wall's pre-load, which one
  // silent placement holds for its bound of five seconds.
  StepFor(2.9f + 4.8f);
  EXPECT_THAT(m_pages->shown, ElementsAre("DorlaBI", "TulvoBI"));
  EXPECT_EQ(Fetches("VersionInfo.xml"), 0);
  ASSERT_TRUE(StepUntil([&] { return m_pages->shown.size() >= 3; }));
  EXPECT_EQ(m_pages->shown[2], "Title");
  EXPECT_TRUE(GTapjoyMgr::Get()->IsPreLoadTimedOut());

  ASSERT_TRUE(StepUntil([&] { return AtLogin(); }));
  EXPECT_THAT(m_pages->shown, ElementsAre("DorlaBI", "TulvoBI", "Title", "Patch", "Login"));
  EXPECT_EQ(Chain().GetPreviousStateType(), ePreProcess::Patch);
  EXPECT_EQ(Fetches("VersionInfo.xml"), 1);
  EXPECT_EQ(Fetches("VERSIONS/V1/PATCH"), 1);
  EXPECT_EQ(Fetches("VERSIONS/V1/PatchInfo"), 1);
  // The master data came out of its bundle and the tables needed before login are loaded.
  EXPECT_EQ(BundleFetches("table.pack"), 1);
  DesignTableLoader* db = DesignTableLoader::Get();
  ASSERT_TRUE(db->IsOpen());
  EXPECT_EQ(db->GetTempDBFileName(), engine::Application::persistentDataPath() + "/Table.db");
  const int64_t queries = db->GetQueryCount();
  DBC_Player::Select();
  EXPECT_EQ(db->GetQueryCount(), queries);
  // The database is a file now: its bundle (and the bytes it carried) is let
  // go, and a connection made again reads it back from the bundle cache.
  EXPECT_FALSE(AssetBundles::GAssetBundleMgr::Get()->IsLoadedAssetBundle("table.pack"));
  ASSERT_TRUE(db->CreateConnection());
  EXPECT_TRUE(db->IsOpen());
  EXPECT_EQ(BundleFetches("table.pack"), 1);
  // Every bundle was fetched on the local network without a question; the lobby
  // group is counted but not fetched here; the list is saved.
  EXPECT_EQ(BundleFetches("effects.pack"), 1);
  EXPECT_EQ(BundleFetches("field01.map"), 1);
  EXPECT_EQ(BundleFetches("ui-lobby.pack"), 0);
  EXPECT_FLOAT_EQ(AssetBundles::GAssetBundleMgr::Get()->GetPatchProcess(), 1.0f);  // the bar ends full
  EXPECT_TRUE(engine::File::Exists(engine::Application::persistentDataPath() + "/Patch/PatchInfo"));
  EXPECT_EQ(TopAlert(), "");
  // The first completed patch of the installation.
  EXPECT_EQ(GUtil_Prefs::GetInt(GStatePatch::kDownLoadCompletePref, 0), 1);
  EXPECT_EQ(m_ads->CallTexts("trackingEvent").back(), "trackingEvent(DOWNLOADCOMPLETE)");
  // The mode change into Login finished when the chain began; the launcher keeps the camera off.
  EXPECT_TRUE(GMainModeMgr::Get()->IsModeChangeFinish());
  EXPECT_EQ(GLauncherGameMgr::Get()->GetCurrentPreprocessType(), GLauncherGameMgr::ePreprocessType::Login);
}

TEST_F(PreGameChainTest, TheVersionFileDecidesWhetherTheClientGoesOn) {
  struct Case {
    std::string name;
    std::string clientVersion;
    int serverCheck;
    std::string message;
    std::string packageUrl;
    std::string alert;  // "" goes on to the login panel
    std::vector<std::string> opened;
  };
  const std::vector<Case> cases = {
      {"same version", "1.0", 0, "", "https://store.example/app", "", {}},
      {"same number, other digits", "1.00", 0, "", "https://store.example/app", "", {}},
      {"newer version", "1.1", 0, "", "https://store.example/app",
       "메세지 / 새로운 버전이 있습니다. 신규 버전 다운로드로 이동 합니다.", {"https://store.example/app"}},
      {"newer version, no store address", "2.0", 0, "", "", "메세지 / 새로운 버전이 있습니다. 신규 버전 다운로드로 이동 합니다.", {}},
      {"newer version, not a web address", "2.0", 0, "", "javascript:alert(1)",
       "메세지 / 새로운 버전이 있습니다. 신규 버전 다운로드로 이동 합니다.", {}},
      {"not a number", "1.0b", 0, "", "https://store.example/app",
       "메세지 / 새로운 버전이 있습니다. 신규 버전 다운로드로 이동 합니다.", {"https://store.example/app"}},
      {"maintenance", "1.0", 1, "", "", "메세지 / 서버 점검 중입니다.", {}},
      {"maintenance with a text", "1.0", 2, "내일 만나요", "", "메세지 / 내일 만나요", {}},
      {"no version: no checks", "", 1, "", "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    packing.clientVersion = c.clientVersion;
    packing.serverCheck = c.serverCheck;
    packing.serverCheckMessage = c.message;
    packing.packageUrl = c.packageUrl;
    Pack();
    Relaunch();
    m_server->ResetCounts();
    Launch();
    ASSERT_TRUE(StepUntil([&] { return AtLogin() || !TopAlert().empty(); }));
    EXPECT_EQ(TopAlert(), c.alert);
    if (c.alert.empty()) continue;
    // Nothing past the version check ran.
    EXPECT_EQ(Fetches("VERSIONS/V1/PATCH"), 0);
    EXPECT_EQ(Chain().GetStateType(), ePreProcess::Title);
    EXPECT_TRUE(engine::NativeDialog::PressPositive());
    Step();
    EXPECT_EQ(engine::Application::OpenedURLs(), c.opened);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
  }
}

TEST_F(PreGameChainTest, ASecondLaunchWithNothingChangedLoadsTheBundlesWithoutDownloading) {
  Launch();
  ASSERT_TRUE(StepUntil([&] { return AtLogin(); }));
  Relaunch();
  m_server->ResetCounts();
  Launch();
  ASSERT_TRUE(StepUntil([&] { return AtLogin(); }));
  EXPECT_THAT(m_pages->shown, ElementsAre("DorlaBI", "TulvoBI", "Title", "Patch (no download)", "Login"));
  // The cached bundles serve; no question, no funnel event again.
  EXPECT_EQ(BundleFetches("effects.pack"), 0);
  EXPECT_EQ(TopAlert(), "");
  EXPECT_EQ(m_ads->CallTexts("trackingEvent").size(), 0u);
}

TEST_F(PreGameChainTest, OnAMobileNetworkTheDownloadWaitsForTheQuestion) {
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    Relaunch();
    m_engine->settings().reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    Launch();
    ASSERT_TRUE(StepUntil([&] { return !TopAlert().empty(); }));
    // The first installation counts every bundle of the resource, stage and lobby groups.
    int64_t total = 0;
    for (const char* b : {"effects.pack", "field01.map", "ui-lobby.pack"}) total += m_report.bundleSizes.at(b);
    EXPECT_EQ(TopAlert(), "메세지 / " + GFormat::Format(GStatePatch::kMobileDataText, GUtil::ByteCalculation(total)));
    EXPECT_EQ(BundleFetches("effects.pack"), 0);
    if (yes) {
      ASSERT_TRUE(engine::NativeDialog::PressPositive());
      ASSERT_TRUE(StepUntil([&] { return AtLogin(); }));
      EXPECT_EQ(BundleFetches("effects.pack"), 1);
      EXPECT_FALSE(engine::Application::IsQuitRequested());
      // The next run starts over with nothing downloaded.
      std::filesystem::remove_all(engine::Application::persistentDataPath());
      m_server->ResetCounts();
    } else {
      ASSERT_TRUE(engine::NativeDialog::PressNegative());
      Step();
      EXPECT_TRUE(engine::Application::IsQuitRequested());
      EXPECT_EQ(BundleFetches("effects.pack"), 0);
      EXPECT_FALSE(engine::File::Exists(engine::Application::persistentDataPath() + "/Patch/PatchInfo"));
    }
  }
}

TEST_F(PreGameChainTest, ALogoutReloadsTheLauncherAndShowsTheLoginPanelOnly) {
  Launch();
  ASSERT_TRUE(StepUntil([&] { return AtLogin(); }));
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::CharacterSelect));
  m_pages->shown.clear();
  m_server->ResetCounts();
  engine::Ref<GUIFxMgr> effects(GUIFxMgr::Get());

  ASSERT_TRUE(GMainModeMgr::Get()->ChangeMode(eModeType::Login, true));
  ASSERT_TRUE(StepUntil([&] { return GMainModeMgr::Get()->IsModeChangeFinish(); }));
  // The interface managers went with the account.
  EXPECT_FALSE(effects);
  EXPECT_THAT(m_pages->shown, ElementsAre("Login"));
  EXPECT_EQ(Chain().GetStateType(), ePreProcess::Login);
  EXPECT_EQ(Chain().GetPreviousStateType(), ePreProcess::Login);
  EXPECT_EQ(m_server->TotalRequests(), 0);
  // A new launcher object, found again; the one-time initialisation did not repeat.
  EXPECT_EQ(GLauncherGameMgr::Get()->GetCurrentPreprocessType(), GLauncherGameMgr::ePreprocessType::Login);
  EXPECT_EQ(m_offers->connectKeys().size(), 1u);
}

TEST_F(PreGameChainTest, WithLocalResourcesNothingReachesThePatchServer) {
  testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                  "masterdata/quest_spell_reward_store.sql"});
  std::string scene = engine::File::ReadAllBytes(engine::Application::dataPath() + "/Scenes/LauncherGame.scene").value();
  const std::string bundles = R"("m_TargetResouces": false)";
  scene.replace(scene.find(bundles), bundles.size(), R"("m_TargetResouces": true)");
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::Application::dataPath() + "/Scenes/LauncherGame.scene", scene));
  Launch();
  ASSERT_TRUE(StepUntil([&] { return AtLogin(); }));
  EXPECT_EQ(m_server->TotalRequests(), 0);
  EXPECT_TRUE(DesignTableLoader::Get()->IsOpen());
  EXPECT_FALSE(engine::File::Exists(engine::Application::persistentDataPath() + "/Patch/PatchInfo"));
  EXPECT_THAT(m_pages->shown, ElementsAre("DorlaBI", "TulvoBI", "Title", "Login"));
}

}  // namespace
