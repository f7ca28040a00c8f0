// The avatar's current target as the server names it: ring, decal and outline,
// the shrink after a death, card decals, and the unit-frame rules.

#include <gmock/gmock.h>

#include "BattleTest.h"
#include "combat/battle/GTargetManager.h"
#include "combat/spells/DamageInfo.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/protocol/GUnitData.h"
#include "player/GUserDataMgr.h"
#include "support/RecordingHud.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "presentation/effects/GHeadupOffsetCtrl.h"
#include "world/UIUnitType.h"
#include "world/monsters/GMonster.h"
#include "world/players/GOtherPlayer.h"

namespace battletest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture over a recording HUD: frame registrations come back as log lines, outline calls through
// TakeOutlines. The tests steer the manager with SetTarget, SetSelectObject and DisposeTarget, and
// Step runs the frames in which the effects follow.
class GTargetManagerTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    hud = testsupport::RecordingHud::Install();
    // Each test starts on field 9101, the plain field of the table in the last test, where an
    // ordinary monster gets its frame.
    GUserDataMgr::Get()->SetCurrentField(9101, 1);
    targets = GTargetManager::Get();
  }
  // The unit frames registered for a target.
  std::vector<std::string> Registered() const {
    // Reads the whole log since it was last cleared, so the lines of several SetTarget calls add
    // up. With position 0, rfind matches only at the start of a line.
    std::vector<std::string> out;
    for (const std::string& line : hud->log)
      if (line.rfind("Register ", 0) == 0) out.push_back(line);
    return out;
  }
  static std::string TargetFrame(GUnit* unit) {
    return "Register Monster " + std::to_string(unit->GetObjectID()) + " change";
  }
  testsupport::RecordingHud* hud = nullptr;
  GTargetManager* targets = nullptr;
};

TEST_F(GTargetManagerTest, ATargetGetsRingDecalAndOutlineOnce) {
  GMonster* goblin = MakeMonster(1, 2002, {3, 0, 1});
  // Drops the outline calls recorded so far. Reading empties the record, so a later check sees
  // only what came after the last one.
  TakeOutlines();
  targets->SetTarget(goblin->GetObjectID());
  EXPECT_EQ(targets->GetCurrentTarget(), goblin);
  ASSERT_TRUE(targets->RingEffect);
  ASSERT_TRUE(targets->DecalEffect);
  EXPECT_EQ(targets->RingEffect->transform()->position(), goblin->GetPos());
  EXPECT_THAT(TakeOutlines(), ElementsAre("Goblin_01.EnableOutline 1"));
  // Twenty frames are enough for the ring to reach m_EffectSize. The scale is compared again after
  // the repeated SetTarget, with no frame between, to show that the ring does not start over.
  Step(20);
  EXPECT_EQ(targets->RingEffect->transform()->localScale(), targets->m_EffectSize);
  // The same target again: only the frame registration runs again.
  engine::GameObject* ring = targets->RingEffect.Get();
  targets->SetTarget(goblin->GetObjectID());
  EXPECT_EQ(targets->RingEffect.Get(), ring);
  EXPECT_EQ(targets->RingEffect->transform()->localScale(), targets->m_EffectSize);
  EXPECT_THAT(TakeOutlines(), IsEmpty());
  // Two equal lines, one for each SetTarget call, because the log is not cleared in between.
  EXPECT_THAT(Registered(), ElementsAre(TargetFrame(goblin), TargetFrame(goblin)));
  // Another living unit takes over ring and decal; the old one's outline goes.
  GMonster* other = MakeMonster(2, 2002, {-2, 0, 0});
  TakeOutlines();
  targets->SetTarget(other->GetObjectID());
  EXPECT_EQ(targets->RingEffect.Get(), ring);
  EXPECT_EQ(ring->transform()->position(), other->GetPos());
  // Both monsters are made from 2002 and share the name Goblin_01, so only the order tells them
  // apart: the old target's outline goes off before the new one's comes on.
  EXPECT_THAT(TakeOutlines(), ElementsAre("Goblin_01.DisableOutline", "Goblin_01.EnableOutline 1"));
  // An id that names nothing ends the target at once.
  targets->SetTarget(424242);
  EXPECT_EQ(targets->GetCurrentTarget(), nullptr);
  EXPECT_FALSE(targets->RingEffect);
  // The Korean message says that the server sent a target ID that does not exist.
  EXPECT_TRUE(m_console->Contains("서버에서 존재하지않는 타겟ID를 전송했습니다."));
}

TEST_F(GTargetManagerTest, ATargetThatDiesShrinksAwayAndADeadOneIsNoNewTarget) {
  GMonster* goblin = MakeMonster(1, 2002);
  targets->SetTarget(goblin->GetObjectID());
  Step(20);
  // The Hp is written straight into the unit data without a call of Dead, so the death has to be
  // picked up in the next frame.
  goblin->GetUnitData()->Hp = 0;
  Step();
  EXPECT_TRUE(targets->m_TargetDead);
  EXPECT_EQ(targets->GetCurrentTarget(), goblin);  // still shrinking
  // The dead unit stays the current target while the effects shrink; both must be over within 30
  // frames.
  EXPECT_TRUE(StepUntil([&] { return targets->GetCurrentTarget() == nullptr; }, 30));
  EXPECT_FALSE(targets->RingEffect);
  EXPECT_FALSE(targets->DecalEffect);
  // A dead unit named as a new target changes nothing.
  GMonster* alive = MakeMonster(2, 2002);
  targets->SetTarget(alive->GetObjectID());
  goblin->Dead(nullptr, DamageMotionType{});
  // The next check means nothing if the goblin still counts as alive, hence the assert.
  ASSERT_FALSE(goblin->IsAlive());
  targets->SetTarget(goblin->GetObjectID());
  EXPECT_EQ(targets->GetCurrentTarget(), alive);
  // A despawn of the target shrinks it too; of another unit, nothing.
  targets->DisposeTarget(goblin);
  // The first death had set this flag, so finding it false also shows that it was reset since
  // then.
  EXPECT_FALSE(targets->m_TargetDead);
  targets->DisposeTarget(alive);
  EXPECT_TRUE(targets->m_TargetDead);
}

TEST_F(GTargetManagerTest, CardDecalsFollowTheirUnitsAndHideTheTargetDecal) {
  GMonster* goblin = MakeMonster(1, 2002, {1, 0, 0});
  GMonster* other = MakeMonster(2, 2002, {5, 0, 0});
  targets->SetTarget(goblin->GetObjectID());
  targets->SetSelectObject(goblin->GetObjectID(), 1);
  targets->SetSelectObject(goblin->GetObjectID(), 2);  // one decal stays
  targets->SetSelectObject(other->GetObjectID(), 3);
  targets->SetSelectObject(999, 4);  // no such unit
  // The list is keyed by object ID: the goblin's two selections share one entry, the other monster
  // has the second, and 999 adds none.
  EXPECT_EQ(targets->SpellDecalList.size(), 2u);
  Step();
  // The target decal is only switched off while card decals exist, not destroyed, so it can come
  // back after ClearSelectObject and one more frame.
  EXPECT_FALSE(targets->DecalEffect->activeSelf());
  EXPECT_EQ(targets->SpellDecalList[other->GetObjectID()]->transform()->position(),
            other->GetSocketWorldPos(Type_Socket::DamageFont));
  targets->ClearSelectObject();
  Step();
  EXPECT_TRUE(targets->SpellDecalList.empty());
  EXPECT_TRUE(targets->DecalEffect->activeSelf());
}

TEST_F(GTargetManagerTest, TheDecalSitsAboveTheHeadupOnTheHeadMarksStackOrOnTheBareHeadMark) {
  // Written before the monsters are made, so that both are built from it. The references run from
  // RecordingRes to the GSocketCtrl with id 3, and from its single socket to the HeadMark child, 2
  // above the root.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::Resources::RootFolder() + "/Monster/Goblin/Goblin_01.prefab",
      R"({"version": 1, "root": {"name": "Goblin_01", "id": 1,
          "components": [{"type": "RecordingRes", "id": 2, "fields": {"m_SocketCtrl": {"$ref": 3}}},
                         {"type": "GSocketCtrl", "id": 3, "fields": {"m_SocketInfos": [
                           {"m_SocketType": 7, "m_TargetBone": {"$ref": 11}, "m_Offset": [0, 0, 0]}]}}],
          "children": [{"name": "HeadMark", "id": 11, "position": [0, 2, 0]}]}})"));
  GMonster* bare = MakeMonster(1, 2002, {1, 0, 0});
  GMonster* stacked = MakeMonster(2, 2002, {4, 0, 0});
  ASSERT_TRUE(bare && stacked);
  engine::GameObject* mark = stacked->GetSocketObj(Type_Socket::HeadMarkPosition);
  ASSERT_NE(mark, nullptr);
  // Only this monster's mark is given a stack; the other one keeps a bare mark, and so each
  // monster covers one of the two cases.
  GHeadupOffsetCtrl* stack = GHeadupOffsetCtrl::Of(mark);
  stack->SetOffsetPos(eHeadupOffsetLayer::Layer_HeadupUI, {0, 0.4f, 0});  // a plate 0.4 high

  targets->SetTarget(bare->GetObjectID());
  Step();
  EXPECT_EQ(targets->DecalEffect->transform()->position(), bare->GetSocketWorldPos(Type_Socket::HeadMarkPosition));
  targets->SetTarget(stacked->GetObjectID());
  Step();
  EXPECT_EQ(targets->DecalEffect->transform()->position(),
            stack->GetOffsetPos(eHeadupOffsetLayer::Layer_HeadupEffect)->position());
  // The effect layer lies on top of the HeadupUI layer, so the plate's 0.4 lifts the decal by just
  // that much above the mark. The tolerance allows for float rounding.
  EXPECT_NEAR(targets->DecalEffect->transform()->position().y, mark->transform()->position().y + 0.4f, 1e-5f);
}

TEST_F(GTargetManagerTest, UnitFramesOnlyForPlainMonstersWhereTheFieldAllows) {
  GMonster* goblin = MakeMonster(1, 2002);
  GMonster* golem = MakeMonster(2, 2001);
  GMonster* ally = MakeMonster(3, 2002);  // shown in an allied NPC's frame
  GOtherPlayer* player = MakePlayer(88);
  struct Case {
    const char* what;
    int32_t field;
    uint64_t target;
    bool frame;
  };
  // The goblin runs through all three fields: 9101 and 9102 give it a frame, 9103 refuses it. The
  // ally differs from it only by its bound frame, and that alone costs it the registration on
  // 9102.
  const Case cases[] = {
      {"a monster on a plain field", 9101, goblin->GetObjectID(), true},
      {"a boss", 9101, golem->GetObjectID(), false},
      {"a player", 9101, player->GetObjectID(), false},
      {"a monster on an escort field", 9102, goblin->GetObjectID(), true},
      {"an allied NPC's frame on a plain field", 9101, ally->GetObjectID(), true},
      {"an allied NPC's frame on an escort field", 9102, ally->GetObjectID(), false},
      {"any monster on a defence field", 9103, goblin->GetObjectID(), false},
  };
  // Must come before the loop, since the ally is an ordinary 2002 monster until its data is bound
  // to the allied NPC frame.
  hud->BindFrame(ally->GetUnitData(), GUIHUD_Unit::eType::Battle_Alliance_Npc);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GUserDataMgr::Get()->SetCurrentField(c.field, 1);
    // Registered reads the whole log, so without this the lines of earlier cases would be counted
    // too. The sixth case names the same target as the fifth and still proves something, because a
    // repeated SetTarget registers anew.
    hud->log.clear();
    targets->SetTarget(c.target);
    // The unit becomes the target in every case; only the frame depends on unit and field.
    EXPECT_EQ(targets->GetCurrentTarget()->GetObjectID(), c.target);
    EXPECT_EQ(Registered().size(), c.frame ? 1u : 0u);
  }
}

}  // namespace
}  // namespace battletest
