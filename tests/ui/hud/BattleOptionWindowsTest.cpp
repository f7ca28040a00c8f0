// The battle's option window and its give-up confirmation: the stage's title
// by the kind of field, and the three switches whose off marks follow the
// device settings and whose taps store them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GGameSetting.h"
#include "core/GUtil_Prefs.h"
#include "engine/GameObject.h"
#include "player/GUserDataMgr.h"
#include "support/InstantModes.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "ui/hud/GUIBFOption.h"
#include "ui/hud/GUIGiveup.h"
#include "ui/hud/GUIWindowBFOption.h"
#include "ui/hud/GUIWindowGiveUp.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// One stage of each kind of field, titled "숲" (difficulty 2, "Hard 이름"),
// and one of an unknown difficulty.
constexpr const char* kFields = R"SQL(
  INSERT INTO "Lang_ContentString_Kor" VALUES (9911, '숲');
  INSERT INTO "Lang_UIString_Kor" VALUES (9912, '{0} ({1})');
  INSERT INTO "Type_UIGameString" VALUES (81305, 'Battle_GiveUp_Stage', '', 9912, '', 'FFFFFF', 0);
  INSERT INTO "Field" ("ID", "StageTitle_Lang", "FieldType", "Difficulty") VALUES
    (70001, 9911, 1, 2), (70002, 9911, 2, 2), (70003, 9911, 3, 2), (70004, 9911, 4, 2), (70005, 9911, 5, 2),
    (70006, 9911, 6, 2), (70009, 9911, 9, 2), (70010, 9911, 2, 9);)SQL";

// The tests open the real windows on installed master data and read the parts inside them. Each
// window is closed and opened again between checks, because its content is set up on opening.
class BattleOptionWindowsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_fields.sql"},
                                   kFields);
  }
  template <class Window, class Part>
  Part* Open() {
    // ShowUI returns before the window has finished opening, so the part is fetched only once the
    // show is no longer pending. The result is null if there is no window or it has no such part.
    auto* w = mgr->ShowUI<Window>();
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    return w ? w->template GetChildWnd<Part>() : nullptr;
  }
  // Taps a child of the window at its centre.
  void TapOn(GUIWndBase* part, const char* name) {
    engine::GameObject* button = part->FindGameObjectInChildrenByName(name);
    // A failed assertion leaves only this helper; the calling test goes on to its own checks.
    ASSERT_NE(button, nullptr) << name;
    const engine::Vector3 at = button->transform()->position();
    Tap({at.x, at.y});
  }
};

TEST_F(BattleOptionWindowsTest, TheGiveUpTitleNamesTheStageAsItsKindOfFieldDoes) {
  ASSERT_TRUE(testsupport::EnterInstantCombatField(eModeType::BattleField));
  struct Case {
    int32_t field;
    const char* title;
  };
  // The last digit of these ids is the field type. Types 2, 4 and 9 put the difficulty into the
  // '{0} ({1})' text, types 3, 5 and 6 show the bare title, and type 1 shows nothing.
  const std::vector<Case> cases = {{70002, "숲 (Hard 이름)"}, {70004, "숲 (Hard 이름)"}, {70009, "숲 (Hard 이름)"},
                                   {70003, "숲"},             {70005, "숲"},             {70006, "숲"},
                                   {70001, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // The field has to be current before the window opens, because the title is filled in then.
    ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(c.field, 1));
    GUIGiveup* part = Open<GUIWindowGiveUp, GUIGiveup>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->FieldName->GetText(), c.title);
    mgr->CloseUI<GUIWindowGiveUp>(false);
    Step();
  }
  // An unknown difficulty: a warning and the title as it was.
  ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(70010, 1));
  m_console->Clear();
  GUIGiveup* part = Open<GUIWindowGiveUp, GUIGiveup>();
  EXPECT_TRUE(m_console->Contains("잘못된 FieldDifficulty입니다."));
  EXPECT_EQ(part->FieldName->GetText(), "");
}

TEST_F(BattleOptionWindowsTest, OutsideACombatFieldTheGiveUpTitleIsAnError) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  // The same field gives a full title inside a combat field, so the error text comes from the mode
  // and not from the stage.
  ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(70002, 1));
  GUIGiveup* part = Open<GUIWindowGiveUp, GUIGiveup>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->FieldName->GetText(), "[Error]");
}

TEST_F(BattleOptionWindowsTest, EachSwitchShowsItsOffMarkWhileOffAndATapStoresIt) {
  // Set before opening to show that the marks start from the stored settings rather than from the
  // prefab's state.
  GGameSetting::SetEffectSound(false);  // off before the window opens
  GUIBFOption* part = Open<GUIWindowBFOption, GUIBFOption>();
  ASSERT_NE(part, nullptr);
  ASSERT_TRUE(part->BGMMute && part->EffectMute && part->Vibe);
  // One letter for each switch in a fixed order, present while its off mark is shown. The settings
  // are written in the same way, so one expected string serves both.
  auto marks = [&] {
    return std::string(part->BGMMute->activeSelf() ? "M" : "-") + (part->EffectMute->activeSelf() ? "E" : "-") +
           (part->Vibe->activeSelf() ? "V" : "-");
  };
  auto settings = [] {
    const auto& s = GGameSetting::Current();
    return std::string(s.m_BGMSound ? "-" : "M") + (s.m_EffectSound ? "-" : "E") + (s.m_Vibe ? "-" : "V");
  };
  EXPECT_EQ(marks(), "-E-");
  struct Case {
    const char* button;
    std::string after;
  };
  // The taps build on each other from "-E-": music off gives "ME-", vibration off "MEV", effects
  // on "M-V", and the last two taps switch music and vibration on again.
  const std::vector<Case> cases = {
      {"Btn_BGM", "ME-"}, {"Btn_Vibe", "MEV"}, {"Btn_Effect", "M-V"}, {"Btn_BGM", "--V"}, {"Btn_Vibe", "---"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    TapOn(part, c.button);
    EXPECT_EQ(marks(), c.after);
    EXPECT_EQ(settings(), c.after);
  }
  // Tapped twice, vibration is on again and stored as 1; the default of -1 would show that nothing
  // had been stored.
  EXPECT_EQ(GUtil_Prefs::GetInt(GGameSetting::kVibe, -1), 1);
  EXPECT_TRUE(mgr->IsVisible<GUIWindowBFOption>());
  // The next opening reads the stored switches.
  GGameSetting::SetBGMSound(false);
  mgr->CloseUI<GUIWindowBFOption>(false);
  Step();
  part = Open<GUIWindowBFOption, GUIBFOption>();
  // Only music was switched off, behind the window's back, so the one mark shown has to come from
  // the settings read on opening.
  EXPECT_EQ(marks(), "M--");
}

}  // namespace
