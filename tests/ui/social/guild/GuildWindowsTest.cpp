// The guild windows against the stand-in game server: the start page by the
// guild state, the page menu and the back key, the creation checks in order,
// the emblem change, the find page's renewal on game time and its search,
// the info page's buttons, the management window's loading chain, grade
// permissions, member lists, disband and level-up rules, and the skill rows.
// The answers the guild reply handlers would apply are applied to the guild
// model here, as they would be: store, then refresh.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_GuildMark.h"
#include "masterdata/tables/DBC_Guild_AttendanceReward.h"
#include "masterdata/tables/DBC_Guild_Skill.h"
#include "net/KavraEngine.h"
#include "net/protocol/GGuildData.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "player/social/GGuildMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WireWaits.h"
#include "ui/social/SocialWindowsFixture.h"
#include "support/WorldFixture.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/guild/GUIGGUildCreate.h"
#include "ui/social/guild/GUIGGuild.h"
#include "ui/social/guild/GUIGGuildInfo.h"
#include "ui/social/guild/GUIGGuildJoinList.h"
#include "ui/social/guild/GUIGGuildManagement.h"
#include "ui/social/guild/GUIGGuildMemberListSlot.h"
#include "ui/social/guild/GUIGGuildMenuButton.h"
#include "ui/social/guild/GUIGGuildMenuController.h"
#include "ui/social/guild/GUIGGuildOtherInfo.h"
#include "ui/social/guild/GUIGGuildPopup_EmblemChange.h"
#include "ui/social/guild/GUIGGuildPopup_MemberList.h"
#include "ui/social/guild/GUIGuildMarkIconBase.h"
#include "ui/social/guild/GUIGuildPopup_RewardList.h"
#include "ui/social/guild/GUIGuildPopup_SkillList.h"
#include "ui/social/guild/GUIGuildRadioBtn.h"
#include "ui/social/guild/GUIGuildRewardSlot.h"
#include "ui/social/guild/GUIGuildSkillSlot.h"
#include "ui/social/guild/GUIGuildSlotBase.h"
#include "ui/social/guild/GUIWindowGGuild.h"
#include "ui/social/guild/GUIWindowGuildManagement.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUINewMark.h"
#include "ui/widgets/scroll/GUIScrollView.h"

namespace {

using Menu = GUIGGuildMenuController::GuildMenu;
using ListType = GUIGGuildMemberListSlot::GType_GuildList;

constexpr uint32_t kMe = 77;  // the local avatar's player id

// The guild windows' texts (id -> arguments) and a third skill group.
std::string TextRows() {
  const std::map<int, int> args = {
      {15, 0},      {9001209, 0}, {9001301, 0}, {131213, 0}, {131216, 0}, {131220, 0}, {131223, 0}, {131210, 1},
      {130103, 0},  {130508, 1},  {130512, 1},  {130408, 0}, {131003, 2}, {131007, 1}, {131004, 2}, {131006, 2},
      {130304, 0},  {130305, 0},  {131110, 2},  {131109, 2}, {131132, 0}, {131128, 1}, {131125, 0}, {130101, 0},
      {131303, 2},  {131012, 1},  {131019, 0},  {131305, 0}, {131306, 0}, {131337, 0}, {131314, 1}, {131321, 1},
      {131325, 0},  {131332, 1},  {131335, 1},  {131328, 2}, {131307, 0}, {130601, 0}, {130602, 1}, {131308, 0},
      {130801, 0},  {131310, 0},  {130901, 0},  {131311, 0}, {130701, 0}, {130804, 1}, {130704, 0}, {130905, 1},
      {130918, 1},  {131602, 1},  {131610, 1},  {131613, 1}, {131606, 2}, {131502, 1}, {131503, 4}, {130404, 1}, {130405, 1}, {130406, 1}};
  std::string sql = socialtest::UIStringRows(args);
  // A third skill group and its two levels.
  sql += R"SQL(
    INSERT INTO "Guild_Skill_Info" VALUES (4, 'speed', 3, 'Icon_GSkill_Spd');
    INSERT INTO "Guild_Skill" VALUES (201, 'guild_def_1', 1300101, 2, 1, 1, 700, 0, 7101, 0),
                                     (301, 'guild_spd_1', 1300101, 3, 1, 3, 900, 0, 7201, 302),
                                     (302, 'guild_spd_2', 1300101, 3, 2, 4, 2000, 0, 7202, 0);
  )SQL";
  return sql;
}

GGuildMemberInfo Member(uint32_t id, int32_t grade, const std::string& name, uint32_t logout = 0) {
  GGuildMemberInfo m;
  m.PlayerId = id;
  m.Grade = grade;
  m.Name = name;
  m.Level = 20;
  m.Job = 1;
  m.LogoutTime = logout;
  return m;
}

bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
template <class T>
bool Active(const engine::Ref<T>& c) {
  return c && c->gameObject()->activeSelf();
}
// The row of a list that shows the data `pick` accepts; a test failure and
// none when no row shows it.
template <class Row, class Pick>
Row* RowOf(GUIScrollView* list, Pick pick) {
  for (int i = 0; list && list->GetItem(i); ++i)
    if (Row* row = list->GetItem(i)->GetComponent<Row>(); row && row->gameObject()->activeInHierarchy() && pick(*row))
      return row;
  std::string seen;
  for (int i = 0; list && list->GetItem(i); ++i) {
    Row* row = list->GetItem(i)->GetComponent<Row>();
    seen += row ? (row->gameObject()->activeInHierarchy() ? "A" : "i") : "-";
  }
  ADD_FAILURE() << "no row shows it among " << seen;
  return nullptr;
}
auto Named(const std::string& name) {
  return [name](const GUIGGuildMemberListSlot& r) { return r.m_Data && r.m_Data->Name == name; };
}
auto Skill(int32_t id) {
  return [id](const GUIGuildSkillSlot& r) { return r.m_Data && r.m_Data->ID == id; };
}
std::string Text(const engine::Ref<GUIKavraFont>& label) { return label ? label->GetText() : "<none>"; }

class GuildWindowsTest : public socialtest::SocialWindowsTest {
 protected:
  void SetUp() override {
    me.data.Level = 15;
    me.data.Gold = 100000;
    SetUpSocial({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                 "masterdata/guild_mission_holystone.sql"},
                TextRows());
    model = GGuildMgr::Get();
  }

  // A guild with the local player in it at `grade`, and more members.
  std::shared_ptr<GGuildData> Guild(int32_t grade, std::vector<GGuildMemberInfo> others = {}) {
    auto g = std::make_shared<GGuildData>();
    g->GuildId = 5;
    g->Name = "달빛";
    g->Emblem = 3;
    g->Level = 1;
    g->Score = 500;
    g->MaxScore = 5000;
    g->MemberCountCur = 1 + static_cast<int32_t>(others.size());
    g->MemberCountMax = 25;
    g->Comment = "어서 오세요";
    g->Members.push_back(Member(kMe, grade, "나"));
    for (auto& m : others) g->Members.push_back(std::move(m));
    g->Spells = {101, 201, 301};
    return g;
  }
  // The GUILD_INFO answer: the guild stored and the model refreshed.
  void AnswerGuild(std::shared_ptr<GGuildData> g) {
    me.data.GuildId = g ? static_cast<int32_t>(g->GuildId) : 0;
    model->SetMyGuild(std::move(g));
    model->RefreshUI();
  }
  GUIWindowGGuild* Open() {
    GUIWindowGGuild* wnd = mgr->ShowUI<GUIWindowGGuild>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    Step(2);
    return wnd;
  }
  GUIGGuildMenuController* Controller(GUIWindowGGuild* wnd) { return wnd->Guild()->Controller.Get(); }
  template <class Page>
  Page* PageOf(GUIWindowGGuild* wnd, size_t index) {
    return dynamic_cast<Page*>(Controller(wnd)->Page(index));
  }
  // Requests the server holds with that op code once it holds all the client
  // has written (real time only: game time does not move). A request goes out
  // as it is made, so the list holds every one made by then, and no more.
  std::vector<std::string> Sent(OperationCode op) {
    EXPECT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
    return m_game.Bodies(static_cast<int16_t>(op));
  }
  std::string BoxText() const {
    auto* box = boxes->GetOpenBox();
    return box ? box->Box().message : "";
  }
  void CloseAndWait(GUIWindowBase* wnd) {
    wnd->CloseWindow(false);
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !wnd->IsVisible(); }));
  }
  // From an idle management window: the reload a refresh starts, the guild's
  // answer and the join list's answer.
  void Reload(std::shared_ptr<GGuildData> g) {
    model->SetMyGuild(std::move(g));
    for (int i = 0; i < 3; ++i) model->RefreshUI();
  }
  void Press(GMessageBoxButton b) { ASSERT_TRUE(boxes->Press(b)); }
  // Presses OK or only-OK, whichever the open box has, until none is open.
  void DismissBoxes() {
    while (auto* box = boxes->GetOpenBox()) boxes->Press(box->Box().onlyOkShown ? GMessageBoxButton::OnlyOK : GMessageBoxButton::Cancel);
  }
  GUIGGuildManagement* OpenManagement(std::shared_ptr<GGuildData> g, std::vector<GGuildMemberInfo> joinList = {}) {
    me.data.GuildId = static_cast<int32_t>(g->GuildId);
    GUIWindowGuildManagement* wnd = mgr->ShowUI<GUIWindowGuildManagement>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    GUIGGuildManagement* part = wnd->GetChildWnd<GUIGGuildManagement>();
    AnswerGuild(std::move(g));  // GUILD_INFO
    model->SetMemberList(std::make_shared<std::vector<GGuildMemberInfo>>(std::move(joinList)));
    model->RefreshUI();  // GUILD_JOIN_LIST
    return part;
  }
  // The member rows a list shows, as "name:grade".
  static std::vector<std::string> Rows(GUIGGuildPopup_MemberList* list) {
    std::vector<std::string> out;
    for (const GGuildMemberInfo& m : list->m_Data) out.push_back(m.Name + ":" + std::to_string(m.Grade));
    return out;
  }

  GGuildMgr* model = nullptr;
};

TEST_F(GuildWindowsTest, TheWindowOpensOnTheFindPageWithoutAGuildAndOnTheInfoPageInsideOne) {
  struct Case {
    int32_t guildId;
    size_t page;
    bool noGuildRow;
    size_t pressed;
    OperationCode request;
  };
  for (const Case& c : {Case{0, GUIGGuildMenuController::kFindPage, true, 0, OperationCode::GUILD_FIND},
                        Case{5, GUIGGuildMenuController::kInfoPage, false, 2, OperationCode::GUILD_INFO}}) {
    SCOPED_TRACE(c.guildId);
    me.data.GuildId = c.guildId;
    const size_t before = Sent(c.request).size();
    GUIWindowGGuild* wnd = Open();
    GUIGGuildMenuController* menu = Controller(wnd);
    EXPECT_EQ(menu->CurrentWindow.Get(), menu->Page(c.page));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(menu->Page(i)->IsOpen(), i == c.page);
    EXPECT_EQ(Active(menu->NoGuildGroup), c.noGuildRow);
    EXPECT_EQ(Active(menu->GuildGroup), !c.noGuildRow);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Active(menu->Buttonlist[i]->Btn_On), i == c.pressed);
    EXPECT_EQ(Sent(c.request).size(), before + 1);
    CloseAndWait(wnd);
  }
}

TEST_F(GuildWindowsTest, TheFindMenuInsideAGuildAndTheKavraMenu) {
  me.data.GuildId = 5;
  GUIWindowGGuild* wnd = Open();
  GUIGGuildMenuController* menu = Controller(wnd);

  menu->OnClick_GuildFind();
  EXPECT_EQ(menu->CurrentWindow.Get(), menu->Page(GUIGGuildMenuController::kFindPage));
  EXPECT_TRUE(Active(menu->GuildGroup));
  EXPECT_TRUE(Active(menu->Buttonlist[4]->Btn_On));
  EXPECT_FALSE(Active(menu->Buttonlist[0]->Btn_On));

  // The kavra button only speaks; the page and its button stay.
  menu->OnClick_GuildKavra();
  EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), "[T]카브라를 데려오는중....");
  EXPECT_EQ(menu->CurrentWindow.Get(), menu->Page(GUIGGuildMenuController::kFindPage));
  EXPECT_TRUE(Active(menu->Buttonlist[4]->Btn_On));

  // The kavra menu closes the page and stands without one.
  wnd->BeginByMenu(Menu::Guild_Kavra);
  EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), "카브라를 데려오는중입니다...");
  EXPECT_EQ(menu->CurrentWindow.Get(), nullptr);
  EXPECT_TRUE(Active(menu->Buttonlist[3]->Btn_On));
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(menu->Page(i)->IsOpen());
  wnd->ResetWindow();  // no page: nothing
  EXPECT_EQ(menu->CurrentWindow.Get(), nullptr);
}

TEST_F(GuildWindowsTest, TheBackKeyClosesAnOpenPopupFirstThenTheWindow) {
  GUIWindowGGuild* wnd = Open();
  auto* find = PageOf<GUIGGuildJoinList>(wnd, GUIGGuildMenuController::kFindPage);
  GGuildSummary other{.GuildId = 9, .Emblem = 2, .Name = "별빛", .Level = 3, .Comment = {}};
  find->ShowGuildInfo(other);
  EXPECT_EQ(model->GetSelectGuildId(), 9u);
  auto queried = std::make_shared<GGuildData>(*Guild(3));
  queried->GuildId = 9;
  model->RefreshDataUI(*queried);  // the GUILD_QUERY answer
  ASSERT_TRUE(find->OtherInfoWindow->IsOpen());

  EXPECT_FALSE(wnd->onBack());
  EXPECT_FALSE(find->OtherInfoWindow->IsOpen());
  EXPECT_TRUE(wnd->IsVisible());
  EXPECT_TRUE(wnd->onBack());
  Step();
  EXPECT_FALSE(wnd->IsVisible());
}

TEST_F(GuildWindowsTest, CreationChecksComeInOrderAndEachRefusalSendsNothing) {
  GUIWindowGGuild* wnd = Open();
  Controller(wnd)->OnClick_NoGuildCreate();
  auto* create = PageOf<GUIGGUildCreate>(wnd, GUIGGuildMenuController::kCreatePage);
  ASSERT_TRUE(create->IsOpen());
  EXPECT_EQ(create->m_MarkId, 1);  // the first mark is chosen at every show
  EXPECT_EQ(Text(create->m_CreatePrice), "100000");
  EXPECT_EQ(Text(create->m_Explain), "131210 100000");

  struct Case {
    const char* what;
    int32_t level;
    int32_t gold;
    std::string name;
    int32_t mark;
    std::string box;  // empty: the request goes out
  };
  const Case cases[] = {
      {"level 14", 14, 100000, "달빛", 1, "131213"},
      {"level 15 passes", 15, 100000, "달빛", 1, ""},
      {"gold short by one", 15, 99999, "달빛", 1, "131216"},
      {"empty name", 15, 100000, "", 1, "131220"},
      {"filtered word", 15, 100000, "바보왕", 1, "131223"},
      {"a name the filter masks whole", 15, 100000, "바보", 1, "131223"},
      {"typed star", 15, 100000, "달*빛", 1, "131223"},
      {"one unit", 15, 100000, "달", 1, "131220"},
      {"two units", 15, 100000, "달빛", 1, ""},
      {"eight units", 15, 100000, "abcdefgh", 1, ""},
      {"nine units", 15, 100000, "abcdefghi", 1, "131220"},
      {"no mark", 15, 100000, "달빛", 0, "[T]길드 마크를 선택해주세요"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    me.data.Level = c.level;
    me.data.Gold = c.gold;
    create->m_InputName->SetValue(c.name);
    create->m_MarkId = c.mark;
    const size_t before = Sent(OperationCode::GUILD_CREATE).size();
    create->OnCreateGuild();
    EXPECT_EQ(BoxText(), c.box);
    const size_t expected = before + (c.box.empty() ? 1 : 0);
    EXPECT_EQ(Sent(OperationCode::GUILD_CREATE).size(), expected);
    DismissBoxes();
  }
  EXPECT_EQ(Sent(OperationCode::GUILD_CREATE).back(),
            R"({"Name":"abcdefgh","Emblem":1,"FreeJoin":false,"Explain":""})");
}

TEST_F(GuildWindowsTest, ACreatedGuildBringsThePlayerToItsInfoPage) {
  GUIWindowGGuild* wnd = Open();
  Controller(wnd)->OnClick_NoGuildCreate();
  auto* create = PageOf<GUIGGUildCreate>(wnd, GUIGGuildMenuController::kCreatePage);
  create->m_InputName->SetValue("달빛");
  create->m_InputComment->SetValue("바보 환영");
  create->OnClickMark(4);
  create->radioCtrl->OnTrue();
  EXPECT_TRUE(create->IsFreeJoin);
  create->OnCreateGuild();
  ASSERT_EQ(Sent(OperationCode::GUILD_CREATE).size(), 1u);
  EXPECT_EQ(Sent(OperationCode::GUILD_CREATE)[0], R"({"Name":"달빛","Emblem":4,"FreeJoin":true,"Explain":"** 환영"})");

  // The player belongs to the new guild: the first refresh restarts the window.
  AnswerGuild(Guild(1));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
  Step(2);
  EXPECT_EQ(Controller(wnd)->CurrentWindow.Get(), Controller(wnd)->Page(GUIGGuildMenuController::kInfoPage));
  EXPECT_FALSE(create->IsOpen());

  // Reopening the creation page starts over.
  Controller(wnd)->OnClick_NoGuildCreate();
  EXPECT_EQ(create->m_InputName->value(), "");
  EXPECT_FALSE(create->IsFreeJoin);
  EXPECT_EQ(create->m_MarkId, 1);
}

TEST_F(GuildWindowsTest, TheEmblemPopupOffersTheOtherMarksAndSendsTheChosenOne) {
  GUIGGuildManagement* part = OpenManagement(Guild(1));
  part->On_ChangeEmblem();
  AnswerGuild(Guild(1));
  GUIGGuildPopup_EmblemChange* emblem = part->m_EmblemChangeWindow.Get();
  ASSERT_TRUE(emblem->IsOpen());
  ASSERT_EQ(emblem->m_Data.size(), 9u);  // ten marks but the guild's own (3)
  EXPECT_TRUE(std::none_of(emblem->m_Data.begin(), emblem->m_Data.end(), [](auto* r) { return r->ID == 3; }));

  // Confirming without a touch offers the first listed mark at its price.
  emblem->OnChangeEmblem();
  EXPECT_EQ(BoxText(), "130508 100");
  DismissBoxes();

  // Touch mark 5 (500 crystals); a guild refresh while the question is open
  // rebuilds the list, but the confirmation keeps the mark that was chosen.
  emblem->OnClickMark(5);
  EXPECT_EQ(Text(emblem->m_Price), "500");
  GUserDataMgr::Get()->Crystal = 500;
  emblem->OnChangeEmblem();
  EXPECT_EQ(BoxText(), "130508 500");
  AnswerGuild(Guild(1));
  EXPECT_EQ(emblem->m_SelectEmblemId, 1);
  Press(GMessageBoxButton::OK);
  ASSERT_EQ(Sent(OperationCode::GUILD_MOD_INFO).size(), 1u);
  EXPECT_EQ(Sent(OperationCode::GUILD_MOD_INFO)[0], R"({"Explain":"어서 오세요","FreeJoin":false,"EmblemId":5})");

  // One crystal short: the shortage box, nothing sent.
  emblem->OnClickMark(6);
  GUserDataMgr::Get()->Crystal = 599;
  emblem->OnChangeEmblem();
  Press(GMessageBoxButton::OK);
  EXPECT_EQ(BoxText(), "130512 600");
  DismissBoxes();
  EXPECT_EQ(Sent(OperationCode::GUILD_MOD_INFO).size(), 1u);
}

TEST_F(GuildWindowsTest, TheFindPageRenewsAtMostEveryHalfSecondOfGameTime) {
  GUIWindowGGuild* wnd = Open();
  auto* find = PageOf<GUIGGuildJoinList>(wnd, GUIGGuildMenuController::kFindPage);
  ASSERT_EQ(Sent(OperationCode::GUILD_FIND).size(), 1u);  // the suggestions at the show

  find->OnRefreshList();  // at once: within 0.5 s of the show
  Step(10, 0.04f);        // 0.4 s
  find->OnRefreshList();
  EXPECT_EQ(Sent(OperationCode::GUILD_FIND).size(), 1u);
  Step(3, 0.04f);  // past 0.5 s
  EXPECT_EQ(Sent(OperationCode::GUILD_FIND).size(), 1u);  // the refused presses left nothing to send
  find->OnRefreshList();
  find->OnRefreshList();  // twice in a row: one request
  EXPECT_EQ(Sent(OperationCode::GUILD_FIND).size(), 2u);
  Step(13, 0.04f);
  EXPECT_EQ(Sent(OperationCode::GUILD_FIND).size(), 2u);  // nor did the second of the two
  find->OnRefreshList();
  EXPECT_EQ(Sent(OperationCode::GUILD_FIND).size(), 3u);
  EXPECT_EQ(Sent(OperationCode::GUILD_FIND)[2], R"({"Keyword":"","Datas":null})");

  // Search: an empty field asks for a name; a keyword goes out and the field empties.
  find->OnFindGuild();
  EXPECT_EQ(BoxText(), "130101");
  DismissBoxes();
  EXPECT_EQ(Sent(OperationCode::GUILD_FIND).size(), 3u);
  find->m_FindInput->SetValue("달");
  find->OnFindGuild();
  EXPECT_EQ(find->m_FindInput->value(), "");
  ASSERT_EQ(Sent(OperationCode::GUILD_FIND).size(), 4u);
  EXPECT_EQ(Sent(OperationCode::GUILD_FIND)[3], R"({"Keyword":"달","Datas":null})");

  // The answer: rows as the guilds are (a mark only with an emblem, the free-join look).
  model->SetSuggestGuild(std::make_shared<std::vector<GGuildSummary>>(std::vector<GGuildSummary>{
      {.GuildId = 1, .Emblem = 0, .Name = "[b]달", .IsFreeJoin = true, .Level = 2, .Comment = "[ff0000]hi"},
      {.GuildId = 2, .Emblem = 4, .Name = "별", .IsFreeJoin = false, .ExistKavra = true, .Level = 7, .Comment = {}}}));
  model->RefreshUI();
  Step(2);
  std::vector<GUIGuildSlotBase*> rows;
  for (uint32_t id : {1u, 2u})
    rows.push_back(RowOf<GUIGuildSlotBase>(find->m_ScrollView.Get(),
                                           [id](const GUIGuildSlotBase& r) { return r.m_Data && r.m_Data->GuildId == id; }));
  ASSERT_TRUE(rows[0] && rows[1]);
  EXPECT_FALSE(rows[0]->Mark->Icon->gameObject()->activeSelf());
  EXPECT_TRUE(rows[1]->Mark->Icon->gameObject()->activeSelf());
  EXPECT_TRUE(Active(rows[0]->Label_FreeJoinOn));
  EXPECT_FALSE(Active(rows[0]->Label_FreeJoinOff));
  EXPECT_TRUE(Active(rows[1]->Label_FreeJoinOff));
  EXPECT_EQ(Text(rows[1]->Label_IsKavra), "130304");
  // Texts from other players keep their markup inert.
  EXPECT_EQ(Text(rows[0]->Label_Name).find("[b]"), std::string::npos);
  EXPECT_NE(Text(rows[0]->Label_Comment), "[ff0000]hi");
}

TEST_F(GuildWindowsTest, TheOtherGuildPopupOffersJoiningOnlyWithoutAGuildAndWithRoom) {
  GUIWindowGGuild* wnd = Open();
  auto* find = PageOf<GUIGGuildJoinList>(wnd, GUIGGuildMenuController::kFindPage);
  GUIGGuildOtherInfo* other = find->OtherInfoWindow.Get();
  GGuildSummary summary{.GuildId = 9, .Name = "별빛", .Comment = {}};
  auto queried = Guild(3);
  queried->GuildId = 9;
  queried->Name = "별빛";

  find->ShowGuildInfo(summary);
  EXPECT_FALSE(other->IsOpen());  // visible only once the answer comes
  ASSERT_EQ(Sent(OperationCode::GUILD_QUERY)[0], R"({"GuildId":9})");
  model->RefreshDataUI(*queried);
  ASSERT_TRUE(other->IsOpen());
  EXPECT_TRUE(Active(other->JoinButton));
  other->On_JoinGuild();
  EXPECT_EQ(BoxText(), "131012 별빛");
  Press(GMessageBoxButton::OK);
  EXPECT_EQ(Sent(OperationCode::GUILD_JOIN)[0], R"({"GuildId":9})");

  queried->MemberCountCur = queried->MemberCountMax;  // every place taken
  other->Begin(&summary);
  model->RefreshDataUI(*queried);
  other->On_JoinGuild();
  EXPECT_EQ(BoxText(), "131019");
  DismissBoxes();
  EXPECT_EQ(Sent(OperationCode::GUILD_JOIN).size(), 1u);

  me.data.GuildId = 5;  // in a guild: no join button
  other->Begin(&summary);
  model->RefreshDataUI(*queried);
  EXPECT_FALSE(Active(other->JoinButton));
}

TEST_F(GuildWindowsTest, TheInfoPageShowsTheGuildAndItsButtonsFollowTheGradeAndTheIntroductionLimit) {
  me.data.GuildId = 5;
  GUIWindowGGuild* wnd = Open();
  auto* info = PageOf<GUIGGuildInfo>(wnd, GUIGGuildMenuController::kInfoPage);
  auto g = Guild(2, {Member(1, 1, "대장"), Member(2, 3, "막내", 600)});
  g->IsCanAttendance = false;
  g->IsCanReward = true;
  g->CheckInCount = 2;
  g->PrevCheckInCount = 1;
  AnswerGuild(g);
  EXPECT_EQ(Text(info->Name), "131003 1 달빛");
  EXPECT_EQ(Text(info->TodayAttendance), "131110 2 25");
  EXPECT_EQ(Text(info->PrevAttendance), "131109 1 25");
  EXPECT_FALSE(Active(info->AttendanceBtn));
  EXPECT_TRUE(Active(info->RewardAttendanceBtn));
  EXPECT_TRUE(Active(info->AttendanceRewardNewMark));
  EXPECT_FALSE(Active(info->AttendanceNewMark));
  EXPECT_TRUE(Active(info->ManagementBtn));  // vice master
  EXPECT_TRUE(Active(info->ExplainInput));
  // A one-shot subscription: later refreshes do not redraw.
  g->IsCanAttendance = true;
  model->RefreshUI();
  EXPECT_FALSE(Active(info->AttendanceBtn));

  // Leaving: a vice master is asked with the guild's name.
  info->On_ExitGuild();
  EXPECT_EQ(BoxText(), "131128 달빛");
  Press(GMessageBoxButton::OK);
  EXPECT_EQ(Sent(OperationCode::GUILD_LEAVE).size(), 1u);

  // The introduction: 50 units go out filtered, 51 are refused before filtering.
  info->ExplainInput->SetValue(std::string(49, 'a') + "바");
  info->On_ModifyComment();
  ASSERT_EQ(Sent(OperationCode::GUILD_MOD_INFO).size(), 1u);
  EXPECT_EQ(info->ExplainInput->value(), "");
  info->ExplainInput->SetValue(std::string(51, 'a'));
  info->On_ModifyComment();
  EXPECT_EQ(BoxText(), "131125");
  DismissBoxes();
  EXPECT_EQ(Sent(OperationCode::GUILD_MOD_INFO).size(), 1u);

  // The master may not leave: a box and no request.
  info->Show({});
  AnswerGuild(Guild(1));
  info->On_ExitGuild();
  EXPECT_EQ(BoxText(), "131132");
  DismissBoxes();
  EXPECT_EQ(Sent(OperationCode::GUILD_LEAVE).size(), 1u);
}

TEST_F(GuildWindowsTest, GradePermissions) {
  struct Case {
    int32_t grade;
    bool management;   // the info page's management button and introduction
    bool freeJoin;     // the free-join switch
    bool masterOnly;   // emblem, appointment, hand-over, disband, level-up usable
    bool levelUpMark;  // with points and gold enough for the next level
  };
  for (const Case& c : {Case{1, true, true, true, true}, Case{2, true, false, false, false},
                        Case{3, false, false, false, false}}) {
    SCOPED_TRACE(c.grade);
    me.data.GuildId = 5;
    me.data.Gold = 200000;
    GUIWindowGGuild* wnd = Open();
    auto* info = PageOf<GUIGGuildInfo>(wnd, GUIGGuildMenuController::kInfoPage);
    auto g = Guild(c.grade);
    g->Score = 1000;
    AnswerGuild(g);
    EXPECT_EQ(Active(info->ManagementBtn), c.management);
    EXPECT_EQ(Active(info->ExplainInput), c.management);
    CloseAndWait(wnd);
    if (c.grade == 3) continue;  // members never reach the window

    GUIGGuildManagement* part = OpenManagement(g);
    EXPECT_EQ(Active(part->FreeJoinOn), c.freeJoin);
    for (auto [on, off] : {std::pair{&part->EmblemChangeOn, &part->EmblemChangeOff},
                           {&part->SubMasterChangeOn, &part->SubMasterChangeOff},
                           {&part->LeaderChangeOn, &part->LeaderChangeOff},
                           {&part->DisbandOn, &part->DisbandOff},
                           {&part->LevelupOn, &part->LevelupOff}}) {
      EXPECT_EQ(Active(*on), c.masterOnly);
      EXPECT_EQ(Active(*off), !c.masterOnly);
    }
    EXPECT_EQ(Active(part->GuildLevelUpNewBtn->New), c.levelUpMark);
    // Both may handle applications and expel members.
    part->On_ManageJoinList();
    EXPECT_TRUE(part->m_MemberListWindow->IsOpen());
    CloseAndWait(mgr->GetUI<GUIWindowGuildManagement>());
    CloseAndWait(mgr->GetUI<GUIWindowGGuild>());  // the management window's close shows it
  }
}

TEST_F(GuildWindowsTest, ManagementLoadsTheGuildThenTheJoinListThenReloadsOnEveryRefresh) {
  me.data.GuildId = 5;
  GUIWindowGuildManagement* wnd = mgr->ShowUI<GUIWindowGuildManagement>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
  GUIGGuildManagement* part = wnd->GetChildWnd<GUIGGuildManagement>();
  EXPECT_EQ(Sent(OperationCode::GUILD_INFO).size(), 1u);
  EXPECT_TRUE(Sent(OperationCode::GUILD_JOIN_LIST).empty());
  AnswerGuild(Guild(1));
  EXPECT_EQ(Sent(OperationCode::GUILD_JOIN_LIST).size(), 1u);
  model->SetMemberList(std::make_shared<std::vector<GGuildMemberInfo>>(std::vector{Member(50, 0, "신입")}));
  model->RefreshUI();
  EXPECT_TRUE(Active(part->JoinListNewBtn->New));
  EXPECT_EQ(Text(part->PrevLevel), "131314 1");
  EXPECT_EQ(Text(part->NextLevel), "131314 2");
  EXPECT_EQ(Text(part->NextRequireGuildScore), "1000");
  EXPECT_EQ(Text(part->NextRequiregold), "200000");
  // Idle: any refresh reloads guild and join list.
  model->RefreshUI();
  EXPECT_EQ(Sent(OperationCode::GUILD_INFO).size(), 2u);
  AnswerGuild(Guild(1));
  model->SetMemberList(std::make_shared<std::vector<GGuildMemberInfo>>());
  model->RefreshUI();
  EXPECT_FALSE(Active(part->JoinListNewBtn->New));

  // The level-up mark wants both the guild's points and the master's gold.
  struct Mark {
    int32_t score;
    int64_t gold;
    bool shown;
  };
  for (const Mark& c : {Mark{1000, 200000, true}, Mark{1000, 199999, false}, Mark{999, 200000, false}}) {
    SCOPED_TRACE(testing::Message() << c.score << " points, " << c.gold << " gold");
    me.data.Gold = c.gold;
    auto g = Guild(1);
    g->Score = c.score;
    Reload(g);
    EXPECT_EQ(Active(part->GuildLevelUpNewBtn->New), c.shown);
  }

  // At the highest level every next-level label shows the max text.
  auto top = Guild(1);
  top->Level = 3;
  Reload(top);
  EXPECT_EQ(Text(part->NextLevel), "131337");
  EXPECT_EQ(Text(part->NextRequiregold), "131337");
  EXPECT_FALSE(Active(part->GuildLevelUpNewBtn->New));

  // Closing the window shows the guild window again.
  wnd->CloseWindow(false);
  Step(3);
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIWindowGGuild>(); }));
}

TEST_F(GuildWindowsTest, MemberListsFilterByTypeAndRowsAskBeforeActing) {
  auto g = Guild(1, {Member(11, 2, "부1"), Member(12, 2, "부2"), Member(21, 3, "원1"), Member(22, 3, "원2"),
                     Member(23, 3, "원3", 100)});
  GUIGGuildManagement* part = OpenManagement(g, {Member(50, 0, "신입")});
  GUIGGuildPopup_MemberList* list = part->m_MemberListWindow.Get();
  struct Case {
    void (GUIGGuildManagement::*open)();
    std::vector<std::string> rows;
    std::string title;
  };
  const Case cases[] = {
      {&GUIGGuildManagement::On_ManageMemberList, {"원1:3", "원2:3", "원3:3"}, "131308"},
      {&GUIGGuildManagement::On_SubMasterCommission, {"부1:2", "부2:2", "원1:3", "원2:3", "원3:3"}, "131310"},
      {&GUIGGuildManagement::On_ChangeMasterCommission, {"부1:2", "부2:2"}, "131311"},
  };
  for (const Case& c : cases) {
    (part->*c.open)();
    AnswerGuild(g);  // the list opens on fresh member data
    ASSERT_TRUE(list->IsOpen());
    EXPECT_EQ(Rows(list), c.rows);
    EXPECT_EQ(Text(list->Title), c.title);
  }
  // The appointment rows: dismiss for vice masters, appoint for the others.
  (part->*cases[1].open)();
  AnswerGuild(g);
  Step(2);
  auto row = [&](const std::string& name) { return RowOf<GUIGGuildMemberListSlot>(list->m_ScrollView.Get(), Named(name)); };
  ASSERT_TRUE(row("부1") && row("원1"));
  EXPECT_TRUE(Active(row("부1")->Btn_ReleaseManagerOn));
  EXPECT_FALSE(Active(row("부1")->Btn_AssignManagerOn));
  EXPECT_TRUE(Active(row("원1")->Btn_AssignManagerOn));
  EXPECT_FALSE(Active(row("원1")->Btn_ReleaseManagerOn));
  row("원1")->OnAssignManager();
  EXPECT_EQ(BoxText(), "130905 원1");
  Press(GMessageBoxButton::OK);
  EXPECT_EQ(Sent(OperationCode::GUILD_ASSIGN_MANAGER)[0], R"({"MemberId":21})");

  part->On_ManageJoinList();
  EXPECT_EQ(Rows(list), std::vector<std::string>{"신입:0"});
  EXPECT_EQ(Text(list->Count), "130602 1");
  Step(2);
  ASSERT_TRUE(row("신입"));
  row("신입")->OnAccept();  // at once, no question
  EXPECT_EQ(Sent(OperationCode::GUILD_ACCEPT)[0], R"({"GuildId":0,"MemberId":50})");

  // The back key closes the list first, then the window.
  auto* wnd = mgr->GetUI<GUIWindowGuildManagement>();
  EXPECT_TRUE(wnd->onBack());
  EXPECT_FALSE(list->IsOpen());
  EXPECT_TRUE(wnd->IsVisible());
  EXPECT_TRUE(wnd->onBack());
  Step();
  EXPECT_FALSE(wnd->IsVisible());
}

TEST_F(GuildWindowsTest, TheOwnMemberListOffersPartiesOnlyToOthersOnline) {
  me.data.GuildId = 5;
  GUIWindowGGuild* wnd = Open();
  auto* info = PageOf<GUIGGuildInfo>(wnd, GUIGGuildMenuController::kInfoPage);
  AnswerGuild(Guild(3, {Member(1, 1, "대장"), Member(2, 3, "쉬는이", 600)}));
  Step(2);
  auto row = [&](const std::string& name) { return RowOf<GUIGGuildMemberListSlot>(info->m_ScrollView.Get(), Named(name)); };
  ASSERT_TRUE(row("나") && row("대장") && row("쉬는이"));
  auto partyShown = [&](const std::string& name) {
    GUIGGuildMemberListSlot* r = row(name);
    return Active(r->Btn_PartyOn) && r->Btn_PartyOn->transform()->parent()->gameObject()->activeSelf();
  };
  EXPECT_FALSE(partyShown("나"));    // the player's own row
  EXPECT_TRUE(partyShown("대장"));   // online
  EXPECT_FALSE(partyShown("쉬는이"));  // offline
  EXPECT_EQ(Text(row("나")->Name), "나");
  EXPECT_EQ(Text(row("쉬는이")->Explain).rfind("130406 ", 0), 0u);  // days since logout
}

TEST_F(GuildWindowsTest, DisbandAndLevelUpAskOnlyWhenTheRulesAllow) {
  GUIGGuildManagement* part = OpenManagement(Guild(1));
  part->On_GuildDisband();  // only the master left
  EXPECT_EQ(BoxText(), "131321 달빛");
  Press(GMessageBoxButton::OK);
  EXPECT_EQ(Sent(OperationCode::GUILD_DISBAND).size(), 1u);

  Reload(Guild(1, {Member(21, 3, "원1")}));
  part->On_GuildDisband();
  EXPECT_EQ(BoxText(), "131325");
  DismissBoxes();
  EXPECT_EQ(Sent(OperationCode::GUILD_DISBAND).size(), 1u);

  struct Case {
    int32_t score;
    int32_t gold;
    std::string box;
  };
  for (const Case& c : {Case{990, 200000, "131332 10"}, Case{1000, 199500, "131335 500"},
                        Case{1000, 200000, "131328 1000 200000"}}) {
    auto g = Guild(1);
    g->Score = c.score;
    me.data.Gold = c.gold;
    Reload(g);
    part->On_GuildLevelUp();
    EXPECT_EQ(BoxText(), c.box);
    DismissBoxes();
  }
  EXPECT_TRUE(Sent(OperationCode::GUILD_LEVELUP).empty());
}

TEST_F(GuildWindowsTest, TheAttendanceRewardListShowsEveryRowInTableOrderWhateverTheGuildsLevel) {
  me.data.GuildId = 5;
  GUIWindowGGuild* wnd = Open();
  auto* info = PageOf<GUIGGuildInfo>(wnd, GUIGGuildMenuController::kInfoPage);
  GUIGuildPopup_RewardList* list = info->RewardList.Get();
  ASSERT_NE(list, nullptr);
  list->ShowPopup(0);  // no guild level: stays closed
  EXPECT_FALSE(list->IsOpen());
  auto g = Guild(1);
  AnswerGuild(g);
  info->On_ShowAttendanceReward();
  ASSERT_TRUE(list->IsOpen());
  std::vector<int32_t> ids;
  for (auto* row : list->m_Data) ids.push_back(row->ID);
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 1}));
  Step(2);
  // Each row: the attendances needed, both items (no item rows here: by id)
  // with their amounts, and an icon for the first.
  std::vector<std::string> rows;
  for (int i = 0; engine::GameObject* item = list->m_ScrollView->GetItem(i); ++i) {
    auto* row = item->GetComponent<GUIGuildRewardSlot>();
    if (!row || !row->gameObject()->activeInHierarchy()) continue;
    rows.push_back(Text(row->Title) + " / " + Text(row->Contents) + (row->ItemIcon ? " (icon)" : ""));
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"131502 20 / 131503 50002 2 50010 5 (icon)",
                                            "131502 10 / 131503 50001 1 50010 3 (icon)"}));
  // The skill list closes it.
  info->On_ShowGuildSkill();
  EXPECT_FALSE(list->IsOpen());
}

TEST_F(GuildWindowsTest, SkillRowsPairWithGroupsByPositionAndOnlyTheMasterRaisesThem) {
  me.data.GuildId = 5;
  GUIWindowGGuild* wnd = Open();
  auto* info = PageOf<GUIGGuildInfo>(wnd, GUIGGuildMenuController::kInfoPage);
  auto g = Guild(1);
  g->Spells = {101, 301, 201};  // the second id belongs to the third group
  AnswerGuild(g);
  info->On_ShowGuildSkill();
  GUIGuildPopup_SkillList* skills = info->SkillList.Get();
  ASSERT_TRUE(skills->IsOpen());
  std::vector<int32_t> shown;
  for (auto* row : skills->m_Data) shown.push_back(row->ID);
  EXPECT_EQ(shown, std::vector<int32_t>{101});

  g->Spells = {101, 201, 301};
  info->Show({});  // the page draws the guild once per show
  AnswerGuild(g);
  info->On_ShowGuildSkill();
  ASSERT_EQ(skills->m_Data.size(), 3u);
  Step(2);
  auto row = [&](int i) { return RowOf<GUIGuildSkillSlot>(skills->m_ScrollView.Get(), Skill(skills->m_Data[static_cast<size_t>(i)]->ID)); };
  ASSERT_TRUE(row(0) && row(1));
  EXPECT_TRUE(Active(row(0)->ReinforceOn));   // level 1 of 2
  EXPECT_TRUE(Active(row(1)->ReinforceOff));  // the highest level
  row(1)->OnReinforce();                      // does nothing
  EXPECT_EQ(BoxText(), "");

  // Points exactly enough ask; the request carries the row shown, not the next.
  g->Score = 1500;
  g->Level = 2;
  AnswerGuild(g);
  row(0)->OnReinforce();
  EXPECT_EQ(BoxText(), "131606 1500 공격 강화");
  Press(GMessageBoxButton::OK);
  EXPECT_EQ(Sent(OperationCode::GUILD_SKILL_UP)[0], R"({"SpellId":101})");
  g->Score = 1499;
  AnswerGuild(g);
  row(0)->OnReinforce();
  EXPECT_EQ(BoxText(), "131613 1500");
  DismissBoxes();
  g->Level = 1;
  AnswerGuild(g);
  row(0)->OnReinforce();
  EXPECT_EQ(BoxText(), "131610 2");
  DismissBoxes();

  // Anyone else sees neither look.
  AnswerGuild(Guild(2));
  info->On_ShowGuildSkill();
  Step(2);
  EXPECT_FALSE(Active(row(0)->ReinforceOn));
  EXPECT_FALSE(Active(row(0)->ReinforceOff));
  EXPECT_EQ(Sent(OperationCode::GUILD_SKILL_UP).size(), 1u);
}

TEST_F(GuildWindowsTest, AMarkIconClearsForUnknownIdsAndReportsTouchesOnlyWithACallback) {
  engine::GameObject* go = mgr->AllocRecycleUI("Guild_MarkItem", nullptr);
  ASSERT_NE(go, nullptr);
  auto* icon = go->GetComponent<GUIGuildMarkIconBase>();
  icon->SetInfo(2, false, false);
  EXPECT_TRUE(icon->Icon->gameObject()->activeSelf());
  EXPECT_EQ(icon->Icon->spriteName(), "GuildMark_GuildMark02");
  for (int32_t id : {0, -1}) {
    icon->SetInfo(id, false, false);
    EXPECT_FALSE(icon->Icon->gameObject()->activeSelf());
    EXPECT_FALSE(Active(icon->Select));
  }
  icon->SetInfo(0, false, true);  // the frame around an empty icon
  EXPECT_TRUE(Active(icon->Select));
  icon->SetInfo(2, false, false);
  icon->SlotAction();  // no callback: nothing
  EXPECT_FALSE(Active(icon->Select));
  std::vector<int32_t> touched;
  icon->SetAction([&](int32_t id) { touched.push_back(id); });
  icon->SlotAction();
  EXPECT_TRUE(Active(icon->Select));
  EXPECT_EQ(touched, std::vector<int32_t>{2});
  mgr->FreeRecycleUI(go);
}

TEST_F(GuildWindowsTest, AGuildCreatedThroughTheGameServerOpensOnItsInfoPage) {
  const std::string guild =
      R"({"Data":{"GuildId":5,"Name":"달빛","Emblem":2,"Level":1,"MemberCountCur":1,"MemberCountMax":25,)"
      R"("Members":[{"PlayerId":77,"Name":"나","Grade":1}],"Spells":[101,201,301]}})";
  // The creation is answered by an object update (the player's record; its
  // guild id is set below as that update would set it).
  m_game.Script(static_cast<int16_t>(OperationCode::GUILD_CREATE),
                {{static_cast<int16_t>(OperationCode::UPDATE_OBJECT), 0, R"({"Objects": {}})"}});
  m_game.Script(static_cast<int16_t>(OperationCode::GUILD_INFO),
                {{static_cast<int16_t>(OperationCode::GUILD_INFO), 0, guild}});
  GUIWindowGGuild* wnd = Open();
  Controller(wnd)->OnClick_NoGuildCreate();
  auto* create = PageOf<GUIGGUildCreate>(wnd, GUIGGuildMenuController::kCreatePage);
  create->m_InputName->SetValue("달빛");
  create->OnClickMark(2);
  create->OnCreateGuild();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return GSystemMessageBox::Get()->GetLastMessage() == "130103"; }));
  // The player is a member now, and the server sends the guild.
  me.data.GuildId = 5;
  ASSERT_TRUE(m_game.Send(static_cast<int16_t>(OperationCode::GUILD_INFO), 0, guild));
  auto* info = PageOf<GUIGGuildInfo>(wnd, GUIGGuildMenuController::kInfoPage);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return info->IsOpen() && Text(info->Name) == "131003 1 달빛"; }));
  EXPECT_EQ(Controller(wnd)->CurrentWindow.Get(), info);
  EXPECT_TRUE(Active(info->ManagementBtn));  // the founder is its master
}

}  // namespace
