// Bodies of ItemMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/ItemMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

// Default instances matter here because several item records have lists that are null until set,
// and a null must not come back as an empty list.
TEST(ItemMessages, EveryRecordRoundTripsDefaultAndFilled) { G_ITEM_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }

namespace {

using recordtest::ExpectGolden;
using recordtest::ReadBody;

TEST(ItemMessages, RequestBodies) {
  NDItemUse buff;
  buff.ItemSlot = 3;
  buff.ItemId = 10001;
  buff.Amount = 1;
  ExpectGolden(buff, R"({"ItemSlot":3,"ItemId":10001,"Amount":1})");

  NDItemUpgradeLevel2 promotion;  // the plain field MaterialList first, empty
  promotion.ItemSlot = 3;
  promotion.ItemTree = 2;
  // MaterialList is a plain list, so with no entries it is written as [] and not as null.
  ExpectGolden(promotion, R"({"MaterialList":[],"ItemSlot":3,"ItemTree":2,"IsPromotion":false})");

  NDItemExtract extract;  // the reply's arrays stay null in the request
  extract.SelectSlot = {4, 5};
  ExpectGolden(
      extract,
      R"({"SelectSlot":[4,5],"RewardItemCount":null,"RewardItemBonusCount":null,"IsLuck":null,"TotalGold":0})");

  NDItemSell sell;  // lists of different lengths are written as they are
  sell.SelectSlot = {1, 2, 3};
  sell.SelectSlotCount = {10};
  // The two lists are not paired up or padded: three slots and one count go out unchanged.
  ExpectGolden(sell, R"({"SelectSlot":[1,2,3],"SelectSlotCount":[10],"TotalGold":0})");

  NDRandomBoxItem box;
  box.Count = 2;
  box.Slot = 5;
  box.IsFirst = true;
  ExpectGolden(box, R"({"Count":2,"Slot":5,"List":null,"IsFirst":true,"ShopId":0})");
}

TEST(ItemMessages, ReplyBodies) {
  const auto extract = ReadBody<NDItemExtract>(
      R"({"RewardItemCount":[3,1],"RewardItemBonusCount":[0,2],"IsLuck":[false,true],"TotalGold":4294967295})");
  ASSERT_TRUE(extract.IsLuck.has_value());
  // std::deque<bool> stores real bool objects, which a bool& can refer to; std::vector<bool> hands
  // out proxies instead.
  EXPECT_EQ(*extract.IsLuck, (std::deque<bool>{false, true}));
  // An empty optional never equals a list, so this also proves that the list was present.
  EXPECT_EQ(extract.RewardItemBonusCount, (std::vector<int32_t>{0, 2}));
  // The largest uint32_t has to survive; it does not fit a signed 32-bit total.
  EXPECT_EQ(extract.TotalGold, 4294967295u);

  // ItemSlot comes before MaterialList here, the reverse of the written order, so members are
  // matched by name and not by position.
  const auto promotion = ReadBody<NDItemUpgradeLevel2>(
      R"({"ItemSlot":3,"MaterialList":[{"ItemId":10004,"ItemCount":2},{"ItemId":0,"ItemCount":0}]})");
  // The entry with item id 0 is kept, so list positions stay as they were sent.
  ASSERT_EQ(promotion.MaterialList.size(), 2u);
  EXPECT_EQ(promotion.MaterialList[0].ItemId, 10004);

  const auto box =
      ReadBody<NDRandomBoxItem>(R"({"List":[{"TableId":5001,"StackCount":1}],"IsFirst":true,"ShopId":12})");
  ASSERT_TRUE(box.List.has_value());
  EXPECT_EQ((*box.List)[0].TableId, 5001);
  EXPECT_EQ(box.ShopId, 12);

  const auto inven = ReadBody<NDInvenInfo>(R"({"Count":[0,1,2,3,4,5],"CountMax":[0,50,50,40,30,60]})");
  EXPECT_EQ(inven.CountMax.size(), 6u);
}

}  // namespace
