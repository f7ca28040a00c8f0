// The notice queue: order by priority, one entry per kind, a finished entry
// ending a frame later, pauses counted per requester, and the new-item
// comparison that decides which items reach the comparison window.

#include "ui/widgets/notice/GNoticePopupMgr.h"

#include <gtest/gtest.h>

#include "player/PlayerTest.h"
#include "player/items/GItem.h"
#include "ui/widgets/account/GNoticeAccountInfo.h"
#include "ui/widgets/notice/GNoticePlacement.h"
#include "ui/widgets/notice/GNoticePopupAttendance.h"
#include "ui/widgets/notice/GNoticePopup_CompareItem.h"
#include "ui/widgets/notice/GNoticePopup_NewCardPack.h"
#include "support/UITest.h"
#include "ui/framework/GUIMgr.h"
#include "ui/quest/GUIAttendance_GeneralWindow.h"

namespace {

class GNoticePopupMgrTest : public playertest::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Items().SetInit();
  }
  // Rare 5 weapons and rare 2 ring without reinforcement rows, so the scores
  // are the table's: attack 10, 10 (8 + 2 × 1) and 11.
  std::string ExtraSql() const override {
    return R"(INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Job", "Category", "ItemType", "Rare",
      "SlotType", "RequireLevel", "Level", "PhysicAp", "MagicAp", "SoulAp", "PhysicDp", "MagicDp", "SoulDp",
      "FirstOption", "SecondOption", "ThirdOption", "Stackable", "ItemCount", "HolystoneGroupID") VALUES
      (61101, 'Worn_Sword', 16100101, 1, 1, 1, 5, 1, 1, 1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      (61102, 'Equal_Sword', 16100101, 1, 1, 1, 5, 1, 1, 1, 8, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      (61103, 'Better_Sword', 16100101, 0, 1, 1, 5, 1, 1, 1, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      (61104, 'Worn_Ring', 16100106, 0, 3, 8, 2, 8, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);)";
  }

  // The attendance window's state: "none" (not made), "closed" or "open"
  // (shown, or its show pending).
  static std::string Attendance() {
    GUIMgr* ui = GUIMgr::GetIfSafe();
    GUIAttendance_GeneralWindow* wnd = ui ? ui->GetUI<GUIAttendance_GeneralWindow>() : nullptr;
    if (!wnd) return "none";
    return wnd->IsVisible() || ui->IsShowPending(wnd) ? "open" : "closed";
  }

  static std::string Kind(const GNoticePopupBase& p) {
    if (dynamic_cast<const GNoticePlacement*>(&p)) return "GNoticePlacement";
    if (dynamic_cast<const GNoticePopup_CompareItem*>(&p)) return "GNoticePopup_CompareItem";
    if (dynamic_cast<const GNoticePopupAttendance*>(&p)) return "GNoticePopupAttendance";
    if (dynamic_cast<const GNoticeAccountInfo*>(&p)) return "GNoticeAccountInfo";
    return "other";
  }
  static GNoticePopupMgr& Queue() { return *GNoticePopupMgr::Get(); }
  // Past the queue's start delay.
  void Warm() { Step(40); }
  // Runs the queue for `frames` frames; the class of each entry that began.
  std::vector<std::string> Run(int frames) {
    std::vector<std::string> begun;
    for (int i = 0; i < frames; ++i) {
      GNoticePopupBase* before = Queue().CurrentPopup();
      Queue().Update();
      GNoticePopupBase* now = Queue().CurrentPopup();
      if (now && now != before) begun.push_back(Kind(*now));
    }
    return begun;
  }

};

TEST_F(GNoticePopupMgrTest, EntriesShowOneAtATimeByPriorityAfterTheStartDelay) {
  Add(1, 61101, 1, ItemFlags::Equipped);
  Queue().AddAttendanceWindow();
  Add(2, 61103, 2);  // better than the worn sword
  Queue().AddPlacement();
  EnableLog();
  Queue().AddAttendanceWindow();
  EXPECT_TRUE(m_console->Contains("popup add fail. already popup type GNoticePopupAttendance"));
  EXPECT_EQ(Queue().Popups().size(), 3u);

  EXPECT_TRUE(Run(5).empty());  // the first second of game time
  Warm();
  // The offer wall is not connected: the placement finishes inside Begin and
  // ends on the next frame; the comparison begins the frame after.
  EXPECT_EQ(Run(1), std::vector<std::string>{"GNoticePlacement"});
  EXPECT_EQ(Run(1), std::vector<std::string>{});
  EXPECT_EQ(Run(1), std::vector<std::string>{"GNoticePopup_CompareItem"});
  // Its cards are the compare window's (the item windows' tests show them).
  EXPECT_TRUE(Queue().Find<GNoticePopup_CompareItem>()->m_ShowItems.empty());

  // A later entry of higher priority does not displace the one on show.
  Queue().AddAccountInfo();
  Queue().AddPlacement();
  EXPECT_TRUE(Run(10).empty());
  Queue().OnCompleteItem();
  EXPECT_EQ(Run(3), std::vector<std::string>{"GNoticePlacement"});
  EXPECT_EQ(Queue().Popups().size(), 2u);  // the account page and the attendance wait
}

TEST_F(GNoticePopupMgrTest, AnAccountPageWithoutItsWindowFinishesAndTheQueueGoesOn) {
  // No window manager runs here: the page cannot open its window.
  Queue().AddAccountInfo();
  Queue().AddAttendanceWindow();
  Warm();
  EnableLog();
  EXPECT_EQ(Run(1), std::vector<std::string>{"GNoticeAccountInfo"});
  EXPECT_TRUE(m_console->Contains("the account information window could not be shown"));
  EXPECT_EQ(Run(2), std::vector<std::string>{"GNoticePopupAttendance"});
}

TEST_F(GNoticePopupMgrTest, PausesAreCountedPerRequesterAndHideTheEntryOnShow) {
  Add(1, 61101, 1, ItemFlags::Equipped);
  Add(2, 61103, 2);
  Queue().AddAttendanceWindow();
  Warm();
  ASSERT_EQ(Run(1), std::vector<std::string>{"GNoticePopup_CompareItem"});
  ASSERT_NE(testsupport::MakeWindowManager(), nullptr);

  Queue().SetPause("GUIShopWindow", true);
  Queue().SetPause("GFadeWindow", true);
  Queue().SetPause("GUIShopWindow", false);
  EXPECT_TRUE(Queue().IsPaused());  // still held
  Queue().OnCompleteItem();
  EXPECT_TRUE(Run(5).empty());
  EXPECT_NE(Queue().CurrentPopup(), nullptr);  // nothing ends while held

  EnableLog();
  Queue().SetPause("GUIMailWindow", false);  // holds no pause: warned, changes nothing
  EXPECT_TRUE(m_console->Contains("find key fail. GUIMailWindow"));
  EXPECT_TRUE(Queue().IsPaused());
  Queue().SetPause("GFadeWindow", false);
  // The finished entry is not shown again; the attendance begins after it ends.
  EXPECT_EQ(Attendance(), "none");
  EXPECT_EQ(Run(2), std::vector<std::string>{"GNoticePopupAttendance"});
  EXPECT_EQ(Attendance(), "open");

  // Paused while the attendance window is up: it closes, and shows again on resume.
  Queue().SetPause<GNoticePopupMgrTest>(true);
  EXPECT_EQ(Attendance(), "closed");
  Queue().SetPause<GNoticePopupMgrTest>(false);
  EXPECT_EQ(Attendance(), "open");
  Step(3);  // the show runs: the window opens as the queue's popup
  EXPECT_TRUE(GUIMgr::Get()->GetUI<GUIAttendance_GeneralWindow>()->AsNotice());
}

TEST_F(GNoticePopupMgrTest, OnlyBetterItemsTheCharacterCanUseReachTheComparison) {
  Add(1, 61101, 1, ItemFlags::Equipped);  // sword, attack 10
  Add(2, 61104, 2, ItemFlags::Equipped);  // ring, rare 2
  Add(3, 61102, 3);                       // attack 10: not better
  Add(4, 61103, 4);                       // attack 11, any job
  Add(5, 61003, 5);                       // a Magician's staff
  Add(6, 61005, 6);                       // a helmet of level 50
  Add(7, 61017, 7, ItemFlags::Store);     // boots in storage
  Add(8, 61004, 8);                       // a helmet for the empty slot
  auto* compare = Queue().Find<GNoticePopup_CompareItem>();
  ASSERT_NE(compare, nullptr);
  auto ids = [&] {
    std::vector<uint64_t> out;
    for (const auto& item : compare->m_ShowItems) out.push_back(item->GetObjectId());
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<uint64_t>{4, 8}));

  // Rings, both better than the worn one: a rarer second replaces the first,
  // a less rare second is dropped.
  Add(9, 61006, 9);    // rare 3
  Add(10, 61007, 10);  // rare 4: replaces 9
  Add(11, 61006, 11);  // rare 3: dropped
  EXPECT_EQ(ids(), (std::vector<uint64_t>{4, 8, 10}));

  // Removed items leave (one put on before the window opens is not shown:
  // the compare window's tests).
  Items().Remove(8);
  EXPECT_EQ(ids(), (std::vector<uint64_t>{4, 10}));
}

TEST_F(GNoticePopupMgrTest, CardPacksAreListedOncePerTableIdAndNothingBeforeTheFirstFieldLoad) {
  Add(1, 61015, 1);
  Add(2, 61015, 2);
  auto* packs = Queue().Find<GNoticePopup_NewCardPack>();
  ASSERT_NE(packs, nullptr);
  ASSERT_EQ(packs->m_ShowItems.size(), 1u);
  EXPECT_EQ(packs->m_ShowItems[0]->GetObjectId(), 1u);
  EXPECT_EQ(Queue().Find<GNoticePopup_CompareItem>(), nullptr);

  Queue().m_Popups.clear();
  Items().DestroyInstance();  // a new run: the store has not had its field load
  EXPECT_FALSE(Queue().AddCompareItem(Add(3, 61103, 3)));
  EXPECT_TRUE(Queue().Popups().empty());
}

}  // namespace
