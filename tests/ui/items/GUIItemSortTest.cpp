// The item sort menu: the choices of each kind of list, the start on the
// choice kept for the list's position (also when re-read from the device),
// the first choice for one the kind does not offer, completion only for the
// player's choices, and the storage halves sorting through their menus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/GLog.h"
#include "masterdata/store/GLocalSortMgr.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "player/items/GStoreInfo.h"
#include "ui/cards/GUISlotForSlider.h"
#include "ui/items/GUIItemSort.h"
#include "ui/items/GUIStoreHouse.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using S = Type_UIGameString;

class GUIItemSortTest : public itemtest::ItemWindowsTest {
 protected:
  void SetUp() override {
    ItemWindowsTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Sorter", mgr->RootVisible()->transform());
    sorter = go->AddComponent<GUIItemSort>();
    engine::GameObject* main = mgr->AllocRecycleUI("Com_SortButton", go);
    ASSERT_NE(main, nullptr);
    main->GetComponent<GUISlotForSlider>()->Parent.Reset(sorter);
    sorter->m_MainBtn.Reset(main->GetComponent<GUISlotForSlider>());
  }
  void Open(ContentsType kind, GLocalSortType position) {
    sorter->Initialize(&items, kind, position, [this] { ++completions; });
    sorter->UpdateSort(&items);
  }
  S Current() const { return static_cast<S>(GUISlotForSlider::ToInt(sorter->m_MainBtn->Data)); }
  // The player picks the choice at that index in the popup.
  void Pick(size_t index) { sorter->UpdateData(sorter->GetObjectList().at(index), true); }
  std::vector<int32_t> TableIds() const {
    std::vector<int32_t> out;
    for (const auto& item : items) out.push_back(item->GetTableId());
    return out;
  }

  GUIItemSort* sorter = nullptr;
  std::vector<std::shared_ptr<GItem>> items;
  int completions = 0;
};

TEST_F(GUIItemSortTest, EachKindOffersItsChoicesEndingWithTheGradeAndBasicSorts) {
  const std::vector<S> tail = {S::Sort_BTN_SortGradeLow, S::Sort_BTN_SortGradeHigh, S::Sort_BTN_SortBasic};
  auto with = [&](std::vector<S> head) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const struct {
    ContentsType kind;
    std::vector<S> choices;
  } cases[] = {
      {ContentsType::Avatar, with({S::Sort_BTN_SortParts})},
      {ContentsType::HolyStone, with({S::Sort_BTN_Name})},
      {ContentsType::WeaponMenu, with({S::Sort_BTN_SortAttackLow, S::Sort_BTN_SortAttackHigh})},
      {ContentsType::DefenceMenu,
       with({S::Sort_BTN_SortParts, S::Sort_BTN_SortDiffenceLow, S::Sort_BTN_SortDiffenceHigh})},
      {ContentsType::AccessoryMenu, with({S::Sort_BTN_SortParts})},
      {ContentsType::Consumeable, with({S::Sort_BTN_SortMaterial, S::Sort_BTN_SortUsable})},
      {ContentsType::Store, with({S::Sort_BTN_SortParts})},
      {ContentsType::Equipment, {}},
      {ContentsType::Material, {}},
      {ContentsType::Inventory, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.kind));
    Open(c.kind, GLocalSortType::Msn);
    std::vector<S> shown;
    for (const auto& choice : sorter->GetObjectList()) shown.push_back(static_cast<S>(GUISlotForSlider::ToInt(choice)));
    EXPECT_EQ(shown, c.choices);
  }
  // The holy stones log their notice every time their choices are built.
  GLog::Get()->AddType(eGLog::Pellan);
  m_console->Clear();
  auto notices = [&] {
    size_t n = 0;
    for (const auto& line : m_console->lines())
      if (line.text.find("!!!!!!!!!!!!!!! Not Exist SortType !!!!!!!!!!!!!!!!!!") != std::string::npos) ++n;
    return n;
  };
  Open(ContentsType::HolyStone, GLocalSortType::Forge_Carving_Holystone);
  EXPECT_EQ(notices(), 2u);  // the menu's own list and the slider's rebuild of it
  sorter->CustomUpdate();
  EXPECT_EQ(notices(), 3u);
}

TEST_F(GUIItemSortTest, AListStartsOnTheChoiceKeptForItsPositionAndOnlyThePlayersChoicesComplete) {
  items = {Add(1, 60002, 1), Add(2, 60004, 2), Add(3, 60001, 3)};  // Warrior swords of rarities 1, 6, 5
  // Nothing kept yet: the basic sort, the last of the kind's choices.
  Open(ContentsType::WeaponMenu, GLocalSortType::Equip_Weapon);
  EXPECT_EQ(Current(), S::Sort_BTN_SortBasic);
  EXPECT_EQ(completions, 0);

  // The player picks the grade sort from high: sorted, kept, the owner told.
  Pick(3);
  EXPECT_EQ(Current(), S::Sort_BTN_SortGradeHigh);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(TableIds(), (std::vector<int32_t>{60004, 60001, 60002}));
  EXPECT_EQ(GLocalSortMgr::Get()->GetTypeInfo(GLocalSortType::Equip_Weapon), S::Sort_BTN_SortGradeHigh);

  // A new list of the same position, with the choice read back from the device: the same sort, no completion.
  GLocalSortMgr::Get()->Load();
  items = {Add(5, 60002, 5), Add(6, 60001, 6)};
  Open(ContentsType::WeaponMenu, GLocalSortType::Equip_Weapon);
  EXPECT_EQ(Current(), S::Sort_BTN_SortGradeHigh);
  EXPECT_EQ(TableIds(), (std::vector<int32_t>{60001, 60002}));
  EXPECT_EQ(completions, 1);

  // A kept choice the kind does not offer starts on the kind's first choice.
  GLocalSortMgr::Get()->SetTypeInfo(GLocalSortType::Equip_Armor, S::Sort_BTN_Name);
  Open(ContentsType::DefenceMenu, GLocalSortType::Equip_Armor);
  EXPECT_EQ(Current(), S::Sort_BTN_SortParts);

  // A kind without choices: the button says so, the position keeps 0 and the list stays as it is.
  items = {Add(7, 60004, 7), Add(8, 60002, 8)};
  Open(ContentsType::Inventory, GLocalSortType::None);
  EXPECT_EQ(sorter->m_MainBtn->m_GFonts[0]->GetText(), "Invailable Value in This Slot");
  EXPECT_EQ(static_cast<int32_t>(GLocalSortMgr::Get()->GetTypeInfo(GLocalSortType::None)), 0);
  EXPECT_EQ(TableIds(), (std::vector<int32_t>{60004, 60002}));

  // A first sort given by its owner: taken without completion.
  sorter->SetFirstData(&items, S::Sort_BTN_SortGradeLow, ContentsType::WeaponMenu);
  EXPECT_EQ(Current(), S::Sort_BTN_SortGradeLow);
  EXPECT_EQ(TableIds(), (std::vector<int32_t>{60002, 60004}));
  EXPECT_EQ(sorter->GetObjectList().size(), 5u);
  EXPECT_EQ(completions, 1);
}

TEST_F(GUIItemSortTest, TheStorageHalvesSortThroughTheirMenusByTheirOwnPositions) {
  SetTabMaxima({0, 5, 5, 5, 5, 5});
  GStoreInfo::Get()->SetStoreMaxSlot(32);
  Add(1, 60002, 1);
  Add(2, 60004, 2);
  Add(3, 60012, 3, ItemFlags::Store);
  Add(4, 60004, 4, ItemFlags::Store);
  GLocalSortMgr::Get()->SetTypeInfo(GLocalSortType::Store, S::Sort_BTN_SortGradeLow);
  auto* wnd = Show<GUIWndStore>();
  ASSERT_NE(wnd, nullptr);
  GUIStoreHouse* page = wnd->GetChildWnd<GUIStoreHouse>();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->Bag->Sorter);
  ASSERT_TRUE(page->Store->Sorter);
  EXPECT_EQ(page->Store->Sorter->m_SortPosition, GLocalSortType::Store);
  EXPECT_EQ(static_cast<S>(GUISlotForSlider::ToInt(page->Store->Sorter->m_MainBtn->Data)), S::Sort_BTN_SortGradeLow);
  ASSERT_EQ(page->Store->m_Item.size(), 2u);
  EXPECT_EQ(page->Store->m_Item.front()->GetTableId(), 60012);

  // The bag's weapon tab: a choice sorts the bag and is kept for the weapon position only.
  GUIItemSort* bagSort = page->Bag->Sorter.Get();
  EXPECT_EQ(bagSort->m_SortPosition, GLocalSortType::Equip_Weapon);
  bagSort->UpdateData(bagSort->GetObjectList().at(3), true);  // grade, high first
  ASSERT_EQ(page->Bag->m_Item.size(), 2u);
  EXPECT_EQ(page->Bag->m_Item.front()->GetTableId(), 60004);
  EXPECT_EQ(GLocalSortMgr::Get()->GetTypeInfo(GLocalSortType::Equip_Weapon), S::Sort_BTN_SortGradeHigh);
  EXPECT_EQ(GLocalSortMgr::Get()->GetTypeInfo(GLocalSortType::Store), S::Sort_BTN_SortGradeLow);
}

}  // namespace
