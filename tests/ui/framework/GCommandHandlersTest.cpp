// The shortcut-command registry: the grammar, the case-blind lookup, typed
// arguments, duplicates, owners that go away, and the window manager's verbs.

#include <gtest/gtest.h>

#include "core/GFormat.h"
#include "core/ObjectArray.h"
#include "engine/GameObject.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "core/GCommandHandlers.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/lobby/GUICommand.h"
#include "ui/quest/GUIMissionMenuWindow.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/GUISocialMainWindow.h"
#include "ui/social/chat/GUIWindowChatWindow.h"
#include "ui/social/mail/GUIWindowMailWindow.h"
#include "ui/stage/adventure/GUIWindowAdventure.h"
#include "ui/stage/info/GUIInfoBookWindow.h"
#include "ui/stage/train/GUIWindowTrainMode.h"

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
    ASSERT_TRUE(mgr->LoadUI<GUIFadeWindow>()->IsSafe());
  }
  // Runs a verb and the fade it may start to its end.
  bool Invoke(const char* text) {
    const bool done = GCommandHandlers::Invoke(text);
    m_engine->StepSeconds(0.7f, 0.05f);
    return done;
  }
  // How a verb opened the window of class T, run to the end of its fade:
  // "faded" (behind the window manager's fade), "shown" (at once), "none" or
  // "refused" (the verb did not run).
  template <class T>
  std::string Opened(const char* text) {
    if (!GCommandHandlers::Invoke(text)) return "refused";
    std::string how = "none";
    for (int i = 0; i < 14; ++i) {
      T* wnd = mgr->GetUI<T>();
      if (how == "none" && wnd && (wnd->IsVisible() || mgr->IsShowPending(wnd))) how = mgr->IsFade() ? "faded" : "shown";
      m_engine->StepSeconds(0.05f, 0.05f);
    }
    return how;
  }
  // The page a menu window of class T shows, and the window closed again.
  template <class T>
  int Page() {
    T* wnd = mgr->GetUI<T>();
    const int page = wnd ? static_cast<int>(wnd->ShowIndex()) : -1;
    mgr->CloseUI<T>(false);
    return page;
  }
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
  EXPECT_EQ(Opened<GUISocialMainWindow>("Community_PvP"), "faded");
  EXPECT_EQ(Page<GUISocialMainWindow>(), 2);
  EXPECT_EQ(Opened<GUIInfoBookWindow>("MonsterBook"), "faded");
  EXPECT_EQ(Page<GUIInfoBookWindow>(), 0);
  EXPECT_EQ(Opened<GUIWindowTrainMode>("Train"), "faded");
  mgr->CloseUI<GUIWindowTrainMode>(false);
  // The card verbs fade to the card menu on their tabs.
  EXPECT_EQ(Opened<GUICardDeck_MainWindow>("card_awakening"), "faded");
  EXPECT_EQ(mgr->GetUI<GUICardDeck_MainWindow>()->ShowIndex(), GUIMenuWindow::eIndex::Third);
  // The mission verbs fade to the mission menu on their entries.
  EXPECT_EQ(Opened<GUIMissionMenuWindow>("Mission_Sequential"), "faded");
  EXPECT_EQ(Page<GUIMissionMenuWindow>(), 2);
  EXPECT_EQ(Opened<GUIWindowMailWindow>("Mail"), "faded");

  EXPECT_EQ(Opened<GUIWindowAdventure>("Show_AdventureWindow 1"), "refused");  // too few arguments
  EXPECT_EQ(mgr->GetUI<GUIWindowAdventure>(), nullptr);
  EXPECT_EQ(Opened<GUIWindowAdventure>("Show_AdventureWindow 1 KO_KR text 2.5"), "faded");
  EXPECT_TRUE(mgr->IsVisible<GUIWindowAdventure>());
  EXPECT_TRUE(Invoke("Close_Test"));
  EXPECT_FALSE(mgr->IsVisible<GUIWindowAdventure>());
  EXPECT_EQ(Opened<GUIWindowChatWindow>("Chatting"), "shown");
  EXPECT_FALSE(Invoke("Ranking_Fame"));  // a window id no verb bears
}

// The verbs that reach a window of another folder open it without a word.
TEST_F(GUICommandTest, VerbsThatOpenAWindowOfAnotherFolderLogNoWarning) {
  m_console->Clear();
  EXPECT_EQ(Opened<GUISocialMainWindow>("Party"), "faded");
  EXPECT_EQ(Page<GUISocialMainWindow>(), 0);
  EXPECT_EQ(Opened<GUISocialMainWindow>("Friend"), "faded");
  EXPECT_EQ(Page<GUISocialMainWindow>(), 1);
  EXPECT_EQ(Opened<GUISocialMainWindow>("Community_PvP"), "faded");
  EXPECT_EQ(Opened<GUIInfoBookWindow>("MonsterBook"), "faded");
  EXPECT_EQ(Opened<GUIWindowTrainMode>("Train"), "faded");
  EXPECT_EQ(Opened<GUIWindowAdventure>("Show_AdventureWindow 1 KO_KR text 2.5"), "faded");
  EXPECT_EQ(Opened<GUIWindowChatWindow>("Chatting"), "shown");
  for (const char* window : {"GUISocialMainWindow", "GUIInfoBookWindow", "GUIWindowTrainMode", "GUIWindowAdventure",
                             "GUIWindowChatWindow"})
    EXPECT_FALSE(m_console->Contains(engine::LogLevel::Warning, window)) << window;
}

}  // namespace
