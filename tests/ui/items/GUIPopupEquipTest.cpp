// The item information popup in its left and right shells: the title, the
// base block by item kind (comparison with the worn piece, reinforcement
// gauge, level and job limits, holy-stone option, stack), the protect toggle
// for bag items, the option column and the back key.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/tables/DBC_Item_Reinforcement.h"
#include "net/protocol/GItemData.h"
#include "player/items/GItemMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/items/GUIPopupEquip.h"
#include "ui/items/GUIPopupItemBaseInfo.h"
#include "ui/items/GUIPopupOptionText.h"
#include "ui/items/GUIPopupProtect.h"
#include "ui/items/GUIWndItemPopup.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

class GUIPopupEquipTest : public itemtest::ItemWindowsTest {
 protected:
  // Opens the item in a shell and answers its popup part.
  GUIPopupEquip* Open(const std::shared_ptr<GItem>& item, Type_ItemPopup side = Type_ItemPopup::Right) {
    bar = dynamic_cast<GUIPopupButtonCtrl*>(GItemPopupMgr::Get()->ShowItemPopup(side, item, {}));
    if (bar) bar->SetInfo(GUIPopupButtonCtrl::Type_PopupButton::Default, item);
    Step(3);
    GUIWndItemPopupShell* shell = side == Type_ItemPopup::Left
                                      ? static_cast<GUIWndItemPopupShell*>(mgr->GetUI<GUIWndItemLeftPopup>())
                                      : mgr->GetUI<GUIWndItemRightPopup>();
    EXPECT_NE(shell, nullptr);
    return shell ? shell->Holder().GetPopup() : nullptr;
  }
  static std::string Text(const engine::Ref<GUIKavraFont>& l) { return Shown(l) ? l->GetText() : "-"; }
  // The three ability rows: value and comparison.
  static std::string Abilities(const GUIPopupItemBaseInfo& b) {
    return Text(b.PhysicValue) + " " + Text(b.PhysicArrowValue) + ", " + Text(b.MagicValue) + " " +
           Text(b.MagicArrowValue) + ", " + Text(b.SoulValue) + " " + Text(b.SoulArrowValue);
  }
  static std::shared_ptr<GItem> AddLevel(uint64_t id, int32_t table, int32_t slot, int32_t level, int32_t exp = 0,
                                         ItemFlags flags = ItemFlags::None) {
    auto data = Data(id, table, slot, flags);
    data->Level = level;
    data->Exp = exp;
    Items().CreateItem(data);
    return Items().FindItem(id);
  }
  GUIPopupButtonCtrl* bar = nullptr;
};

TEST_F(GUIPopupEquipTest, TheWornPieceIsComparedWithTheOneInTheBagButNotWithItself) {
  auto worn = Add(1, 60012, 1, ItemFlags::Equipped);  // defence 150
  auto bag = Add(2, 60011, 2);                        // defence 120
  GUIPopupEquip* popup = Open(worn, Type_ItemPopup::Left);
  ASSERT_NE(popup, nullptr);
  const GUIPopupItemBaseInfo& base = *popup->BaseInfo;
  EXPECT_EQ(popup->TitleName->GetText(), "장착 아이템 정보");
  EXPECT_EQ(Text(base.PhysicTitle), "물리 방어");
  EXPECT_EQ(Abilities(base), "150 -, 0 -, 0 -");
  ASSERT_NE(popup->GetItemSlot(), nullptr);
  EXPECT_EQ(popup->GetItemSlot()->ItemInfo(), worn);
  EXPECT_EQ(bar, popup->GetButtonCtrl());

  popup = Open(bag);
  const GUIPopupItemBaseInfo& other = *popup->BaseInfo;
  EXPECT_EQ(popup->TitleName->GetText(), "아이템 정보");
  EXPECT_EQ(Abilities(other), "120 ▼30, 0 =0, 0 =0");
  EXPECT_EQ(Text(other.StateJobType), "공용");
  EXPECT_FALSE(Shown(other.StateJobType_Red));
  EXPECT_TRUE(Shown(popup->Protect));
  EXPECT_FALSE(Shown(other.LevelInfo));
  // A stored item: no protect toggle.
  popup = Open(Add(3, 60011, 1, ItemFlags::Store), Type_ItemPopup::Left);
  EXPECT_FALSE(Shown(popup->Protect));
}

TEST_F(GUIPopupEquipTest, TheReinforcementGaugeIsFullAtTheTopAndHiddenWithoutExperience) {
  struct Case {
    int32_t level, exp;
    bool gauge;
    int width;
    const char* percent;
  } cases[] = {{30, 0, true, 215, "100%"}, {5, 0, false, 0, "0%"},
               // Level 3 asks 200: half of it, more than all of it (clamped), and
               // level 4, which has no row, so no requirement to measure against.
               // (an empty gauge keeps the widget's least width, 2)
               {3, 100, true, 107, "50%"}, {3, 300, true, 215, "100%"}, {4, 50, true, 2, "0%"}};
  uint64_t id = 0;
  for (const Case& c : cases) {
    ++id;
    GUIPopupEquip* popup = Open(AddLevel(id, 60001, static_cast<int32_t>(id), c.level, c.exp));
    const GUIPopupItemBaseInfo& base = *popup->BaseInfo;
    EXPECT_EQ(Text(base.ReinforceLevel), "강화 " + std::to_string(c.level) + "/30");
    EXPECT_EQ(Shown(base.RinforceExpGauge), c.gauge) << c.level;
    if (c.gauge) { EXPECT_EQ(base.RinforceExpGauge->width(), c.width); }
    EXPECT_EQ(Text(base.ReinforceGaugeText), c.percent);
  }
  // A share of the next level, clamped; nothing without a requirement.
  auto part = AddLevel(++id, 60001, 9, 1, 100);
  if (part->ItemExtTable && part->ItemExtTable->RequireEXP > 0) {
    const float expected = std::min(1.0f, 100.0f / static_cast<float>(part->ItemExtTable->RequireEXP));
    EXPECT_FLOAT_EQ(GUIPopupItemBaseInfo::GaugeRatio(*part), expected);
  }
  part->ItemExtTable = nullptr;
  EXPECT_EQ(GUIPopupItemBaseInfo::GaugeRatio(*part), 0.0f);
}

TEST_F(GUIPopupEquipTest, ItemsWithoutAttackOrDefenceShowTheirLimitsStoneOptionAndStack) {
  // A ring: the level state with the equip-level text and the job limit.
  GUIPopupEquip* popup = Open(Add(1, 60021, 1));
  const GUIPopupItemBaseInfo& base = *popup->BaseInfo;
  EXPECT_FALSE(Shown(base.StateInfo));
  EXPECT_TRUE(Shown(base.LevelInfo));
  EXPECT_FALSE(Shown(base.AbilityInfo));
  EXPECT_EQ(Text(base.LevelLimit), "[ff0000]Lv.12 장착");  // a player of level 10
  EXPECT_EQ(Text(base.LevelJobType), "공용");
  EXPECT_FALSE(Shown(base.HolyStone));

  // A potion above the player's level, then the same seen in another's view.
  auto potion = Add(2, 60041, 2, ItemFlags::None, 7);
  popup = Open(potion);
  EXPECT_EQ(Text(base.LevelLimit), "[ff0000]레벨 15 이상");
  EXPECT_EQ(Text(base.StackCount), "7");
  potion->UnLimit = true;
  popup = Open(potion);
  EXPECT_EQ(Text(base.LevelLimit), "[ffffff]레벨 15 이상");

  // A holy stone shows its option; a warrior's sword names its job.
  popup = Open(Add(3, 60051, 3));
  EXPECT_TRUE(Shown(base.HolyStone));
  popup = Open(Add(4, 60003, 4));  // a magician's staff, for a warrior
  EXPECT_TRUE(Shown(base.StateJobType_Red));
  EXPECT_FALSE(Shown(base.StateJobType));
}

TEST_F(GUIPopupEquipTest, ThePopupFollowsTheItemAndTheBackKeyClosesItsShell) {
  auto sword = Add(1, 60001, 1);
  GUIPopupEquip* popup = Open(sword);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(bar->TextCenter->GetText(), "장착");
  EXPECT_FALSE(popup->OptionText->sampleObject.empty());  // the option column's lines
  // Worn now: the store refreshes the popup, title and equip button follow.
  sword->ItemData->Flags = ItemFlags::Equipped;
  Items().RefreshUI();
  EXPECT_EQ(popup->TitleName->GetText(), "장착 아이템 정보");
  EXPECT_EQ(bar->TextCenter->GetText(), "해제");

  auto* shell = mgr->GetUI<GUIWndItemRightPopup>();
  GUIItemSlot* icon = popup->GetItemSlot();
  EXPECT_TRUE(shell->onBack());
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(shell));
  EXPECT_EQ(popup->GetItemSlot(), nullptr);
  EXPECT_FALSE(icon->gameObject()->activeInHierarchy());
  EXPECT_TRUE(popup->OptionText->sampleObject.empty());

  // Destroyed (a mode's end does it): the popup goes back with its window's
  // own template, once.
  m_console->Clear();
  mgr->CloseUI(shell, true);
  Step(2);
  EXPECT_FALSE(m_console->Contains("isn't alloced by GUIPoolMgr"));
}

}  // namespace
