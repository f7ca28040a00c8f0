// The sample windows as a player touches them: every window of the build is
// shown as the game shows it, over the scene's HUD and under its top bar,
// with the sample content's templates and master data, and every active
// control with a collider is tapped at its centre: the tap must reach that
// control, not one over it (another of the window's, a page's, the top
// bar's) nor nothing (a control off the screen). Controls that only
// stand in for each other (a price face and a free face) are told apart by
// their activity: the one not shown is inactive. A template that no window
// shows as its content (a row, a slot, a piece a window builds from) is put on
// the screen alone, and its controls must not take each other's taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/enumtables/DBC_TypeTables.h"
#include "masterdata/preload/DBC_DataTables.h"
#include "masterdata/store/DBC_Lang_ContentString_Eng.h"
#include "masterdata/store/DBC_Lang_ContentString_Kor.h"
#include "masterdata/store/DBC_Lang_UIString_Eng.h"
#include "masterdata/store/DBC_Lang_UIString_Kor.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GAssetBundleMgr.h"
#include "app/GClientStartup.h"
#include "support/EngineTest.h"
#include "support/MasterData.h"
#include "ui/framework/GUIMgr.h"

namespace {

namespace fs = std::filesystem;
using eZLayer = GUIWindowBase::eZLayer;

// Where a window shows: in the open field (over the field's HUD, under the
// top bar), in a stage (over the stage's HUD and the card hand) or before the
// field (the lobby and the loading pages: neither).
enum class Scene { Field, Stage, Lobby };

// The windows of a scene that stand around every other window of it.
std::vector<std::string> SceneWindows(Scene scene) {
  switch (scene) {
    case Scene::Field: return {"GUIOpenFieldWindow", "GUITopBarWindow"};
    case Scene::Stage: return {"GUIHUD_BattleCommonWindow", "GUI3DCardWindow"};
    case Scene::Lobby: return {};
  }
  return {};
}

// The scene of a window: the stage's windows have templates named "BF_..."
// (their HUD, its popups, the results), the lobby's and the loading pages'
// "Lobby_..." and "Loading_..."; these windows show in a scene their
// templates' names do not say.
Scene SceneOf(const std::string& window, const std::vector<std::string>& templates) {
  static const std::map<std::string, Scene> kScenes = {
      {"GUIWindowStageBossName", Scene::Stage},  {"GUIRaidPhaseWindow", Scene::Stage},
      {"GUIWindowAutoPlay", Scene::Stage},       {"GUIHUD_BattleTutorialWindow", Scene::Stage},
      {"GUITutorialDialog", Scene::Stage},       {"GUIWndCreateCharacter", Scene::Lobby},
      {"GUIWndPreprocess", Scene::Lobby},        {"GUIAVIPlayerWindow", Scene::Lobby},
  };
  if (auto it = kScenes.find(window); it != kScenes.end()) return it->second;
  for (const std::string& t : templates) {
    if (t.rfind("UI/BF_", 0) == 0) return Scene::Stage;
    if (t.rfind("UI/Lobby_", 0) == 0 || t.rfind("UI/Loading_", 0) == 0) return Scene::Lobby;
  }
  return Scene::Field;
}

// A page a window opens by one of its tabs: shown by a touch on the tab.
struct Page {
  std::string host;
  std::string tab;  // the tab's name within the host
};
const std::map<std::string, Page>& Pages() {
  static const std::map<std::string, Page> kPages = {
      {"GUIWindowReinforce", {"GUIWindowForge", "Tab_ReinforceButton"}},
      {"GUIWindowPromotion", {"GUIWindowForge", "Tab_PromotionButton"}},
      {"GUIWindowCarving", {"GUIWindowForge", "Tab_CarvingButton"}},
      {"GUIWindowExtract", {"GUIWindowForge", "Tab_ExtractButton"}},
      {"GUIWndEquipment", {"GUIWndCharacterFlag", "EquipmentButton"}},
      {"GUIWindowMilitaryRank", {"GUIWndCharacterFlag", "RankButton"}},
      {"GUIWndStore", {"GUIWndCharacterFlag", "StoreButton"}},
      {"GUICardDeck_EditWindow", {"GUICardDeck_MainWindow", "Tab0"}},
      {"GUICardDeck_CardEnchantWindow", {"GUICardDeck_MainWindow", "Tab1"}},
      {"GUICardDeck_AwakenWindow", {"GUICardDeck_MainWindow", "Tab2"}},
      {"GUICardDeck_MultiplyWindow", {"GUICardDeck_MainWindow", "Tab3"}},
      {"GUICardDeck_ExtractHolyStoneWindow", {"GUICardDeck_MainWindow", "Tab4"}},
      {"GUICardDeck_ExtractDarkStoneWindow", {"GUICardDeck_MainWindow", "Tab5"}},
      {"GUICardDeck_SellWindow", {"GUICardDeck_MainWindow", "Tab6"}},
      {"GUISocialPartyWindow", {"GUISocialMainWindow", "Tab_Party"}},
      {"GUIWindowMsn", {"GUISocialMainWindow", "Tab_Friend"}},
      {"GUIWindowSocialDuel", {"GUISocialMainWindow", "Tab_Duel"}},
      {"GUIMission_PeriodWindow", {"GUIMissionMenuWindow", "Menu0"}},
      {"GUIMission_GeneralWindow", {"GUIMissionMenuWindow", "Menu1"}},
      {"GUIMission_SequentialWindow", {"GUIMissionMenuWindow", "Menu2"}},
      {"GUIMission_MonthlySequentialWindow", {"GUIMissionMenuWindow", "Menu3"}},
  };
  return kPages;
}

// The names from `root` (excluded) down to `go`.
std::string PathBelow(const engine::GameObject* go, const engine::Transform* root) {
  std::string out = go->GetName();
  for (const engine::Transform* t = go->transform()->parent(); t && t != root; t = t->parent())
    out = t->gameObject()->GetName() + "/" + out;
  return out;
}

// The window an object belongs to, or null.
const GUIWindowBase* WindowOf(const engine::GameObject* go) {
  for (const engine::Transform* t = go->transform(); t; t = t->parent())
    if (const auto* w = t->gameObject()->GetComponent<GUIWindowBase>()) return w;
  return nullptr;
}

class WindowTouchLayoutTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    GClientStartup::Run();
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
    // The sample content's resources and master data, as the client has them.
    fs::copy(fs::path(CLIENT_DATA_DIR) / "Resources", engine::Resources::RootFolder(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::string schema;
    for (const DBC_TableInfo& t : DBC_AllTypeTables()) schema += DBC_CreateTableSql(t.schema());
    for (const DBC_TableInfo& t : DBC_AllDataTables()) schema += DBC_CreateTableSql(t.schema());
    for (const DBC_Schema* s : {&DBC_Lang_ContentString_Kor::Schema(), &DBC_Lang_ContentString_Eng::Schema(),
                                &DBC_Lang_UIString_Kor::Schema(), &DBC_Lang_UIString_Eng::Schema()})
      schema += DBC_CreateTableSql(*s);
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(CLIENT_DATA_DIR) / "MasterData"))
      if (e.path().extension() == ".sql") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> sql = {schema};
    for (const fs::path& f : files) sql.push_back(engine::File::ReadAllBytes(f.string()).value_or(""));
    std::string error;
    ASSERT_TRUE(testsupport::BuildDatabase(
        engine::File::Combine(engine::Resources::RootFolder(), "Table/Table.bytes"), sql, &error))
        << error;
    testsupport::InstallTableTemplate();
    ASSERT_NE(GGameCameraManager::Get(), nullptr);
    mgr = GUIMgr::Get();
    ASSERT_NE(mgr, nullptr);
  }

  // The window classes of the build, by name.
  static std::vector<std::string> WindowClasses() {
    std::vector<std::string> out;
    const engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    for (const std::string& name : registry.Names()) {
      const engine::ComponentType* type = registry.Find(name);
      if (!type || !type->create) continue;
      std::unique_ptr<engine::Component> made = type->create();
      if (dynamic_cast<GUIWindowBase*>(made.get())) out.push_back(name);
    }
    return out;
  }

  // The shown windows (those put up too).
  std::vector<GUIWindowBase*> Shown() const {
    std::vector<GUIWindowBase*> out;
    for (engine::Transform* t : mgr->RootVisible()->transform()->children())
      if (auto* w = t->gameObject()->GetComponent<GUIWindowBase>(); w && w->gameObject()->activeInHierarchy()) out.push_back(w);
    return out;
  }

  bool StepUntilVisible(GUIWindowBase* wnd, int frames = 30) {
    engine::Ref<GUIWindowBase> ref(wnd);
    StepUntil([&] { return !ref || ref->IsVisible(); }, frames);
    return ref && ref->IsVisible();
  }

  // A touch on the centre of `go` and its lift in the next frame.
  void Touch(engine::GameObject* go) {
    const engine::Vector2 at = ScreenCentre(go);
    engine::Input::InjectTouchDown(0, at);
    Step();
    engine::Input::InjectTouchUp(0, at);
    Step(3);
  }

  engine::Vector2 ScreenCentre(engine::GameObject* go) const {
    auto* collider = go->GetComponent<engine::WidgetCollider>();
    return ScreenOf(go, collider ? collider->center : engine::Vector3{});
  }
  // The screen point of a point in the object's own space.
  engine::Vector2 ScreenOf(engine::GameObject* go, engine::Vector3 local) const {
    const engine::Vector3 s = mgr->GetUICamera()->WorldToScreenPoint(go->transform()->TransformPoint(local));
    return {s.x, s.y};
  }

  // The controls of a window's content that a tap at their centre does not
  // reach: "Template/Control at (x, y) -> what takes it".
  std::vector<std::string> Misses(const GUIWindowBase* wnd) const {
    std::vector<std::string> out;
    const engine::GameObject* content = wnd->ContentRoot();
    if (!content) return out;
    const engine::Rect screen = mgr->GetUICamera()->pixelRect();
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
      engine::GameObject* go = t->gameObject();
      if (!go->activeInHierarchy()) return;
      if (auto* c = go->GetComponent<engine::WidgetCollider>(); c && c->enabled()) {
        const engine::Vector2 at = ScreenCentre(go);
        // A control wholly off the screen is not shown: icons a window keeps
        // but hides are moved far out of sight, a deck of cards waits below
        // the screen until it is dealt.
        const engine::Vector2 a = ScreenOf(go, c->center - c->size * 0.5f), b = ScreenOf(go, c->center + c->size * 0.5f);
        const bool outOfSight = std::max(a.x, b.x) < screen.x || std::min(a.x, b.x) > screen.x + screen.width ||
                                std::max(a.y, b.y) < screen.y || std::min(a.y, b.y) > screen.y + screen.height;
        engine::InterfaceHit hit;
        const bool any = !outOfSight && engine::InterfaceCamera::Raycast(at, hit);
        // A list's drag area lies under its rows: a tap there reaches a row of it.
        const bool ownRow = any && go->GetComponent<engine::DragScrollView>() && hit.object != go &&
                            hit.object->transform()->IsChildOf(go->transform());
        if (!outOfSight && (!any || hit.object != go) && !ownRow) {
          std::string what = "nothing takes it";
          if (any) {
            const GUIWindowBase* other = WindowOf(hit.object);
            what = other == wnd ? PathBelow(hit.object, content->transform())
                                : (other ? other->ClassName() + ": " : std::string()) +
                                      PathBelow(hit.object, other && other->ContentRoot()
                                                                ? other->ContentRoot()->transform()
                                                                : nullptr);
          }
          char where[48];
          std::snprintf(where, sizeof where, " at (%.0f, %.0f) -> ", at.x, at.y);
          out.push_back(PathBelow(go, content->transform()) + where + what);
        }
      }
      for (engine::Transform* child : t->children()) walk(child);
    };
    walk(content->transform());
    return out;
  }

  // Every window closed, and every show the last one left pending stopped.
  void CloseEveryWindow(const std::vector<std::string>& classes) {
    mgr->CloseAllUI(eZLayer::eTopMost);
    for (const std::string& other : classes)
      if (GUIWindowBase* w = mgr->GetUIByName(other)) mgr->CloseUI(w, false);
    for (GUIWindowBase* w : Shown()) mgr->CloseUI(w, false);  // common windows, and those put up
    Step();
  }
  // The windows of the scene around a window.
  void ShowAround(const std::string& name, const std::vector<std::string>& around) {
    for (const std::string& s : around)
      if (s != name) mgr->ShowUIByName(s, ObjectArray{});
    Step(3);
  }
  // A loaded window in front of its layer, as its show would place it, without its show.
  void PutUp(GUIWindowBase* wnd) {
    engine::GameObject* go = wnd->gameObject();
    go->transform()->SetParent(mgr->RootVisible()->transform(), false);
    const int layer = mgr->RootVisible()->layer();
    go->WalkTree(true, [layer](engine::GameObject* g) {
      g->SetLayer(layer);
      return true;
    });
    go->SetActive(true);
    wnd->SetWindowAlpha(1);
    wnd->SetDepth((static_cast<int>(wnd->zLayer()) << GUIMgr::OFFSET_OF_LAYER_DEPTH) |
                  (32 << GUIMgr::OFFSET_OF_WINDOW_DEPTH));
  }

  GUIMgr* mgr = nullptr;
};

TEST_F(WindowTouchLayoutTest, EveryControlOfEveryWindowTakesATapAtItsCentre) {
  std::map<std::string, std::set<std::string>> failures;  // window -> the misses of its controls
  const std::vector<std::string> classes = WindowClasses();
  for (const std::string& name : classes) {
    SCOPED_TRACE(name);
    CloseEveryWindow(classes);
    GUIWindowBase* loaded = mgr->LoadUIByName(name);
    ASSERT_NE(loaded, nullptr);
    const std::vector<std::string> around = SceneWindows(SceneOf(name, loaded->m_listPrefabPath));
    ShowAround(name, around);
    GUIWindowBase* wnd = nullptr;
    if (auto page = Pages().find(name); page != Pages().end()) {
      GUIWindowBase* host = mgr->ShowUIByName(page->second.host, ObjectArray{});
      ASSERT_TRUE(StepUntilVisible(host)) << page->second.host;
      Step(3);
      engine::GameObject* tab = host->FindGameObjectInChildrenByName(page->second.tab);
      ASSERT_NE(tab, nullptr) << page->second.tab;
      Touch(tab);
      wnd = mgr->GetUIByName(name);
      ASSERT_TRUE(StepUntilVisible(wnd)) << "the tab " << page->second.tab << " of " << page->second.host;
    } else {
      wnd = mgr->ShowUIByName(name, ObjectArray{});
      if (!StepUntilVisible(wnd)) {
        // A window that closes itself, or stays behind the window it opens,
        // without the game's state behind its show (a death that cannot be
        // revived, a level-up without its levels, a tutorial step, the
        // character list of an account with none) is put up as its
        // template lays it out.
        CloseEveryWindow(classes);
        ShowAround(name, around);
        wnd = mgr->LoadUIByName(name);
        ASSERT_NE(wnd, nullptr);
        PutUp(wnd);
      }
    }
    Step(40);  // its slides and fades end
    // The window and what it opened with it (its pages, its host).
    for (GUIWindowBase* shown : Shown()) {
      const std::string shownName = shown->ClassName();
      if (shownName != name && std::count(around.begin(), around.end(), shownName)) continue;
      for (std::string& miss : Misses(shown)) failures[shownName].insert(miss);
    }
  }
  std::string report;
  for (const auto& [window, misses] : failures) {
    report += window + ":\n";
    for (const std::string& m : misses) report += "  " + m + "\n";
  }
  EXPECT_EQ(report, "");
}

// A window of the test's own that shows one part at a time at the screen's centre.
class PartStage : public GUIWindow {
 public:
  void onCreate() override {
    m_eZLayer = eZLayer::eMiddle;
    m_bUseBlackPanel = false;
    GUIWindow::onCreate();
  }
};

TEST_F(WindowTouchLayoutTest, NoControlOfAPartTakesTheTapOfAnother) {
  std::set<std::string> windowTemplates;
  for (const std::string& name : WindowClasses())
    if (GUIWindowBase* wnd = mgr->LoadUIByName(name))
      for (const std::string& t : wnd->m_listPrefabPath) windowTemplates.insert(t);
  PartStage* stage = mgr->ShowUI<PartStage>();
  ASSERT_TRUE(StepUntilVisible(stage));
  std::string report;
  for (const auto& e : fs::directory_iterator(fs::path(CLIENT_DATA_DIR) / "Resources/UI")) {
    const std::string name = e.path().stem().string();
    if (e.path().extension() != ".prefab" || windowTemplates.count("UI/" + name)) continue;
#if !CLIENT_DEVELOPER_TOOLS
    if (name == "Test_NpcDialog") continue;  // a developer tool's: its parts build with the tools only
#endif
    SCOPED_TRACE(name);
    const size_t mark = m_console->lines().size();
    engine::GameObject* part = mgr->AllocRecycleUI(name, stage->ContentRoot());
    if (!part) {
      report += name + ": cannot be made\n";
      for (size_t i = mark; i < m_console->lines().size(); ++i) report += "  " + m_console->lines()[i].text + "\n";
      continue;
    }
    Step(2);
    for (const std::string& miss : Misses(stage)) report += name + ": " + miss + "\n";
    mgr->FreeRecycleUI(part);
    Step();
  }
  EXPECT_EQ(report, "");
}

}  // namespace
