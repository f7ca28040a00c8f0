// The blessing window: only the avatar's auras of type BlessingBuff are
// listed, each with its spell's name, description and the time left; a
// blessing whose time runs out is listed again until the server takes it
// away; closing clears the open-field buff badge, even with an empty list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/auras/GAuraCtrl.h"
#include "core/GTimeScheduler.h"
#include "net/protocol/records/CombatMessages.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/badges/INewMarkNotify.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/hud/bless/GUIBlessBuff_Slot.h"
#include "ui/hud/bless/GUIBlessInfoWindow.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

// Drives the blessing window through the UI manager, with a small master data set and the local
// avatar's aura controller behind it. A test puts auras on the avatar, opens the window and reads
// the labels and rows back. The scheduler's clock is set by hand, so a blessing can end without
// any waiting. BadgeWatch counts badge updates for the closing test.
struct BadgeWatch : INewMarkNotify {
  int updates = 0;
  void OnUpdateData(GNewMarkInfo*) override { ++updates; }
};

class GUIBlessInfoWindowTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    // Aura 9101 is a blessing (type 4) of spell 9201; aura 9102 a plain buff.
    testsupport::InstallMasterData(
        {"masterdata/lang.sql", "masterdata/content_units.sql", "masterdata/quest_spell_reward_store.sql"}, R"SQL(
      INSERT INTO "Lang_ContentString_Kor" VALUES (97401, '여신의 축복'), (97402, '공격력 {0}% 증가'), (97403, '힘');
      INSERT INTO "Spell_Aura" ("ID", "AuraDevName", "AuraType") VALUES (9101, 'Bless', 4), (9102, 'Might', 1);
      INSERT INTO "Spell" ("ID", "SpellDevName", "SpellName_Lang", "AuraValue01", "Script_Lang") VALUES
        (9201, 'Bless', 97401, 10, 97402), (9202, 'Might', 97403, 5, 97402);)SQL");
    // A fixed noon start lets the expiry test pass the end of a 5-second aura by setting the clock
    // 30 seconds later.
    GTimeScheduler::Get()->Initialize(engine::DateTime(2026, 12, 27, 12, 0, 0));
    me.data.Job = 1;
    ASSERT_NE(me.Make(), nullptr);
  }
  void TearDown() override {
    me.Remove();
    UITest::TearDown();
  }
  GAuraCtrl& Auras() { return *GAvatar::Get()->GetAuraCtrl(); }
  // The time is in milliseconds, so 90000 is a minute and a half. The removal passes 0 because it
  // needs no time left.
  static NDAura Aura(int32_t auraId, int32_t spellId, int32_t ms) {
    NDAura a;
    a.AuraId = auraId;
    a.SpellId = spellId;
    a.Duration = ms;
    return a;
  }
  GUIBlessInfoWindow* Show() {
    auto* w = mgr->ShowUI<GUIBlessInfoWindow>();
    // ShowUI can return while the window is still pending, so the engine is stepped until it is up
    // or the limit of 5 is reached.
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    return w;
  }
  std::vector<GUIBlessBuff_Slot*> Rows(GUIBlessInfoWindow* w) {
    std::vector<GUIBlessBuff_Slot*> out;
    // A slot without an aura is no row, so an empty list gives an empty vector.
    for (auto* slot : w->gameObject()->GetComponentsInChildren<GUIBlessBuff_Slot>(false))
      if (slot->m_AuraBase) out.push_back(slot);
    return out;
  }
  testsupport::LocalAvatar me;
};

TEST_F(GUIBlessInfoWindowTest, OnlyBlessingsAreListedWithTheirSpellAndTimeLeft) {
  Auras().Add(Aura(9102, 9202, 60000));
  Auras().Add(Aura(9101, 9201, 90000));
  GUIBlessInfoWindow* w = Show();
  ASSERT_NE(w, nullptr);
  const auto rows = Rows(w);
  // Aura 9102 was added first but is of type 1, so the single row has to belong to 9101.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->m_Title->m_LabelText, "여신의 축복");
  // The {0} of text 97402 is filled from AuraValue01 of spell 9201, which is 10.
  EXPECT_EQ(rows[0]->m_Description->m_LabelText, "공격력 10% 증가");
  EXPECT_FALSE(rows[0]->m_RemainTime->m_LabelText.empty());
}

TEST_F(GUIBlessInfoWindowTest, ABlessingThatRunsOutIsListedUntilTheServerTakesItAway) {
  Auras().Add(Aura(9101, 9201, 5000));
  GUIBlessInfoWindow* w = Show();
  ASSERT_EQ(Rows(w).size(), 1u);
  GTimeScheduler::Get()->Initialize(engine::DateTime(2026, 12, 27, 12, 0, 30));  // its end has passed
  // The aura ended at 12:00:05, 25 seconds before the new time. These frames give the window the
  // chance to notice that and list it again.
  Step(3);
  EXPECT_EQ(Rows(w).size(), 1u);  // the avatar still carries it
  Auras().Remove(Aura(9101, 9201, 0));
  Step(3);
  EXPECT_TRUE(Rows(w).empty());
}

TEST_F(GUIBlessInfoWindowTest, ClosingClearsTheBuffBadgeEvenWithNothingListed) {
  BadgeWatch watch;
  GNewMarkMgr::Get()->RegObserver(NewMarkType::OpenFieldBuff, &watch);
  GUIBlessInfoWindow* w = Show();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Rows(w).empty());
  // Counting starts after the window is open, so updates from registering or opening do not matter
  // and the close must add exactly one.
  const int before = watch.updates;
  mgr->CloseUI<GUIBlessInfoWindow>(false);
  Step(2);
  EXPECT_EQ(watch.updates, before + 1);
  // The watch lives on the stack, so it has to be unregistered before the test ends or the manager
  // would keep a pointer to a dead object.
  GNewMarkMgr::Get()->UnregObserver(NewMarkType::OpenFieldBuff, &watch);
}

}  // namespace
