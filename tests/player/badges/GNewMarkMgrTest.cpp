// The badge registry and its kinds: notifications (observers that register or
// unregister while they are told, kinds that feed other kinds), the counters
// of the open field's left menu, the card, membership and mission questions,
// the per-character challenge record, and the badge widgets.

#include "player/badges/GNewMarkMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/GLocalFile.h"
#include "core/GTimeScheduler.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Map_Challenge.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GUserDataMgr.h"
#include "player/PlayerTest.h"
#include "player/badges/GNewMarkInfo_Card.h"
#include "player/badges/GNewMarkInfo_Challenge.h"
#include "player/badges/GNewMarkInfo_Membership.h"
#include "player/badges/GNewMarkInfo_Mission.h"
#include "player/badges/GNewMarkInfo_OpenLeft.h"
#include "player/badges/GNewMarkInfo_TopOption.h"
#include "player/badges/GNewMarkUI_Item.h"

namespace {

using Kind = NewMarkType;

// Each test starts from the base fixture plus the rows below and works on the live registry, so a
// test that compares the fixture's notification list or the console first clears or enables it.
class GNewMarkMgrTest : public playertest::PlayerTest {
 protected:
  // Map_Challenge is emptied first, so the level checks see exactly three rows. Only rows 1 and 2
  // can open, at levels 7 and 8; the 0 of row 3 means closed, not open from the start.
  std::string ExtraSql() const override {
    return R"(
      INSERT INTO "Card" ("ID", "UsageType") VALUES (9101, 1), (9102, 2);
      DELETE FROM "Map_Challenge";
      INSERT INTO "Map_Challenge" ("ID", "Type", "OpenFieldID", "ModeType", "MinLevel") VALUES
        (1, 1, 10, 0, 7), (2, 2, 0, 2, 8), (3, 2, 0, 3, 0);
      INSERT INTO "Mission_Period" ("ID", "MissionDetail") VALUES (501, 2);
      INSERT INTO "Mission_General" ("ID", "MissionDetail") VALUES (601, 4);
      INSERT INTO "Mission_Sequential" ("ID", "MissionDetail") VALUES (701, 8), (702, 37);)";
  }
  static GNewMarkMgr& Marks() { return *GNewMarkMgr::Get(); }
  // The result is dereferenced unchecked, so the caller must pair the kind with the class that
  // serves it.
  template <class T>
  static T& Info(Kind kind) {
    return *Marks().GetInfoAs<T>(kind);
  }
  // The count is signed and may drop below zero; the left menu test depends on that.
  static int32_t Left() { return Info<GNewMarkInfo_OpenLeft>(Kind::OpenFieldLeft).Count(); }
};

// An observer that runs a step when it is told.
struct Probe : INewMarkNotify {
  // The log is held by reference and shared by several probes, so the order of its entries is the
  // order in which they were told. It must outlive them.
  Probe(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void OnUpdateData(GNewMarkInfo*) override {
    // The name is logged before the step runs, so a probe that unregisters itself still shows that
    // it was told.
    log.push_back(name);
    if (onTold) onTold();
  }
  std::vector<std::string>& log;
  std::string name;
  std::function<void()> onTold;
};

TEST_F(GNewMarkMgrTest, ObserversMayUnregisterAndRegisterWhileTheyAreTold) {
  std::vector<std::string> log;
  Probe a(log, "a"), b(log, "b"), c(log, "c"), late(log, "late");
  // a closes its window: it leaves, takes b with it and opens `late`.
  a.onTold = [&] {
    // Three changes in the middle of one round: a has already had its turn, b is still waiting and
    // late is new.
    Marks().UnregObserver(Kind::Forge, &a);
    Marks().UnregObserver(Kind::Forge, &b);
    Marks().RegObserver(Kind::Forge, &late);
  };
  Marks().RegObserver(Kind::Forge, &a);
  Marks().RegObserver(Kind::Forge, &b);
  Marks().RegObserver(Kind::Forge, &c);
  Marks().OnModifyData(Kind::Forge);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));  // (the fixture's watcher of the kind was told first)  // b left before its turn; late waits for the next change
  log.clear();
  Marks().OnModifyData(Kind::Forge);
  // The second round walks the list as the first one left it: c kept its place and late was added
  // behind it.
  EXPECT_EQ(log, (std::vector<std::string>{"c", "late"}));

  // Twice registered, twice told; one removal leaves one.
  log.clear();
  Marks().RegObserver(Kind::Forge, &c);
  Marks().OnModifyData(Kind::Forge);
  EXPECT_EQ(log, (std::vector<std::string>{"c", "late", "c"}));
  Marks().UnregObserver(Kind::Forge, &c);
  // A copy of the list, so both iterators given to count come from the same container.
  const auto observers = Marks().GetObservers(Kind::Forge);
  EXPECT_EQ(std::count(observers.begin(), observers.end(), &c), 1);
  // The probes are locals while the registry keeps their addresses, so the remaining entries of c
  // and late must go before the test ends.
  Marks().UnregObserver(Kind::Forge, &c);
  Marks().UnregObserver(Kind::Forge, &late);
}

TEST_F(GNewMarkMgrTest, KindsComeIntoBeingOnFirstUseAndFeedOtherKindsFirst) {
  // The answer is dereferenced at once, so GetInfo must give an object for every value, even for
  // the bounds None and Max and for 77, which has no name here.
  for (Kind k : {Kind::None, Kind::Forge, Kind::Adventrue, Kind::Max, static_cast<Kind>(77)})
    EXPECT_FALSE(Marks().GetInfo(k)->IsNew()) << static_cast<int>(k);
  marks.clear();
  Marks().OnAddNewData(Kind::Attendance);
  Marks().OnAddNewData(Kind::Attendance);
  // One add gives one pair of notifications. The second add is announced as well, although the
  // record checked next still holds a single entry.
  EXPECT_EQ(marks, (std::vector<std::string>{"notify 19", "notify 20", "notify 19", "notify 20"}));
  EXPECT_EQ(Info<GNewMarkInfo_TopOption>(Kind::TopBarOption).Record().size(), 1u);
  // One removal undoes both adds, because the feeding kind stands in the record only once; both
  // badges go out.
  Marks().OnRemoveNewData(Kind::Attendance);
  EXPECT_FALSE(Marks().GetInfo(Kind::TopBarOption)->IsNew());
  EXPECT_FALSE(Marks().GetInfo(Kind::Attendance)->IsNew());
}

TEST_F(GNewMarkMgrTest, TheLeftMenuCountsTheAddsAndRemovesOfItsKinds) {
  Marks().OnAddNewData(Kind::MonsterBook, int32_t{5});
  Marks().OnRemoveNewData(Kind::MonsterBook, int32_t{5});
  // This removal has no add left to match and still counts: 1 - 1 - 1 = -1. A negative count is
  // not shown as new.
  Marks().OnRemoveNewData(Kind::MonsterBook, int32_t{5});
  EXPECT_EQ(Left(), -1);
  EXPECT_FALSE(Marks().GetInfo(Kind::OpenFieldLeft)->IsNew());
  // Another kind moves the same counter, from -1 to 0, so the surplus removal above cancels this
  // add.
  Marks().OnAddNewData(Kind::EventAttendance);
  EXPECT_EQ(Left(), 0);
  Marks().OnAddNewData(Kind::MonsterBook, int32_t{5});
  Marks().OnAddNewData(Kind::MonsterBook, int32_t{5});  // listed twice, counted twice
  EXPECT_EQ(Left(), 2);
  EXPECT_TRUE(Marks().GetInfo(Kind::OpenFieldLeft)->IsNew());
  Marks().ClearInfo(Kind::MonsterBook);  // clearing does not count
  EXPECT_EQ(Left(), 2);

  // A blessing counts up once per aura, and down only for an aura it holds.
  Marks().OnAddNewData(Kind::OpenFieldBuff, int32_t{40});
  // Unlike the monster book, a repeated aura is not counted again: the first add takes 2 to 3 and
  // this one leaves 3.
  Marks().OnAddNewData(Kind::OpenFieldBuff, int32_t{40});
  EXPECT_EQ(Left(), 3);
  Marks().OnRemoveNewData(Kind::OpenFieldBuff, int32_t{41});
  EXPECT_EQ(Left(), 3);
  Marks().OnRemoveNewData(Kind::OpenFieldBuff, int32_t{40});
  EXPECT_EQ(Left(), 2);
  EXPECT_FALSE(Marks().GetInfo(Kind::OpenFieldBuff)->IsNew());
}

TEST_F(GNewMarkMgrTest, CardsAreFiledByUsageAndLeaveTheirUsageWithTheLastCard) {
  auto& cards = Info<GNewMarkInfo_Card>(Kind::Card);
  // The first number is the card's own id, the second its table id. Later removals name only the
  // first.
  Marks().OnAddNewData(Kind::Card, GNewMarkInfo_Card::CardData{1, 9101});
  Marks().OnAddNewData(Kind::Card, GNewMarkInfo_Card::CardData{1, 9101});
  Marks().OnAddNewData(Kind::Card, GNewMarkInfo_Card::CardData{2, 9102});
  // The log must be on before the next add, whose card has no table row and is reported by a
  // warning.
  EnableLog();
  Marks().OnAddNewData(Kind::Card, GNewMarkInfo_Card::CardData{3, 9999});
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Card DBC Failed Id 9999"));
  // Id 77 was never added, so nothing may change. Id 1 was added twice, yet one removal empties
  // its usage while card 2 keeps the other lit.
  Marks().OnRemoveNewData(Kind::Card, uint32_t{77});
  Marks().OnRemoveNewData(Kind::Card, uint32_t{1});
  EXPECT_FALSE(cards.IsNew(Type_SpellUsage::Attack));
  EXPECT_TRUE(cards.IsNew(Type_SpellUsage::Defence));
  EXPECT_TRUE(cards.IsNew(Type_SpellUsage::None));
}

TEST_F(GNewMarkMgrTest, MembershipLightsWhileFewerBenefitsThanTheGradeAllowAreMarked) {
  struct Case {
    int32_t grade, benefits;
    bool lit;
  };
  // Grade 3 is lit with one mark and out with two; grade 1 is out with none. The third case sets
  // only bits 5 to 7, which do not count, or three marks would put the badge out.
  const Case cases[] = {{3, 0b00001, true}, {3, 0b00011, false}, {3, 0b11100000, true}, {1, 0, false}, {0, 0, false}};
  for (const Case& c : cases) {
    player.MemberShipGrade = c.grade;
    player.MemberShipBenefit = c.benefits;
    // The add carries no data, so the player's grade and benefits must be set before it. It can
    // also put the badge out, as the second case does after the first.
    Marks().OnAddNewData(Kind::Membership);
    EXPECT_EQ(Marks().GetInfo(Kind::Membership)->IsNew(), c.lit) << c.grade << " " << c.benefits;
  }
  // Six bits are set but the answer is 5: only the five lowest are benefits.
  EXPECT_EQ(GNewMarkInfo_Membership::GetCntInFlag(0b111111), 5);
}

TEST_F(GNewMarkMgrTest, MissionTabsAskTheirDetailsAndCategoriesInTurn) {
  using eType = GNewMarkInfo_Mission::eType;
  using Cat = Type_MissionCategory;
  auto& missions = Info<GNewMarkInfo_Mission>(Kind::Mission);
  auto add = [&](int32_t id, Cat c) { Marks().OnAddNewData(Kind::Mission, GMission{id, false, static_cast<int32_t>(c), 1}); };
  add(702, Cat::SequentialMission);  // Chapter16: Common only
  EXPECT_TRUE(missions.IsNew(eType::Common, Cat::None));
  // The category matches, but the mission's own detail rules it out for this tab.
  EXPECT_FALSE(missions.IsNew(eType::SequantlyMission, Cat::SequentialMission));
  add(501, Cat::PeriodMission);  // weekly
  EXPECT_TRUE(missions.IsNew(eType::SequantlyMission, Cat::PeriodMission));  // no chapter: the category decides
  EXPECT_TRUE(missions.IsNew(eType::WeeklyTimeMission, Cat::None));
  add(601, Cat::GeneralMission);
  EXPECT_FALSE(missions.IsNew(eType::WeeklyTimeMission, Cat::GeneralMission) &&
               !missions.IsNew(eType::WeeklyTimeMission, Cat::None));
  EXPECT_FALSE(missions.IsNew(eType::DailyTimeMission, Cat::GeneralMission));  // the detail stops the question
  EXPECT_EQ(missions.GetDataCnt(), 3);
  NDMissionRewardUpdate taken;
  // A taken reward names the mission by its previous id and category, and both are needed to find
  // it in its category's list.
  taken.PrevMissionId = 501;
  taken.PrevMissionCategory = static_cast<int32_t>(Cat::PeriodMission);
  Marks().OnRemoveNewData(Kind::Mission, taken);
  Marks().OnRemoveNewData(Kind::Mission, taken);  // no list left: nothing
  EXPECT_EQ(missions.GetDataCnt(), 2);
}

TEST_F(GNewMarkMgrTest, TheChallengeRecordBelongsToTheSelectedCharacter) {
  // The record is kept per player id, which also begins the name of the saved file, so the id is
  // set before the first question.
  GUserDataMgr::Get()->SetPlayerId(11);
  const DBC_Map_Challenge* field = DBC_Map_Challenge::GetById(1);
  const DBC_Map_Challenge* mode = DBC_Map_Challenge::GetById(2);
  ASSERT_TRUE(field && mode);
  auto& challenges = Info<GNewMarkInfo_Challenge>(Kind::Challenge);
  player.Level = 6;
  EXPECT_FALSE(challenges.IsNew());  // below level 7 nothing is new
  player.Level = 8;
  EXPECT_TRUE(challenges.IsNewChallenge(*field));
  EXPECT_TRUE(challenges.IsNewChallenge(*mode));
  EXPECT_FALSE(challenges.IsNewChallenge(*DBC_Map_Challenge::GetById(3)));  // closed at every level
  // For this kind an add means visited: it puts the challenge out, where an add to the other kinds
  // lights them.
  Marks().OnAddNewData(Kind::Challenge, field);
  Marks().OnAddNewData(Kind::Challenge, mode);
  EXPECT_FALSE(challenges.IsNew());
  // Reading the file back shows that the adds were saved at once. The field is remembered by its
  // OpenFieldID 10, not by its row id 1, and the mode under a name.
  auto saved = GLocalFile::Load<GNewMarkInfo_Challenge::GChallengeMarkInfo>("11_MarkInfo_Challenge");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->m_hashVisitField, std::vector<int32_t>{10});
  EXPECT_EQ(saved->m_mapChallengeInfo.count("BattleField"), 1u);

  // Another character on the device has a record of its own.
  GUserDataMgr::Get()->SetPlayerId(12);
  EXPECT_TRUE(challenges.IsNewChallenge(*field));
  EXPECT_TRUE(challenges.Record().m_hashVisitField.empty());
  GUserDataMgr::Get()->SetPlayerId(11);
  EXPECT_FALSE(challenges.IsNewChallenge(*field));

  // A mode lights again on the next day of the server-adjusted clock.
  GTimeScheduler::Get()->Initialize(GTimeScheduler::Get()->Now() + engine::TimeSpan::FromDays(1));
  EXPECT_TRUE(challenges.IsNewChallenge(*mode));
  EXPECT_FALSE(challenges.IsNewChallenge(*field));
}

TEST_F(GNewMarkMgrTest, AnItemBadgeObservesWhileActiveAndShowsItsTabOnly) {
  using Tab = Type_ItemInven;
  engine::GameObject* button = engine::GameObject::Create("Button");
  engine::GameObject* image = engine::GameObject::Create("New", button->transform());
  // The button is switched off before the badge is added, so that its fields are filled in by the
  // time it becomes active and starts to observe.
  button->SetActive(false);
  auto* badge = button->AddComponent<GNewMarkUI_Item>();
  badge->m_NewMarkType = Kind::Item;
  badge->m_NewImage = image;
  badge->m_Type = Tab::Weapon;
  button->SetActive(true);
  EXPECT_FALSE(image->activeSelf());
  auto armour = Add(1, 61004, 1);  // a helmet: another tab
  EXPECT_FALSE(image->activeSelf());
  auto weapon = Add(2, 61001, 2);
  EXPECT_TRUE(image->activeSelf());
  weapon->ItemData->Flags = ItemFlags::Store;  // moved to the warehouse
  // Writing the flags directly tells nobody, so the change has to be announced before the badge
  // looks again.
  Marks().OnModifyData(Kind::Item);
  EXPECT_FALSE(image->activeSelf());

  // Inactive, it misses changes and catches up when it comes back.
  button->SetActive(false);
  // Counted while the badge is inactive, so the one observer more after reactivation is the badge
  // itself. The weapon added in between lights it without a new notification.
  const size_t watching = Marks().GetObservers(Kind::Item).size();
  Add(3, 61002, 3);
  button->SetActive(true);
  EXPECT_EQ(Marks().GetObservers(Kind::Item).size(), watching + 1);
  EXPECT_TRUE(image->activeSelf());
}

}  // namespace
