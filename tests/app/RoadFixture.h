#pragma once
// The fixture of the road tests: the client run in-process (app/ClientRun.h)
// against the three stand-ins on loopback (the patch server over the packed
// sample content, the web login, the game server's world), with the run's
// printed lines to check.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

#include "RoadBlankAllowList.h"
#include "RoadLogAllowList.h"
#include "SampleWorld.h"
#include "SessionKeys.h"
#include "StandInWorld.h"
#include "app/AppOptions.h"
#include "app/ClientRun.h"
#include "app/GClientStartup.h"
#include "core/GSeams.h"
#include "core/GSingletoneMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "ui/framework/GUIWindowBase.h"
#include "engine/Console.h"
#include "engine/File.h"
#include "engine/Hash128.h"
#include "masterdata/store/Sqlite.h"
#include "support/EngineTest.h"
#include "support/FolderHttpServer.h"
#include "support/StandInGameServer.h"
#include "support/WebLoginServer.h"

namespace roadtest {

namespace fs = std::filesystem;
using testsupport::FolderHttpServer;
using Web = testsupport::WebLoginServer;

inline FolderHttpServer::Fault Fault(FolderHttpServer::Fault::Kind kind, std::string bytes = "", int ms = 0) {
  FolderHttpServer::Fault f;
  f.kind = kind;
  f.bytes = std::move(bytes);
  f.milliseconds = ms;
  return f;
}

constexpr const char* kBundles = "/resource/live/AssetBundles/Android/VERSIONS/V1/";

struct RoadRun {
  int code = 0;
  std::vector<std::string> lines;
  std::vector<std::string> warnings;  // of the client's console
  // The lines that start with `prefix`.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  bool Has(const std::string& prefix) const { return !Starting(prefix).empty(); }
  // The index of the first line from `from` on that starts with `prefix`; -1 when none.
  int Find(const std::string& prefix, int from = 0) const {
    for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i)
      if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
  }
  // The window classes the run's report names on its line "windows shown:".
  std::set<std::string> WindowsShown() const {
    std::set<std::string> out;
    for (const auto& l : Starting("windows shown:")) {
      std::istringstream words(l.substr(std::char_traits<char>::length("windows shown:")));
      for (std::string w; words >> w;) out.insert(w);
    }
    return out;
  }
  std::string Text() const {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    for (const auto& w : warnings) out += "console: " + w + "\n";
    return out;
  }
};

// The start of the line of the second player's information window
// (data/Social/social.json) as a road shows it: the grade of each item she
// wears, in the order of their slots, with the staff's reinforcement level
// after its grade; then her level and name, attack and defence.
inline std::string MiraInformationShown() {
  const std::string common = "[FFFFFF]일반[-]";  // the staff and the five accessories are all common
  std::string out = "window shown: GUIWndOtherUserInfo [" + common + " | 3";
  for (int accessory = 0; accessory < 5; ++accessory) out += " | " + common;
  return out + " | Lv.18 Mira | 공격력 142 | 방어력 96 | ";
}

// The window classes the client registers (its component types that are
// windows), by the names the window manager gives their objects.
inline std::set<std::string> RegisteredWindowClasses() {
  testsupport::TempDir dir;
  engine::ApplicationSettings settings;
  settings.dataPath = dir.File("data");
  settings.persistentDataPath = dir.File("user");
  fs::create_directories(settings.dataPath);
  std::set<std::string> names;
  {
    engine::Engine eng(settings);
    GClientStartup::RegisterSubsystems();
    const engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    for (const std::string& name : registry.Names()) {
      const engine::ComponentType* type = registry.Find(name);
      if (!type || !type->create) continue;
      const std::unique_ptr<engine::Component> made = type->create();
      if (dynamic_cast<GUIWindowBase*>(made.get())) names.insert(type->name);
    }
    GSingletoneMgr::Get()->Clear();
  }
  GSeams::Reset();
  return names;
}

class RoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Console::SetStandardErrorEnabled(false);
    m_dir = std::make_unique<testsupport::TempDir>();
    fs::copy(SAMPLE_PATCH_DIR, m_dir->File("site"), fs::copy_options::recursive);
    fs::copy(CLIENT_DATA_DIR, m_dir->File("data"), fs::copy_options::recursive);
    m_patch = std::make_unique<FolderHttpServer>(m_dir->File("site"));
    m_game = std::make_unique<testsupport::StandInGameServer>();
    standins::WorldSettings world = standins::SampleWorldSettings();
    world.sessionSecret = m_keys.secret;
    std::string fights;
    EXPECT_TRUE(standins::LoadFights(world, fights)) << fights;
    EXPECT_TRUE(standins::LoadSocial(world, fights)) << fights;
    m_world = std::make_unique<standins::StandInWorld>(*m_game, world);
    m_worldSettings = world;
    Web::AuthResult r;
    r.Ip = m_game->address();
    r.Port = m_game->port();
    // Each login gets a key for its login id and the tutorial log the game
    // server recorded for the account, as the web login stand-in gives them.
    m_web.SetDefault([this, r](const Web::Received& request) {
      return standins::AnswerLogin(m_keys.keys, r, request.body, [this](const std::string& id) {
        auto account = m_world->Account(id);
        return account ? account->tutorialLog : std::vector<int32_t>{};
      });
    });
  }
  void TearDown() override {
    // The list's entries that only this test's roads meet.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (const roadblank::Allowed& a : roadblank::kBlankBoxes)
      if (a.test && name == a.test) {
        ExpectEveryListedBlankBoxMet(a.test);
        break;
      }
    m_world->StopClock();
    m_game.reset();
    engine::File::SetFreeSpaceForTesting(-1);
    engine::Console::SetStandardErrorEnabled(true);
  }

  std::string PatchUrl() const { return m_patch->Url("resource/live"); }
  std::string Persistent() const { return m_dir->File("user"); }

  RoadRun Play(const std::string& scriptFile, const std::function<void()>& prepare = {}, std::string patchUrl = "") {
    AppOptions o;
    o.dataDir = m_dir->File("data");
    o.persistentDir = Persistent();
    o.patchUrl = patchUrl.empty() ? PatchUrl() : patchUrl;
    o.loginUrl = m_loginUrl.empty() ? m_web.BaseUrl() : m_loginUrl;
    o.accountConfig = std::string(ROAD_SCRIPT_DIR) + "/account.json";
    o.script = scriptFile;
    o.log = true;  // the game's log on, as `--log` runs it
    o.unevenFrames = m_unevenFrames;
    m_game->SetSendDelay(m_frameDelay.value_or(std::chrono::milliseconds(0)));
    RoadRun run;
    testsupport::ConsoleCapture console;
    run.code = RunClient(
        o,
        [&](const std::string& line) {
          run.lines.push_back(line);
          if (m_onLine) m_onLine(line);
        },
        prepare);
    for (const auto& l : console.lines())
      if (l.level != engine::LogLevel::Info) run.warnings.push_back(l.text);
    ExpectCleanLog(run);
    ExpectNoStrayBlankBoxes(run);
    return run;
  }
  // Every blank box the run found (its lines "blank box: ...") is one the
  // list allows (RoadBlankAllowList.h); the entries it met are kept for the
  // check that every entry is met. A row of a fault table withholds or refuses
  // on purpose the answer that fills its window: its boxes are not looked at.
  // With ROAD_BLANK_REPORT=FILE the boxes are written to FILE instead, one a
  // line with the test, the row and the road.
  void ExpectNoStrayBlankBoxes(const RoadRun& run) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (const char* report = std::getenv("ROAD_BLANK_REPORT")) {
      if (FILE* f = std::fopen(report, "a")) {
        for (const std::string& line : run.Starting("blank box: "))
          std::fprintf(f, "ROADBLANK\t%s.%s\t%s\t%s\t%s\n", test->test_suite_name(), test->name(), m_logRow.c_str(),
                       m_logRoad.c_str(), line.c_str());
        std::fclose(f);
      }
      return;
    }
    if (!m_logRow.empty()) return;
    std::string stray;
    for (const std::string& line : run.Starting("blank box: ")) {
      const std::vector<const roadblank::Allowed*> entries = roadblank::FindAll(line);
      if (entries.empty()) stray += "  " + line + "\n";
      m_blanksMet.insert(entries.begin(), entries.end());
    }
    EXPECT_TRUE(stray.empty()) << "blank boxes outside the list (tests/app/RoadBlankAllowList.h):\n" << stray;
    constexpr std::string_view kLooked = "blank boxes looked for in:";
    for (const std::string& line : run.Starting(std::string(kLooked))) {
      std::istringstream words(line.substr(kLooked.size()));
      for (std::string w; words >> w;) m_blankWindowsLooked.insert(w);
    }
  }
  // Every entry of the list for `test` (null: the roads in a row) was met by
  // a road this test played, when one of them looked at its window (a window
  // a road passes through before it has settled, without touching it, is not
  // looked at).
  void ExpectEveryListedBlankBoxMet(const char* test) const {
    if (std::getenv("ROAD_BLANK_REPORT")) return;
    std::string unmet;
    for (const roadblank::Allowed& a : roadblank::kBlankBoxes) {
      if (test ? !a.test || std::string_view(a.test) != test : a.test != nullptr) continue;
      if (a.moment) continue;
      const bool looked = std::any_of(m_blankWindowsLooked.begin(), m_blankWindowsLooked.end(),
                                      [&](const std::string& w) { return roadblank::Matches(a.window, w); });
      if (looked && !m_blanksMet.count(&a)) unmet += std::string("  ") + a.window + " " + a.path + "\n";
    }
    EXPECT_TRUE(unmet.empty()) << "listed blank boxes no road met (tests/app/RoadBlankAllowList.h):\n" << unmet;
  }
  // Every warning and error the run logged is one the allow list allows
  // (RoadLogAllowList.h): for every road, or for the fault row being played.
  void ExpectCleanLog(const RoadRun& run) const {
    std::string unexpected;
    for (const std::string& w : run.warnings)
      if (!roadlog::IsAllowed(w, m_logRow, m_logRoad)) unexpected += "  " + w + "\n";
    if (std::getenv("ROAD_LOG_REPORT")) {
      const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
      for (const std::string& w : run.warnings)
        if (!roadlog::IsAllowed(w, m_logRow, m_logRoad))
          std::fprintf(stderr, "ROADLOG\t%s.%s\t%s\t%s\n", test->test_suite_name(), test->name(), m_logRow.c_str(), w.c_str());
      return;
    }
    EXPECT_TRUE(unexpected.empty()) << "the client's log warned outside the allow list (tests/app/RoadLogAllowList.h)"
                                    << (m_logRow.empty() ? std::string() : " of the row \"" + m_logRow + "\"") << ":\n"
                                    << unexpected;
  }
  // While alive, the warnings of a fault table's row are allowed for that row
  // (RoadLogAllowList.h names them by the row's name).
  struct LogRow {
    LogRow(RoadTest& t, std::string name) : test(t) { test.m_logRow = std::move(name); }
    ~LogRow() { test.m_logRow.clear(); }
    RoadTest& test;
  };
  RoadRun PlayText(const std::string& script, const std::function<void()>& prepare = {}, std::string patchUrl = "") {
    const std::string file = m_dir->File("road.touch");
    EXPECT_TRUE(engine::File::WriteAllBytesAtomic(file, script));
    return Play(file, prepare, patchUrl);
  }
  RoadRun PlayRoad() { return Play(std::string(ROAD_SCRIPT_DIR) + "/field.touch"); }

  // What a half-written local file would show: a temporary file left over, a
  // cached bundle whose bytes do not match its name, a patch list that does
  // not read, a database that is not one. Empty when every file is whole.
  std::vector<std::string> DamagedLocalFiles() const {
    std::vector<std::string> bad;
    if (!fs::exists(Persistent())) return bad;
    for (const auto& e : fs::recursive_directory_iterator(Persistent())) {
      if (!e.is_regular_file()) continue;
      const std::string path = e.path().string();
      const std::string name = e.path().filename().string();
      const std::string bytes = engine::File::ReadAllBytes(path).value_or("");
      if (engine::File::IsTemporaryName(name)) bad.push_back(path + " (temporary file left)");
      else if (e.path().parent_path().filename() == "BundleCache" &&
               engine::Hash128::Compute(bytes).ToString() != name)
        bad.push_back(path + " (bytes do not match the hash)");
      else if (name == "PatchInfo" && (bytes.empty() || bytes.front() != '{' || bytes.find('}') == std::string::npos))
        bad.push_back(path + " (not a patch list)");
      else if (name == "Table.db") {
        SqliteConnection db;
        std::string error;
        if (!db.OpenReadOnly(path, &error) || !db.Execute("PRAGMA quick_check;", &error))
          bad.push_back(path + " (" + error + ")");
      }
    }
    return bad;
  }

  std::unique_ptr<testsupport::TempDir> m_dir;
  std::unique_ptr<FolderHttpServer> m_patch;
  std::unique_ptr<testsupport::StandInGameServer> m_game;
  std::unique_ptr<standins::StandInWorld> m_world;
  standins::WorldSettings m_worldSettings;
  struct Keys {
    std::string secret = standins::SessionKeys::NewSecret();
    standins::SessionKeys keys{secret};
  } m_keys;
  Web m_web;
  std::string m_loginUrl;  // another web login than m_web
  // Called with each line the run prints, as it prints it (on the test's thread).
  std::function<void(const std::string&)> m_onLine;
  // Set: the runs step frames of uneven length drawn from this seed
  // (`--uneven-frames`), as the wall clock makes them on a phone.
  std::optional<uint32_t> m_unevenFrames;
  // Set: the runs play over a slow network, the game server holding every
  // frame it sends that long (`--frame-delay`); unset: it writes at once.
  std::optional<std::chrono::milliseconds> m_frameDelay;
  std::string m_logRow;   // the fault row being played (LogRow)
  std::string m_logRoad;  // the road the test plays, for its own allowed lines (RoadLogAllowList.h)
  std::set<const roadblank::Allowed*> m_blanksMet;  // the entries of RoadBlankAllowList.h the roads met
  std::set<std::string> m_blankWindowsLooked;        // the windows the roads looked at for blank boxes
};

}  // namespace roadtest
