// The mail windows against the stand-in game server and the client's own mail
// reply handlers: the four tabs, unread marks, the reading pane, expiry, the
// delete rule, the fit rule of attachments, the single take, the take-all
// walk and its summary, and the writing tab's recipient, free mail and price
// rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/MainThreadQueue.h"
#include "engine/Transform.h"
#include "engine/widgets/InputField.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/KavraEngine.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "player/social/GGuildMgr.h"
#include "player/social/GMailMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/WireWaits.h"
#include "support/UITest.h"
#include "ui/social/SocialWindowsFixture.h"
#include "support/WorldFixture.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/mail/GUIMailRecvGuide.h"
#include "ui/social/mail/GUIMailScrollViewControl.h"
#include "ui/social/mail/GUIMailSenderList.h"
#include "ui/social/mail/GUIMailWindow.h"
#include "ui/social/mail/GUIRecvMail.h"
#include "ui/social/mail/GUISendMail.h"
#include "ui/social/mail/GUISendMailLeftMenu.h"
#include "ui/social/mail/GUIWindowMailWindow.h"
#include "ui/widgets/GUIGiftMailSlot.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

namespace {

using Op = OperationCode;

std::string TextRows() {
  const std::map<int, int> args = {{15, 0},     {9001207, 0}, {9001301, 0}, {180001, 0}, {180002, 0}, {180003, 0},
                                   {180006, 2}, {180009, 0},  {180021, 1},  {180022, 0}, {180023, 0}, {180028, 0},
                                   {180029, 0}, {180030, 0},  {180031, 0},  {180033, 0}, {180034, 0}, {180035, 0},
                                   {180036, 0}, {180037, 0},  {180040, 1},  {180042, 1}, {180043, 1}, {180044, 0},
                                   {180045, 0}, {180046, 0},  {180055, 2},  {100208, 2}};
  std::string sql = socialtest::UIStringRows(args);
  // The mail forms of two kinds; 7 (an account-mail kind) has none.
  sql += R"SQL(
    DELETE FROM "System_MailForm";
    INSERT INTO "System_MailForm" VALUES (1, 12, 'Mon_Level', 7791001, 7791002, 7791003),
                                         (2, 1, 'Mon_Att', 7791001, 7791004, 7791003);
    INSERT INTO "Lang_ContentString_Kor" VALUES (7791001, '운영자'), (7791002, '레벨 보상'), (7791003, '{0} {1}개'),
                                                (7791004, '출석 보상');
    INSERT INTO "Item" ("ID", "ItemDevName", "Category", "ItemType", "Stackable") VALUES
      (14001, 'Goods', 14, 33, 1), (14002, 'Ring', 3, 9, 0);
  )SQL";
  return sql;
}

// A mail as the server sends it.
std::string MailJson(int64_t id, int type, int item, int count, int gold, bool taken = false, bool read = false,
                     const std::string& extra = "") {
  return "{\"EntityId\":" + std::to_string(id) + ",\"MailType\":" + std::to_string(type) +
         ",\"ItemId\":" + std::to_string(item) + ",\"ItemCount\":" + std::to_string(count) +
         ",\"Gold\":" + std::to_string(gold) + ",\"IsTaken\":" + (taken ? "true" : "false") +
         ",\"IsRead\":" + (read ? "true" : "false") + extra + "}";
}

class MailWindowsTest : public socialtest::SocialWindowsTest {
 protected:
  void SetUp() override {
    me.data.Gold = 1000;
    SetUpSocial({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                 "masterdata/content_items.sql", "masterdata/quest_spell_reward_store.sql",
                 "masterdata/guild_mission_holystone.sql"},
                TextRows());
    GItemMgr::Get()->SetInventorySlot({}, {0, 50, 50, 50, 50, 50});
    // Reads and deletes are answered as the server does: the id comes back
    // (once the gate lets it).
    for (Op op : {Op::MAIL_MARK_READ, Op::MAIL_DELETE})
      m_game.Script(static_cast<int16_t>(op), [gate = m_gate, op](const testsupport::ServerFrame& f) {
        gate->Pass();
        return std::vector<testsupport::ServerReply>{{static_cast<int16_t>(op), 0, f.body}};
      });
  }
  void TearDown() override {
    m_gate->Release();
    SocialWindowsTest::TearDown();
  }
  void ServeMailbox(const std::vector<std::string>& mails, int freeUsed = 0) {
    std::string body = "{\"Mails\":[";
    for (size_t i = 0; i < mails.size(); ++i) body += (i ? "," : "") + mails[i];
    body += "],\"FreeSendMailCount\":" + std::to_string(freeUsed) + ",\"FreeGuildSendMailCount\":0}";
    m_game.Script(static_cast<int16_t>(Op::MAIL_LIST), {{static_cast<int16_t>(Op::MAIL_LIST), 0, body}});
  }
  GUIMailWindow* Open() {
    GUIWindowMailWindow* wnd = mgr->ShowUI<GUIWindowMailWindow>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    GUIMailWindow* mail = wnd->Mail();
    // The mailbox's answer opens the gift tab.
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mail->GiftMail->gameObject()->activeSelf(); }));
    Step(2);
    return mail;
  }
  // Steps until the server holds `n` requests of that kind, then three frames;
  // their answers need not have been handled by then (a test that needs an
  // answer waits for what it brings about). With no count, for a request that
  // should not come, the three frames, then a wait until the server holds all
  // the client wrote by then.
  std::vector<std::string> Sent(Op op, size_t n = 0) {
    testsupport::StepUntil(*m_engine, [&] { return m_game.Bodies(static_cast<int16_t>(op)).size() >= n; });
    Step(3);
    if (n == 0) {
      EXPECT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
    }
    return m_game.Bodies(static_cast<int16_t>(op));
  }
  void Dismiss() {
    while (auto* box = boxes->GetOpenBox())
      boxes->Press(box->Box().onlyOkShown ? GMessageBoxButton::OnlyOK : GMessageBoxButton::Cancel);
  }
  static bool Active(const engine::GameObject* go) { return go && go->activeSelf(); }
  template <class T>
  static bool Active(const engine::Ref<T>& r) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return r && r->activeSelf();
    else return r && r->gameObject()->activeSelf();
  }
  static std::string Text(const engine::Ref<GUIKavraFont>& l) { return l ? l->GetText() : "<none>"; }
  // The gift rows that show a mail, by mail id.
  static GUIGiftMailSlot* Row(GUIMailScrollViewControl* list, int64_t id) {
    for (GUIGiftMailSlot* r : list->m_ScrollView->gameObject()->GetComponentsInChildren<GUIGiftMailSlot>(false))
      if (r->GetMail() && r->GetMail()->EntityId == id) return r;
    return nullptr;
  }

  // While held, the server keeps its answers to reads and deletes (its
  // reading thread waits, 10 s at most) until they are released.
  struct Gate {
    void Hold() {
      std::lock_guard lock(mutex);
      held = true;
    }
    void Release() {
      {
        std::lock_guard lock(mutex);
        held = false;
      }
      opened.notify_all();
    }
    void Pass() {
      std::unique_lock lock(mutex);
      opened.wait_for(lock, std::chrono::seconds(10), [this] { return !held; });
    }
    std::mutex mutex;
    std::condition_variable opened;
    bool held = false;
  };
  std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();

  // A server whose answers to the takes, read marks and deletions of a walk
  // come `late` seconds of game time after the requests, each take's with the
  // avatar's gold after it (a letter's gold: 100 times its id). The request
  // `held` (its op code and body) is kept unanswered; it is returned once the
  // walk has ended without it, the rest of the walk answered.
  //
  // Each round waits for the walk's next take or deletion with the clock
  // standing, however long the request takes to arrive, then steps `late`
  // seconds and answers what came: every answer is handled `late` seconds of
  // game time after its request left. A letter's read mark leaves before the
  // take or deletion it goes with (the connection keeps their order), so it is
  // in by then and answered with it.
  std::optional<testsupport::ServerFrame> AnswerLate(GUIMailScrollViewControl* tab, float late,
                                                     std::optional<std::pair<Op, std::string>> held = {}) {
    for (Op op : {Op::MAIL_TAKE_ITEM, Op::MAIL_MARK_READ, Op::MAIL_DELETE})
      m_game.Script(static_cast<int16_t>(op), std::vector<testsupport::ServerReply>{});
    auto owed = [this] {
      std::vector<testsupport::ServerFrame> out;
      for (testsupport::ServerFrame& f : m_game.Messages()) {
        const auto op = static_cast<Op>(f.opCode);
        if (op == Op::MAIL_TAKE_ITEM || op == Op::MAIL_MARK_READ || op == Op::MAIL_DELETE) out.push_back(std::move(f));
      }
      return out;
    };
    auto walkSteps = [this] { return Count(Op::MAIL_TAKE_ITEM) + Count(Op::MAIL_DELETE); };
    std::optional<testsupport::ServerFrame> kept;
    size_t answered = 0;
    size_t walked = 0;
    for (int round = 0; round < 30 && tab->IsTakingAll(); ++round) {
      if (kept) {
        // The walk waits for the answer held back: its own wait ends it.
        EXPECT_TRUE(StepUntil([&] { return !tab->IsTakingAll(); },
                              static_cast<int>(GUIMailScrollViewControl::kAnswerTimeout * 30) + 2));
        break;
      }
      // The walk's next request.
      EXPECT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return walkSteps() > walked || !tab->IsTakingAll(); }));
      if (!tab->IsTakingAll()) break;
      walked = walkSteps();
      StepSeconds(late);
      const std::vector<testsupport::ServerFrame> frames = owed();
      for (; answered < frames.size(); ++answered) {
        const testsupport::ServerFrame& f = frames[answered];
        if (held && f.opCode == static_cast<int16_t>(held->first) && f.body == held->second) {
          kept = f;
          continue;
        }
        EXPECT_TRUE(m_game.Send(f.opCode, 0, f.body));
        if (f.opCode == static_cast<int16_t>(Op::MAIL_TAKE_ITEM)) {
          m_serverGold += 100 * static_cast<int32_t>(std::stoll(f.body.substr(f.body.find(':') + 1)));
          EXPECT_TRUE(m_game.Send(static_cast<int16_t>(Op::UPDATE_OBJECT), 0, GoldUpdate()));
        }
      }
    }
    EXPECT_FALSE(tab->IsTakingAll());
    return kept;
  }
  std::string GoldUpdate() const {
    return R"({"Objects":{")" + std::to_string(me.objectId) + R"(":{"Gold":)" + std::to_string(m_serverGold) + "}}}";
  }
  int32_t m_serverGold = 1000;  // the avatar's gold as the server holds it
};

TEST_F(MailWindowsTest, TheMailboxOpensOnTheGiftTabOnceTheMailboxArrivesWithUnreadMarksPerTab) {
  // Kinds 12 and 6 are gift mail, 1 and 7 account mail, 11 friend mail.
  ServeMailbox({MailJson(1, 12, 3001, 1, 0), MailJson(2, 6, 0, 0, 0, false, true), MailJson(3, 1, 0, 0, 50, false, true),
                MailJson(4, 11, 0, 0, 0, false, true, ",\"SenderName\":\"친구\",\"Body\":\"[b]안녕\"")});
  GUIMailWindow* mail = Open();
  EXPECT_EQ(Sent(Op::MAIL_LIST, 1).size(), 1u);
  EXPECT_EQ(mail->m_Category, 1);
  auto* gift = static_cast<GUIMailScrollViewControl*>(mail->GiftMail.Get());
  EXPECT_EQ(Text(gift->TitleLabel), "180001180006 2 300");
  // The first mail is shown and, being unread, marked read.
  ASSERT_TRUE(mail->RecvMail->m_Data);
  EXPECT_EQ(mail->RecvMail->m_Data->EntityId, 1);
  EXPECT_EQ(Sent(Op::MAIL_MARK_READ, 1)[0], R"({"MailId":1})");
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [] { return GMailMgr::Get()->GetMailByMailId(1)->IsRead; }));
  GUIMailButtonController* tabs = mail->ButtonController.Get();
  EXPECT_TRUE(Active(tabs->buttons[0]));
  EXPECT_FALSE(Active(tabs->newIcons[0]));  // every gift mail read now
  // A mail without expiry: the row and the pane say so.
  GUIGiftMailSlot* row = Row(gift, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->ExpireTimeLeft), "180009");
  EXPECT_EQ(Text(row->MainLabel), "레벨 보상");
  EXPECT_EQ(Text(row->PlayerId), "운영자");
  EXPECT_EQ(Text(mail->RecvMail->SubLabel), "180040 180009");
  EXPECT_EQ(Text(mail->RecvMail->MainLabel), "영웅의 검 1개");  // the form's text with the item and count

  // The friend tab: the writer, the body with its markup made inert, Delete and Reply.
  mail->OnFriendMail();
  Step(2);
  EXPECT_EQ(Text(mail->RecvMail->PlayerId), "친구");
  EXPECT_NE(Text(mail->RecvMail->MainLabel), "[b]안녕");
  auto& buttons = mail->RecvMail->RecvButtonController->Buttons;
  EXPECT_TRUE(Active(buttons[0]));
  EXPECT_FALSE(Active(buttons[1]));
  EXPECT_TRUE(Active(buttons[2]));

  // An unknown tab changes nothing.
  mail->SwitchMenu(9);
  EXPECT_EQ(mail->m_Category, 3);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "not support mailcategory type"));
}

// The read's answer refills the gift list in place, whichever frame it comes
// on after the list was first filled in the frame its tab was shown (the
// answer is held until then, and handled in the next frame): every row stays
// on its own mail, in the list's order.
TEST_F(MailWindowsTest, TheListRefilledByAReadKeepsEveryRowOnItsMailWhicheverFrameTheAnswerComesOn) {
  size_t reads = 0;
  for (int frames : {0, 1, 2, 3, 5, 10, 20, 40}) {
    SCOPED_TRACE(frames);
    ServeMailbox({MailJson(1, 12, 3001, 1, 0), MailJson(2, 12, 0, 0, 30, false, true),
                  MailJson(3, 6, 0, 0, 40, false, true)});
    m_gate->Hold();
    GUIWindowMailWindow* wnd = mgr->ShowUI<GUIWindowMailWindow>();
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    GUIMailWindow* mail = wnd->Mail();
    auto* gift = static_cast<GUIMailScrollViewControl*>(mail->GiftMail.Get());
    // Returns in the frame the mailbox's answer filled the list.
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return gift->gameObject()->activeSelf(); }));
    ASSERT_TRUE(m_game.WaitForMessages(static_cast<int16_t>(Op::MAIL_MARK_READ), ++reads));
    Step(frames);
    m_gate->Release();
    m_engine->mainThreadQueue()->WaitForWork(std::chrono::seconds(5));
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return GMailMgr::Get()->GetMailByMailId(1)->IsRead; }));
    Step(2);
    std::vector<GUIGiftMailSlot*> rows;
    for (GUIGiftMailSlot* r : gift->m_ScrollView->gameObject()->GetComponentsInChildren<GUIGiftMailSlot>(false))
      if (r->GetMail()) rows.push_back(r);
    ASSERT_EQ(rows.size(), 3u);
    std::sort(rows.begin(), rows.end(), [](GUIGiftMailSlot* a, GUIGiftMailSlot* b) {
      return a->transform()->position().y > b->transform()->position().y;
    });
    const std::vector<GMailMessage> listed = GMailMgr::Get()->GetMailList(Type_MailAccount::CharacterMail);
    ASSERT_EQ(listed.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(rows[i]->GetMail()->EntityId, listed[i].EntityId);  // top to bottom in the list's order
      if (i > 0) {
        EXPECT_LT(rows[i]->transform()->position().y, rows[i - 1]->transform()->position().y);
      }
    }
    mgr->CloseUI<GUIWindowMailWindow>(true);  // the next round makes the window anew
    Step(2);
  }
}

TEST_F(MailWindowsTest, AnEmptyTabShowsItsGuidesAndAKindWithoutFormSaysSo) {
  ServeMailbox({MailJson(7, 7, 0, 0, 10, false, true)});
  GUIMailWindow* mail = Open();
  auto* gift = static_cast<GUIMailScrollViewControl*>(mail->GiftMail.Get());
  EXPECT_TRUE(Active(gift->NoMailGuide));
  EXPECT_TRUE(Active(gift->m_AllRecvBtnBlocker));
  EXPECT_TRUE(Active(mail->RecvMail->NoneGroup));
  mail->OnAccountMail();
  Step(2);
  auto* account = static_cast<GUIMailScrollViewControl*>(mail->AccountMail.Get());
  EXPECT_FALSE(Active(account->NoMailGuide));
  EXPECT_FALSE(Active(account->m_AllRecvBtnBlocker));
  EXPECT_EQ(Text(Row(account, 7)->MainLabel), "[T]ErrorData - Mail");
  EXPECT_EQ(Text(mail->RecvMail->MainLabel), "[T]ErrorData");
}

TEST_F(MailWindowsTest, AMailWithAnUntakenAttachmentCannotBeDeletedAndADeletionShowsTheNextMail) {
  ServeMailbox({MailJson(1, 12, 0, 0, 30, false, true), MailJson(2, 12, 0, 0, 0, false, false)});
  GUIMailWindow* mail = Open();
  GUIRecvMail* pane = mail->RecvMail.Get();
  ASSERT_EQ(pane->m_Data->EntityId, 1);
  pane->OnDelete();
  EXPECT_EQ(BoxText(), "180030");
  Dismiss();
  EXPECT_TRUE(Sent(Op::MAIL_DELETE).empty());

  auto* gift = static_cast<GUIMailScrollViewControl*>(mail->GiftMail.Get());
  Row(gift, 2)->ClickAction();
  ASSERT_EQ(pane->m_Data->EntityId, 2);
  pane->OnDelete();
  ASSERT_EQ(Sent(Op::MAIL_DELETE, 1)[0], R"({"MailId":2})");
  // The answer removes it and shows the first remaining mail.
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [] { return GMailMgr::Get()->GetMailByMailId(2) == nullptr; }));
  ASSERT_TRUE(pane->m_Data);
  EXPECT_EQ(pane->m_Data->EntityId, 1);
}

TEST_F(MailWindowsTest, TheTitlesCountFollowsATakeADeletionAndANewMail) {
  ServeMailbox({MailJson(1, 12, 0, 0, 30, false, true)});
  m_game.Script(static_cast<int16_t>(Op::MAIL_TAKE_ITEM), [](const testsupport::ServerFrame& f) {
    return std::vector<testsupport::ServerReply>{{static_cast<int16_t>(Op::MAIL_TAKE_ITEM), 0, f.body}};
  });
  GUIMailWindow* mail = Open();
  auto* gift = static_cast<GUIMailScrollViewControl*>(mail->GiftMail.Get());
  EXPECT_EQ(Text(gift->TitleLabel), "180001180006 1 300");
  mail->RecvMail->OnAttach();
  ASSERT_EQ(Sent(Op::MAIL_TAKE_ITEM, 1).size(), 1u);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return BoxText() == "180028"; }));
  EXPECT_EQ(Text(gift->TitleLabel), "180001180006 1 300");
  boxes->Press(GMessageBoxButton::OK);  // delete the emptied mail
  ASSERT_EQ(Sent(Op::MAIL_DELETE, 1).size(), 1u);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return GMailMgr::Get()->GetMailByMailId(1) == nullptr; }));
  EXPECT_EQ(Text(gift->TitleLabel), "180001180006 0 300");
  // A new mail arrives with the server's next mailbox.
  ASSERT_TRUE(m_game.Send(static_cast<int16_t>(Op::MAIL_LIST), 0,
                          "{\"Mails\":[" + MailJson(2, 12, 0, 0, 10) + "],\"FreeSendMailCount\":0,"
                          "\"FreeGuildSendMailCount\":0}"));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return GMailMgr::Get()->GetMailByMailId(2) != nullptr; }));
  EXPECT_EQ(Text(gift->TitleLabel), "180001180006 1 300");
}

TEST_F(MailWindowsTest, TheFitRule) {
  GItemMgr* items = GItemMgr::Get();
  auto held = std::make_shared<GItemData>();
  held->ObjectId = 900;
  held->TableId = 10001;  // a stackable potion held in the bag
  held->Slot = 1;
  items->CreateItem(held);
  struct Case {
    int32_t item;
    int32_t freeSlots;
    bool fits;
  };
  for (const Case& c : {Case{14001, 0, true}, Case{14002, 1, true}, Case{14002, 0, false}, Case{10001, 0, true},
                        Case{10004, 0, false}, Case{10004, 1, true}}) {
    SCOPED_TRACE(c.item);
    const DBC_Item* row = DBC_Item::GetById(c.item);
    ASSERT_NE(row, nullptr);
    const auto tab = static_cast<size_t>(GItemMgr::InvenTab(row));
    std::vector<int32_t> maxima(6, 50);
    maxima[tab] = items->GetCurContentTypeCurCount(GItemMgr::InvenTab(row)) + c.freeSlots;
    items->SetInventorySlot({}, maxima);
    EXPECT_EQ(GUIMailScrollViewControl::FitsInventory(*row), c.fits);
  }
}

TEST_F(MailWindowsTest, ASingleTakeChecksFitBeforeTakenAndAsksForAccountMail) {
  ServeMailbox({MailJson(1, 12, 14002, 1, 0, true, true), MailJson(2, 1, 3001, 1, 0, false, true),
                MailJson(3, 12, 0, 0, 0, false, true)});
  m_game.Script(static_cast<int16_t>(Op::MAIL_TAKE_ITEM), [](const testsupport::ServerFrame& f) {
    return std::vector<testsupport::ServerReply>{{static_cast<int16_t>(Op::MAIL_TAKE_ITEM), 0, f.body}};
  });
  GUIMailWindow* mail = Open();
  GUIRecvMail* pane = mail->RecvMail.Get();
  GItemMgr::Get()->SetInventorySlot({}, {0, 0, 0, 0, 0, 0});
  pane->OnAttach();  // taken, and would not fit now: the fit comes first
  EXPECT_EQ(BoxText(), "180029");
  Dismiss();
  GItemMgr::Get()->SetInventorySlot({}, {0, 50, 50, 50, 50, 50});
  pane->OnAttach();
  EXPECT_EQ(BoxText(), "180044");
  Dismiss();
  static_cast<GUIMailScrollViewControl*>(mail->GiftMail.Get())->m_ClickAction(GMailMgr::Get()->GetMailByMailId(3));
  pane->OnAttach();
  EXPECT_EQ(BoxText(), "[T]Item is null");
  Dismiss();
  EXPECT_TRUE(Sent(Op::MAIL_TAKE_ITEM).empty());

  mail->OnAccountMail();
  Step(2);
  ASSERT_EQ(pane->m_Data->EntityId, 2);
  pane->OnAttach();
  EXPECT_EQ(BoxText(), "180033");
  boxes->Press(GMessageBoxButton::OK);
  EXPECT_EQ(Sent(Op::MAIL_TAKE_ITEM, 1)[0], R"({"MailId":2})");
  // The answer shows the mail taken and offers to delete it.
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return BoxText() == "180028"; }));
  EXPECT_TRUE(pane->m_Data->IsTaken);
  boxes->Press(GMessageBoxButton::OK);
  EXPECT_EQ(Sent(Op::MAIL_DELETE, 1)[0], R"({"MailId":2})");
}

TEST_F(MailWindowsTest, TakeAllTakesWhatFitsMovesPastARefusalAndEndsWhenAnAnswerDoesNotCome) {
  // 1 and 2 are taken; the server refuses 3 (its answer names the mail) and 4
  // (without a body); 5 has nothing; 6 gets no answer. Each refused mail is
  // asked for once.
  ServeMailbox({MailJson(1, 12, 10001, 2, 0), MailJson(2, 12, 0, 0, 40), MailJson(3, 12, 10004, 1, 0),
                MailJson(4, 12, 0, 0, 30), MailJson(5, 12, 0, 0, 0), MailJson(6, 12, 10005, 1, 0)});
  m_game.Script(static_cast<int16_t>(Op::MAIL_TAKE_ITEM), [](const testsupport::ServerFrame& f) {
    const auto take = static_cast<int16_t>(Op::MAIL_TAKE_ITEM);
    if (f.body == R"({"MailId":3})") return std::vector<testsupport::ServerReply>{{take, 703, f.body}};
    if (f.body == R"({"MailId":4})") return std::vector<testsupport::ServerReply>{{take, 703, ""}};
    if (f.body == R"({"MailId":6})") return std::vector<testsupport::ServerReply>{};
    return std::vector<testsupport::ServerReply>{{take, 0, f.body}};
  });
  GUIMailWindow* mail = Open();
  auto* gift = static_cast<GUIMailScrollViewControl*>(mail->GiftMail.Get());
  gift->OnAllRecvMailItem();
  // The take of 6 starts the walk's wait; the clock stands until the server has it.
  ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return Count(Op::MAIL_TAKE_ITEM) >= 5; }));
  Step(5, 0.2f);  // a second take of a refused mail would have gone out by now
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  const std::vector<std::string> takes = {R"({"MailId":1})", R"({"MailId":2})", R"({"MailId":3})",
                                          R"({"MailId":4})", R"({"MailId":6})"};
  EXPECT_EQ(Bodies(Op::MAIL_TAKE_ITEM), takes);
  // The deletions went out before the take of 3: the server has them.
  EXPECT_EQ(Bodies(Op::MAIL_DELETE), (std::vector<std::string>{R"({"MailId":1})", R"({"MailId":2})"}));
  EXPECT_TRUE(gift->IsTakingAll());  // waiting for 6
  EXPECT_EQ(BoxText(), "");          // the pane asks nothing during the walk
  Step(25, 0.2f);                    // 6 s
  EXPECT_TRUE(gift->IsTakingAll());
  Step(25, 0.2f);  // past 10 s
  EXPECT_FALSE(gift->IsTakingAll());
  EXPECT_FALSE(GMailMgr::Get()->IsTakeAction());
  // The summary: what was taken, some mail left behind.
  auto* guide = mgr->GetUI<GUIWindowMailRecvGuide>();
  ASSERT_TRUE(guide && testsupport::StepUntil(*m_engine, [&] { return guide->IsVisible(); }));
  GUIMailRecvGuide* part = guide->GetChildWnd<GUIMailRecvGuide>();
  EXPECT_EQ(part->m_Data, (std::vector<GUIMailRecvGuide::GMailItem>{{10001, 2}, {1, 40}}));
  EXPECT_TRUE(part->m_IsInvenLack);
  EXPECT_EQ(part->m_Slots.size(), 2u);
  part->OnClose();
  EXPECT_EQ(BoxText(), "180031");
  Dismiss();
  EXPECT_EQ(GMailMgr::Get()->GetMailList(Type_MailAccount::CharacterMail).size(), 4u);
  // Neither the give-up nor its summary asks again for a letter left untaken.
  ASSERT_TRUE(testsupport::SettleSent(*m_engine, m_game));
  EXPECT_EQ(Bodies(Op::MAIL_TAKE_ITEM), takes);
}

// Each exchange of the walk waits for its own answer: with every answer
// 6 s late, a take and its deletion together take longer than one wait.
TEST_F(MailWindowsTest, TakeAllOverThreeLettersWhoseAnswersComeLateTakesDeletesAndReadMarksEach) {
  ServeMailbox({MailJson(1, 12, 0, 0, 100), MailJson(2, 12, 0, 0, 200), MailJson(3, 12, 0, 0, 300)});
  GUIMailWindow* mail = Open();
  auto* gift = static_cast<GUIMailScrollViewControl*>(mail->GiftMail.Get());
  EXPECT_FALSE(Active(gift->m_AllRecvBtnBlocker));
  gift->OnAllRecvMailItem();
  EXPECT_FALSE(AnswerLate(gift, 6.0f));
  const std::vector<std::string> each = {R"({"MailId":1})", R"({"MailId":2})", R"({"MailId":3})"};
  EXPECT_EQ(Bodies(Op::MAIL_TAKE_ITEM), each);
  EXPECT_EQ(Bodies(Op::MAIL_DELETE), each);
  std::vector<std::string> reads = Bodies(Op::MAIL_MARK_READ);
  std::sort(reads.begin(), reads.end());
  reads.erase(std::unique(reads.begin(), reads.end()), reads.end());
  EXPECT_EQ(reads, each);
  ASSERT_TRUE(
      testsupport::StepUntil(*m_engine, [&] { return GMailMgr::Get()->MailCount() == 0 && me.data.Gold == 1600; }));
  EXPECT_TRUE(Active(gift->m_AllRecvBtnBlocker)) << "nothing is left to take: the button is blocked";
  auto* guide = mgr->GetUI<GUIWindowMailRecvGuide>();
  // Shown, and past its show's start: the summary holds what it tells.
  ASSERT_TRUE(guide &&
              testsupport::StepUntil(*m_engine, [&] { return guide->IsVisible() && !mgr->IsShowPending(guide); }));
  GUIMailRecvGuide* part = guide->GetChildWnd<GUIMailRecvGuide>();
  EXPECT_EQ(part->m_Data, (std::vector<GUIMailRecvGuide::GMailItem>{{1, 600}}));
  EXPECT_FALSE(part->m_IsInvenLack);
  part->OnClose();
  EXPECT_EQ(BoxText(), "");  // nothing was left
}

// The walk gives up on an answer that does not come within its wait. What it
// tells is true: a letter whose take was answered counts as taken while its
// deletion is owed; the letter whose take is owed and those after it may
// still be taken, so none is said to be left, and with nothing taken the walk
// ends without a word. The answer that comes afterwards still reaches the tab
// and the bag, and opens no summary.
struct LateAnswer {
  const char* name;
  OperationCode held;  // the request answered only after the walk gave up
  const char* heldBody;
  std::vector<GUIMailRecvGuide::GMailItem> summary;  // empty: none is shown
  size_t mailsAfter;  // in the tab once the late answer came
  int32_t goldAfter;
  const char* boxAfter;  // the reading pane's question after a late take: delete the letter it shows, now taken
};

class MailTakeAllPastItsWaitTest : public MailWindowsTest, public ::testing::WithParamInterface<LateAnswer> {};

TEST_P(MailTakeAllPastItsWaitTest, EndsTheWalkTruthfullyAndTheLateAnswerStillUpdatesTheTabAndTheBag) {
  const LateAnswer& c = GetParam();
  ServeMailbox({MailJson(1, 12, 0, 0, 100), MailJson(2, 12, 0, 0, 200), MailJson(3, 12, 0, 0, 300)});
  GUIMailWindow* mail = Open();
  auto* gift = static_cast<GUIMailScrollViewControl*>(mail->GiftMail.Get());
  gift->OnAllRecvMailItem();
  const std::optional<testsupport::ServerFrame> held =
      AnswerLate(gift, 6.0f, std::pair<Op, std::string>{c.held, c.heldBody});
  ASSERT_TRUE(held);
  auto summaryShown = [this] {
    auto* guide = mgr->GetUI<GUIWindowMailRecvGuide>();
    return guide && guide->IsVisible();
  };
  if (c.summary.empty()) {
    Step(10);
    EXPECT_FALSE(summaryShown());
    EXPECT_EQ(BoxText(), "");
  } else {
    ASSERT_TRUE(testsupport::StepUntil(
        *m_engine, [&] { return summaryShown() && !mgr->IsShowPending(mgr->GetUI<GUIWindowMailRecvGuide>()); }));
    GUIMailRecvGuide* part = mgr->GetUI<GUIWindowMailRecvGuide>()->GetChildWnd<GUIMailRecvGuide>();
    EXPECT_EQ(part->m_Data, c.summary);
    EXPECT_FALSE(part->m_IsInvenLack);
    part->OnClose();
    EXPECT_EQ(BoxText(), "");
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !summaryShown(); }));
  }

  // The late answer (a take's with its gold).
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  const size_t sent = m_game.Messages().size();
  ASSERT_TRUE(m_game.Send(held->opCode, 0, held->body));
  const int64_t heldId = std::stoll(held->body.substr(held->body.find(':') + 1));
  if (c.held == Op::MAIL_TAKE_ITEM) {
    m_serverGold += 100 * static_cast<int32_t>(heldId);
    ASSERT_TRUE(m_game.Send(static_cast<int16_t>(Op::UPDATE_OBJECT), 0, GoldUpdate()));
  }
  EXPECT_TRUE(testsupport::StepUntil(
      *m_engine, [&] { return GMailMgr::Get()->MailCount() == c.mailsAfter && me.data.Gold == c.goldAfter; }));
  ASSERT_TRUE(testsupport::SettleSent(*m_engine, m_game));
  EXPECT_EQ(gift->m_Mail.size(), c.mailsAfter);
  if (c.held == Op::MAIL_TAKE_ITEM) {
    const GMailMessage* taken = GMailMgr::Get()->GetMailByMailId(heldId);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->IsTaken);
    EXPECT_TRUE(Row(gift, heldId));
  }
  EXPECT_FALSE(summaryShown());
  EXPECT_EQ(BoxText(), c.boxAfter);
  EXPECT_FALSE(gift->IsTakingAll());
  EXPECT_EQ(m_game.Messages().size(), sent) << "the walk is over: nothing more is asked";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MailTakeAllPastItsWaitTest,
    ::testing::Values(
        LateAnswer{"LastLettersDeletion", OperationCode::MAIL_DELETE, R"({"MailId":3})", {{1, 600}}, 0, 1600, ""},
        LateAnswer{"SecondLettersTake", OperationCode::MAIL_TAKE_ITEM, R"({"MailId":2})", {{1, 100}}, 2, 1300,
                   "180028"},
        LateAnswer{"FirstLettersTake", OperationCode::MAIL_TAKE_ITEM, R"({"MailId":1})", {}, 3, 1100, "180028"}),
    [](const ::testing::TestParamInfo<LateAnswer>& info) { return std::string(info.param.name); });

// The mailbox changes under a walk that has passed letters: the server's
// list empties the tab, or keeps only the letter whose deletion is owed,
// before the walk ends by its give-up or by the deletion's answer. The walk
// passed two letters with nothing to take; the tab now holds fewer than that.
// The summary tells what was taken and that no letter was left behind.
struct ListChangedUnderTheWalk {
  const char* name;
  bool keepsTheOwedLetter;  // else the list comes empty
  bool deletionAnswered;    // else the walk gives up on it
};

class MailTakeAllWhileTheListChangesTest : public MailWindowsTest,
                                           public ::testing::WithParamInterface<ListChangedUnderTheWalk> {};

TEST_P(MailTakeAllWhileTheListChangesTest, EndsWithTheSummaryOfWhatWasTaken) {
  const ListChangedUnderTheWalk& c = GetParam();
  ServeMailbox({MailJson(1, 12, 0, 0, 0, false, true), MailJson(2, 12, 0, 0, 0, false, true),
                MailJson(3, 12, 0, 0, 300, false, true)});
  m_game.Script(static_cast<int16_t>(Op::MAIL_TAKE_ITEM), [](const testsupport::ServerFrame& f) {
    return std::vector<testsupport::ServerReply>{{static_cast<int16_t>(Op::MAIL_TAKE_ITEM), 0, f.body}};
  });
  m_game.Script(static_cast<int16_t>(Op::MAIL_DELETE), std::vector<testsupport::ServerReply>{});
  GUIMailWindow* mail = Open();
  auto* gift = static_cast<GUIMailScrollViewControl*>(mail->GiftMail.Get());
  gift->OnAllRecvMailItem();
  ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return Count(Op::MAIL_DELETE) == 1; }));
  EXPECT_EQ(Bodies(Op::MAIL_DELETE)[0], R"({"MailId":3})");
  ASSERT_EQ(gift->PushIndex, 2u) << "the walk passed the two letters before the one it took";
  ASSERT_TRUE(gift->IsTakingAll());

  const std::string kept = c.keepsTheOwedLetter ? MailJson(3, 12, 0, 0, 300, true, true) : "";
  ASSERT_TRUE(m_game.Send(static_cast<int16_t>(Op::MAIL_LIST), 0,
                          "{\"Mails\":[" + kept + "],\"FreeSendMailCount\":0,\"FreeGuildSendMailCount\":0}"));
  const size_t listed = c.keepsTheOwedLetter ? 1 : 0;
  ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return GMailMgr::Get()->MailCount() == listed; }));
  if (c.deletionAnswered) {
    ASSERT_TRUE(m_game.Send(static_cast<int16_t>(Op::MAIL_DELETE), 0, R"({"MailId":3})"));
    EXPECT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return !gift->IsTakingAll(); }));
  } else {
    Step(static_cast<int>(GUIMailScrollViewControl::kAnswerTimeout * 30) + 2);
  }
  EXPECT_FALSE(gift->IsTakingAll());
  auto* guide = mgr->GetUI<GUIWindowMailRecvGuide>();
  ASSERT_TRUE(guide && testsupport::StepUntil(*m_engine, [&] { return guide->IsVisible() && !mgr->IsShowPending(guide); }));
  GUIMailRecvGuide* part = guide->GetChildWnd<GUIMailRecvGuide>();
  EXPECT_EQ(part->m_Data, (std::vector<GUIMailRecvGuide::GMailItem>{{1, 300}}));
  EXPECT_FALSE(part->m_IsInvenLack);
  part->OnClose();
  EXPECT_EQ(BoxText(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MailTakeAllWhileTheListChangesTest,
    ::testing::Values(ListChangedUnderTheWalk{"EmptiedThenGivenUp", false, false},
                      ListChangedUnderTheWalk{"EmptiedThenAnswered", false, true},
                      ListChangedUnderTheWalk{"OwedLetterKeptThenGivenUp", true, false}),
    [](const ::testing::TestParamInfo<ListChangedUnderTheWalk>& info) { return std::string(info.param.name); });

TEST_F(MailWindowsTest, TakeAllOverMailsWithoutAttachmentEndsAtOnceAndTheSummaryMergesByItem) {
  ServeMailbox({MailJson(1, 12, 0, 0, 0), MailJson(2, 12, 0, 0, 0)});
  GUIMailWindow* mail = Open();
  auto* gift = static_cast<GUIMailScrollViewControl*>(mail->GiftMail.Get());
  gift->OnAllRecvMailItem();
  EXPECT_EQ(BoxText(), "180031");
  Dismiss();
  EXPECT_TRUE(Sent(Op::MAIL_TAKE_ITEM).empty());

  GUIMailRecvGuide merge;
  auto m = [](int item, int count, int gold) {
    GMailMessage x;
    x.ItemId = item;
    x.ItemCount = count;
    x.Gold = gold;
    return x;
  };
  merge.MergeData({m(10001, 2, 0), m(0, 0, 30), m(10001, 3, 0), m(0, 0, 5), m(10004, 1, 0)});
  EXPECT_EQ(merge.m_Data, (std::vector<GUIMailRecvGuide::GMailItem>{{10001, 5}, {1, 35}, {10004, 1}}));
}

TEST_F(MailWindowsTest, TheWritingTabConfirmsOnlyTheNameItAskedAboutAndStartsOverAfterASend) {
  testsupport::Received received;
  ServeMailbox({}, 5);
  m_game.Script(static_cast<int16_t>(Op::MAIL_EXIST_PLAYER), [](const testsupport::ServerFrame& f) {
    const bool known = f.body.find("친구") != std::string::npos;
    return std::vector<testsupport::ServerReply>{
        {static_cast<int16_t>(Op::MAIL_EXIST_PLAYER), 0, std::string(R"({"PlayerId":"","isExist":)") + (known ? "true}" : "false}")}};
  });
  GUIMailWindow* mail = Open();
  mail->OnSendMail();
  Step(2);
  GUISendMail* send = mail->SendMail.Get();
  GUISendMailLeftMenu* left = send->LeftMenu.Get();
  // Five free mails used: the fresh form shows 100, the charge comes from the table.
  EXPECT_FALSE(Active(left->FreeGroup));
  EXPECT_EQ(Text(left->PriceLabel), "100");
  EXPECT_EQ(Text(left->m_FreeSendMailGuide), "180055 0 5");  // never below 0
  GMailMgr::Get()->SetFreeSendMailCount(7);
  send->Initialize("");
  EXPECT_EQ(Text(left->m_FreeSendMailGuide), "180055 0 5");

  // An unknown name is not confirmed and the field goes back.
  left->m_Input->SetValue("없는사람");
  left->OnSubmitRecipient();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return GSystemMessageBox::Get()->GetLastMessage() == "180037"; }));
  EXPECT_FALSE(left->IsConfirm);
  EXPECT_EQ(left->m_Input->value(), "");
  // A known name, changed before the answer: the answer confirms nothing.
  left->m_Input->SetValue("친구");
  left->OnSubmitRecipient();
  left->m_Input->SetValue("친구다");
  Sent(Op::MAIL_EXIST_PLAYER, 2);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return received.Count(Op::MAIL_EXIST_PLAYER) >= 2; }));
  EXPECT_FALSE(left->IsConfirm);
  // Asked and answered for the name in the field: confirmed; an edit takes it back.
  left->m_Input->SetValue("친구");
  left->OnSubmitRecipient();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return left->IsConfirm; }));
  EXPECT_EQ(left->GetSendPrice(), 100);
  EXPECT_EQ(Text(send->PlayerId), "180042 친구");
  left->m_Input->SetValue("친구2");
  EXPECT_FALSE(left->IsConfirm);
  send->OnSend();
  EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), "180037");
  EXPECT_TRUE(Sent(Op::MAIL_SEND).empty());

  // 101 characters are refused; 100 go out and the form starts over whole.
  left->m_Input->SetValue("친구");
  left->OnSubmitRecipient();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return left->IsConfirm; }));
  send->m_Input->SetValue(std::string(101, 'a'));
  send->OnSend();
  EXPECT_EQ(BoxText(), "180035");
  Dismiss();
  send->m_Input->SetValue(std::string(99, 'a') + "바보");
  send->OnSend();
  EXPECT_EQ(BoxText(), "180035");  // 101 units
  Dismiss();
  send->m_Input->SetValue(std::string(98, 'a') + "바보");
  send->OnSend();
  ASSERT_EQ(Sent(Op::MAIL_SEND, 1).size(), 1u);
  EXPECT_EQ(Sent(Op::MAIL_SEND)[0], R"({"RecvPlayerId":"친구","body":")" + std::string(98, 'a') + R"(**","entityId":0,"FreeSendCount":0})");
  EXPECT_EQ(GMailMgr::Get()->FreeSendMailCount, 8);
  EXPECT_FALSE(left->IsConfirm);
  EXPECT_FALSE(left->IsAllGuildMember());
  EXPECT_EQ(left->GetRecvPlayerID(), "");
  EXPECT_EQ(send->m_Input->value(), "");

  // Too little gold for the charge: the shortage box, nothing sent.
  me.data.Gold = 99;
  left->m_Input->SetValue("친구");
  left->OnSubmitRecipient();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return left->IsConfirm; }));
  send->OnSend();
  EXPECT_EQ(BoxText(), "180036");
  Dismiss();
  EXPECT_EQ(Sent(Op::MAIL_SEND).size(), 1u);
}

TEST_F(MailWindowsTest, TheGuildListAndTheWholeGuildChoice) {
  ServeMailbox({});
  me.data.GuildId = 5;
  me.data.GuildGrade = 2;
  GUIMailWindow* mail = Open();
  mail->OnSendMail();
  Step(2);
  GUISendMailLeftMenu* left = mail->SendMail->LeftMenu.Get();
  EXPECT_TRUE(Active(left->OpenGuildMemberActive));  // a vice master
  EXPECT_FALSE(Active(left->OpenGuildMemberDiactive));

  // The whole guild with one other member: the flag, but neither text nor confirmation; free.
  const std::vector<std::string> one{"원1"};
  left->SenderList(&one, true);
  EXPECT_TRUE(left->IsAllGuildMember());
  EXPECT_FALSE(left->IsConfirm);
  EXPECT_EQ(left->GetRecvPlayerID(), "");
  EXPECT_EQ(left->GetSendPrice(), 0);
  // With three, paid for each once the free guild mails are used.
  GMailMgr::Get()->SetFreeGuildSendMailCount(5);
  const std::vector<std::string> three{"원1", "원2", "원3"};
  left->SenderList(&three, true);
  EXPECT_TRUE(left->IsConfirm);
  EXPECT_EQ(left->GetRecvPlayerID(), "180046");
  EXPECT_EQ(left->GetSendPrice(), 300);
  mail->SendMail->m_Input->SetValue("모두 안녕");
  mail->SendMail->OnSend();
  EXPECT_EQ(Sent(Op::MAIL_SEND_GUILDMEMEBER, 1)[0], R"({"entityId":[],"body":"모두 안녕","FreeGuildSendCount":0})");
  // After a guild-wide send the next mail is not for the guild.
  EXPECT_FALSE(left->IsAllGuildMember());
  EXPECT_FALSE(left->IsConfirm);

  me.data.GuildGrade = 3;  // an ordinary member sees the unusable button
  mail->SendMail->Initialize("");
  EXPECT_FALSE(Active(left->OpenGuildMemberActive));
  left->OnGuildReject();
  EXPECT_EQ(BoxText(), "9001301");
  Dismiss();
  me.data.GuildId = 0;
  left->OnGuildMemberList();
  EXPECT_EQ(BoxText(), "[T]가입된 길드가없습니다");
  Dismiss();
}

TEST_F(MailWindowsTest, AMailToAFriendPickedFromTheFriendList) {
  ServeMailbox({});
  m_game.Script(static_cast<int16_t>(Op::MSN_LIST),
                {{static_cast<int16_t>(Op::MSN_LIST), 0,
                  R"({"Infos":[{"PlayerId":41,"Level":12,"Name":"친구","GuildName":"달빛","Job":2,"FieldId":0,"LogoutTime":0}]})"}});
  m_game.Script(static_cast<int16_t>(Op::MAIL_SEND), [](const testsupport::ServerFrame&) {
    return std::vector<testsupport::ServerReply>{{static_cast<int16_t>(Op::MAIL_SEND), 0, R"({"entityId":9,"FreeSendCount":1})"}};
  });
  GUIMailWindow* mail = Open();
  mail->OnSendMail();
  Step(2);
  GUISendMailLeftMenu* left = mail->SendMail->LeftMenu.Get();
  left->OnFriendList();
  auto* popup = mgr->GetUI<GUIWindowMailSenderList>();
  ASSERT_TRUE(popup && testsupport::StepUntil(*m_engine, [&] { return popup->IsVisible(); }));
  ASSERT_EQ(Sent(Op::MSN_LIST, 1).size(), 1u);
  GUIMailSenderList* list = popup->GetChildWnd<GUIMailSenderList>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return list->m_FriendList.size() == 1; }));
  list->OnSlotAction("친구");
  EXPECT_TRUE(left->IsConfirm);
  EXPECT_EQ(left->GetRecvPlayerID(), "친구");
  mail->SendMail->m_Input->SetValue("잘 지내?");
  mail->SendMail->OnSend();
  EXPECT_EQ(Sent(Op::MAIL_SEND, 1)[0], R"({"RecvPlayerId":"친구","body":"잘 지내?","entityId":0,"FreeSendCount":0})");
  // The answer: the free count from the server and the sent box.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return GMailMgr::Get()->FreeSendMailCount == 1; }));
}

// A letter sent while the recipient check is on its way waits for it; the
// server refusing the check tells the letter there is no such player, and
// nothing is sent.
TEST_F(MailWindowsTest, ARefusedRecipientCheckTellsAWaitingLetterThereIsNoSuchPlayer) {
  ServeMailbox({});
  m_game.Script(static_cast<int16_t>(Op::MAIL_EXIST_PLAYER),
                {{static_cast<int16_t>(Op::MAIL_EXIST_PLAYER), static_cast<int16_t>(ErrorCode::WrongRequest), ""}});
  GUIMailWindow* mail = Open();
  mail->OnSendMail();
  Step(2);
  GUISendMail* send = mail->SendMail.Get();
  GUISendMailLeftMenu* left = send->LeftMenu.Get();
  left->m_Input->SetValue("친구");
  left->OnSubmitRecipient();
  send->m_Input->SetValue("잘 지내?");
  send->OnSend();  // before the check's answer: the letter waits
  ASSERT_TRUE(left->IsChecking());
  EXPECT_NE(GSystemMessageBox::Get()->GetLastMessage(), "180037");
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return GSystemMessageBox::Get()->GetLastMessage() == "180037"; }));
  EXPECT_FALSE(left->IsConfirm);
  EXPECT_TRUE(Sent(Op::MAIL_SEND).empty());
}

TEST_F(MailWindowsTest, ReplyingOpensTheWritingTabAddressedToTheWriterAndChecksIt) {
  ServeMailbox({MailJson(4, 11, 0, 0, 0, false, true, ",\"SenderName\":\"친구\",\"Body\":\"hi\"")});
  GUIMailWindow* mail = Open();
  mail->OnFriendMail();
  Step(2);
  mail->RecvMail->OnReply();
  EXPECT_EQ(mail->m_Category, GUIMailWindow::kSendTab);
  EXPECT_EQ(mail->SendMail->LeftMenu->GetRecvPlayerID(), "친구");
  EXPECT_EQ(Sent(Op::MAIL_EXIST_PLAYER, 1)[0], R"({"PlayerId":"친구","isExist":false})");
}

}  // namespace
