// The item store's services: box opening with its room checks, holy stones,
// lookups and content tabs, selections and their checks.

#include <gtest/gtest.h>

#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_HolyStone.h"
#include "player/PlayerTest.h"
#include "player/items/GHolystoneScriptTag.h"
#include "player/items/GHolystoneTag.h"
#include "player/items/GItemMessage.h"
#include "player/items/GItemMgr.h"

namespace {

using Tab = Type_ItemInven;

// Fills the item store through Add, or through Data and CreateItem where a field must be set
// first, then calls the manager's services and compares return values, logged warnings and message
// box texts. Add takes object id, table id, slot, flags and count in that order. FindItem and
// Remove go by object id, while box opening and the selections go by slot, so some tests give an
// item two different numbers. Tests that read a warning call EnableLog before the call that logs
// it.
class ItemServicesTest : public playertest::PlayerTest {
 protected:
  // ItemInfo is static, so anything a test leaves in it would carry over into the next one. It is
  // released before the base fixture tears down.
  void TearDown() override {
    GItemMessage::ItemInfo.reset();
    PlayerTest::TearDown();
  }
};

// --- Boxes --------------------------------------------------------------------------

TEST_F(ItemServicesTest, BoxRoomIsCheckedForEveryTabTheBoxFills) {
  struct Case {
    const char* name;
    Type_Item type;
    std::vector<int32_t> maxima;  // per tab, 1 to 5
    int32_t required;
    std::string text;
    bool progress;
  };
  const std::string acc = "4100003 가방의 공간이 2칸 남았습니다.";
  // The bag is empty, so a tab's maximum is also its free room. In the first case 3 places are
  // required: accessory has 2 and consumable 0, so both tabs are named, one per line, accessory
  // first. The weapon box has 3 for 3 and passes, so the check refuses only when room is below the
  // requirement.
  const Case cases[] = {
      {"accessory box short in both tabs", Type_Item::RandomAccBox, {9, 9, 2, 9, 0}, 3,
       "Accessory 이름 가방의 공간이 2칸 남았습니다.\nConsumable 이름 가방의 공간이 0칸 남았습니다.", false},
      {"equipment box without protection room", Type_Item::RandomEquBox, {5, 1, 9, 9, 9}, 3,
       "Protection 이름 가방의 공간이 1칸 남았습니다.", false},
      {"weapon box with exactly enough room", Type_Item::RandomWeaBox, {3, 0, 0, 0, 0}, 3, "", true},
      {"armour box", Type_Item::RandomAmoBox, {0, 4, 0, 0, 0}, 4, "", true},
      {"accessory-only box", Type_Item::RandomAccessoryBox, {0, 0, 1, 0, 0}, 2,
       "Accessory 이름 가방의 공간이 1칸 남았습니다.", false},
      {"avatar box", Type_Item::RandomAvaBox, {0, 0, 0, 2, 0}, 2, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tab numbers start at 1 and index 0 belongs to no bag, so a zero goes in front: {9, 9, 2, 9,
    // 0} becomes {0, 9, 9, 2, 9, 0}.
    std::vector<int32_t> maxima = {0};
    maxima.insert(maxima.end(), c.maxima.begin(), c.maxima.end());
    SetTabMaxima(maxima);
    // Starts as the opposite of the expected value, so a call that forgot to write its out
    // parameter would fail the case.
    bool progress = !c.progress;
    EXPECT_EQ(Items().CheckRandomBoxItem(c.type, c.required, progress), c.text);
    EXPECT_EQ(progress, c.progress);
  }
  EnableLog();
  bool progress = true;
  // A type that is no random box returns the same empty text as a box with enough room. Callers
  // have to look at progress, which becomes false here, and not at the text alone.
  EXPECT_EQ(Items().CheckRandomBoxItem(Type_Item::Box, 1, progress), "");
  EXPECT_FALSE(progress);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "WrongTypeRandomBoxItem"));
}

TEST_F(ItemServicesTest, TheBoxBeingOpenedIsRememberedUntilTheResultWindowResetsIt) {
  EnableLog();
  Add(1, 61011, 7, ItemFlags::None, 5);
  // The remaining count comes from the 3 boxes asked for, less the one being opened, which gives
  // 2. The stack of 5 in the slot does not enter into it.
  EXPECT_TRUE(Items().SavePreBoxData(7, 3));
  EXPECT_EQ(Items().UseBoxSlotId, 7);
  EXPECT_EQ(Items().RemainBoxCount, 2);
  EXPECT_EQ(Items().UseBoxItemId, 61011);
  // The reset clears the slot and the remaining count but keeps the item id, so the id alone does
  // not tell whether an opening is under way.
  Items().ReSetBox();
  EXPECT_EQ(Items().UseBoxSlotId, 0);
  EXPECT_EQ(Items().RemainBoxCount, 0);
  EXPECT_EQ(Items().UseBoxItemId, 61011);
  EXPECT_FALSE(Items().SavePreBoxData(8, 1));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Box Capture Failed. Slot Id : 8"));
}

TEST_F(ItemServicesTest, AnOpeningKeepsItsRewardsSlotAndCountForTheResultAndTheShopIdOfAPurchase) {
  std::vector<GRewardInfo> rewards(2);
  Items().OpenRandomItem(rewards, 7, 3);
  // The flash step keeps the opening's slot and count and takes the new rewards.
  Items().OpenRandomItemStep3(std::vector<GRewardInfo>(1), 99, 99, 0);
  EXPECT_EQ(Items().GetRandomItemData().size(), 1u);
  EXPECT_EQ(Items().GetRandomItemSlot(), 7);
  EXPECT_EQ(Items().GetRandomItemCount(), 3);
  EXPECT_EQ(Items().GetShopId(), 0);
  // Step 3 stores the shop id it is given, including 0: the 12 set here is overwritten by the card
  // pack call that follows, so a later opening does not look like a purchase.
  Items().OpenRandomItemStep3(rewards, 7, 3, 12);
  EXPECT_EQ(Items().GetShopId(), 12);
  Items().OpenCardPackStep3({nullptr}, 4, 0);
  EXPECT_EQ(Items().GetShopId(), 0);
}

TEST_F(ItemServicesTest, TheExtractionRecordFollowsTheBagSelection) {
  Add(1, 61001, 1);
  Add(2, 61006, 2);
  // With nothing selected the record is saved empty.
  Items().TempExtractItemSave();
  EXPECT_TRUE(Items().GetExtractItemSave().empty());
  // Slot 2 is selected before slot 1, so the record must begin with item 61006. It keeps the order
  // of selection, not the order of slots.
  Items().SetInventorySelect(2);
  Items().SetInventorySelect(1);
  Items().TempExtractItemSave();
  ASSERT_EQ(Items().GetExtractItemSave().size(), 2u);
  EXPECT_EQ(Items().GetExtractItemSave()[0].ItemId, 61006);
  EXPECT_EQ(Items().GetExtractItemSave()[0].ItemRare, 3);
  EXPECT_EQ(Items().GetExtractItemSave()[1].ItemLevel, 3);
}

// --- Holy stones ------------------------------------------------------------------------

TEST_F(ItemServicesTest, WornStonesAreListedAndSummedWithoutDoubling) {
  // Group 10: level 1 (Dmg01 35, Dmg02 1.5, Radius 0.5, AuraChance01 5,
  // SummonTime 1000) and level 2 (Dmg01 50, Dmg02 2.0, Radius 1.0).
  auto armour = Data(1, 61004, 1, ItemFlags::Equipped);
  // Two sockets of one item hold the same group at different levels. Both rows must land under the
  // single key 10, in socket order, and both must count: Dmg01 is 35 + 50 = 85.
  armour->Socket01 = 10;
  armour->SocketLv01 = 1;
  armour->Socket03 = 10;
  armour->SocketLv03 = 2;
  Items().CreateItem(armour);
  Add(2, 61012, 2);  // another change: the total is rebuilt, not added again
  Items().SetTotalAbilityByEquipedHolystone();

  auto grouped = Items().GetEquipedHolystoneList();
  ASSERT_EQ(grouped.size(), 1u);
  ASSERT_EQ(grouped[10].size(), 2u);
  EXPECT_EQ(grouped[10][0]->ID, 5001);
  EXPECT_EQ(grouped[10][1]->ID, 5002);
  const DBC_Spell& total = Items().GetTotalAbilityByHolystone();
  EXPECT_FLOAT_EQ(total.Dmg01, 85.0f);
  EXPECT_FLOAT_EQ(total.Dmg02, 3.5f);
  EXPECT_FLOAT_EQ(total.Radius, 1.5f);
  EXPECT_EQ(total.AuraChance01, 5);
  EXPECT_EQ(total.SummonTime, 1000);
  EXPECT_FLOAT_EQ(total.AreaVertical, 0.0f);

  // Emptying a socket lowers the total at once.
  armour->Socket03 = 0;
  // UpdateData has to trigger the recalculation itself, as nothing else is called before the total
  // is read: 85 less the level 2 stone's 50 leaves 35.
  Items().UpdateData(armour);
  EXPECT_FLOAT_EQ(Items().GetTotalAbilityByHolystone().Dmg01, 35.0f);
  // A stone without a row keeps the previous total.
  armour->Socket02 = 77;
  armour->SocketLv02 = 1;
  Items().UpdateData(armour);
  EXPECT_FLOAT_EQ(Items().GetTotalAbilityByHolystone().Dmg01, 35.0f);
  // Group 77 cannot be resolved, so the calculation reports false. That result is the only sign
  // that the total still standing belongs to the earlier sockets.
  EXPECT_FALSE(Items().CalcEquipedHolystoneList());
}

TEST_F(ItemServicesTest, StoneItemsSpellNamesAndOptionTexts) {
  EnableLog();
  EXPECT_EQ(Items().GetItembyHolyStoneGroupID(10)->ID, 61013);
  EXPECT_EQ(Items().GetItembyHolyStoneGroupID(0), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "HolyStone Id is wrong. 0"));
  EXPECT_EQ(Items().GetItembySpellID(1001)->ID, 61013);
  EXPECT_EQ(Items().GetItembySpellID(4242), nullptr);
  EXPECT_EQ(Items().ItemHolyStoneGroupIDToHolyStoneID(20)->ID, 5101);

  // The two stones take different paths: one that carries a spell is described by the spell's
  // name, the other by its option and value.
  auto spellStone = Add(1, 61013, 1);
  auto plainStone = Add(2, 61014, 2);
  EXPECT_EQ(Items().GetHolyStoneOption(spellStone.get()), "화염구 각인 가능");
  // The option's content text (this option row names none), a blank, the value.
  EXPECT_EQ(Items().GetHolyStoneOption(plainStone.get()), " 0.25");
  // An item that is no holy stone yields an empty text and a warning, not a failure.
  auto noStone = Add(3, 61001, 3);
  EXPECT_EQ(Items().GetHolyStoneOption(noStone.get()), "");
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "HolyStone can Not find"));
}

TEST_F(ItemServicesTest, DescriptionTagsFormatTheStoneRow) {
  GHolystoneTag tag;
  struct Case {
    float value;
    const char* option;
    std::string text;
  };
  // Dmg2Percent multiplies by ten and rounds halves to the even digit: 0.25 gives 2.5 and then 2,
  // 0.75 gives 7.5 and then 8. Second turns milliseconds into seconds. With a column name as the
  // option the value is a row id instead, brought to a whole number first, so 5002.4 reads Dmg01
  // of row 5002. Ids without a row return the undefined text with the tags in it.
  const Case cases[] = {
      {0.25f, "Dmg2Percent", "2"},   {0.75f, "Dmg2Percent", "8"},  {1500.0f, "Second", "1.5"},
      {2.345f, "Float1", "2.3"},     {2.345f, "Float2", "2.35"},   {0.5f, "", "0.5"},
      {5001.0f, "OptionValue01", "20"}, {5001.0f, "OptionValue02", "1.5"}, {5002.4f, "Dmg01", "50"},
      {3.0f, "Type_ItemOption", "ModAllAmplify 이름"},
      {4999.0f, "Dmg01", "[Undefined]Tag1 : Holystone, Tag3 : Dmg01"},
      {999.0f, "Type_ItemOption", "[Undefined]Tag1 : ItemOption, Tag3 : Type_ItemOption"},
  };
  for (const Case& c : cases) EXPECT_EQ(tag.SetTag(c.value, c.option), c.text) << c.option << " " << c.value;

  GHolystoneScriptTag request;
  // The id set here picks the row for the requests that follow. A request reads table, column and
  // an optional format: Dmg02 of row 5001 is 1.5, shown as 15 by Dmg2Percent, while Radius without
  // a format is printed plainly.
  request.UpdateId(5001);
  EXPECT_EQ(request.RequestData("Item_HolyStone.Dmg02.Dmg2Percent"), "15");
  EXPECT_EQ(request.RequestData("Item_HolyStone.Radius"), "0.5");
  EXPECT_EQ(request.RequestData("Card.Dmg01.Float1"), "[ Undefined ] Tag1 : Card, Tag2 : Dmg01, Tag3 : Float1");
  // The texts are compared letter by letter, so this answer and the one for HolyStonename stay
  // distinct.
  EXPECT_EQ(request.RequestData("Item_HolyStone.NoSuchColumn.Float1"), "[Wring Field : NoSuchColumn]");
  EXPECT_EQ(request.RequestData("Item_HolyStone.HolyStonename"), "[Wrong Field : HolyStonename]");
  request.UpdateId(1);
  EXPECT_EQ(request.RequestData("Item_HolyStone.Dmg01"), "[Undefined]");
}

// --- Lookups and tabs -----------------------------------------------------------------------

TEST_F(ItemServicesTest, LookupsFollowArrivalOrderAndSkipTheWarehouseWhereTheyShould) {
  Add(1, 61009, 1, ItemFlags::None, 3);
  Add(2, 61009, 2, ItemFlags::Store, 9);
  Add(3, 61009, 3, ItemFlags::None, 0);
  Add(4, 61009, 4, ItemFlags::None, 4);
  Add(5, 61015, 5, ItemFlags::Store);
  Add(6, 61015, 6, ItemFlags::Equipped);
  Add(7, 61015, 7);
  EXPECT_EQ(Items().GetItemByTableId(61009)->GetObjectId(), 1u);
  EXPECT_EQ(Items().GetStoreItemByTableId(61009)->GetObjectId(), 2u);
  EXPECT_EQ(Items().GetItemByTableId(1), nullptr);
  // Bag stacks add up to 3 + 0 + 4 = 7; the 9 in the warehouse are left out.
  EXPECT_EQ(Items().GetItemCountByTableId(61009), 7);
  auto packs = Items().GetItemsByItemType(Type_Item::CardPack, Type_Job::Max);
  ASSERT_EQ(packs.size(), 2u);  // the warehouse pack and the bag pack, not the worn one
  EXPECT_EQ(packs[0]->GetObjectId(), 5u);
  EXPECT_TRUE(Items().GetItemsByItemType(Type_Item::CardPack, Type_Job::Warrior).empty());
  // Seven items were added, two of them in the warehouse. A count of 6 therefore shows that this
  // list does not filter out the warehouse.
  EXPECT_EQ(Items().GetItems().size(), 6u);
}

TEST_F(ItemServicesTest, ContentTabsAndEquipmentSlotLists) {
  Add(1, 61001, 1);  // Warrior sword
  Add(2, 61003, 2);  // Magician staff
  Add(3, 61004, 3);  // job-free helmet
  Add(4, 61005, 4);  // helmet of level 50
  Add(5, 61013, 5);  // holy stone
  Add(6, 61012, 6);  // ore
  Add(7, 61015, 7);  // card pack
  Add(8, 61008, 8);  // avatar
  Add(9, 61012, 9, ItemFlags::Store);
  Add(10, 99999, 10);  // no row
  // Reduces a list to object ids in list order, so the comparisons below check the order as well
  // as the members.
  auto ids = [](const std::vector<std::shared_ptr<GItem>>& list) {
    std::vector<uint64_t> out;
    for (auto& i : list) out.push_back(i->GetObjectId());
    return out;
  };
  using C = ContentsType;
  // The tabs overlap: the helmets are in Equipment and DefenceMenu, the holy stone in HolyStone
  // and Consumeable. Items 9 (warehouse) and 10 (no row) appear in none of the bag tabs, not even
  // Inventory.
  EXPECT_EQ(ids(Items().GetTypeItems(C::Equipment, false)), (std::vector<uint64_t>{1, 2, 3, 4}));
  EXPECT_EQ(ids(Items().GetTypeItems(C::DefenceMenu, false)), (std::vector<uint64_t>{3, 4}));
  EXPECT_EQ(ids(Items().GetTypeItems(C::HolyStone, false)), (std::vector<uint64_t>{5}));
  EXPECT_EQ(ids(Items().GetTypeItems(C::Material, false)), (std::vector<uint64_t>{6}));
  EXPECT_EQ(ids(Items().GetTypeItems(C::Consumeable, false)), (std::vector<uint64_t>{5, 6, 7}));
  EXPECT_EQ(ids(Items().GetTypeItems(C::Avatar, false)), (std::vector<uint64_t>{8}));
  EXPECT_EQ(ids(Items().GetTypeItems(C::Inventory, false)), (std::vector<uint64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  // One selection on each side, so that the clearing asked for by the true argument below can be
  // seen to touch one and spare the other.
  Items().SetInventorySelect(1);
  Items().SetStoreSelect(9);
  EXPECT_EQ(ids(Items().GetTypeItems(C::Store, true)), (std::vector<uint64_t>{9}));
  EXPECT_TRUE(Items().GetInventorySelects().empty());  // the bag selection, not the warehouse one
  EXPECT_EQ(Items().GetStoreSelects(), (std::vector<int32_t>{9}));

  EXPECT_EQ(ids(Items().GetInventoryListByEquipSlot(Type_EquipSlot::Helmet, Type_Job::Warrior)),
            (std::vector<uint64_t>{3}));  // job-free yes, level 50 no
  // The Magician staff fits the weapon slot too and is dropped for its job.
  EXPECT_EQ(ids(Items().GetInventoryListByEquipSlot(Type_EquipSlot::Weapon, Type_Job::Warrior)),
            (std::vector<uint64_t>{1}));

  struct TypeCase {
    Type_Item type;
    ContentsType tab;
    Type_ItemInven bag;
  };
  // Checks two mappings in a chain: item type to content tab, then that tab to the bag that stores
  // it.
  const TypeCase types[] = {{Type_Item::Weapon, C::WeaponMenu, Tab::Weapon},
                            {Type_Item::Boots, C::DefenceMenu, Tab::Protection},
                            {Type_Item::Charm, C::AccessoryMenu, Tab::Accessory},
                            {Type_Item::AvatarBooster, C::Avatar, Tab::Avatar},
                            {Type_Item::Card, C::Consumeable, Tab::Consumable},
                            {Type_Item::Goods, C::Consumeable, Tab::Consumable}};
  for (const TypeCase& t : types) {
    EXPECT_EQ(Items().GetContentType(t.type), t.tab) << ToString(t.type);
    EXPECT_EQ(GItemMgr::GetItemInvenByContentsType(t.tab), t.bag);
  }
  EXPECT_EQ(GItemMgr::GetItemInvenByContentsType(C::Store), Tab::None);
  EXPECT_EQ(Items().GetCompareItemType(*Items().FindItem(3)), GCompareItemType::Defence);
  // An avatar is compared as defence gear although it has a content tab of its own.
  EXPECT_EQ(Items().GetCompareItemType(*Items().FindItem(8)), GCompareItemType::Defence);
  EXPECT_EQ(Items().GetCompareItemType(*Items().FindItem(5)), GCompareItemType::None);
}

TEST_F(ItemServicesTest, AVPPotionIsUsedOnlyFromTheBag) {
  EXPECT_FALSE(Items().CanUseVpPotion());
  Add(1, 10001, 4, ItemFlags::Store, 2);
  EXPECT_FALSE(Items().CanUseVpPotion());
  Add(2, 10001, 5, ItemFlags::None, 0);
  EXPECT_FALSE(Items().CanUseVpPotion());  // the first bag stack is empty
  Add(3, 10001, 6, ItemFlags::None, 2);
  // Removes by object id, which takes away the empty stack in slot 5 and makes the one in slot 6
  // the first in the bag.
  Items().Remove(2);
  EXPECT_TRUE(Items().CanUseVpPotion());
  // The check also uses the potion: a true result sends the request for one piece. The list holds
  // exactly one entry, so the three refused calls sent nothing.
  EXPECT_EQ(requests, (std::vector<std::string>{R"(USE_ITEM_CONSUME {"ItemSlot":6,"ItemId":10001,"Amount":1})"}));
}

// --- Selections and their checks --------------------------------------------------------------

TEST_F(ItemServicesTest, SelectionsToggleMarkAndClear) {
  auto a = Add(1, 61001, 1, ItemFlags::None, 1);
  auto b = Add(2, 61009, 2, ItemFlags::None, 6);
  Items().SetInventorySelect(2);
  Items().SetInventorySelect(1);
  Items().SetInventorySelect(9);  // an empty slot: nothing
  EXPECT_EQ(Items().GetInventorySelects(), (std::vector<int32_t>{2, 1}));
  EXPECT_TRUE(a->IsSelect && b->IsSelect);
  // Removing an item leaves its slot in the selection. The counts stay aligned with the selected
  // slots, {2, 1} giving {6, 0}.
  Items().Remove(1);
  EXPECT_EQ(Items().GetInventorySelectsItemAllCount(), (std::vector<int32_t>{6, 0}));  // a sold item counts 0
  // Selecting a slot a second time takes it out and clears the item's mark.
  Items().SetInventorySelect(2);
  EXPECT_FALSE(b->IsSelect);
  EXPECT_EQ(Items().GetInventorySelects(), (std::vector<int32_t>{1}));
  Items().ClearInventorySelects();
  EXPECT_TRUE(Items().GetInventorySelects().empty());

  Items().SetPopupItem(b);
  EXPECT_EQ(Items().GetPopupItem(), b);
  Items().ClearPopupItem();
  EXPECT_EQ(Items().GetPopupItem(), nullptr);
}

TEST_F(ItemServicesTest, TheSelectionCheckRefusesLockedWornAndTheEleventhItem) {
  // Brings the bag selection to its limit of 10, so every later case runs against a full
  // selection.
  for (int slot = 1; slot <= 10; ++slot) {
    Add(slot, 61009, slot);
    Items().SetInventorySelect(slot);
  }
  auto eleventh = Add(11, 61009, 11);
  // Shares slot number 1 with a selected bag item, but the warehouse selection is empty, so the
  // limit does not apply.
  auto stored = Add(12, 61009, 1, ItemFlags::Store);
  auto locked = Add(13, 61009, 13, ItemFlags::Protected | ItemFlags::Equipped);
  auto inSet = Add(14, 61001, 14, ItemFlags::Equip3);
  struct Case {
    const char* name;
    std::shared_ptr<GItem> item;
    bool alreadySelect, lockAllow;
    bool error;
    std::string text;
  };
  // The order of the checks shows in the texts. The locked item is also worn and would be an
  // eleventh selection, yet only the unlock question appears; with locks allowed the take-off
  // question comes next, still ahead of the limit. Being selected already lifts the limit but not
  // the worn check, as the set member shows.
  const Case cases[] = {
      {"the eleventh", eleventh, false, false, true, "최대 10개까지 선택할 수 있습니다."},
      {"deselecting at the limit", eleventh, true, false, false, ""},
      {"a warehouse item counts against the warehouse", stored, false, false, false, ""},
      {"locked and worn: the unlock question only", locked, false, false, true, "잠금을 해제하시겠습니까?"},
      {"locks allowed: the take-off question", locked, false, true, true, "장착을 해제하시겠습니까?"},
      {"a set member", inSet, true, false, true, "장착을 해제하시겠습니까?"},
      {"no item", nullptr, false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes whatever box the previous case left, a question by Cancel or a notice by its single
    // button, so the text read below belongs to this case.
    boxes->Press(GMessageBoxButton::Cancel);
    boxes->Press(GMessageBoxButton::OnlyOK);
    EXPECT_EQ(GItemMessage::HasError(c.item, c.alreadySelect, c.lockAllow), c.error);
    EXPECT_EQ(OpenBoxText(), c.text);
  }
  // This variant looks at the lock alone: the set member passes although HasError refuses it.
  EXPECT_FALSE(GItemMessage::HasErrorOnlyProtected(inSet));
  EXPECT_TRUE(GItemMessage::HasErrorOnlyProtected(locked));
}

// Either condition is enough: level 2 at rarity 2, or rarity 3 at level 0. The warning starts with
// two line breaks so that it can follow another text, and is empty when there is nothing to warn
// about, including for a null item.
TEST_F(ItemServicesTest, TheSaleWarningNamesReinforcedAndHeroItemsOnce) {
  auto plain = Add(1, 61001, 1);  // rarity 2, level 0
  // Add has no argument for the level, so it is set on the data before the item is created.
  auto plus2 = Data(2, 61001, 2);
  plus2->Level = 2;
  Items().CreateItem(plus2);
  auto hero = Add(3, 61006, 3);  // rarity 3
  EXPECT_EQ(GItemMessage::CheckWarning(plain.get()), "");
  EXPECT_EQ(GItemMessage::CheckWarning(Items().FindItem(2).get()), "\n\n판매 경고");
  EXPECT_EQ(GItemMessage::CheckWarning(hero.get()), "\n\n판매 경고");
  EXPECT_EQ(GItemMessage::CheckWarning(nullptr), "");
}

}  // namespace
