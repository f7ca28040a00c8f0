// The stat detail window: the pages' rows and their two-decimal values, the
// computed critical row, paging round the ends, and the plain-grid variant's
// differences.

#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "ui/items/GUIEquipmentStatDetail.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

namespace {

using S = Type_UIGameString;

class GUIEquipmentStatDetailTest : public itemtest::ItemWindowsTest {
 protected:
  // The rows the list shows, "title value", in order.
  static std::vector<std::string> Rows(const GUIEquipmentStatDetail& d) {
    std::vector<std::pair<float, std::string>> rows;
    for (GUIUserOption* o : d.m_DetailStatScrollView->gameObject()->GetComponentsInChildren<GUIUserOption>(false))
      if (!o->Title->GetText().empty())
        rows.emplace_back(o->transform()->position().y, o->Title->GetText() + " " + o->Value->GetText());
    std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }
};

TEST_F(GUIEquipmentStatDetailTest, TheMainPageSumsItsValuesAndPagesWrapAround) {
  player.Level = 5;  // the Warrior's level row: critical 2.0 and 1.0
  player.Strength = 30;
  player.PhysicAp = 100;
  player.MagicAp = 20;
  player.SoulAp = 7;
  player.PhysicAccuracy = 3.456f;
  player.HpMax = 1500;
  auto* wnd = Show<GUIWindowStatDetail>();
  ASSERT_NE(wnd, nullptr);
  GUIEquipmentStatDetail* detail = wnd->Detail();
  ASSERT_NE(detail, nullptr);
  Step(3);
  EXPECT_EQ(detail->transform()->localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(detail->m_Tap, GDetailTap::Maintance);
  EXPECT_EQ(detail->TitleBar->GetText(), "주 능력");
  EXPECT_EQ(detail->Str->GetText(), "30");
  const std::vector<std::string> rows = Rows(*detail);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0], "공격력 123.50");  // soul attack at half weight
  EXPECT_EQ(rows[2], "치명 3.00");      // nothing worn: the level row alone
  EXPECT_EQ(rows[3].substr(rows[3].rfind(' ') + 1), "3.46");
  EXPECT_EQ(rows[5].substr(rows[5].rfind(' ') + 1), "1500.00");

  detail->SwitchMenuLeft();
  EXPECT_EQ(detail->m_Tap, GDetailTap::Support);
  EXPECT_EQ(detail->TitleBar->GetText(), "보조 능력");
  EXPECT_EQ(detail->m_StatDataValue.size(), 2u);
  detail->SwitchMenuRight();
  EXPECT_EQ(detail->m_Tap, GDetailTap::Maintance);
  // SetTap shows a page without keeping it; a refresh returns to the kept one.
  detail->SetTap(static_cast<int>(GDetailTap::Amplify));
  EXPECT_EQ(detail->m_StatDataValue.size(), 3u);
  wnd->RefreshUI();
  EXPECT_EQ(detail->m_StatDataValue.size(), 7u);
  // A worn piece adds its critical values.
  Add(1, 60001, 1, ItemFlags::Equipped);
  wnd->RefreshUI();
  EXPECT_FLOAT_EQ(detail->m_StatDataValue[2], 3.0f);  // the sword has no critical values
  EXPECT_TRUE(wnd->onBack());
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(wnd));

  // Opened at a position, the page goes there.
  wnd = Opened(mgr->OpenUI<GUIWindowStatDetail>([](GUIWindowStatDetail& w) { w.Begin(engine::Vector3(120, -40, 0)); }));
  Step(3);
  EXPECT_EQ(wnd->Detail()->transform()->localPosition(), engine::Vector3(120, -40, 0));
}

TEST_F(GUIEquipmentStatDetailTest, ThePlainGridCountsSoulInFullAndAddsHolyAndDark) {
  GPlayerData d;
  d.PhysicAp = 100;
  d.SoulAp = 7;
  const auto main = GUserOption::Rows(0, d, 2, 1);
  EXPECT_FLOAT_EQ(main[0].second, 107.0f);
  const auto critical = GUserOption::Rows(3, d, 2, 1);
  EXPECT_EQ(critical[0], (GUIEquipmentStatDetail::Row{S::CharMenu_UserInfo_PhysicCritical, 2.0f}));
  EXPECT_EQ(GUserOption::Rows(5, d, 0, 0).size(), 5u);
  EXPECT_EQ(GUserOption::Rows(6, d, 0, 0).back().first, S::CharMenu_UserInfo_ResistDark);
}

}  // namespace
