// The command controller: one current command, the table of 30 commands, and
// what executing, ending and initialising again do.

#include "account/CommandTest.h"
#include "account/GDP_EnterHub.h"

namespace {

using accounttest::CommandTest;

TEST_F(CommandTest, InitRegistersACommandPerTypeAndMakesNoneCurrent) {
  // The types number the commands from 0 without a gap, and Max, one past the last, has none. A
  // type added to the enum without a registered command makes this loop fail.
  for (int32_t t = 0; t < static_cast<int32_t>(eDPClassType::Max); ++t)
    EXPECT_NE(Ctrl().GetClass(static_cast<eDPClassType>(t)), nullptr) << t;
  EXPECT_EQ(Ctrl().GetClass(eDPClassType::Max), nullptr);
  EXPECT_EQ(Ctrl().GetStateType(), eDPClassType::None);
  EXPECT_NE(Ctrl().GetClassAs<GDP_EnterHub>(eDPClassType::EnterHub), nullptr);
}

TEST_F(CommandTest, ExecutingEndsTheCurrentCommandAndUnknownTypesChangeNothing) {
  Exec(eDPClassType::Banner);
  GDPClassType* banner = Ctrl().GetState();
  // 30 is the first number past the table of 30 commands; the others lie further out or below it.
  // The type must be checked before the current command is ended, or a bad number would leave the
  // controller without one.
  for (int32_t bad : {30, 31, -1, 1000}) {
    Exec(static_cast<eDPClassType>(bad));
    EXPECT_EQ(Ctrl().GetState(), banner) << bad;
    EXPECT_EQ(Ctrl().GetStateType(), eDPClassType::Banner) << bad;
  }
  Ctrl().End();
  EXPECT_EQ(Ctrl().GetStateType(), eDPClassType::None);
  EXPECT_EQ(Ctrl().GetPreviousStateType(), eDPClassType::Banner);
  EXPECT_EQ(Ctrl().GetPreviousState(), banner);
}

TEST_F(CommandTest, ExecutingTheCurrentTypeAgainAsksTheSdkAgain) {
  Exec(eDPClassType::EnterHub);
  GDPClassType* first = Ctrl().GetState();
  Exec(eDPClassType::EnterHub);
  // The same object is used again, yet its request goes out a second time: being current already
  // is no reason to skip a command.
  EXPECT_EQ(Ctrl().GetState(), first);
  EXPECT_EQ(ArgsOf("enterHub").size(), 2u);
}

TEST_F(CommandTest, AnAnswerReachesTheCommandThatAskedAfterAnotherBecameCurrent) {
  Exec(eDPClassType::EnterHub);
  Ctrl().End();  // the answer is still on its way
  Step();
  // The answer is tied to the command that asked, not to the current one. EnterHub goes on to
  // UserInfo even though End() had left no command current.
  EXPECT_EQ(Ctrl().GetStateType(), eDPClassType::UserInfo);
}

TEST_F(CommandTest, InitAgainMakesFreshCommandsAndKeepsThePreviousType) {
  Exec(eDPClassType::Logout);
  // Used for comparing addresses only. Init() replaces the commands, so a pointer taken before it
  // should not be followed afterwards.
  GDPClassType* oldLogout = Ctrl().GetClass(eDPClassType::Logout);
  Ctrl().Init();
  EXPECT_EQ(Ctrl().GetStateType(), eDPClassType::None);
  // The previous type lives on as a plain value, while the previous command is gone with the old
  // set. Code that asks for the previous state after an Init() has to expect null next to a valid
  // type.
  EXPECT_EQ(Ctrl().GetPreviousStateType(), eDPClassType::Logout);
  EXPECT_EQ(Ctrl().GetPreviousState(), nullptr);
  EXPECT_NE(Ctrl().GetClass(eDPClassType::Logout), nullptr);
  EXPECT_NE(Ctrl().GetClass(eDPClassType::Logout), oldLogout);
}

TEST_F(CommandTest, BeforeInitNothingExecutes) {
  RestartEngine();
  // With the plugin class named, the SDK could be reached. That no call arrives is therefore due
  // to the controller having no commands yet.
  DPAccountSettings::Get()->pluginClassName = accounttest::kPluginClass;
  m_plugin->ClearCalls();
  Exec(eDPClassType::EnterHub);
  EXPECT_EQ(Ctrl().GetState(), nullptr);
  EXPECT_TRUE(m_plugin->calls().empty());
}

TEST_F(CommandTest, TheLocaleIsKoreanWhateverTheSdkIsTold) {
  Ctrl().SetLocale(DPLocale::EN_US);
  EXPECT_EQ(ArgsOf("setLocale"), std::vector<std::string>{"[ \"114\" ]"});
  // SetLocale passes 114 on to the SDK, but GetLocale does not read it back and answers KO_KR
  // regardless. The country below behaves the other way and returns what was set.
  EXPECT_EQ(Ctrl().GetLocale(), DPLocale::KO_KR);
  Ctrl().SetCountry(DPCountry::Japan);
  EXPECT_EQ(Ctrl().GetCountry(), DPCountry::Japan);
  EXPECT_EQ(Ctrl().GetLoginType(), DPLoginType::DPLoginTypeGuest);
  Ctrl().ShowWebView("커뮤니티", "https://community.example/board");
  EXPECT_EQ(ArgsOf("showWeb").size(), 1u);
}

}  // namespace
