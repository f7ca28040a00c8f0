// The battle HUD against the stand-in game server: the own character and a
// monster made and changed by the server's messages, the avatar's frame
// following HP and MP by object id and the monster's head-up bar its HP.

#include <gtest/gtest.h>

#include "handlers/HandlerTest.h"
#include "net/protocol/ObjectGuid.h"
#include "player/GUserDataMgr.h"
#include "presentation/PresentationComponentTypes.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GAssetBundleMgr.h"
#include "support/InstantModes.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "engine/widgets/Widget.h"
#include "ui/framework/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/UIComponentTypes.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GUIEnemyHeadup.h"
#include "ui/hud/GUIHUD_BattleAvatarCommon.h"
#include "ui/hud/GUIHUD_BattleCommonWindow.h"
#include "ui/hud/GUISlotEmptyOrFillMgr.h"
#include "ui/hud/HudComponentTypes.h"
#include "ui/widgets/GUIGageBase.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"

namespace {

using handlertest::HandlerTest;

constexpr uint64_t kMe = 77;
const uint64_t kGoblin = ObjectGuid::GetMonsterId(1, 2002).Full;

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
    GUserDataMgr::Get()->SetPlayerId(kMe);
    Connect();
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
    GHUDMgr::Get()->LoadRes(eModeType::BattleField);
    GHUDMgr::Get()->Show();
    ASSERT_TRUE(StepUntil([] { return GUIMgr::Get()->IsVisible<GUIHUD_BattleCommonWindow>(); }));
  }
  // The shown frame of a kind bound to the object.
  template <class Frame>
  static Frame* FrameOf(uint64_t id) {
    auto* hud = GUIMgr::Get()->GetUI<GUIHUD_BattleCommonWindow>();
    for (Frame* f : hud->gameObject()->GetComponentsInChildren<Frame>(true))
      if (f->ObjectID() == id) return f;
    return nullptr;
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
  ASSERT_GT(me->m_Hp->FullWidthSize, 0);
  EXPECT_EQ(me->m_Hp->m_WidgetGage->width(), GCUtil::CalProportion(80, 100, me->m_Hp->FullWidthSize));
  EXPECT_EQ(me->m_Mp->Amount(), 3);

  // The monster's bar over its head is there from its model on.
  GMonster* goblin = GObjectMgr::Get()->Find<GMonster>(kGoblin);
  ASSERT_NE(goblin, nullptr);
  ASSERT_TRUE(StepUntil([&] { return goblin->GetHeadup() != nullptr; }));

  struct Change {
    int32_t myHp, myMp, goblinHp;
  };
  for (const Change& c : std::vector<Change>{{40, 7, 450}, {100, 0, 1000}, {1, 10, 100}}) {
    SCOPED_TRACE(c.myHp);
    ASSERT_TRUE(Deliver(OperationCode::UPDATE_OBJECT, 0,
                        Objects(kMe, R"({"Hp": )" + std::to_string(c.myHp) + R"(, "Mp": )" + std::to_string(c.myMp) + "}")));
    ASSERT_TRUE(Deliver(OperationCode::UPDATE_OBJECT, 0, Objects(kGoblin, R"({"Hp": )" + std::to_string(c.goblinHp) + "}")));
    Step();
    EXPECT_EQ(me->m_Hp->m_WidgetGage->width(), GCUtil::CalProportion(c.myHp, 100, me->m_Hp->FullWidthSize));
    EXPECT_EQ(me->m_Mp->Amount(), c.myMp);
    auto* bar = dynamic_cast<GUIEnemyHeadup*>(goblin->GetHeadup());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_HealthBarWidget->width(), static_cast<int>(c.goblinHp / 1000.0f * bar->m_HPMaxWidth));
  }
}

}  // namespace
