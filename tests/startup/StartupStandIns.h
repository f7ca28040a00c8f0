#pragma once
// Recording stand-ins for the subsystems and windows the game modes and the
// launcher reach: each call is written as one line ("Windows.Show GUIWindowTrainMode",
// "HUD.End") into one shared log, in call order, so that a test
// reads the sequence of a mode change or of a start-up step. Bind() binds all
// of them and makes the real game camera; what they answer (the avatar,
// the cinema lists) is set on their fields.
//
// The loading page opens and closes by hand unless `autoOpen` is set: a test
// sees the change wait for it, then calls OpenPage()/ClosePage().

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GProgressPrint.h"
#include "core/ObjectArray.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GQuestData.h"
#include "ui/lobby/loading/GLoadingPageFactory.h"
#include "ui/lobby/loading/IUILoadingPage.h"
#include "startup/eModeType.h"
#include "presentation/camera/GGameCameraManager.h"
#include "stage/GStageWindows.h"
#include "tutorial/GTutorialWindows.h"
#include "support/GameCamera.h"
#include "support/LocalAvatar.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GUIHUD_Base.h"
#include "ui/bind/GUIStartupWindows.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"

namespace startuptest {

using Log = std::vector<std::string>;

// The loading page the loading-page manager opens for every mode change (the
// page factory's window knob hands it out): "Loading.Start" when it is asked
// to open, "Loading.End" when asked to close; every bar value it is given is
// kept in `progress`.
struct LoadingPages : IUILoadingPage {
  explicit LoadingPages(Log* l) : log(l) {}
  void PreLoad(std::function<void()> onStart) override {
    log->push_back("Loading.Start");
    pendingOpen = std::move(onStart);
    if (autoOpen) OpenPage();
  }
  void PreClose(std::function<void()> onEnd) override {
    log->push_back("Loading.End");
    pendingClose = std::move(onEnd);
    if (autoOpen || !pageUp) ClosePage();
  }
  void UpdateProgressBar(float v) override { progress.push_back(v); }
  // The page is up: the change goes on.
  bool OpenPage() {
    if (!pendingOpen) return false;
    pageUp = true;
    auto f = std::move(pendingOpen);
    pendingOpen = nullptr;
    f();
    return true;
  }
  bool ClosePage() {
    if (!pendingClose) return false;
    pageUp = false;
    auto f = std::move(pendingClose);
    pendingClose = nullptr;
    f();
    return true;
  }
  Log* log;
  bool autoOpen = true;
  bool pageUp = false;
  std::function<void()> pendingOpen, pendingClose;
  std::vector<float> progress;
};

// The own character as the game server makes it (the tests need the Player
// master data): Make registers it with the object registry; with
// `arriveAtOnce` a field start's wait for it is answered on the next frame, as
// the server's CREATE_OBJECT would (made, or given its data again).
struct Avatar {
  class Server : public engine::Behaviour {
   public:
    Avatar* avatar = nullptr;
    void Update() override {
      // Only a wait a field start began: the start makes the character's object.
      if (avatar && avatar->arriveAtOnce && GSingletoneByHost<GAvatar, GPlayer>::IsSafe() &&
          GAvatar::Get()->IsWaitCreatePacket())
        avatar->Arrive();
    }
  };
  GAvatar* Make() { return testsupport::MakeAvatar(std::make_shared<GPlayerData>(data), objectId); }
  void Arrive() {
    if (GObjectMgr::Get()->Find(objectId)) GAvatar::Get()->ChangeObjectData(GAvatar::Get()->GetObjectData());
    else Make();
  }
  // The server's stand-in, kept across scene loads.
  void Serve() {
    engine::GameObject* go = engine::GameObject::Create("AvatarServer");
    if (engine::Engine* e = engine::Engine::Current()) e->scenes().DontDestroyOnLoad(go);
    go->AddComponent<Server>()->avatar = this;
  }
  bool arriveAtOnce = false;
  uint64_t objectId = 77;
  GPlayerData data = [] {
    GPlayerData d;
    d.Job = 1;
    return d;
  }();
};

// The current HUD part of GHUDMgr (Install): its end is logged.
struct HudPart : GUIHUD_Base {
  Log* log = nullptr;
  void End() override {
    log->push_back("HUD.End");
    GUIHUD_Base::End();
  }
  static void Install(Log* l) {
    auto* part = engine::GameObject::Create("HudPart")->AddComponent<HudPart>();
    part->log = l;
    GHUDMgr::Get()->CurHUD.Reset(part);
  }
};

struct Windows {
  explicit Windows(Log* l) : log(l) {}
  // A window that opens while the window manager's fade covers the screen is
  // noted as faded.
  void ShowWindow(std::string_view w, const ObjectArray&) {
    const bool faded = GUIMgr::IsSafe() && GUIMgr::Get()->IsFade();
    log->push_back((faded ? "Windows.Faded " : "Windows.Show ") + std::string(w));
  }
  void CloseWindow(std::string_view w) { log->push_back("Windows.Close " + std::string(w)); }
  Log* log;
};

// The class name of a title banner's window, as the lines name it.
inline std::string TitleWindow(eStageTitle title) {
  switch (title) {
    case eStageTitle::OneLine: return "GUIWindowStageName_Line1";
    case eStageTitle::TwoLines: return "GUIWindowStageName_Line2";
    case eStageTitle::ThreeLines: return "GUIWindowStageName_Line3";
    case eStageTitle::None: break;
  }
  return "none";
}

// Start-up's own requests for the stage's titles and the content windows,
// written into the log above as the lines of the windows they open; the fades
// open theirs behind the window manager's fade, as the interface does. The
// loading page, the HUD and the rest are the interface's own.
struct StartupWindows : GUIStartupWindows {
  explicit StartupWindows(Windows* w) : windows(w) {}
  void ShowStageTitle(const StageTitleArgs& title) override { windows->ShowWindow(TitleWindow(title.title), {}); }
  void CloseStageTitle(eStageTitle title) override { windows->CloseWindow(TitleWindow(title)); }
  void ShowTraining() override { windows->ShowWindow("GUIWindowTrainMode", {}); }
  void FadeInDailyDungeon() override { Fade("GUIWindowDailyDungeon"); }
  void FadeInArena() override { Fade("GUIWindowArena"); }
  void Fade(std::string window) {
    if (!GUIMgr::IsSafe()) return windows->ShowWindow(window, {});
    GUIMgr::Get()->FadeUIShow(
        [w = windows, window](const ObjectArray& p) -> GUIWindowBase* {
          w->ShowWindow(window, p);
          return nullptr;
        },
        {});
  }
  Windows* windows;
};

// The tutorial field's guide window, closed at the field's end.
struct TutorialWindows : GTutorialWindows {
  explicit TutorialWindows(Windows* w) : windows(w) {}
  void CloseTutorialGuide() override { windows->CloseWindow("GUITutorialGuideWindow"); }
  Windows* windows;
};

// The stage's raid menu, opened behind the fade as start-up's fades are, the
// boss's name banner, and the HUD's show (the interface's own).
struct StageWindows : GStageWindows {
  explicit StageWindows(StartupWindows* s) : startup(s) {}
  void FadeRaidMenu() override { startup->Fade("GUIRaidMenuWindow"); }
  void ShowBossName(const BossNameArgs&) override { startup->windows->ShowWindow("GUIWindowStageBossName", {}); }
  void ShowHud() override { GHUDMgr::Get()->Show(); }
  StartupWindows* startup;
};

// Every stand-in above over one log.
struct StandIns {
  Log log;
  std::shared_ptr<LoadingPages> loading = std::make_shared<LoadingPages>(&log);
  std::shared_ptr<Avatar> avatar = std::make_shared<Avatar>();
  std::shared_ptr<Windows> windows = std::make_shared<Windows>(&log);
  std::shared_ptr<StartupWindows> startupWindows = std::make_shared<StartupWindows>(windows.get());
  // The real game camera, made by Bind().
  GGameCameraManager* camera = nullptr;

  void Bind() {
    GLoadingPageFactory::s_ShowWindow = [page = loading](const std::string&, std::function<void()> onStart) {
      page->PreLoad(std::move(onStart));
      return page.get();
    };
    camera = testsupport::MakeGameCamera();
    avatar->Serve();
    GStartupWindows::Bind(startupWindows);
    GStageWindows::Bind(std::make_shared<StageWindows>(startupWindows.get()));
    GTutorialWindows::Bind(std::make_shared<TutorialWindows>(windows.get()));
  }
  // A stand-in HUD part becomes GHUDMgr's current HUD: its end is logged.
  void InstallHud() { HudPart::Install(&log); }
  // The lines of the log that start with one of the prefixes, in order.
  Log Only(std::initializer_list<std::string> prefixes) const {
    Log out;
    for (const std::string& line : log)
      for (const std::string& p : prefixes)
        if (line.rfind(p, 0) == 0) {
          out.push_back(line);
          break;
        }
    return out;
  }
};

}  // namespace startuptest
