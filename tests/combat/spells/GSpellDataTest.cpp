// A spell record: its clip names per kind of caster, its area scale with and
// without the avatar's holystones, its targets and the end of its missiles.

#include "combat/spells/GSpellData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SpellFixture.h"
#include "combat/projectiles/GProjectile.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "combat/spells/GSpellCtrl.h"
#include "combat/spells/GSpellDataExtention.h"
#include "combat/spells/GSpellExtention.h"
#include "masterdata/tables/DBC_Spell.h"
#include "net/protocol/GItemData.h"
#include "player/items/GItemMgr.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"
#include "world/npcs/GNpc.h"
#include "world/players/GOtherPlayer.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Tests records by calling them directly. They are held by controls made here, so the unit's own
// spell control and its phases play no part.
class GSpellDataTest : public spelltest::SpellTest {
 protected:
  // A record of the spell on the unit, held by a spell control of its own.
  GSpellData* Record(GUnit* unit, int32_t spellId) {
    // The controls are held by pointer because the vector may move its elements as it grows, while
    // tests still use records and list references of earlier controls.
    m_ctrls.push_back(std::make_unique<GSpellCtrl>());
    m_ctrls.back()->Create(unit);
    // The list owns the record, and the result can be null. The newest control is at the back of
    // m_ctrls, which is how a test reaches the list of the record it just made.
    return m_ctrls.back()->GetSpellDataList().CreateSpellData(spellId);
  }
  // Worn holystones: radius +0.5 (group 10), width +1.5 and height +2 (group 11).
  void WearHolystones() {
    auto armour = std::make_shared<GItemData>();
    armour->ObjectId = 1;
    armour->TableId = 61004;
    armour->Slot = 1;
    armour->Flags = ItemFlags::Equipped;
    armour->Socket01 = 10;
    armour->SocketLv01 = 1;
    armour->Socket02 = 11;
    armour->SocketLv02 = 1;
    GItemMgr::Get()->CreateItem(armour);
    // Comes after CreateItem, as the totals are taken from the items worn at that time.
    GItemMgr::Get()->SetTotalAbilityByEquipedHolystone();
  }
  // An arrow of the projectile manager standing at a point, not started.
  static GProjectile* Arrow(const engine::Vector3& at) {
    GProjectile* arrow = GProjectileMgr::Get()->Allocate<GProjectile>("Effects/EF_Arrow", engine::Vector3::one(),
                                                                      GProjectile::eType::Common);
    // As the arrow is not started it stays at this point, and an end effect can be compared with
    // exact coordinates.
    if (arrow) arrow->ResourceGo->transform()->SetPosition(at);
    return arrow;
  }
  // Keeps each control, and with it the records of its list, until the test is over.
  std::vector<std::unique_ptr<GSpellCtrl>> m_ctrls;
};

// A player's clip starts with its job and a monster's with its model name; other kinds get a text
// that names no clip. HasAnimation is still true for the npc and the minion, so it does not judge
// by the name.
TEST_F(GSpellDataTest, ClipNamesFollowTheKindOfCaster) {
  // The second argument is the job: 2 gives the Magician clips and 1 the Warrior clips.
  GOtherPlayer* magician = MakePlayer(100, 2);
  GOtherPlayer* warrior = MakePlayer(101, 1);
  GMonster* goblin = MakeMonster(1);
  GNpc* npc = MakeNpc();
  GUnit* minion = MakeMinion();
  ASSERT_TRUE(magician && warrior && goblin && npc && minion);
  struct Case {
    GUnit* unit;
    eSpellState state;
    const char* clip;
    bool has;
  } cases[] = {
      {magician, eSpellState::FireStart, "CH_Magician_Fire_S", true},
      {warrior, eSpellState::CastLoop, "CH_Warrior_Cast_L", true},
      {goblin, eSpellState::FireEnd, "Goblin_Fire_E", true},
      {goblin, eSpellState::None, "Goblin_Undefined", false},
      {npc, eSpellState::CastStart, "Unsupport ObjectType Npc", true},
      {minion, eSpellState::CastStart, "Unsupport ObjectType Minion", true},
  };
  for (const Case& c : cases) {
    GSpellData* spell = Record(c.unit, 100);
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->GetAnimName(c.state), c.clip);
    EXPECT_EQ(spell->HasAnimation(c.state), c.has) << c.clip;
  }
  // An empty column still names a clip (ending in an underscore), but has none.
  GSpellData* attack = Record(goblin, 101);
  // Spell 101 has no cast clip, so only the prefix is left of the name. A caller has to ask
  // HasAnimation, as the name alone is not empty.
  EXPECT_EQ(attack->GetAnimName(eSpellState::CastStart), "Goblin_");
  EXPECT_FALSE(attack->HasAnimation(eSpellState::CastStart));
  EXPECT_TRUE(attack->HasAnimation(eSpellState::FireStart));
}

TEST_F(GSpellDataTest, TheAreaScaleTakesTheHolystonesOnlyForTheAvatarAndByTheRowsOwnValues) {
  // The stones are worn for the goblin's cases too, which shows that its scale leaves them out.
  WearHolystones();
  GAvatar* avatar = MakeAvatar();
  GMonster* goblin = MakeMonster(1);
  ASSERT_TRUE(avatar && goblin);
  struct Case {
    GUnit* caster;
    int32_t spellId;
    engine::Vector3 scale;
  } cases[] = {
      {goblin, 100, {2, 2, 2}},        // radius 2
      {avatar, 100, {2.5f, 2.5f, 2.5f}},  // radius 2 + 0.5
      {goblin, 105, {3, 4, 5}},        // width, vertical, height
      {avatar, 105, {4.5f, 4, 7}},     // each with its bonus
      {goblin, 101, {1, 1, 1}},        // neither radius nor width
      {avatar, 101, {1, 1, 1}},        // the holystones' width does not make one
  };
  // For the avatar's spell 105 the row's 3, 4 and 5 become 3 + 1.5 = 4.5, an unchanged 4, and 5 +
  // 2 = 7. A row without radius and width keeps a scale of one, whatever is worn.
  for (const Case& c : cases) {
    GSpellData* spell = Record(c.caster, c.spellId);
    EXPECT_EQ(spell->GetActiveSpellScale(), c.scale) << c.spellId << (c.caster == avatar ? " avatar" : "");
  }
  EXPECT_EQ(GSpellExtention::GetActiveSpellScale(nullptr, true), engine::Vector3::one());
  // Unlike the scale, the radius takes the bonus even when the row has none: 0 + 0.5 = 0.5.
  EXPECT_FLOAT_EQ(GSpellExtention::GetSpellRadius(DBC_Spell::GetById(101), true), 0.5f);
}

TEST_F(GSpellDataTest, TargetsComeFromTheFireMessageAndAreNeutralWithoutOne) {
  GMonster* goblin = MakeMonster(1);
  GMonster* target = MakeMonster(2);
  GSpellData* spell = Record(goblin, 101);
  // Cleared so that the lines checked below can only come from the calls that follow.
  m_console->Clear();
  EXPECT_EQ(spell->GetMainTargetID(), 0u);
  EXPECT_THAT(spell->GetHitTargets(), IsEmpty());
  EXPECT_FALSE(spell->HasTarget());
  EXPECT_EQ(spell->GetDestPos(), engine::Vector3::zero());
  EXPECT_TRUE(m_console->Contains("GetMainTargetID m_FireInfo is null. 101"));
  EXPECT_TRUE(m_console->Contains("GetDestPos m_FireInfo is null. 101"));

  NDSpellFire fire;
  fire.SpellId = 101;
  // The message names a point but no targets. The main target is therefore still 0, now with a
  // different warning, while the destination is already known.
  fire.TargetPos = GPosition{1, 2, 3, 0};
  ASSERT_TRUE(spell->RecvFire(fire));
  EXPECT_EQ(spell->GetMainTargetID(), 0u);
  EXPECT_TRUE(m_console->Contains("HitTargets is empty. 101"));
  EXPECT_EQ(spell->GetMainTargetObj(), nullptr);
  EXPECT_EQ(spell->GetDestPos(), (engine::Vector3{1, 2, 3}));

  // A second record of the same spell, which also gives the comparison of unique ids below two
  // records to tell apart.
  GSpellData* aimed = Record(goblin, 101);
  // The first entry becomes the main target; the caster itself, listed second, is counted like any
  // other.
  fire.HitTargets = {target->GetObjectID(), goblin->GetObjectID()};
  ASSERT_TRUE(aimed->RecvFire(fire));
  EXPECT_EQ(aimed->GetHitTargetCount(), 2);
  EXPECT_EQ(aimed->GetMainTargetObj(), target);

  // A message of another spell is refused.
  fire.SpellId = 100;
  EXPECT_FALSE(aimed->RecvFire(fire));
  EXPECT_TRUE(m_console->Contains("spell id is not equal. 101-100"));
  // The refused message has not replaced the one stored before.
  EXPECT_EQ(aimed->GetFireInfo()->SpellId, 101);
  EXPECT_EQ(GSpellDataExtention::GetUniqueKey(aimed), aimed->GetUniqueId());
  EXPECT_NE(aimed->GetUniqueId(), spell->GetUniqueId());
  EXPECT_EQ(GSpellDataExtention::GetUniqueKey(nullptr), 0u);
}

// A record is released when both conditions hold, its action has ended and its missile list is
// empty. Here the action ends first, so the release comes from the second OnMissileEnd.
TEST_F(GSpellDataTest, TheLastMissilesEndReleasesASpellWhoseActionHasEnded) {
  GMonster* goblin = MakeMonster(1, {4, 0, 0});
  ASSERT_NE(goblin, nullptr);
  GSpellData* spell = Record(goblin, 104);
  GSpellDataList& list = m_ctrls.back()->GetSpellDataList();
  // Two missiles in flight: the end effect plays where the first one is.
  GProjectile* a = Arrow({1, 0, 2});
  GProjectile* b = Arrow({3, 0, 4});
  ASSERT_TRUE(a && b);
  spell->AddMissile(a);
  spell->AddMissile(b);
  // With two missiles still listed, the end of the action alone does not finish the spell.
  spell->SetActionEnd();
  EXPECT_FALSE(spell->IsFinish());

  spell->OnMissileEnd(a, {});
  EXPECT_THAT(spell->GetMissileList(), ElementsAre(b));
  EXPECT_EQ(list.GetSpellInfos().size(), 1u);
  ASSERT_THAT(PlayingEffects(), ElementsAre("EF_ArrowEnd"));
  // The effect stands at the first arrow's point, not at the caster's (4, 0, 0) or at the second
  // arrow.
  EXPECT_EQ(GEffectMgr::Get()->m_Datas.front()->transform()->position(), (engine::Vector3{1, 0, 2}));

  spell->OnMissileEnd(b, {});
  EXPECT_THAT(list.GetSpellInfos(), IsEmpty());
  // The record is read after it left the list: it has been given back and is marked as destroyed,
  // but the object itself is still there.
  EXPECT_TRUE(spell->IsDestroy());
  // A record already given back only warns.
  m_console->Clear();
  spell->OnMissileEnd(b, {});
  EXPECT_TRUE(m_console->Contains("OnMissileEnd Is SpellData not Safe."));
}

TEST_F(GSpellDataTest, AMissileThatWasNeverMadeEndsAtTheCastersShootSocketAndRemovesNothing) {
  // The goblin and the arrow stand apart, so the position of the effect shows which of them it was
  // taken from.
  GMonster* goblin = MakeMonster(1, {4, 0, 0});
  GSpellData* spell = Record(goblin, 104);
  GProjectile* missile = Arrow({1, 0, 2});
  spell->AddMissile(missile);
  // Null stands for a missile that could not be made. The end effect still plays, and the listed
  // arrow has to stay because it is not the one that ended.
  spell->OnMissileEnd(nullptr, {});
  EXPECT_THAT(spell->GetMissileList(), ElementsAre(missile));
  ASSERT_THAT(PlayingEffects(), ElementsAre("EF_ArrowEnd"));
  const engine::Vector3 at = GEffectMgr::Get()->m_Datas.front()->transform()->position();
  EXPECT_EQ(at, goblin->GetSocketWorldPos(Type_Socket::ShootPosition));
}

}  // namespace
