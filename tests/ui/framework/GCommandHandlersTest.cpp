// The shortcut-command registry: the grammar, the case-blind lookup, typed
// arguments, duplicates, owners that go away, and the window manager's verbs.

#include <gtest/gtest.h>

#include "core/GFormat.h"
#include "core/GSeams.h"
#include "engine/GameObject.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "core/GCommandHandlers.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/lobby/GUICommand.h"
#include "ui/quest/GUIMissionMenuWindow.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/mail/GUIWindowMailWindow.h"

using GCommandHandlerSystem::GCommandTable;
using GCommandHandlerSystem::Verb;

// The test's enumeration outside the file's unnamed namespace: its name
// functions (EnumName, ToString), defined for every enumeration, need no use here.
namespace gcommandhandlers_test {

#define G_SIDE_VALUES(X) X(Left, 0) X(Right, 1)
G_ENUM(Side, int32_t, G_SIDE_VALUES)
G_ENUM_TABLE(Side, G_SIDE_VALUES)

}  // namespace gcommandhandlers_test

namespace {

using gcommandhandlers_test::Side;

// An owner whose verbs note what they received.
class Owner : public engine::Behaviour {
 public:
  static const GCommandTable<Owner>& CommandTable() {
    static const GCommandTable<Owner> table = {Verb("Ping", "no arguments", &Owner::Ping),
                                               Verb("Typed", "int, side, text, float", &Owner::Typed),
                                               Verb("PingTwice", "a prefix of Ping", &Owner::Ping)};
    return table;
  }
  void Ping() { calls.push_back("Ping"); }
  void Typed(int32_t n, Side side, std::string text, float f) {
    calls.push_back(GFormat::Format("Typed {0} {1} [{2}] {3}", n, static_cast<int>(side), text, f));
  }
  std::vector<std::string> calls;
};

// The windows the verbs reach by class name: those that opened behind the
// window manager's fade (with their page), and those shown at once.
struct Windows : GWindowSeam {
  std::vector<std::string> faded, shown, closed;
  void ShowWindow(std::string_view w, const ObjectArray& p) override {
    if (!GUIMgr::Get()->IsFade()) {
      shown.emplace_back(w);
      return;
    }
    std::string entry(w);
    if (!p.empty()) entry.append(" ").append(std::to_string(std::any_cast<int32_t>(p[0])));
    faded.push_back(std::move(entry));
  }
  void CloseWindow(std::string_view w) override { closed.emplace_back(w); }
};

class GCommandHandlersTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
    GCommandHandlers::RegisterCommandHandlers(owner);
  }
  Owner* owner = nullptr;
};

TEST_F(GCommandHandlersTest, TheGrammarSplitsOnSpacesAndHonoursQuotes) {
  using W = std::vector<std::string>;
  const std::pair<const char*, W> cases[] = {
      {"", W{}},
      {"   ", W{}},
      {"  Ping   a  b  ", W{"Ping", "a", "b"}},
      {"a\tb c", W{"a\tb", "c"}},                     // only the space separates
      {"\"two words\" x", W{"two words", "x"}},
      {"\"\" x", W{"", "x"}},                         // an empty quoted word
      {"\"quoted\"next word", W{"quoted", "next", "word"}},
      {"mid\"dle x", W{"mid\"dle", "x"}},             // a quote inside a word
      {"a \"open rest", W{"a", "\"open rest"}},       // unclosed: the rest, quote kept
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(GCommandHandlers::ParseCommand(text), words) << text;
}

TEST_F(GCommandHandlersTest, InvokeFindsTheVerbInAnyCaseAndConvertsItsArguments) {
  struct Case {
    const char* text;
    bool result;
    const char* call;  // nullptr: nothing called
  };
  const Case cases[] = {
      {"Ping", true, "Ping"},
      {"PING", true, "Ping"},
      {"ping extra words", true, "Ping"},
      {"  \"ping\"  ", true, "Ping"},
      {"\"ping", false, nullptr},
      {"", false, nullptr},
      {"Pong", false, nullptr},
      {"Typed 7 Right \"a b\" 0.5", true, "Typed 7 1 [a b] 0.5"},
      {"typed 7 Right x 0.5 beyond", true, "Typed 7 1 [x] 0.5"},
      {"Typed 7 Right x", false, nullptr},       // a missing argument
      {"Typed seven Right x 0.5", false, nullptr},  // not an integer
      {"Typed 7 right x 0.5", false, nullptr},   // enumeration names count case
      {"Typed 7 1 x 0.5", false, nullptr},       // nor numbers
      {"Typed 7 Left x half", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    owner->calls.clear();
    EXPECT_EQ(GCommandHandlers::Invoke(c.text), c.result);
    if (c.call)
      EXPECT_EQ(owner->calls, std::vector<std::string>{c.call});
    else
      EXPECT_TRUE(owner->calls.empty());
  }
  EXPECT_TRUE(m_console->lines().empty());  // the registry itself says nothing
}

TEST_F(GCommandHandlersTest, DuplicatesPrefixesAndOwnersThatGoAway) {
  GCommandHandlers::RegisterCommandHandlers(owner);  // every verb twice
  EXPECT_EQ(GCommandHandlers::Handlers().size(), 6u);
  EXPECT_TRUE(GCommandHandlers::Invoke("Ping"));
  EXPECT_EQ(owner->calls.size(), 1u);  // the first handler only

  const auto matching = GCommandHandlers::FindMatchingCommands("pi");
  ASSERT_EQ(matching.size(), 4u);
  EXPECT_EQ(matching[0]->CommandName(), "Ping");
  EXPECT_EQ(matching[1]->CommandName(), "PingTwice");
  EXPECT_EQ(matching[0]->Description(), "no arguments");
  EXPECT_EQ(matching[0]->Type(), "Owner");
  EXPECT_EQ(GCommandHandlers::GetCommandHandler(""), nullptr);

  // Another owner's verbs stay when one is unregistered.
  auto* other = engine::GameObject::Create("Other")->AddComponent<Owner>();
  GCommandHandlers::RegisterCommandHandlers(other);
  GCommandHandlers::UnregisterGCommandHandlers(owner);
  EXPECT_EQ(GCommandHandlers::Handlers().size(), 3u);
  EXPECT_TRUE(GCommandHandlers::Invoke("Ping"));
  EXPECT_EQ(other->calls.size(), 1u);

  // A handler whose owner was destroyed stays listed; calling it does nothing.
  const auto handler = GCommandHandlers::GetCommandHandler("ping");
  engine::Object::DestroyImmediate(other->gameObject());
  EXPECT_EQ(GCommandHandlers::Handlers().size(), 3u);
  EXPECT_TRUE(GCommandHandlers::Invoke("Ping"));  // it ran, though nothing was there to run
  EXPECT_FALSE(handler->_Invoke({}));
  GCommandHandlers::UnregisterGCommandHandlers(other);  // a gone owner matches nothing
  EXPECT_EQ(GCommandHandlers::Handlers().size(), 3u);
}

class GUICommandTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    GSeams::Bind(GSeams::Borrow<GWindowSeam>(windows));
    ASSERT_TRUE(mgr->LoadUI<GUIFadeWindow>()->IsSafe());
  }
  // Runs a verb and the fade it may start to its end.
  bool Invoke(const char* text) {
    const bool done = GCommandHandlers::Invoke(text);
    m_engine->StepSeconds(0.7f, 0.05f);
    return done;
  }
  Windows windows;
};

TEST_F(GUICommandTest, TheWindowManagerRegistersTheFortyFiveVerbsInOrder) {
  const auto handlers = GCommandHandlers::Handlers();
  ASSERT_EQ(handlers.size(), 45u);
  EXPECT_EQ(handlers.front()->CommandName(), "Show_AdventureWindow");
  EXPECT_EQ(handlers.front()->Description(), "모험 윈도우 열기");
  EXPECT_EQ(handlers.back()->CommandName(), "Chatting");
  EXPECT_EQ(handlers[0]->Parameters().size(), 4u);
  EXPECT_EQ(handlers[0]->ObjectReference(), mgr->GetComponent<GUICommand>());
}

TEST_F(GUICommandTest, VerbsOpenTheirWindowsWithTheirPages) {
  const std::pair<const char*, const char*> fades[] = {
      {"Community_PvP", "GUISocialMainWindow 2"},
      {"MonsterBook", "GUIInfoBookWindow 0"},       {"Train", "GUIWindowTrainMode"},
  };
  for (const auto& [verb, window] : fades) {
    windows.faded.clear();
    EXPECT_TRUE(Invoke(verb));
    EXPECT_EQ(windows.faded, std::vector<std::string>{window}) << verb;
  }
  // The card menu exists: the card verbs fade to it on their tabs.
  windows.faded.clear();
  EXPECT_TRUE(Invoke("card_awakening"));
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_MainWindow>(); }));
  EXPECT_EQ(mgr->GetUI<GUICardDeck_MainWindow>()->ShowIndex(), GUIMenuWindow::eIndex::Third);
  EXPECT_TRUE(windows.faded.empty());
  // The mission menu exists: the mission verbs fade to it on their entries.
  windows.faded.clear();
  EXPECT_TRUE(Invoke("Mission_Sequential"));
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIMissionMenuWindow>(); }));
  EXPECT_EQ(mgr->GetUI<GUIMissionMenuWindow>()->ShowIndex(), GUIMenuWindow::eIndex::Third);
  EXPECT_TRUE(windows.faded.empty());
  mgr->CloseUI<GUIMissionMenuWindow>(false);
  // The mailbox exists: the verb fades to it, not to a name.
  windows.faded.clear();
  EXPECT_TRUE(Invoke("Mail"));
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIWindowMailWindow>(); }));
  EXPECT_TRUE(windows.faded.empty());

  windows.faded.clear();
  EXPECT_FALSE(Invoke("Show_AdventureWindow 1"));  // too few arguments
  EXPECT_TRUE(windows.faded.empty());
  EXPECT_TRUE(Invoke("Show_AdventureWindow 1 KO_KR text 2.5"));
  EXPECT_EQ(windows.faded, std::vector<std::string>{"GUIWindowAdventure"});
  EXPECT_TRUE(Invoke("Close_Test"));
  EXPECT_TRUE(Invoke("Chatting"));
  EXPECT_EQ(windows.closed, std::vector<std::string>{"GUIWindowAdventure"});
  EXPECT_EQ(windows.shown, std::vector<std::string>{"GUIWindowChatWindow"});
  EXPECT_FALSE(Invoke("Ranking_Fame"));  // a window id no verb bears
}

// The verbs that reach a window of another folder by its class name open it
// without a word: the windows are there.
TEST_F(GUICommandTest, VerbsThatOpenAWindowByItsNameLogNoWarning) {
  m_console->Clear();
  for (const char* verb :
       {"Party", "Friend", "Community_PvP", "MonsterBook", "Train", "Show_AdventureWindow 1 KO_KR text 2.5"})
    EXPECT_TRUE(Invoke(verb)) << verb;
  EXPECT_TRUE(Invoke("Chatting"));
  EXPECT_EQ(windows.faded.size(), 6u);
  EXPECT_EQ(windows.shown, std::vector<std::string>{"GUIWindowChatWindow"});
  for (const char* window : {"GUISocialMainWindow", "GUIInfoBookWindow", "GUIWindowTrainMode", "GUIWindowAdventure",
                             "GUIWindowChatWindow"})
    EXPECT_FALSE(m_console->Contains(engine::LogLevel::Warning, window)) << window;
}

}  // namespace
