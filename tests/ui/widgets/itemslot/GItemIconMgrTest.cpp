/*
 * Tests how item icon slots are handed out, filled, updated and returned to their pool. Most tests
 * allocate through the icon manager, which keeps groups of slots under integer keys, then look the
 * slots up by key and compare what they show with the master data rows installed in SetUp. Slots
 * can also be taken singly without a key and placed in an inventory list, which then gives them
 * back itself. The last test stands apart and checks how widget and panel depths follow a subtree
 * from parent to parent.
 */
#include "ui/widgets/itemslot/GItemIconMgr.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "net/protocol/GItemData.h"
#include "masterdata/tables/DBC_Item.h"
#include "player/items/GItem.h"
#include "support/MasterData.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/GUIKavraFont.h"
#include "support/UITest.h"
#include "ui/widgets/itemslot/GItemSlotMgr.h"
#include "ui/widgets/GRelativeDepthCalculator.h"
#include "ui/framework/GUIPoolMgr.h"

using engine::GameObject;

namespace {

class GItemIconMgrTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Rows for every id the tests show; stackable, so that counts above 1 show.
    std::string rows;
    for (int id : {2, 3, 7, 8, 9, 10, 11, 12, 101, 102, 103, 201, 202, 300})
      rows += (rows.empty() ? "" : ", ") + std::string("(") + std::to_string(id) + ", 1, 1)";
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_items.sql"},
                                   "INSERT INTO \"Item\" (\"ID\", \"Rare\", \"Stackable\") VALUES " + rows + ";");
    icons = GItemIconMgr::Get();
    parent = GameObject::Create("Rewards");
  }
  // The key must be held, since a null group is dereferenced here; an index past the group's end
  // throws from at().
  GUIItemSlot* SlotOf(int key, size_t i) const { return icons->Group(key)->at(i).Get(); }
  // Gives 0 for a slot without a table row, so a cleared slot fails a comparison with a real id
  // instead of crashing.
  static int TableIdOf(const GUIItemSlot* slot) { return slot->ItemInfoByMdb() ? slot->ItemInfoByMdb()->ID : 0; }
  // The count a slot shows; 1 when it shows none.
  static int CountOf(const GUIItemSlot* slot) {
    return slot->ItemNumber->activeSelf() ? std::stoi(slot->ItemNumberText->GetText()) : 1;
  }
  // Judged only by whether a click action is set; the popup itself is not opened.
  static bool OpensSimplePopup(const GUIItemSlot* slot) { return static_cast<bool>(slot->m_ClickAction); }

  GItemIconMgr* icons = nullptr;
  GameObject* parent = nullptr;
};

TEST_F(GItemIconMgrTest, KeysAreTheSmallestFreeOnesFromTheNumberHeld) {
  EXPECT_EQ(icons->AllocIcon(10, GItemSlotType::Small, GameObject::Create("A"), 1), 0);
  EXPECT_EQ(icons->AllocIcon(11, GItemSlotType::Small, GameObject::Create("B"), 1), 1);
  EXPECT_TRUE(icons->FreeIcon(0));
  // One key held: 1 is tried first, is taken, so 2.
  EXPECT_EQ(icons->AllocIcon(12, GItemSlotType::Small, GameObject::Create("C"), 1), 2);
  // Key 0 was given back above and the search for C began at 1, so 0 is still free and a second
  // release is refused.
  EXPECT_FALSE(icons->FreeIcon(0));
  EXPECT_TRUE(icons->FreeIcon(1));
  EXPECT_FALSE(icons->FreeIcon(1));
  EXPECT_FALSE(icons->FreeIcon(GItemIconMgr::DEFAULT_KEY));
}

TEST_F(GItemIconMgrTest, AGroupOfIconsIsFilledLaidOutAndGivenBackTogether) {
  auto* grid = parent->AddComponent<engine::Grid>();
  grid->cellWidth = 90;
  // Switched off beforehand so that the check below proves the allocation turns the parent on.
  parent->SetActive(false);
  // Null counts mean one of each item.
  const int key = icons->AllocIcons({101, 102, 103}, GItemSlotType::Medium, parent, nullptr);
  ASSERT_EQ(icons->Group(key)->size(), 3u);
  EXPECT_TRUE(parent->activeSelf());
  for (size_t i = 0; i < 3; ++i) {
    GUIItemSlot* slot = SlotOf(key, i);
    EXPECT_EQ(slot->transform()->parent(), parent->transform());
    // The grid's cell width sets the spacing: the slots sit at 0, 90 and 180.
    EXPECT_EQ(slot->transform()->localPosition().x, 90.0f * static_cast<float>(i));
    EXPECT_EQ(TableIdOf(slot), 101 + static_cast<int>(i));
    EXPECT_EQ(CountOf(slot), 1);
    EXPECT_EQ(slot->GetIconType(), GItemSlotType::Medium);
    EXPECT_EQ(slot->GetState(), Type_ItemSlotState::None);
    EXPECT_TRUE(OpensSimplePopup(slot));
  }
  const auto* entry = GUIPoolMgr::Get()->FindPoolInfo("UI/Char_ItemMediumSlot");
  EXPECT_EQ(entry->setInstanceID.size(), 3u);

  // Counts at the same positions; a parent that already has children is warned about.
  const std::vector<int> counts{5, 7};
  // Counts pair with ids by index, so 202 gets 7. The three earlier slots are still children of
  // this parent, which causes the warning.
  const int second = icons->AllocIcons({201, 202}, GItemSlotType::Medium, parent, &counts);
  EXPECT_TRUE(m_console->Contains("Must have 0 count???????????"));
  EXPECT_EQ(CountOf(SlotOf(second, 1)), 7);

  EXPECT_TRUE(icons->FreeIcon(key));
  // The pool entry tracks the slots in use: 3 from the first group plus 2 from the second, less
  // the 3 just freed.
  EXPECT_EQ(entry->setInstanceID.size(), 2u);
  EXPECT_EQ(icons->Group(key), nullptr);
}

TEST_F(GItemIconMgrTest, OnlySmallSlotsOpenThePopupByThemselves) {
  GameObject* dummy = GameObject::Create("Dummy");
  dummy->transform()->SetLocalPosition({3, 4, 0});
  // The dummy only lends its local position; the slot still goes under the parent.
  GUIItemSlot* small = GItemIconMgr::AllocItemIcon(GItemSlotType::Small, parent, dummy);
  GUIItemSlot* big = GItemIconMgr::AllocItemIcon(GItemSlotType::Big, parent, nullptr);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(big, nullptr);
  EXPECT_TRUE(OpensSimplePopup(small));
  EXPECT_FALSE(OpensSimplePopup(big));
  EXPECT_EQ(small->transform()->localPosition(), engine::Vector3(3, 4, 0));
  EXPECT_EQ(GItemIconMgr::AllocItemIcon(GItemSlotType::None, parent, nullptr), nullptr);
  // The same Big type does get a click action when it comes through a keyed allocation, unlike the
  // bare slot above.
  const int key = icons->AllocIcon(300, GItemSlotType::Big, GameObject::Create("Other"), 2);
  EXPECT_TRUE(OpensSimplePopup(SlotOf(key, 0)));
  EXPECT_EQ(CountOf(SlotOf(key, 0)), 2);
}

TEST_F(GItemIconMgrTest, UpdatesMustMatchTheGroupsSize) {
  const int one = icons->AllocIcon(1, GItemSlotType::Small, GameObject::Create("One"), 1);
  const int three = icons->AllocIcons({1, 2, 3}, GItemSlotType::Small, GameObject::Create("Three"), nullptr);
  icons->UpdateIcon(9, one, 4);
  EXPECT_EQ(TableIdOf(SlotOf(one, 0)), 9);
  EXPECT_EQ(CountOf(SlotOf(one, 0)), 4);
  // One id cannot update a group of three: the call is refused as a whole and the first slot keeps
  // item 1.
  icons->UpdateIcon(9, three, 4);
  EXPECT_TRUE(m_console->Contains("Target count is not same insert data"));
  EXPECT_EQ(TableIdOf(SlotOf(three, 0)), 1);
  // Both refusals log the same text, so the console is emptied to make sure that the next match
  // comes from the second one.
  m_console->Clear();
  icons->UpdateIcon({7, 8}, three);
  EXPECT_TRUE(m_console->Contains("Target count is not same insert data"));
  icons->UpdateIcon({7, 8, 9}, three);
  EXPECT_EQ(TableIdOf(SlotOf(three, 2)), 9);
  icons->UpdateIcon(1, 12345, 1);  // no such group: nothing
}

TEST_F(GItemIconMgrTest, AnInventoryListRefreshesTheSlotOfAnItemAndGivesItsSlotsBack) {
  // Builds an item with nothing but an object id, which is what the list matches slots by.
  auto item = [](uint64_t id) {
    auto i = std::make_shared<GItem>();
    i->ItemData = std::make_shared<GItemData>();
    i->ItemData->ObjectId = id;
    return i;
  };
  GItemSlotMgr list;
  std::vector<GUIItemSlot*> made;
  for (int i = 0; i < 3; ++i) {
    made.push_back(GItemIconMgr::AllocItemIcon(GItemSlotType::Big, parent, nullptr));
    list.AddItemInventory(made.back()->gameObject(), nullptr, nullptr, nullptr);
  }
  made[0]->SetInfo(item(10));
  made[1]->SetInfo(item(11));
  // This slot shows a table row and holds no item, so the list counts it as empty although it
  // displays something.
  made[2]->SetInfobyTableId(12, 3);
  // A new object with the id of the item in slot 1. The pointer comparison below then shows that
  // the slot took the new object and did not just keep the old one.
  auto changed = item(11);
  list.UpdateInventory(changed);
  EXPECT_EQ(made[1]->ItemInfo(), changed);
  EXPECT_EQ(TableIdOf(made[2]), 12);
  list.UpdateInventory(item(99));  // no slot shows it: the first empty slot is cleared
  EXPECT_EQ(made[2]->ItemInfo(), nullptr);
  EXPECT_EQ(made[2]->ItemInfoByMdb(), nullptr);

  list.ChangeState(Type_ItemSlotState::StoreSelectMode);
  for (GUIItemSlot* s : made) EXPECT_EQ(s->GetState(), Type_ItemSlotState::StoreSelectMode);
  EXPECT_EQ(list.GetItemInventory(2), made[2]->gameObject());
  // The list holds three slots, so index 3 is one past the end and gives null.
  EXPECT_EQ(list.GetItemInventory(3), nullptr);
  list.SetActive(1, false);
  EXPECT_FALSE(made[1]->gameObject()->activeSelf());
  // Also returns the slot that was just deactivated, hence the pool count of 0 below.
  list.ResetItemInventory();
  EXPECT_TRUE(list.m_ItemSlot.empty());
  EXPECT_EQ(GUIPoolMgr::Get()->FindPoolInfo("UI/Char_ItemBigSlot")->setInstanceID.size(), 0u);
}

TEST_F(GItemIconMgrTest, AMovedSubTreeKeepsItsDepthsRelativeToItsParent) {
  GameObject* panelHost = GameObject::Create("Panel");
  panelHost->AddComponent<engine::Panel>()->SetDepth(4);
  GameObject* frame = GameObject::Create("Frame", panelHost->transform());
  frame->AddComponent<engine::Widget>()->SetDepth(10);
  GameObject* plain = GameObject::Create("Plain");

  GameObject* tree = GameObject::Create("Tree", plain->transform());
  auto* calc = tree->AddComponent<GRelativeDepthCalculator>();
  auto* a = tree->AddComponent<engine::Widget>();
  a->SetDepth(1);
  GameObject* child = GameObject::Create("Child", tree->transform());
  auto* b = child->AddComponent<engine::Widget>();
  b->SetDepth(2);
  auto* inner = child->AddComponent<engine::Panel>();
  inner->SetDepth(1);
  child->SetActive(false);  // inactive ones count too
  // Lets the calculator run once under its first parent, which has neither widget nor panel,
  // before the tree moves.
  Step();
  EXPECT_EQ(a->depth(), 1);  // the parent it woke under counts as seen

  tree->transform()->SetParent(frame->transform(), false);
  Step();
  // Widgets and panels use different bases. The frame's widget depth 10 gives 1 + 10 and 2 + 10,
  // while the nested panel takes the host panel's 4 and gets 1 + 4.
  EXPECT_EQ(a->depth(), 11);
  EXPECT_EQ(b->depth(), 12);
  EXPECT_EQ(inner->depth(), 5);
  EXPECT_EQ(calc->mBeforeBaseDepth, 10);

  // Moving back must take the old bases off again; otherwise depths would grow with every move.
  tree->transform()->SetParent(plain->transform(), false);
  Step();
  EXPECT_EQ(a->depth(), 1);
  EXPECT_EQ(b->depth(), 2);
  EXPECT_EQ(inner->depth(), 1);
}

}  // namespace
