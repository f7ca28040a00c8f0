// Character selection and creation against the stand-in game server: the slot
// kinds and the first selection, start, slot purchase, deletion and its
// cancel, the deletion countdown, the creation window's classes, factions and
// name rules, and turning the lobby model by drags.

#include <gmock/gmock.h>

#include "support/GHeadlessMessageBoxPresenter.h"
#include "core/GTimeScheduler.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/DateTime.h"
#include "engine/Input.h"
#include "engine/widgets/Sprite.h"
#include "net/protocol/GPlayerData.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GUserDataMgr.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/WireWaits.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "world/avatar/GLobbyPlayer.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/states/GPlayerStateCtrl.h"
#include "ui/framework/GUIModelTurner.h"
#include "ui/lobby/GUICreateCharacter.h"
#include "ui/lobby/GUIPreProcess.h"
#include "ui/lobby/GUIWndCreateCharacter.h"
#include "ui/lobby/GUIWndPreprocess.h"

namespace {

using ::testing::ElementsAre;
using Slot = GUICharSelectSlot::eType;

// Interface texts whose text is their own number, for the boxes the windows show.
std::string TextRows() {
  std::string sql;
  for (int id : {15, 20, 260001, 260002, 260011, 260012, 260013, 260014, 260015, 260016, 260017, 260018, 260019,
                 260020, 260021, 260022}) {
    const std::string n = std::to_string(id);
    std::string text = id == 260019 ? "260019 {0}" : n;
    sql += "INSERT INTO \"Type_UIGameString\" VALUES (" + n + ", 'T" + n + "', '', " + n + "0, '', 'FFFFFF', 0);\n";
    sql += "INSERT INTO \"Lang_UIString_Kor\" VALUES (" + n + "0, '" + text + "');\n";
  }
  sql += "INSERT INTO \"Player_SlotPrice\" VALUES (10, 4, 800);\n";
  return sql;
}

// What the lobby models were asked once loaded: "<model> <clip>" for each clip
// they were asked to play, "destroy <model>" when one gave the lobby look back.
std::vector<std::string> ModelLog() {
  std::vector<std::string> out;
  for (const std::string& entry : testsupport::RecordingRes::Log()) {
    const size_t dot = entry.find('.');
    const std::string model = entry.substr(0, dot), call = entry.substr(dot + 1);
    if (call == "SetLobbyCharacter false") out.push_back("destroy " + model);
    else if (call.rfind("ChangeAnimation ", 0) == 0) out.push_back(model + " " + call.substr(16));
  }
  return out;
}

class CharacterWindowsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/guild_mission_holystone.sql"},
                                   TextRows());
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    testsupport::SetUpWorldContent();
    engine::DeviceClock::SetSource([this] { return m_now; }, engine::TimeSpan(0, 0, 0));
    KavraEngine::Get()->Connect(m_game.address(), m_game.port(), "key-1");
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return KavraEngine::Get()->IsConnected(); }));
    user = GUserDataMgr::Get();
    user->OpenedSlotCount = 3;
    user->Crystal = 1000;
  }
  void TearDown() override {
    engine::DeviceClock::Reset();
    UITest::TearDown();
  }
  std::shared_ptr<PlayerDispData> AddCharacter(uint32_t id, const std::string& name, int job, int logoutHour) {
    auto c = std::make_shared<PlayerDispData>();
    c->PlayerId = id;
    c->Name = name;
    c->Job = job;
    if (logoutHour >= 0) c->LastLogout = GDateTime::FromDateTime(engine::DateTime(2026, 1, 1, logoutHour, 0, 0), GDateTime::Kind::Utc);
    user->AddPlayerData(c);
    return c;
  }
  GUIPreProcess* ShowSelection() {
    GUIWndPreprocess* wnd = mgr->ShowUI<GUIWndPreprocess>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    return wnd->GetPreprocess();
  }
  GUICreateCharacter* ShowCreation() {
    GUIWndCreateCharacter* wnd = mgr->ShowUI<GUIWndCreateCharacter>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    return wnd->GetUi();
  }
  std::string BoxText() const {
    auto* box = boxes->GetOpenBox();
    return box ? box->Box().message : "";
  }
  void Press(GMessageBoxButton b) { ASSERT_TRUE(boxes->Press(b)); }
  // The lobby player a page shows, once its model is loaded (or none).
  template <class Page>
  GLobbyPlayer* Shown(Page* page) {
    auto loaded = [&] {
      engine::GameObject* go = page->GetCurrentPlayer();
      GLobbyPlayer* player = go ? go->GetComponent<GLobbyPlayer>() : nullptr;
      return player && player->IsSafeRes() ? player : nullptr;
    };
    testsupport::StepUntil(*m_engine, [&] { return loaded() != nullptr; });
    return loaded();
  }
  // The requests the game server received with that op code, as JSON bodies,
  // once it holds at least `n` of them, and a few frames more (for one that
  // should not come).
  std::vector<std::string> Sent(OperationCode op, size_t n = 0) {
    testsupport::StepUntil(*m_engine, [&] { return m_game.Bodies(static_cast<int16_t>(op)).size() >= n; });
    EXPECT_TRUE(testsupport::SettleSent(*m_engine, m_game));
    return m_game.Bodies(static_cast<int16_t>(op));
  }
  // Steps until the client has handled `n` answers of that op code.
  bool Answered(OperationCode op, size_t n) {
    return testsupport::StepUntil(*m_engine, [&] { return received.Count(op) >= n; });
  }
  // A tap and the frame that delivers its notification.
  void Touch(engine::Vector2 at) {
    Tap(at);
    Step();
  }
  static engine::Vector2 SlotPoint(int i) { return {-480, 220.0f - 110.0f * i}; }

  testsupport::StandInGameServer m_game;
  testsupport::Received received;
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  GUserDataMgr* user = nullptr;
  engine::DateTime m_now{2026, 1, 2, 12, 0, 0};
};

TEST_F(CharacterWindowsTest, EveryTapOverTheSelectionOrTheCreationWindowReachesThatWindow) {
  AddCharacter(11, "Anna", 1, 8);
  ASSERT_NE(ShowSelection(), nullptr);
  GUIWindowBase* selection = mgr->GetUI<GUIWndPreprocess>();
  EXPECT_EQ(selection->depth(), 0);  // the back of the bottom layer
  EXPECT_EQ(TapsReaching(selection->gameObject(), 21, 12), 21 * 12);
  mgr->CloseUI(selection, false);
  ASSERT_NE(ShowCreation(), nullptr);
  GUIWindowBase* creation = mgr->GetUI<GUIWndCreateCharacter>();
  EXPECT_EQ(creation->depth(), 0);
  EXPECT_EQ(TapsReaching(creation->gameObject(), 21, 12), 21 * 12);
}

TEST_F(CharacterWindowsTest, TheSlotsShowEachKindAndTheLatestLogoutIsSelectedFirst) {
  AddCharacter(11, "Anna", 1, 8);
  AddCharacter(12, "Bert", 2, 9);
  AddCharacter(13, "Cleo", 3, 9);  // the same time: the lower slot wins
  GUIPreProcess* page = ShowSelection();
  ASSERT_NE(page, nullptr);
  std::vector<Slot> kinds;
  for (int i = 0; i < 5; ++i) kinds.push_back(page->GetSlot(i)->GetSlotType());
  EXPECT_THAT(kinds, ElementsAre(Slot::Exist, Slot::Exist, Slot::Exist, Slot::Extensionable, Slot::Extensionable));
  EXPECT_EQ(page->GetCurIdx(), 1);
  // Bert's lobby model at the stand, never spawned; the magician's model has no
  // clips, so the loop is asked for at once.
  GLobbyPlayer* bert = Shown(page);
  ASSERT_NE(bert, nullptr);
  EXPECT_EQ(bert->gameObject()->GetName(), "Magician_Bert");
  EXPECT_FALSE(bert->GetStateCtrl().IsEqualState(ePlayerState::Spawn));
  EXPECT_THAT(ModelLog(), ElementsAre("Magician CH_Magician_Common_CreateAction", "Magician CH_Magician_Common_LobbyAction"));

  // Touching the selected character again keeps its model; another one replaces it.
  testsupport::RecordingRes::Log().clear();
  Touch(SlotPoint(1));
  EXPECT_EQ(Shown(page), bert);
  EXPECT_EQ(ModelLog().size(), 2u);
  engine::Ref<GLobbyPlayer> old(bert);
  Touch(SlotPoint(0));
  EXPECT_EQ(page->GetCurIdx(), 0);
  GLobbyPlayer* anna = Shown(page);
  ASSERT_NE(anna, nullptr);
  EXPECT_EQ(anna->gameObject()->GetName(), "Warrior_Anna");
  EXPECT_FALSE(old);  // destroyed
  ASSERT_GE(ModelLog().size(), 3u);
  EXPECT_EQ(ModelLog()[2], "destroy Magician");

  // Start: one PLAYER_SELECT with the selected character; until its reply the
  // wait window takes every touch, so a second tap or a slot does nothing.
  Touch({480, -280});
  Touch({480, -280});
  std::vector<std::string> selects = Sent(OperationCode::PLAYER_SELECT, 1);
  ASSERT_EQ(selects.size(), 1u);
  EXPECT_NE(selects[0].find("\"PlayerId\":11"), std::string::npos);
  testsupport::RecordingRes::Log().clear();
  Touch(SlotPoint(1));
  EXPECT_EQ(page->GetCurIdx(), 0);
  EXPECT_TRUE(ModelLog().empty());
}

TEST_F(CharacterWindowsTest, ANewCharacterIsSelectedFirstAndStartGoesOncePerSelection) {
  AddCharacter(11, "Anna", 1, 9);  // the last played
  AddCharacter(12, "Bert", 2, 8);
  AddCharacter(13, "Cleo", 3, -1);  // just made
  user->SetNewCharacter(13);
  GUIPreProcess* page = ShowSelection();
  EXPECT_EQ(page->GetCurIdx(), 2);
  // The id is read once: the next showing goes by the last logout again.
  mgr->CloseUI<GUIWndPreprocess>(false);
  page = ShowSelection();
  EXPECT_EQ(page->GetCurIdx(), 0);

  // Start pressed again after the server turned the first down: still one
  // request, until another selection.
  const auto select = static_cast<int16_t>(OperationCode::PLAYER_SELECT);
  m_game.Script(select, {{select, 1, "{}"}, {select, 1, "{}"}});
  page->StartButton();
  std::vector<std::string> selects = Sent(OperationCode::PLAYER_SELECT, 1);
  ASSERT_EQ(selects.size(), 1u);
  EXPECT_NE(selects[0].find("\"PlayerId\":11"), std::string::npos);
  ASSERT_TRUE(Answered(OperationCode::PLAYER_SELECT, 1));
  page->StartButton();
  EXPECT_TRUE(page->IsStarted());
  EXPECT_EQ(Sent(OperationCode::PLAYER_SELECT, 1).size(), 1u);
  page->SetPeekData(1);
  page->StartButton();
  EXPECT_EQ(Sent(OperationCode::PLAYER_SELECT, 2).size(), 2u);
}

TEST_F(CharacterWindowsTest, ExactlyThePriceInCrystalsBuysASlotFromEitherEntry) {
  const auto addSlot = static_cast<int16_t>(OperationCode::PLAYER_ADD_SLOT);
  m_game.Script(addSlot, {{addSlot, 0, R"({"OpenedSlot":3,"Crystal":500})"}, {addSlot, 0, R"({"OpenedSlot":3,"Crystal":500})"}});
  for (uint32_t i = 0; i < 3; ++i) AddCharacter(20 + i, std::string("C").append(std::to_string(i)), 1, 1);
  GUIPreProcess* page = ShowSelection();
  user->Crystal = 500;  // the price of slot 3
  page->CharCreate();
  Press(GMessageBoxButton::OK);  // "no free slot: buy one?"
  EXPECT_EQ(BoxText(), "260019 500");
  Press(GMessageBoxButton::OK);
  EXPECT_EQ(Sent(OperationCode::PLAYER_ADD_SLOT, 1).size(), 1u);
  ASSERT_TRUE(Answered(OperationCode::PLAYER_ADD_SLOT, 1));
  user->Crystal = 500;
  Touch(SlotPoint(3));
  EXPECT_EQ(BoxText(), "260019 500");
  Press(GMessageBoxButton::OK);
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(Sent(OperationCode::PLAYER_ADD_SLOT, 2).size(), 2u);
}

TEST_F(CharacterWindowsTest, ABuyableSlotOffersTheNextSlotAndAnEmptyOneOpensCreation) {
  // The purchase is answered, which ends its wait.
  const auto addSlot = static_cast<int16_t>(OperationCode::PLAYER_ADD_SLOT);
  m_game.Script(addSlot, {{addSlot, 0, R"({"OpenedSlot":4,"Crystal":500})"}});
  AddCharacter(11, "Anna", 1, 8);
  AddCharacter(12, "Bert", 2, 9);
  GUIPreProcess* page = ShowSelection();
  ASSERT_EQ(page->GetSlot(2)->GetSlotType(), Slot::Creatable);
  // Any buyable slot prices the next slot in order (slot 3: 500), the selection stays.
  user->Crystal = 100;
  Touch(SlotPoint(4));
  EXPECT_EQ(page->GetCurIdx(), 1);
  EXPECT_EQ(BoxText(), "260019 500");
  Press(GMessageBoxButton::OK);
  EXPECT_EQ(BoxText(), "260015");  // checked after the question
  Press(GMessageBoxButton::OnlyOK);
  user->UpdateCrystal(1000);
  Touch(SlotPoint(3));
  Press(GMessageBoxButton::OK);
  EXPECT_EQ(Sent(OperationCode::PLAYER_ADD_SLOT, 1).size(), 1u);
  ASSERT_TRUE(Answered(OperationCode::PLAYER_ADD_SLOT, 1));
  // The empty slot: the selection closes and creation opens.
  Touch(SlotPoint(2));
  Step(3);
  EXPECT_FALSE(mgr->IsVisible<GUIWndPreprocess>());
  EXPECT_TRUE(mgr->IsVisible<GUIWndCreateCharacter>() || mgr->IsShowPending(mgr->GetUI<GUIWndCreateCharacter>()));
}

TEST_F(CharacterWindowsTest, TheCreateButtonChecksTheSlotsBeforeAndItsPurchaseChecksTheCrystalsFirst) {
  for (uint32_t i = 0; i < 3; ++i) AddCharacter(20 + i, std::string("C").append(std::to_string(i)), 1, 1);
  GUIPreProcess* page = ShowSelection();
  user->Crystal = 100;
  page->CharCreate();
  EXPECT_EQ(BoxText(), "260022");
  Press(GMessageBoxButton::OK);
  EXPECT_EQ(BoxText(), "260015");
  Press(GMessageBoxButton::OnlyOK);
  user->OpenedSlotCount = 5;
  for (uint32_t i = 3; i < 5; ++i) AddCharacter(20 + i, std::string("C").append(std::to_string(i)), 1, 1);
  page->CharCreate();
  EXPECT_EQ(BoxText(), "260016");
  EXPECT_TRUE(Sent(OperationCode::PLAYER_ADD_SLOT).empty());
}

TEST_F(CharacterWindowsTest, DeleteAsksAndSendsTheRequestItsSlotNamesAndStartNeedsAnExistingCharacter) {
  // The server refuses the deletion and its cancel, which ends their waits and
  // leaves the characters as they are.
  for (OperationCode op : {OperationCode::PLAYER_DELETE, OperationCode::PLAYER_DELETE_CANCEL}) {
    const auto code = static_cast<int16_t>(op);
    m_game.Script(code, {{code, 1, "{}"}});
  }
  AddCharacter(11, "Anna", 1, 8);
  auto waiting = AddCharacter(12, "Bert", 2, 9);
  waiting->DeletedTime = GDateTime::FromDateTime(m_now + engine::TimeSpan(1, 0, 0), GDateTime::Kind::Local);
  GUIPreProcess* page = ShowSelection();
  EXPECT_EQ(page->GetCurIdx(), 0);  // a character waiting for deletion is not chosen first
  ASSERT_NE(page->m_DeleteBtn.Get(), nullptr);
  EXPECT_TRUE(page->m_DeleteBtn->Active());  // the face for deleting
  page->CharDelete();
  EXPECT_EQ(BoxText(), "260020");
  Press(GMessageBoxButton::OK);
  ASSERT_EQ(Sent(OperationCode::PLAYER_DELETE, 1).size(), 1u);
  ASSERT_TRUE(Answered(OperationCode::PLAYER_DELETE, 1));
  // The waiting character: its model plays the deletion clips; Start refuses it.
  testsupport::RecordingRes::Log().clear();
  Touch(SlotPoint(1));
  ASSERT_NE(Shown(page), nullptr);
  EXPECT_THAT(ModelLog(), testing::IsSupersetOf({"Magician CH_Magician_Common_DeleteAction",
                                                 "Magician CH_Magician_Common_DeleteAction_Loop"}));
  EXPECT_EQ(BoxText(), "260021");  // touching a waiting slot asks to cancel
  EXPECT_FALSE(page->m_DeleteBtn->Active());  // the face for cancelling
  Press(GMessageBoxButton::OK);
  std::vector<std::string> cancels = Sent(OperationCode::PLAYER_DELETE_CANCEL, 1);
  ASSERT_EQ(cancels.size(), 1u);
  EXPECT_NE(cancels[0].find("\"PlayerId\":12"), std::string::npos);
  ASSERT_TRUE(Answered(OperationCode::PLAYER_DELETE_CANCEL, 1));
  page->StartButton();
  EXPECT_EQ(BoxText(), "260018");
  EXPECT_TRUE(Sent(OperationCode::PLAYER_SELECT).empty());
}

TEST_F(CharacterWindowsTest, TheCountdownRemovesTheSelectedLastCharacterAndTheSelectionMovesToTheNewLast) {
  AddCharacter(11, "Anna", 1, 8);
  auto waiting = AddCharacter(12, "Bert", 2, 9);
  waiting->DeletedTime = GDateTime::FromDateTime(m_now + engine::TimeSpan(0, 0, 2), GDateTime::Kind::Local);
  GUIPreProcess* page = ShowSelection();
  Touch(SlotPoint(1));
  Press(GMessageBoxButton::Cancel);
  ASSERT_EQ(page->GetCurIdx(), 1);
  m_now = m_now + engine::TimeSpan(0, 0, 2);
  Step();
  EXPECT_EQ(user->GetPlayerList().size(), 2u);  // not yet: no time is left, none is past
  m_now = m_now + engine::TimeSpan::FromSeconds(0.5);
  Step();
  ASSERT_EQ(user->GetPlayerList().size(), 1u);
  EXPECT_EQ(page->GetCurIdx(), 0);
  EXPECT_EQ(page->GetSlot(1)->GetSlotType(), Slot::Creatable);
  EXPECT_EQ(page->GetCurrentPlayer()->GetName(), "Warrior_Anna");
  EXPECT_EQ(BoxText(), "260017");
  Step(3);
  EXPECT_EQ(user->GetPlayerList().size(), 1u);
}

TEST_F(CharacterWindowsTest, CreationChecksTheNameRulesInOrderAndSendsTheClassAndName) {
  // The server refuses every name as taken, so that each request is answered.
  constexpr auto create = static_cast<int16_t>(OperationCode::PLAYER_CREATE);
  m_game.Script(create, [](const testsupport::ServerFrame&) {
    return std::vector<testsupport::ServerReply>{{create, 850, "{}"}};
  });
  GUICreateCharacter* ui = ShowCreation();
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->BackButton->activeSelf());  // no character yet: no way back
  struct Case {
    const char* name;
    const char* box;  // "" when the request goes out
  };
  const Case cases[] = {
      {"", "260011"},          {"260011", "260011"},  // the prompt counts as empty
      {"a", "260012"},         {"abcdefghi", "260012"}, {"ab cd", "260012"},
      {"ab!", "260012"},       {"アイウ", "260012"},    {"ab", ""},
      {"abcdefgh", ""},        {"전사왕", ""},          // Hangul while the text language is Korean
  };
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui->m_InputText->SetText(c.name);
    ui->CreateCharacter();
    EXPECT_EQ(BoxText(), c.box);
    if (boxes->GetOpenBox()) Press(GMessageBoxButton::OnlyOK);
    if (!*c.box) ++sent;
    EXPECT_EQ(Sent(OperationCode::PLAYER_CREATE, sent).size(), sent);
    if (*c.box) continue;
    // The server's refusal of the name comes back as its message.
    ASSERT_TRUE(Answered(OperationCode::PLAYER_CREATE, sent));
    EXPECT_EQ(BoxText(), "260014");
    if (boxes->GetOpenBox()) Press(GMessageBoxButton::OnlyOK);
  }
  std::vector<std::string> creates = Sent(OperationCode::PLAYER_CREATE, 1);
  EXPECT_NE(creates[0].find(R"("Name":"ab","Job":1)"), std::string::npos);
}

TEST_F(CharacterWindowsTest, ClassButtonsShowTheClassModelAndItsFactionsInOrder) {
  GUICreateCharacter* ui = ShowCreation();
  // The warrior's model plays its creation clip once, then loops the lobby one.
  GLobbyPlayer* warrior = Shown(ui);
  ASSERT_NE(warrior, nullptr);
  EXPECT_THAT(ModelLog(), ElementsAre("Warrior CH_Warrior_Common_CreateAction"));
  dynamic_cast<testsupport::RecordingRes*>(warrior->GetObjectRes()->GetRes())->EndClip();
  EXPECT_THAT(ModelLog(), ElementsAre("Warrior CH_Warrior_Common_CreateAction", "Warrior CH_Warrior_Common_LobbyAction"));
  // The Warrior's factions by their order: Magic (1), Rage (2), Aegis (3).
  EXPECT_EQ(ui->m_SkillIcons[0]->spriteName(), "Icon_Faction1");
  EXPECT_EQ(ui->m_SkillIcons[2]->spriteName(), "Icon_Faction3");
  ui->OnClickSkillThree();
  EXPECT_EQ(ui->GetFactionIdx(), 2);
  EXPECT_TRUE(ui->m_SkillBtns[2]->activeSelf());
  testsupport::RecordingRes::Log().clear();
  Touch({-480, 80});  // Magician
  Touch({-480, 80});  // again: the model stays, the faction goes back to the first
  EXPECT_EQ(ui->GetJob(), Type_Job::Magician);
  ASSERT_NE(Shown(ui), nullptr);
  EXPECT_THAT(ModelLog(), ElementsAre("destroy Warrior", "Magician CH_Magician_Common_CreateAction",
                                      "Magician CH_Magician_Common_LobbyAction"));
  EXPECT_EQ(ui->GetFactionIdx(), 0);
  EXPECT_TRUE(ui->m_CharBtns[1]->activeSelf());
  EXPECT_FALSE(ui->m_CharBtns[0]->activeSelf());
  // Without characters Back does nothing.
  ui->Back();
  EXPECT_TRUE(mgr->IsVisible<GUIWndCreateCharacter>());
}

TEST_F(CharacterWindowsTest, DraggingTurnsTheModelAndItTurnsBackTwoSecondsAfterTheDrag) {
  struct Case {
    float yaw, target, seconds;
  };
  for (Case c : {Case{340, 359.99f, 20.0f / 180.0f}, Case{90, 0, 0.5f}, Case{181, 359.99f, 179.0f / 180.0f}}) {
    GUIModelTurner::Return r = GUIModelTurner::ReturnOf(c.yaw);
    EXPECT_FLOAT_EQ(r.yaw, c.target);
    EXPECT_NEAR(r.duration, c.seconds, 1e-4);
  }
  AddCharacter(11, "Anna", 1, 8);
  GUIPreProcess* page = ShowSelection();
  engine::Transform* model = page->GetCurrentPlayer()->transform();
  engine::GameObject* background = page->FindGameObjectInChildrenByName("Background");
  page->onDragStart(background);
  page->onDrag(background, {100, 0});  // 100 units to the right: -20 degrees
  page->onDragEnd(background);
  EXPECT_NEAR(model->localEulerAngles().y, 340.0f, 1e-3);
  Step(60);  // 2 s: not yet
  EXPECT_NEAR(model->localEulerAngles().y, 340.0f, 1e-3);
  Step(2);
  Step(6);  // about 0.11 s later it faces the front
  EXPECT_NEAR(model->localEulerAngles().y, 359.99f, 0.05f);
  // Drags elsewhere are not the page's.
  EXPECT_FALSE(page->onDrag(page->FindGameObjectInChildrenByName("StartButton"), {50, 0}));
}

}  // namespace

#include "handlers/GHandlerWindows.h"

namespace {

// The creation's answer is told to the creation window when there is one: a
// shown window goes back to the selection once a character exists.
TEST_F(CharacterWindowsTest, TheCreatedCharacterIsToldToTheCreationWindowWhenThereIsOne) {
  EXPECT_FALSE(GHandlerWindows::Get().TellCharacterCreated());  // no creation window
  ASSERT_NE(ShowCreation(), nullptr);
  AddCharacter(7, "Ari", 1, -1);
  EXPECT_TRUE(GHandlerWindows::Get().TellCharacterCreated());
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWndCreateCharacter>());
  EXPECT_TRUE(GHandlerWindows::Get().TellCharacterCreated());  // made, though closed
}

}  // namespace

#include "player/GDataWindows.h"

namespace {

// The data's refresh of the shown selection lists the characters as they are
// now and builds the selected character's model anew, though it is the same.
TEST_F(CharacterWindowsTest, TheSelectionsRefreshListsTheCharactersAndRebuildsTheSelectedModel) {
  AddCharacter(11, "Anna", 1, 9);
  GUIPreProcess* page = ShowSelection();
  ASSERT_NE(page, nullptr);
  engine::Ref<GLobbyPlayer> before(Shown(page));
  ASSERT_TRUE(before);
  EXPECT_EQ(page->GetSlot(1)->GetSlotType(), Slot::Creatable);
  AddCharacter(12, "Bert", 2, 8);
  GDataWindows::Get().RefreshPreprocessCharacter();
  Step(2);
  EXPECT_EQ(page->GetSlot(1)->GetSlotType(), Slot::Exist);
  EXPECT_FALSE(before);  // replaced
  GLobbyPlayer* anna = Shown(page);
  ASSERT_NE(anna, nullptr);
  EXPECT_EQ(anna->gameObject()->GetName(), "Warrior_Anna");
  EXPECT_FALSE(page->ReLoad());  // a later touch of the same character keeps its model
}

}  // namespace
