// The stage title banners and the boss banner as the title service and the
// boss steps open them: labels and effects per field type, the banner closing
// itself when its tween ends, the boss banner blocking touch while shown.

#include <gtest/gtest.h>

#include <string>

#include "core/GSeams.h"
#include "engine/widgets/TweenAlpha.h"
#include "startup/GStageName.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/stage/title/GUIStageBossName.h"
#include "ui/stage/title/GUIStageName_Line1.h"
#include "ui/stage/title/GUIStageName_Line2.h"
#include "ui/stage/title/GUIStageName_Line3.h"
#include "ui/stage/title/GUIWindowStageBossName.h"
#include "ui/stage/title/GUIWindowStageName_Line1.h"
#include "ui/stage/title/GUIWindowStageName_Line2.h"
#include "ui/stage/title/GUIWindowStageName_Line3.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/bind/GUIStageWindows.h"
#include "ui/bind/GUIStartupWindows.h"

namespace {

// Boss 2902 takes its name from text 9102 and its subtitle from 9103. Only the boss banner test
// reads these rows; its other id, 777, has no row here, which gives that test its lookup miss.
constexpr const char* kSql = R"SQL(
  INSERT INTO "Monster" ("ID", "DevName", "MonName_Lang", "SubName_Lang", "MonsterType", "Icon") VALUES
    (2902, 'Golem', 9102, 9103, 3, 'mob_golem');
  INSERT INTO "Lang_ContentString_Kor" VALUES (9102, '바위 거인'), (9103, '폐허의 수호자');
)SQL";

class StageTitlesTest : public testsupport::UITest {
 protected:
  // The base set-up runs first, then the tables, then the two bindings. The tests call through
  // GStartupWindows and GStageWindows, so without the bindings their requests would not reach the
  // real GUI implementations.
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql"},
                                   kSql);
    GStartupWindows::Bind(std::make_shared<GUIStartupWindows>());
    GStageWindows::Bind(std::make_shared<GUIStageWindows>());
    // Each effect prefab is cut down to a bare root object carrying the effect's name, enough for
    // a banner to hold an effect without real art.
    for (const char* fx : {"EF_UI_Battle_Boss", "EF_UI_Battle_Stage_Info_Front_03", "EF_UI_Battle_Stage_Info_Back_03"})
      Put(std::string("UI3dRes/") + fx + ".prefab", std::string(R"({"root": {"name": ")") + fx + R"("}})");
  }
  // Steps frames until the window is no longer waiting to show. With no window the condition holds
  // at once and null comes back, so callers assert on the result before using it.
  template <class W>
  W* Shown() {
    W* w = mgr->GetUI<W>();
    StepUntil([&] { return !w || !mgr->IsShowPending(w); }, 5);
    return w;
  }
  // An unset label reads "?", which keeps it apart from a label that is present but empty, as the
  // unknown boss case expects.
  static std::string Text(const engine::Ref<GUIKavraFont>& f) { return f.Get() ? f.Get()->GetText() : "?"; }
};

TEST_F(StageTitlesTest, ATrainingTitleShowsItsTwoLinesWithTheTrainingEffectsAndClosesWhenItsTweenEnds) {
  // Field type 4 with two filled lines leads to the two-line banner.
  GStageName::Get()->Begin(4, "훈련", "3단계", "");
  auto* window = Shown<GUIWindowStageName_Line2>();
  ASSERT_NE(window, nullptr);
  auto* banner = window->GetChildWnd<GUIStageName_Line2>();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(Text(banner->ModeName), "훈련");
  EXPECT_EQ(Text(banner->FieldName), "3단계");
  ASSERT_NE(banner->m_Effect, nullptr);
  ASSERT_NE(banner->m_EffectBack, nullptr);
  // One effect in front and one behind, both registered with the effect manager; the same list
  // must be empty again after the close.
  EXPECT_EQ(GUIFxMgr::Get()->List().size(), 2u);
  EXPECT_FLOAT_EQ(banner->m_Tween.Get()->duration, GUIStageNameBase::kDuration);
  // 30 frames of 0.1 s make 3.0 s. Nothing here asks for a close, so the tween's end alone must
  // hide the window, drop the effects and reset the current title to None.
  Step(30, 0.1f);  // past 2.8 s
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(banner->m_Effect, nullptr);
  EXPECT_EQ(GStageName::Get()->GetCurTitle(), eStageTitle::None);
  EXPECT_TRUE(GUIFxMgr::Get()->List().empty());
}

TEST_F(StageTitlesTest, EachTitleKindOpensItsOwnBannerWithItsLinesAndClosesOnlyThatOne) {
  GStartupWindows& windows = GStartupWindows::Get();
  // These calls go straight to the window binding, without GStageName, so the kind in the first
  // field picks the banner.
  windows.ShowStageTitle({eStageTitle::OneLine, 1, "마을", "", ""});
  auto* one = Shown<GUIWindowStageName_Line1>();
  ASSERT_NE(one, nullptr);
  ASSERT_NE(one->GetChildWnd<GUIStageName_Line1>(), nullptr);
  EXPECT_EQ(Text(one->GetChildWnd<GUIStageName_Line1>()->Label), "마을");
  windows.ShowStageTitle({eStageTitle::ThreeLines, 3, "레이드", "바위 거인", "폐허의 수호자"});
  auto* three = Shown<GUIWindowStageName_Line3>();
  ASSERT_NE(three, nullptr);
  const GUIStageName_Line3* raid = three->GetChildWnd<GUIStageName_Line3>();
  ASSERT_NE(raid, nullptr);
  EXPECT_EQ(Text(raid->ModeName) + "/" + Text(raid->FieldName) + "/" + Text(raid->SubName),
            "레이드/바위 거인/폐허의 수호자");
  // Both banners are open at this point. Closing the later one first and finding the other still
  // visible shows that the close goes by kind.
  windows.CloseStageTitle(eStageTitle::ThreeLines);
  EXPECT_FALSE(three->IsVisible());
  EXPECT_TRUE(one->IsVisible());
  windows.CloseStageTitle(eStageTitle::OneLine);
  EXPECT_FALSE(one->IsVisible());
  windows.ShowStageTitle({});  // no kind: no banner
  Step(3);
  // The two-line banner was not requested in this test, so a null window means the empty request
  // did not create one either.
  EXPECT_EQ(mgr->GetUI<GUIWindowStageName_Line2>(), nullptr);
}

TEST_F(StageTitlesTest, TheBossBannerBlocksTouchWhileShownAndRunsItsEffectEvenWithoutABossRow) {
  struct Case {
    const char* what;
    int32_t boss;
    float duration;
    // True when the boss has a table row: both texts are then filled and nothing is logged. For
    // 777 both labels stay empty and the console holds the not-found line, yet the effect and the
    // touch block still run.
    bool named;
  };
  const Case cases[] = {{"a boss of the table", 2902, 1.5f, true},
                        {"an unknown boss", 777, 1.5f, false},
                        {"no duration", 2902, 0.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rounds share one console. Left uncleared, the message from the unknown boss would still
    // be found in the third round, which expects none.
    m_console->Clear();
    GStageWindows::Get().ShowBossName({.bossId = c.boss, .duration = c.duration});
    auto* window = Shown<GUIWindowStageBossName>();
    ASSERT_NE(window, nullptr);
    GUIStageBossName* banner = window->Banner();
    ASSERT_NE(banner, nullptr);
    GUIBlockTouchEventWindow* blocker = mgr->GetUI<GUIBlockTouchEventWindow>();
    // The blocker may still be waiting to show when the banner is already up, so either state
    // counts.
    EXPECT_TRUE(blocker && (blocker->IsVisible() || mgr->IsShowPending(blocker)));
    EXPECT_NE(banner->m_Fx, nullptr);
    // The requested duration reaches the tween unchanged, 0 included.
    EXPECT_FLOAT_EQ(banner->Tween.Get()->duration, c.duration);
    EXPECT_EQ(Text(banner->NameText), c.named ? "바위 거인" : "");
    EXPECT_EQ(Text(banner->SubText), c.named ? "폐허의 수호자" : "");
    EXPECT_EQ(m_console->Contains("[StageBossName]Boss not found DB."), !c.named);
    // No frame is stepped after this call, so the effect and the touch block must be gone by the
    // time it returns; the next round opens the same window again.
    mgr->CloseUI<GUIWindowStageBossName>(false);
    EXPECT_EQ(banner->m_Fx, nullptr);
    EXPECT_FALSE(mgr->IsVisible<GUIBlockTouchEventWindow>());
    EXPECT_TRUE(GUIFxMgr::Get()->List().empty());
  }
}

}  // namespace
