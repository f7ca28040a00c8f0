// The chat window against the stand-in game server: its channels and "new"
// marks, the party and guild overlays, the input's defaults (the whisper's
// "name/"), emoticons, a line in each channel, other players' markup shown as
// text; the small chat view's 5 seconds and its hide button's 60 on fixed
// frame steps; the input blocker.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "masterdata/types/Type_Chat.h"
#include "masterdata/types/Type_ChatEmoticon.h"
#include "net/KavraEngine.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/social/GChatMgr.h"
#include "player/social/GChatTipSystem.h"
#include "player/social/GPartyMgr.h"
#include "startup/GPathUtil.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WireWaits.h"
#include "ui/social/SocialWindowsFixture.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/chat/GChatBlock.h"
#include "ui/social/chat/GChatBlock_MessageBuilder.h"
#include "ui/social/chat/GChatInputBlocker.h"
#include "ui/social/chat/GChatViewTypeSimple.h"
#include "ui/social/chat/GChatWindow.h"
#include "ui/social/chat/GChat_ButtonGroup.h"
#include "ui/social/chat/GChat_EmoticonGroup.h"
#include "ui/social/chat/GChat_TypeButtonEvent.h"
#include "ui/social/chat/GUIWindowChatWindow.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

namespace {

using Op = OperationCode;
constexpr int16_t kChat = static_cast<int16_t>(Op::CHAT_MESSAGE);

std::string ChatRows() {
  std::string sql = socialtest::UIStringRows({{210022, 3}, {210030, 0}, {210031, 0}});
  sql += R"SQL(
    INSERT OR REPLACE INTO "Lang_ContentString_Kor" VALUES (2000001, '일반'), (2000002, '귓속말'), (2000003, '파티'),
      (2000004, '길드'), (2000005, '전투'), (2000006, '시스템'), (2100001, '웃음');
  )SQL";
  return sql;
}

// A window holding only the small chat view, as the field and battle windows do.
class ChatViewHost : public GUIWindow {
 public:
  void onCreate() override {
    m_listPrefabPath = {GPathUtil::Get()->BuildUIPath("Chat_SmallWindow")};
    GUIWindow::onCreate();
  }
};

std::string LineJson(Type_Chat type, const std::string& message, const std::string& chatter, uint64_t id = 9) {
  boost::json::object o{{"ChatType", static_cast<int>(type)}, {"Message", message}, {"Chatter", chatter},
                        {"ChattterId", id}};
  return boost::json::serialize(o);
}

class ChatWindowsTest : public socialtest::SocialWindowsTest {
 protected:
  void SetUp() override {
    me.data.GuildId = 5;
    SetUpSocial({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                 "masterdata/quest_spell_reward_store.sql"},
                ChatRows());
    // The server hands every line back to its speaker as it does to the
    // others; a whisper to "Nobody" finds no such player.
    m_game.Script(kChat, [](const testsupport::ServerFrame& f) {
      const boost::json::object req = boost::json::parse(f.body).as_object();
      const auto type = static_cast<Type_Chat>(req.at("ChatType").as_int64());
      const std::string message(req.at("Message").as_string());
      if (type == Type_Chat::Whisper) {
        const std::string to(req.at("Chatter").as_string());
        if (to == "Nobody")
          return std::vector<testsupport::ServerReply>{
              {kChat, static_cast<int16_t>(ErrorCode::Chat_NoExistPlayer), "{}"}};
        return std::vector<testsupport::ServerReply>{{kChat, 0, LineJson(type, message, to)}};
      }
      return std::vector<testsupport::ServerReply>{{kChat, 0, LineJson(type, message, "나", 77)}};
    });
    chat = GChatMgr::Get();
    GChatTipSystem::Get()->Dispose();  // no tips between the lines under test
  }
  GChatWindow* Open() {
    GUIWindowChatWindow* wnd = mgr->ShowUI<GUIWindowChatWindow>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    Step(2);
    return wnd->Chat();
  }
  // A line pushed by the server, stepped until the chat model has it.
  void Push(Type_Chat type, const std::string& message, const std::string& chatter) {
    const int before = chat->GetMessageLogCount();
    ASSERT_TRUE(m_game.Send(kChat, 0, LineJson(type, message, chatter)));
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return chat->GetMessageLogCount() > before; }));
    Step(2);
  }
  // Types and sends. When `answered`, steps frames of no game time until the
  // server holds `serverFrames` chat requests (a line goes as it is sent, not
  // a while later), then until the answer came back, then two frames;
  // otherwise a second of frames, so that a line sent a while after the send
  // is written too. Then until the server holds all the client wrote: a
  // request that did not go by then is not on its way.
  void Type(GChatWindow* w, const std::string& text, size_t serverFrames, bool answered = true) {
    const int before = chat->GetMessageLogCount();
    w->InputTextField->SetValue(text);
    w->OnSend();
    if (answered) {
      EXPECT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return m_game.Bodies(kChat).size() >= serverFrames; }));
      EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return chat->GetMessageLogCount() > before; }));
    }
    Step(answered ? 2 : 30);
    EXPECT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  }
  // The messages the window lists now, as their blocks draw them.
  std::vector<std::string> Listed(GChatWindow* w) {
    std::vector<std::string> out;
    for (const NDChatReponse& line : w->list) out.push_back(line.Message);
    return out;
  }
  // The message text drawn by the block of the list's row showing `message`.
  std::string Drawn(GChatWindow* w, const std::string& message) {
    for (int i = 0; engine::GameObject* row = w->ScrollView->GetItem(i); ++i) {
      auto* block = row->GetComponent<GChatBlock>();
      if (!block || !row->activeInHierarchy() || block->m_Data.Message != message) continue;
      GChatBlock_MessageBuilder* b = block->TextBuilder.Get();
      return b && b->PresetLabel ? b->PresetLabel->GetText() : "<no label>";
    }
    return "<no row>";
  }
  static bool Lit(GChat_TypeButtonEvent* b) { return b->On->activeSelf() && !b->Off->activeSelf(); }
  static bool Marked(GChat_TypeButtonEvent* b) { return b->Mark->activeSelf(); }

  GChatMgr* chat = nullptr;
};

TEST_F(ChatWindowsTest, ChannelButtonsLightTheChannelAndMarkOthersWithNewLines) {
  GChatWindow* w = Open();
  ASSERT_NE(w, nullptr);
  GChat_ButtonGroup& buttons = *w->FilterButtonGroup;
  EXPECT_TRUE(Lit(buttons.Local.Get()));
  EXPECT_FALSE(Lit(buttons.Whisper.Get()));
  EXPECT_TRUE(w->InputTextField->isSelected());

  // The local channel shows local, party, guild and battle lines, and whispers.
  Push(Type_Chat::Party, "파티 말", "Ann");
  Push(Type_Chat::Whisper, "귓말", "Bob");
  EXPECT_EQ(Listed(w), (std::vector<std::string>{"파티 말", "귓말"}));
  EXPECT_TRUE(Marked(buttons.Whisper.Get()));
  EXPECT_FALSE(Marked(buttons.Local.Get()));

  w->OnWhisper();
  Step();  // the list follows at the frame's end
  EXPECT_TRUE(Lit(buttons.Whisper.Get()));
  EXPECT_FALSE(Lit(buttons.Local.Get()));
  EXPECT_FALSE(Marked(buttons.Whisper.Get()));
  EXPECT_EQ(Listed(w), (std::vector<std::string>{"귓말"}));
  // A guild line while whispers are shown: not listed, its button marked.
  Push(Type_Chat::Guild, "길드 말", "Cy");
  EXPECT_EQ(Listed(w), (std::vector<std::string>{"귓말"}));
  EXPECT_TRUE(Marked(buttons.Guild.Get()));
  // The guild channel clears it.
  w->OnGuild();
  Step();
  EXPECT_TRUE(Lit(buttons.Guild.Get()));
  EXPECT_FALSE(Marked(buttons.Guild.Get()));
  EXPECT_EQ(Listed(w), (std::vector<std::string>{"귓말", "길드 말"}));

  // Without a party the party button does nothing; its overlay offers the box.
  EXPECT_TRUE(buttons.PartyOff->activeSelf());
  EXPECT_FALSE(buttons.GuildOff->activeSelf());
  w->OnParty();
  EXPECT_EQ(chat->GetChatShowType(), Type_Chat::Guild);
  w->OnPartyReject();
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, "210030");
  EXPECT_TRUE(boxes->GetOpenBox()->Box().onlyOkShown);
  boxes->Press(GMessageBoxButton::OnlyOK);
  w->OnGuildReject();
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, "210031");
  boxes->Press(GMessageBoxButton::OnlyOK);

  // Closing keeps the channel; reopening lists it again at the newest line.
  w->OnEnd();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowChatWindow>());
  Push(Type_Chat::Guild, "닫힌 뒤", "Cy");
  EXPECT_TRUE(chat->GetNewMark(Type_Chat::Guild));  // not seen while closed
  w = Open();
  EXPECT_TRUE(Lit(w->FilterButtonGroup->Guild.Get()));
  EXPECT_FALSE(Marked(w->FilterButtonGroup->Guild.Get()));
  EXPECT_EQ(Listed(w), (std::vector<std::string>{"귓말", "길드 말", "닫힌 뒤"}));
  // The back key closes it too.
  EXPECT_TRUE(mgr->GetUI<GUIWindowChatWindow>()->onBack());
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowChatWindow>());
}

TEST_F(ChatWindowsTest, TheWhisperChannelSendsOnlyNameSlashTextAndOffersTheLastNameAgain) {
  GChatWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->OnWhisper();
  EXPECT_EQ(w->InputTextField->value(), "");
  EXPECT_EQ(w->InputTextField->label->text(), GChatInputBase::kWhisperHint);

  Type(w, "Bob/안녕", 1);
  ASSERT_EQ(m_game.Bodies(kChat).size(), 1u);
  const boost::json::object sent = boost::json::parse(m_game.Bodies(kChat)[0]).as_object();
  EXPECT_EQ(sent.at("ChatType").as_int64(), 2);
  EXPECT_EQ(sent.at("Chatter").as_string(), "Bob");
  EXPECT_EQ(sent.at("Message").as_string(), "안녕");
  EXPECT_EQ(w->InputTextField->value(), "Bob/");
  EXPECT_EQ(Listed(w), (std::vector<std::string>{"안녕"}));

  // Without "/" nothing goes, nor does an emoticon; the input starts over all the same.
  Type(w, "그냥 말", 1, false);
  w->GetComponentInChildren<GChat_EmoticonGroup>(true)->OnEmotionClick(Type_ChatEmoticon::Smile);
  ASSERT_TRUE(testsupport::SettleSent(*m_engine, m_game, 30));  // a second
  EXPECT_EQ(m_game.Bodies(kChat).size(), 1u);
  EXPECT_EQ(w->InputTextField->value(), "Bob/");

  // Elsewhere the input empties.
  w->OnLocal();
  EXPECT_EQ(w->InputTextField->value(), "");
  EXPECT_EQ(w->InputTextField->label->text(), "");
}

TEST_F(ChatWindowsTest, EmoticonsGoAtOnceOnTheChannelAndFoldThePanel) {
  GChatWindow* w = Open();
  ASSERT_NE(w, nullptr);
  auto* panel = w->GetComponentInChildren<GChat_EmoticonGroup>(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->ButtonsGroup->activeSelf());
  panel->OnFoldSwitch();
  EXPECT_TRUE(panel->ButtonsGroup->activeSelf());
  panel->OnEmotionClick(Type_ChatEmoticon::Smile);
  EXPECT_FALSE(panel->ButtonsGroup->activeSelf());
  EXPECT_TRUE(WaitStillFor(Op::CHAT_MESSAGE, 1));  // at once: no game time passes
  panel->OnEmotionClick(Type_ChatEmoticon::Max);  // no row: nothing is sent
  testsupport::StepUntil(*m_engine, [&] { return chat->GetMessageLogCount() > 0; });
  ASSERT_TRUE(testsupport::SettleSent(*m_engine, m_game, 30));  // a second
  ASSERT_EQ(m_game.Bodies(kChat).size(), 1u);
  EXPECT_EQ(boost::json::parse(m_game.Bodies(kChat)[0]).at("Message").as_string(), "<웃음>");
  EXPECT_EQ(Listed(w), (std::vector<std::string>{"<웃음>"}));
}

TEST_F(ChatWindowsTest, ALineInEachChannelReachesTheWindowAndOtherPlayersMarkupStaysText) {
  // A party with Ann, as the server announces it.
  auto party = std::make_shared<NDGroupUpdate>();
  party->LeaderId = static_cast<uint32_t>(me.objectId);
  party->Members = {NDGroupMemberInfo{.Name = "나", .PlayerId = static_cast<uint32_t>(me.objectId)},
                    NDGroupMemberInfo{.Name = "Ann", .PlayerId = 88}};
  GPartyMgr::Get()->Recv_GroupUpdate(party);
  GChatWindow* w = Open();
  ASSERT_NE(w, nullptr);
  struct Case {
    void (GChatWindow::*button)();
    Type_Chat channel;
    const char* typed;
    const char* line;  // the message the channel then lists last
  };
  const std::vector<Case> cases = {
      {&GChatWindow::OnLocal, Type_Chat::Normal, "모두 안녕", "모두 안녕"},
      {&GChatWindow::OnWhisper, Type_Chat::Whisper, "Bob/비밀", "비밀"},
      {&GChatWindow::OnParty, Type_Chat::Party, "파티 안녕", "파티 안녕"},
      {&GChatWindow::OnGuild, Type_Chat::Guild, "길드 안녕", "길드 안녕"},
  };
  size_t frames = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    (w->*c.button)();
    ASSERT_EQ(chat->GetChatShowType(), c.channel);
    Type(w, c.typed, ++frames);
    ASSERT_EQ(m_game.Bodies(kChat).size(), frames);
    EXPECT_EQ(boost::json::parse(m_game.Bodies(kChat).back()).at("ChatType").as_int64(), static_cast<int>(c.channel));
    ASSERT_FALSE(w->list.empty());
    EXPECT_EQ(w->list.back().Message, c.line);
    EXPECT_EQ(w->list.back().ChatType, static_cast<int>(c.channel));
  }
  // System: the server's refusal of a whisper to nobody.
  w->OnWhisper();
  Type(w, "Nobody/여보세요", ++frames);
  w->OnSystem();
  Step();
  ASSERT_FALSE(w->list.empty());
  EXPECT_EQ(w->list.back().ChatType, static_cast<int>(Type_Chat::System));
  EXPECT_EQ(w->list.back().Message, "System Error. ErrorCode[1700]");
  // Battle: a line the client composes (the fireball's burn on the own avatar).
  w->OnBattle();
  chat->OnBattleAuraMessage(1001, 2001);
  Step(2);
  ASSERT_FALSE(w->list.empty());
  EXPECT_EQ(w->list.back().ChatType, static_cast<int>(Type_Chat::Battle));
  EXPECT_NE(w->list.back().Message.find("[-]"), std::string::npos);  // its colours stay
  EXPECT_EQ(Drawn(w, w->list.back().Message), w->list.back().Message);

  // Another player's markup is drawn as text.
  w->OnLocal();
  Push(Type_Chat::Normal, "[ff0000]빨강[-]", "[00ff00]Eve");
  EXPECT_EQ(Drawn(w, "[ff0000]빨강[-]"), GChatMgr::EscapeMarkup("[ff0000]빨강[-]"));
  EXPECT_NE(Drawn(w, "[ff0000]빨강[-]"), "[ff0000]빨강[-]");
}

TEST_F(ChatWindowsTest, TheSmallViewShowsPassingLinesFiveSecondsAndItsHideButtonStartsSixty) {
  ChatViewHost* host = mgr->ShowUI<ChatViewHost>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return host->IsVisible(); }));
  GChatViewTypeSimple* view = host->GetChildWnd<GChatViewTypeSimple>();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->m_ChatBlock.size(), 3u);
  EXPECT_FALSE(view->IsBlockShown());
  EXPECT_FALSE(view->ChatOpenGroup->activeSelf());  // not a combat field
  constexpr float kStep = 0.1f;
  auto stepSeconds = [&](float s) { m_engine->StepSeconds(s, kStep); };
  auto line = [&](Type_Chat type, const std::string& text) {
    NDChatReponse l;
    l.ChatType = static_cast<int32_t>(type);
    l.Message = text;
    chat->OnChatMessage(l);
  };
  auto blockText = [&](size_t i) {
    GChatBlock* b = view->m_ChatBlock[i].Get();
    return b->TextBuilder->gameObject()->activeSelf() ? b->m_Data.Message : std::string("<hidden>");
  };

  // Two lines: the newest in block 0, the surplus block hidden; shown 5 s.
  line(Type_Chat::Normal, "하나");
  line(Type_Chat::Party, "둘");
  EXPECT_TRUE(view->IsBlockShown());
  EXPECT_EQ(blockText(0), "둘");
  EXPECT_EQ(blockText(1), "하나");
  EXPECT_EQ(blockText(2), "<hidden>");
  stepSeconds(4.8f);
  EXPECT_TRUE(view->IsBlockShown());
  EXPECT_TRUE(view->m_ChatBlock[0]->gameObject()->activeSelf());
  stepSeconds(0.4f);
  EXPECT_FALSE(view->IsBlockShown());
  EXPECT_FALSE(view->m_ChatBlock[0]->gameObject()->activeSelf());
  EXPECT_FALSE(view->m_ChatBlock[0]->TextBuilder->PresetLabel);  // its widgets went back

  // A line the channel does not show neither refreshes nor shows the view.
  chat->SetChatShowType(Type_Chat::Guild);
  stepSeconds(5.2f);
  ASSERT_FALSE(view->IsBlockShown());
  line(Type_Chat::Normal, "셋");
  EXPECT_FALSE(view->IsBlockShown());
  EXPECT_EQ(view->m_ChatBlock[0]->m_Data.Message, "둘");
  chat->SetChatShowType(Type_Chat::Normal);
  stepSeconds(5.2f);

  // The hide button: hidden at once, its timer runs 60 s; a passing line shows 5 s again.
  line(Type_Chat::Normal, "넷");
  stepSeconds(1.0f);
  ASSERT_TRUE(view->IsBlockShown());
  view->OnHideTimer();
  EXPECT_FALSE(view->IsBlockShown());
  EXPECT_FLOAT_EQ(view->m_Timer.GetCheckTime(), 60.0f);
  stepSeconds(59.8f);
  EXPECT_TRUE(view->m_Timer.IsStart());
  EXPECT_FALSE(view->IsBlockShown());
  stepSeconds(0.4f);
  EXPECT_FALSE(view->m_Timer.IsStart());
  EXPECT_FALSE(view->IsBlockShown());
  line(Type_Chat::Normal, "다섯");
  EXPECT_TRUE(view->IsBlockShown());
  EXPECT_FLOAT_EQ(view->m_Timer.GetCheckTime(), 5.0f);

  // Closed with its host: no more lines reach it.
  mgr->CloseUI<ChatViewHost>(false);
  Step(2);
  line(Type_Chat::Normal, "여섯");
  EXPECT_EQ(view->m_ChatBlock[0]->m_Data.Message, "다섯");
}

TEST_F(ChatWindowsTest, TheInputBlockerHidesItsInputWhileTheChatWindowIsOpen) {
  engine::GameObject* input = engine::GameObject::Create("OtherInput");
  engine::GameObject* holder = engine::GameObject::Create("Blocker");
  holder->AddComponent<GChatInputBlocker>()->Input.Reset(input);
  input->SetActive(false);
  Step();
  EXPECT_TRUE(input->activeSelf());  // no chat window at all
  Open();
  Step();
  EXPECT_FALSE(input->activeSelf());
  mgr->CloseUI<GUIWindowChatWindow>(false);
  Step(2);
  EXPECT_TRUE(input->activeSelf());
}

}  // namespace
