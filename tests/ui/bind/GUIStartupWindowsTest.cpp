// The start-up's window interface as the interface layer binds it: each
// request reaches the window it names, with its arguments, and only that one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GProgressPrint.h"
#include "engine/widgets/Label.h"
#include "handlers/GHandlerWindows.h"
#include "net/GDuplicationWaitDialog.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GUserDataMgr.h"
#include "stage/GStageWindows.h"
#include "startup/GLauncherGameMgr.h"
#include "startup/GStartupWindows.h"
#include "startup/eModeType.h"
#include "support/UITest.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/fade/GUIWndFade.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GUIHUD_Base.h"
#include "ui/hud/GUIWindowChatBalloon.h"
#include "ui/hud/headup/GUIWndHeadup.h"
#include "ui/lobby/GAutoBattleJoinWindow.h"
#include "ui/lobby/GUIBIBase.h"
#include "ui/lobby/GUILogin.h"
#include "ui/lobby/GUILoginMessageBox.h"
#include "ui/lobby/GUIPatch.h"
#include "ui/lobby/GUIWndCreateCharacter.h"
#include "ui/lobby/GUIWndPreprocess.h"
#include "ui/lobby/loading/GUILoadingMgr.h"
#include "ui/stage/arena/GUIWindowArena.h"
#include "ui/stage/dailydungeon/GUIWindowDailyDungeon.h"
#include "ui/stage/info/GUIInfoMgr.h"
#include "ui/stage/title/GUIWindowStageBossName.h"
#include "ui/stage/title/GUIWindowStageName_Line1.h"
#include "ui/stage/title/GUIWindowStageName_Line2.h"
#include "ui/stage/title/GUIWindowStageName_Line3.h"
#include "ui/stage/train/GUIWindowTrainMode.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/bind/GUIHandlerWindows.h"
#include "ui/bind/GUIStageWindows.h"
#include "ui/bind/GUIStartupWindows.h"
#include "ui/widgets/account/GNoticeAccountInfo.h"
#include "ui/widgets/notice/GNoticePlacement.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"

namespace {

class StartupWindowsBindingTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    GStartupWindows::Bind(std::make_shared<GUIStartupWindows>());
    GStageWindows::Bind(std::make_shared<GUIStageWindows>());
    GHandlerWindows::Bind(std::make_shared<GUIHandlerWindows>());
  }
  static GStartupWindows& Windows() { return GStartupWindows::Get(); }
  bool Visible(const std::string& window) const { return mgr->IsVisibleByName(window); }
  bool Made(const std::string& window) const { return mgr->GetUIByName(window) != nullptr; }
  void Settle() { Step(45); }  // 1.5 s: fades and show routines end
};

// What a window request leaves behind.
enum class After { Shown, MadeHidden, Closed };

// A window of the manager, by its class.
struct Window {
  const char* name;
  std::function<GUIWindow*(GUIMgr&)> get;
  std::function<void(GUIMgr&)> show;
};
template <class T>
Window Of(const char* name) {
  return {name, [](GUIMgr& m) -> GUIWindow* { return m.GetUI<T>(); }, [](GUIMgr& m) { m.ShowUI<T>(); }};
}

struct WindowCase {
  const char* request;
  std::function<void()> call;
  Window window;
  After after;
};

// Every request that shows, makes or closes one window: a close starts from
// the window shown. A binding that reaches another window leaves this one as
// it was.
TEST_F(StartupWindowsBindingTest, EachWindowRequestReachesItsOwnWindow) {
  auto& s = Windows;
  // The character selection shows with a character to choose (with none it
  // gives way to the creation).
  auto character = std::make_shared<PlayerDispData>();
  character->Job = 1;
  GUserDataMgr::Get()->GetPlayerList().push_back(character);
  auto title = [](eStageTitle kind) {
    return StageTitleArgs{.title = kind, .fieldType = 0, .line1 = "a", .line2 = "b", .line3 = "c"};
  };
  const Window line1 = Of<GUIWindowStageName_Line1>("GUIWindowStageName_Line1");
  const Window line2 = Of<GUIWindowStageName_Line2>("GUIWindowStageName_Line2");
  const Window line3 = Of<GUIWindowStageName_Line3>("GUIWindowStageName_Line3");
  const Window boss = Of<GUIWindowStageBossName>("GUIWindowStageBossName");
  const Window headups = Of<GUIWndHeadup>("GUIWndHeadup");
  const Window reconnect = Of<GAutoBattleJoinWindow>("GAutoBattleJoinWindow");
  const WindowCase cases[] = {
      {"ShowCharacterSelect", [&] { s().ShowCharacterSelect(); }, Of<GUIWndPreprocess>("GUIWndPreprocess"),
       After::Shown},
      {"ShowCharacterCreate", [&] { s().ShowCharacterCreate(); }, Of<GUIWndCreateCharacter>("GUIWndCreateCharacter"),
       After::Shown},
      {"ShowReconnect", [&] { s().ShowReconnect(); }, reconnect, After::Shown},
      {"CloseReconnect", [&] { s().CloseReconnect(); }, reconnect, After::Closed},
      {"ShowHeadups", [&] { s().ShowHeadups(); }, headups, After::Shown},
      {"LoadHeadups", [&] { s().LoadHeadups(); }, headups, After::MadeHidden},
      {"CloseHeadups", [&] { s().CloseHeadups(); }, headups, After::Closed},
      {"LoadFade", [&] { s().LoadFade(); }, Of<GUIWndFade>("GUIWndFade"), After::MadeHidden},
      {"StartChatBalloons", [&] { s().StartChatBalloons(); }, Of<GUIWindowChatBalloon>("GUIWindowChatBalloon"),
       After::Shown},
      {"ShowTraining", [&] { s().ShowTraining(); }, Of<GUIWindowTrainMode>("GUIWindowTrainMode"), After::Shown},
      {"FadeInDailyDungeon", [&] { s().FadeInDailyDungeon(); }, Of<GUIWindowDailyDungeon>("GUIWindowDailyDungeon"),
       After::Shown},
      {"FadeInArena", [&] { s().FadeInArena(); }, Of<GUIWindowArena>("GUIWindowArena"), After::Shown},
      {"ShowStageTitle(OneLine)", [&] { s().ShowStageTitle(title(eStageTitle::OneLine)); }, line1, After::Shown},
      {"ShowStageTitle(TwoLines)", [&] { s().ShowStageTitle(title(eStageTitle::TwoLines)); }, line2, After::Shown},
      {"ShowStageTitle(ThreeLines)", [&] { s().ShowStageTitle(title(eStageTitle::ThreeLines)); }, line3,
       After::Shown},
      {"CloseStageTitle(OneLine)", [&] { s().CloseStageTitle(eStageTitle::OneLine); }, line1, After::Closed},
      {"CloseStageTitle(TwoLines)", [&] { s().CloseStageTitle(eStageTitle::TwoLines); }, line2, After::Closed},
      {"CloseStageTitle(ThreeLines)", [&] { s().CloseStageTitle(eStageTitle::ThreeLines); }, line3, After::Closed},
      {"ShowBossName", [&] { GStageWindows::Get().ShowBossName({.bossId = 1, .duration = 5}); }, boss,
       After::Shown},
      {"LoadBossName", [&] { GStageWindows::Get().LoadBossName(); }, boss, After::MadeHidden},
      {"CloseBossName", [&] { GStageWindows::Get().CloseBossName(); }, boss, After::Closed},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.request);
    mgr->CloseAllUI(GUIWindowBase::eZLayer::eTop);
    mgr->DestoryInvisibleWindow();
    Settle();
    auto visible = [&] {
      GUIWindow* w = c.window.get(*mgr);
      return w && w->IsVisible();
    };
    if (c.after == After::Closed) {
      c.window.show(*mgr);
      Settle();
      ASSERT_TRUE(visible()) << c.window.name;
    } else {
      ASSERT_EQ(c.window.get(*mgr), nullptr) << c.window.name;
    }
    c.call();
    Settle();
    EXPECT_EQ(visible(), c.after == After::Shown) << c.window.name;
    if (c.after == After::MadeHidden) {
      EXPECT_NE(c.window.get(*mgr), nullptr) << c.window.name;
    }
  }
}

// The loading page's shares: the new mode's loading fills 0.8 of the bar, the
// old mode's end the other 0.2, and the reset empties both; the page opens and
// closes with its callbacks.
TEST_F(StartupWindowsBindingTest, TheLoadingPageOpensClosesAndFillsItsOwnShares) {
  GUILoadingMgr& loading = *GUILoadingMgr::Get();
  bool shown = false, closed = false;
  Windows().ShowLoadingPage([&] { shown = true; });
  ASSERT_TRUE(StepUntil([&] { return shown; }, 90));
  EXPECT_TRUE(Visible("GUIWndTipLoading"));

  std::shared_ptr<GProgressPrint> begin = Windows().LoadingPageProgress();
  ASSERT_NE(begin, nullptr);
  begin->Output(1.0f);
  EXPECT_FLOAT_EQ(loading.GetPercent(), 0.8f);
  Windows().ResetLoadingPage();
  EXPECT_FLOAT_EQ(loading.GetPercent(), 0.0f);
  Windows().FillLoadingPageEnd();
  EXPECT_FLOAT_EQ(loading.GetPercent(), 0.2f);

  Windows().CloseLoadingPage([&] { closed = true; });
  ASSERT_TRUE(StepUntil([&] { return closed; }, 90));
  Settle();
  EXPECT_FALSE(Visible("GUIWndTipLoading"));
}

// A HUD part that notes the commands it is given and its end.
struct HudRecorder : GUIHUD_Base {
  std::vector<std::string>* log = nullptr;
  void Command(GUIHUD_Command type, const std::any& data) override {
    std::string line = "command " + std::to_string(static_cast<int>(type));
    if (const auto* unit = std::any_cast<UIUnitType>(&data)) line += " unit " + std::to_string(static_cast<int>(*unit));
    log->push_back(line);
  }
  void End() override {
    log->push_back("end");
    GUIHUD_Base::End();
  }
};

// The mode's HUD: its window is the one of the mode given, its end closes that
// window, and the commands reach the current HUD part with their arguments.
TEST_F(StartupWindowsBindingTest, TheHudLoadsAndEndsTheWindowOfTheModeGivenAndTakesItsCommands) {
  const struct {
    eModeType mode;
    const char* window;
  } modes[] = {{eModeType::OpenField, "GUIOpenFieldWindow"},
               {eModeType::RaidField, "GUIHUD_BattleRaidWindow"},
               {eModeType::PVPField, "GUIHUD_BattlePvPWindow"}};
  GHUDMgr& hud = *GHUDMgr::Get();
  for (const auto& m : modes) {
    SCOPED_TRACE(m.window);
    Windows().LoadHud(m.mode);
    Settle();
    ASSERT_NE(hud.CurWindow.Get(), nullptr);
    EXPECT_EQ(hud.CurWindow.Get(), mgr->GetUIByName(m.window));
    EXPECT_FALSE(Visible(m.window));
    mgr->ShowUIByName(m.window, {});
    Settle();
    ASSERT_TRUE(Visible(m.window));
    Windows().EndHud(m.mode);
    Settle();
    EXPECT_FALSE(Visible(m.window));
    EXPECT_EQ(hud.CurWindow.Get(), nullptr);
  }

  std::vector<std::string> log;
  auto* part = engine::GameObject::Create("HudPart")->AddComponent<HudRecorder>();
  part->log = &log;
  hud.CurHUD.Reset(part);
  Windows().ShowHudAutoSpell();
  Windows().ResetHudBoss();
  const std::string bossReset = "command " + std::to_string(static_cast<int>(GUIHUD_Command::UnitDataReset)) +
                                " unit " + std::to_string(static_cast<int>(UIUnitType::MonsterBoss));
  EXPECT_EQ(log, (std::vector<std::string>{
                     "command " + std::to_string(static_cast<int>(GUIHUD_Command::AutoSpell_Show)), bossReset}));
}

// The mode's end destroys the windows it closed and keeps the shown ones; the
// logout removes the window manager and the interface's effects.
TEST_F(StartupWindowsBindingTest, TheModesEndDestroysHiddenWindowsAndTheLogoutRemovesTheManagers) {
  mgr->LoadUIByName("GUIWndFade");
  mgr->ShowUIByName("GUIWindowTrainMode", {});
  Settle();
  Windows().DestroyHiddenWindows();
  Step();
  EXPECT_FALSE(Made("GUIWndFade"));
  EXPECT_TRUE(Visible("GUIWindowTrainMode"));

  GUIFxMgr::Get();
  ASSERT_TRUE(GUIMgr::IsSafe() && GUIFxMgr::IsSafe());
  Windows().RemoveWindowManagers();
  EXPECT_FALSE(GUIMgr::IsSafe());
  EXPECT_FALSE(GUIFxMgr::IsSafe());
  mgr = nullptr;
}

// The open field's notices join the pop-ups' queue, each as its own kind.
TEST_F(StartupWindowsBindingTest, TheNoticesQueueTheirOwnKind) {
  GNoticePopupMgr& notices = *GNoticePopupMgr::Get();
  Windows().QueuePlacementNotice();
  EXPECT_NE(notices.Find<GNoticePlacement>(), nullptr);
  EXPECT_EQ(notices.Find<GNoticeAccountInfo>(), nullptr);
  Windows().QueueAccountNotice();
  EXPECT_NE(notices.Find<GNoticeAccountInfo>(), nullptr);
}

// The system message shows the text for the seconds asked, not the default.
TEST_F(StartupWindowsBindingTest, TheSystemMessageShowsItsTextForItsSeconds) {
  GHandlerWindows::Get().ShowSystemMessage("기다려 주세요", 0.5f);
  Step(3);
  EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), "기다려 주세요");
  EXPECT_TRUE(Visible(GSystemMessageBox::kWindowName));
  Step(45);  // 1.5 s: past the half second, short of the default two
  EXPECT_FALSE(Visible(GSystemMessageBox::kWindowName));
}

// A brand page that notes its fades.
struct PageRecorder : GUIBIBase {
  std::vector<std::string>* log = nullptr;
  void FadeIn(bool arg) override { log->push_back(gameObject()->GetName() + (arg ? " in true" : " in false")); }
  void FadeOut() override { log->push_back(gameObject()->GetName() + " out"); }
};

class LauncherPagesBindingTest : public StartupWindowsBindingTest {
 protected:
  void SetUp() override {
    StartupWindowsBindingTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("LauncherGame");
    go->SetActive(false);  // not launched: the panels are the test's
    launcher = go->AddComponent<GLauncherGameMgr>();
  }
  engine::GameObject* Panel(const char* name) {
    engine::GameObject* panel = engine::GameObject::Create(name);
    panel->SetActive(false);
    return panel;
  }
  GLauncherGameMgr* launcher = nullptr;
};

// Each panel's page fades in with its argument and out, and only its own; a
// panel without a page is told apart.
TEST_F(LauncherPagesBindingTest, EachPanelsPageFadesInWithItsArgumentAndOut) {
  using T = GLauncherGameMgr::ePreprocessType;
  std::vector<std::string> log;
  const struct {
    T type;
    engine::Ref<engine::GameObject> GLauncherGameMgr::*panel;
    const char* name;
  } panels[] = {{T::Google, &GLauncherGameMgr::m_GoogleBI, "Google"}, {T::Dorla, &GLauncherGameMgr::m_DorlaBI, "Dorla"},
                {T::Tulvo, &GLauncherGameMgr::m_TulvoBI, "Tulvo"},    {T::Title, &GLauncherGameMgr::m_Title, "Title"},
                {T::Login, &GLauncherGameMgr::m_Login, "Login"},      {T::Patch, &GLauncherGameMgr::m_Patch, "Patch"}};
  for (const auto& p : panels) {
    engine::GameObject* panel = Panel(p.name);
    panel->AddComponent<PageRecorder>()->log = &log;
    launcher->*p.panel = panel;
  }
  for (const auto& p : panels) {
    SCOPED_TRACE(p.name);
    log.clear();
    EXPECT_TRUE(Windows().FadeInLauncherPage(p.type, true));
    EXPECT_TRUE(Windows().FadeInLauncherPage(p.type, false));
    EXPECT_TRUE(Windows().FadeOutLauncherPage(p.type));
    const std::string n = p.name;
    EXPECT_EQ(log, (std::vector<std::string>{n + " in true", n + " in false", n + " out"}));
  }
  launcher->m_Title = Panel("Bare");
  EXPECT_FALSE(Windows().FadeInLauncherPage(T::Title, true));
  EXPECT_FALSE(Windows().FadeOutLauncherPage(T::Title));
}

// The launcher's message box shows the subject over the text with the
// buttons of its type, and its buttons run the actions given.
TEST_F(LauncherPagesBindingTest, TheMessageBoxShowsItsSubjectTextButtonsAndActions) {
  engine::GameObject* boxObject = Panel("MessageBox");
  auto* box = boxObject->AddComponent<GUILoginMessageBox>();
  box->Notice.Reset(engine::GameObject::Create("Notice", boxObject->transform())->AddComponent<engine::Label>());
  box->Text.Reset(engine::GameObject::Create("Text", boxObject->transform())->AddComponent<engine::Label>());
  box->OnlyOKButton = engine::GameObject::Create("OnlyOK", boxObject->transform());
  box->OKButton = engine::GameObject::Create("OK", boxObject->transform());
  box->CancelButton = engine::GameObject::Create("Cancel", boxObject->transform());
  launcher->m_MessageBox = boxObject;
  std::vector<std::string> ran;
  Windows().ShowLauncherMessage({.type = MessageBoxType::OK_Cancel,
                                 .subject = "메세지",
                                 .value = "본문",
                                 .confirm = [&] { ran.push_back("confirm"); },
                                 .cancel = [&] { ran.push_back("cancel"); }});
  EXPECT_TRUE(boxObject->activeSelf());
  EXPECT_EQ(box->Notice->text(), "메세지");
  EXPECT_EQ(box->Text->text(), "본문");
  EXPECT_FALSE(box->OnlyOKButton->activeSelf());
  EXPECT_TRUE(box->OKButton->activeSelf());
  box->OK();
  Windows().ShowLauncherMessage({.type = MessageBoxType::OK_Cancel,
                                 .subject = "",
                                 .value = "",
                                 .confirm = [&] { ran.push_back("confirm"); },
                                 .cancel = [&] { ran.push_back("cancel"); }});
  box->Cancel();
  EXPECT_EQ(ran, (std::vector<std::string>{"confirm", "cancel"}));
}

// The login page: the touch comes back, the duplicate-login wait shows, and
// the login again signs in; without a login page there is none to log in again.
TEST_F(LauncherPagesBindingTest, TheLoginPageTakesTouchesShowsTheDuplicateWaitAndLogsInAgain) {
  EXPECT_FALSE(Windows().LoginAgain());
  engine::GameObject* page = Panel("Login");
  page->SetActive(true);
  launcher->m_Login = page;
  auto* login = page->AddComponent<GUILogin>();
  login->m_TouchPlay = engine::GameObject::Create("TouchPlay", page->transform());
  login->m_LoginMessage = engine::GameObject::Create("LoginMessage", page->transform());
  auto* dialog =
      engine::GameObject::Create("DuplicationWaitDialog", page->transform())->AddComponent<GDuplicationWaitDialog>();
  login->m_DuplicationWaitDialog.Reset(dialog);
  login->Awake();

  Windows().ShowDuplicateLogin();
  EXPECT_TRUE(dialog->gameObject()->activeSelf());
  EXPECT_FALSE(login->m_TouchPlay->activeSelf());

  EXPECT_TRUE(Windows().LoginAgain());
  EXPECT_FALSE(login->IsPlayTouch());
  EXPECT_TRUE(login->m_LoginMessage->activeSelf());
  EXPECT_FALSE(dialog->gameObject()->activeSelf());

  Windows().AllowLoginTouch();
  EXPECT_TRUE(login->IsPlayTouch());
  EXPECT_TRUE(login->m_TouchPlay->activeSelf());
}

}  // namespace

// The patch page in its download step counts the file reported and stays in
// that step with its count shown.
TEST_F(LauncherPagesBindingTest, APatchedFilesCountShowsOnThePageInItsDownloadStep) {
  engine::GameObject* page = Panel("Patch");
  auto* patch = page->AddComponent<GUIPatch>();
  auto* count = engine::GameObject::Create("Count", page->transform())->AddComponent<engine::Label>();
  patch->m_PatchCountLabel.Reset(count);
  launcher->m_Patch = page;
  patch->FadeIn(false);
  ASSERT_TRUE(count->gameObject()->activeSelf());
  count->SetText("unchanged");
  Windows().ShowPatchFileName("effects.pack");
  EXPECT_NE(count->text(), "unchanged");
  EXPECT_FALSE(patch->IsInitialisationMode());
  EXPECT_TRUE(count->gameObject()->activeSelf());
}

// The open field's own steps: the notices' queue moves on, the info book's
// stored search runs and is forgotten, and the interface's effects go.
TEST_F(StartupWindowsBindingTest, TheOpenFieldsStepsMoveTheNoticesRunTheSearchAndClearTheEffects) {
  GNoticePopupMgr& notices = *GNoticePopupMgr::Get();
  Windows().QueuePlacementNotice();
  ASSERT_EQ(notices.CurrentPopup(), nullptr);
  m_engine->StepSeconds(1.2f, 0.1f);  // the queue's first look waits a second
  Windows().UpdateNoticePopups();
  EXPECT_EQ(notices.CurrentPopup(), notices.Find<GNoticePlacement>());
  EXPECT_NE(notices.CurrentPopup(), nullptr);

  GUIInfoMgr& search = *GUIInfoMgr::Get();
  search.m_AutoSearch = true;
  search.m_ID = 424242;
  Windows().ResumeInfoAutoMove();
  EXPECT_FALSE(search.m_AutoSearch);
  EXPECT_EQ(search.m_ID, 0);

  GUIFxMgr* effects = GUIFxMgr::Get();
  ASSERT_NE(effects->AddFx(engine::GameObject::Create("Widget"), engine::GameObject::Create("Fx"), false, false,
                           GUIWindowBase::eZLayer::eTop),
            nullptr);
  Windows().ClearWindowEffects();
  EXPECT_TRUE(effects->List().empty());
}
