#pragma once
// Fixture of the card growth tests: the card window fixture with growth rows
// of their own (every growth table emptied first), materials in the bag, and
// helpers that open a tab, pick cards, press the box and answer requests.
//
// Cards (id: rarity, level, sell gold; group):
//   2101001 Bolt_1 3,1,100   2101002 Bolt_2 3,2,200   2101009 Bolt_9 3,9,0
//   2102009 Wave_9 3,9,0     2103009 Rock_9 4,9,0     2104009 Bolt_Awake 4,9,0
//   2105008 Wind_8 3,8,50    2106001 Made_S 2,1,0     2107001 Made_G 2,1,0
// Reinforcement: rarity 3 level 1 takes 10010 x3, 10011 x2, 10012 x1 and 500
// gold; level 2 takes 10113 x1, 10011 x1, 10012 x1 and 700 gold; level 8 one of each and 800.
// Awakening: 2101009 -> 2104009 for 10130 x4 and 3000 gold; 2105008 -> 2104009.
// Synthesis: rarity 3 costs 4000 gold (rarity 4 has no row).
// Holy stones: group 2101 gives 20101 for 600 gold.
// Dark stones (item 10150): rarity 3 level 1 and 2 give 2 each, rarity 4 level 9 gives 5.
// Card making (job 1): recipe 1 special -> 2106001 (10040 x10, 1000 gold),
// recipe 2 general -> 2107001 (10040 x5, 500 gold); recipe 3 is another job's.

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "support/StepUntil.h"
#include "ui/cards/CardWindowsTest.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/cards/growth/GUICardDeck_ExtractDark.h"
#include "ui/cards/growth/GUICardDeck_ExtractHoly.h"
#include "ui/cards/growth/GUICardDeck_Generate.h"
#include "ui/widgets/GUIKavraFont.h"

namespace growthtest {

inline constexpr const char* kGrowthSql = R"SQL(
  DELETE FROM "Card_Reinforcement"; DELETE FROM "Card_Awakening"; DELETE FROM "Card_Synthesis";
  DELETE FROM "Card_HolyStoneExtraction"; DELETE FROM "Card_DarkStoneExtraction"; DELETE FROM "Card_Making";
  INSERT INTO "Card" ("ID", "CardDevName", "CardName_Lang", "GroupId", "Job", "CardRare", "CardIllust", "CardLevel",
    "SellGold") VALUES
    (2101001, 'Bolt_1', 12996001, 2101, 1, 3, 1, 1, 100), (2101002, 'Bolt_2', 12996001, 2101, 1, 3, 1, 2, 200),
    (2101009, 'Bolt_9', 12996001, 2101, 1, 3, 1, 9, 0), (2102009, 'Wave_9', 12996002, 2102, 1, 3, 1, 9, 0),
    (2103009, 'Rock_9', 12996003, 2103, 1, 4, 1, 9, 0), (2104009, 'Bolt_Awake', 12996004, 2104, 1, 4, 2, 9, 0),
    (2105008, 'Wind_8', 12996005, 2105, 1, 3, 1, 8, 50), (2106001, 'Made_S', 12996006, 2106, 1, 2, 1, 1, 0),
    (2107001, 'Made_G', 12996007, 2107, 1, 2, 1, 1, 0);
  INSERT INTO "Card_Reinforcement" VALUES (1, 3, 1, 1, 10010, 3, 10011, 2, 10012, 1, 500, 100, 0),
    (2, 3, 1, 2, 10113, 1, 10011, 1, 10012, 1, 700, 100, 0), (3, 3, 1, 8, 10010, 1, 10011, 1, 10012, 1, 800, 100, 0);
  INSERT INTO "Card_Awakening" VALUES (1, 2101009, 10130, 4, 3000, 2104009), (2, 2105008, 10130, 1, 10, 2104009);
  INSERT INTO "Card_Synthesis" VALUES (1, 3, 4000);
  INSERT INTO "Card_HolyStoneExtraction" VALUES (1, 2101, 20101, 600);
  INSERT INTO "Card_DarkStoneExtraction" VALUES (1, 3, 1, 1, 10150, 2, 0, 0, 0), (2, 3, 1, 2, 10150, 2, 0, 0, 0),
    (3, 4, 1, 9, 10150, 5, 0, 0, 0);
  INSERT INTO "Card_Making" VALUES (1, 1, 1, 2106001, 10040, 10, 1000), (2, 1, 2, 2107001, 10040, 5, 500),
    (3, 2, 1, 2101001, 10040, 1, 1);
  INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "HolystoneGroupID", "Script_Lang") VALUES
    (10113, 'Enchant_Gem', 12996101, 0, 0), (10130, 'Awaken_Stone', 12996102, 0, 0),
    (20101, 'Holy_Bolt', 12996103, 77, 12996104), (10150, 'Dark_Stone', 12996105, 0, 0);
  INSERT INTO "Lang_ContentString_Kor" VALUES (12996001, '번개'), (12996002, '파도'), (12996003, '바위'),
    (12996004, '각성 번개'), (12996005, '바람'), (12996006, '특별 제작'), (12996007, '일반 제작'),
    (12996101, '강화보석'), (12996102, '각성석'), (12996103, '번개 신석'), (12996104, '번개의 신석'),
    (12996105, '마석');
  INSERT INTO "Type_UIGameString" VALUES
    (10704, 'Card_Enchant_Buy', '', 12997001, '', 'FFFFFF', 0),
    (10705, 'Card_Enchant_ExtractDark', '', 12997002, '', 'FFFFFF', 0),
    (10719, 'Card_Enchant_ShortageGold_PopUp', '', 12997003, '', 'FFFFFF', 0),
    (10716, 'Card_Enchant_Enchant_PopUp', '', 12997004, '', 'FFFFFF', 0),
    (1000102, 'Error_InternalError', '', 12997005, '', 'FFFFFF', 0),
    (10701, 'Card_Enchant_SelectGuide', '', 12997006, '', 'FFFFFF', 0),
    (10706, 'Card_Enchant_CardLevel', '', 12997007, '', 'FFFFFF', 0),
    (10710, 'Card_Enchant_Res_Success', '', 12997008, '', 'FFFFFF', 0),
    (10711, 'Card_Enchant_Res_Fail', '', 12997009, '', 'FFFFFF', 0),
    (10308, 'Card_Awaken_Awaken_PopUp', '', 12997010, '', 'FFFFFF', 0),
    (10307, 'Card_Awaken_ShortageGold_PopUp', '', 12997011, '', 'FFFFFF', 0),
    (10207, 'Card_Multiply_Multiply_PopUp', '', 12997012, '', 'FFFFFF', 0),
    (10206, 'Card_Multiply_ShortageGold_PopUp', '', 12997013, '', 'FFFFFF', 0),
    (9000172, 'Card_CardSell_Sell_PopUp', '', 12997014, '', 'FFFFFF', 0),
    (9000173, 'Card_CardSell_TotalGold_PopUp', '', 12997015, '', 'FFFFFF', 0),
    (9000174, 'Card_CardSell_SellGuide', '', 12997016, '', 'FFFFFF', 0),
    (9000175, 'Card_CardSell_TotalGoldGuide', '', 12997017, '', 'FFFFFF', 0),
    (10413, 'Card_ExtractHoly_Extract_PopUp', '', 12997018, '', 'FFFFFF', 0),
    (9000146, 'Card_ExtractHoly_BagSlot_PopUp', '', 12997019, '', 'FFFFFF', 0),
    (10412, 'Card_ExtractHoly_ShortageGold_PopUp', '', 12997020, '', 'FFFFFF', 0),
    (9000151, 'Card_ExtractHoly_Res_SubTitle', '', 12997021, '', 'FFFFFF', 0),
    (10512, 'Card_ExtractDark_Extract_PopUp', '', 12997022, '', 'FFFFFF', 0),
    (9000163, 'Card_ExtractDark_BagSlot_PopUp', '', 12997023, '', 'FFFFFF', 0),
    (10501, 'Card_ExtractDark_SelectGuide', '', 12997024, '', 'FFFFFF', 0),
    (9000154, 'Card_CardExtractDark_TotalDark', '', 12997025, '', 'FFFFFF', 0),
    (10509, 'Card_ExtractDark_Res_BigSuccess', '', 12997026, '', 'FFFFFF', 0),
    (10511, 'Card_ExtractDark_Res_BonusExplain', '', 12997027, '', 'FFFFFF', 0),
    (10504, 'Card_ExtractDark_Res_Success', '', 12997028, '', 'FFFFFF', 0),
    (10507, 'Card_ExtractDark_Res_DarkStoneExplain', '', 12997029, '', 'FFFFFF', 0),
    (10506, 'Card_ExtractDark_Res_Count', '', 12997030, '', 'FFFFFF', 0),
    (10510, 'Card_ExtractDark_Res_BonusCount', '', 12997031, '', 'FFFFFF', 0),
    (10804, 'Card_Making_ShortageMaterial', '', 12997032, '', 'FFFFFF', 0),
    (10816, 'Card_Making_ShortageGold_PopUp', '', 12997033, '', 'FFFFFF', 0),
    (10818, 'Card_Making_InvenSlot_PopUp', '', 12997034, '', 'FFFFFF', 0),
    (10817, 'Card_Making_Making_PopUp', '', 12997035, '', 'FFFFFF', 0);
  INSERT INTO "Lang_UIString_Kor" VALUES (12997001, '재료를 살까요'), (12997002, '마석을 추출할까요'),
    (12997003, '골드 부족(강화)'), (12997004, '강화할까요'), (12997005, '내부 오류'), (12997006, '카드를 고르세요'),
    (12997007, 'Lv.{0}'), (12997008, '강화 성공'), (12997009, '강화 실패'), (12997010, '각성할까요'),
    (12997011, '골드 부족(각성)'), (12997012, '합성할까요'), (12997013, '골드 부족(합성)'), (12997014, '팔까요'),
    (12997015, '{0} 골드를 받았습니다'), (12997016, '팔 카드를 고르세요'), (12997017, '합계 {0} 골드'),
    (12997018, '신석을 추출할까요'), (12997019, '가방이 가득(신석)'), (12997020, '골드 부족(신석)'),
    (12997021, '{0}에서 추출'), (12997022, '마석을 추출할까요?'), (12997023, '가방이 가득(마석)'),
    (12997024, '마석 카드를 고르세요'), (12997025, '마석 {0}개'), (12997026, '대성공'), (12997027, '보너스 설명'),
    (12997028, '성공'), (12997029, '마석 설명'), (12997030, '{0}개 획득'), (12997031, '{0}개 + 보너스 {1}개'),
    (12997032, '재료 부족(제작)'), (12997033, '골드 부족(제작)'), (12997034, '카드 칸 부족'), (12997035, '제작할까요');
)SQL";

class GrowthTest : public cardwindowstest::CardWindowsTest {
 protected:
  std::string ExtraSql() const override { return kGrowthSql; }
  void SetUp() override {
    CardWindowsTest::SetUp();
    me.data.Gold = 100000;
    Bag(10);
  }

  // Room in the bag's consumable tab (0: full).
  static void Bag(int32_t consumableRoom) {
    GItemMgr::Get()->SetInventorySlot({}, {0, 50, 50, 50, 50, consumableRoom});
  }
  // One bag stack of an item.
  void Stack(int32_t tableId, int32_t count) {
    auto data = std::make_shared<GItemData>();
    data->ObjectId = ++m_itemIds;
    data->Slot = static_cast<int32_t>(m_itemIds);  // a bag slot of its own
    data->TableId = tableId;
    data->StackCount = count;
    GItemMgr::Get()->CreateItem(data);
  }
  // Every bag stack taken out.
  static void ClearBag() {
    GItemMgr* items = GItemMgr::Get();
    const auto all = items->GetItemList();
    for (const auto& item : all) items->Remove(item->GetObjectId());
  }
  // The card menu, the card maker and every result screen closed.
  void CloseAll() {
    mgr->CloseUI<GUICardDeck_CardEnchantResWindow>(false);
    mgr->CloseUI<GUICardDeck_CardAwakeResWindow>(false);
    mgr->CloseUI<GUICardDeck_CardSynthesisResWindow>(false);
    mgr->CloseUI<GUICardDeck_CardExtractHolyResWindow>(false);
    mgr->CloseUI<GUICardDeck_CardExtractDarkResWindow>(false);
    mgr->CloseUI<GUICardDeck_CardGenerateResWindow>(false);
    mgr->CloseUI<GUICardDeck_MainWindow>(false);
    mgr->CloseUI<GUICardDeck_GenerateNpcWindow>(false);
    Step(2);
  }
  // The card menu shown on a tab; the tab window once it is up.
  template <class Tab>
  Tab* OpenTab(GUIMenuWindow::eIndex index) {
    auto* menu = mgr->ShowUI<GUICardDeck_MainWindow>(ObjectArray{std::any(static_cast<int32_t>(index))});
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return menu->IsVisible() && mgr->IsVisible<Tab>(); }));
    Step(2);
    return mgr->GetUI<Tab>();
  }
  template <class Page, class Tab>
  Page* PageOf(Tab* tab) {
    return tab ? tab->template GetChildWnd<Page>() : nullptr;
  }
  // Picks the cards (in order) and refreshes the tab.
  template <class Tab>
  void Pick(Tab* tab, std::initializer_list<uint32_t> ids) {
    Mgr().Card_ClearSelected();
    for (uint32_t id : ids) Mgr().Card_AddSelected(id);
    tab->UpdateData();
  }
  // The open box's text, then OK or Cancel pressed.
  std::string Answer(GMessageBoxButton button) {
    const auto* box = boxes->GetOpenBox();
    if (!box) return "";
    const std::string text = box->Box().message;
    // A box with one button takes OK as its only button.
    const bool single = box->Box().type == MessageBoxType::Only_OK;
    boxes->Press(single && button == GMessageBoxButton::OK ? GMessageBoxButton::OnlyOK : button);
    return text;
  }
  static std::string Text(const engine::Ref<GUIKavraFont>& label) { return label.Get() ? label->GetText() : "?"; }
  static std::string Text(const std::vector<engine::Ref<GUIKavraFont>>& labels, size_t i) {
    return i < labels.size() ? Text(labels[i]) : "?";
  }
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  // Steps the engine in frames of `dt` until `until` holds or `limit` seconds pass; the time it took.
  float StepFor(const std::function<bool()>& until, float limit, float dt = 0.05f) {
    float t = 0;
    while (!until() && t < limit + dt / 2) {
      m_engine->StepSeconds(dt, dt);
      t += dt;
    }
    return t;
  }

 private:
  uint64_t m_itemIds = 500;
};

}  // namespace growthtest
