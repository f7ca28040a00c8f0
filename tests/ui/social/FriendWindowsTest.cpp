// The friends window against the stand-in game server and the client's own
// friend reply handlers: the medal chain (one request in flight, the summary,
// the stop at the medal cap), the friend rows' looks, the list titles, the
// add page's refresh limit and search, and a friend added and sent a medal.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/widgets/InputField.h"
#include "net/GTCPSender.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "player/social/GMsnMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WireWaits.h"
#include "ui/social/SocialWindowsFixture.h"
#include "support/WorldFixture.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/msn/GUIMsn.h"
#include "ui/social/msn/GUIMsnButtonController.h"
#include "ui/social/msn/GUIMsnMedalRecursion.h"
#include "ui/social/msn/GUIMsnScrollViewBase.h"
#include "ui/social/msn/GUIMsnSlotBase.h"
#include "ui/social/msn/GUIWindowMsn.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

namespace {

using Op = OperationCode;

int16_t Code(Op op) { return static_cast<int16_t>(op); }

std::string TextRows() {
  const std::map<int, int> args = {{100204, 2}, {100208, 2}, {100214, 2}, {100221, 2}, {100223, 1},
                                   {100225, 1}, {100226, 0}, {100229, 0}, {100230, 0}, {100231, 0},
                                   {100236, 1}, {100237, 1}, {100239, 0}, {100240, 0}, {180037, 0}, {130404, 1},
                                   {130405, 1}, {130406, 1}};
  return socialtest::UIStringRows(args);
}

struct FriendJson {
  uint32_t id;
  std::string name;
  bool sent = false;
  bool medal = false;
  uint32_t logout = 0;
  int field = 0;
};

std::string Json(const FriendJson& f) {
  return "{\"PlayerId\":" + std::to_string(f.id) + ",\"Level\":12,\"Name\":\"" + f.name +
         "\",\"GuildName\":\"\",\"Job\":1,\"FieldId\":" + std::to_string(f.field) +
         ",\"ChannelId\":2,\"LogoutTime\":" + std::to_string(f.logout) + ",\"IsSent\":" + (f.sent ? "true" : "false") +
         ",\"Medal\":" + (f.medal ? "true" : "false") + "}";
}

std::string ListJson(const std::vector<FriendJson>& friends) {
  std::string body = "{\"Infos\":[";
  for (size_t i = 0; i < friends.size(); ++i) body += (i ? "," : "") + Json(friends[i]);
  return body + "]}";
}

class FriendWindowsTest : public socialtest::SocialWindowsTest {
 protected:
  void SetUp() override {
    me.data.Name = "Me01";
    SetUpSocial({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                 "masterdata/content_fields.sql"},
                TextRows());
  }
  void ServeFriends(const std::vector<FriendJson>& friends) {
    m_game.Script(Code(Op::MSN_LIST), {{Code(Op::MSN_LIST), 0, ListJson(friends)}});
  }
  // The friend list as the answer to MSN_LIST stores it.
  void HoldFriends(const std::vector<FriendJson>& friends) {
    ServeFriends(friends);
    GTCPSender::GetMsnList_Normal();
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return GMsnMgr::Get()->GetFriendList().size() == friends.size(); }));
  }
  // Answers every medal request with the code the friend's id maps to (0 by default).
  void AnswerMedals(Op op, std::map<uint32_t, int16_t> codes = {}) {
    m_game.Script(Code(op), [op, codes](const testsupport::ServerFrame& f) {
      int16_t code = 0;
      for (const auto& [id, c] : codes)
        if (f.body.find("\"FriendId\":" + std::to_string(id)) != std::string::npos) code = c;
      return std::vector<testsupport::ServerReply>{{Code(op), code, "{\"MedalGiveAmount\":1}"}};
    });
  }
  std::vector<std::string> Bodies(Op op) const { return m_game.Bodies(Code(op)); }
  // Five frames, then until the server holds all the client wrote by then:
  // a request those frames sent is in the server's record.
  void Settle() {
    Step(5);
    EXPECT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  }
  static std::string LastNotice() { return GSystemMessageBox::Get()->GetLastMessage(); }
  GUIMsn* Open() {
    GUIWindowMsn* wnd = mgr->ShowUI<GUIWindowMsn>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    return wnd->Msn();
  }
  // The rows of a list that show a player, by name.
  static std::map<std::string, GUIMsnSlotBase*> Rows(GUIMsnScrollViewBase* list) {
    std::map<std::string, GUIMsnSlotBase*> rows;
    for (GUIMsnSlotBase* r : list->m_ScrollView->gameObject()->GetComponentsInChildren<GUIMsnSlotBase>(false))
      if (r->Data()) rows[r->Data()->Name] = r;
    return rows;
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static std::string Text(const engine::Ref<GUIKavraFont>& l) { return l ? l->GetText() : "<none>"; }

};

TEST_F(FriendWindowsTest, TheChainSendsOneRequestAtATimeOverThreeFriendsAndSumsUp) {
  struct Case {
    GMsnRecursionType type;
    Op op;
    std::string summary;
    std::string bodyTail;  // what the request record adds after the friend
  };
  // Friend 4 has no player id and is left out; a refusal counts nothing.
  const std::vector<FriendJson> friends = {
      {11, "A", false, true}, {12, "B", false, true}, {0, "X", false, true}, {13, "C", false, true}};
  for (const Case& c : {Case{GMsnRecursionType::SendMedal, Op::MSN_GIVE_MEDAL, "100236 3", ",\"MedalGiveAmount\":0"},
                        Case{GMsnRecursionType::RecvMedal, Op::MSN_TAKE_MEDAL, "100237 6", ""}}) {
    HoldFriends(friends);
    AnswerMedals(c.op);
    GUIMsnMedalRecursion chain;
    chain.InitData(c.type, nullptr);
    // One request out (sent at once), the rest waiting for its answer.
    EXPECT_EQ(chain.Remaining(), 2u);
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return chain.MemberCount() == 3; }));
    Settle();
    std::vector<std::string> expected;
    for (int id : {11, 12, 13}) expected.push_back("{\"FriendId\":" + std::to_string(id) + c.bodyTail + "}");
    EXPECT_EQ(Bodies(c.op), expected);
    EXPECT_EQ(LastNotice(), c.summary);
  }
  // A refused request moves on; the full box's own notice comes with it.
  HoldFriends(friends);
  AnswerMedals(Op::MSN_GIVE_MEDAL, {{12, 1306}});
  GUIMsnMedalRecursion chain;
  chain.InitData(GMsnRecursionType::SendMedal, nullptr);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return LastNotice() == "100236 2"; }));
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  EXPECT_EQ(Bodies(Op::MSN_GIVE_MEDAL).size(), 6u);
  EXPECT_EQ(chain.MemberCount(), 2);
}

TEST_F(FriendWindowsTest, TheChainStopsAtTheMedalCapWithoutASummaryAndPassesOverFriendsThatDoNotQualify) {
  HoldFriends({{11, "A"}, {12, "B", true}, {13, "C"}});
  GUserDataMgr::Get()->Medal = 999;  // one below the cap: the request goes out
  GUIMsnMedalRecursion chain;
  chain.InitData(GMsnRecursionType::SendMedal, nullptr);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Bodies(Op::MSN_GIVE_MEDAL).size() == 1; }));
  // The answer arrives when the player holds the cap: the check before the next request stops the run.
  GUserDataMgr::Get()->Medal = 1000;
  GMsnMgr::Get()->RefreshRecursionAction(ErrorCode::Success);
  Settle();
  EXPECT_EQ(Bodies(Op::MSN_GIVE_MEDAL).size(), 1u);
  EXPECT_EQ(chain.MemberCount(), 1);
  EXPECT_EQ(LastNotice(), "100240");
  GMsnMgr::Get()->ClearRefreshRecursionAction();

  // Over friends that all fail to qualify the run ends within the press, silently.
  GUserDataMgr::Get()->Medal = 0;
  GSystemMessageBox::Get()->Show("-");
  GUIMsnMedalRecursion row;
  auto sent = std::make_shared<GFriendInfo>();
  sent->PlayerId = 12;
  sent->IsSent = true;
  row.InitData(GMsnRecursionType::SendMedal, sent);
  Settle();
  EXPECT_EQ(Bodies(Op::MSN_GIVE_MEDAL).size(), 1u);
  EXPECT_EQ(LastNotice(), "-");
  // No friend at all.
  GMsnMgr::Get()->SetFriendList(std::make_shared<GMsnMgr::List>());
  row.InitData(GMsnRecursionType::RecvMedal, nullptr);
  EXPECT_EQ(LastNotice(), "180037");
}

TEST_F(FriendWindowsTest, FriendRowsShowWhereTheyAreAndWhichButtonsTheyOffer) {
  const uint32_t longAgo = 1000;  // seconds after 1 January 1970
  ServeFriends(
      {{21, "온라인[b]", false, false, 0, 1001}, {22, "오프라인", true, true, longAgo}, {23, "길잃음", false, false, 0, 99999}});
  GUIMsn* msn = Open();
  GUIMsnScrollViewBase* list = msn->FriendMenu->MsnFriendScrollView.Get();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Rows(list).size() == 3; }));
  auto rows = Rows(list);
  GUIMsnSlotBase* online = rows.at("온라인[b]");
  GUIMsnSlotButtonGroup* b = online->ButtonGroup.Get();
  EXPECT_TRUE(Active(b->NormalGroup));
  EXPECT_TRUE(Active(b->OnSendMedal));
  EXPECT_FALSE(Active(b->OffSendMedal));
  EXPECT_TRUE(Active(b->OffRecvMedal));
  EXPECT_TRUE(Active(b->OnRequestParty));
  EXPECT_TRUE(online->CurrentField->gameObject()->activeSelf());
  EXPECT_FALSE(online->RecentConnectTime->gameObject()->activeSelf());
  EXPECT_NE(Text(online->CurrentField).find("100208"), std::string::npos);
  // Another player's name is shown with its markup made inert.
  EXPECT_EQ(Text(online->UserName), "온라인[\xE2\x80\x8B" "b]");

  GUIMsnSlotBase* offline = rows.at("오프라인");
  b = offline->ButtonGroup.Get();
  EXPECT_TRUE(Active(b->OffSendMedal));
  EXPECT_TRUE(Active(b->OnRecvMedal));
  EXPECT_TRUE(Active(b->OffRequestParty));
  EXPECT_FALSE(Active(b->OnRequestParty));
  EXPECT_TRUE(offline->RecentConnectTime->gameObject()->activeSelf());
  EXPECT_FALSE(offline->CurrentField->gameObject()->activeSelf());
  EXPECT_FALSE(Text(offline->RecentConnectTime).empty());
  EXPECT_EQ(Text(rows.at("길잃음")->CurrentField), "FieldError");

  // The page's all-medal highlights, the friend count against 100.
  EXPECT_TRUE(Active(msn->FriendMenu->SendOnButton));
  EXPECT_TRUE(Active(msn->FriendMenu->RecvOnButton));
  EXPECT_EQ(Text(list->TitleCount), "100204 3 100");

  // A row's own send button for a friend already sent a medal sends nothing.
  offline->m_ButtonEvent->On_SendMedal();
  Settle();
  EXPECT_TRUE(Bodies(Op::MSN_GIVE_MEDAL).empty());
  // Removal asks first; OK sends.
  online->m_ButtonEvent->On_RemoveFriend();
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, "100226");
  boxes->Press(GMessageBoxButton::OK);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Bodies(Op::MSN_DELETE).size() == 1; }));
  EXPECT_EQ(Bodies(Op::MSN_DELETE)[0], R"({"PlayerId":21})");
}

TEST_F(FriendWindowsTest, TheAddPageTitlesItsListsLimitsRefreshAndSearches) {
  ServeFriends({});
  for (Op op : {Op::MSN_READY_TO_ACCEPT, Op::MSN_READY_TO_REQUEST, Op::MSN_SUGGEST})
    m_game.Script(Code(op), {{Code(op), 0, ListJson({{31, "신청"}, {32, "둘"}})}});
  GUIMsn* msn = Open();
  msn->OnFriendAddMenu();
  GUIMsnFriendAddMenus* add = msn->FriendAddMenu.Get();
  GUIMsnScrollViewBase* list = add->MsnFriendScrollView.Get();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Rows(list).size() == 2; }));
  EXPECT_EQ(Text(list->TitleCount), "100214 2 30");
  EXPECT_TRUE(Active(add->ButtonController->OnButtons[0]));
  EXPECT_TRUE(Active(Rows(list).at("신청")->ButtonGroup->AcceptGroup));

  add->OnStanbyMenu();
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Text(list->TitleCount) == "100221 2 30"; }));
  add->OnSuggestMenu();
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !list->TitleCount->gameObject()->activeSelf(); }));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Bodies(Op::MSN_SUGGEST).size() == 1; }));

  // Two presses within half a second send one request, as the first is
  // pressed: waited for on frames of no game time.
  Step(40, 1.0f / 60);
  add->OnRefreshList();
  add->OnRefreshList();
  ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return Bodies(Op::MSN_SUGGEST).size() == 2; }));
  // Past the half second with no press: the refused press left nothing to send.
  Step(40, 1.0f / 60);
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  EXPECT_EQ(Bodies(Op::MSN_SUGGEST).size(), 2u);
  add->OnRefreshList();
  EXPECT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return Bodies(Op::MSN_SUGGEST).size() == 3; }));

  // Searching one's own name sends nothing.
  add->m_Input->SetValue("Me01");
  add->OnSubmitFindPlayer();
  Settle();
  EXPECT_TRUE(Bodies(Op::MSN_FIND).empty());
  EXPECT_EQ(LastNotice(), "100230");
  // Another name is searched and its player listed alone.
  m_game.Script(Code(Op::MSN_FIND), {{Code(Op::MSN_FIND), 0, Json({41, "Found1"})}});
  add->m_Input->SetValue("Found1");
  add->OnSubmitFindPlayer();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Rows(list).size() == 1 && Rows(list).count("Found1"); }));
  EXPECT_EQ(Bodies(Op::MSN_FIND)[0], R"({"Keyword":"Found1"})");
  EXPECT_EQ(add->m_Input->value(), "");
  EXPECT_TRUE(Active(add->ButtonController->OnButtons[1]));
}

TEST_F(FriendWindowsTest, AFriendAddedThroughTheServerIsSentAMedal) {
  // The server: a suggestion to ask, the request accepted, then the friend listed.
  ServeFriends({});
  m_game.Script(Code(Op::MSN_SUGGEST), {{Code(Op::MSN_SUGGEST), 0, ListJson({{51, "새친구"}})}});
  m_game.Script(Code(Op::MSN_READY_TO_ACCEPT), {{Code(Op::MSN_READY_TO_ACCEPT), 0, ListJson({})}});
  m_game.Script(Code(Op::MSN_REQUEST), {{Code(Op::MSN_REQUEST), 0, ""}});
  AnswerMedals(Op::MSN_GIVE_MEDAL);
  GUIMsn* msn = Open();
  msn->OnFriendAddMenu();
  GUIMsnFriendAddMenus* add = msn->FriendAddMenu.Get();
  add->OnSuggestMenu();
  GUIMsnScrollViewBase* list = add->MsnFriendScrollView.Get();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Rows(list).count("새친구") == 1; }));
  Rows(list).at("새친구")->m_ButtonEvent->On_RequestFriend();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return LastNotice() == "100231"; }));
  EXPECT_EQ(Bodies(Op::MSN_REQUEST), (std::vector<std::string>{R"({"PlayerId":51})"}));

  // The other player accepted: the friend list now holds them.
  ServeFriends({{51, "새친구"}});
  msn->OnFriendMenu();
  GUIMsnScrollViewBase* friends = msn->FriendMenu->MsnFriendScrollView.Get();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Rows(friends).count("새친구") == 1; }));
  Rows(friends).at("새친구")->m_ButtonEvent->On_SendMedal();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return LastNotice() == "100236 1"; }));
  EXPECT_EQ(Bodies(Op::MSN_GIVE_MEDAL), (std::vector<std::string>{R"({"FriendId":51,"MedalGiveAmount":0})"}));
}

}  // namespace
