// The account withdrawal window and the options window: the confirmation
// phrase and the final question, the display presets and their pending values,
// the play toggles, the language selection, the game information page and the
// rescue move.

#include <gmock/gmock.h>

#include "account/DPAccountSettings.h"
#include "account/DPLocale.h"
#include "account/GDPCtrl.h"
#include "core/GGameSetting.h"
#include "engine/Clipboard.h"
#include "engine/android/AccountPluginStandIn.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/GConnectStatus.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GUserDataMgr.h"
#include "ui/lobby/options/GUIGameDisplay.h"
#include "ui/lobby/GUIGameInfo.h"
#include "ui/lobby/options/GUIGameLanguage.h"
#include "ui/lobby/options/GUIGameOption.h"
#include "ui/lobby/options/GUIGameOptionWindow.h"
#include "ui/lobby/options/GUIGamePlay.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/button/GUIMainOptionToggle.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "ui/lobby/GUILeaveMember.h"
#include "ui/lobby/GUILeaveMemberWindow.h"

namespace {

// TextRows stores this phrase as text 9001603 and the tests type the same constant, so the stored
// and the typed wording cannot drift apart.
constexpr const char* kPhrase = "회원 탈퇴에 동의합니다";
constexpr const char* kAccountPlugin = "com.publisher.account.OptionsTestPlugin";

// Interface texts whose text is their own number; the withdrawal phrase has its own.
std::string TextRows() {
  std::string sql;
  // Every id whose text a test reads from a box needs an entry here, such as 9001604 for the wrong
  // phrase and 9001301 for the language notice.
  for (int id : {470, 9001057, 9001062, 9001063, 9001301, 9001603, 9001604, 9001605}) {
    const std::string n = std::to_string(id);
    // 9001062 is the one text with placeholders; its pattern gives the join day its form on the
    // information page.
    const std::string text = id == 9001603 ? kPhrase : id == 9001062 ? "{0}-{1}-{2}" : n;
    // A text takes two rows joined by a key made of the id with a 0 appended: 470 gives 4700 in
    // both. The text goes into the SQL unescaped, so one with an apostrophe would break the
    // statement.
    sql += "INSERT INTO \"Type_UIGameString\" VALUES (" + n + ", 'T" + n + "', '', " + n + "0, '', 'FFFFFF', 0);\n";
    sql += "INSERT INTO \"Lang_UIString_Kor\" VALUES (" + n + "0, '" + text + "');\n";
  }
  return sql;
}

class SettingsWindowsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    engine::AccountPluginConfig config;
    // Login type 9999 is the one the information page test expects to be shown as a guest; that
    // test later changes it to 101.
    config.loginType = 9999;
    config.signedIn = true;
    m_plugin = engine::AccountPluginStandIn::Register(kAccountPlugin, config);
    DPAccountSettings::Get()->pluginClassName = kAccountPlugin;
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql"}, TextRows());
    // The fixture shares ownership of the presenter, since the tests press buttons on the same
    // object that GUtil_MessageBox uses.
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    GDPCtrl::Get()->Init();
  }
  void TearDown() override {
    // The registration goes by name and not through the fixture's pointer, so it has to be taken
    // back here or it would outlast the test.
    engine::AccountPluginStandIn::Unregister(kAccountPlugin);
    UITest::TearDown();
  }
  // Returns the window once it is visible and no longer counted as closed. The second condition
  // matters when a test reopens a window it closed a moment before. A timeout is reported as a
  // failure, but the pointer is still returned.
  template <class W>
  W* Show() {
    W* wnd = mgr->ShowUI<W>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible() && !mgr->IsClosed(wnd); }));
    return wnd;
  }
  // With no open box this gives an empty text, so a comparison with an expected number fails
  // cleanly and no null pointer is followed.
  std::string BoxText() const {
    auto* box = boxes->GetOpenBox();
    return box ? box->Box().message : "";
  }
  // None stands for "no box open", by the same rule as in BoxText.
  MessageBoxType BoxType() const {
    auto* box = boxes->GetOpenBox();
    return box ? box->Box().type : MessageBoxType::None;
  }
  // Writes into the input field itself, as a player would, so that InputText has to pick the text
  // up from there. The assertion leaves this helper only; the calling test goes on.
  static void Type(GUILeaveMember* ui, const std::string& text) {
    engine::InputField* input = ui->gameObject()->GetComponentInChildren<engine::InputField>(true);
    ASSERT_NE(input, nullptr);
    input->SetValue(text);
  }

  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  // Kept so that a test can change the account after registration, as the information page test
  // does with the login type.
  std::shared_ptr<engine::AccountPluginStandIn> m_plugin;
};

// --- Withdrawal ---------------------------------------------------------------------

TEST_F(SettingsWindowsTest, OnlyTheExactPhraseLeadsToTheFinalQuestionAndItsOkUnregisters) {
  GUILeaveMemberWindow* wnd = Show<GUILeaveMemberWindow>();
  GUILeaveMember* ui = wnd->GetUi();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(wnd->zLayer(), GUIWindowBase::eZLayer::eTopMost);

  ui->OnInputLeaveOK();  // nothing typed: nothing happens
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);

  // Two near misses, one with a trailing space and one with a full stop. They show that the
  // comparison neither trims the input nor accepts a mere beginning.
  for (const std::string& wrong : {std::string(kPhrase) + " ", std::string("회원 탈퇴에 동의합니다.")}) {
    Type(ui, wrong);
    ui->OnInputLeaveOK();
    EXPECT_EQ(BoxType(), MessageBoxType::Only_OK);
    EXPECT_EQ(BoxText(), "9001604");
    ASSERT_TRUE(boxes->Press(GMessageBoxButton::OnlyOK));
    // The refusal leaves the window open and the wrong text in place, so the player can correct
    // it.
    EXPECT_TRUE(wnd->IsVisible());
    EXPECT_EQ(ui->InputText(), wrong);
  }

  // The match: the question stays while the window closes; cancelling leaves the account alone.
  Type(ui, kPhrase);
  ui->OnInputLeaveOK();
  EXPECT_EQ(BoxType(), MessageBoxType::OK_Cancel);
  EXPECT_EQ(BoxText(), "9001605");
  // The close takes effect in the next frame. The box does not belong to the window: the Cancel
  // press below still finds it open.
  Step();
  EXPECT_TRUE(mgr->IsClosed(wnd));
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::Cancel));
  // None means that no account command was started.
  EXPECT_EQ(GDPCtrl::Get()->GetStateType(), eDPClassType::None);

  // The closed window keeps the typed text for the next opening; OK runs the unregister command.
  wnd = Show<GUILeaveMemberWindow>();
  EXPECT_EQ(wnd->GetUi()->InputText(), kPhrase);
  // Nothing is typed this time; the kept phrase alone has to pass the comparison.
  wnd->GetUi()->OnInputLeaveOK();
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  EXPECT_EQ(GDPCtrl::Get()->GetStateType(), eDPClassType::UnregisterService);
}

// The ways out look alike while the window goes away, so each part opens it again and reads the
// input there.
TEST_F(SettingsWindowsTest, CancelEmptiesTheInputCloseKeepsItAndTheBackKeyDestroysTheWindow) {
  GUILeaveMemberWindow* wnd = Show<GUILeaveMemberWindow>();
  Type(wnd->GetUi(), "abc");
  wnd->GetUi()->OnClose();
  Step();
  EXPECT_TRUE(mgr->IsClosed(wnd));
  wnd = Show<GUILeaveMemberWindow>();
  EXPECT_EQ(wnd->GetUi()->InputText(), "abc");

  wnd->GetUi()->OnInputLeaveCancel();
  Step();
  EXPECT_TRUE(mgr->IsClosed(wnd));
  wnd = Show<GUILeaveMemberWindow>();
  EXPECT_EQ(wnd->GetUi()->InputText(), "");
  // The text is held by the page and by the input field, and both have to be empty; clearing one
  // alone would leave the old text on screen or in the comparison.
  EXPECT_EQ(wnd->GetUi()->gameObject()->GetComponentInChildren<engine::InputField>(true)->value(), "");

  mgr->Back();
  Step();
  // Null here means that the window was destroyed, where OnClose and Cancel left it with the
  // manager. The old pointer must not be used again until Show assigns a new one.
  EXPECT_EQ(mgr->GetUI<GUILeaveMemberWindow>(), nullptr);
  wnd = Show<GUILeaveMemberWindow>();
  EXPECT_EQ(wnd->GetUi()->InputText(), "");
}

}  // namespace

namespace {

// --- Options window ------------------------------------------------------------------

class OptionsWindowTest : public SettingsWindowsTest {
 protected:
  // Null if the manager gives no window. Most tests chain straight through the result, so they
  // rely on the window being there.
  GUIGameOption* ShowOptions() {
    GUIGameOptionWindow* wnd = Show<GUIGameOptionWindow>();
    return wnd ? wnd->GetOption() : nullptr;
  }
  // A toggle has two child objects, and it counts as lit when On is active and Off is not. Both
  // active at once reads as not lit, and so does a missing toggle.
  static bool On(const engine::Ref<GUIMainOptionToggle>& t) {
    return t.Get() && t.Get()->On.Get()->activeSelf() && !t.Get()->Off.Get()->activeSelf();
  }
  // The same rule for the tab buttons, which have a type of their own.
  static bool OnBtn(const engine::Ref<GUIMainOptionBtn>& t) {
    return t.Get() && t.Get()->On.Get()->activeSelf() && !t.Get()->Off.Get()->activeSelf();
  }
  // The lit preset buttons: "H", "M", "L".
  static std::string Presets(const GUIGameDisplay* d) {
    // Joining the letters lets one comparison check all three buttons: two lit at once would give
    // "HM", none an empty string.
    return std::string(On(d->m_DisplayHigh) ? "H" : "") + (On(d->m_DisplayMiddle) ? "M" : "") +
           (On(d->m_DisplayLow) ? "L" : "");
  }
  // Writes straight into the applied settings, so the display test starts from values that match
  // the High preset whatever was stored before.
  static void StoreHigh() {
    GGameSetting::Values& s = GGameSetting::Current();
    s.m_Shadow = s.m_DOF = s.m_Blur = true;
    s.m_FrameRate = 0;
    s.m_OhterPlayerSimple = s.m_PowerSave = false;
    s.m_TextureQuality = s.m_ShaderQuality = 0;
  }
};

// Two sets of values are compared here: the page's own fields hold what is pending,
// GGameSetting::Current() what is applied.
TEST_F(OptionsWindowTest, PresetButtonsFollowThePendingValuesAndOnlyOkAppliesThem) {
  StoreHigh();
  GUIGameOption* option = ShowOptions();
  ASSERT_NE(option, nullptr);
  GUIGameDisplay* display = option->DisplayWnd.Get();
  EXPECT_EQ(Presets(display), "H");
  // One value off the preset is enough for no preset button to be lit, and putting it back lights
  // High again. The buttons are thus worked out from the values and do not remember the last
  // press.
  display->OffShadow();
  EXPECT_EQ(Presets(display), "");
  EXPECT_TRUE(On(display->m_OffShadow));
  EXPECT_FALSE(On(display->m_OnShadow));
  display->OnShadow();
  EXPECT_EQ(Presets(display), "H");

  display->DisplayMiddle();
  EXPECT_EQ(Presets(display), "M");
  EXPECT_TRUE(display->m_Shadow);
  EXPECT_FALSE(display->m_DOF);
  EXPECT_FALSE(display->m_Blur);
  EXPECT_EQ(display->m_FrameRate, 1);
  EXPECT_EQ(display->m_TextureQuality, 1);
  EXPECT_EQ(display->m_ShaderQuality, 2);
  // The shader's own toggle follows the number, not the name of the preset: Middle sets quality 2,
  // which lights the shader's Low.
  EXPECT_TRUE(On(display->m_ShaderLow));
  EXPECT_FALSE(On(display->m_ShaderHigh));
  EXPECT_EQ(GGameSetting::Current().m_FrameRate, 0);  // nothing applied yet

  display->DisplayLow();
  EXPECT_EQ(Presets(display), "L");
  display->OnOk();
  Step();
  // The manager still returns the window after OK; it is closed, not destroyed.
  EXPECT_TRUE(mgr->IsClosed(mgr->GetUI<GUIGameOptionWindow>()));
  const GGameSetting::Values& s = GGameSetting::Current();
  EXPECT_FALSE(s.m_Shadow);
  EXPECT_FALSE(s.m_DOF);
  EXPECT_EQ(s.m_FrameRate, 2);
  EXPECT_TRUE(s.m_OhterPlayerSimple);
  EXPECT_EQ(s.m_TextureQuality, 2);
  EXPECT_EQ(s.m_ShaderQuality, 3);

  // Leaving without OK drops the pending values: the next show reloads the settings.
  display = ShowOptions()->DisplayWnd.Get();
  // High is now pending over the stored Low, and closing through the manager skips OnOk.
  display->DisplayHigh();
  mgr->CloseUI<GUIGameOptionWindow>(false);
  Step();
  display = ShowOptions()->DisplayWnd.Get();
  EXPECT_EQ(Presets(display), "L");
  // 3 is the value Low stored; the pending High would have left 0.
  EXPECT_EQ(GGameSetting::Current().m_ShaderQuality, 3);
}

TEST_F(OptionsWindowTest, TabsShowOnePageTheSoundTabNoneAndTheLanguageTabOnlyANotice) {
  GUIGameOption* option = ShowOptions();
  auto shown = [&] {
    return std::string(option->DisplayWnd.Get()->gameObject()->activeSelf() ? "D" : "") +
           (option->PlayWnd.Get()->gameObject()->activeSelf() ? "P" : "") +
           (option->LanguageWnd.Get()->gameObject()->activeSelf() ? "L" : "") +
           (option->InfoWnd.Get()->gameObject()->activeSelf() ? "I" : "");
  };
  // Reads the tab buttons with the letters shown() uses for the pages, so "PP" means one page open
  // and its own tab lit.
  auto lit = [&] {
    return std::string(OnBtn(option->DisplayBtn) ? "D" : "") + (OnBtn(option->PlayBtn) ? "P" : "") +
           (OnBtn(option->LanguageBtn) ? "L" : "") + (OnBtn(option->InfoBtn) ? "I" : "");
  };
  EXPECT_EQ(shown(), "D");
  EXPECT_EQ(lit(), "D");
  option->OnPlayBtn();
  EXPECT_EQ(shown() + lit(), "PP");
  option->OnLanguageBtn();
  // The language tab changes neither page nor button: the play page stays and the notice comes on
  // top.
  EXPECT_EQ(shown() + lit(), "PP");
  EXPECT_EQ(BoxType(), MessageBoxType::Only_OK);
  EXPECT_EQ(BoxText(), "9001301");
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OnlyOK));
  option->OnSoundBtn();
  // Empty means that none of the four pages is open and none of their four buttons is lit. The
  // sound button has no letter here.
  EXPECT_EQ(shown() + lit(), "");
  option->OnInfoBtn();
  EXPECT_EQ(shown() + lit(), "II");

  option->OnClose();
  Step();
  GUIGameOptionWindow* wnd = mgr->GetUI<GUIGameOptionWindow>();
  ASSERT_NE(wnd, nullptr);
  EXPECT_TRUE(mgr->IsClosed(wnd));
  ShowOptions();
  mgr->Back();
  Step();
  // Back removes the window from the manager, while OnClose above left it there, closed.
  EXPECT_EQ(mgr->GetUI<GUIGameOptionWindow>(), nullptr);
}

// No OK is pressed in this test: unlike the display page, these handlers write to GGameSetting
// directly.
TEST_F(OptionsWindowTest, PlayTogglesApplyAtOnce) {
  GUIGamePlay* play = ShowOptions()->PlayWnd.Get();
  EXPECT_TRUE(On(play->m_BGMSound_On));
  play->OnBGMSound_Off();
  play->OnVibe_Off();
  EXPECT_FALSE(GGameSetting::Current().m_BGMSound);
  EXPECT_FALSE(GGameSetting::Current().m_Vibe);
  // The effect sound was not touched, so switching the music off must not carry it along.
  EXPECT_TRUE(GGameSetting::Current().m_EffectSound);
  EXPECT_TRUE(On(play->m_BGMSound_Off));
  EXPECT_FALSE(On(play->m_BGMSound_On));
  play->OnPushSetting();
  EXPECT_EQ(GDPCtrl::Get()->GetStateType(), eDPClassType::PushSetting);
}

TEST_F(OptionsWindowTest, ShowingSelectsTheStoredLanguageAndOnlyAButtonChangesTheTextLanguage) {
  struct Case {
    int stored;
    const char* selected;
    DPLocale kept;
  };
  // `stored` is the raw number in the settings, `kept` what GetLanguage returns once the page has
  // been shown. A value outside the list, -1, is not kept: it ends as English and EN_US, like 2.
  const Case cases[] = {
      {27, "Vietnamese", DPLocale::VI_VN}, {2, "English", DPLocale::EN_US}, {-1, "English", DPLocale::EN_US},
      {9, "Korean", DPLocale::KO_KR},      {36, "German", DPLocale::DE_DE}, {6, "Chinese", DPLocale::ZH_HK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    GGameSetting::Current().m_Language = static_cast<DPLocale>(c.stored);
    GUIGameLanguage* page = ShowOptions()->LanguageWnd.Get();
    const std::pair<const char*, const engine::Ref<GUIMainOptionToggle>*> toggles[] = {
        {"Korean", &page->m_Korean},   {"English", &page->m_English}, {"Chinese", &page->m_Chinese},
        {"German", &page->m_German},   {"Turkish", &page->m_Turkish}, {"Vietnamese", &page->m_Vietnamese}};
    // Goes through all six toggles, so a second lit one fails as well as a missing one. The name
    // is turned into a std::string because comparing two char pointers would compare addresses.
    for (const auto& [name, toggle] : toggles) EXPECT_EQ(On(*toggle), std::string(name) == c.selected) << name;
    EXPECT_EQ(GGameSetting::GetLanguage(), c.kept);
    // Closing makes the next ShowOptions a new show, which then reads the next case's stored
    // value.
    mgr->CloseUI<GUIGameOptionWindow>(false);
    Step();
  }

  // A button stores the locale, switches the texts and the window comes back.
  GLocalizeMgr* localize = GLocalizeMgr::Get();
  // The page is reached through its reference, since the language tab itself gives no more than a
  // notice.
  ShowOptions()->LanguageWnd.Get()->OnGerman();
  EXPECT_EQ(GGameSetting::GetLanguage(), DPLocale::DE_DE);
  // Stored locale and text language are two things: after the German button the setting is DE_DE
  // while the texts are in English.
  EXPECT_EQ(localize->GetCurrentLang(), DPLocale::EN_US);
  Step();
  GUIGameOptionWindow* again = mgr->GetUI<GUIGameOptionWindow>();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return again->IsVisible(); }));
}

TEST_F(OptionsWindowTest, TheInformationPageFollowsTheLoginKind) {
  GConnectStatus::Current().DpaCode = "DPA-0042";
  GUserDataMgr* user = GUserDataMgr::Get();
  // Noon leaves room on both sides: a shift of a few hours to local time would still give March 7.
  user->JoinDate = GDateTime::FromDateTime(engine::DateTime(2025, 3, 7, 12, 0, 0), GDateTime::Kind::Utc);
  auto player = std::make_shared<PlayerDispData>();
  player->Name = "Anna";
  player->Level = 42;
  player->Job = 1;
  player->PlayerId = 77;
  user->AddPlayerData(player);
  // Selection goes by PlayerId, so the record with 77 is added first; the name and level expected
  // below are its own.
  user->SetPlayerSelect(77);

  GUIGameInfo* info = ShowOptions()->InfoWnd.Get();
  auto shown = [](const engine::Ref<engine::GameObject>& go) { return go.Get()->activeSelf(); };
  // Guest: the guest mark, linking offered, no log-out.
  EXPECT_TRUE(shown(info->m_AccountType[0]));
  EXPECT_FALSE(shown(info->m_AccountType[1]));
  EXPECT_FALSE(shown(info->m_LogoutBtn));
  EXPECT_TRUE(shown(info->m_AccountConnectBtn));
  EXPECT_FALSE(shown(info->m_AbandonBtn));
  EXPECT_TRUE(shown(info->m_ServerChangeBtn));
  EXPECT_EQ(info->m_Label_GameVersionValue.Get()->m_LabelText, "A1.0.40082");
  // 2025, 3 and 7 put into the "{0}-{1}-{2}" text from TextRows, with no leading zeros.
  EXPECT_EQ(info->m_Label_JoinDayValue.Get()->m_LabelText, "2025-3-7");
  EXPECT_EQ(info->m_Label_Name.Get()->m_LabelText, "Anna");
  EXPECT_EQ(info->m_Label_UserLevel.Get()->m_LabelText, "42");
  EXPECT_EQ(info->m_Label_AccountIDValue.Get()->m_LabelText, "DPA-0042");
  info->OnCopyClipboard();
  EXPECT_EQ(engine::Clipboard::text(), "DPA-0042");
  info->OnAccountConnect();
  EXPECT_EQ(GDPCtrl::Get()->GetStateType(), eDPClassType::LinkAccount);

  // Facebook: its mark and log-out; linking is not offered and does nothing.
  m_plugin->config().loginType = 101;
  mgr->CloseUI<GUIGameOptionWindow>(false);
  Step();
  info = ShowOptions()->InfoWnd.Get();
  EXPECT_FALSE(shown(info->m_AccountType[0]));
  EXPECT_TRUE(shown(info->m_AccountType[1]));
  EXPECT_TRUE(shown(info->m_LogoutBtn));
  EXPECT_FALSE(shown(info->m_AccountConnectBtn));
  // Ends the LinkAccount command left from the guest part; otherwise the check for None below
  // would find that one.
  GDPCtrl::Get()->End();
  // The button is hidden, but the handler is called all the same: it has to refuse by itself.
  info->OnAccountConnect();
  EXPECT_EQ(GDPCtrl::Get()->GetStateType(), eDPClassType::None);

  // Log-out asks first; withdrawal warns and then opens its window.
  info->OnLogout();
  EXPECT_EQ(BoxText(), "9001057");
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::Cancel));
  // Cancel starts nothing, so the Logout state further down can come only from the second
  // question's OK.
  EXPECT_EQ(GDPCtrl::Get()->GetStateType(), eDPClassType::None);
  info->OnLogout();
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  EXPECT_EQ(GDPCtrl::Get()->GetStateType(), eDPClassType::Logout);
  info->OnAbandon();
  EXPECT_EQ(BoxText(), "9001063");
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  GUILeaveMemberWindow* leave = mgr->GetUI<GUILeaveMemberWindow>();
  ASSERT_NE(leave, nullptr);
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return leave->IsVisible(); }));
}

TEST_F(OptionsWindowTest, TheRescueMoveAimsAtTheNearestSpawnPointAndAlwaysCloses) {
  using V = engine::Vector3;
  struct Case {
    const char* name;
    std::vector<V> list;
    V expected;
  };
  // From the origin the "nearest" points lie 10, 5 and 6 away, as 3 and 4 give 5, so (3, 0, 4)
  // wins. Of two points at distance 5 the earlier one stays. A point 2e7 away is not taken, and
  // the answer is then zero, as for an empty list.
  const Case cases[] = {
      {"empty", {}, V::zero()},
      {"nearest", {{10, 0, 0}, {3, 0, 4}, {0, 0, -6}}, {3, 0, 4}},
      {"first of equals", {{0, 0, 5}, {5, 0, 0}}, {0, 0, 5}},
      {"far ones never", {{2e7f, 0, 0}}, V::zero()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GUIGameInfo::NearestSpawnLocation(c.list, V::zero()), c.expected);
  }
  GUIGameInfo* info = ShowOptions()->InfoWnd.Get();
  info->OnPositionRefresh();  // no avatar in the world: nothing to move
  Step();
  // The window closes even though there was no avatar to move.
  EXPECT_TRUE(mgr->IsClosed(mgr->GetUI<GUIGameOptionWindow>()));
}

}  // namespace
