// The login, character and field-entry handlers against the stand-in game
// server: the login result's paths, the character list, selection, creation,
// deletion and its cancel, slot purchase, the field load into its mode, the
// move to another node and the small account messages.

#include <gmock/gmock.h>

#include "account/DLAds.h"
#include "account/DPAccountSettings.h"
#include "account/GDPCtrl.h"
#include "engine/android/StaticPluginStandIn.h"
#include "core/GLog.h"
#include "core/GTimeScheduler.h"
#include "core/GUtil_Prefs.h"
#include "handlers/HandlerTest.h"
#include "handlers/LoginHandlers.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "startup/GAutoReconnectMgr.h"
#include "net/GTCPSender.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkInfo_Challenge.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/items/GItemMgr.h"
#include "player/social/GPvpMgr.h"
#include "startup/GLauncherGameMgr.h"
#include "startup/GMainModeMgr.h"
#include "net/GDuplicationWaitDialog.h"
#include "ui/lobby/GUILogin.h"
#include "support/UITest.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/GUIPreProcess.h"
#include "ui/lobby/GUIWndCreateCharacter.h"
#include "ui/lobby/GUIWndPreprocess.h"
#include "tutorial/GTutorialMgr.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using handlertest::HandlerTest;

// Plays the server's answers from login to field entry and checks what the client keeps, shows,
// sends and changes into. A session runs from the login result through the character list and
// selection to the field load, and several tests first deliver the list because later answers act
// on its characters. Player data is shared through one manager, and mode changes and window
// requests end up in the fixture's record, which tests clear before the part they check. Mode
// changes and windows need engine steps, so they are waited for, and checks that nothing happened
// step a few frames first. A false result from a handler means it did not accept the message, but
// some refusals still answer true.
constexpr int16_t kNoSlot = 854, kNameTaken = 850;

class LoginHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Entering the login mode itself writes "Mode Login" to the record, so the record is cleared
    // afterwards. There is no connection yet: tests connect themselves, some after preparing other
    // objects.
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::Login));
    record.clear();
  }
  std::string ExtraSql() const override {
    // Gives the two explained creation refusals their texts and adds field 7000, whose type 10 has
    // no mode to change into.
    return "INSERT INTO \"Type_UIGameString\" VALUES (260016, 'Character_PopUp_FullCharacter', '', 91001, '', "
           "'FFFFFF', 0), (260014, 'Character_PopUp_AlreadyName', '', 91002, '', 'FFFFFF', 0);"
           "INSERT INTO \"Lang_UIString_Kor\" VALUES (91001, '슬롯이 부족합니다'), (91002, '이미 있는 이름');"
           "INSERT INTO \"Field\" (\"ID\", \"StageName\", \"FieldType\") VALUES (7000, 'Tutorial', 10);";
  }

  // A lobby window shown and started.
  template <class W>
  W* Open() {
    // The templates go in before the window is asked for. Showing becomes visible only after
    // steps, hence the wait before the pointer is returned.
    testsupport::InstallInterfaceTemplates();
    W* wnd = GUIMgr::Get()->ShowUI<W>();
    EXPECT_TRUE(StepUntil([&] { return wnd->IsVisible(); }));
    return wnd;
  }
  GUICharSelectSlot::eType SlotType(int i) {
    // The selection window must have been opened first. Slots count from 0, so the first character
    // of the list is in slot 0.
    return GUIMgr::Get()->GetUI<GUIWndPreprocess>()->GetPreprocess()->GetSlot(i)->GetSlotType();
  }

  // The launcher scene's object with its login page, as the start-up leaves
  // it: the touch-to-play prompt up, the duplicate-login dialog waiting for use.
  GUILogin* MakeLauncher() {
    engine::GameObject* go = engine::GameObject::Create(GLauncherGameMgr::kSceneName);
    // The root is switched off before its components are added and stays off; the test reads the
    // objects' own state and does not need the page to run.
    go->SetActive(false);
    auto* launcher = go->AddComponent<GLauncherGameMgr>();
    // The links between launcher, login page, prompt and dialog are set by hand here, as no scene
    // is loaded to supply them.
    launcher->m_Login = engine::GameObject::Create("Login", go->transform());
    auto* login = launcher->m_Login->AddComponent<GUILogin>();
    login->m_TouchPlay = engine::GameObject::Create("TouchPlay", launcher->m_Login->transform());
    login->m_DuplicationWaitDialog.Reset(
        engine::GameObject::Create("DuplicationWait", launcher->m_Login->transform())->AddComponent<GDuplicationWaitDialog>());
    return login;
  }
  // Two characters on three opened slots: slots 0 and 1 are taken and slot 2 is free. The tests
  // for slots, deletion and selection rely on these ids and on their order.
  static std::string PlayerListBody() {
    return R"({"PlayerLists": [
        {"PlayerId": 11, "Job": 1, "Name": "Aria", "Level": 12, "DeletedTime": null},
        {"PlayerId": 12, "Job": 2, "Name": "Bren", "Level": 3, "DeletedTime": null}],
      "OpenedSlot": 3, "Crystal": 450, "Vip": 2, "Dena": 70})";
  }
  GUserDataMgr& User() { return *GUserDataMgr::Get(); }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& p : User().GetPlayerList()) out.push_back(p->Name);
    return out;
  }
};

TEST_F(LoginHandlersTest, ASuccessfulLoginKeepsTheAccountAndRunsTheNoticeCommand) {
  // Prepared before the login result arrives, because a successful login runs a command of this
  // controller.
  GDPCtrl::Get()->Init();
  Connect();
  ASSERT_TRUE(Deliver(OperationCode::LOGIN_RESULT, 0,
                      R"({"Id": "acc-91", "JoinDate": "\/Date(1700000000000)\/",
                          "ServerTime": "\/Date(1800000000000)\/"})"));
  EXPECT_EQ(User().m_UserID, "acc-91");
  EXPECT_EQ(User().JoinDate.UnixMs(), 1700000000000);
  // The server's clock is the client's from now on.
  EXPECT_NEAR(GDateTime::FromDateTime(GTimeScheduler::Get()->Now(), GDateTime::Kind::Utc).UnixMs(), 1800000000000,
              60000);
  // The command may already have finished by the time of the check, so Notice is accepted as the
  // previous state too.
  EXPECT_TRUE(GDPCtrl::Get()->GetStateType() == eDPClassType::Notice ||
              GDPCtrl::Get()->GetPreviousStateType() == eDPClassType::Notice);
  // A normal login sends nothing more by itself, unlike a login during a reconnection, which asks
  // for the character list at once.
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(LoginHandlersTest, ADuplicateLoginDisconnectsAndWaitsWhileAnotherCodeIsFatal) {
  GUILogin* login = MakeLauncher();
  Connect();
  const nettest::ShownMark mark = Mark();
  // Code 611 is the duplicate login: the client drops the connection, hides the touch prompt and
  // starts the waiting dialog, with no alert.
  ASSERT_TRUE(Deliver(OperationCode::LOGIN_RESULT, 611, ""));
  EXPECT_FALSE(KavraEngine::Get()->IsConnected());
  EXPECT_FALSE(login->m_TouchPlay->activeSelf());
  EXPECT_TRUE(login->m_DuplicationWaitDialog->IsWaiting());
  EXPECT_THAT(Shown(mark), IsEmpty());

  // Set by hand so that the handler's clearing of it can be seen. Left set, it would keep the
  // login waiting after a failure.
  User().LoginWait = true;
  // Goes straight into the engine, since the duplicate login above has closed the connection.
  ASSERT_TRUE(Dispatch(OperationCode::LOGIN_RESULT, 4321, ""));
  EXPECT_THAT(Shown(mark), ElementsAre("alert 메세지 / System Error. ErrorCode[4321]"));
  EXPECT_FALSE(User().LoginWait);
  EXPECT_EQ(User().m_UserID, "");

  // A success whose record is missing or cannot be read does not leave the
  // login waiting.
  for (const char* body : {"", R"({"Id": )"}) {
    SCOPED_TRACE(body);
    User().LoginWait = true;
    const nettest::ShownMark unreadable = Mark();
    // An empty body and JSON cut off in the middle end the same way: one alert, a false answer, no
    // waiting login and no account id.
    EXPECT_FALSE(Dispatch(OperationCode::LOGIN_RESULT, 0, body));
    EXPECT_THAT(Shown(unreadable), ElementsAre("alert 메세지 / ServerError : LOGIN_RESULT Data is NULL"));
    EXPECT_FALSE(User().LoginWait);
    EXPECT_EQ(User().m_UserID, "");
  }
}

TEST_F(LoginHandlersTest, DuringAReconnectionTheLoginRetriesOrAsksForTheListAtOnce) {
  // The reconnection is started from a field, not from the login mode of the set-up.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  Connect();
  GAutoReconnectMgr* reconnect = GAutoReconnectMgr::Get();
  reconnect->Reconnect();
  ASSERT_TRUE(reconnect->IsAutoStart());
  // A duplicate login: the five-second wait starts again, no dialog.
  GUILogin* login = MakeLauncher();
  record.clear();
  // The same code 611 that opened the dialog in the previous test must now leave it alone, as the
  // reconnection does the waiting.
  ASSERT_TRUE(Dispatch(OperationCode::LOGIN_RESULT, 611, ""));
  EXPECT_TRUE(reconnect->IsWaiting());
  EXPECT_FALSE(login->m_DuplicationWaitDialog->IsWaiting());

  // The login goes through on the new connection: the tutorial is skipped and
  // the list asked for without the notice command.
  Connect();
  // Remembered because the notice command would change this state; an equal state afterwards shows
  // that it was skipped.
  const eDPClassType before = GDPCtrl::Get()->GetStateType();
  ASSERT_TRUE(Deliver(OperationCode::LOGIN_RESULT, 0, R"({"Id": "acc-91"})"));
  EXPECT_TRUE(GTutorialMgr::Get()->GetSkipEnable());
  EXPECT_EQ(GDPCtrl::Get()->GetStateType(), before);
  // Proves that the list request really reached the server, not just that the handler answered.
  ASSERT_TRUE(game.WaitForMessages(handlertest::Op(OperationCode::PLAYER_LIST), 1));
}

TEST_F(LoginHandlersTest, TheCharacterListReplacesTheAccountsCharactersAndOpensTheSelection) {
  Connect();
  // A character already in the list shows whether the answer replaces or adds: "Old" must be gone
  // afterwards.
  auto old = std::make_shared<PlayerDispData>();
  old->PlayerId = 99;
  old->Name = "Old";
  User().AddPlayerData(old);
  ASSERT_TRUE(Deliver(OperationCode::PLAYER_LIST, 0, PlayerListBody()));
  EXPECT_THAT(Names(), ElementsAre("Aria", "Bren"));
  EXPECT_EQ(User().OpenedSlotCount, 3);
  EXPECT_EQ(User().Crystal, 450);
  EXPECT_EQ(User().Vip, 2);
  EXPECT_EQ(User().Dena, 70);
  // The handler returns before the mode has changed. The record then holds one entry, so the mode
  // was entered once.
  ASSERT_TRUE(StepUntil([] { return GMainModeMgr::Get()->IsEqualMode(eModeType::CharacterSelect); }));
  EXPECT_THAT(record, ElementsAre("Mode CharacterSelect"));
}

TEST_F(LoginHandlersTest, SelectingACharacterKeepsItsIdsOnlyWhenTheServerAgrees) {
  Connect();
  ASSERT_TRUE(Deliver(OperationCode::PLAYER_LIST, 0, PlayerListBody()));
  const nettest::ShownMark mark = Mark();

  // The body is complete and readable, so this shows that the code alone keeps the ids from being
  // stored. The next line is the reverse: a good code without a record.
  EXPECT_FALSE(Deliver(OperationCode::PLAYER_SELECT, 4321, R"({"PlayerId": 12, "ObjectId": 5000})"));
  EXPECT_FALSE(Deliver(OperationCode::PLAYER_SELECT, 0, ""));
  EXPECT_EQ(User().GetPlayerSelect(), 0u);
  EXPECT_EQ(User().GetPlayerId(), 0u);
  // One box per failure, in the order they were sent. The mark was taken after the list, so
  // earlier boxes do not count.
  EXPECT_THAT(Shown(mark), ElementsAre("box System Error. ErrorCode[4321]", "box ServerError : PLAYER_SELECT Data is NULL"));

  ASSERT_TRUE(Deliver(OperationCode::PLAYER_SELECT, 0, R"({"PlayerId": 12, "ObjectId": 12})"));
  EXPECT_EQ(User().GetPlayerSelect(), 12u);
  // The name is not part of the selection answer. It comes from the list delivered earlier, found
  // by player id 12.
  EXPECT_EQ(User().GetPlayerDispData()->Name, "Bren");
  EXPECT_EQ(User().GetPlayerId(), 12u);
}

TEST_F(LoginHandlersTest, ACreatedCharacterJoinsTheListAndTheCreationWindowHearsOfIt) {
  Connect();
  const nettest::ShownMark mark = Mark();
  const std::string created = R"({"PlayerId": 21, "Job": 3, "Name": "Cato", "Level": 1})";
  // Refusals: the two named ones explain themselves, others show nothing.
  EXPECT_FALSE(Deliver(OperationCode::PLAYER_CREATE, kNoSlot, ""));
  EXPECT_FALSE(Deliver(OperationCode::PLAYER_CREATE, kNameTaken, ""));
  // Here the refusal carries a full record. The character must still not join the list, and this
  // code has no text to show.
  EXPECT_FALSE(Deliver(OperationCode::PLAYER_CREATE, 4321, created));
  EXPECT_THAT(Shown(mark), ElementsAre("box 슬롯이 부족합니다", "box 이미 있는 이름"));
  EXPECT_THAT(Names(), IsEmpty());

  // Without the creation window: the character is kept, nothing else happens.
  ASSERT_TRUE(Deliver(OperationCode::PLAYER_CREATE, 0, created));
  EXPECT_THAT(Names(), ElementsAre("Cato"));
  EXPECT_EQ(User().GetNewCharacterId(), 21u);
  EXPECT_THAT(record, IsEmpty());
  // The funnel step belongs to the creation window, so without that window the stored value stays
  // at 0.
  EXPECT_EQ(GUtil_Prefs::GetInt("Punnel_CharacterNameComplete", 0), 0);

  // With it open: it closes, the selection opens with the new character; the
  // first-character funnel is marked once.
  User().ClearPlayerList();
  Open<GUIWndCreateCharacter>();
  ASSERT_TRUE(Deliver(OperationCode::PLAYER_CREATE, 0, created));
  // Checked without a step: the window has to be closed by the time the answer is handled, while
  // the selection is waited for.
  EXPECT_FALSE(GUIMgr::Get()->IsVisible<GUIWndCreateCharacter>());
  ASSERT_TRUE(StepUntil([] { return GUIMgr::Get()->IsVisible<GUIWndPreprocess>(); }));
  EXPECT_EQ(GUtil_Prefs::GetInt("Punnel_CharacterNameComplete", 0), 1);

  // A creation window open but hidden (here under the selection, which covers
  // the windows below it): the answer does not run its created step, so it
  // stays open, and shows again once the selection closes.
  GUIMgr* ui = GUIMgr::Get();
  ui->CloseUI<GUIWndPreprocess>(false);
  auto* creation = Open<GUIWndCreateCharacter>();
  Open<GUIWndPreprocess>();
  Step(2);
  // These two checks make sure the case is really set up: hidden but not closed. Otherwise the
  // test would repeat one of the cases above.
  ASSERT_FALSE(creation->IsVisible());
  ASSERT_FALSE(ui->IsClosed(creation));
  ASSERT_TRUE(Dispatch(OperationCode::PLAYER_CREATE, 0, R"({"PlayerId": 22, "Job": 1, "Name": "Dita", "Level": 1})"));
  // The character joins the list whatever the state of the window; only the window's own step
  // depends on it being visible.
  EXPECT_THAT(Names(), ElementsAre("Cato", "Dita"));
  Step(2);
  // The steps before this give a close that came late the time to show up.
  EXPECT_FALSE(ui->IsClosed(creation));
  ui->CloseUI<GUIWndPreprocess>(false);
  EXPECT_TRUE(StepUntil([&] { return creation->IsVisible(); }));
}

TEST_F(LoginHandlersTest, DeletionAndItsCancelMarkTheCharacterAndRedrawTheSelection) {
  Connect();
  // The list has to come first: the deletion answers name a character by id, and the selection
  // draws its slots from it.
  ASSERT_TRUE(Deliver(OperationCode::PLAYER_LIST, 0, PlayerListBody()));
  Open<GUIWndPreprocess>();
  record.clear();
  // A refused deletion changes nothing.
  EXPECT_TRUE(Deliver(OperationCode::PLAYER_DELETE, 4321, R"({"PlayerId": 11, "DeletedTime": "\/Date(1800000000000)\/"})"));
  // The refusal answers true but must not use the time in its body, so the character stays
  // unmarked.
  EXPECT_FALSE(User().FindPlayer(11)->DeletedTime.has_value());
  EXPECT_THAT(record, IsEmpty());

  ASSERT_TRUE(Deliver(OperationCode::PLAYER_DELETE, 0, R"({"PlayerId": 11, "DeletedTime": "\/Date(1800000000000)\/"})"));
  ASSERT_TRUE(User().FindPlayer(11)->DeletedTime.has_value());
  EXPECT_EQ(User().FindPlayer(11)->DeletedTime->UnixMs(), 1800000000000);
  // The mark goes to the character named by the id; the other one in the list stays untouched.
  EXPECT_FALSE(User().FindPlayer(12)->DeletedTime.has_value());
  // Slot 0 holds Aria, player 11. Its type changes without the window being opened again.
  EXPECT_EQ(SlotType(0), GUICharSelectSlot::eType::WaitToDelete);  // the selection redrew
  // The cancel carries no time: the handler removes the stored one, and the slot returns to an
  // ordinary character.
  ASSERT_TRUE(Deliver(OperationCode::PLAYER_DELETE_CANCEL, 0, R"({"PlayerId": 11})"));
  EXPECT_FALSE(User().FindPlayer(11)->DeletedTime.has_value());
  EXPECT_EQ(SlotType(0), GUICharSelectSlot::eType::Exist);
}

TEST_F(LoginHandlersTest, ABoughtSlotUpdatesTheCrystalsAndTheOpenSlots) {
  Connect();
  ASSERT_TRUE(Deliver(OperationCode::PLAYER_LIST, 0, PlayerListBody()));
  Open<GUIWndPreprocess>();
  const int32_t opened = User().OpenedSlotCount;
  int32_t notified = -1;
  // The subscriber shows that the new crystal amount is announced as well as stored. The start
  // value of -1 cannot be mistaken for the 100 expected.
  User().AddCrystalSubcriber([&](int32_t v) { notified = v; });
  EXPECT_TRUE(Deliver(OperationCode::PLAYER_ADD_SLOT, 4321, R"({"OpenedSlot": 3, "Crystal": 100})"));
  EXPECT_EQ(User().OpenedSlotCount, opened);

  ASSERT_TRUE(Deliver(OperationCode::PLAYER_ADD_SLOT, 0, R"({"OpenedSlot": 3, "Crystal": 100})"));
  EXPECT_EQ(User().Crystal, 100);
  EXPECT_EQ(notified, 100);
  EXPECT_EQ(User().OpenedSlotCount, 3);
  // Three opened slots with two characters: slots 0 and 1 are taken, slot 2 can hold a new
  // character and slot 3 is the next one for sale.
  EXPECT_EQ(SlotType(2), GUICharSelectSlot::eType::Creatable);
  EXPECT_EQ(SlotType(3), GUICharSelectSlot::eType::Extensionable);
  // Each purchase's analytics event spends the price of the slot just opened
  // (slot 2: 300 crystals, then slot 3: 500), not that of the next one. The
  // crystals stay as they were: the slot opened shows from the redraw alone.
  ASSERT_TRUE(Deliver(OperationCode::PLAYER_ADD_SLOT, 0, R"({"OpenedSlot": 4, "Crystal": 100})"));
  EXPECT_EQ(SlotType(3), GUICharSelectSlot::eType::Creatable);  // the selection redrew
  std::vector<std::string> spent;
  // The price is the text after the last semicolon of the event's line. The refused purchase must
  // leave no line, so two prices are expected in total.
  for (const auto& line : m_console->lines())
    if (line.text.find("캐릭터구매") != std::string::npos) spent.push_back(line.text.substr(line.text.rfind(';') + 1));
  EXPECT_EQ(spent, (std::vector<std::string>{"300", "500"}));
  // No price row for the slot: the analytics event is left out, the window still redraws.
  GLog::Get()->AddType(eGLog::TapJoyLog);
  // Nine opened slots lead to a slot without a price row. The log type is added above so that the
  // message naming the table can be found.
  ASSERT_TRUE(Deliver(OperationCode::PLAYER_ADD_SLOT, 0, R"({"OpenedSlot": 9, "Crystal": 90})"));
  EXPECT_TRUE(Logged("DBC_Player_Sl1otPrice"));
  // With four opened slots, slot 4 was not open yet. That it is now creatable shows the redraw
  // happened in spite of the missing price.
  EXPECT_EQ(SlotType(4), GUICharSelectSlot::eType::Creatable);
}

TEST_F(LoginHandlersTest, TheFieldLoadChangesIntoTheFieldsModeAndMarksTheChallengeEntered) {
  Connect();
  // Fetched before the field load so that the badge manager exists when the visit has to be noted.
  GNewMarkMgr::Get();
  ASSERT_TRUE(Deliver(OperationCode::LOAD_FIELD, 0, R"({"FieldId": 1001, "InstanceId": 5})"));
  EXPECT_EQ(User().GetCurrentField(), 1001);
  EXPECT_EQ(User().CurFieldInstanceId(), 5u);
  // The field and instance are stored when the handler returns, while the mode changes some steps
  // later.
  ASSERT_TRUE(StepUntil([] { return GMainModeMgr::Get()->IsEqualMode(eModeType::OpenField); }));
  EXPECT_THAT(record, ElementsAre("Mode OpenField"));
  auto* challenge = GNewMarkMgr::Get()->GetInfoAs<GNewMarkInfo_Challenge>(NewMarkType::Challenge);
  EXPECT_THAT(challenge->Record().m_hashVisitField, ElementsAre(1001));

  // The same field again is refused and changes nothing.
  EXPECT_FALSE(Deliver(OperationCode::LOAD_FIELD, 0, R"({"FieldId": 1001, "InstanceId": 6})"));
  EXPECT_TRUE(Logged("Handler_LoadField SetCurrentField fail. 1001"));
  // Still 5, not the 6 of the refused message: the instance must not change when the field does
  // not.
  EXPECT_EQ(User().CurFieldInstanceId(), 5u);

  // Each kind of field has its mode; one without a mode is entered without a change.
  const std::pair<int32_t, eModeType> fields[] = {{10012, eModeType::BattleField}, {30001, eModeType::RaidField},
                                                  {40001, eModeType::TrainField},  {80001, eModeType::ArenaField},
                                                  {90011, eModeType::WeekdayField}};
  for (const auto& [fieldId, fieldMode] : fields) {
    SCOPED_TRACE(fieldId);
    // InstanceId is left out here; a load without it is still taken. Every field differs from the
    // one before, as the same field twice would be refused.
    ASSERT_TRUE(Deliver(OperationCode::LOAD_FIELD, 0, "{\"FieldId\": " + std::to_string(fieldId) + "}"));
    const eModeType mode = fieldMode;  // a structured binding cannot be captured by every compiler
    ASSERT_TRUE(StepUntil([mode] { return GMainModeMgr::Get()->IsEqualMode(mode); }));
  }
  // Removes the entries of the five mode changes above, so that the empty record below speaks for
  // field 7000 alone.
  record.clear();
  ASSERT_TRUE(Deliver(OperationCode::LOAD_FIELD, 0, R"({"FieldId": 7000})"));
  // The field becomes the current one even though no mode change follows.
  EXPECT_EQ(User().GetCurrentField(), 7000);
  EXPECT_TRUE(Logged("TutorialField is not support."));
  Step(3);
  EXPECT_THAT(record, IsEmpty());
}

TEST_F(LoginHandlersTest, AFieldLoadEndsARunningReconnection) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GAutoReconnectMgr::Get()->Reconnect();
  ASSERT_TRUE(GAutoReconnectMgr::Get()->IsAutoStart());
  // A refused load leaves it running.
  User().SetCurrentField(1001, 1);
  // Field 1001 was made the current one just before, so loading it again is refused, and the
  // reconnection must go on. Field 1002 is a real change and ends it.
  EXPECT_FALSE(Dispatch(OperationCode::LOAD_FIELD, 0, R"({"FieldId": 1001})"));
  EXPECT_TRUE(GAutoReconnectMgr::Get()->IsAutoStart());
  EXPECT_TRUE(Dispatch(OperationCode::LOAD_FIELD, 0, R"({"FieldId": 1002})"));
  EXPECT_FALSE(GAutoReconnectMgr::Get()->IsAutoStart());
}

TEST_F(LoginHandlersTest, AMessageWithoutItsRecordIsDroppedAndChangesNothing) {
  Connect();
  ASSERT_TRUE(Deliver(OperationCode::PLAYER_LIST, 0, PlayerListBody()));
  // The field, the item and the list are filled first, so that a handler which resets its data
  // before checking the record would be caught.
  User().SetCurrentField(1001, 4);
  GiveItem(ItemId(1));
  ASSERT_NE(GItemMgr::Get()->GetData(ItemId(1)), nullptr);
  record.clear();
  for (OperationCode op : {OperationCode::PLAYER_LIST, OperationCode::PLAYER_DELETE, OperationCode::PLAYER_DELETE_CANCEL,
                           OperationCode::PLAYER_ADD_SLOT, OperationCode::LOAD_FIELD,
                           OperationCode::SWITCH_SERVER_READY}) {
    SCOPED_TRACE(ToString(op));
    // Deliver reports its own failure when no handler answers, so a false without one is the
    // handler's answer.
    EXPECT_FALSE(Deliver(op, 0, ""));
  }
  EXPECT_THAT(Names(), ElementsAre("Aria", "Bren"));
  EXPECT_EQ(User().OpenedSlotCount, 3);
  EXPECT_EQ(User().GetCurrentField(), 1001);
  // A server move clears the items and leaves the connection, so these two checks belong to the
  // last message of the loop.
  EXPECT_NE(GItemMgr::Get()->GetData(ItemId(1)), nullptr);
  EXPECT_TRUE(KavraEngine::Get()->IsConnected());
  Step(3);
  EXPECT_THAT(record, IsEmpty());
}

TEST_F(LoginHandlersTest, SwitchServerReadyMovesToAUsableNodeAndKeepsItsCodeOutOfTheLog) {
  // Turned on so that the messages themselves are logged; without it the final check for the code
  // would prove little.
  EnableNetworkLog();
  Connect();
  GiveItem(ItemId(1));
  // An empty address, a host name with a space and an exclamation mark, port 0, and port 70000,
  // which is above the limit of 65535.
  const char* const refused[] = {R"({"NodeIp": "", "Port": 9000, "AuthCode": "secret-77"})",
                                 R"({"NodeIp": "no host!", "Port": 9000, "AuthCode": "secret-77"})",
                                 R"({"NodeIp": "127.0.0.1", "Port": 0, "AuthCode": "secret-77"})",
                                 R"({"NodeIp": "127.0.0.1", "Port": 70000, "AuthCode": "secret-77"})"};
  for (const char* body : refused) {
    SCOPED_TRACE(body);
    EXPECT_FALSE(Deliver(OperationCode::SWITCH_SERVER_READY, 0, body));
  }
  // The address must be checked before anything is given up: the items are still there and the
  // game server has seen one connection.
  EXPECT_NE(GItemMgr::Get()->GetData(ItemId(1)), nullptr);
  EXPECT_EQ(game.ConnectionCount(), 1);

  // A second server on its own port, so that messages arriving there prove the move.
  testsupport::StandInGameServer node;
  ASSERT_TRUE(Deliver(OperationCode::SWITCH_SERVER_READY, 0,
                      R"({"NodeIp": "127.0.0.1", "Port": )" + std::to_string(node.port()) +
                          R"(, "AuthCode": "secret-77"})"));
  // The items are already gone when the handler returns, before the new node has heard from the
  // client.
  EXPECT_EQ(GItemMgr::Get()->GetData(ItemId(1)), nullptr);
  ASSERT_TRUE(StepUntil([&] { return !node.Messages().empty(); }));
  // The first message to the new node is the switch request with the code, not the login used for
  // the first connection.
  EXPECT_EQ(node.Messages().front().opCode, handlertest::Op(OperationCode::SWITCH_SERVER));
  EXPECT_EQ(node.Messages().front().body, R"({"AuthCode":"secret-77"})");
  // Holds for the four refused messages, the accepted one and the request sent to the node.
  EXPECT_FALSE(Logged("secret-77"));
}

TEST(SwitchServerNodeAddress, TakesIPv4AndHostNamesWithAPortInRange) {
  // Ports 1 and 65535 are the ends of the range, with 0 and 65536 just outside. Among the names, a
  // leading hyphen, an empty part as in "a..b", a trailing dot and a foreign character are
  // refused, and so is an IPv6 address.
  struct Case {
    const char* ip;
    int32_t port;
    bool usable;
  } cases[] = {{"10.0.0.7", 1, true},     {"node-2.game.example", 65535, true}, {"localhost", 9000, true},
               {"", 9000, false},         {"10.0.0.7", 0, false},               {"10.0.0.7", 65536, false},
               {"10.0.0.7", -4, false},   {"-node", 9000, false},               {"a..b", 9000, false},
               {"::1", 9000, false},      {"node;rm", 9000, false},             {"node.", 9000, false}};
  for (const Case& c : cases) EXPECT_EQ(IsUsableNodeAddress(c.ip, c.port), c.usable) << c.ip << ":" << c.port;
}

TEST_F(LoginHandlersTest, LeavingTheGameOrTheCharacterFollowsTheServersAnswer) {
  Connect();
  ASSERT_TRUE(Deliver(OperationCode::GAME_LOGOUT, 4321, ""));
  ASSERT_TRUE(Deliver(OperationCode::GAME_LOGOUT, 0, ""));
  ASSERT_TRUE(game.WaitForMessages(handlertest::Op(OperationCode::PLAYER_LIST), 1));
  // Exactly one request: the refused logout before it must not have asked for the list.
  EXPECT_THAT(Sent(), ElementsAre("PLAYER_LIST"));

  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  record.clear();
  // Sets the flag that an exit is under way. A refusal leaves it set, and the server's agreement
  // clears it.
  GTCPSender::GameExit();
  EXPECT_TRUE(GTCPSender::m_GameExit);
  ASSERT_TRUE(Deliver(OperationCode::GAME_EXIT, 4321, ""));
  EXPECT_TRUE(GTCPSender::m_GameExit);
  ASSERT_TRUE(Deliver(OperationCode::GAME_EXIT, 0, ""));
  EXPECT_FALSE(GTCPSender::m_GameExit);
  ASSERT_TRUE(StepUntil([] { return GMainModeMgr::Get()->IsEqualMode(eModeType::Login); }));
  // The "true" is the flag passed along as the mode's data, which the fixture adds to the entry. A
  // mode entered without it is recorded by its name alone.
  EXPECT_THAT(record, ElementsAre("Mode Login true"));
}

TEST_F(LoginHandlersTest, StaminaNoticesAndAnotherPlayersDetails) {
  Connect();
  const nettest::ShownMark mark = Mark();
  EXPECT_FALSE(Deliver(OperationCode::PLAYER_VP, 0, ""));
  ASSERT_TRUE(Deliver(OperationCode::PLAYER_VP, 0, R"({"Vp": 42, "LeftSec": 90})"));
  EXPECT_EQ(User().VP, 42);
  EXPECT_EQ(User().VPRegenTime, 90);

  // An empty notice is refused, so it cannot replace the last message shown.
  EXPECT_FALSE(Deliver(OperationCode::SYSTEM_NOTICE, 0, R"({"Notice": ""})"));
  EXPECT_TRUE(Deliver(OperationCode::SYSTEM_NOTICE, 0, R"({"Notice": "점검 예정"})"));
  EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), "점검 예정");
  record.clear();

  EXPECT_FALSE(Deliver(OperationCode::PLAYER_DETAIL, 4321, ""));
  EXPECT_THAT(record, IsEmpty());
  ASSERT_TRUE(Deliver(OperationCode::PLAYER_DETAIL, 0, R"({"ObjectId": 12, "Name": "Bren", "PlayerId": 12})"));
  EXPECT_EQ(GPvpMgr::Get()->GetTargetName(), "Bren");
  // The name stands alone because the window's parameter is a detail record, and the fixture adds
  // text parameters only.
  EXPECT_THAT(record, ElementsAre("ShowWindow GUIWndOtherUserInfo"));
  // The count also shows that the stamina answer without a record and the empty notice raised
  // nothing.
  EXPECT_EQ(Shown(mark).size(), 1u);  // the refused detail's notice

  // Currency audits only report; an empty one is still taken.
  EXPECT_TRUE(Deliver(OperationCode::CURRENCY_LOG, 0, R"({"Crystal": -5, "Gold": 100, "Route": 32})"));
  EXPECT_TRUE(Deliver(OperationCode::Test, 0, ""));
}

TEST_F(LoginHandlersTest, TheFirstCharactersMilestoneGoesOutOncePerDevice) {
  // The ad-tracking plugin's stand-in and its bridge, as the launcher scene carries it.
  constexpr const char* kAds = "test.handlers.Ads";
  DPAccountSettings::Get()->adTrackingClassName = kAds;
  auto ads = engine::StaticPluginStandIn::Register(kAds, engine::StaticPluginStandIn::kAdTrackingMethods);
  engine::GameObject* bridge = engine::GameObject::Create("DLAds");
  // The bridge is inactive while its component is added and starts when it is switched on, with
  // the plugin already registered.
  bridge->SetActive(false);
  bridge->AddComponent<DorlaAds::DLAds>();
  bridge->SetActive(true);
  Connect();
  const std::string created = R"({"PlayerId": 21, "Job": 3, "Name": "Cato", "Level": 1})";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    User().ClearPlayerList();  // each time the account's first character
    Open<GUIWndCreateCharacter>();
    ASSERT_TRUE(Deliver(OperationCode::PLAYER_CREATE, 0, created));
    // The calls add up over both rounds, so the same single entry in the second round means that
    // nothing was sent again.
    EXPECT_EQ(ads->CallTexts("trackingEvent"), std::vector<std::string>{"trackingEvent(CHARACTERNAMECOMPLETE)"});
  }
  engine::StaticPluginStandIn::Unregister(kAds);
}

}  // namespace
