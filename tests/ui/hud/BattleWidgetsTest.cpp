// The small battle widgets: the clock's texts, count-down and count-up, the
// combo banner, and the pip rows of the mana frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/cards/hand/GUICardMgr.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "support/EngineTest.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "ui/hud/GUIClock.h"
#include "ui/hud/GUICombo.h"
#include "ui/hud/GUISlotEmptyOrFillBase.h"
#include "ui/hud/GUISlotEmptyOrFillMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

class BattleWidgetsTest : public testsupport::EngineTest {};

TEST_F(BattleWidgetsTest, TheClockShowsMinutesAndSecondsWithinTheHourAndNeverANegativeTime) {
  struct Case {
    int32_t millisec;
    const char* text;
  };
  // Fractions of a second are cut, not rounded, so 999 ms is still 0 s. Whole hours are dropped:
  // 3725000 ms is 1 h 2 min 5 s and shows "02: 05". A negative time shows as zero.
  const std::vector<Case> cases = {{0, "00: 00"},     {999, "00: 00"},          {75000, "01: 15"},
                                   {59999, "00: 59"}, {3725000, "02: 05"},      {3599999, "59: 59"},
                                   {-1, "00: 00"},    {-3725000, "00: 00"}};
  for (const Case& c : cases) EXPECT_EQ(GUIClock::FormatTime(c.millisec), c.text) << c.millisec;
}

TEST_F(BattleWidgetsTest, ACountDownShowsWholeSecondsLeftAndStopsAtZero) {
  engine::GameObject* obj = engine::GameObject::Create("Clock");
  obj->AddComponent<engine::Label>();
  GUIKavraFont* label = obj->AddComponent<GUIKavraFont>();
  GUIClock* clock = obj->AddComponent<GUIClock>();
  // No prefab binds the label here, so it is set by hand, before the start that already writes the
  // first text.
  clock->m_Time.Reset(label);
  // The window the clock sits in updates it every frame.
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Step(1, 0.1f);
      clock->onUpdate();
    }
  };
  clock->TimerStart(3, -0.00001f);
  // Whole seconds left are cut as well, so a hair under 3 s already shows 2. After 1.5 s some
  // 1.49999 s are left and show 1.
  EXPECT_EQ(label->m_LabelText, "00: 02");  // 2.99999 s left
  run(15);                                  // 1.5 s
  EXPECT_EQ(label->m_LabelText, "00: 01");
  run(30);  // past the limit
  EXPECT_EQ(label->m_LabelText, "00: 00");
  clock->ClockEnd();
  run(5);
  EXPECT_EQ(label->m_LabelText, "00: 00");  // the last text stays
}

TEST_F(BattleWidgetsTest, ACountUpStartedAgainRestartsOnlyWhenAskedToReset) {
  engine::GameObject* obj = engine::GameObject::Create("Clock");
  // No label is bound this time; the clock counts without one and the test reads m_ShowTime.
  GUIClock* clock = obj->AddComponent<GUIClock>();
  auto run = [&](float seconds) {
    // The half added before the cast rounds to the nearest frame count. A product such as 2.3 x 10
    // can fall just below 23 in floating point, and the cast alone would lose a frame.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
      Step(1, 0.1f);
      clock->onUpdate();
    }
  };
  clock->ClockStart(10, false);
  EXPECT_FLOAT_EQ(clock->m_ShowTime, 10);
  run(2.3f);
  // 12.3 s are counted, but the shown time moves in whole seconds.
  EXPECT_FLOAT_EQ(clock->m_ShowTime, 12);
  clock->ClockStart(50, false);  // already counting: ignored
  EXPECT_FLOAT_EQ(clock->m_ShowTime, 12);
  run(1.3f);
  // The ignored start left the count alone: 10 + 2.3 + 1.3 = 13.6, shown as 13.
  EXPECT_FLOAT_EQ(clock->m_ShowTime, 13);
  clock->ClockStart(3, true);  // restarted from the given second
  EXPECT_FLOAT_EQ(clock->m_ShowTime, 3);
  run(1.3f);
  EXPECT_FLOAT_EQ(clock->m_ShowTime, 4);
  clock->ClockEnd();
  clock->ClockStart(30, false);  // an ended clock starts again
  EXPECT_FLOAT_EQ(clock->m_ShowTime, 30);
}

// The banner over the hand, with the combo rows of school 2 (counts 1 and 2).
class ComboBannerTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/quest_spell_reward_store.sql"});
    engine::GameObject* root = engine::GameObject::Create("Combo");
    // Depth 7 is the resting depth that the banner has to return to after each showing.
    root->AddComponent<engine::Panel>()->SetDepth(7);
    count = engine::GameObject::Create("Count", root->transform())->AddComponent<engine::Label>();
    text = engine::GameObject::Create("Text", root->transform())->AddComponent<engine::Label>();
    // Added last, when the panel and both labels exist. The banner starts hidden, and the labels
    // are bound by hand in place of a prefab.
    combo = root->AddComponent<GUICombo>();
    combo->m_Combo_number.Reset(count);
    combo->m_text_number1.Reset(text);
  }
  GUICombo* combo = nullptr;
  engine::Label* count = nullptr;
  engine::Label* text = nullptr;
};

TEST_F(ComboBannerTest, TheBannerShowsTheComboRowOfTheHandsSchoolAndCountThenFadesAway) {
  EXPECT_FALSE(combo->gameObject()->activeSelf());  // hidden until a combo
  struct Case {
    int32_t school, combo;
    const char* effect;
  };
  // School 3 and a count of 3 have no combo row: the banner still appears with its number, only
  // the effect text is empty. That also proves that the text of the case before is cleared.
  const std::vector<Case> cases = {{2, 2, "불꽃 연계 2"}, {2, 1, "불꽃 연계 1"}, {3, 2, ""}, {2, 3, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.school * 10 + c.combo);
    // The school is not an argument of ShowCombo; it comes from the card manager, so both values
    // have to be set there before the call.
    GUICardMgr::Get()->UseComplateSchoolID = c.school;
    GUICardMgr::Get()->UseComboCount = c.combo;
    combo->ShowCombo(c.combo);
    EXPECT_TRUE(combo->gameObject()->activeSelf());
    EXPECT_EQ(count->text(), std::to_string(c.combo));
    EXPECT_EQ(text->text(), c.effect);
    EXPECT_EQ(combo->m_BasePanel->depth(), GUICombo::kShownDepth);
    // Two seconds above the hand, then back to its depth and faded out.
    m_engine->StepSeconds(2.1f, 0.05f);
    EXPECT_EQ(combo->m_BasePanel->depth(), 7);
    // 2.7 s after the showing the fade has ended and hidden the object, so the next case starts
    // from a hidden banner again.
    m_engine->StepSeconds(0.6f, 0.05f);
    EXPECT_FALSE(combo->gameObject()->activeSelf());
  }
}

class PipRowTest : public testsupport::EngineTest {
 protected:
  // A row of ten pips, each with a fill and an empty picture, both hidden.
  void Make(bool reverse) {
    engine::GameObject* root = engine::GameObject::Create("Row");
    std::vector<engine::Ref<GUISlotEmptyOrFillBase>> pips;
    for (int i = 0; i < 10; ++i) {
      engine::GameObject* obj = engine::GameObject::Create("Pip" + std::to_string(i));
      obj->transform()->SetParent(root->transform(), false);
      auto* pip = obj->AddComponent<GUISlotEmptyOrFillBase>();
      for (auto* slot : {&pip->SprFill, &pip->SprEmpty}) {
        engine::GameObject* pic = engine::GameObject::Create("Pic");
        pic->transform()->SetParent(obj->transform(), false);
        // Both pictures start hidden so that a pip the row never touches reads as '.' and can be
        // told from one set to empty.
        pic->SetActive(false);
        slot->Reset(pic->AddComponent<engine::Sprite>());
      }
      pips.emplace_back(pip);
    }
    row = root->AddComponent<GUISlotEmptyOrFillMgr>();
    // The order in this list is the pip index that the row counts by.
    row->Data = pips;
    row->m_IsReverse = reverse;
  }
  // Per pip: F filled, o empty picture shown, . nothing shown.
  std::string State() const {
    std::string s;
    for (const auto& ref : row->Data) {
      const GUISlotEmptyOrFillBase* pip = ref.Get();
      const bool empty = pip->SprEmpty->gameObject()->activeSelf();
      // The fill wins: a pip counts as empty only if it is not filled and its empty picture is
      // shown.
      s += pip->IsFilled() ? 'F' : (empty ? 'o' : '.');
    }
    return s;
  }
  GUISlotEmptyOrFillMgr* row = nullptr;
};

TEST_F(PipRowTest, PipIndexArithmetic) {
  struct Case {
    const char* name;
    bool reverse;
    int32_t amount, curMax, fixedMax;
    std::string initial;
    std::vector<std::pair<int32_t, std::string>> updates;  // new amount, state after
  };
  // Amounts beyond the pips in use are clipped: 13 fills all ten, and 12 or 10 changes nothing.
  // With a current maximum of 6 the last four pips stay blank, and -2 looks like 0. A fixed size
  // of 6 leaves four pips unused, so 9 fills only six. The reversed row fills from its last pip.
  const std::vector<Case> cases = {
      {"above the row", false, 13, 20, 10, "FFFFFFFFFF", {{12, "FFFFFFFFFF"}, {10, "FFFFFFFFFF"}, {7, "FFFFFFFooo"}}},
      {"below the maximum", false, 3, 6, 10, "FFFooo....", {{5, "FFFFFo...."}, {0, "oooooo...."}, {-2, "oooooo...."}}},
      {"the same count", false, 4, 10, 10, "FFFFoooooo", {{4, "FFFFoooooo"}}},
      {"reverse", true, 2, 10, 10, "........FF", {{3, ".......FFF"}, {1, "........oF"}}},
      {"a shorter fixed size", false, 5, 10, 6, "FFFFFo....", {{9, "FFFFFF...."}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make(c.reverse);
    row->Initialize(c.amount, c.curMax, c.fixedMax);
    // The row keeps the amount as given, 13 or -2 included, and clips only what the pips show.
    EXPECT_EQ(row->Amount(), c.amount);
    EXPECT_EQ(State(), c.initial);
    for (const auto& [amount, state] : c.updates) {
      // Each update starts from the state that the one before it left, so the order of the entries
      // matters.
      row->UpdateData(amount, 0);
      EXPECT_EQ(row->Amount(), amount);
      EXPECT_EQ(State(), state) << "to " << amount;
    }
  }
}

TEST_F(PipRowTest, WithoutARegenerationIntervalTheFillingEffectPlaysAtSpeedOne) {
  EnableLog();
  Make(false);
  // Neither 1 nor 0.25, so both later values must have been written by SetRegenTime.
  row->m_TickTime = 3;
  // A value of 1 makes the row ask the player's own avatar for the interval; with no avatar it
  // logs this and falls back to 1.
  row->SetRegenTime(1);  // no own avatar: no interval
  EXPECT_FLOAT_EQ(row->m_TickTime, 1.0f);
  EXPECT_TRUE(m_console->Contains("TickTime.... Avatar does not have"));
  row->SetRegenTime(0.25f);  // any other value is taken as it is
  EXPECT_FLOAT_EQ(row->m_TickTime, 0.25f);
}

}  // namespace
