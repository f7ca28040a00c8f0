// Reinforcement over the fixture's Warrior weapons of grade 4 (100 experience
// a level, none at level 4, no row for level 7, gold 10 x the level per
// material): experience sums and the cap, the preview's level walk, the gold
// boundary, the rarity warning, the answers and the back key.

#include <gtest/gtest.h>

#include "net/protocol/ErrorCode.h"
#include "ui/forge/GUIForge.h"
#include "ui/forge/ForgeWindowsTest.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIWndItemPopup.h"

namespace {

using forgetest::ItemPtr;

class ReinforceTest : public forgetest::ForgeWindowsTest {
 protected:
  void SetUp() override {
    ForgeWindowsTest::SetUp();
    ASSERT_NE(OpenForge(0), nullptr);
    page = Reinforce();
    ASSERT_NE(page, nullptr);
    info = page->ReinforceInfoPanel.Get();
    ASSERT_NE(info, nullptr);
  }
  // Chooses the main item and taps the materials in order.
  void Choose(const ItemPtr& main, const std::vector<ItemPtr>& materials) {
    page->OnSlotClick(main);
    Step(2);
    for (const ItemPtr& m : materials) ASSERT_TRUE(Tap(page->ItemScrollView.Get(), m));
  }

  GUIReinforce* page = nullptr;
  GUIReinforceInfo* info = nullptr;
};

// Material experience (the row's MaterialEXP, the material's own experience
// and the AccumulationEXP of its level) and the cap of 30 x 100.
TEST_F(ReinforceTest, MaterialsAddTheirExperienceUntilTheCapRefusesTheNext) {
  struct Case {
    const char* name;
    int32_t level, exp;               // of the main item
    std::vector<std::pair<int32_t, int32_t>> materials;  // table id and level (experience 10 each)
    int32_t itemExp, materialExp;
    size_t selected;                  // the selections the cap let through
  };
  const Case cases[] = {
      // 50 + 10 + 5 (level 1) and 120 + 10 (grade 5 has no row at level 2)
      {"two kinds of material", 3, 40, {{63001, 1}, {63002, 2}}, 340, 195, 2},
      // 2950 + 65 passes the cap with the last one let in; the next is refused
      {"at the cap", 29, 50, {{63001, 1}, {63001, 1}}, 2950, 65, 1},
      {"just below the cap", 29, 0, {{63001, 1}, {63001, 1}, {63001, 1}}, 2900, 130, 2},
      // 2935 + 65 reaches 3000 exactly: full, the next is refused
      {"exactly at the cap", 29, 35, {{63001, 1}, {63001, 1}}, 2935, 65, 1},
  };
  uint64_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page->OnResetBtnEvt();
    ++id;
    auto main = Item(id, 63001, static_cast<int32_t>(id), c.level, c.exp);
    std::vector<ItemPtr> materials;
    for (const auto& [table, level] : c.materials) {
      ++id;
      materials.push_back(Item(id, table, static_cast<int32_t>(id), level, 10));
    }
    page->OnSlotClick(main);
    Step(2);
    for (const ItemPtr& m : materials) ASSERT_TRUE(Tap(page->ItemScrollView.Get(), m));
    EXPECT_EQ(info->GetCurrentItemExp(), c.itemExp);
    EXPECT_EQ(info->GetCurrentSelectItemsExp(), c.materialExp);
    EXPECT_EQ(Selected().size(), c.selected);
    const bool refused = c.selected < materials.size();
    EXPECT_EQ(OpenBoxText(), refused ? "경험치가 가득 찹니다" : "");
    if (refused) {
      Answer(true);
      // Deselecting stays possible at the cap.
      ASSERT_TRUE(Tap(page->ItemScrollView.Get(), materials.front()));
      EXPECT_EQ(Selected().size(), c.selected - 1);
    }
    for (const ItemPtr& m : materials) Drop(m);
    Drop(main);
  }
}

// The walk spends each level's experience; a level of 0 is passed for free,
// a missing row caps the preview at the level before it, level 30 ends it.
TEST_F(ReinforceTest, ThePreviewWalksTheLevelsAndShowsThatLevelsStatsAndGold) {
  struct Case {
    const char* name;
    int32_t level, exp, materials;  // materials of 55 experience each
    int32_t reached, gold;
  };
  const Case cases[] = {
      {"not enough for a level", 1, 0, 1, 1, 10},
      {"one level", 2, 90, 1, 3, 30},
      {"through the free level 4", 3, 60, 1, 5, 50},
      {"the gap before level 7 caps it", 5, 90, 3, 6, 180},
      {"beyond the gap", 28, 0, 2, 29, 580},
      {"up to the last level", 29, 90, 1, 30, 300},
  };
  uint64_t id = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page->OnResetBtnEvt();
    ++id;
    auto main = Item(id, 63001, static_cast<int32_t>(id), c.level, c.exp);
    std::vector<ItemPtr> materials;
    for (int i = 0; i < c.materials; ++i) {
      ++id;
      materials.push_back(Item(id, 63001, static_cast<int32_t>(id), 1, 0));
    }
    Choose(main, materials);
    EXPECT_EQ(info->PreviewLevel(), c.reached);
    EXPECT_EQ(info->PreviewGold(), c.gold);
    EXPECT_EQ(Text(info->TotalAmount), std::to_string(c.gold));
    for (const ItemPtr& m : materials) Drop(m);
    Drop(main);
  }
  // The stats before and after: base 100 attack plus the row's 2 x level.
  page->OnResetBtnEvt();
  auto main = Item(++id, 63001, 300, 3, 60);
  Choose(main, {Item(++id, 63001, 301, 1, 0)});
  EXPECT_EQ(Text(info->ItemInfo1_OriginValue), "106");
  EXPECT_EQ(Text(info->ItemInfo1_NextValue), "110");
  EXPECT_EQ(Text(info->ItemInfo1_IntervalValue), "+4");
  EXPECT_EQ(GUIForge::CalcResultArrow(7, 10), "-3");
  EXPECT_EQ(GUIForge::CalcResultArrow(10, 10), "=0");
}

TEST_F(ReinforceTest, ConfirmChecksMaterialGoldAndRarityBeforeSending) {
  auto main = Item(1, 63001, 11, 2, 0);
  auto plain = Item(2, 63001, 12, 1, 0);
  auto rarer = Item(3, 63002, 13, 1, 0);
  page->OnSlotClick(main);
  Step(2);
  info->OnConfirm();
  EXPECT_EQ(OpenBoxText(), "재료를 고르세요");
  Answer(true);

  // The cost of one material at the preview's level 2 is 20 gold.
  ASSERT_TRUE(Tap(page->ItemScrollView.Get(), plain));
  struct Gold {
    int64_t gold;
    bool sent;
  };
  for (const Gold& g : {Gold{19, false}, Gold{20, true}}) {
    SCOPED_TRACE(g.gold);
    player.Gold = g.gold;
    TakeRequests();
    info->OnConfirm();
    if (g.sent) {
      EXPECT_EQ(OpenBoxText(), "");
      EXPECT_EQ(TakeRequests(),
                std::vector<std::string>{R"(ITEM_UPGRADE_LEVEL_1 {"ItemSlot":11,"Material":[12],"IsUpgrade":false})"});
    } else {
      EXPECT_EQ(OpenBoxText(), "강화 골드 부족");
      Answer(false);
      EXPECT_TRUE(TakeRequests().empty());
    }
  }

  // A rarer material asks first; cancelling sends nothing.
  player.Gold = 1000;
  ASSERT_TRUE(Tap(page->ItemScrollView.Get(), rarer));
  TakeRequests();
  info->OnConfirm();
  EXPECT_EQ(OpenBoxText(), "더 귀한 재료입니다");
  Answer(false);
  EXPECT_TRUE(TakeRequests().empty());
  info->OnConfirm();
  Answer(true);
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{R"(ITEM_UPGRADE_LEVEL_1 {"ItemSlot":11,"Material":[12,13],"IsUpgrade":false})"});
}

TEST_F(ReinforceTest, ALevelThirtyItemIsLockedUntilAMainItemIsChosen) {
  auto full = Item(1, 63001, 11, 30, 0);
  auto main = Item(2, 63001, 12, 5, 0);
  page->OnResetBtnEvt();
  Step(2);
  GUIContentSlot* row = Row<GUIContentSlot>(page->ItemScrollView.Get(), full);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isLock);
  page->OnSlotClick(main);
  Step(2);
  row = Row<GUIContentSlot>(page->ItemScrollView.Get(), full);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->isLock);
  EXPECT_EQ(Row<GUIContentSlot>(page->ItemScrollView.Get(), main), nullptr);  // the main item leaves the list
  ASSERT_TRUE(Tap(page->ItemScrollView.Get(), full));
  EXPECT_EQ(Selected(), std::vector<int32_t>{11});
}

TEST_F(ReinforceTest, RefusedAnswersResetThePageWithTheirText) {
  struct Case {
    int32_t code;
    const char* text;
  };
  const Case cases[] = {{static_cast<int32_t>(ErrorCode::ItemNotFound), "ERROR - 강화_존재하지않는아이템입니다."},
                        {1102, "Reinforce Error"},
                        {static_cast<int32_t>(ErrorCode::NotEnoughGold), ""}};
  auto main = Item(1, 63001, 11, 2, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    page->OnSlotClick(main);
    Step(2);
    ASSERT_EQ(page->GetMainItem(), main);
    GUIForge::RecvReinforce(c.code);
    EXPECT_EQ(OpenBoxText(), c.text);
    if (*c.text) Answer(true);
    EXPECT_EQ(page->GetMainItem(), nullptr);
    EXPECT_EQ(page->GetCurrentMode(), GForgeMode::None);
  }
}

// A success that arrives after the page started over has no main item to
// show the result of: no result screen, the page stays at its list.
TEST_F(ReinforceTest, ASuccessAfterThePageStartedOverOpensNoResult) {
  auto main = Item(1, 63001, 11, 2, 0);
  page->OnSlotClick(main);
  Step(2);
  ASSERT_EQ(page->GetMainItem(), main);
  page->OnResetBtnEvt();
  Step(2);
  ASSERT_EQ(page->GetMainItem(), nullptr);
  GUIForge::RecvReinforce(static_cast<int32_t>(ErrorCode::Success));
  StepSeconds(1.0f);
  EXPECT_EQ(Result(), nullptr);
  EXPECT_EQ(OpenBoxText(), "");
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::None);
  EXPECT_NE(Row<GUIContentSlot>(page->ItemScrollView.Get(), main), nullptr);
}

TEST_F(ReinforceTest, BackReturnsToItemChoiceThenClosesThePageAndTheForge) {
  auto main = Item(1, 63001, 11, 2, 0);
  page->OnSlotClick(main);
  Step(2);
  auto* forge = mgr->GetUI<GUIWindowForge>();
  EXPECT_FALSE(forge->onBack());
  EXPECT_EQ(page->GetMainItem(), nullptr);
  EXPECT_TRUE(forge->IsVisible());
  EXPECT_TRUE(forge->onBack());
  Step(3);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowForge>());
  EXPECT_FALSE(mgr->IsVisible<GUIWindowReinforce>());
}


// The forge and its reinforcement page as a player touches them: every button
// and list row takes a touch at its own place, a row opens the item popup
// (the session's first popup), whose button makes it the main item; a second
// row becomes its material and the confirm button sends the reinforcement.
TEST_F(ReinforceTest, EveryControlTakesATouchAtItsPlaceAndTouchesAloneSendTheReinforcement) {
  auto main = Item(1, 63001, 11, 2, 0);
  auto material = Item(2, 63001, 12, 1, 0);
  page->OnResetBtnEvt();
  Step(2);
  auto* forge = mgr->GetUI<GUIWindowForge>();
  ASSERT_NE(forge, nullptr);
  auto object = [](engine::GameObject* root, const std::string& name) {
    std::function<engine::GameObject*(engine::Transform*)> find = [&](engine::Transform* t) -> engine::GameObject* {
      if (t->gameObject()->GetName() == name && t->gameObject()->activeInHierarchy()) return t->gameObject();
      for (int i = 0; i < t->childCount(); ++i)
        if (engine::GameObject* go = find(t->GetChild(i))) return go;
      return nullptr;
    };
    return find(root->transform());
  };
  auto screen = [](const engine::GameObject* go) {
    const engine::Vector3 p = go->transform()->position();
    return engine::Vector2{p.x + 640, p.y + 360};
  };
  auto takes = [&](engine::GameObject* go) {
    engine::InterfaceHit hit;
    return engine::InterfaceCamera::Raycast(screen(go), hit) && hit.object && hit.object->transform()->IsChildOf(go->transform());
  };
  auto touch = [&](engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    engine::Input::InjectTouchDown(0, screen(go));
    Step();
    engine::Input::InjectTouchUp(0, screen(go));
    Step(3);
  };
  for (const char* name : {"Tab_ReinforceButton", "Tab_PromotionButton", "Tab_CarvingButton", "Tab_ExtractButton"}) {
    SCOPED_TRACE(name);
    engine::GameObject* go = object(forge->gameObject(), name);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(takes(go));
  }
  engine::GameObject* pageRoot = page->gameObject();
  for (const char* name : {"Button_Weapon", "Button_Armor", "Main", "Button_Reset", "Button_Confirm"}) {
    SCOPED_TRACE(name);
    engine::GameObject* go = object(pageRoot, name);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(takes(go));
  }
  GUIContentSlot* mainRow = Row<GUIContentSlot>(page->ItemScrollView.Get(), main);
  GUIContentSlot* materialRow = Row<GUIContentSlot>(page->ItemScrollView.Get(), material);
  ASSERT_NE(mainRow, nullptr);
  ASSERT_NE(materialRow, nullptr);
  EXPECT_TRUE(takes(mainRow->gameObject()));
  EXPECT_TRUE(takes(materialRow->gameObject()));

  touch(mainRow->gameObject());
  auto* popup = mgr->GetUI<GUIWndItemRightPopup>();
  ASSERT_TRUE(popup && popup->IsVisible()) << "the row's popup";
  EXPECT_EQ(GUIForge::m_Reinforce.Get(), page);  // the popup keeps the page it was opened for
  touch(object(popup->gameObject(), "ButtonCenter"));
  EXPECT_EQ(page->GetMainItem(), main);
  materialRow = Row<GUIContentSlot>(page->ItemScrollView.Get(), material);
  ASSERT_NE(materialRow, nullptr);
  touch(materialRow->gameObject());
  EXPECT_EQ(Selected(), std::vector<int32_t>{12});
  player.Gold = 1000;
  TakeRequests();
  touch(object(pageRoot, "Button_Confirm"));
  EXPECT_EQ(OpenBoxText(), "");
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{R"(ITEM_UPGRADE_LEVEL_1 {"ItemSlot":11,"Material":[12],"IsUpgrade":false})"});
}

}  // namespace
