// The item slot on its four pooled templates: what each size shows of an
// item, the better-than-worn amount, how a touch is routed by the slot's state,
// and the character slot's set mark.

#include "ui/items/GUIItemSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/protocol/GItemData.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/items/GUICharSlot.h"
#include "ui/items/GUIInventorySlot.h"
#include "ui/items/GUIItemSimplePopup.h"
#include "ui/items/GUIWindowItemSimplePopup.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using engine::GameObject;

// Each test takes slots from the icon pool, fills them through their public calls and reads back
// which parts are shown. The loops free their slot and most drop their items at the end of a case,
// because a worn or selected item left behind can change what a later case sees.
class GUIItemSlotTest : public itemtest::ItemWindowsTest {
 public:
  void SetUp() override {
    // The base set-up has to come first: the window manager, message boxes and console log used
    // below are members of the base fixture.
    ItemWindowsTest::SetUp();
    parent = GameObject::Create("List");
  }
  GUIItemSlot* Slot(GItemSlotType size) { return GItemIconMgr::AllocItemIcon(size, parent, nullptr); }
  // An item of the bag with a reinforcement level.
  std::shared_ptr<GItem> AddLevel(uint64_t id, int32_t table, int32_t slot, int32_t level,
                                  ItemFlags flags = ItemFlags::None, int32_t stack = 1) {
    auto data = Data(id, table, slot, flags, stack);
    // The level goes into the raw data before CreateItem, so the bag's item is made from data that
    // already holds it. The item is then looked up by id, so ids must not repeat among the items
    // present. The result is null if the bag holds no such item.
    data->Level = level;
    Items().CreateItem(data);
    std::shared_ptr<GItem> item = Items().FindItem(id);
    if (item) item->m_IsNew = false;  // arrivals are new; the cases say when they are
    return item;
  }
  // The parts a slot shows, in a fixed order, with their texts.
  static std::string Marks(const GUIItemSlot& s) {
    // The checks run top to bottom, so an expected string must name its parts in this same order.
    // A new level 30 weapon reads "new grade frame level:[ffff00]30". An empty string means no
    // mark at all.
    std::string out;
    auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    if (Shown(s.New)) add("new");
    if (Shown(s.ProtectOn)) add("protect");
    if (Shown(s.LimitBG)) add("limit:" + s.LitmitText->GetText());
    if (Shown(s.DarkImage)) add("dark");
    if (Shown(s.Intensify)) add("better:" + s.IntensifyText->GetText());
    if (Shown(s.ItemNumber)) add("count:" + s.ItemNumberText->GetText());
    if (Shown(s.Select)) add("select");
    if (Shown(s.ItemGrade)) add("grade");
    if (Shown(s.GradeBG)) add("frame");
    if (Shown(s.Equip)) add("equip");
    if (Shown(s.SlotEquip)) add("set");
    if (Shown(s.Level)) add("level:" + s.LevelText->GetText());
    return out;
  }

  // Handed to the pool as the parent of each slot; null until SetUp has run.
  GameObject* parent = nullptr;
};

// One item is shown on all four templates in turn, so a row of the table tells which marks each
// size leaves out.
TEST_F(GUIItemSlotTest, EachSizeShowsItsOwnMarksAndLevelTexts) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<GItem>(GUIItemSlotTest&)> make;
    const char* big;
    const char* medium;
    const char* small;
    const char* holyStone;
  };
  // The pairs mark the limits: a weapon's level turns yellow at 30 and not at 29, a holy stone's
  // at 5 and not at 4. When both job and level forbid an item, as with the staff, the job text is
  // shown. The stack number is missing on the HolyStone size only, and the equip and set marks
  // appear on Big only.
  const std::vector<Case> cases = {
      {"a weapon of level 29", [](auto& t) { return t.AddLevel(1, 60001, 1, 29); }, "grade frame level:29",
       "grade frame level:29", "", ""},
      {"a weapon of level 30, new", [](auto& t) {
         // The new flag is set after AddLevel, which clears it.
         auto i = t.AddLevel(2, 60001, 1, 30);
         i->m_IsNew = true;
         return i;
       },
       "new grade frame level:[ffff00]30", "new grade frame level:[ffff00]30", "new", "new"},
      {"a holy stone of table level 5", [](auto& t) { return t.AddLevel(3, 60051, 1, 0); },
       "grade frame level:[ffff00]5", "grade frame level:[ffff00]5", "", ""},
      {"a holy stone of table level 4", [](auto& t) { return t.AddLevel(4, 60052, 1, 0); }, "grade frame level:4",
       "grade frame level:4", "", ""},
      {"a ring needing level 12 (too high)", [](auto& t) { return t.AddLevel(5, 60021, 1, 0); },
       "limit:Lv.12 장착 dark grade frame level:12", "limit:Lv.12 장착 dark grade frame",
       "limit:Lv.12 장착 dark", "limit:Lv.12 장착 dark"},
      {"a protected stack of 5 potions", [](auto& t) { return t.AddLevel(6, 60041, 1, 0, ItemFlags::Protected, 5); },
       "protect limit:Lv.15 장착 dark count:5 grade frame", "protect limit:Lv.15 장착 dark count:5 grade frame",
       "protect limit:Lv.15 장착 dark count:5", "protect limit:Lv.15 장착 dark"},
      {"a staff of the Magician needing level 40", [](auto& t) { return t.AddLevel(7, 60005, 1, 0); },
       "limit:마법사 직업 dark grade frame", "limit:마법사 직업 dark grade frame", "limit:마법사 직업 dark",
       "limit:마법사 직업 dark"},
      {"a worn helmet", [](auto& t) { return t.AddLevel(8, 60011, 1, 0, ItemFlags::Equipped); },
       "grade frame equip", "grade frame", "", ""},
      {"a helmet of set 2, selected", [](auto& t) {
         // Only the item's own flag is set here, not the inventory's selection list; the slot
         // takes its select mark from the item.
         auto i = t.AddLevel(9, 60012, 1, 0, ItemFlags::Equip2);
         i->IsSelect = true;
         return i;
       },
       "select grade frame set", "select grade frame", "select", "select"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::shared_ptr<GItem> item = c.make(*this);
    ASSERT_NE(item, nullptr);
    // This order must match that of the expected texts below, since one index reads both arrays.
    const GItemSlotType sizes[] = {GItemSlotType::Big, GItemSlotType::Medium, GItemSlotType::Small,
                                   GItemSlotType::HolyStone};
    const char* expected[] = {c.big, c.medium, c.small, c.holyStone};
    for (int i = 0; i < 4; ++i) {
      GUIItemSlot* slot = Slot(sizes[i]);
      slot->SetInfo(item);
      EXPECT_EQ(Marks(*slot), expected[i]) << "size " << static_cast<int>(sizes[i]);
      // Several sizes expect no marks, and an empty slot would give the same empty text. The
      // visible group proves that the item is really shown.
      EXPECT_TRUE(Shown(slot->ShowGroup));
      GItemIconMgr::FreeItemIcon(slot);
    }
    // The cases reuse bag slot 1, and a worn helmet that stayed could bring a better-than-worn
    // amount into the next case, which shows a stronger helmet.
    Drop(item);
  }
  // Another player's item (UnLimit) shows no restriction, and its flags no equip mark.
  auto other = std::make_shared<GItem>();
  auto data = Data(99, 60004, 0, ItemFlags::Equipped);
  // Created directly and never given to the inventory, so the player does not own it. UnLimit is
  // set before the fill, because the fill decides the marks.
  other->Create(data);
  other->UnLimit = true;
  GUIItemSlot* big = Slot(GItemSlotType::Big);
  big->SetInfo(other);
  EXPECT_EQ(Marks(*big), "grade frame");
}

// The same Big slot is filled again and again, so each check also shows that marks of the fill
// before, such as the 5, are gone.
TEST_F(GUIItemSlotTest, TableRowsShowTheirCountAndNoGradeLabelForCurrencies) {
  GUIItemSlot* big = Slot(GItemSlotType::Big);
  GUIItemSlot* small = Slot(GItemSlotType::Small);
  // A row always counts as stackable; one of count 1 shows no number.
  ASSERT_TRUE(big->SetInfobyTableId(60001, 5));
  EXPECT_EQ(Marks(*big), "count:5 grade frame");
  EXPECT_EQ(big->GradeBG->spriteName(), "IconFrame_Immortal");
  ASSERT_TRUE(small->SetInfobyTableId(60001, 1));
  // An owned weapon has no frame in this size, as the test above shows; a table row does.
  EXPECT_EQ(Marks(*small), "frame");  // no grade label in the small size
  // Currencies and military points: a frame but no grade label.
  for (int id : {1, 10009}) {
    ASSERT_TRUE(big->SetInfobyTableId(id, 1));
    EXPECT_EQ(Marks(*big), "frame") << id;
  }
  // A non-stackable owned item of a stack of 5 shows no number.
  big->SetInfo(AddLevel(1, 60001, 1, 0, ItemFlags::None, 5));
  EXPECT_EQ(Marks(*big), "grade frame");
  // A missing row: warned, the slot emptied.
  EXPECT_FALSE(big->SetInfobyTableId(123456, 1));
  EXPECT_TRUE(m_console->Contains("DBC_Item does not contain Id : 123456"));
  // A failed fill clears both sources, the owned item and the table row, and hides the group, so
  // the slot does not go on showing the sword from the fill before.
  EXPECT_EQ(big->ItemInfo(), nullptr);
  EXPECT_EQ(big->ItemInfoByMdb(), nullptr);
  EXPECT_FALSE(Shown(big->ShowGroup));
}

TEST_F(GUIItemSlotTest, TheIconGroupFollowsTheItemKind) {
  GUIItemSlot* slot = Slot(GItemSlotType::Big);
  struct Case {
    int id;
    const char* group;
  };
  // A kind counts as shown only when its group and its icon are both visible. Spell stones and
  // other stones share HolystoneGroup, so the icon inside is what tells them apart.
  for (const Case& c : {Case{60001, "item"}, Case{60081, "card"}, Case{60082, "spell stone"}, Case{60051, "stone"}}) {
    ASSERT_TRUE(slot->SetInfobyTableId(c.id, 1));
    std::string shown;
    if (Shown(slot->ItemGroup) && Shown(slot->ItemIcon)) shown = "item";
    if (Shown(slot->CardGroup) && Shown(slot->CardIcon)) shown = "card";
    if (Shown(slot->HolystoneGroup) && Shown(slot->HolystoneIcon_Spell)) shown = "spell stone";
    if (Shown(slot->HolystoneGroup) && Shown(slot->HolystoneIcon_Holy)) shown = "stone";
    EXPECT_EQ(shown, c.group) << c.id;
  }
}

TEST_F(GUIItemSlotTest, TheBetterThanWornAmountCountsTheSoulValueOnce) {
  struct Case {
    const char* what;
    int32_t worn;       // table id worn (0: nothing)
    int32_t bag;        // table id in the bag
    int32_t bagLevel;   // its reinforcement level
    const char* shown;  // the Big slot's mark, "" for none
  };
  // The amount is the bag item's value minus the worn one's, and it is shown only when positive.
  // The first case gives 125 - 100 = 25, and level 3 gives 137 - 100 = 37. An equal sword gives 0
  // and a worse one less, so both stay without a mark.
  const std::vector<Case> cases = {
      // 100+20+5 against 80+10+10.
      {"a better sword", 60002, 60001, 0, "better:25"},
      // Level 3 adds its row's 12 physical attack.
      {"a better sword of level 3", 60002, 60001, 3, "better:37"},
      {"a worse sword", 60001, 60002, 0, ""},
      {"the sword that is worn, equal in every value", 60001, 60001, 0, ""},
      // Defence: 150 against 120.
      {"a better helmet", 60011, 60012, 0, "better:30"},
      {"a worse helmet", 60012, 60011, 0, ""},
      {"a staff against a Warrior sword (other job)", 60002, 60003, 0, ""},
      {"nothing worn", 0, 60001, 0, ""},
      {"a ring (no comparison in its slot)", 60021, 60021, 0, ""},
  };
  uint64_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With table id 0 nothing is worn and the pointer stays null, which is also what Drop receives
    // below. The running id gives each item of the table its own number.
    std::shared_ptr<GItem> worn = c.worn ? AddLevel(id++, c.worn, 10, 0, ItemFlags::Equipped) : nullptr;
    std::shared_ptr<GItem> bag = AddLevel(id++, c.bag, 11, c.bagLevel);
    GUIItemSlot* slot = Slot(GItemSlotType::Big);
    slot->SetInfo(bag);
    EXPECT_EQ(Shown(slot->Intensify) ? "better:" + slot->IntensifyText->GetText() : "", c.shown);
    GItemIconMgr::FreeItemIcon(slot);
    // The worn piece must go before the next case, or that case would be compared with it as well.
    Drop(worn);
    Drop(bag);
  }
  // The compare popup's total counts the soul value twice: 130 - 110 = 20.
  auto worn = AddLevel(50, 60002, 10, 0, ItemFlags::Equipped);
  auto bag = AddLevel(51, 60001, 11, 0);
  // The same pair of swords as in the first case, asked through the static function without a
  // slot.
  EXPECT_EQ(GUIItemSlot::BetterThanEquipped(*bag), 25);
  // Here the sums are 100+20+5+5 = 130 and 80+10+10+10 = 110. The two totals follow different
  // rules, so one cannot stand in for the other.
  EXPECT_EQ(bag->GetTotalAbility() - worn->GetTotalAbility(), 20);
}

TEST_F(GUIItemSlotTest, ATouchIsRoutedByTheSlotsState) {
  struct Case {
    const char* what;
    Type_ItemSlotState state;
    ItemFlags flags;
    bool row;              // the slot shows a table row
    bool locked;           // SetColliderStatus(false)
    const char* expected;  // "select bag" / "select store" / "action" / "click" / a box text, in order
  };
  // The modes differ in what they refuse: selling refuses a locked item, while plain selecting
  // takes it but refuses a worn one. A refused touch opens a box and still runs the click
  // callback.
  const std::vector<Case> cases = {
      {"None: the click only", Type_ItemSlotState::None, ItemFlags::None, false, false, "click"},
      {"sell mode", Type_ItemSlotState::InventorySelectSellMode, ItemFlags::None, false, false, "select bag, click"},
      {"sell mode refuses a locked item", Type_ItemSlotState::InventorySelectSellMode, ItemFlags::Protected, false,
       false, "box 잠금을 풉니다, click"},
      {"select mode takes a locked item", Type_ItemSlotState::InventorySelectMode, ItemFlags::Protected, false, false,
       "select bag, click"},
      {"select mode refuses a worn item", Type_ItemSlotState::InventorySelectMode, ItemFlags::Equipped, false, false,
       "box 장착을 풉니다, click"},
      {"store mode", Type_ItemSlotState::StoreSelectMode, ItemFlags::Store | ItemFlags::Protected, false, false,
       "select store, click"},
      {"Custom: the item action", Type_ItemSlotState::Custom, ItemFlags::None, false, false, "action, click"},
      {"a table row ignores the state", Type_ItemSlotState::Custom, ItemFlags::None, true, false, "click"},
      {"a locked slot ignores every touch", Type_ItemSlotState::Custom, ItemFlags::None, false, true, ""},
  };
  uint64_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> log;
    // The id doubles as the bag slot, so each case has a slot of its own. The items stay in the
    // bag until the test ends.
    auto item = AddLevel(id, 60012, static_cast<int32_t>(id), 0, c.flags);
    ++id;
    GUIItemSlot* slot = Slot(GItemSlotType::Big);
    if (c.row) slot->SetInfobyTableId(60012, 1);
    else slot->SetInfo(item);
    // The state comes before the callbacks, because setting None drops them. In the other order
    // the first case would lose its click.
    slot->SetState(c.state);
    slot->AddSlotAction([&log](const std::shared_ptr<GItem>&) { log.push_back("action"); });
    slot->SetClickAction([&log] { log.push_back("click"); });
    // Locked last, since a fill unlocks the slot again.
    if (c.locked) slot->SetColliderStatus(false);
    // Selections of earlier cases are still in the lists, so the sizes before the touch are kept
    // and only growth counts as a new selection.
    const size_t bag = Items().GetInventorySelects().size(), store = Items().GetStoreSelects().size();
    slot->SlotAction();
    // Selections and boxes can be seen only after the touch has returned, so they are put at the
    // front by convention. Only the order of "action" and "click" is recorded as it happens.
    if (Items().GetInventorySelects().size() > bag) log.insert(log.begin(), "select bag");
    if (Items().GetStoreSelects().size() > store) log.insert(log.begin(), "select store");
    if (!OpenBoxText().empty()) {
      log.insert(log.begin(), "box " + OpenBoxText());
      // An open box would otherwise have its text read again in the next case.
      boxes->GetOpenBox()->CloseWindow();
    }
    std::string got;
    for (const auto& e : log) got += (got.empty() ? "" : ", ") + e;
    EXPECT_EQ(got, c.expected);
    // The mark follows the selection.
    EXPECT_EQ(slot->IsSelected(), got.starts_with("select"));
    GItemIconMgr::FreeItemIcon(slot);
  }
  // State None drops every callback.
  GUIItemSlot* slot = Slot(GItemSlotType::Big);
  // The reverse of the order used in the loop: the callback is there first, so None has something
  // to drop.
  slot->SetClickAction([] {});
  slot->SetState(Type_ItemSlotState::None);
  EXPECT_FALSE(slot->m_ClickAction);
}

TEST_F(GUIItemSlotTest, TheCheckGatesNewSelectionsButNeverADeselection) {
  GUIItemSlot* slot = Slot(GItemSlotType::Big);
  slot->SetInfo(AddLevel(1, 60012, 4, 0));
  slot->SetState(Type_ItemSlotState::InventorySelectSellMode);
  bool allow = false;
  // The flag is captured by reference, so changing it below changes the gate's answer without
  // setting the check again.
  slot->SetCheckAction([&allow] { return allow; });
  slot->SlotAction();
  EXPECT_TRUE(Items().GetInventorySelects().empty());
  allow = true;
  slot->SlotAction();
  // The list holds bag slot numbers, not item ids: the item has id 1 and lies in slot 4.
  EXPECT_EQ(Items().GetInventorySelects(), std::vector<int32_t>{4});
  allow = false;
  slot->SlotAction();  // already selected: the gate lets the deselection through
  EXPECT_TRUE(Items().GetInventorySelects().empty());
  EXPECT_FALSE(slot->IsSelected());

  // An eleventh selection is refused with the notice.
  slot->SetCheckAction(nullptr);
  for (int s = 20; s < 30; ++s) {
    AddLevel(100 + s, 60012, s, 0);
    // Ten other items, in slots 20 to 29, are selected directly in the inventory, so the touched
    // slot would be number eleven.
    Items().SetInventorySelect(s);
  }
  slot->SlotAction();
  EXPECT_EQ(OpenBoxText(), "10개까지");
  EXPECT_FALSE(slot->IsSelected());
}

TEST_F(GUIItemSlotTest, AFillUnlocksTheSlotAndAnEmptyRowForgetsTheItemShownBefore) {
  GUIItemSlot* slot = Slot(GItemSlotType::Big);
  auto item = AddLevel(1, 60012, 4, 0);
  slot->SetInfo(item);
  // The lock takes over the restriction's parts: the dark image and the text label show the given
  // reason.
  slot->SetLock(true, "잠김");
  EXPECT_TRUE(Shown(slot->DarkImage));
  EXPECT_EQ(slot->LitmitText->GetText(), "잠김");
  slot->SetColliderStatus(false);
  slot->SetInfo(item);
  EXPECT_FALSE(slot->isLock);

  int actions = 0, clicks = 0;
  slot->SetState(Type_ItemSlotState::Custom);
  slot->AddSlotAction([&actions](const std::shared_ptr<GItem>&) { ++actions; });
  slot->SetClickAction([&clicks] { ++clicks; });
  slot->SetInfoMdb(nullptr, 1);
  EXPECT_EQ(slot->ItemInfo(), nullptr);
  slot->SlotAction();  // shows nothing: a touch acts on nothing
  // The sum is zero only if neither callback ran. Both counters therefore still start from zero
  // for the touch on a table row below.
  EXPECT_EQ(actions + clicks, 0);
  // A fill with a row keeps it and forgets the item.
  slot->SetInfo(item);
  slot->SetInfoMdb(DBC_Item::GetById(60001), 1);
  EXPECT_EQ(slot->ItemInfo(), nullptr);
  ASSERT_NE(slot->ItemInfoByMdb(), nullptr);
  slot->SlotAction();
  // The item action needs an owned item, so a table row skips it even in the Custom state, while
  // the click callback still runs.
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(GUIItemSlotTest, TheCharacterSlotLightsItsSetMarkForAnotherWornPieceOfItsSet) {
  auto armor = AddLevel(1, 60022, 1, 0, ItemFlags::Equipped);
  auto ring = AddLevel(2, 60021, 2, 0);
  // The Medium template carries the character slot's own type, which the cast relies on to reach
  // the set mark.
  auto* slot = dynamic_cast<GUICharSlot*>(Slot(GItemSlotType::Medium));
  ASSERT_NE(slot, nullptr);
  slot->SetInfo(ring);
  // Without a second argument the slot compares with the player's own worn items, here the armour
  // of the same set. The ring itself does not have to be worn.
  EXPECT_TRUE(Shown(slot->SetItemIcon));
  // The worn piece itself (same slot type) does not count.
  slot->SetInfo(armor);
  EXPECT_FALSE(Shown(slot->SetItemIcon));
  // Against another player's equipment.
  slot->SetInfo(ring, GUICharSlot::EquipItems{});
  EXPECT_FALSE(Shown(slot->SetItemIcon));
  // The boots are in the bag without the equipped flag; being listed in the given map is what
  // makes them count as worn.
  slot->SetInfo(ring, GUICharSlot::EquipItems{{Type_EquipSlot::Boots, AddLevel(3, 60023, 3, 0)}});
  EXPECT_TRUE(Shown(slot->SetItemIcon));
  slot->SetEmpty();
  EXPECT_FALSE(Shown(slot->SetItemIcon));
}

TEST_F(GUIItemSlotTest, TheSimplePopupShowsTheRowOfTheSlotAndClosesOnATouchOutside) {
  GUIItemSlot* slot = Slot(GItemSlotType::Small);  // opens the simple popup by itself
  slot->SetInfobyTableId(60071, 3);
  slot->SlotAction();
  Step(3);
  auto* wnd = mgr->GetUI<GUIWindowItemSimplePopup>();
  ASSERT_NE(wnd, nullptr);
  ASSERT_TRUE(wnd->IsVisible());
  GUIItemSimplePopup* popup = wnd->Popup();
  ASSERT_NE(popup, nullptr);
  // A Goods row: its name in its grade's colour, without the grade in front.
  EXPECT_EQ(popup->ItemName->GetText(), "[9D2138]주화[-]");
  EXPECT_EQ(popup->ItemComment->GetText(), "상점 주화");
  ASSERT_NE(popup->ItemIcon.Get(), nullptr);
  EXPECT_EQ(popup->ItemIcon->ItemInfoByMdb()->ID, 60071);
  // The placeholder is hidden as long as a real icon takes its place.
  EXPECT_FALSE(Shown(popup->ItemIconDummy));
  // Other rows get the grade in front, three blanks apart.
  wnd->SetInfo(60001);
  EXPECT_EQ(popup->ItemName->GetText(), "[A2FCBD]불멸[-]   [A2FCBD]별의 검[-]");
  // A missing row gives the icon back and keeps the texts.
  GUIItemSlot* icon = popup->ItemIcon.Get();
  wnd->SetInfo(999999);
  EXPECT_EQ(popup->ItemIcon.Get(), nullptr);
  EXPECT_FALSE(icon->gameObject()->activeInHierarchy());
  EXPECT_EQ(popup->ItemComment->GetText(), "별빛이 깃든 검");
  EXPECT_TRUE(wnd->IsVisible());

  // A selection inside keeps it; one outside closes it.
  wnd->SetInfo(60001);
  // Both onSelect calls pass the same arguments. What decides is the camera's selected object, so
  // it has to be set before the call.
  engine::InterfaceCamera::SetSelectedObject(popup->ItemName->gameObject());
  wnd->onSelect(nullptr, true);
  EXPECT_FALSE(mgr->IsClosed(wnd));
  engine::InterfaceCamera::SetSelectedObject(GameObject::Create("Elsewhere"));
  wnd->onSelect(nullptr, true);
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(wnd));
  EXPECT_EQ(popup->ItemIcon.Get(), nullptr);  // the close gave the icon back
}

}  // namespace
