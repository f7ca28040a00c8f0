// The character window: the content by its PrefabName parameter, the tab
// marks, switching and reshowing contents, and the back key.

#include <gtest/gtest.h>

#include "core/ObjectArray.h"
#include "ui/items/GUIEquipment.h"
#include "ui/items/GUIStoreHouse.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/social/rank/GUIWindowMilitaryRank.h"

namespace {

class GUIWndCharacterFlagTest : public itemtest::ItemWindowsTest {
 protected:
  void SetUp() override {
    ItemWindowsTest::SetUp();
  }

  GUIWndCharacterFlag* Open(PrefabName content) { return Show<GUIWndCharacterFlag>({content}); }
  // The selected tab: "equipment", "rank", "store", or "" with none.
  static std::string Marked(const GUICharacterFlag& f) {
    std::string out;
    if (Shown(f.EquipmentButton_A)) out += "equipment";
    if (Shown(f.RankButton_A)) out += "rank";
    if (Shown(f.StoreButton_A)) out += "store";
    EXPECT_NE(Shown(f.EquipmentButton), Shown(f.EquipmentButton_A));
    EXPECT_NE(Shown(f.StoreButton), Shown(f.StoreButton_A));
    return out;
  }
};

TEST_F(GUIWndCharacterFlagTest, TheParameterChoosesTheContentAndItsTab) {
  GUIWndCharacterFlag* wnd = Open(PrefabName::Char_StoreHouse);
  ASSERT_NE(wnd, nullptr);
  ASSERT_NE(wnd->Flag(), nullptr);
  Step(3);
  EXPECT_EQ(Marked(*wnd->Flag()), "store");
  auto* store = mgr->GetUI<GUIWndStore>();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->IsVisible());
  EXPECT_EQ(wnd->PrevWnd(), store);
  EXPECT_FALSE(mgr->IsVisible<GUIWndEquipment>());  // no equipment page

  // The equipment tab: the storage closes first.
  wnd->Flag()->Equip();
  Step(3);
  EXPECT_TRUE(mgr->IsClosed(store));
  EXPECT_EQ(Marked(*wnd->Flag()), "equipment");
  auto* equipment = mgr->GetUI<GUIWndEquipment>();
  ASSERT_NE(equipment, nullptr);
  EXPECT_TRUE(equipment->IsVisible());
  EXPECT_EQ(wnd->PrevWnd(), equipment);
  // The same tab again closes and shows that content again, on its weapon tab.
  equipment->m_Equipment->Avatar();
  wnd->Flag()->Equip();
  Step(3);
  EXPECT_TRUE(equipment->IsVisible());
  EXPECT_EQ(equipment->m_Equipment->m_ContentType, ContentsType::WeaponMenu);
  // A content outside the table: none shown, the marks stay.
  mgr->ShowUI(wnd, {}, ObjectArray{PrefabName::Popup_ItemSimple});
  Step(3);
  EXPECT_TRUE(mgr->IsClosed(equipment));
  EXPECT_EQ(Marked(*wnd->Flag()), "equipment");
  EXPECT_EQ(wnd->PrevWnd(), nullptr);
  EXPECT_EQ(mgr->GetUI<GUIWindowMilitaryRank>(), nullptr);  // the military rank page was never asked for
  EXPECT_FALSE(mgr->IsVisible<GUIWindowMilitaryRank>());

  // The back key closes the window and what it shows.
  wnd->Flag()->Store();
  Step(3);
  EXPECT_TRUE(wnd->onBack());
  Step(3);
  EXPECT_TRUE(mgr->IsClosed(wnd));
  EXPECT_TRUE(mgr->IsClosed(store));
}

TEST_F(GUIWndCharacterFlagTest, TheRankTabShowsTheMilitaryRankWindowAndAnotherTabClosesIt) {
  GUIWndCharacterFlag* wnd = Open(PrefabName::Char_MilitaryRank);
  ASSERT_NE(wnd, nullptr);
  ASSERT_NE(wnd->Flag(), nullptr);
  Step(3);
  EXPECT_EQ(Marked(*wnd->Flag()), "rank");
  EXPECT_TRUE(mgr->IsVisible<GUIWindowMilitaryRank>());
  EXPECT_EQ(wnd->PrevWnd(), nullptr);  // a window of its own, not a sub-window
  wnd->Flag()->Store();
  Step(3);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowMilitaryRank>());
  EXPECT_EQ(Marked(*wnd->Flag()), "store");
}

}  // namespace
