// Monster telegraphs: one marking per caster, sized per spell, following its
// caster while its inner part grows over the cast; the radius ring.

#include <gmock/gmock.h>

#include "BattleTest.h"
#include "combat/battle/GBattleGUide_EffectBase.h"
#include "combat/battle/GBattleGuide.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/protocol/records/CombatMessages.h"
#include "world/monsters/GMonster.h"

namespace battletest {
namespace {

using engine::Vector3;

// Casts spells for monsters and looks at the telegraphs that GBattleGuide keeps in a map keyed by
// the caster's id. A cast or channel start puts a marking there, and a cancel, a channel update of
// no duration or DisposeAll takes it out. Some tests call the guide directly, others go through
// the monster, which first decides whether it telegraphs at all. Frames must pass for the marking
// to follow its caster and for its inner part to grow.
class GBattleGuideTest : public BattleTest {
 protected:
  static NDSpellCast Cast(const GMonster* caster, int32_t spellId, const Vector3& at = {}) {
    NDSpellCast cast;
    cast.ObjectId = caster->GetObjectID();
    cast.SpellId = spellId;
    cast.TargetPos.X = at.x;
    cast.TargetPos.Y = at.y;
    cast.TargetPos.Z = at.z;
    return cast;
  }
  // Null when the caster has no marking; the lookup adds no entry to the map.
  static engine::GameObject* Telegraph(const GMonster* caster) {
    auto& guides = GBattleGuide::Get()->m_Guide;
    auto it = guides.find(caster->GetObjectID());
    return it == guides.end() ? nullptr : it->second.Get();
  }
  // Needs a telegraph that exists and carries its marking component, since neither is checked
  // here.
  static engine::GameObject* Inner(engine::GameObject* telegraph) {
    return telegraph->GetComponent<GBattleGUide_EffectBase>()->CastEffect.Get();
  }
};

TEST_F(GBattleGuideTest, EachSpellGuideMakesItsMarkingAtItsSize) {
  GMonster* elite = MakeMonster(1, 2904, {4, 0, 0});
  struct Case {
    int32_t spellId;
    const char* name;  // none: no telegraph
    Vector3 scale;
  };
  // Radii become diameters and lengths go on z: 600 with R 3 gives 6 on all axes, 602 with 2 x 4
  // gives {2, 1, 4}, and 603 with R 1.5 over 10 gives {3, 1, 10}.
  const Case cases[] = {
      {600, "EF_Battle_Guide_Circle", {6, 6, 6}},   {601, "EF_Battle_Guide_Semicircle", {4, 4, 4}},
      {602, "EF_Battle_Guide_Square", {2, 1, 4}},   {603, "EF_Battle_Guide_Move", {3, 1, 10}},
      {604, "EF_Battle_Guide_Circle", {2, 2, 2}},   {605, nullptr, {}},
      {606, nullptr, {}},                           {999, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spellId);
    const NDSpellCast cast = Cast(elite, c.spellId, {1, 0, 2});
    // The same caster is used throughout, so each cast meets the marking of the one before. When
    // 605 comes, the circle of 604 is still there; the null expected then shows that a spell
    // without a telegraph also removes the old one.
    GBattleGuide::Get()->CastBegin(&cast, elite);
    engine::GameObject* telegraph = Telegraph(elite);
    if (!c.name) {
      EXPECT_EQ(telegraph, nullptr);
      continue;
    }
    ASSERT_NE(telegraph, nullptr);
    EXPECT_EQ(telegraph->GetName(), c.name);
    EXPECT_EQ(telegraph->transform()->localScale(), c.scale);
  }
  // Comes from 999, which is none of the fixture's spells.
  EXPECT_TRUE(m_console->Contains("[GBattleGuide]Spell mdb is not found !"));
  GBattleGuide::Get()->CastBegin(nullptr, elite);
  GBattleGuide::Get()->ChannelBegin(nullptr, elite);
  EXPECT_TRUE(m_console->Contains("[GBattleGuide]castData is null !"));
  EXPECT_TRUE(m_console->Contains("[GBattleGuide]channelData is null !"));
}

TEST_F(GBattleGuideTest, ACircleFollowsItsCasterAndItsInnerDiscGrowsOverTheCast) {
  GMonster* elite = MakeMonster(1, 2904, {4, 0, 0});
  elite->OnSpellCast(Cast(elite, 600));
  engine::GameObject* telegraph = Telegraph(elite);
  ASSERT_NE(telegraph, nullptr);
  Step(30);  // one second of two
  // Halfway through the 2 s cast the inner disc must be visibly on its way but not full; the wide
  // bounds leave the growth curve open.
  const float half = Inner(telegraph)->transform()->localScale().x;
  EXPECT_GT(half, 0.2f);
  EXPECT_LT(half, 1.0f);
  elite->transform()->SetPosition({6, 0, 1});
  // 70 frames in all, about 2.33 s, so the cast time is over. The marking is still there and
  // following: it waits for the fire or a cancel, not for the clock.
  Step(40);
  EXPECT_EQ(Inner(telegraph)->transform()->localScale(), Vector3::one());
  EXPECT_EQ(telegraph->transform()->position(), elite->GetPos());
  EXPECT_NEAR(telegraph->transform()->eulerAngles().y, elite->GetServerYaw(), 0.01f);
  // A second cast before the fire: one telegraph, the second spell's.
  elite->OnSpellCast(Cast(elite, 602));
  Step();
  EXPECT_EQ(GBattleGuide::Get()->m_Guide.size(), 1u);
  EXPECT_EQ(Telegraph(elite)->GetName(), "EF_Battle_Guide_Square");
  // A square's inner part grows along its length only, from nothing.
  const Vector3 inner = Inner(Telegraph(elite))->transform()->localScale();
  // The inner part has its length on y, while the marking around it has it on z. One frame into
  // the cast x is already full and y still close to zero.
  EXPECT_EQ(inner.x, 1.0f);
  EXPECT_LT(inner.y, 0.1f);
  // The cancel ends it.
  elite->OnSpellCancel(602);
  EXPECT_FALSE(GBattleGuide::Get()->CheckObject(elite->GetObjectID()));
}

TEST_F(GBattleGuideTest, OnlyTelegraphingMonstersMarkTheirSpells) {
  GMonster* goblin = MakeMonster(2, 2002);
  goblin->OnSpellCast(Cast(goblin, 600));
  EXPECT_FALSE(GBattleGuide::Get()->CheckObject(goblin->GetObjectID()));
  GMonster* elite = MakeMonster(3, 2904);
  elite->OnSpellCast(Cast(elite, 600));
  // The spell id is the same as the elite's, so this shows that the caster decides which marking
  // ends.
  goblin->OnSpellCancel(600);  // not its telegraph: the elite's stays
  EXPECT_TRUE(GBattleGuide::Get()->CheckObject(elite->GetObjectID()));
  NDSpellChannelUpdate update;
  update.ObjectId = elite->GetObjectID();
  update.SpellId = 600;
  // A channel update with no time left ends the marking, here one that a cast had begun.
  update.Duration = 0;
  elite->SpellChannelUpdate(update);
  EXPECT_FALSE(GBattleGuide::Get()->CheckObject(elite->GetObjectID()));
}

TEST_F(GBattleGuideTest, ATargetCircleStaysWhereItWasPlacedOrAtTheCasterWithoutAPoint) {
  GMonster* elite = MakeMonster(1, 2904, {4, 0, 0});
  const NDSpellCast cast = Cast(elite, 604, {1, 0, 2});
  GBattleGuide::Get()->CastBegin(&cast, elite);
  elite->transform()->SetPosition({9, 0, 9});
  Step(3);
  EXPECT_EQ(Telegraph(elite)->transform()->position(), Vector3(1, 0, 2));
  GMonster* other = MakeMonster(2, 2904, {-3, 0, 5});
  // The channel start is given no target point, so the circle falls back to the caster's position
  // {-3, 0, 5}.
  NDSpellChannelStart channel;
  channel.ObjectId = other->GetObjectID();
  channel.SpellId = 604;
  GBattleGuide::Get()->ChannelBegin(&channel, other);
  EXPECT_EQ(Telegraph(other)->transform()->position(), Vector3(-3, 0, 5));
  GBattleGuide::Get()->DisposeAll();
  EXPECT_TRUE(GBattleGuide::Get()->m_Guide.empty());
  GBattleGuide::Get()->DisposeAll();  // nothing left: nothing happens
  // The map is empty by now, and ending a caster without an entry must do nothing.
  GBattleGuide::Get()->End(elite->GetObjectID(), 604);
}

TEST_F(GBattleGuideTest, TheRadiusRingGrowsToTheDiameterAndGoesOnOff) {
  GBattleRadiusChecker* ring = GBattleRadiusChecker::Get();
  ring->On(3);
  EXPECT_TRUE(ring->IsGrowing());
  // Radius 3 ends as scale 6, and 20 frames, about 0.67 s, are enough to reach it.
  Step(20);
  EXPECT_EQ(ring->transform()->localScale(), Vector3(6, 6, 6));
  ring->Off();
  Step();
  EXPECT_FALSE(GBattleRadiusChecker::IsSafe());
}

}  // namespace
}  // namespace battletest
