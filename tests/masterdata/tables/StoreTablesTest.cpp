// Store tables: goods and in-app products share one id space, goods first.

#include <gmock/gmock.h>

#include "masterdata/tables/DBC_StoreProduct.h"
#include "masterdata/tables/DBC_Store_Notice.h"
#include "support/MasterData.h"

namespace {

class StoreTablesTest : public testsupport::MasterDataTest {
 protected:
  // The checks on warnings below read m_console, so logging is switched on here, before the data
  // goes in and any lookup runs.
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    InstallMasterData({"masterdata/lang.sql", "masterdata/quest_spell_reward_store.sql"});
  }
};

// Find hands back a pair of pointers of which at most one is set: a goods row wins, an in-app row
// is used only without one, and with neither the result converts to false.
TEST_F(StoreTablesTest, AnIdIsGoodsBeforeItIsAnInAppProduct) {
  const DBC_StoreProduct goods = DBC_StoreProduct::Find(100);
  ASSERT_NE(goods.goods, nullptr);
  EXPECT_EQ(goods.inapp, nullptr);
  EXPECT_EQ(goods.goods->ProductName(), "골드 상자");
  EXPECT_EQ(goods.goods->SpecialScript(), "");  // key 0: the special box stays hidden
  EXPECT_EQ(goods.goods->MileageAble, 300);

  // 200 is in both tables: it is shown and sold as goods.
  const DBC_StoreProduct both = DBC_StoreProduct::Find(200);
  ASSERT_NE(both.goods, nullptr);
  EXPECT_EQ(both.inapp, nullptr);
  EXPECT_EQ(both.goods->ProductName(), "골드 상품 200");

  const DBC_StoreProduct inapp = DBC_StoreProduct::Find(300);
  EXPECT_EQ(inapp.goods, nullptr);
  ASSERT_NE(inapp.inapp, nullptr);
  EXPECT_EQ(inapp.inapp->GoodsType, 2);
  // The in-app table does hold a row 200, so the null inapp above comes from goods taking
  // precedence, not from a missing row.
  EXPECT_EQ(DBC_Store_Inapp::GetById(200)->DetailScript(), "보너스 수정 10개");
  // Counted before 999 is looked up: falling through to the second table for 300 must log nothing.
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), 0u);

  const DBC_StoreProduct none = DBC_StoreProduct::Find(999);
  EXPECT_FALSE(none);
  EXPECT_TRUE(goods && both && inapp);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning,
                                  "DBC_Store_Inapp / DBC_Store_Goods Table does not exit Id : 999"));
}

TEST_F(StoreTablesTest, BannerBarsTakeTheRowsOfTheirPosition) {
  auto bar = [](const char* pos) {
    return DBC_Store_Notice::Select([&](const DBC_Store_Notice& r) { return r.OS == 1 && r.Notice_Pos == pos; });
  };
  // Asserted, because the next line reads element 0.
  ASSERT_EQ(bar("Left").size(), 1u);
  EXPECT_EQ(bar("Left")[0]->Script(), "신상품");
  EXPECT_EQ(bar("Right").size(), 1u);
  EXPECT_EQ(DBC_Store_Notice::RawCount(), 3);  // the "Center" row is on no bar
}

}  // namespace
