// Other players on screen: what they write reaches it as text (their names
// and chat lines never act as colour markup), hits that miss leave them be,
// and a level gained shows its effect.

#include <gtest/gtest.h>

#include "combat/spells/DamageInfo.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GChatMgr.h"
#include "presentation/effects/GEffectMgr.h"
#include "support/RecordingHud.h"
#include "support/InstantModes.h"
#include "support/WorldFixture.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace {

// Sends property changes and damage to another player's object and checks the results on the HUD,
// in the state machine and in the effect list. MakePlayer creates the object from fresh data, and
// its level of 9 is the baseline for the level check. The name test sets up a game mode and a
// recording HUD before the player exists; the hit test waits until the model is ready.
class GOtherPlayerTest : public testsupport::WorldTest {
 protected:
  GOtherPlayer* MakePlayer() {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = 100;
    data->Job = 1;
    data->Hp = 100;
    data->Level = 9;
    return GObjectMgr::Get()->CreateOtherPlayer(data->ObjectId, data);
  }
};

// (Their chat balloons' text: ChatLinesTest, with the balloon window.)
TEST_F(GOtherPlayerTest, NamesOfOtherPlayersAreEscaped) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  testsupport::RecordingHud& hud = *testsupport::RecordingHud::Install();
  GOtherPlayer* p = MakePlayer();
  ASSERT_NE(p, nullptr);
  // Drops whatever creating the player wrote, so that the name change is the only entry left.
  hud.log.clear();

  p->NotifyChangeProperty(GPropertyBag{{"Name", std::string("[ff0000]Red")}});
  EXPECT_EQ(hud.log, (std::vector<std::string>{"Name 100 " + GChatMgr::EscapeMarkup("[ff0000]Red")}));
  // The expected text above comes from EscapeMarkup too, so that comparison would also hold if the
  // function returned its input; this check rules that out.
  EXPECT_NE(GChatMgr::EscapeMarkup("[b]"), "[b]");
}

TEST_F(GOtherPlayerTest, MissesLeaveThePlayerStandingAndOnlyAHigherLevelShowsTheEffect) {
  // Puts a minimal particle prefab where the level-up effect is loaded from, before any level
  // changes.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::Resources::RootFolder() + "/Effects/EF_Aura_Level_Up.prefab",
                                                R"({"root": {"name": "LevelUp", "components": [{"type": "ParticleSystem"}]}})"));
  GOtherPlayer* p = MakePlayer();
  ASSERT_TRUE(p && StepUntil([&] { return p->IsSafeRes(); }, 10));
  p->GetStateCtrl().Reset();
  ASSERT_TRUE(p->GetStateCtrl().Change(ePlayerState::Stand));
  for (HitFlags missed : {HitFlags::Miss, HitFlags::Immunity}) {
    DamageInfo info;
    info.packet.HitFlags = missed;
    p->OnDamage(nullptr, info, p->GetPos());
    EXPECT_EQ(p->GetStateCtrl().GetCurrentStateType(), ePlayerState::Stand) << static_cast<int>(missed);
  }
  // Default damage carries neither flag, and the same call now leads to Hit, so it was the flags
  // that kept the player standing.
  p->OnDamage(nullptr, DamageInfo{}, p->GetPos());
  EXPECT_EQ(p->GetStateCtrl().GetCurrentStateType(), ePlayerState::Hit);

  const size_t before = GEffectMgr::Get()->m_Datas.size();
  // Starting from level 9, the 9 is no change, the 8 is lower, the first 10 is a rise and the
  // second repeats it, so one effect is added.
  for (int64_t level : {9, 8, 10, 10})
    p->NotifyChangeProperty(GPropertyBag{{"Level", level}});
  EXPECT_EQ(GEffectMgr::Get()->m_Datas.size(), before + 1);
}

}  // namespace
