// The item information popups: reopening per side, one registration with the
// item store's refresh, refreshes of the visible popups and the hide.

#include "ui/widgets/GItemPopupMgr.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/PlayerTest.h"
#include "player/items/GItem.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/items/GUIPopupEquip.h"
#include "ui/widgets/GItemPopup.h"

namespace {

class GItemPopupMgrTest : public playertest::PlayerTest, public GItemWindowsSeam {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    GSeams::Bind(GSeams::Borrow<GItemWindowsSeam>(*this));
  }
  static const char* Side(int32_t side) { return side == 0 ? "left" : "right"; }
  void OpenItemPopup(int32_t side, const engine::Vector3& pos) override {
    calls.push_back(std::string("open ") + Side(side) + " " + std::to_string(int(pos.x)));
    visible[side] = true;
  }
  engine::Component* ShowItemInPopup(int32_t side, const std::shared_ptr<GItem>& item) override {
    shownItem[side] = item;
    calls.push_back(std::string("show ") + Side(side) + " " + std::to_string(item->GetObjectId()));
    return nullptr;
  }
  bool IsItemPopupVisible(int32_t side) override { return visible[side]; }
  void CloseItemPopup(int32_t side) override {
    calls.push_back(std::string("close ") + Side(side));
    visible[side] = false;
  }
  void UpdateItemPopup(int32_t side) override {
    calls.push_back(std::string("update ") + Side(side) + " stack " +
                    std::to_string(shownItem[side]->GetStackCount()));
  }
  static GItemPopupMgr& Popups() { return *GItemPopupMgr::Get(); }

  std::vector<std::string> calls;
  bool visible[2] = {false, false};
  std::shared_ptr<GItem> shownItem[2];
};

TEST_F(GItemPopupMgrTest, EachSideReopensAndItemChangesRefreshTheVisiblePopupsOnce) {
  auto sword = Add(1, 61001, 1);
  auto potion = Add(2, 61009, 2, ItemFlags::None, 3);
  EXPECT_EQ(Popups().ShowItemPopup(Type_ItemPopup::Right, nullptr, {}), nullptr);
  EXPECT_TRUE(calls.empty());
  Items().RefreshUI();  // nothing registered yet
  EXPECT_TRUE(calls.empty());

  Popups().ShowItemPopup(Type_ItemPopup::Right, sword, {10, 0, 0});
  Popups().ShowItemPopup(Type_ItemPopup::Right, potion, {20, 0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"open right 10", "show right 1", "close right", "open right 20",
                                             "show right 2"}));
  EXPECT_EQ(Popups().ShowItemPopup(Type_ItemPopup::Both, sword, {}), nullptr);
  Popups().ShowItemPopup(Type_ItemPopup::Left, sword, {0, 0, 0});
  calls.clear();

  // The potion's stack changes: each visible popup refreshes once with its item.
  potion->ItemData->StackCount = 5;
  Items().RefreshUI();
  EXPECT_EQ(calls, (std::vector<std::string>{"update left stack 1", "update right stack 5"}));

  // The left window closed by the back key: the hide closes only the right
  // one and keeps the left remembered; nothing refreshes any more.
  visible[0] = false;
  calls.clear();
  Popups().HideItemPopup();
  EXPECT_EQ(calls, (std::vector<std::string>{"close right"}));
  EXPECT_TRUE(Popups().m_LeftPopup);
  EXPECT_FALSE(Popups().m_RightPopup);
  visible[1] = true;
  calls.clear();
  Items().RefreshUI();
  EXPECT_TRUE(calls.empty());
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
