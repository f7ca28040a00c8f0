// The mission slots: what each category's control shows from a server record
// (texts, percent, gauge, the counts lowered in the record), the previews of a
// sequence, the reward texts and items of each job, the claim against the
// stand-in game server (answered 0, 1451 and a refusal) and the "Go" shortcut
// with its level gate; the sequence windows' page built from the mission
// model and rebuilt on its refresh; the list windows (fixed slot, sorted rows,
// tabs), a claim from a list row against the stand-in game server, the
// mission menu, the claim toast's timeline and the daily side box.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/ObjectArray.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Mission_Sequential.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/QuestMessages.h"
#include "stage/missions/GMissionMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "core/GCommandHandlers.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/quest/GUIMission_CommonSlot.h"
#include "ui/quest/GUIMission_Ctrl.h"
#include "ui/quest/GUIMission_Page.h"
#include "ui/quest/GUIMission_SequentialWindow.h"
#include "ui/quest/GUIMissionMenuWindow.h"
#include "ui/quest/GUIMission_PeriodWindow.h"
#include "ui/quest/GUIMission_PopUpWindow.h"
#include "ui/quest/GUIMission_ScrollViewItem.h"
#include "ui/quest/GUIOpenMissionPopup.h"
#include "ui/widgets/tabs/GUIMenuTap_Manager.h"
#include "ui/widgets/scroll/GUI_Scroller.h"
#include "engine/widgets/Label.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/bind/GUIStageWindows.h"

namespace {

using Op = OperationCode;

// One mission row per shape; every table uses the text "{0} 달성" and the
// reward texts and items of the three jobs.
std::string Rows() {
  // Each pair is a text id and its number of arguments. The made-up text shows as the id followed
  // by its arguments, so {60226, 1} called with 3 reads "60226 3" and {470, 0} reads just "470".
  // The tests compare notices in this form, and a text id that a new test expects must be added
  // here.
  std::string sql = socialtest::UIStringRows(
      {{15, 0}, {470, 0}, {8058, 0}, {270008, 1}, {1000244, 0}, {60226, 1}, {170033, 1}, {170085, 3},
       {270016, 0}, {270017, 0}, {270018, 0}, {270019, 0}, {270020, 0}, {270021, 0}, {270022, 0}, {9001212, 0}});
  // These values must follow the column order in the statement below: an item and a count for
  // Warrior, Magician and Assassin, then the three reward text ids in the same job order.
  const std::string rewards = "91001, 1, 91002, 1, 91003, 1, 7390011, 7390012, 7390013";
  // Builds one INSERT for a mission table. The tables differ only in the columns after
  // "MissionOrder", so extraCols and extraVals go in at matching places. Each of the two must be
  // empty or begin with a comma, and both must name the same number of columns.
  const auto row = [&](const std::string& table, const std::string& extraCols, const std::string& extraVals,
                       int id, int detail, int order, int condition, int value, int shortcut) {
    return "INSERT INTO \"" + table + "\" (\"ID\", \"Category\", \"MissionDetail\", \"MissionOrder\"" + extraCols +
           ", \"MissionIcon\", \"MissionDevName\", \"MissionName_Lang\", \"MissionScript_Lang\", "
           "\"MissionCondition\", \"MissionValue\", \"RewardItem_Warrior\", \"RewardCount_Warrior\", "
           "\"RewardItem_Magician\", \"RewardCount_Magician\", \"RewardItem_Assassin\", \"RewardCount_Assassin\", "
           "\"RewardContext_Warrior_Lang\", \"RewardContext_Magician_Lang\", \"RewardContext_Assassin_Lang\", "
           "\"Shortcut\") VALUES (" +
           std::to_string(id) + ", 0, " + std::to_string(detail) + ", " + std::to_string(order) + extraVals +
           ", 'Icon_" + std::to_string(id) + "', 'm" + std::to_string(id) + "', 7390002, 7390001, " +
           std::to_string(condition) + ", " + std::to_string(value) + ", " + rewards + ", " +
           std::to_string(shortcut) + ");\n";
  };
  // The mission tables are emptied first so that the rows below are the only ones; which mission
  // is the first or last of a sequence depends on that. Field 9101 is removed before it is
  // inserted, which avoids a clash if the loaded data already has it. Its TrainNumber 3 is the
  // number in the script "3 달성" of the training room missions.
  sql += R"SQL(
    DELETE FROM "Mission_Period"; DELETE FROM "Mission_General"; DELETE FROM "Mission_Sequential";
    DELETE FROM "Mission_MonthlySequential"; DELETE FROM "Mission_Event";
    INSERT INTO "Lang_ContentString_Kor" VALUES (7390001, '{0} 달성'), (7390002, '미션 이름'),
      (7390011, '전사 보상'), (7390012, '마법사 보상'), (7390013, '암살자 보상');
    INSERT INTO "Item" ("ID", "ItemDevName", "Category", "ItemType", "Stackable") VALUES
      (91001, 'RewardW', 14, 33, 1), (91002, 'RewardM', 14, 33, 1), (91003, 'RewardA', 14, 33, 1);
    DELETE FROM "Field" WHERE "ID" = 9101;
    INSERT INTO "Field" ("ID", "TrainNumber") VALUES (9101, 3);
  )SQL";
  const std::string weekday = ", \"Weekday\"", zero = ", 0";
  // The numbers after the extra values are id, detail, order, condition, value and shortcut. This
  // row therefore has order 0 and target 4. The two rows of order 0, 1001 and 1002, are the ones
  // whose script reads "100 달성".
  sql += row("Mission_Period", weekday, zero, 1001, 1, 0, 2, 4, 1);   // the daily all-clear
  sql += row("Mission_Period", weekday, zero, 1002, 1, 0, 2, 3, 1);
  sql += row("Mission_Period", weekday, zero, 1003, 1, 1, 2, 5, 1);
  sql += row("Mission_Period", weekday, zero, 1004, 1, 1, 2, 0, 1);   // no target
  // Condition 40 marks the training room rows. Their value is a field id and not an amount, so the
  // slot turns it into a target of 1 and takes the number in its script from the field's row.
  sql += row("Mission_Period", weekday, zero, 1005, 1, 2, 40, 9101, 3);  // a training room
  sql += row("Mission_Period", weekday, zero, 1006, 1, 2, 2, 5, 250);    // a window that does not exist
  const std::string group = ", \"GroupID\", \"Grade\", \"UIValue\"";
  // The last extra value is UIValue. Here it is 10 against a target of 20, so the slot counts up
  // to 10; the next row has UIValue 0 and shows its real target.
  sql += row("Mission_General", group, ", 1, 1, 10", 2001, 4, 1, 2, 20, 1);
  sql += row("Mission_General", group, ", 2, 1, 0", 2002, 4, 1, 2, 20, 1);
  sql += row("Mission_Sequential", "", "", 3001, 8, 1, 2, 10, 1);
  // The order numbers run against the ids on purpose: 3001 has 1, 3003 has 2 and 3002 has 7. A
  // page that sorted by id would show 3003 last, while by order the last mission is 3002.
  sql += row("Mission_Sequential", "", "", 3002, 8, 7, 40, 9101, 1);
  sql += row("Mission_Sequential", "", "", 3003, 8, 2, 2, 30, 1);
  // The heading that the sequence page shows for the three rows above.
  sql += "INSERT OR REPLACE INTO \"Lang_ContentString_Kor\" VALUES (6200008, '1장');\n";
  // The only monthly row, so it is both the first and the last mission of its sequence. Its
  // UIValue of 2 has no effect on the slot, which still shows the target 5.
  sql += row("Mission_MonthlySequential", ", \"UIValue\"", ", 2", 4001, 23, 1, 2, 5, 1);
  sql += row("Mission_Event", ", \"GroupID\", \"Grade\"", ", 1, 1", 5001, 35, 1, 2, 3, 1);
  sql += row("Mission_Event", ", \"GroupID\", \"Grade\"", ", 1, 2", 5002, 35, 2, 40, 9101, 1);
  return sql;
}

// Stands in for the receivers of shortcut commands. It counts the calls, so a test can tell that a
// command ran and that it ran once.
class Recorder : public engine::Behaviour {
 public:
  static const GCommandHandlerSystem::GCommandTable<Recorder>& CommandTable() {
    // The verbs must match the commands that the shortcuts of the mission rows run: shortcut 1
    // runs "Party" and shortcut 3 runs "Store_Equip".
    static const GCommandHandlerSystem::GCommandTable<Recorder> table = {
        GCommandHandlerSystem::Verb("Party", "", &Recorder::Party),
        GCommandHandlerSystem::Verb("Store_Equip", "", &Recorder::Store)};
    return table;
  }
  void Party() { ++party; }
  void Store() { ++store; }
  int party = 0;
  int store = 0;
};

// Base of the fixtures in this file. It loads the master data with the rows above, catches message
// boxes without drawing them and makes a local avatar, whose job picks the reward and whose level
// decides whether "Go" may run.
class MissionSlotsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/content_items.sql", "masterdata/content_fields.sql",
                                    "masterdata/guild_mission_holystone.sql"},
                                   Rows());
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    // From here on a notice lands in this presenter, where BoxText() reads it and Press() answers
    // it.
    GUtil_MessageBox::SetPresenter(boxes);
    testsupport::SetUpWorldContent();
    // Job 1 picks the Warrior reward, text "전사 보상" and item 91001. Level 2 lies between the levels
    // the shortcut test needs: enough for shortcut 1, which asks for level 1, and too low for
    // shortcut 3, which asks for level 3.
    me.data.Job = 1;
    me.data.Level = 2;
    ASSERT_TRUE(me.Make());
  }
  void TearDown() override {
    // Some tests register a Recorder of their own. Its handlers are dropped before the base class
    // tears the scene down, so no verb stays registered for the next test.
    GCommandHandlers::Clear();
    UITest::TearDown();
  }
  // Takes a slot object from the recycle pool and sets it up for a category. It fails the test and
  // returns null if the prefab or its component is missing. A category out of range still gives a
  // slot, but one whose m_Ctrl is null. Tests that make slots in a loop give each one back with
  // Clear() and then FreeRecycleUI().
  template <class S = GUIMission_ScrollSlot>
  S* MakeSlot(int category, const char* prefab = "Mission_SlotScroll") {
    engine::GameObject* go = mgr->AllocRecycleUI(prefab, nullptr);
    S* slot = go ? go->GetComponent<S>() : nullptr;
    EXPECT_NE(slot, nullptr);
    if (slot) slot->Initialize(category, nullptr);
    return slot;
  }
  static std::string Text(const GUIMission_CommonSlot* slot, size_t i) {
    const GUIKavraFont* label = slot->Label(i);
    return label ? label->GetText() : "<none>";
  }
  // The gauge's fill in pixels of 200; 0 while the fill is hidden.
  static int GaugeWidth(const GUIMission_CommonSlot* slot) {
    const GUIGageBase* gauge = slot->m_Gage.Get();
    return gauge->m_SprGage->gameObject()->activeSelf() ? gauge->m_WidgetGage->width() : 0;
  }
  static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
  // Gives the id of the item in the reward icon, or 0 when the slot has no control, no icon or no
  // item in it. The job without a reward expects that 0.
  static int RewardItem(const GUIMission_CommonSlot* slot) {
    const GUIItemSlot* icon = slot->m_Ctrl ? slot->m_Ctrl->m_RewardSlot.Get() : nullptr;
    return icon && icon->ItemInfoByMdb() ? icon->ItemInfoByMdb()->ID : 0;
  }
  // An empty string means that no box is open, so comparing with "" checks that nothing was told
  // to the player.
  std::string BoxText() const {
    auto* box = boxes->GetOpenBox();
    return box ? box->Box().message : "";
  }

  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  testsupport::LocalAvatar me;
};

TEST_F(MissionSlotsTest, EachControlShowsItsTextsPercentGaugeAndLowersTheCountWhereItShould) {
  struct Case {
    int category, id, count;
    // When set, the data array gets a second element, true, which asks for the percent form. Rows
    // of order 0 show percent without it, as the case of 1002 does.
    bool percentForm;
    std::string script, current, target;
    bool lookActive;
    int gauge;        // of 200
    // The slot gets a pointer to the record and may lower its Count in place, so the value is
    // checked again after the update.
    int recordCount;  // the record's count afterwards
  };
  // The gauge is the shown count over the shown target, in 200 pixels: 3 of 4 gives 150, and 1 of
  // 3 gives 66 with the rest cut off. A count above the target fills it and no more, as 7 of 3
  // gives 200. For 1001 with count 5 the record is lowered to 4 but the look stays off, so the
  // look is decided by the count as it came in.
  const Case cases[] = {
      // The all-clear mission: formatted with "100", always in percent; its look needs exactly the target.
      {1, 1001, 3, true, "100 달성", "75%", "?", false, 150, 3},
      {1, 1001, 4, true, "100 달성", "100%", "?", true, 200, 4},
      {1, 1001, 5, true, "100 달성", "100%", "?", false, 200, 4},
      {1, 1002, 1, false, "100 달성", "33%", "?", false, 66, 1},
      {1, 1003, 7, false, "5 달성", "5", "5", true, 200, 5},
      {1, 1003, 2, true, "5 달성", "40%", "?", false, 80, 2},
      {1, 1004, 2, true, "0 달성", "0%", "?", true, 0, 0},
      // A training room counts as done only at the room's field id.
      {1, 1005, 9101, false, "3 달성", "1", "1", true, 200, 9101},
      {1, 1005, 5, false, "3 달성", "0", "1", false, 0, 5},
      // General: UIValue caps what shows and leaves the record; without it the record is lowered.
      {2, 2001, 25, false, "10 달성", "10", "10", true, 200, 25},
      {2, 2001, 4, false, "10 달성", "4", "10", false, 80, 4},
      {2, 2002, 25, false, "20 달성", "20", "20", true, 200, 20},
      {3, 3001, 12, false, "10 달성", "10", "10", true, 200, 10},
      {3, 3001, 3, false, "10 달성", "3", "10", false, 60, 3},
      {4, 4001, 9, false, "5 달성", "5", "5", true, 200, 5},
      // Event: the raw count, and a training room is an ordinary target.
      {5, 5001, 7, false, "3 달성", "7", "3", true, 200, 7},
      {5, 5002, 1, false, "9101 달성", "1", "9101", false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " count " + std::to_string(c.count));
    GUIMission_ScrollSlot* slot = MakeSlot(c.category);
    ASSERT_TRUE(slot && slot->m_Ctrl);
    GMission record{c.id, false, c.category, c.count};
    // The array holds the record's address, not a copy. That is how a lowered count gets back to
    // the caller, and why the record has to live as long as the update uses it.
    ObjectArray data{&record};
    if (c.percentForm) data.emplace_back(true);
    slot->SetLabel(3, "?");  // the percent forms leave the target label alone
    slot->UpdateData(data);
    EXPECT_EQ(Text(slot, 0), c.script);
    EXPECT_EQ(Text(slot, 2), c.current);
    EXPECT_EQ(Text(slot, 3), c.target);
    EXPECT_EQ(slot->m_BtnCtrl->Active(), c.lookActive);
    EXPECT_EQ(GaugeWidth(slot), c.gauge);
    EXPECT_EQ(record.Count, c.recordCount);
    EXPECT_EQ(slot->m_Ctrl->m_TableId, c.id);
    EXPECT_EQ(Text(slot, 1), "전사 보상");
    EXPECT_EQ(RewardItem(slot), 91001);
    // The sequences leave the name and icon to their page.
    if (c.category != 3 && c.category != 4) {
      EXPECT_EQ(Text(slot, 4), "미션 이름");
      EXPECT_EQ(slot->m_Sprites[0]->spriteName(), "Icon_" + std::to_string(c.id));
    }
    // Reaching the target does not complete a mission. The cleared mark follows the record's
    // reward flag, which is false in each case here, so the reward button stays.
    EXPECT_FALSE(slot->IsCompleted());
    EXPECT_TRUE(Shown(slot->m_BtnCtrl->gameObject()));
    // The slot goes back to the pool before the next case. A later case may be given the same
    // object, so what it shows must come from its own update and not from what was left in it.
    slot->Clear();
    mgr->FreeRecycleUI(slot->gameObject());
  }
}

TEST_F(MissionSlotsTest, ARewardedRecordShowsTheClearedMarkAndHidesTheRewardButton) {
  GUIMission_ScrollSlot* slot = MakeSlot(1);
  // The count 5 has reached the target 5, so the slot would offer its reward if the flag were not
  // already true.
  GMission record{1003, true, 1, 5};
  slot->UpdateData({&record});
  EXPECT_TRUE(slot->IsCompleted());
  EXPECT_FALSE(Shown(slot->m_BtnCtrl->gameObject()));
  // Neither the reward button nor "Go" reacts.
  slot->OnGetReward();
  EXPECT_FALSE(slot->OnForClear());
  // With no box open, neither call got as far as a notice.
  EXPECT_EQ(BoxText(), "");
}

TEST_F(MissionSlotsTest, BadDataLeavesTheSlotAsItWas) {
  GUIMission_ScrollSlot* slot = MakeSlot(1);
  GMission unknown{999, false, 1, 1};
  // Three kinds of bad input: no element at all, an element of the wrong type, and a proper record
  // whose id 999 is in no table. Each must return before it changes the control or a label.
  slot->UpdateData({});
  slot->UpdateData({std::string("not a mission")});
  slot->UpdateData({&unknown});
  // -1 is the id a control holds until its first good update.
  EXPECT_EQ(slot->m_Ctrl->m_TableId, -1);
  EXPECT_EQ(Text(slot, 0), "");
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Cast Failed"));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "999"));
  // A category out of range makes no control; such a slot ignores everything.
  GUIMission_ScrollSlot* none = MakeSlot(9);
  EXPECT_EQ(none->m_Ctrl, nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Type is Not Corrected"));
  // The slot has no control here, so this call and the next must stop before they use one.
  none->UpdateData({&unknown});
  EXPECT_FALSE(none->OnForClear());
}

TEST_F(MissionSlotsTest, ASequenceShowsFinishedMissionsAndTheLastMissionsPreviewFromTheirRows) {
  auto* slot = MakeSlot<GUIMission_FixedSlot>(3, "Mission_SlotFixed");
  ASSERT_TRUE(slot && slot->m_Ctrl);
  const DBC_Mission_Sequential* finished = DBC_Mission_Sequential::GetById(3001);
  const DBC_Mission_Sequential* last = DBC_Mission_Sequential::GetById(3002);
  // A table row in place of a record means a mission already finished. A row carries no count, so
  // the slot shows 0 of 10 with an empty gauge and still has the cleared mark. Unlike a rewarded
  // record in a list slot, it keeps its button visible.
  slot->UpdateData({finished});
  EXPECT_EQ(Text(slot, 0), "10 달성");
  EXPECT_EQ(Text(slot, 2), "0");
  EXPECT_EQ(Text(slot, 3), "10");
  EXPECT_EQ(GaugeWidth(slot), 0);
  EXPECT_TRUE(slot->IsCompleted());
  EXPECT_TRUE(Shown(slot->m_BtnCtrl->gameObject()));
  EXPECT_TRUE(slot->m_BtnCtrl->Active());
  EXPECT_FALSE(slot->m_LastBtn->Active());
  // The last mission, a training room: 0 of 1, its own look, no mark, no button.
  slot->UpdateData({last, true});
  EXPECT_EQ(slot->m_Ctrl->m_TableId, 3002);
  EXPECT_EQ(Text(slot, 0), "3 달성");
  EXPECT_EQ(Text(slot, 2), "0");
  EXPECT_EQ(Text(slot, 3), "1");
  EXPECT_TRUE(slot->m_LastBtn->Active());
  EXPECT_FALSE(slot->IsCompleted());
  EXPECT_FALSE(Shown(slot->m_BtnCtrl->gameObject()));
  // The current mission as a record turns the preview look off again.
  GMission current{3001, false, 3, 4};
  // The slot last showed the preview, so this update must undo the preview's look and not only
  // write new texts.
  slot->UpdateData({&current});
  EXPECT_FALSE(slot->m_LastBtn->Active());
  EXPECT_EQ(Text(slot, 2), "4");
}

TEST_F(MissionSlotsTest, TheRewardTextAndItemFollowTheAvatarsJob) {
  // Job 0 has no reward columns, so its text must be empty and its icon must hold no item.
  const std::pair<int, std::pair<std::string, int>> jobs[] = {
      {1, {"전사 보상", 91001}}, {2, {"마법사 보상", 91002}}, {3, {"암살자 보상", 91003}}, {0, {"", 0}}};
  for (const auto& [job, expected] : jobs) {
    SCOPED_TRACE(job);
    me.data.Job = job;
    GUIMission_ScrollSlot* slot = MakeSlot(2);
    GMission record{2002, false, 2, 1};
    slot->UpdateData({&record});
    EXPECT_EQ(Text(slot, 1), expected.first);
    EXPECT_EQ(RewardItem(slot), expected.second);
    slot->Clear();
    mgr->FreeRecycleUI(slot->gameObject());
  }
}

TEST_F(MissionSlotsTest, GoRunsTheShortcutOnlyFromTheWindowsMinimumLevel) {
  // The window manager's own verbs make way for the recorder's.
  GCommandHandlers::Clear();
  // The verbs now reach this object, so its counters tell which shortcut ran.
  auto* recorder = engine::GameObject::Create("Commands")->AddComponent<Recorder>();
  GCommandHandlers::RegisterCommandHandlers(recorder);
  GUIMission_ScrollSlot* slot = MakeSlot(1);
  GMission party{1003, false, 1, 0};  // shortcut 1 "Party", level 1
  slot->UpdateData({&party});
  EXPECT_TRUE(slot->OnForClear());
  EXPECT_EQ(recorder->party, 1);

  GMission store{1005, false, 1, 0};  // shortcut 3 "Store_Equip", level 3; the avatar is 2
  slot->UpdateData({&store});
  // The avatar's level 2 is below the 3 that the window asks for. The call returns false, the
  // command does not run, and the box names the level needed.
  EXPECT_FALSE(slot->OnForClear());
  EXPECT_EQ(recorder->store, 0);
  EXPECT_EQ(BoxText(), "60226 3");
  boxes->Press(GMessageBoxButton::OnlyOK);
  me.data.Level = 3;
  // The slot gets no new data between the two tries. The second one passes only because the level
  // is read when "Go" is pressed.
  EXPECT_TRUE(slot->OnForClear());
  EXPECT_EQ(recorder->store, 1);

  GMission nowhere{1006, false, 1, 0};
  slot->UpdateData({&nowhere});
  // Shortcut 250 has no window row, so there is no level and no command to look up. The call gives
  // up with a warning that names the id.
  EXPECT_FALSE(slot->OnForClear());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Type_UIWindow does not exist id : 250"));
}

class MissionClaimTest : public MissionSlotsTest {
 protected:
  void SetUp() override {
    MissionSlotsTest::SetUp();
    KavraEngine::Get()->Connect(m_game.address(), m_game.port(), "key-1");
    // The connection is made while the engine steps, so a claim sent before this wait ends could
    // find no connection.
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return KavraEngine::Get()->IsConnected(); }));
    // The claims below name mission 1003, so the model must hold it when the answer comes. 5001
    // puts a second category beside it.
    NDMissionList list;
    list.Missions = {GMission{1003, false, 1, 5}, GMission{5001, false, 5, 3}};
    ASSERT_TRUE(GMissionMgr::Get()->Recv_FullList(&list, 0));
  }
  // Claims the slot's reward with the server answering `code`; the request's body.
  std::string Claim(GUIMission_CommonSlot* slot, int code) {
    // The server keeps the bodies of earlier requests, and one test claims several times. Waiting
    // for more than this number shows that the new request came in and not an old one.
    const size_t before = m_game.Bodies(static_cast<int16_t>(Op::MISSION_REWARD)).size();
    // The answer is set before the claim is sent, so it is ready when the request arrives. Codes 0
    // and 1451 name the mission that was claimed; other codes carry an empty object.
    m_game.Script(static_cast<int16_t>(Op::MISSION_REWARD),
                  {{static_cast<int16_t>(Op::MISSION_REWARD), static_cast<int16_t>(code),
                    code == 0 || code == 1451 ? R"({"PrevMissionId":1003,"PrevMissionCategory":1})" : "{}"}});
    slot->OnGetReward();
    EXPECT_TRUE(testsupport::StepUntil(
        *m_engine, [&] { return m_game.Bodies(static_cast<int16_t>(Op::MISSION_REWARD)).size() > before; }));
    // The request reaching the server comes first and the notice only after the answer is back, so
    // the two waits are separate and a failure shows which half did not happen.
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return boxes->GetOpenBox() != nullptr; }));
    // The newest body is the one this claim sent. If none came the result is empty, and the
    // caller's search for the mission id fails on it.
    const auto bodies = m_game.Bodies(static_cast<int16_t>(Op::MISSION_REWARD));
    return bodies.empty() ? "" : bodies.back();
  }

  testsupport::StandInGameServer m_game;
};

TEST_F(MissionClaimTest, AClaimAnsweredZeroOrMailOrRefusedShowsItsNotice) {
  struct Case {
    int code;
    std::string title, text;
  };
  // Code 0 names the reward in its notice, 1451 has a notice of its own without the reward, and 7
  // stands for the other codes, which get the general refusal.
  const Case cases[] = {{0, "470", "270008 전사 보상"}, {1451, "470", "8058"}, {7, "470", "1000244"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    GUIMission_ScrollSlot* slot = MakeSlot(1);
    GMission record{1003, false, 1, 5};
    slot->UpdateData({&record});
    const std::string body = Claim(slot, c.code);
    EXPECT_NE(body.find("\"MissionId\":1003"), std::string::npos) << body;
    EXPECT_NE(body.find("\"MissionCategory\":1"), std::string::npos) << body;
    ASSERT_NE(boxes->GetOpenBox(), nullptr);
    EXPECT_EQ(boxes->GetOpenBox()->Box().title, c.title);
    EXPECT_EQ(BoxText(), c.text);
    // The box is closed before the next round, because Claim() waits for an open box and would
    // take this one for the new notice.
    boxes->Press(GMessageBoxButton::OnlyOK);
    slot->Clear();
    mgr->FreeRecycleUI(slot->gameObject());
    // An accepted claim changes the mission in the model. Loading the same list again gives each
    // code the same starting point.
    NDMissionList list;
    list.Missions = {GMission{1003, false, 1, 5}, GMission{5001, false, 5, 3}};
    GMissionMgr::Get()->Recv_FullList(&list, 0);
  }
}

// The claim's answer is told although the slot went meanwhile (its window
// redrawn or closed): the control that asked lives until the answer.
TEST_F(MissionClaimTest, AnAnswerAfterTheSlotWasClearedIsStillTold) {
  GUIMission_ScrollSlot* slot = MakeSlot(1);
  GMission record{1003, false, 1, 5};
  slot->UpdateData({&record});
  m_game.Script(static_cast<int16_t>(Op::MISSION_REWARD), {{static_cast<int16_t>(Op::MISSION_REWARD), 7, "{}"}});
  slot->OnGetReward();
  // No engine step runs between the claim and this line, so the answer has not been handled yet
  // when the slot is cleared and goes back to the pool.
  slot->Clear();
  mgr->FreeRecycleUI(slot->gameObject());
  EXPECT_TRUE(testsupport::StepUntil(
      *m_engine, [&] { return m_game.Bodies(static_cast<int16_t>(Op::MISSION_REWARD)).size() == 1; }));
  // The slot is back in the pool by now, so the notice can only come from the control that sent
  // the claim.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return boxes->GetOpenBox() != nullptr; }));
  EXPECT_EQ(BoxText(), "1000244");
}

// For tests that need real windows redrawn by the model. Serve() loads the model, Open() shows a
// sequence window and returns its page, and Slots() writes the page as one line to compare.
class MissionSequenceWindowTest : public MissionSlotsTest {
 protected:
  void SetUp() override {
    MissionSlotsTest::SetUp();
    // The mission model refreshes its windows by name, as at start-up.
    GStageWindows::Bind(std::make_shared<GUIStageWindows>());
  }
  // Replaces the model's whole list, so a category left out of the argument has no missions
  // afterwards. The check inside ends only this function on failure; the calling test goes on.
  void Serve(std::vector<GMission> missions) {
    NDMissionList list;
    for (const GMission& m : missions) list.Missions.emplace_back(m);
    ASSERT_TRUE(GMissionMgr::Get()->Recv_FullList(&list, 0));
  }
  // Shows the window, waits until it is visible and steps two more frames, so the page has its
  // slots when it is returned. The result is null if the window has no page, which callers check
  // first.
  template <class W>
  GUIMission_Page* Open() {
    W* wnd = mgr->ShowUI<W>(ObjectArray{false});
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    Step(2);
    return wnd->m_Page.Get();
  }
  // Each slot of the page as "id+" (cleared) or "id-", then "| last id" when a preview shows.
  static std::string Slots(const GUIMission_Page* page) {
    // Slots that are gone are skipped, so a page whose slots were freed gives an empty string.
    // Each entry ends with a space, which is why the expected strings do too.
    std::string out;
    for (const auto& ref : page->m_Slots)
      if (const GUIMission_FixedSlot* s = ref.Get()) out += std::to_string(s->m_Ctrl->m_TableId) + (s->IsCompleted() ? "+ " : "- ");
    if (const GUIMission_FixedSlot* last = page->m_LastSlot.Get()) out += "| " + std::to_string(last->m_Ctrl->m_TableId);
    return out;
  }
};

TEST_F(MissionSequenceWindowTest, ThePageShowsTheFinishedMissionsTheCurrentOneAndTheLastOnesPreview) {
  // The model holds only the current mission, of order 2. The finished 3001 before it and the
  // preview of 3002 after it come from the table's rows.
  Serve({GMission{3003, false, 3, 12}});
  GUIMission_Page* page = Open<GUIMission_SequentialWindow>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Slots(page), "3001+ 3003- | 3002");
  EXPECT_EQ(page->m_Title->GetText(), "1장");
  // The current mission stands last in m_Slots, after the finished ones; the preview is kept apart
  // in m_LastSlot.
  const GUIMission_FixedSlot* current = page->m_Slots.back().Get();
  EXPECT_EQ(Text(current, 2), "12");
  EXPECT_EQ(Text(current, 3), "30");
  EXPECT_TRUE(page->m_LastSlot->m_LastBtn->Active());
  EXPECT_EQ(page->m_LastSlot->transform()->parent(), page->m_LastTrans->transform());

  // The model moves on to the last mission: the window rebuilds without a preview.
  Serve({GMission{3002, false, 3, 0}});
  // The new list has asked for a refresh, and these steps let the open window rebuild its page.
  // The current mission is now the last one itself, so a preview would show it twice.
  Step(2);
  EXPECT_EQ(Slots(page), "3001+ 3003+ 3002- ");
}

TEST_F(MissionSequenceWindowTest, AMonthWithoutALastMissionShowsNoPreviewAndNoDataShowsNothing) {
  Serve({GMission{4001, false, 4, 2}});
  GUIMission_Page* page = Open<GUIMission_MonthlySequentialWindow>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Slots(page), "4001- ");
  mgr->CloseUI<GUIMission_MonthlySequentialWindow>(false);
  Step(2);
  // The page object outlives the close, so it can still be read: its slots must be gone and not
  // merely hidden.
  EXPECT_EQ(Slots(page), "");

  // The model holds only a monthly mission, so this window finds nothing for its own category. It
  // opens with an empty page and logs a warning.
  GUIMission_Page* empty = Open<GUIMission_SequentialWindow>();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(Slots(empty), "");
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Must Have Some Data"));
}


// The list windows, the menu, the toast and the side box, refreshed by the model as at start-up.
class MissionListWindowTest : public MissionSequenceWindowTest {
 protected:
  // Like Open(), but returns the window itself and steps one frame more, to give the list time to
  // make the rows that Rows() looks for.
  template <class W>
  W* OpenList() {
    W* wnd = mgr->ShowUI<W>(ObjectArray{false});
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    Step(3);
    return wnd;
  }
  // The ids the list's adapter holds, in list order.
  static std::string Listed(const GUIMission_ScrollWindowBase* wnd) {
    // Reads the data behind the list, which holds copies of the records and not pointers. It may
    // be unset before the list is first filled, and then the result is empty.
    std::string out;
    const auto& datas = wnd->m_Scroll->Updater()->m_Datas;
    if (datas)
      for (const std::any& a : *datas) out += std::to_string(std::any_cast<GMission>(a).Id) + " ";
    return out;
  }
  // The slots of the rows the list shows, by table id.
  static std::map<int, GUIMission_ScrollSlot*> Rows(const GUIMission_ScrollWindowBase* wnd) {
    // Looks at the row objects and not at the data, so together with Listed() it shows that the
    // data really reached the screen. Inside this class the name hides the function that builds
    // the SQL rows.
    std::map<int, GUIMission_ScrollSlot*> out;
    for (GUIMission_ScrollViewItem* row : wnd->gameObject()->GetComponentsInChildren<GUIMission_ScrollViewItem>())
      if (GUIMission_ScrollSlot* slot = row->m_Instance.Get()) out[slot->m_Ctrl->m_TableId] = slot;
    return out;
  }
  static std::string Caption(const GUIMission_ScrollWindowBase* wnd, int tab) {
    const GUIMenuTap_Base* item = wnd->Tab()->m_UISlots[static_cast<size_t>(tab)].Get();
    return item->m_Btn->m_MainTex->GetText();
  }
};

TEST_F(MissionListWindowTest, ThePeriodTabShowsItsAllClearMissionAboveTheSortedRowsAndHidesItWithoutOne) {
  // One mission for each place in the order: 1005 has reached its target, 1003 is at 2 of 5, and
  // 1006 is already rewarded. 1001 goes to the fixed slot and shows 3 of 4 as 75%.
  Serve({GMission{1001, false, 1, 3}, GMission{1003, false, 1, 2}, GMission{1005, false, 1, 9101},
         GMission{1006, true, 1, 5}});
  auto* wnd = OpenList<GUIMission_PeriodWindow>();
  EXPECT_EQ(Caption(wnd, 0), "270016");
  EXPECT_EQ(Caption(wnd, 2), "270018");
  GUIMission_ScrollSlot* fixed = wnd->m_ScrollFixed.Get();
  ASSERT_NE(fixed, nullptr);
  EXPECT_TRUE(Shown(fixed->gameObject()));
  EXPECT_EQ(fixed->m_Ctrl->m_TableId, 1001);
  EXPECT_EQ(Text(fixed, 2), "75%");
  // Not rewarded first, reached first within each group; the all-clear mission is not a row.
  EXPECT_EQ(Listed(wnd), "1005 1003 1006 ");
  auto rows = Rows(wnd);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Text(rows[1003], 2), "2");
  EXPECT_TRUE(rows[1006]->IsCompleted());
  EXPECT_FALSE(rows[1005]->IsCompleted());

  // The weekly tab has no missions and no all-clear mission.
  wnd->Tab()->UpdateData(1);
  Step(2);
  EXPECT_FALSE(Shown(fixed->gameObject()));
  EXPECT_EQ(Listed(wnd), "");
  EXPECT_TRUE(Rows(wnd).empty());
  // The window's tabs run from 0 to 2, so 3 is refused with a warning and the current tab stays 1.
  wnd->UpdateTab(3);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Default..............Case"));
  EXPECT_EQ(wnd->Tab()->CurIndex(), 1);

  wnd->Tab()->UpdateData(0);
  EXPECT_TRUE(Shown(fixed->gameObject()));
  // The slot got its reward icon again when the tab came back. This makes the null check after the
  // close mean something.
  EXPECT_NE(fixed->m_Ctrl->m_RewardSlot.Get(), nullptr);
  mgr->CloseUI<GUIMission_PeriodWindow>(false);
  Step(2);
  EXPECT_EQ(fixed->m_Ctrl->m_RewardSlot.Get(), nullptr);  // its reward icon went back to the pool
}

TEST_F(MissionListWindowTest, TheGeneralAndEventWindowsListTheirTabsDetails) {
  // 2002 has reached its target and 2001 has not, so the expected list has the higher id first and
  // an order by id would fail.
  Serve({GMission{2002, false, 2, 20}, GMission{2001, false, 2, 3}, GMission{5001, false, 5, 1},
         GMission{5002, false, 5, 0}});
  auto* general = OpenList<GUIMission_GeneralWindow>();
  EXPECT_EQ(Caption(general, 3), "270022");
  EXPECT_EQ(Listed(general), "2002 2001 ");
  general->Tab()->UpdateData(2);
  EXPECT_EQ(Listed(general), "");
  // This window has four tabs, numbered 0 to 3, so 4 is the first number it refuses.
  general->UpdateTab(4);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Default..............Case"));
  mgr->CloseUI<GUIMission_GeneralWindow>(false);

  auto* event = OpenList<GUIMission_EventWindow>();
  // The event tabs carry fixed texts and not text ids like the tabs of the other two windows.
  EXPECT_EQ(Caption(event, 0), "[ TempUIStr ]일반");
  EXPECT_EQ(Caption(event, 1), "[ TempUIStr ]상급");
  EXPECT_FALSE(Shown(event->Tab()->m_UISlots[2]->gameObject()));  // two tabs only
  EXPECT_EQ(Listed(event), "5001 5002 ");
  EXPECT_EQ(Text(Rows(event)[5001], 2), "1");

  // A window without data of its category shows nothing new.
  Serve({GMission{1003, false, 1, 2}});
  // The model has just lost its event missions. The window warns and keeps the rows it had, so the
  // list does not go empty.
  event->UpdateTab(1);
  EXPECT_EQ(Listed(event), "5001 5002 ");
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Must Have Some Data"));
}

TEST_F(MissionListWindowTest, ARowsClaimAnsweredByTheServerShowsTheRewardAndTheWindowShowsTheNextMission) {
  testsupport::StandInGameServer game;
  KavraEngine::Get()->Connect(game.address(), game.port(), "key-1");
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return KavraEngine::Get()->IsConnected(); }));
  // 1001 belongs to the fixed slot, which leaves 1003 as the only row. Its count of 1 out of 4
  // gives the 25% checked at the end.
  Serve({GMission{1001, false, 1, 1}, GMission{1003, false, 1, 5}});
  auto* wnd = OpenList<GUIMission_PeriodWindow>();
  ASSERT_EQ(Listed(wnd), "1003 ");
  // The answer also carries the mission that follows, 1006 with a count of 1. The model puts it in
  // the place of 1003, and the open window has to show that.
  game.Script(static_cast<int16_t>(Op::MISSION_REWARD),
              {{static_cast<int16_t>(Op::MISSION_REWARD), 0,
                R"({"PrevMissionId":1003,"PrevMissionCategory":1,)"
                R"("NewMission":{"Id":1006,"IsReward":false,"Category":1,"Count":1}})"}});
  Rows(wnd)[1003]->OnGetReward();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return boxes->GetOpenBox() != nullptr; }));
  const auto bodies = game.Bodies(static_cast<int16_t>(Op::MISSION_REWARD));
  // One press must send one request.
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_NE(bodies[0].find("\"MissionId\":1003"), std::string::npos) << bodies[0];
  EXPECT_EQ(BoxText(), "270008 전사 보상");
  // The box can open before the window has redrawn, so the list is read only after these steps.
  Step(2);
  EXPECT_EQ(Listed(wnd), "1006 ");
  auto rows = Rows(wnd);
  ASSERT_EQ(rows.count(1006), 1u);
  EXPECT_EQ(Text(rows[1006], 2), "1");
  EXPECT_EQ(Text(wnd->m_ScrollFixed.Get(), 2), "25%");
}

// A claim from a sequence's page: the answer redraws the page with new
// slots, and the reward's notice still shows.
TEST_F(MissionListWindowTest, AClaimOnASequencesPageShowsItsNoticeThoughTheAnswerRedrawsThePage) {
  testsupport::StandInGameServer game;
  KavraEngine::Get()->Connect(game.address(), game.port(), "key-1");
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return KavraEngine::Get()->IsConnected(); }));
  Serve({GMission{4001, false, 4, 5}});
  GUIMission_Page* page = Open<GUIMission_MonthlySequentialWindow>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Slots(page), "4001- ");
  // The answer names no new mission, so 4001 stays on the page and turns from current to cleared.
  game.Script(static_cast<int16_t>(Op::MISSION_REWARD),
              {{static_cast<int16_t>(Op::MISSION_REWARD), 0, R"({"PrevMissionId":4001,"PrevMissionCategory":4})"}});
  // The pressed slot is one of those the redraw throws away, so it must not be used after the
  // answer.
  page->m_Slots.back()->OnGetReward();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return boxes->GetOpenBox() != nullptr; }));
  EXPECT_EQ(BoxText(), "270008 전사 보상");
  Step(2);
  EXPECT_EQ(Slots(page), "4001+ ");
}

TEST_F(MissionListWindowTest, TheMenuSwapsItsMissionWindowAndItsEventEntryChangesNothing) {
  Serve({GMission{2001, false, 2, 3}, GMission{3003, false, 3, 1}});
  // The argument is the entry to start on, counted from 0. Entry 1 is the general missions.
  auto* menu = mgr->ShowUI<GUIMissionMenuWindow>({1});
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return menu->IsVisible(); }));
  Step(3);
  GUIMission_Menu* strip = menu->m_Menu.Get();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(menu->m_CurWindow.Get(), mgr->GetUI<GUIMission_GeneralWindow>());
  EXPECT_TRUE(mgr->IsVisible<GUIMission_GeneralWindow>());
  EXPECT_TRUE(strip->m_UIDatas[1]->Active());
  EXPECT_FALSE(Shown(strip->m_UIDatas[4]->gameObject()));  // no event missions: four entries

  // The third entry has index 2, the sequence. The window shown before must close, so the menu has
  // one content window at a time.
  strip->On_ClickThird();
  Step(3);
  EXPECT_FALSE(mgr->IsVisible<GUIMission_GeneralWindow>());
  EXPECT_TRUE(mgr->IsVisible<GUIMission_SequentialWindow>());
  EXPECT_EQ(menu->ShowIndex(), GUIMenuWindow::eIndex::Third);

  // With event missions the fifth entry shows; it lights up and the content stays.
  Serve({GMission{2001, false, 2, 3}, GMission{3003, false, 3, 1}, GMission{5001, false, 5, 0}});
  // This is the sequence window opened above. It is remembered so that the later check can tell
  // that the event entry opened nothing in its place.
  GUIWindowBase* before = menu->m_CurWindow.Get();
  mgr->CloseUI<GUIMissionMenuWindow>(false);
  Step(2);
  menu = mgr->ShowUI<GUIMissionMenuWindow>({4});
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return menu->IsVisible(); }));
  Step(3);
  EXPECT_TRUE(Shown(strip->m_UIDatas[4]->gameObject()));
  EXPECT_TRUE(strip->m_UIDatas[4]->Active());
  // Entry 4 has no window to open, but the menu must not fall back to lighting the first entry.
  EXPECT_FALSE(strip->m_UIDatas[0]->Active());
  EXPECT_EQ(menu->m_CurWindow.Get(), before);  // the content stays as it was

  strip->On_ClickFirst();
  Step(3);
  EXPECT_TRUE(mgr->IsVisible<GUIMission_PeriodWindow>());
  // The back key closes the menu with its window; the next show starts on entry 0.
  strip->On_ClickSecond();
  Step(3);
  menu->onBack();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIMissionMenuWindow>());
  EXPECT_FALSE(mgr->IsVisible<GUIMission_GeneralWindow>());
  // The last click was on the second entry, so the index really was set back by the close.
  EXPECT_EQ(strip->m_ClickIdx, GUIMenuWindow::eIndex::First);
}

TEST_F(MissionListWindowTest, TheToastSlidesInRestsAndSlidesBackAndRestartsOrRestsOnClose) {
  // The count is handed over in the callback, which sets the toast up as it is opened.
  auto* toast = mgr->OpenUI<GUIMission_PopUpWindow>([](GUIMission_PopUpWindow& w) { w.Begin(3); });
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return toast->IsVisible(); }));
  auto* part = toast->GetChildWnd<GUIMission_Popup>();
  ASSERT_NE(part, nullptr);
  // The toast slides along x: 760 is its rest place and 440 is where it stands while it is read.
  const auto x = [&] { return part->m_PopUp->transform()->localPosition().x; };
  EXPECT_TRUE(Shown(part->m_PopUp.Get()));
  EXPECT_EQ(part->Count(), 3);
  EXPECT_EQ(part->m_Subscript->GetText(), "170033 3");
  EXPECT_GT(x(), 440.0f);
  // Each wait goes a little past its mark or stops short of it: the sums are 1.1, 2.7, 3.5 and 4.3
  // seconds against marks at 1, 3 and 4. The frames spent waiting for the window are covered by
  // that margin.
  m_engine->StepSeconds(1.1f, 0.05f);
  EXPECT_FLOAT_EQ(x(), 440.0f);  // in at 1 s
  m_engine->StepSeconds(1.6f, 0.05f);
  EXPECT_FLOAT_EQ(x(), 440.0f);  // resting until 3 s
  m_engine->StepSeconds(0.8f, 0.05f);
  EXPECT_GT(x(), 440.0f);
  EXPECT_LT(x(), 760.0f);
  m_engine->StepSeconds(0.8f, 0.05f);
  EXPECT_FLOAT_EQ(x(), 760.0f);  // back at 4 s, still open
  EXPECT_TRUE(toast->IsVisible());

  // A show mid-slide starts again from the start with the new count.
  mgr->OpenUI<GUIMission_PopUpWindow>([](GUIMission_PopUpWindow& w) { w.Begin(5); });
  m_engine->StepSeconds(0.5f, 0.05f);
  const float mid = x();
  // Called while the toast is on its way in. No engine step follows before the checks, so the jump
  // back to 760 and the new text must happen in the call itself.
  part->ShowCount(7);
  EXPECT_FLOAT_EQ(x(), 760.0f);
  EXPECT_GT(x(), mid);
  EXPECT_EQ(part->m_Subscript->GetText(), "170033 7");
  // Brings the toast off its rest place again, so the close below really interrupts a slide.
  m_engine->StepSeconds(0.5f, 0.05f);
  // Closed mid-slide: at rest, hidden, and no slide back afterwards.
  mgr->CloseUI<GUIMission_PopUpWindow>(false);
  Step(2);
  EXPECT_FALSE(Shown(part->m_PopUp.Get()));
  EXPECT_FLOAT_EQ(x(), 760.0f);

  // Its button closes it and opens the mission menu on entry 0.
  toast = mgr->OpenUI<GUIMission_PopUpWindow>([](GUIMission_PopUpWindow& w) { w.Begin(1); });
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return toast->IsVisible(); }));
  part->OnShowMissionWindow();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIMissionMenuWindow>(); }));
  Step(3);
  EXPECT_FALSE(mgr->IsVisible<GUIMission_PopUpWindow>());
  EXPECT_TRUE(mgr->IsVisible<GUIMission_PeriodWindow>());
}

TEST_F(MissionListWindowTest, TheSideBoxShowsTheFirstOpenDailyMissionHidesWhenAllAreReachedAndRunsItsShortcut) {
  GCommandHandlers::Clear();
  auto* recorder = engine::GameObject::Create("Commands")->AddComponent<Recorder>();
  GCommandHandlers::RegisterCommandHandlers(recorder);
  // Makes a child object with a text on it. The box is built by hand here and not from a prefab,
  // so its title and script labels have to be made and set one by one.
  const auto label = [](const char* name, engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->AddComponent<engine::Label>();
    return go->AddComponent<GUIKavraFont>();
  };
  engine::GameObject* go = engine::GameObject::Create("MissionBox");
  auto* box = go->AddComponent<GUIOpenMissionPopup>();
  box->m_Title.Reset(label("Title", go));
  box->m_SubScript.Reset(label("Sub", go));
  Step(2);

  // 1003 is past its target of 5 and is passed over. 1006 is at 2 of 5 and is the first one open,
  // which puts its name, count and target in the title.
  Serve({GMission{1003, false, 1, 7}, GMission{1006, false, 1, 2}, GMission{1001, false, 1, 0}});
  box->Show();
  EXPECT_TRUE(Shown(go));
  ASSERT_TRUE(box->m_Data.has_value());
  EXPECT_EQ(box->m_Data->NDData.Id, 1006);
  EXPECT_EQ(box->m_Title->GetText(), "170085 미션 이름 2 5");
  EXPECT_EQ(box->m_SubScript->GetText(), "5 달성");
  box->On_Click();  // its shortcut names no window
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Type_UIWindow does not exist id : 250"));

  Serve({GMission{1003, false, 1, 1}});
  box->Show();
  box->On_Click();
  // The avatar is level 2 and this shortcut asks for level 1, so the click passes the same gate as
  // "Go" in a slot.
  EXPECT_EQ(recorder->party, 1);

  // Both missions have reached their target of 5, one exactly and one beyond it, so none is left
  // to show.
  Serve({GMission{1003, false, 1, 5}, GMission{1006, false, 1, 9}});
  box->Show();
  EXPECT_FALSE(Shown(go));
  EXPECT_EQ(box->m_Data->NDData.Id, 1003);  // the last one shown is kept
}

}  // namespace

#include <functional>

namespace {

// A category's refresh rebuilds the window of that category from the model,
// and the other categories' refreshes leave it as it was.
TEST_F(MissionListWindowTest, EachCategorysRefreshRebuildsItsOwnWindowAndNoOther) {
  using C = Type_MissionCategory;
  // One mission in each category, so each window has something to show before its count is
  // changed.
  Serve({GMission{1003, false, 1, 2}, GMission{2001, false, 2, 3}, GMission{3003, false, 3, 12},
         GMission{4001, false, 4, 2}, GMission{5001, false, 5, 1}});
  // The count a list shows in the mission's row, or a page in its current slot.
  const auto listed = [](int id) {
    // The inner function keeps its own copy of the id, because it is called long after listed()
    // has returned. A missing row gives a text of its own, so a lost row does not look like an
    // empty count.
    return [id](GUIWindow* w) {
      auto rows = Rows(dynamic_cast<GUIMission_ScrollWindowBase*>(w));
      return rows.count(id) ? Text(rows[id], 2) : std::string("<no row>");
    };
  };
  // The current mission is the last slot of the page, so its count is the one that the changed
  // record moves.
  const auto paged = [](GUIWindow* w) {
    const GUIMission_Page* page = dynamic_cast<GUIMission_SequenceWindowBase*>(w)->m_Page.Get();
    return page && !page->m_Slots.empty() ? Text(page->m_Slots.back().Get(), 2) : std::string("<no slot>");
  };
  struct Case {
    const char* name;
    C category;
    // The same mission with another count. Each one is chosen so that the shown text differs: 1003
    // goes from 2 to 7, which is shown as 5, its target.
    GMission changed;
    std::function<GUIWindow*()> open;
    std::function<std::string(GUIWindow*)> shown;
  };
  const Case cases[] = {
      {"period", C::PeriodMission, GMission{1003, false, 1, 7},
       [this] { return OpenList<GUIMission_PeriodWindow>(); }, listed(1003)},
      {"general", C::GeneralMission, GMission{2001, false, 2, 8},
       [this] { return OpenList<GUIMission_GeneralWindow>(); }, listed(2001)},
      {"event", C::EventMission, GMission{5001, false, 5, 2},
       [this] { return OpenList<GUIMission_EventWindow>(); }, listed(5001)},
      {"sequence", C::SequentialMission, GMission{3003, false, 3, 20},
       [this] { return Open<GUIMission_SequentialWindow>() ? mgr->GetUI<GUIMission_SequentialWindow>() : nullptr; },
       paged},
      {"monthly sequence", C::MonthlySequentialMission, GMission{4001, false, 4, 1},
       [this] {
         // Open() returns the page, but the case needs the window. The page serves only as the
         // check that the window opened, and the window is then fetched from the manager.
         return Open<GUIMission_MonthlySequentialWindow>() ? mgr->GetUI<GUIMission_MonthlySequentialWindow>() : nullptr;
       },
       paged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GUIWindow* wnd = c.open();
    ASSERT_NE(wnd, nullptr);
    const std::string before = c.shown(wnd);
    // Changes the model directly. The window must not follow yet, which lets the test tell the
    // effect of each refresh apart.
    GMissionMgr::Get()->GetTypeRef(c.category)->Replace(c.changed);
    for (const Case& other : cases)
      if (other.category != c.category) GStageWindows::Get().RefreshMissions(other.category);
    // A rebuild may need a few frames, so a window that wrongly answered another category's
    // refresh gets the time to show it.
    Step(2);
    EXPECT_EQ(c.shown(wnd), before);
    GStageWindows::Get().RefreshMissions(c.category);
    Step(2);
    // The text has changed now, so the earlier check passed because the window kept its old
    // content and not because the new count looks the same.
    EXPECT_NE(c.shown(wnd), before);
    // Each window is closed before the next case opens its own. The changed record stays in the
    // model, which does no harm because each case uses a different category.
    mgr->CloseUI(wnd, false);
    Step(2);
  }
}

}  // namespace
