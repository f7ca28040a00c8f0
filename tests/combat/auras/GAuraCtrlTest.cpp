// A unit's auras from the server's records: adding, refreshing and removing
// with their presentation and notifications, the shader winner, the whole set
// replaced, links, and the frost blade's daggers.

#include <gmock/gmock.h>

#include "AuraTest.h"
#include "combat/auras/GAuraBuff_FrostBlade.h"
#include "combat/auras/GAuraCtrl.h"
#include "combat/projectiles/GMovementer_FrostDagger.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/fx/LightningBoltPath.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/effects/GLineFxMgr.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace auratest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GAuraCtrlTest : public AuraTest {
 protected:
  void SetUp() override {
    AuraTest::SetUp();
    GLog::Get()->AddType(eGLog::Spell);
    probe = MakeProbe(1);
    ASSERT_NE(probe, nullptr);
    auras = probe->GetAuraCtrl();
    TakeShaderCalls();
  }
  void TearDown() override {
    if (probe) engine::Object::DestroyImmediate(probe->gameObject());
    AuraTest::TearDown();
  }
  // What the probe was told since the last call.
  std::vector<std::string> Told() { return std::exchange(probe->told, {}); }
  ProbeMonster* probe = nullptr;
  GAuraCtrl* auras = nullptr;
};

TEST_F(GAuraCtrlTest, AddRefreshAndRemoveShowAndTellInOrder) {
  struct Move {
    const char* what;
    std::function<void(GAuraCtrl*)> act;
    std::vector<std::string> told;
    std::vector<std::string> playing;  // effects playing after the step
  };
  const std::vector<Move> steps = {
      {"a new buff: loop, then its one-shot",
       [](GAuraCtrl* a) { a->Add(Aura(8001)); },
       {"Add 8001", "Update"},
       {"EF_Loop loop", "EF_One"}},
      {"a refresh without renewal plays nothing again",
       [](GAuraCtrl* a) { a->Add(Aura(8001, 2)); },
       {"Replace 8001", "Update"},
       {"EF_Loop loop", "EF_One"}},
      {"a debuff renewed on refresh replays its one-shot, not its loop",
       [](GAuraCtrl* a) {
         a->Add(Aura(8002));
         a->Add(Aura(8002));
       },
       {"Add 8002", "Update", "Replace 8002", "Update"},
       {"EF_Loop loop", "EF_One", "EF_Loop2 loop", "EF_One2", "EF_One2"}},
      {"content and blessing buffs show no one-shot, not even when renewed",
       [](GAuraCtrl* a) {
         a->Add(Aura(8005));
         a->Add(Aura(8005));
         a->Add(Aura(8006));
       },
       {"Add 8005", "Update", "Replace 8005", "Update", "Add 8006", "Update"},
       {"EF_Loop loop", "EF_One", "EF_Loop2 loop", "EF_One2", "EF_One2", "EF_Loop5 loop", "EF_Loop6 loop"}},
      {"unknown and unsupported auras are refused without a word to the unit",
       [](GAuraCtrl* a) {
         for (int32_t id : {99, 8011, 8012, 8013}) a->Add(Aura(id));
       },
       {},
       {"EF_Loop loop", "EF_One", "EF_Loop2 loop", "EF_One2", "EF_One2", "EF_Loop5 loop", "EF_Loop6 loop"}},
      {"a removal plays the end effect; the loop fades out later",
       [](GAuraCtrl* a) { a->Remove(Aura(8001)); },
       {"Remove 8001", "Update"},
       {"EF_Loop loop", "EF_One", "EF_Loop2 loop", "EF_One2", "EF_One2", "EF_Loop5 loop", "EF_Loop6 loop", "EF_End"}},
      {"removing an aura not held tells nothing",
       [](GAuraCtrl* a) { a->Remove(Aura(8001)); },
       {},
       {"EF_Loop loop", "EF_One", "EF_Loop2 loop", "EF_One2", "EF_One2", "EF_Loop5 loop", "EF_Loop6 loop", "EF_End"}},
  };
  for (const Move& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(auras);
    EXPECT_EQ(Told(), step.told);
    EXPECT_EQ(PlayingEffects(), step.playing);
  }
  EXPECT_THAT(auras->GetAuraIds(), ElementsAre(8002, 8005, 8006));
  EXPECT_TRUE(m_console->Contains("DBC_Spell_Aura find fail. 99"));
  for (const char* type : {"6", "7", "0"}) EXPECT_TRUE(m_console->Contains(std::string("not support AuraType. ") + type));
  EXPECT_TRUE(m_console->Contains("aura find fail. 8001"));
  // Every aura effect of a monster whose BuffScale is 2 plays twice as large.
  for (const engine::Ref<GEffect>& e : GEffectMgr::Get()->m_Datas) {
    if (!e) continue;
    EXPECT_EQ(e->m_FinalScale, engine::Vector3(2, 2, 2)) << e->gameObject()->GetName();
  }
  // The one-shots have run out and the removed buff's loop has faded.
  Step(200);
  EXPECT_THAT(PlayingEffects(), ElementsAre("EF_Loop2 loop", "EF_Loop5 loop", "EF_Loop6 loop"));
}

TEST_F(GAuraCtrlTest, TheLastShaderAuraWinsAndTheShaderFollowsRemovals) {
  auras->Add(Aura(8003));
  auras->Add(Aura(8004));
  auras->Add(Aura(8001));  // no shader of its own: the winner stays
  EXPECT_THAT(TakeShaderCalls(), ElementsAre("AuraShaderEnable ShaderFreez", "AuraShaderEnable ShaderDeBuffTree",
                                             "AuraShaderEnable ShaderDeBuffTree"));
  auras->Remove(Aura(8004));
  auras->Remove(Aura(8003));
  EXPECT_THAT(TakeShaderCalls(), ElementsAre("AuraShaderEnable ShaderFreez", "AuraShaderDisable None"));
}

TEST_F(GAuraCtrlTest, ReplaceDropsTheHeldAurasSilentlyAndRefreshesTheShader) {
  auras->Add(Aura(8003));
  auras->Add(Aura(8001));
  Told();
  TakeShaderCalls();
  NDAuraAll all;
  all.Auras = {Aura(8002), Aura(8001, 3)};
  auras->Replace(all);
  // The held ones are gone first, so 8001 comes back as a new aura; one update at the end.
  EXPECT_THAT(Told(), ElementsAre("Add 8002", "Add 8001", "Update"));
  EXPECT_THAT(auras->GetAuraIds(), ElementsAre(8002, 8001));
  EXPECT_EQ(auras->Find(8001)->GetAuraData().StackCount, 3);
  EXPECT_THAT(TakeShaderCalls(), ElementsAre("AuraShaderDisable None"));
  Step(200);
  // No end effect for the dropped ones; their loops faded out; the new ones loop.
  EXPECT_THAT(PlayingEffects(), ElementsAre("EF_Loop2 loop", "EF_Loop loop"));
}

TEST_F(GAuraCtrlTest, ClearDropsEverythingWithoutEndOrNotification) {
  auras->Add(Aura(8003));
  Told();
  TakeShaderCalls();
  auras->Clear();
  EXPECT_THAT(Told(), IsEmpty());
  EXPECT_THAT(TakeShaderCalls(), IsEmpty());
  EXPECT_THAT(auras->GetAuraIds(), IsEmpty());
  Step(200);
  EXPECT_THAT(PlayingEffects(), IsEmpty());
}

TEST_F(GAuraCtrlTest, TheEndTimeIsTheLastUpdatePlusTheDuration) {
  auras->Add(Aura(8001, 1, 500));
  const GAuraBase* aura = auras->Find(8001);
  EXPECT_FLOAT_EQ(aura->GetDurationTime(), 0.5f);
  EXPECT_EQ(aura->GetEndTime(), aura->GetUpdateTime().AddSeconds(0.5));
  EXPECT_TRUE(auras->CanMove());
}

TEST_F(GAuraCtrlTest, LinksDrawLinesUntilTheyStopOrTheAuraGoes) {
  // The linked units are the field's, found through the object manager.
  const std::vector<uint64_t> three = {MakeMonster(11)->GetObjectID(), MakeMonster(12)->GetObjectID(),
                                       MakeMonster(13)->GetObjectID()};
  auras->Add(Aura(8007));
  auras->Add(Aura(8008));
  auto lines = [] {
    size_t n = 0;
    for (engine::Transform* child : GLineFxMgr::Get()->transform()->children())
      if (child->gameObject()->GetComponent<engine::LightningBoltPath>()) ++n;
    return n;
  };
  struct Case {
    const char* what;
    int32_t auraId;
    std::vector<uint64_t> links;
    size_t lines;
  };
  const Case cases[] = {
      {"self connect: a line within each unit", 8007, three, 3},
      {"list connect: one line through the three", 8008, three, 1},
      {"list connect with one unit found: no line", 8008, {three[0], 999}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auras->LinkStart(c.auraId, c.links);
    EXPECT_EQ(auras->Find(c.auraId)->LineCount(), c.lines);
  }
  Step();
  EXPECT_EQ(lines(), 3u);  // 8007's three; 8008's last message replaced its line by none
  // A second link message replaces the lines; a stop ends them.
  auras->LinkStart(8007, {three[1]});
  Step();
  EXPECT_EQ(lines(), 1u);
  auras->LinkStop(8007);
  Step();
  EXPECT_EQ(lines(), 0u);
  // Lines of an aura that is removed go with it.
  auras->LinkStart(8008, three);
  auras->Remove(Aura(8008));
  Step();
  EXPECT_EQ(lines(), 0u);
  // Messages for an aura without a row are logged, for one not held ignored.
  auras->LinkStart(77, three);
  auras->LinkStop(8001);
  EXPECT_TRUE(m_console->Contains("DBC_Spell_Aura find fail. 77"));
}

class GAuraFrostBladeTest : public AuraTest {};

TEST_F(GAuraFrostBladeTest, DaggersFollowTheStackAndAFireStopsAtAMissingTarget) {
  GOtherPlayer* magician = MakePlayer(501, 3);
  GOtherPlayer* first = MakePlayer(502, 1, {0, 0, 5});
  GOtherPlayer* third = MakePlayer(504, 1, {0, 0, -5});
  ASSERT_NE(magician, nullptr);
  GAuraCtrl* auras = magician->GetAuraCtrl();
  auras->Add(Aura(8009, 2));  // its type is 0, the unique type makes it a frost blade
  auto* blade = dynamic_cast<GAuraBuff_FrostBlade*>(auras->Find(8009));
  ASSERT_NE(blade, nullptr);
  ASSERT_NE(blade->GetFrost(), nullptr);
  EXPECT_EQ(blade->GetFrost()->m_Data.size(), 2u);
  auras->Add(Aura(8009, 3));
  EXPECT_EQ(blade->GetFrost()->m_Data.size(), 3u);

  NDSpellFire fire;
  fire.ObjectId = magician->GetObjectID();
  fire.SpellId = 500;
  fire.AuraId = 8009;
  fire.HitTargets = {first->GetObjectID(), 503, third->GetObjectID()};
  const size_t before = GProjectileMgr::Get()->GetDatas().size();
  auras->RecvFire(fire);
  // One dagger at the first target; the missing second stops the rest.
  EXPECT_EQ(GProjectileMgr::Get()->GetDatas().size(), before + 1);
  EXPECT_TRUE(m_console->Contains("GAuraBuff_FrostBlade target find fail. 503"));
  // The hovering count changes only with the server's next stack count.
  EXPECT_EQ(blade->GetFrost()->m_Data.size(), 3u);
  auras->Remove(Aura(8009));
  EXPECT_EQ(GProjectileMgr::Get()->GetDatas().size(), before + 1 - 3);
}

TEST_F(GAuraFrostBladeTest, ABladeWithoutDaggersLivesOnAndSaysSo) {
  GOtherPlayer* magician = MakePlayer(501, 3);
  GAuraCtrl* auras = magician->GetAuraCtrl();
  auras->Add(Aura(8010, 2, 1000, 501));  // its spell has no missile
  auras->Add(Aura(8009, 1, 1000, 9999));  // no spell row
  EXPECT_THAT(auras->GetAuraIds(), ElementsAre(8010, 8009));
  EXPECT_TRUE(m_console->Contains("GAuraBuff_FrostBlade MissileResource is empty. 501"));
  EXPECT_TRUE(m_console->Contains("GAuraBuff_FrostBlade find spell fail. 9999"));
  auras->Add(Aura(8010, 3, 1000, 501));
  NDSpellFire fire;
  fire.SpellId = 500;
  fire.AuraId = 8010;
  auras->RecvFire(fire);
  EXPECT_TRUE(m_console->Contains("m_Frost is Null"));
  auras->Remove(Aura(8010));
  EXPECT_THAT(auras->GetAuraIds(), ElementsAre(8009));
}

}  // namespace
}  // namespace auratest
