// The battle HUD against the stand-in game server: the own character and a
// monster made and changed by the server's messages, the avatar's frame
// following HP and MP by object id (grey while down, mana above ten on the
// second pip row), the monster's head-up bar its HP, and in the arena the
// opponent's frame named after the arena's opponent.

#include <gtest/gtest.h>

#include "handlers/HandlerTest.h"
#include "net/protocol/ObjectGuid.h"
#include "player/GUserDataMgr.h"
#include "presentation/PresentationComponentTypes.h"
#include "presentation/camera/GGameCameraManager.h"
#include "stage/entry/GArenaMgr.h"
#include "startup/GAssetBundleMgr.h"
#include "support/InstantModes.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "engine/widgets/Widget.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/UIComponentTypes.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/headup/GUIEnemyHeadup.h"
#include "ui/hud/battle/GUIHUD_BattleAvatarCommon.h"
#include "ui/stage/info/GUIInfoSlot_Player.h"
#include "ui/hud/battle/GUIHUD_BattlePartyCommon.h"
#include "ui/hud/battle/GUIHUD_BattleCommonWindow.h"
#include "ui/hud/GUISlotEmptyOrFillBase.h"
#include "ui/hud/GUISlotEmptyOrFillMgr.h"
#include "ui/hud/HudComponentTypes.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"

namespace {

using handlertest::HandlerTest;

// The player id given to GUserDataMgr in SetUp and the object id in the CREATE_OBJECT bodies must
// be this same number; that makes the created object the own character.
constexpr uint64_t kMe = 77;
// The full 64-bit id serves both as the key in the message bodies and as the key for GObjectMgr's
// Find.
const uint64_t kGoblin = ObjectGuid::GetMonsterId(1, 2002).Full;

// Wraps one object's properties in a message body keyed by its id: id 77 with the bag {"Hp": 1}
// gives {"Objects": {"77": {"Hp": 1}}}. The bag is pasted in unescaped, so it must be a complete
// JSON object.
std::string Objects(uint64_t id, const std::string& bag) {
  return R"({"Objects": {")" + std::to_string(id) + R"(": )" + bag + "}}";
}

class BattleHudFramesTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    testsupport::SetUpWorldContent();
    RegisterUIComponentTypes();
    RegisterHudComponentTypes();
    RegisterPresentationComponentTypes();
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
    testsupport::InstallInterfaceTemplates();
    ASSERT_NE(GGameCameraManager::Get(), nullptr);
    ASSERT_NE(GUIMgr::Get(), nullptr);
    // Set before Connect, so the id is already in place when messages start to arrive.
    GUserDataMgr::Get()->SetPlayerId(kMe);
    Connect();
    // The battle field has its own way in; another mode, such as the arena of the derived fixture,
    // enters through the combat field. Either way the mode is entered before its HUD is loaded.
    ASSERT_TRUE(Mode() == eModeType::BattleField ? testsupport::EnterInstantMode(Mode())
                                                 : testsupport::EnterInstantCombatField(Mode()));
    GHUDMgr::Get()->LoadRes(Mode());
    GHUDMgr::Get()->Show();
    // FrameOf searches the current window, so no test body starts before that window exists and is
    // visible.
    ASSERT_TRUE(StepUntil([] { return GHUDMgr::Get()->CurWindow && GHUDMgr::Get()->CurWindow->IsVisible(); }));
  }
  // SetUp reads this to choose the field and the HUD, so a derived fixture changes both by
  // overriding it alone.
  virtual eModeType Mode() const { return eModeType::BattleField; }
  // The shown frame of a kind bound to the object.
  template <class Frame>
  static Frame* FrameOf(uint64_t id) {
    // Null means either no window yet or no frame bound to the id, which lets the tests poll this
    // inside StepUntil.
    GUIWindow* hud = GHUDMgr::Get()->CurWindow.Get();
    if (!hud) return nullptr;
    for (Frame* f : hud->gameObject()->GetComponentsInChildren<Frame>(true))
      if (f->ObjectID() == id) return f;
    return nullptr;
  }
  // The pips of a row that show filled.
  static int Filled(const GUISlotEmptyOrFillMgr& row) {
    int n = 0;
    // An unset pip reference counts as not filled; the bool adds 0 or 1.
    for (const auto& pip : row.Data) n += pip.Get() && pip.Get()->IsFilled();
    return n;
  }
};

TEST_F(BattleHudFramesTest, FramesFollowHpAndMpOfTheirUnitsById) {
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                      Objects(kMe, R"({"Job": 1, "Hp": 80, "HpMax": 100, "Mp": 3, "MpMax": 10})")));
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                      Objects(kGoblin, R"({"Hp": 900, "HpMax": 1000, "Faction": 1, "X": 2})")));
  ASSERT_TRUE(StepUntil([] { return FrameOf<GUIHUD_BattleAvatarCommon>(kMe) != nullptr; }));
  GUIHUD_BattleAvatarCommon* me = FrameOf<GUIHUD_BattleAvatarCommon>(kMe);
  ASSERT_TRUE(me->m_Hp && me->m_Mp);
  ASSERT_TRUE(me->m_Hp->m_WidgetGage);
  // With a full width of zero, the widths compared below could not tell one HP value from another.
  ASSERT_GT(me->m_Hp->FullWidthSize, 0);
  EXPECT_EQ(me->m_Hp->m_WidgetGage->width(), GCUtil::CalProportion(80, 100, me->m_Hp->FullWidthSize));
  EXPECT_EQ(me->m_Mp->Amount(), 3);

  // The monster's bar over its head is there from its model on.
  GMonster* goblin = GObjectMgr::Get()->Find<GMonster>(kGoblin);
  ASSERT_NE(goblin, nullptr);
  ASSERT_TRUE(StepUntil([&] { return goblin->GetHeadup() != nullptr; }));

  // The values sent in one round. The updates carry no maximum, so those from the creation, 100
  // and 1000, hold throughout.
  struct Change {
    int32_t myHp, myMp, goblinHp;
  };
  // HP falls, rises to full and falls again, so the bars must both shrink and grow; mana passes
  // through empty and its full ten.
  for (const Change& c : std::vector<Change>{{40, 7, 450}, {100, 0, 1000}, {1, 10, 100}}) {
    SCOPED_TRACE(c.myHp);
    ASSERT_TRUE(Deliver(OperationCode::UPDATE_OBJECT, 0,
                        Objects(kMe, R"({"Hp": )" + std::to_string(c.myHp) + R"(, "Mp": )" + std::to_string(c.myMp) + "}")));
    ASSERT_TRUE(Deliver(OperationCode::UPDATE_OBJECT, 0, Objects(kGoblin, R"({"Hp": )" + std::to_string(c.goblinHp) + "}")));
    Step();
    EXPECT_EQ(me->m_Hp->m_WidgetGage->width(), GCUtil::CalProportion(c.myHp, 100, me->m_Hp->FullWidthSize));
    EXPECT_EQ(me->m_Mp->Amount(), c.myMp);
    // Fetched again each round and cast, since the bar's widget and full width belong to the enemy
    // kind of head-up.
    auto* bar = dynamic_cast<GUIEnemyHeadup*>(goblin->GetHeadup());
    ASSERT_NE(bar, nullptr);
    // The expected width is cut to a whole number: at 450 of 1000 HP, a full width of 101 gives
    // 45.45 and so 45.
    EXPECT_EQ(bar->m_HealthBarWidget->width(), static_cast<int>(c.goblinHp / 1000.0f * bar->m_HPMaxWidth));
  }
}

TEST_F(BattleHudFramesTest, ManaAboveTenFillsTheSecondPipRowAndAFrameGreysWhileItsUnitIsDown) {
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                      Objects(kMe, R"({"Job": 1, "Hp": 80, "HpMax": 100, "Mp": 13, "MpMax": 20})")));
  ASSERT_TRUE(StepUntil([] { return FrameOf<GUIHUD_BattleAvatarCommon>(kMe) != nullptr; }));
  GUIHUD_BattleAvatarCommon* me = FrameOf<GUIHUD_BattleAvatarCommon>(kMe);
  ASSERT_TRUE(me->m_Mp && me->m_MpOver);
  // The property bag to send, and the filled pips then expected in the first and second row.
  struct Case {
    const char* change;
    int32_t first, second;
  };
  // The cases build on one another. Mana 13 splits into 10 and 3; dropping to 9 must empty the
  // second row as well as take one pip from the first.
  const std::vector<Case> cases = {{"", 10, 3},
                                   {R"({"Mp": 9})", 9, 0},
                                   {R"({"Mp": 20})", 10, 10},
                                   {R"({"Mp": 11, "MpMax": 30})", 10, 1},  // a new maximum alone changes no row
                                   {R"({"Mp": 0})", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // The empty first case sends nothing, so it checks the rows as the creation left them.
    if (*c.change) { ASSERT_TRUE(Deliver(OperationCode::UPDATE_OBJECT, 0, Objects(kMe, c.change))); }
    Step();
    EXPECT_EQ(Filled(*me->m_Mp), c.first);
    EXPECT_EQ(Filled(*me->m_MpOver), c.second);
  }

  // Down: the frame and every widget under it grey; one HP brings the colours back.
  const auto widgets = me->gameObject()->GetComponentsInChildren<engine::Widget>(true);
  // A single widget could not show that the grey reaches beyond the frame's own.
  ASSERT_GT(widgets.size(), 1u);
  // Counts afresh at each call, but over the widgets gathered above; one added to the frame later
  // would not be included.
  auto grey = [&] {
    size_t n = 0;
    for (const engine::Widget* w : widgets) n += w->grayscale();
    return n;
  };
  EXPECT_EQ(grey(), 0u);
  // HP 0 comes twice, so the frame must also grey again after it has recovered.
  for (const auto& [hp, greyed] : std::vector<std::pair<int, size_t>>{{0, widgets.size()}, {1, 0}, {0, widgets.size()}}) {
    ASSERT_TRUE(Deliver(OperationCode::UPDATE_OBJECT, 0, Objects(kMe, R"({"Hp": )" + std::to_string(hp) + "}")));
    Step();
    EXPECT_EQ(grey(), greyed) << "at HP " << hp;
  }
}

// The avatar's portrait shows the player's own face with the level from the
// start: it is never asked for the face of a job not known yet.
TEST_F(BattleHudFramesTest, TheAvatarsPortraitShowsItsJobsFaceAndLevelFromTheStart) {
  // Drops what SetUp logged, so the warning looked for at the end can only come from the creation
  // onwards.
  m_console->Clear();
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                      Objects(kMe, R"({"Job": 1, "Level": 7, "Hp": 80, "HpMax": 100, "Mp": 3, "MpMax": 10})")));
  ASSERT_TRUE(StepUntil([] { return FrameOf<GUIHUD_BattleAvatarCommon>(kMe) != nullptr; }));
  GUIHUD_BattleAvatarCommon* me = FrameOf<GUIHUD_BattleAvatarCommon>(kMe);
  GUIInfoSlot_Player* face = me->gameObject()->GetComponentInChildren<GUIInfoSlot_Player>(true);
  ASSERT_NE(face, nullptr);
  ASSERT_NE(face->m_Level.Get(), nullptr);
  // No update follows the creation, so the 7 can only stem from the first message's Level.
  EXPECT_EQ(face->m_Level->GetText(), "7");
  EXPECT_FALSE(m_console->Contains(engine::LogLevel::Warning, "DBC_Player does not exit"));
}

// Runs the same SetUp in the arena, which takes the combat field branch and loads the arena's HUD.
class ArenaHudFramesTest : public BattleHudFramesTest {
 protected:
  eModeType Mode() const override { return eModeType::ArenaField; }
};

TEST_F(ArenaHudFramesTest, TheOpponentsFrameShowsTheArenaOpponentsNameOnceBound) {
  // Set before the opponent is created, so the name is already known when its frame is bound.
  GArenaMgr::Get()->SetTargetName("Rival");
  constexpr uint64_t kBot = 78;
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                      Objects(kMe, R"({"Job": 1, "Name": "Me", "Hp": 80, "HpMax": 100, "Faction": 1})")));
  ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                      Objects(kBot, R"({"Job": 1, "Name": "Bot_78", "Hp": 80, "HpMax": 100, "Faction": 2, "X": 3})")));
  ASSERT_TRUE(StepUntil([] { return FrameOf<GUIHUD_BattlePartyCommon>(kBot) != nullptr; }));
  const GUIHUD_BattlePartyCommon* bot = FrameOf<GUIHUD_BattlePartyCommon>(kBot);
  EXPECT_EQ(GHUDMgr::Get()->GetUITypeFromID(kBot), GUIHUD_Unit::eType::Battle_PlayerEnemy);
  ASSERT_NE(bot->m_MyName.Get(), nullptr);
  // The object itself was created as "Bot_78", so this text shows that the arena's name takes
  // precedence over the object's.
  EXPECT_EQ(bot->m_MyName->GetText(), "Rival");
  const GUIHUD_BattlePartyCommon* me = FrameOf<GUIHUD_BattlePartyCommon>(kMe);
  ASSERT_NE(me, nullptr);
  ASSERT_NE(me->m_MyName.Get(), nullptr);
  // The own frame keeps its object's name: the arena's name replaces only the opponent's.
  EXPECT_EQ(me->m_MyName->GetText(), "Me");
}

}  // namespace
