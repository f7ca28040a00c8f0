// The new-item compare popup: a card per item with its gain, equip or swap
// from the card, the back key taking cards from the top, and the notice queue
// moving on however the window closes.

#include <gtest/gtest.h>

#include "engine/widgets/Panel.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "player/items/GItemMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIWndCompareNewItemPopup.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/notice/GNoticePopup_CompareItem.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

class GUIWndCompareNewItemPopupTest : public itemtest::ItemWindowsTest {
 protected:
  GUIWndCompareNewItemPopup* Offer(const std::vector<std::shared_ptr<GItem>>& items) {
    GUIWndCompareNewItemPopup::ShowItems(items);
    Step(3);
    auto* wnd = mgr->GetUI<GUIWndCompareNewItemPopup>();
    EXPECT_NE(wnd, nullptr);
    return wnd;
  }
  // The gain line each card shows, bottom card first.
  static std::vector<std::string> Gains(const GUIWndCompareNewItemPopup& wnd) {
    std::vector<std::string> out;
    for (const auto& ref : wnd.Cards()) {
      const GUINewItemComaparePopup& card = *ref;
      std::string line;
      for (const auto* label : {&card.AttackLabel, &card.DefenceLabel, &card.GradeLabel})
        if (Shown(*label)) line += (line.empty() ? "" : " | ") + (*label)->GetText();
      out.push_back(line);
    }
    return out;
  }
};

TEST_F(GUIWndCompareNewItemPopupTest, EachCardShowsItsGainAndTheBackKeyTakesThemFromTheTop) {
  auto wornHelmet = Add(1, 60012, 1, ItemFlags::Equipped);  // defence 150
  auto sword = Add(2, 60001, 2);                            // nothing worn in the weapon slot
  auto helmet = Add(3, 60011, 3);                           // defence 120
  auto ring = Add(4, 60021, 4);
  GUIWndCompareNewItemPopup* wnd = Offer({sword, helmet, ring});
  ASSERT_EQ(wnd->Cards().size(), 3u);
  const std::string legend = DBC_Type_ItemRare::ToColorString(ring->GetRare(), DBC_Type_ItemRare::GetById(ring->GetRare())->Name() + " 등급");
  EXPECT_EQ(Gains(*wnd), (std::vector<std::string>{"공격 +" + std::to_string(sword->GetTotalAbility()),
                                                    "방어 +" + std::to_string(120 - 150), legend}));
  // Later cards draw over earlier ones; each holds its item's big icon, new mark off.
  const GUINewItemComaparePopup& top = *wnd->Cards().back();
  ASSERT_NE(top.m_Slot.Get(), nullptr);
  EXPECT_EQ(top.m_Slot->ItemInfo(), ring);
  EXPECT_FALSE(Shown(top.m_Slot->New));
  const int base = wnd->depth();
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(wnd->Cards()[i]->gameObject()->GetComponent<engine::Panel>()->depth(), base + static_cast<int>(i) + 1);

  GUIItemSlot* topIcon = top.m_Slot.Get();
  EXPECT_TRUE(wnd->onBack());
  EXPECT_EQ(wnd->Cards().size(), 2u);
  EXPECT_FALSE(topIcon->gameObject()->activeInHierarchy());  // back in the icon pool
  wnd->onBack();
  wnd->onBack();
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(wnd));
  EXPECT_TRUE(TakeRequests().empty());
  (void)wornHelmet;
}

TEST_F(GUIWndCompareNewItemPopupTest, EquipWearsTheItemOrSwapsItWithTheWornPiece) {
  Add(1, 60012, 11, ItemFlags::Equipped);
  auto helmet = Add(2, 60011, 12);
  auto sword = Add(3, 60001, 13);
  GUIWndCompareNewItemPopup* wnd = Offer({sword, helmet});
  wnd->Cards().back()->ConfirmButton();  // the helmet: a swap, worn piece first
  ASSERT_EQ(wnd->Cards().size(), 1u);
  wnd->Cards().back()->ConfirmButton();  // the sword: an equip to its slot type
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{R"(ITEM_SWAP_INV {"Slot1":11,"Slot2":12})",
                                                       R"(ITEM_EQUIP {"EquipSlot":1,"InvenSlot":13})"}));
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(wnd));
  // The close button removes a card without a request.
  wnd = Offer({sword});
  wnd->Cards().back()->CancelButton();
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(wnd));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GUIWndCompareNewItemPopupTest, TheNoticeQueueGoesOnHoweverTheWindowCloses) {
  Items().SetInit();
  GNoticePopupMgr& queue = *GNoticePopupMgr::Get();
  Add(1, 60002, 1, ItemFlags::Equipped);  // an old sword on
  auto better = Add(2, 60001, 2);        // a better one arrives
  ASSERT_NE(queue.Find<GNoticePopup_CompareItem>(), nullptr);
  Step(40);  // past the queue's start delay
  for (int i = 0; i < 5 && !dynamic_cast<GNoticePopup_CompareItem*>(queue.CurrentPopup()); ++i) queue.Update();
  ASSERT_NE(dynamic_cast<GNoticePopup_CompareItem*>(queue.CurrentPopup()), nullptr);
  Step(3);
  auto* wnd = mgr->GetUI<GUIWndCompareNewItemPopup>();
  ASSERT_NE(wnd, nullptr);
  ASSERT_EQ(wnd->Cards().size(), 1u);
  EXPECT_EQ(wnd->Cards()[0]->m_Item, better);
  GUIItemSlot* icon = wnd->Cards()[0]->m_Slot.Get();

  // Closed by something else (a mode change closing every window).
  mgr->CloseUI(wnd, false);
  Step(2);
  EXPECT_TRUE(wnd->Cards().empty());
  EXPECT_FALSE(icon->gameObject()->activeInHierarchy());
  for (int i = 0; i < 3; ++i) queue.Update();
  EXPECT_EQ(queue.CurrentPopup(), nullptr);
  EXPECT_EQ(queue.Find<GNoticePopup_CompareItem>(), nullptr);
}

}  // namespace
