// The stage entry road: the level select's difficulty tabs and their unlock,
// the VP and raid checks before the ready request, a portal's leader record,
// the companions; the party entry popup and the single-entry wait against the
// stand-in game server, with their real-time count-downs and the deck lock;
// the entrance text on game time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/Time.h"
#include "engine/widgets/Label.h"
#include "net/GTCPSender.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Npc_Portal.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/types/Type_EntryMember.h"
#include "masterdata/types/Type_EntryMemberStatus.h"
#include "masterdata/types/Type_Mode.h"
#include "net/protocol/GStageClearInfo.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/GUserDataMgr.h"
#include "player/social/GPartyMgr.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "stage/entry/GEntryRaidMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MainThreadConnection.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WireWaits.h"
#include "support/WorldFixture.h"
#include "world/GWorldWindows.h"
#include "world/avatar/GAvatar.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/stage/entry/GUIEntranceWaitText.h"
#include "ui/stage/entry/GUIEntryCommonPopUpWindow.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"
#include "ui/stage/entry/GUIEntryCounter.h"
#include "ui/stage/entry/GUIEntryMember.h"
#include "ui/stage/entry/GUIEntryMemberPopUp.h"
#include "ui/stage/entry/GUIEntryMemberSelWindow.h"
#include "ui/items/GUIEquipment.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/cards/GUISlotMemberSelecter.h"
#include "ui/stage/entry/GUIEntryWaitWindow.h"
#include "ui/stage/info/GUIInfoSlot_Monster.h"
#include "engine/widgets/Grid.h"
#include "ui/stage/entry/GUIEntry_Wait.h"
#include "ui/stage/selectlevel/GUISelectLevel.h"
#include "ui/stage/selectlevel/GUISelectLvLeft.h"
#include "ui/stage/selectlevel/GUISelectLvPopup.h"
#include "ui/stage/selectlevel/GUISelectLvRight.h"
#include "ui/stage/reward/GUIStageEnterReward.h"
#include "ui/stage/StageWindowTest.h"
#include "ui/social/chat/GChatViewTypeSimple.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dPortal.h"
#include "player/badges/GRewardNotifyMgr.h"
#include "net/protocol/GOpenFieldRewardInfo.h"
#include "ui/widgets/GUIActiveMgr.h"

namespace {

using Op = OperationCode;
using stagetest::Code;

// An open field (1003) whose area offers all three difficulties, its NPC and
// portal, their stages (VP 5, 8 and 12), and a raid NPC.
constexpr const char* kSql = R"SQL(
  INSERT INTO "Map_Area" VALUES (99, 1003, 0, 1, 1, 1, '');
  INSERT INTO "Field" ("ID", "StageName", "FieldType", "Difficulty", "MinLevel", "VitalPowerCount", "ReqPowerPoint",
    "EnterCount") VALUES (71001, 'Ruins_Normal', 2, 1, 5, 5, 100, 0), (71002, 'Ruins_Hard', 2, 2, 10, 8, 200, 0),
    (71003, 'Ruins_Hell', 2, 3, 15, 12, 300, 0), (72001, 'Raid_Ruins', 3, 1, 1, 3, 100, 2);
  INSERT INTO "Npc" ("ID", "DevName", "NPCType", "OpenFiedID", "FieldNormal", "FieldHard", "FieldHell")
    VALUES (61001, 'Npc_Ruins', 2, 1003, 71001, 71002, 71003), (61002, 'Npc_RuinsRaid', 2, 1003, 72001, 0, 0),
      (61003, 'Npc_Desert', 2, 1001, 71001, 71002, 71003);
  INSERT INTO "Item" ("ID", "ItemDevName", "Category", "ItemType", "Stackable") VALUES
    (61001, 'EnterRewardW', 14, 33, 1), (61011, 'EnterRewardW2', 14, 33, 1);
  INSERT INTO "Npc_Portal" ("ID", "DevName", "OpenFieldID", "FieldNormal", "FieldHard", "FieldHell")
    VALUES (62001, 'Portal_Ruins', 1003, 71001, 71002, 71003);
  UPDATE "Field" SET "GuideMonster01" = 2002, "GuideMonster03" = 2001 WHERE "ID" = 71002;
  UPDATE "Field" SET "GuideMonster05" = 2004 WHERE "ID" = 71003;
)SQL";

class StageEntryWindowsTest : public stagetest::StageWindowTest {
 protected:
  // The order matters: the rows must be in before the avatar is made and windows look them up, and
  // the player's values are set before Make builds the avatar from them.
  void SetUp() override {
    StageWindowTest::SetUp();
    InstallStageData({}, kSql);
    me.data.Level = 10;
    // Plenty for every stage in the rows above, so a test that is not about vital power is not
    // refused for lack of it.
    me.data.Vp = 100;
    me.data.Name = "Hero";
    ASSERT_NE(me.Make(), nullptr);
    Connect();
  }
  // The parameters are positional: the NPC or portal row, a flag, a float, the difficulty, and for
  // a raid another flag and the mode. A list may stop early, and with the row alone the Normal
  // difficulty opens. The result is null when the window did not come up, so callers assert on it
  // first.
  GUISelectLevel* OpenEntry(ObjectArray params) {
    GUIEntryCommonWindow* w = Show<GUIEntryCommonWindow>(std::move(params));
    return w ? w->Entry() : nullptr;
  }
  static const DBC_Npc* Npc(int id) { return DBC_Npc::GetById(id); }
  // One member of an entry update as the server writes it, with the enums as their numbers. The
  // name goes in unescaped, so it must hold no quote or backslash.
  static std::string MemberJson(uint32_t id, Type_EntryMember type, Type_EntryMemberStatus status,
                                const std::string& name) {
    return "{\"MemberType\":" + std::to_string(static_cast<int>(type)) + ",\"MemberId\":" + std::to_string(id) +
           ",\"MemberArmor\":0,\"MemberStatus\":" + std::to_string(static_cast<int>(status)) + ",\"MemberName\":\"" +
           name + "\",\"MemberJob\":1}";
  }
  // The leader is the local player, whose objectId is known once SetUp has made the avatar. The
  // members are joined with commas, and an empty list gives []. In the tests below step 0 leaves
  // the count-down still and step 1 starts it.
  std::string UpdateJson(int step, const std::vector<std::string>& members) {
    std::string list;
    for (const auto& m : members) list += (list.empty() ? "" : ",") + m;
    return "{\"Leader\":" + std::to_string(me.objectId) + ",\"LeaderName\":\"Hero\",\"FieldId\":71001," +
           "\"Difficulty\":1,\"Members\":[" + list + "],\"EntryStep\":" + std::to_string(step) + "}";
  }
};

// Two separate gates are tested. The stars decide whether the start button is live, and the vital
// power decides inside Accept whether the request goes out.
TEST_F(StageEntryWindowsTest, ADifficultyOpensOnceTheOneBeforeHasAStarAndStartChecksTheVitalPower) {
  struct Case {
    int normalStars, hardStars;
    Type_DifficultyBattle open;
    int vp;
    // canStart is the state of the start button, ready whether Accept sends the request. They are
    // independent: a locked difficulty with enough power has canStart false and ready true.
    bool canStart, ready;
  };
  // The costs are 5, 8 and 12 for Normal, Hard and Hell. One star on Normal opens Hard, while
  // three stars on Normal do not open Hell, which looks at Hard. 4 of 5 is refused and 8 of 8
  // passes, so the limit itself is enough.
  const std::vector<Case> cases = {
      {0, 0, Type_DifficultyBattle::Normal, 100, true, true},
      {0, 0, Type_DifficultyBattle::Hard, 100, false, true},
      {1, 0, Type_DifficultyBattle::Hard, 100, true, true},
      {3, 0, Type_DifficultyBattle::Hell, 100, false, true},
      {3, 2, Type_DifficultyBattle::Hell, 100, true, true},
      {0, 0, Type_DifficultyBattle::Normal, 4, true, false},  // 5 VP needed
      {1, 0, Type_DifficultyBattle::Hard, 8, true, true},     // exactly enough
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.open)) + " vp " + std::to_string(c.vp));
    // Both records are written each round, so a case states its own stars instead of leaning on
    // the round before.
    Clear(71001, c.normalStars);
    Clear(71002, c.hardStars);
    me.data.Vp = c.vp;
    GUISelectLevel* entry = OpenEntry({Npc(61001), false, 0.0f, c.open});
    ASSERT_NE(entry, nullptr);
    GUISelectLvRight* right = entry->m_Right.Get();
    ASSERT_NE(right->m_Field, nullptr);
    // The field ids end in the difficulty's number: Normal is 71001, Hard 71002, Hell 71003.
    EXPECT_EQ(right->m_Field->ID, 71000 + static_cast<int>(c.open));
    // A locked difficulty keeps its tab, so the count is three in each case.
    EXPECT_EQ(right->m_MenuTapData->size(), 3u);
    EXPECT_EQ(right->m_IsCanStart, c.canStart);
    // The first object of the start button's control is the live button, so it follows the unlock
    // and not the vital power.
    EXPECT_EQ(right->m_StartBtnCtrl.Get()->m_Data[0].Get()->activeSelf(), c.canStart);
    EXPECT_EQ(GEntryCommonStageMgr::Get()->GetCurFieldID(), right->m_Field->ID);
    // The history grows over the whole loop, so the boxes are counted from here.
    const size_t boxesBefore = boxes->History().size();
    // Called directly, past the button's state. That is why the locked cases still send: the lock
    // sits on the button and Accept does not repeat it.
    right->Accept();
    if (c.ready) {
      EXPECT_EQ(Sent(1), std::vector<int16_t>{Code(Op::STAGE_ENTRY_READY)});
    } else {
      // Gives a wrongly sent request two frames to leave before its absence is checked.
      Step(2);
      EXPECT_TRUE(Sent().empty());
      ASSERT_EQ(boxes->History().size(), boxesBefore + 1);
    }
    if (!c.canStart) {
      right->OnAcceptFailed();
      // One box for the locked start, and one more had Accept been refused as well.
      EXPECT_EQ(boxes->History().size(), boxesBefore + 1 + (c.ready ? 0 : 1));
    }
    mgr->CloseUI<GUIEntryCommonWindow>(false);
    Step();
  }
}

// Raid field 72001 allows 2 entries a day and costs 3 VP, so with 100 VP the count alone decides.
TEST_F(StageEntryWindowsTest, ARaidIsRefusedOnceTodaysEntriesReachItsLimit) {
  struct Case {
    int count;
    bool ready;
  };
  // 2 reaches the limit and 3 lies beyond it. Both are refused, so the check must not be a plain
  // comparison for equality.
  for (const Case& c : std::vector<Case>{{0, true}, {1, true}, {2, false}, {3, false}}) {
    SCOPED_TRACE(c.count);
    NDStageModeRaid info;
    info.Raids = {{72001, c.count}};
    // The day's counts are handed straight to the manager, without a request to the server.
    GEntryRaidMgr::Get()->Recv_ClearInfo(&info, 0);
    // The last parameter names the raid mode. The other entries here leave it out.
    GUISelectLevel* entry = OpenEntry({Npc(61002), false, 0.0f, Type_DifficultyBattle::Normal, true,
                                       static_cast<int>(eModeType::RaidField)});
    ASSERT_NE(entry, nullptr);
    const size_t boxesBefore = boxes->History().size();
    entry->m_Right.Get()->Accept();
    if (c.ready) {
      EXPECT_EQ(Sent(1), std::vector<int16_t>{Code(Op::STAGE_ENTRY_READY)});
    } else {
      Step(2);
      EXPECT_TRUE(Sent().empty());
      EXPECT_EQ(boxes->History().size(), boxesBefore + 1);
    }
    mgr->CloseUI<GUIEntryCommonWindow>(false);
    Step();
  }
}

// The portal takes the NPC's place as first parameter, and the leader's record must then be filled
// from the portal's row with no NPC in it.
TEST_F(StageEntryWindowsTest, APortalEntryLeadsItsOwnRecordFromThePortalRow) {
  // An NPC entry first: the portal must not read what it left.
  OpenEntry({Npc(61002), false, 0.0f, Type_DifficultyBattle::Normal});
  mgr->CloseUI<GUIEntryCommonWindow>(false);
  Step();
  // One star on Normal unlocks Hard, which the portal opens at.
  Clear(71001, 1);
  GUISelectLevel* entry = OpenEntry({DBC_Npc_Portal::GetById(62001), false, 0.0f, Type_DifficultyBattle::Hard});
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Potal, DBC_Npc_Portal::GetById(62001));
  GEntryCommonStageMgr* lobby = GEntryCommonStageMgr::Get();
  EXPECT_EQ(lobby->Leader().m_OwnerStageInfo.Leader, me.objectId);
  // Npc 61002 was set by the entry before, so a record that was not cleared would still point at
  // it.
  EXPECT_EQ(lobby->Leader().Npc, nullptr);
  EXPECT_EQ(lobby->GetCurFieldID(), 71002);
  EXPECT_EQ(lobby->Leader().m_OwnerStageInfo.Difficulty, 2);
  EXPECT_EQ(entry->m_Right.Get()->m_MenuTapData->size(), 3u);
  EXPECT_TRUE(entry->m_Right.Get()->m_IsCanStart);
  entry->m_Right.Get()->Accept();
  // An assertion and not an expectation, because the next line reads the last message and needs
  // one to exist.
  ASSERT_EQ(Sent(1), std::vector<int16_t>{Code(Op::STAGE_ENTRY_READY)});
  const std::string body = server.Messages().back().body;
  // The request must carry the Hard field of the portal. The NPC opened before leads to 72001.
  EXPECT_NE(body.find("\"FieldId\":71002"), std::string::npos);
  EXPECT_NE(body.find("\"Leader\":" + std::to_string(me.objectId)), std::string::npos);
}

TEST_F(StageEntryWindowsTest, TheRecordsShowDrawsItsRowAndDifficultyAndTheNextListsShowDrawsItsOwn) {
  // A portal's record behind the fade, then an NPC's list: neither reads what the other left.
  ASSERT_TRUE(mgr->LoadUI<GUIFadeWindow>()->IsSafe());
  Clear(71001, 1);
  // Opens through the fade with named arguments instead of a positional list, and what is not
  // named keeps its default.
  GUIEntryCommonWindow::FadeEntry(
      StageEntryArgs{.portal = DBC_Npc_Portal::GetById(62001), .difficulty = Type_DifficultyBattle::Hard});
  // The window comes up some frames after the call, when the fade has done its part, so it is
  // waited for.
  ASSERT_TRUE(StepUntil([&] { return mgr->IsVisible<GUIEntryCommonWindow>(); }, 60));
  GUISelectLevel* entry = mgr->GetUI<GUIEntryCommonWindow>()->Entry();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Potal, DBC_Npc_Portal::GetById(62001));
  EXPECT_EQ(entry->Npc, nullptr);
  EXPECT_EQ(GEntryCommonStageMgr::Get()->GetCurFieldID(), 71002);
  EXPECT_FALSE(entry->IsAutoEntryWaiting());
  mgr->CloseUI<GUIEntryCommonWindow>(false);
  Step();
  // Only the row is given. The difficulty must fall back to Normal and field 71001, not stay at
  // the portal's Hard and 71002.
  entry = OpenEntry({Npc(61001)});
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Npc, Npc(61001));
  EXPECT_EQ(entry->Potal, nullptr);
  EXPECT_EQ(GEntryCommonStageMgr::Get()->GetCurFieldID(), 71001);
  mgr->CloseUI<GUIEntryCommonWindow>(false);
}

TEST_F(StageEntryWindowsTest, AtMostTwoCompanionsAreHeldPartyMembersFirst) {
  auto party = std::make_shared<NDGroupUpdate>();
  party->LeaderId = static_cast<uint32_t>(me.objectId);
  party->Members = {{"Hero", static_cast<uint32_t>(me.objectId), 10, 1, 0}, {"[ff0000]Red", 501, 9, 2, 0}};
  struct Case {
    std::vector<NDGroupMemberInfo> others;
    std::vector<uint32_t> saved;
    std::vector<uint32_t> held;
  };
  // The party members come first and saved companions fill what is left of the two places. Without
  // a party the third saved one, 603, drops out. With 501 in the party only 601 fits. With 501 and
  // 502 no saved one does.
  const std::vector<Case> cases = {
      {{}, {601, 602, 603}, {601, 602}},
      {{{"Red", 501, 9, 2, 0}}, {601, 602}, {501, 601}},
      {{{"Red", 501, 9, 2, 0}, {"Blue", 502, 9, 3, 0}}, {601}, {501, 502}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held.front());
    // A fresh copy for each case, so that changing its members does not reach into an update the
    // party manager was given earlier.
    auto p = std::make_shared<NDGroupUpdate>(*party);
    p->Members = {{"Hero", static_cast<uint32_t>(me.objectId), 10, 1, 0}};
    p->Members.insert(p->Members.end(), c.others.begin(), c.others.end());
    // The first case sends no update and so has no party. It has to stay first, because nothing in
    // the loop dissolves the party of a later case.
    if (!c.others.empty()) GPartyMgr::Get()->Recv_GroupUpdate(p);
    GEntryCommonStageMgr* lobby = GEntryCommonStageMgr::Get();
    lobby->Leader().EntryMode = eModeType::BattleField;
    lobby->Leader().m_LastMembers.clear();
    // The saved companions are put back each round, since opening the entry uses them up, as the
    // check for an empty list below shows.
    for (uint32_t id : c.saved) {
      GStageEntryMember m;
      m.MemberId = id;
      m.MemberType = static_cast<int32_t>(Type_EntryMember::Account);
      lobby->Leader().m_LastMembers.push_back(m);
    }
    GUISelectLevel* entry = OpenEntry({Npc(61001)});
    ASSERT_NE(entry, nullptr);
    std::vector<uint32_t> held;
    // Places without a companion are empty optionals and are passed over. The player is not among
    // the companions, though the party lists him.
    for (const auto& m : entry->m_Left.Get()->m_MemberDatas)
      if (m) held.push_back(m->MemberId);
    EXPECT_EQ(held, c.held);
    EXPECT_EQ(lobby->GetMemberCount(), static_cast<int32_t>(c.held.size()));
    EXPECT_TRUE(lobby->Leader().m_LastMembers.empty());
    mgr->CloseUI<GUIEntryCommonWindow>(false);
    Step();
  }
  // A name's markup is shown as text.
  EXPECT_EQ(GUIEntryMember::EscapeName("[ff0000]Red"), "[\u200Bff0000]Red");
}

// The server is scripted for the whole road: the ready request is answered with an update in which
// the mate still prepares, and start and cancel are answered with an empty body. The updates that
// start the count are sent by hand.
TEST_F(StageEntryWindowsTest, APartyEntryReadiesOnTheServersUpdateCountsDownAndStarts) {
  const uint32_t id = static_cast<uint32_t>(me.objectId);
  const std::string meReady = MemberJson(id, Type_EntryMember::Group, Type_EntryMemberStatus::Ready, "Hero");
  const std::string mateReady = MemberJson(501, Type_EntryMember::Player, Type_EntryMemberStatus::Ready, "Mate");
  const std::string mateWaiting = MemberJson(501, Type_EntryMember::Player, Type_EntryMemberStatus::Preparing, "Mate");
  server.Script(Code(Op::STAGE_ENTRY_READY),
                {{Code(Op::STAGE_ENTRY_UPDATE), 0, UpdateJson(0, {meReady, mateWaiting})}});
  server.Script(Code(Op::STAGE_ENTRY_START), {{Code(Op::STAGE_ENTRY_START), 0, "{}"}});
  server.Script(Code(Op::STAGE_ENTRY_CANCEL), {{Code(Op::STAGE_ENTRY_CANCEL), 0, "{}"}});
  // Set up before the first request, so its counts cover the answers awaited further down.
  testsupport::Received received;
  GUISelectLevel* entry = OpenEntry({Npc(61001), false, 0.0f, Type_DifficultyBattle::Normal});
  ASSERT_NE(entry, nullptr);
  entry->m_Right.Get()->Accept();
  EXPECT_EQ(Sent(1), std::vector<int16_t>{Code(Op::STAGE_ENTRY_READY)});
  // The popup follows the server's update, so the request has to make its round trip first.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIEntryCommonPopUpWindow>(); }));
  Step(2);
  GUISelectLvPopup* popup = mgr->GetUI<GUIEntryCommonPopUpWindow>()->Entry();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->AmILeader);
  EXPECT_TRUE(popup->m_Btns[0].Get()->activeSelf());
  // The player is shown first, as the player; the mate marked Player is a party companion.
  EXPECT_EQ(popup->m_Members[0].Get()->m_MyName.Get()->GetText(), "Hero");
  EXPECT_EQ(popup->m_Members[1].Get()->m_MyName.Get()->GetText(), "Mate");
  // The third place has no member and shows its inactive side.
  EXPECT_FALSE(popup->m_Members[2].Get()->m_Active.Get()->activeSelf());
  EXPECT_TRUE(popup->m_Members[2].Get()->m_DeActive.Get()->activeSelf());
  // The first update has step 0, so the popup is open without counting.
  EXPECT_FALSE(popup->m_Counter.Get()->IsStart());

  // Ready to enter: 1 s of delay, then 5, 4, 3, red 2 and 1, 0; the deck locks 4 s after the update and the
  // start goes out 6 s after it. A second ready update 1 s in restarts the count.
  ASSERT_TRUE(server.Send(Code(Op::STAGE_ENTRY_UPDATE), 0, UpdateJson(1, {meReady, mateReady})));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return popup->m_Counter.Get()->IsStart(); }));
  // Lets the first count run a second, so that a count which did not restart would be ahead in the
  // checks below.
  Step(30);
  ASSERT_TRUE(server.Send(Code(Op::STAGE_ENTRY_UPDATE), 0, UpdateJson(1, {meReady, mateReady})));
  // Read after the send and before the update arrives, so a start mark at or past this moment can
  // only come from the second update.
  const float restart = engine::Time::realtimeSinceStartup();
  // The first count runs on while the update travels: the clock stands until it is in.
  ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return popup->m_Counter.Get()->m_AccruedTime >= restart; }));
  GUIEntryCounter* counter = popup->m_Counter.Get();
  EXPECT_EQ(counter->m_Count.Get()->GetText(), "5");
  // One second of delay and 2.5 s of counting leave 2.5 s, shown as 3. The first count, not
  // restarted, would already be at 2.
  Step(30 * 3 + 15);  // 3.5 s after the restart: 3 shown, deck still open
  EXPECT_EQ(counter->m_Count.Get()->GetText(), "3");
  EXPECT_FALSE(counter->m_CountRed.Get()->gameObject()->activeSelf());
  EXPECT_TRUE(Sent().empty());
  Step(30);  // 4.5 s: red 2, the deck locked
  EXPECT_TRUE(counter->m_CountRed.Get()->gameObject()->activeSelf());
  EXPECT_EQ(counter->m_CountRed.Get()->GetText(), "2");
  // The first entry is the deck lock at 4 s, the second the start at 6 s. Each turns true when its
  // callback has run.
  EXPECT_EQ(counter->m_CallbackChecker, (std::vector<bool>{true, false}));
  Step(30);
  // 5.5 s: the delay belongs to the count, so the start is not due although 5 s have passed.
  EXPECT_TRUE(Sent().empty());
  Step(30);  // 6.5 s: the start, once
  EXPECT_EQ(Sent(1), std::vector<int16_t>{Code(Op::STAGE_ENTRY_START)});
  EXPECT_FALSE(counter->IsStart());
  // Its answer in, and past the 6 s another count would take: no second start.
  ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return received.Count(Op::STAGE_ENTRY_START) >= 1; }));
  // Long enough for another full count, delay included, so a counter that began again would send a
  // second start here.
  Step(30 * 6);
  EXPECT_TRUE(Sent().empty());

  // The leader's back key cancels the entry, once: not again as the popup
  // closes or the answer comes.
  EXPECT_TRUE(mgr->GetUI<GUIEntryCommonPopUpWindow>()->onBack());
  EXPECT_EQ(Sent(1), std::vector<int16_t>{Code(Op::STAGE_ENTRY_CANCEL)});
  ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return received.Count(Op::STAGE_ENTRY_CANCEL) >= 1; }));
  Step(10);  // Sent() then waits until the server holds all the client wrote
  EXPECT_TRUE(Sent().empty());
}

// The counter must follow real time, so game time is stopped for the whole count and set going
// again at the end.
TEST_F(StageEntryWindowsTest, ASingleEntryCountsOnRealTimeAndRunsItsStartOnce) {
  // The field and mode are given in the callback, so they are in place before the window is shown.
  auto* wnd = mgr->OpenUI<GUIEntryWaitWindow>([](GUIEntryWaitWindow& w) { w.Begin(40001, Type_Mode::Train); });
  StepUntil([&] { return !mgr->IsShowPending(wnd); }, 5);
  int starts = 0;
  // Counts its own calls besides sending the request, so a callback run twice is told apart from a
  // request sent twice.
  wnd->AddStartCallBack([&] {
    ++starts;
    GTCPSender::JoinStageModeTrain(40001);
  });
  GUIEntry_Wait* wait = wnd->GetChildWnd<GUIEntry_Wait>();
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(wait->m_FieldId, 40001);
  EXPECT_TRUE(wait->m_Modes[0].Get()->activeSelf());
  EXPECT_FALSE(wait->m_Modes[1].Get()->activeSelf());
  // Game time stands still; the count goes on.
  engine::Time::SetTimeScale(0);
  // 2.5 s: neither callback is due. There is no delay second here, so both come one second sooner
  // than in the party popup.
  Step(30 * 2 + 15);
  EXPECT_EQ(wait->m_Counter.Get()->m_CallbackChecker, (std::vector<bool>{false, false}));
  Step(30);  // 3.5 s
  EXPECT_EQ(wait->m_Counter.Get()->m_CallbackChecker, (std::vector<bool>{true, false}));
  EXPECT_EQ(starts, 0);
  // The start falls between 3.5 s and 5.5 s, and the two seconds after it prove that it does not
  // come again.
  Step(60);  // 5.5 s
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Sent(1), std::vector<int16_t>{Code(Op::STAGE_MODE_TRAIN)});
  Step(60);
  EXPECT_EQ(starts, 1);
  // The scale is a static setting of the engine, so it is put back for whatever runs next.
  engine::Time::SetTimeScale(1);
}

// The bare counter without a window. Both rounds must show the same digits: with a delay the 5
// just stands longer, and no 6 may appear.
TEST_F(StageEntryWindowsTest, TheCountDownNeverShowsMoreThanItsFullTimeAndFallsOneASecond) {
  auto* go = engine::GameObject::Create("Counter");
  auto label = [&](const char* name) {
    auto* child = engine::GameObject::Create(name, go->transform());
    child->AddComponent<engine::Label>();
    return child->AddComponent<GUIKavraFont>();
  };
  auto* counter = go->AddComponent<GUIEntryCounter>();
  counter->m_Count.Reset(label("Count"));
  counter->m_CountRed.Reset(label("CountRed"));
  for (float delay : {0.0f, 1.0f}) {
    SCOPED_TRACE(delay);
    // Begun inside a frame, as a server's update begins it: that frame's
    // update sees no time gone yet.
    m_engine->Post([&] { counter->Begin(5, {}, delay); });
    std::vector<std::string> shown;  // each change of the digits shown
    // The posted Begin runs inside a later frame, so a counter that is not started can mean not
    // yet or already over. This flag tells the two apart.
    bool begun = false;
    // 240 frames are 8 s, more than the 6 s of the longer round, so a counter that never ends
    // cannot hang the test.
    for (int frame = 0; frame < 30 * 8 && (!begun || counter->IsStart()); ++frame) {
      Step();
      begun = begun || counter->IsStart();
      if (!begun) continue;
      // The last digits are shown on the red label, so whichever of the two is active is read.
      GUIKavraFont* digits = counter->m_CountRed.Get()->gameObject()->activeSelf() ? counter->m_CountRed.Get()
                                                                                    : counter->m_Count.Get();
      // Only changes are kept, so a skipped digit, or one that comes back, breaks the expected
      // list.
      if (shown.empty() || shown.back() != digits->GetText()) shown.push_back(digits->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  }
}

// The opposite of the entry counter: this text stands still while the game time is stopped.
TEST_F(StageEntryWindowsTest, TheEntranceTextCountsOnGameTimeAndChangesItsTextOnce) {
  auto* go = engine::GameObject::Create("Entrance");
  auto label = [&](const char* name) {
    auto* child = engine::GameObject::Create(name, go->transform());
    child->AddComponent<engine::Label>();
    return child->AddComponent<GUIKavraFont>();
  };
  auto* text = go->AddComponent<GUIEntranceWaitText>();
  text->MainText.Reset(label("Main"));
  text->NumText_White.Reset(label("White"));
  text->NumText_Red.Reset(label("Red"));
  int ends = 0, changes = 0;
  text->Begin(5, "Pick a deck", [&] { ++ends; });
  // Replaces the main text once 2 s are left, and calls back once as it does.
  text->SubStringChange(2, "Locked", [&] { ++changes; });
  Step();
  EXPECT_EQ(text->NumText_White.Get()->GetText(), "5");
  engine::Time::SetTimeScale(0);
  Step(120);  // no game time passes
  EXPECT_EQ(text->NumText_White.Get()->GetText(), "5");
  engine::Time::SetTimeScale(1);
  // About 3.2 s of game time are gone and 1.8 s are left, shown as 2 on the red label.
  Step(30 * 3 + 5);
  EXPECT_EQ(text->NumText_Red.Get()->GetText(), "2");
  EXPECT_TRUE(text->NumText_Red.Get()->gameObject()->activeSelf());
  EXPECT_EQ(text->MainText.Get()->GetText(), "Locked");
  EXPECT_EQ(changes, 1);
  // Runs past the end of the 5 s, where the end callback must come once and the text change must
  // not repeat.
  Step(30 * 3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(changes, 1);
}

TEST_F(StageEntryWindowsTest, TheCompanionPickerOffersTheCandidatesOutsideTheEntryAndFillsTheSlot) {
  GUISelectLevel* entry = OpenEntry({Npc(61001)});
  ASSERT_NE(entry, nullptr);
  // Put in after the entry has opened, so the picker has to read the candidates when it opens
  // itself.
  GEntryCommonStageMgr::Get()->Leader().m_OwnerSelectableMembers = {[] {
    GStageEntryMember m;
    m.MemberId = 701;
    m.MemberName = "Alt";
    m.MemberType = static_cast<int32_t>(Type_EntryMember::Account);
    return m;
  }()};
  entry->m_Left.Get()->On_SelectSecondMember();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIEntryMemberSelWindow>(); }));
  Step(2);
  GUIEntryMemberPopUp* picker = mgr->GetUI<GUIEntryMemberSelWindow>()->PopUp();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->m_ClickIdx, 1);
  GUISlotMemberSelecter* slider = picker->m_Member.Get();
  // The count is asserted because the next line indexes the first button.
  ASSERT_EQ(slider->GetObjectList().size(), 2u);  // the candidate, then the empty choice
  // The first button is the candidate. Choosing it closes the picker and fills the place it was
  // opened for.
  slider->m_ButtonsUI[0].Get()->On_Click();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIEntryMemberSelWindow>());
  ASSERT_TRUE(entry->m_Left.Get()->m_MemberDatas[1].has_value());
  EXPECT_EQ(entry->m_Left.Get()->m_MemberDatas[1]->MemberId, 701u);
  // The lobby's own member list must agree with the panel, which holds a copy of the member.
  EXPECT_TRUE(GEntryCommonStageMgr::Get()->IsMember(701));
}

// The picker opens at the slot it was called from, on the side the entry asks
// for; the stronger button opens the character window on the equipment page.
TEST_F(StageEntryWindowsTest, TheCompanionPickerOpensAtItsSlotOnItsSideAndStrongerOpensTheEquipment) {
  GUISelectLevel* entry = OpenEntry({Npc(61001)});
  ASSERT_NE(entry, nullptr);
  GUISelectLvLeft* left = entry->m_Left.Get();
  // Asks for the lower side, so the picker must show its lower background and hide the upper one.
  left->m_IsMoveUp = false;
  left->On_SelectSecondMember();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIEntryMemberSelWindow>(); }));
  Step(2);
  GUIEntryMemberPopUp* picker = mgr->GetUI<GUIEntryMemberSelWindow>()->PopUp();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->m_ClickIdx, 1);
  EXPECT_FALSE(picker->m_BG.Get()->gameObject()->activeSelf());
  EXPECT_TRUE(picker->m_BGDown.Get()->gameObject()->activeSelf());
  // Both positions are local, the grid's and the slot's inside it, so their sum is the place the
  // picker must take.
  const engine::Vector3 slot =
      left->m_Grid.Get()->transform()->localPosition() + left->m_MembersUI[1].Get()->transform()->localPosition();
  // Otherwise a picker that was never moved from the origin would pass the comparison below.
  EXPECT_NE(slot, engine::Vector3(0, 0, 0));
  EXPECT_EQ(picker->m_MainPos.Get()->transform()->localPosition(), slot);
  mgr->CloseUI<GUIEntryMemberSelWindow>(false);
  Step(2);

  entry->m_Right.Get()->On_Stronger();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIWndEquipment>(); }));
  auto* character = mgr->GetUI<GUIWndCharacterFlag>();
  ASSERT_NE(character, nullptr);
  EXPECT_TRUE(character->IsVisible());
  // The character window keeps the equipment page as its previous window.
  EXPECT_EQ(character->PrevWnd(), mgr->GetUI<GUIWndEquipment>());
}


TEST_F(StageEntryWindowsTest, TheNpcsModelAndTheEnterRewardOfItsFieldShowAndTheRewardClaimsAtItsMilestone) {
  // Stores the player's enter record: how often the field was entered, and the index of the reward
  // step he has reached.
  auto entered = [](int32_t count, int32_t index) {
    auto r = std::make_shared<GOpenFieldRewardInfo>();
    r->RewardType = RewardCategoryType::StageStar;
    r->ScenarioType = 1;  // the stone desert's scenario
    r->EnterCount = count;
    r->EnterIndex = index;
    GUserDataMgr::Get()->UpdateStageRewardInfo(r);
  };
  // Set before the opening, because the panel takes its count from this record as it begins.
  entered(6, 0);
  GUISelectLevel* entry = OpenEntry({Npc(61003), false, 0.0f, Type_DifficultyBattle::Normal});
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->m_Left->m_Npc3D.Get(), nullptr);
  EXPECT_EQ(entry->m_Left->m_Potal3D.Get(), nullptr);
  // The small chat view sits where the body's chat anchor is.
  const GChatViewTypeSimple* chat = mgr->GetUI<GUIEntryCommonWindow>()->Chat();
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->transform()->position(), entry->ChatPosition->transform()->position());
  GUIStageEnterReward* reward = entry->m_EnterReward.Get();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->m_NpcId, 61003);
  // This is the open field the NPC stands in, not one of its battle fields, which start at 71001.
  EXPECT_EQ(reward->m_FieldId, 1001);
  EXPECT_EQ(reward->rewards.TableID, 1);
  EXPECT_EQ(reward->rewards.RequireCount, 5);
  // 6 entries against a milestone of 5 are shown as 5.
  EXPECT_EQ(reward->currentCount, 5);  // shown at most up to the milestone
  EXPECT_TRUE(reward->ActiveConfirmButton->activeSelf());
  reward->OnConfirm();
  EXPECT_EQ(Sent(1), std::vector<int16_t>{Code(Op::REWARD_TAKE_ITEM)});
  const auto frames = server.Messages();
  EXPECT_NE(frames.back().body.find("\"RewardType\":3"), std::string::npos) << frames.back().body;

  // The reward information that follows moves it to the next milestone.
  entered(6, 1);
  GRewardNotifyMgr::Get()->RefreshUI();
  EXPECT_EQ(reward->rewards.TableID, 2);
  EXPECT_EQ(reward->rewards.RequireCount, 15);
  EXPECT_FALSE(reward->ActiveConfirmButton->activeSelf());
  reward->OnConfirm();  // below the milestone: a notice, no request
  Step(2);
  EXPECT_TRUE(Sent().empty());

  // Closed, the model goes and the reward hears no more refreshes.
  mgr->CloseUI<GUIEntryCommonWindow>(false);
  Step(2);
  EXPECT_EQ(entry->m_Left->m_Npc3D.Get(), nullptr);
  // Goes back to index 0, which gave table 1 when the window was open. A reward still listening
  // would show it again, while the closed one stays at 0.
  entered(6, 0);
  GRewardNotifyMgr::Get()->RefreshUI();
  EXPECT_EQ(reward->rewards.TableID, 0);

  // A portal shows the portal's model and no enter reward: it begins none,
  // and the NPC's of before is not shown with it.
  entry = OpenEntry({DBC_Npc_Portal::GetById(62001), false, 0.0f, Type_DifficultyBattle::Normal});
  ASSERT_NE(entry, nullptr);
  EXPECT_NE(entry->m_Left->m_Potal3D.Get(), nullptr);
  EXPECT_EQ(entry->m_Left->m_Npc3D.Get(), nullptr);
  // Asks for the whole parent chain, so it holds whichever object was switched off.
  EXPECT_FALSE(reward->gameObject()->activeInHierarchy());
  // An NPC's entry after it shows its reward again.
  mgr->CloseUI<GUIEntryCommonWindow>(false);
  Step(2);
  entry = OpenEntry({Npc(61003), false, 0.0f, Type_DifficultyBattle::Normal});
  ASSERT_NE(entry, nullptr);
  // The reward object is the same one throughout, so the portal entry must hide it without making
  // it unusable.
  EXPECT_TRUE(reward->gameObject()->activeInHierarchy());
  EXPECT_EQ(reward->m_FieldId, 1001);
}

// The right panel's helpers outside the opening flow: a field's guide
// monsters as faces in the monster grid (the gaps among the five ids
// skipped, the faces of the last field given back), and a difficulty set
// from the portal's own row or for automatic entry.
TEST_F(StageEntryWindowsTest, TheGuideMonstersShowAsFacesAndTheDifficultyHelpersFillFromTheirRow) {
  GUISelectLevel* entry = OpenEntry({DBC_Npc_Portal::GetById(62001), false, 0.0f, Type_DifficultyBattle::Normal});
  ASSERT_NE(entry, nullptr);
  GUISelectLvRight* right = entry->m_Right.Get();
  // The grid is made here and set on the panel by hand, so the test can count the faces under it.
  engine::GameObject* gridObject = engine::GameObject::Create("MobGrid");
  gridObject->transform()->SetParent(right->transform(), false);
  right->m_MobGrid.Reset(gridObject->AddComponent<engine::Grid>());
  // Reads the faces through the grid's control. A slot whose content is no monster face is passed
  // over, and a face without a level label gives "?".
  auto levels = [&] {
    std::vector<std::string> out;
    for (const auto& slot : right->m_MobUICtrl.m_Datas)
      if (auto* face = dynamic_cast<GUIInfoSlot_Monster*>(slot->m_InstUI.Get()))
        out.push_back(face->m_Level.Get() ? face->m_Level->GetText() : "?");
    return out;
  };
  // Counts active faces only, so one that was given back and merely switched off is not counted.
  auto shown = [&] { return gridObject->GetComponentsInChildren<GUIInfoSlot_Monster>(false).size(); };
  struct Case {
    int32_t field;  // 0: none
    std::vector<std::string> levels;
  };
  // 71002 has monsters at places 1 and 3, so the gap at 2 must leave no empty face. 71003 has one,
  // at place 5, and 71001 has none. 71002 comes back after the empty field to show that faces can
  // be taken again, and 0 clears them.
  const Case cases[] = {{71002, {"7", "30"}}, {71003, {"1"}}, {71001, {}}, {71002, {"7", "30"}}, {0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    right->UpdateMonster(DBC_Field::GetById(c.field));
    // The panel's list, the grid's control and the objects on screen are compared separately,
    // since each could keep leftovers of the field before.
    EXPECT_EQ(right->m_MobLists.size(), c.levels.size());
    EXPECT_EQ(levels(), c.levels);
    EXPECT_EQ(shown(), c.levels.size());
  }

  right->SetDataFromPotal(Type_DifficultyBattle::Hell);
  // The suggested level is the field's MinLevel: 15 for Hell, and 10 for Hard below.
  EXPECT_EQ(right->m_LvSuggest->GetText(), "15");
  EXPECT_EQ(GEntryCommonStageMgr::Get()->Leader().m_OwnerStageInfo.Difficulty, 3);
  EXPECT_TRUE(right->SetAutoLevel(0, Type_DifficultyBattle::Hard));
  EXPECT_EQ(right->m_Field, DBC_Field::GetById(71002));
  EXPECT_EQ(right->m_LvSuggest->GetText(), "10");

  // Closing gives the faces back.
  mgr->CloseUI<GUIEntryCommonWindow>(false);
  Step(2);
  // The grid itself outlives the closing, so it can still be asked for the faces under it.
  EXPECT_EQ(shown(), 0u);
  EXPECT_TRUE(right->m_MobLists.empty());
}

}  // namespace
