// The windows combat/ asks for, through the interface's own binding: the auto
// play's window and the adventure map it closes, the battle result with its
// record, the texture pool's preload; and the death window's wait the battle
// observer reads (world/). The battle control's title is driven through the
// same binding by the battle control tests (tests/combat/battle).

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "combat/GCombatWindows.h"
#include "combat/auto/GAutoPlayMgr.h"
#include "engine/widgets/WidgetCollider.h"
#include "player/GUserDataMgr.h"
#include "startup/eModeType.h"
#include "support/InstantModes.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/TestImages.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/hud/GUIDeath.h"
#include "ui/stage/adventure/GUIWindowAdventure.h"
#include "ui/stage/autoplay/GUIAutoPlay.h"
#include "ui/stage/autoplay/GUIWindowAutoPlay.h"
#include "ui/stage/battleresult/GUIBattleResultMainFrame.h"
#include "ui/stage/battleresult/GUIWindowBattleResultMain.h"
#include "ui/bind/GUICombatWindows.h"
#include "ui/bind/GUIWorldWindows.h"
#include "ui/widgets/texture/GUITexturePoolMgr.h"
#include "world/GWorldWindows.h"

namespace {

// Sends window requests through the combat and world interfaces, with the UI's own implementations
// bound behind them, and checks the outcome on the real windows held by the manager. SetUp binds
// both interfaces, makes a local avatar and enters the open field; each test then asks through
// Windows() or GWorldWindows and looks the window up with mgr. Shows and closes take effect over
// the following frames, so requests are followed by Step before visibility is read.
class CombatWindowsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql",
                                    "masterdata/content_fields.sql"},
                                   "");
    // Later calls through Get() reach the object bound here, so this has to come before any
    // request a test or the entered mode makes.
    GCombatWindows::Bind(std::make_shared<GUICombatWindows>());
    GWorldWindows::Bind(std::make_shared<GUIWorldWindows>());
    me.data.Job = 1;
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
    // without its avatar or mode.
    ASSERT_TRUE(me.Make());
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
    Step(2);  // the auto play's idle state closes its window before a test opens it
  }
  GCombatWindows& Windows() { return GCombatWindows::Get(); }
  // Also true for a window whose show is still pending. False does not tell a hidden window from
  // one never made, so tests that care check GetUI as well.
  template <class T>
  bool Shown() const {
    T* w = mgr->GetUI<T>();
    return w && (w->IsVisible() || mgr->IsShowPending(w));
  }
  // Waits with EXPECT, since ASSERT cannot be used in a function that returns a value. The window
  // is therefore returned even if it never became visible.
  template <class T>
  T* ShowAndWait() {
    T* w = mgr->ShowUI<T>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return w->IsVisible(); }));
    return w;
  }
  // Null until the auto play window has been made; a hidden window still gives its controller.
  GUIAutoPlay* Control() const {
    GUIWindowAutoPlay* w = mgr->GetUI<GUIWindowAutoPlay>();
    return w ? w->GetController() : nullptr;
  }
  // An empty reference counts as off. The object's own flag is read, not whether it can be seen:
  // the third case below expects a running group in a window that is not shown.
  static bool On(const engine::Ref<engine::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }

  testsupport::LocalAvatar me;
};

TEST_F(CombatWindowsTest, TheAutoPlayWindowIsShownOrOnlyMadeAndBegunAsAsked) {
  struct Case {
    AutoPlayWindowArgs args;
    bool battlePopup, trainPopup, running;
  };
  using D = GAutoPlayDisplayType;
  using M = GAutoPlayMode;
  // The first two cases show the window with the popup of their display and nothing running. The
  // third only makes it: no popup, the running group on, the window hidden.
  const Case cases[] = {
      {{true, D::BattleField_Popup, M::BattleField, true}, true, false, false},
      {{true, D::TrainField_Popup, M::TrainField, false}, false, true, false},
      {{false, D::Openfield, M::TrainField, true}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ToString(c.args.display) << " shown " << c.args.shown);
    // Brings every round back to a hidden window. In the first round none has been made yet, and
    // the close has to cope with that.
    Windows().CloseAutoPlay();
    Step(2);
    ASSERT_FALSE(Shown<GUIWindowAutoPlay>());
    EXPECT_TRUE(Windows().ShowAutoPlay(c.args));
    Step(5);
    GUIWindowAutoPlay* window = mgr->GetUI<GUIWindowAutoPlay>();
    // Asserted apart from Shown, because the third case needs a window that exists without being
    // shown.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown<GUIWindowAutoPlay>(), c.args.shown);
    GUIAutoPlay* control = Control();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->m_PlayMode, c.args.mode);
    EXPECT_EQ(On(control->MainPopup_Battlefield), c.battlePopup);
    EXPECT_EQ(On(control->MainPopup_TrainField), c.trainPopup);
    EXPECT_EQ(On(control->BattleFieldGroup), c.running);
    auto* collider = window->gameObject()->GetComponent<engine::WidgetCollider>();
    ASSERT_NE(collider, nullptr);
    // The collider follows its own argument, independent of shown: it is off in the second case,
    // whose window is visible, and on in the third, whose window is hidden.
    EXPECT_EQ(collider->enabled(), c.args.activeCollider);
  }
}

TEST_F(CombatWindowsTest, TheAutoPlayWindowCountsDownDropsItsPopupsAndStops) {
  // No window yet: nothing stops, nothing counts.
  EXPECT_FALSE(Windows().StopAutoPlayWindow());
  // Must not create the window as a side effect, which the null lookup after it checks.
  Windows().SetAutoPlayReadyCount(3);
  EXPECT_EQ(mgr->GetUI<GUIWindowAutoPlay>(), nullptr);

  Windows().ShowAutoPlay({true, GAutoPlayDisplayType::Openfield, GAutoPlayMode::BattleField, true});
  Step(5);
  GUIAutoPlay* control = Control();
  ASSERT_NE(control, nullptr);
  ASSERT_TRUE(Shown<GUIWindowAutoPlay>());
  Windows().SetAutoPlayReadyCount(3);
  EXPECT_TRUE(On(control->ReadyCountGroup));
  EXPECT_TRUE(control->m_ReadyTimer.IsStart());

  // Any live object will do, as only the dropping of the reference is checked; the control's own
  // is at hand.
  control->m_MsgPopupObject.Reset(control->gameObject());  // a popup open over the window
  Windows().CloseAutoPlayPopups();
  EXPECT_EQ(control->m_MsgPopupObject.Get(), nullptr);

  // True now that there is a window to stop, against false at the top of the test.
  EXPECT_TRUE(Windows().StopAutoPlayWindow());
  Step(3);
  EXPECT_FALSE(Shown<GUIWindowAutoPlay>());
}

TEST_F(CombatWindowsTest, AutoPlayClosesTheAdventureMapAndNothingElse) {
  ShowAndWait<GUIWindowAdventure>();
  Windows().ShowAutoPlay({true, GAutoPlayDisplayType::Openfield, GAutoPlayMode::BattleField, true});
  Step(5);
  // Both are up together, so showing the auto play window does not itself close the map, and the
  // close below is due to the request alone.
  ASSERT_TRUE(Shown<GUIWindowAdventure>());
  ASSERT_TRUE(Shown<GUIWindowAutoPlay>());
  Windows().CloseAdventureMap();
  Step(3);
  EXPECT_FALSE(Shown<GUIWindowAdventure>());
  EXPECT_TRUE(Shown<GUIWindowAutoPlay>());

  // As the run itself asks when it starts walking the open field.
  Windows().CloseAutoPlay();
  ShowAndWait<GUIWindowAdventure>();
  // No call to Windows() here: the manager's run has to ask for the map's closing through the
  // bound interface by itself.
  GAutoPlayMgr::Get()->StartAutoPlay(GAutoPlayType::FiveTimes, GAutoPlayMode::BattleField, false);
  Step(3);
  EXPECT_EQ(GAutoPlayMgr::Get()->GetCurrentState(), eGAutoPlayState::OpenFieldStay);
  EXPECT_FALSE(Shown<GUIWindowAdventure>());
  // The run belongs to the shared manager, so it is ended here instead of being left going after
  // the test.
  GAutoPlayMgr::Get()->StopAutoPlay();
}

TEST_F(CombatWindowsTest, TheBattleResultOpensForItsFieldWithItsRecord) {
  NDTrainResult train;
  train.LevelUp = true;
  NDPvpResult duel;
  duel.Win = true;
  struct Case {
    Type_Field field;
    BattleResultRecord record;
  };
  const Case cases[] = {
      {Type_Field::TrainField, train},
      {Type_Field::PVPField, duel},
      {Type_Field::BattleField, std::monostate{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.field));
    // Null in the first round. Later rounds close the previous result first, so that each field
    // opens its window afresh.
    if (auto* old = mgr->GetUI<GUIWindowBattleResultMain>()) mgr->CloseUI(old, false);
    Step(2);
    Windows().ShowBattleResult(c.field, c.record);
    Step(3);
    GUIWindowBattleResultMain* window = mgr->GetUI<GUIWindowBattleResultMain>();
    ASSERT_NE(window, nullptr);
    GUIBattleResultMainFrame* frame = window->GetCtrl();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_FieldType, c.field);
    if (const auto* t = std::get_if<NDTrainResult>(&c.record)) {
      // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
      // record of the wrong type fails the assertion below.
      const auto* held = std::any_cast<NDTrainResult>(&frame->m_Data);
      ASSERT_NE(held, nullptr);
      EXPECT_EQ(held->LevelUp, t->LevelUp);
    } else if (const auto* d = std::get_if<NDPvpResult>(&c.record)) {
      const auto* held = std::any_cast<NDPvpResult>(&frame->m_Data);
      ASSERT_NE(held, nullptr);
      EXPECT_EQ(held->Win, d->Win);
    } else {
      // A monostate record has to arrive as an empty any; an any holding the monostate would
      // report a value.
      EXPECT_FALSE(frame->m_Data.has_value());
    }
  }
}

TEST_F(CombatWindowsTest, APreloadedTextureWaitsInThePool) {
  Put("UI/Textures/Monsters/m1.png", testsupport::MakePng(4, 4));
  // Put in place but never requested: finding nothing for it shows that the pool's lookup does not
  // load files by itself.
  Put("UI/Textures/Monsters/m2.png", testsupport::MakePng(4, 4));
  Windows().PreloadTexture("UI/Textures/Monsters/m1");
  GUITexturePoolMgr* pool = GUITexturePoolMgr::Get();
  EXPECT_NE(pool->Find("UI/Textures/Monsters/m1"), nullptr);
  EXPECT_EQ(pool->Find("UI/Textures/Monsters/m2"), nullptr);
}

TEST_F(CombatWindowsTest, TheDeathWindowsWaitIsTheWindowsOwn) {
  // WaitTime is static and outlives the test, so the old value is put back at the end. The check
  // between is an EXPECT, which lets the restoring line run even when it fails.
  const int32_t kept = GUIDeath::WaitTime;
  GUIDeath::WaitTime = 7;
  EXPECT_EQ(GWorldWindows::Get().DeathWaitTime(), 7);
  GUIDeath::WaitTime = kept;
}

}  // namespace
