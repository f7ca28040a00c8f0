// The item information popups: reopening per side, one registration with the
// item store's refresh, refreshes of the visible popups and the hide.

#include "ui/widgets/itemslot/GItemPopupMgr.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/PlayerTest.h"
#include "ui/items/GUIPopupItemBaseInfo.h"
#include "ui/items/GUIWndItemPopup.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/widgets/GUIKavraFont.h"
#include "player/items/GItem.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/items/GUIPopupEquip.h"
#include "ui/widgets/itemslot/GItemPopup.h"

namespace {

class GItemPopupMgrTest : public itemtest::ItemWindowsTest {
 protected:
  static GItemPopupMgr& Popups() { return *GItemPopupMgr::Get(); }
  template <class Shell>
  Shell* Visible() {
    Step(3);
    auto* shell = mgr->GetUI<Shell>();
    return shell && shell->IsVisible() ? shell : nullptr;
  }
  // The stack count the shell's popup shows.
  static std::string StackShown(GUIWndItemPopupShell& shell) {
    GUIPopupEquip* popup = shell.Holder().GetPopup();
    return popup && popup->BaseInfo.Get() ? popup->BaseInfo->StackCount->GetText() : "";
  }
};

TEST_F(GItemPopupMgrTest, EachSideReopensAndItemChangesRefreshTheVisiblePopupsOnce) {
  auto sword = Add(1, 60001, 1);
  auto stack = Add(2, 60061, 2, ItemFlags::None, 3);
  EXPECT_EQ(Popups().ShowItemPopup(Type_ItemPopup::Right, nullptr, {}), nullptr);
  Items().RefreshUI();  // nothing registered yet
  EXPECT_EQ(mgr->GetUI<GUIWndItemRightPopup>(), nullptr);

  // The right shell at a given position, then again at the default one.
  auto* bar = dynamic_cast<GUIPopupButtonCtrl*>(Popups().ShowItemPopup(Type_ItemPopup::Right, sword, {100, 0, 0}));
  auto* right = Visible<GUIWndItemRightPopup>();
  ASSERT_NE(right, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(right->Holder().GetPopup()->GetButtonCtrl(), bar);
  EXPECT_EQ(right->Holder().GetPopup()->transform()->localPosition(), engine::Vector3(100, 0, 0));
  Popups().ShowItemPopup(Type_ItemPopup::Right, stack, {0, 0, 0});
  right = Visible<GUIWndItemRightPopup>();
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->Holder().GetPopup()->transform()->localPosition(), engine::Vector3(366, -36, 0));
  EXPECT_EQ(right->Holder().GetPrevItem(), stack);
  EXPECT_EQ(StackShown(*right), "3");
  EXPECT_EQ(Popups().ShowItemPopup(Type_ItemPopup::Both, sword, {}), nullptr);
  Popups().ShowItemPopup(Type_ItemPopup::Left, sword, {0, 0, 0});
  auto* left = Visible<GUIWndItemLeftPopup>();
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->Holder().GetPopup()->transform()->localPosition(), engine::Vector3(-229, -41, 0));

  // The stack changes: the visible popup shows it again.
  stack->ItemData->StackCount = 5;
  Items().RefreshUI();
  EXPECT_EQ(StackShown(*right), "5");

  // The left window closed by the back key: the hide closes only the right
  // one and keeps the left remembered; nothing refreshes any more.
  EXPECT_TRUE(left->onBack());
  Step(2);
  Popups().HideItemPopup();
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(right));
  EXPECT_TRUE(Popups().m_LeftPopup);
  EXPECT_FALSE(Popups().m_RightPopup);
  stack->ItemData->StackCount = 7;
  Items().RefreshUI();
  EXPECT_EQ(StackShown(*right), "5");
}

// An information part that tells which items it was given and what it closed.
struct RecordingPopup : GUIPopupEquip {
  void SetInfo(const std::shared_ptr<GItem>& item) override {
    GUIPopupEquip::SetInfo(item);
    shown.push_back(item->GetObjectId());
  }
  void ClosePopup() override { ++closed; }
  std::vector<uint64_t> shown;
  int closed = 0;
};

class GItemPopupTest : public playertest::PlayerTest {};

TEST_F(GItemPopupTest, TheHolderShowsTheItemOnItsPartAndShowsTheLastItemAgainOnARefresh) {
  auto sword = Add(1, 61001, 1);
  GItemPopup holder;
  EXPECT_EQ(holder.Show(sword), nullptr);  // no part yet
  holder.UpdatePopup();

  auto* popup = engine::GameObject::Create("Popup")->AddComponent<RecordingPopup>();
  auto* bar = engine::GameObject::Create("ButtonCtrl")->AddComponent<GUIPopupButtonCtrl>();
  bar->transform()->SetParent(popup->transform(), false);
  popup->ButtonCtrl.Reset(bar);
  holder.SetPopup(popup, {-229, -41, 0});
  EXPECT_EQ(popup->transform()->localPosition(), engine::Vector3(-229, -41, 0));
  holder.SetActive(false);
  EXPECT_FALSE(holder.GetActive());

  EXPECT_EQ(holder.Show(sword), bar);
  EXPECT_TRUE(holder.GetActive());
  EXPECT_EQ(popup->GetItem(), sword);
  // The item changed: the part shows it again and the bar follows it.
  sword->ItemData->StackCount = 4;
  holder.UpdatePopup();
  EXPECT_EQ(popup->shown, (std::vector<uint64_t>{1, 1}));
  EXPECT_EQ(bar->GetItem(), sword);
  holder.ClosePopup();
  EXPECT_EQ(popup->closed, 1);
}

}  // namespace
