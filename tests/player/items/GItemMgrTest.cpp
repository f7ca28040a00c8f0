// The item store: items and their rows, creation, update and removal with the
// views and tab counts, warehouse moves, window callbacks and the reset.

#include "player/items/GItemMgr.h"

#include <gtest/gtest.h>

#include "masterdata/tables/DBC_Item.h"
#include "player/GUserDataMgr.h"
#include "player/PlayerTest.h"
#include "player/items/GInventoryInfo.h"
#include "player/items/GItem.h"
#include "player/items/GItemIntensify.h"
#include "player/items/GStoreInfo.h"

namespace {

using Tab = Type_ItemInven;

// The tests share one live store and drive it as the server messages would: they change an item's
// data in place and then pass it to UpdateData, which brings the views, tabs, badges and notices
// into line.
class GItemMgrTest : public playertest::PlayerTest {
 protected:
  // Tabs 1 to 5 in order, from weapons to consumables. Index 0 is no tab, which is why the arrays
  // of maxima below begin with an unused 0.
  std::vector<int32_t> Counts() {
    std::vector<int32_t> out;
    for (int t = 1; t <= 5; ++t) out.push_back(Items().GetCurContentTypeCurCount(static_cast<Tab>(t)));
    return out;
  }
};

TEST_F(GItemMgrTest, AnItemJoinsItsRowsAndTotalsWeighTheSoulTwice) {
  // 61002: PhysicAp 6, SoulAp 3; its level-0 reinforcement row adds 1 + 1,
  // the level-2 row 4 + 2 × 1. The Magician staff has no row at level 0.
  auto item = Add(1, 61002, 1);
  ASSERT_NE(item->ItemTable, nullptr);
  ASSERT_NE(item->ItemExtTable, nullptr);
  // 6 + 2 × 3 + 1 + 1 = 14: the soul value of the item's own row counts twice, that of the
  // reinforcement row once.
  EXPECT_EQ(item->GetTotalAbilityAp(), 6 + 2 * 3 + 1 + 1);
  auto staff = Add(2, 61003, 2);
  EXPECT_EQ(staff->ItemExtTable, nullptr);
  EXPECT_EQ(staff->GetTotalAbilityAp(), 40);
  EXPECT_EQ(item->GetName(), "검 B");
  EXPECT_EQ(item->GetJob(), Type_Job::Warrior);
  EXPECT_EQ(item->GetEquipSlot(), Type_EquipSlot::Weapon);
  EXPECT_TRUE(item->IsEquipType());

  // The new level alone changes no totals; UpdateData has to run so that the item joins the
  // level-2 row.
  item->ItemData->Level = 2;
  // UpdateData compares the stack with this earlier count, so it is noted before the update.
  Items().m_OldItemCount = item->GetStackCount();
  Items().UpdateData(item->ItemData);
  ASSERT_NE(item->ItemExtTable, nullptr);
  // 6 + 6 + 4 + 2 = 18. The level-2 row replaces the level-0 row and is not added to it.
  EXPECT_EQ(item->GetTotalAbilityAp(), 6 + 2 * 3 + 4 + 2 * 1);
  EXPECT_EQ(item->GetTotalAbility(), item->GetTotalAbilityAp());
  EXPECT_EQ(item->GetTotalAbilityDp(), 0);

  // Set membership tests any bit.
  item->ItemData->Flags = ItemFlags::Equip2;
  EXPECT_TRUE(item->HasFlags(ItemFlags::Equip1 | ItemFlags::Equip2));
  EXPECT_FALSE(item->HasFlags(ItemFlags::Equip1 | ItemFlags::Equip3));
}

TEST_F(GItemMgrTest, TheSlotTablesGiveFamilyComparisonAndAttackUse) {
  struct Case {
    Type_EquipSlot slot;
    Type_ItemCategory family;
    bool compare, attack;
  };
  using S = Type_EquipSlot;
  using C = Type_ItemCategory;
  // Avatar slots do not simply follow their family: the body is protection but is not compared,
  // and the booster is an accessory that counts as attack. None and Max get neutral answers.
  const Case cases[] = {{S::Weapon, C::Weapon, true, true},          {S::Helmet, C::Protection, true, false},
                        {S::Boots, C::Protection, true, false},      {S::Ring, C::Accessory, false, false},
                        {S::Charm, C::Accessory, false, false},      {S::AvatarWeapon, C::Weapon, true, true},
                        {S::AvatarBody, C::Protection, false, false}, {S::AvatarBooster, C::Accessory, true, true},
                        {S::None, C::None, false, false},            {S::Max, C::None, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.slot));
    EXPECT_EQ(GItemIntensify::isItemState(c.slot), c.family);
    EXPECT_EQ(GItemIntensify::isSateInfo(c.slot), c.compare);
    EXPECT_EQ(GItemIntensify::isAttackState(c.slot), c.attack);
  }
}

TEST_F(GItemMgrTest, AnItemWithoutARowStaysWithNeutralValuesAndWarnsOnce) {
  EnableLog();
  auto item = Add(9, 99999, 4);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Item find fail. 99999"));
  // Cleared after the warning from creation, so the single warning counted below comes from the
  // five getters together.
  m_console->Clear();
  EXPECT_EQ(item->GetName(), "");
  EXPECT_EQ(item->GetJob(), Type_Job::None);
  EXPECT_EQ(item->GetCategory(), Type_ItemCategory::None);
  // The neutral slot is Max, whereas job and category fall back to None.
  EXPECT_EQ(item->GetEquipSlot(), Type_EquipSlot::Max);
  EXPECT_EQ(item->GetTotalAbility(), 0);
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), 1u);
  EXPECT_EQ(Counts(), (std::vector<int32_t>{0, 0, 0, 0, 1}));  // the consumables tab
  // Without a row, removal must still find the tab that creation counted the item in, or the tally
  // would stay at 1.
  Items().Remove(9);
  EXPECT_EQ(Counts(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
}

TEST_F(GItemMgrTest, CreationFillsTheViewsAndTabCountsAndAnnouncesBagItems) {
  Items().SetInit();  // the notice queue takes items after the first field load
  marks.clear();
  Add(1, 61001, 1);                                      // weapon
  Add(2, 61004, 2, ItemFlags::Equipped);                 // worn helmet
  Add(3, 61006, 3);                                      // ring
  Add(4, 61008, 4);                                      // avatar
  Add(5, 61010, 5);                                      // relic: consumables
  Add(6, 61012, 7, ItemFlags::Store);                    // in the warehouse
  Add(7, 61009, 1);                                      // bag slot 1 taken: ignored
  Add(1, 61009, 9);                                      // object id known: ignored
  // Eight adds less the two ignored ones.
  EXPECT_EQ(Items().GetItemList().size(), 6u);
  // One item for each tab. The worn helmet counts in its tab, the warehouse item in none.
  EXPECT_EQ(Counts(), (std::vector<int32_t>{1, 1, 1, 1, 1}));
  // Being worn does not take an item out of the bag list; only the warehouse item is missing from
  // the six.
  EXPECT_EQ(Items().GetInventoryList().size(), 5u);
  EXPECT_EQ(Items().GetStore().size(), 1u);
  EXPECT_EQ(GStoreInfo::Get()->StoreSlotCurCount, 1);
  ASSERT_EQ(Items().GetEquip().count(Type_EquipSlot::Helmet), 1u);
  EXPECT_EQ(Items().GetEquip()[Type_EquipSlot::Helmet]->GetObjectId(), 2u);
  // Every item reaches the badges; the bag's equipment for free slots reaches
  // the compare notice (not the worn helmet, the relic or the warehouse item).
  EXPECT_EQ(marks, std::vector<std::string>(6, "notify 1"));
  EXPECT_EQ(ItemBadge().Count(), 6u);
  EXPECT_TRUE(Items().FindItem(6)->m_IsNew);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"compare 1", "compare 3", "compare 4"}));
  // The same warehouse slot and a worn item of the same slot are refused.
  EnableLog();
  // Warehouse slot 7 is held by item 6, and the helmet slot by item 2. The first holder stays in
  // both cases and the warehouse count does not rise.
  Add(8, 61012, 7, ItemFlags::Store);
  Add(10, 61004, 10, ItemFlags::Equipped);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, "This Slot Already Equip Another Item : Helmet"));
  EXPECT_EQ(Items().GetEquip()[Type_EquipSlot::Helmet]->GetObjectId(), 2u);
  EXPECT_EQ(GStoreInfo::Get()->StoreSlotCurCount, 1);
}

TEST_F(GItemMgrTest, ItemsMovedOutOfTheWarehouseCountButAreNotAnnounced) {
  Items().AddStoreMoveItemSlot(12);
  Items().AddStoreMoveItemSlot(12);  // no duplicates
  Items().AddStoreMoveItemSlot(13);
  EXPECT_EQ(Items().GetStoreMoveSlots(), (std::vector<int32_t>{12, 13}));
  // With the queue open, the empty notice list below is due to the noted slot and not to the
  // missing field load.
  Items().SetInit();
  // The item arrives in bag slot 12, which uses up the note for that slot. Slot 13 stays noted
  // until it is removed by hand.
  Add(1, 61001, 12);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Items().GetStoreMoveSlots(), (std::vector<int32_t>{13}));
  EXPECT_EQ(Items().GetCurContentTypeCurCount(Tab::Weapon), 1);
  EXPECT_FALSE(Items().CheckStoreSlotID(12));
  Items().RemoveStoreMoveItemSlot(13);
  EXPECT_TRUE(Items().GetStoreMoveSlots().empty());
}

TEST_F(GItemMgrTest, StackUpdatesAnnounceOnlyGrowingStackableItems) {
  struct Case {
    int32_t tableId, before, after;
    bool announced;
  };
  // Only 3 to 5 of the stackable item is announced. A smaller or equal stack is not, nor is the
  // weapon, although its count grows.
  const Case cases[] = {{61009, 3, 5, true}, {61009, 5, 3, false}, {61009, 4, 4, false}, {61001, 1, 2, false}};
  uint64_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tableId);
    // The number serves as object id and bag slot, so it must be new for each case or the item
    // would be ignored.
    ++id;
    auto item = Add(id, c.tableId, static_cast<int32_t>(id), ItemFlags::None, c.before);
    // Creation notifies the badges too, so the list is cleared between the add and the update
    // under test.
    marks.clear();
    Items().m_OldItemCount = item->GetStackCount();  // as the update handler does
    item->ItemData->StackCount = c.after;
    Items().UpdateData(item->ItemData);
    EXPECT_EQ(!marks.empty(), c.announced);
  }
}

TEST_F(GItemMgrTest, UpdatesMoveItemsInAndOutOfTheEquipmentAndOfferChangedItems) {
  Items().SetInit();
  auto worn = Add(1, 61001, 1, ItemFlags::Equipped);
  auto spare = Add(2, 61002, 2);
  // Drops the notices from the two adds, so that the later checks see only what the updates cause.
  ClearNotices();
  spare->ItemData->Flags = ItemFlags::Equipped;  // the slot is held: stays out
  Items().UpdateData(spare->ItemData);
  EXPECT_EQ(Items().GetEquip()[Type_EquipSlot::Weapon], worn);
  worn->ItemData->Flags = ItemFlags::None;  // freed
  Items().UpdateData(worn->ItemData);
  EXPECT_EQ(Items().GetEquip().count(Type_EquipSlot::Weapon), 0u);
  // Freeing the slot does not bring in the waiting sword, though its flag has long said worn. It
  // enters only with an update of its own.
  Items().UpdateData(spare->ItemData);  // now it enters
  EXPECT_EQ(Items().GetEquip()[Type_EquipSlot::Weapon], spare);
  EXPECT_TRUE(Notices().empty());

  // An item that becomes another item is offered to the compare notice (here
  // a staff, better than the worn sword, for a magician).
  player.Job = 2;
  worn->ItemData->TableId = 61003;
  Items().UpdateData(worn->ItemData);
  EXPECT_EQ(worn->GetJob(), Type_Job::Magician);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"compare 1"}));
  // Unknown ids are ignored.
  Items().UpdateData(Data(77, 61001, 9));
  Items().Remove(77);
}

TEST_F(GItemMgrTest, RemovalLeavesTheViewsAndTabsAndTellsBadgesAndNotices) {
  Items().SetInit();
  Add(1, 61001, 1);
  Add(2, 61012, 3, ItemFlags::Store);
  auto worn = Add(3, 61004, 2, ItemFlags::Equipped);
  marks.clear();
  // The notice is there before the removals, so the empty list at the end shows that removal
  // withdrew it.
  EXPECT_EQ(Notices(), (std::vector<std::string>{"compare 1"}));
  Items().Remove(1);
  Items().Remove(2);
  Items().Remove(3);
  EXPECT_EQ(Counts(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
  EXPECT_TRUE(Items().GetInventoryList().empty());
  EXPECT_TRUE(Items().GetStore().empty());
  EXPECT_EQ(GStoreInfo::Get()->StoreSlotCurCount, 0);
  EXPECT_TRUE(Items().GetItemList().empty());
  // One notification for each removal, the warehouse and the worn item included.
  EXPECT_EQ(marks, std::vector<std::string>(3, "notify 1"));
  EXPECT_EQ(ItemBadge().Count(), 0u);
  // The test's own pointer keeps the item alive after its removal, so the cleared mark can still
  // be read.
  EXPECT_FALSE(worn->m_IsNew);
  EXPECT_TRUE(Notices().empty());
  // A worn item leaves the equipment only by the update that takes it off.
  EXPECT_EQ(Items().GetEquip()[Type_EquipSlot::Helmet], worn);
}

TEST_F(GItemMgrTest, TabMaximaComeFromTheServerAndTheTallyStaysTheClients) {
  Add(1, 61001, 1);
  // The first array holds the server's counts and is not taken over: the weapon tab still reads 1,
  // not 9. The second holds the maxima by tab, so 20 - 1 = 19 slots are free.
  Items().SetInventorySlot({9, 9, 9, 9, 9, 9}, {0, 20, 30, 40, 50, 60});
  EXPECT_EQ(Items().GetCurContentTypeCurCount(Tab::Weapon), 1);
  EXPECT_EQ(Items().GetCurContentTypeMaxCount(Tab::Weapon), 20);
  EXPECT_EQ(Items().GetInventoryFreeSlot(Tab::Weapon), 19);
  EXPECT_EQ(Items().GetInventoryFreeSlot(DBC_Item::GetById(61010)), 60);  // a relic goes to consumables
  Items().SetInventorySlot({}, {0, 5});  // a short array: the other tabs read 0
  EXPECT_EQ(Items().GetCurContentTypeMaxCount(Tab::Consumable), 0);
  EXPECT_EQ(Items().GetCurContentTypeMaxCount(static_cast<Tab>(9)), 0);

  GInventoryInfo::Get()->SetInventorySlot(10, 0);
  // Ten slots less the one sword in the bag. In the same way the warehouse below has 8 - 1 = 7
  // free.
  EXPECT_EQ(Items().GetEmptySlotCount(), 9);
  GStoreInfo::Get()->SetStoreMaxSlot(8);
  Add(2, 61012, 1, ItemFlags::Store);
  EXPECT_EQ(Items().GetStoreFreeSlot(), 7);
}

TEST_F(GItemMgrTest, WindowCallbacksRunOverACopyAndTheResetDropsThem) {
  std::vector<std::string> runs;
  // Kept in a variable because the removal has to name the same callback that was added.
  engine::Action second = [&] { runs.push_back("second"); };
  Items().SetRefreshAction([&] {
    runs.push_back("first");
    Items().RemoveRefreshAction(second);  // during the walk: the running one still calls it
  });
  Items().AddRefreshAction(second);
  Items().SetUpdateObjectRefreshAction([&] { runs.push_back("update"); });
  Items().RefreshUI();
  Items().RefreshUI();
  Items().RefreshUpdateObjectUI();
  // In the first round second still runs, though first has just removed it; in the second round it
  // is gone. The update callback has a list of its own and ignores RefreshUI.
  EXPECT_EQ(runs, (std::vector<std::string>{"first", "second", "first", "update"}));

  Add(1, 61001, 1);
  Items().SetInventorySelect(1);
  Items().AutoEquipStart(2);
  Items().SetInit();
  Items().DestroyInstance();
  runs.clear();
  Items().RefreshUI();
  Items().RefreshUpdateObjectUI();
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(Items().GetItemList().empty());
  EXPECT_EQ(Items().GetCurContentTypeCurCount(Tab::Weapon), 0);
  EXPECT_FALSE(Items().GetIsInit());
  EXPECT_EQ(Items().GetInventorySelects(), (std::vector<int32_t>{1}));  // selections survive the reset
  // The two awaited equip answers also outlive the reset, so the mode is still on.
  EXPECT_TRUE(Items().IsAutoEquipMode());
}

TEST_F(GItemMgrTest, TheFirstFieldLoadClearsTheItemBadgesOnce) {
  Add(1, 61001, 1);
  marks.clear();
  Items().SetInit();
  // The second call must do nothing: a single notification is expected.
  Items().SetInit();
  EXPECT_EQ(marks, (std::vector<std::string>{"notify 1"}));
  EXPECT_EQ(ItemBadge().Count(), 0u);
  EXPECT_TRUE(Items().GetIsInit());
  Items().ResetInit();
  EXPECT_FALSE(Items().GetIsInit());
}

TEST_F(GItemMgrTest, TheAwaitedEquipAnswersNeverGoBelowZero) {
  Items().AutoEquipStart(1);
  Items().DecAutoEquipCount();
  // One answer more than was awaited. The count stops at 0, and at 0 the auto-equip mode ends.
  Items().DecAutoEquipCount();
  EXPECT_EQ(Items().AutoEquipCount, 0);
  EXPECT_FALSE(Items().IsAutoEquipMode());
}

TEST_F(GItemMgrTest, BuyingSlotsOffersTheNextStepOrSaysWhyNot) {
  struct Case {
    const char* name;
    int32_t maxWeapon;
    int32_t crystal;
    std::string text;
    bool okBuys;
  };
  // Weapon tab: 30 basic slots; steps up to 10, 20, 30 bought for 100, 200, 300.
  const Case cases[] = {
      {"first step", 30, 500, "크리스탈 100개로 슬롯을 늘리시겠습니까?", true},
      {"second step", 45, 500, "크리스탈 200개로 슬롯을 늘리시겠습니까?", true},
      {"too few crystals", 45, 150, "크리스탈이 부족합니다.", false},
      {"last step done", 60, 500, "더 늘릴 수 없습니다.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTabMaxima({0, c.maxWeapon});
    GUserDataMgr::Get()->Crystal = c.crystal;
    int bought = 0;
    Items().CanAddSlot(Tab::Weapon, [&] { ++bought; });
    EXPECT_EQ(OpenBoxText(), c.text);
    // The offer has an OK button that buys; a refusal has only a closing button, which must leave
    // the counter at 0.
    boxes->Press(c.okBuys ? GMessageBoxButton::OK : GMessageBoxButton::OnlyOK);
    EXPECT_EQ(bought, c.okBuys ? 1 : 0);
  }
  Items().CanAddSlot(static_cast<Tab>(0), [] {});  // no tab row: nothing
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);
}

}  // namespace
