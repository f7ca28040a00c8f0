// A unit's spell replay: what the server's spell messages and the unit's
// animation signals do to the phases, which spells end and which records stay.

#include "combat/spells/GSpellCtrl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "SpellFixture.h"
#include "combat/projectiles/GMovementData.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "combat/spells/GSpellData.h"
#include "combat/spells/GSpellDataPool.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/effects/GEffectPool.h"
#include "presentation/sound/GSoundMgr.h"
#include "world/monsters/GMonster.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// 100 has clips for all its phases, 101 only a start clip for its fire, 102 has a row but no clip
// at all, and 104 launches a missile.
constexpr int32_t kFull = 100, kAttack = 101, kIgnored = 102, kMissile = 104;

// Drives the spell control of one probe caster with text events, so that a whole spell can be
// written as a list of words. The probe keeps what the control reports to its unit: the ended
// spells and the number of stands.
class GSpellCtrlTest : public spelltest::SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    m_caster = MakeProbe(1, {0, 0, 0});
    m_target = MakeMonster(2, {0, 0, 5});
    // A fatal failure here keeps the test body from running, so the tests use both pointers
    // unchecked.
    ASSERT_TRUE(m_caster && m_target);
  }
  GSpellCtrl& Spells() { return *m_caster->GetSpellCtrl(); }
  testsupport::RecordingRes& Model() { return *ModelOf(m_caster); }

  // One message or signal, by name: "cast 100", "fire 101", "aura", "end"
  // (the playing clip ends, then a frame), "step", "channel0", "cancel 100",
  // "damage 101", "shoot", "shotEnd", "arrive" (the oldest missile in flight
  // arrives).
  void Do(const std::string& event) {
    // Without a space the whole text is the verb and the spell is 0; "cast 100" gives "cast" and
    // 100, "aura" gives "aura" and 0.
    const auto space = event.find(' ');
    const std::string verb = event.substr(0, space);
    const int32_t spell = space == std::string::npos ? 0 : std::stoi(event.substr(space + 1));
    if (verb == "cast") {
      NDSpellCast cast;
      cast.ObjectId = m_caster->GetObjectID();
      cast.SpellId = spell;
      Spells().RecvCast(cast);
    } else if (verb == "fire" || verb == "aura") {
      NDSpellFire fire;
      fire.ObjectId = m_caster->GetObjectID();
      fire.SpellId = verb == "aura" ? kAttack : spell;
      // Only the aura id tells this message from "fire 101". With 0 here it would drop a pending
      // cast of spell 100, as the case of a fire of another spell shows.
      fire.AuraId = verb == "aura" ? 7001 : 0;
      fire.HitTargets = {m_target->GetObjectID()};
      Spells().RecvFire(fire);
    } else if (verb == "end") {
      // The frame after the clip's end is part of the event, so the phase read after Do is already
      // the next one.
      Model().EndClip(false);
      Step();
    } else if (verb == "step") {
      Step();
    } else if (verb == "channel0") {
      // "channel0" is written without a number, so the message carries 0 for the spell too, and
      // the fire loop of the current spell still ends on it.
      Spells().RecvChannelUpdate(NDSpellChannelUpdate{m_caster->GetObjectID(), spell, 0});
    } else if (verb == "cancel") {
      Spells().RecvSpellCancel(spell);
    } else if (verb == "damage") {
      NDDamage damage;
      damage.Attacker = m_caster->GetObjectID();
      damage.Target = m_target->GetObjectID();
      damage.SpellId = spell;
      damage.Damage = 3;
      Spells().AddDamageInfo(damage);
    } else if (verb == "shoot") {
      m_caster->OnSignalEvent(eEventType::Shoot, nullptr);
    } else if (verb == "shotEnd") {
      m_caster->OnSignalEvent(eEventType::ShotEnd, nullptr);
    } else if (verb == "arrive") {
      GProjectile* missile = InFlight();
      // This leaves Do and not the test; the events after a missing missile are still played and
      // the case fails at its comparisons as well.
      ASSERT_NE(missile, nullptr);
      Land(missile);
    } else {
      FAIL() << "unknown event " << event;
    }
  }
  // The oldest missile of a spell still in flight.
  static GProjectile* InFlight() {
    // Takes the first match in the order of Missiles(). A missile without a completion callback
    // was not launched by a spell, and an ended one must not land twice.
    for (GProjectile* missile : Missiles())
      if (FlightOf(missile).OnCompleted && !FlightOf(missile).IsEnded) return missile;
    return nullptr;
  }
  // The spell ids of the caster's live records, oldest first.
  std::vector<int32_t> Records() {
    std::vector<int32_t> ids;
    // Copies the ids, so the result stays valid when records are released afterwards.
    for (const auto& r : Spells().GetSpellDataList().GetSpellInfos()) ids.push_back(r->GetSpellID());
    return ids;
  }
  spelltest::ProbeMonster* m_caster = nullptr;
  GMonster* m_target = nullptr;
};

// Each case plays its events on the same caster and compares the phases passed, the ended spells,
// the records left, the stands and the freedom to move. Since only changes of phase are noted, a
// list of states can be shorter than its events: the second cast of "cast 100", "cast 103" stays
// in CastStart and adds nothing.
TEST_F(GSpellCtrlTest, TheLifeOfSpellsFromMessagesAndSignals) {
  struct Case {
    const char* name;
    std::vector<std::string> events;
    std::vector<std::string> states;  // the phase after each event, when it changed
    std::vector<int32_t> ended;        // OnSpellEnd of the caster
    std::vector<int32_t> records;      // live records left, oldest first
    int stands;                        // Stand of the caster
    // A case that stops after its stands expects true here; those that end with the unit still
    // held give false.
    bool canMove = true;               // at the end
  };
  // In the first case "end" leads from CastStart to CastLoop, "fire 100" to FireStart, "end" to
  // FireLoop, "channel0" to FireEnd and the last "end" to None, where spell 100 ends, its record
  // goes and the caster stands once. Spell 101 has no loop or end clip, so after its start clip
  // one plain "step" is enough for each of those phases.
  const Case cases[] = {
      {"a whole spell",
       {"cast 100", "end", "fire 100", "end", "channel0", "end"},
       {"CastStart", "CastLoop", "FireStart", "FireLoop", "FireEnd", "None"},
       {kFull},
       {},
       1},
      {"a second cast while the first is pending",
       {"cast 100", "cast 103"},
       {"CastStart"},
       {kFull},
       {103},
       0,
       false},
      {"a fire without a cast, only its start clip",
       {"fire 101", "end", "step", "step"},
       {"FireStart", "FireLoop", "FireEnd", "None"},
       {kAttack},
       {},
       1},
      {"an aura's fire leaves the pending cast alone",
       {"cast 100", "aura"},
       {"CastStart"},
       {},
       {kFull},
       0,
       false},
      {"a fire of another spell drops the pending cast",
       {"cast 100", "end", "fire 101"},
       {"CastStart", "CastLoop", "None"},
       {},
       {},
       0},
      {"a cancel of the current spell (the monster stands at the cancel, and at the end)",
       {"cast 100", "end", "cancel 100"},
       {"CastStart", "CastLoop", "None"},
       {kFull},
       {},
       2},
      {"damage of the current spell is applied and the spell plays on",
       {"fire 101", "damage 101", "damage 100"},
       {"FireStart"},
       {},
       {kAttack},
       0,
       false},
      {"a shot end lets the unit move while its phase still plays",
       {"fire 100", "shotEnd"},
       {"FireStart"},
       {},
       {kFull},
       0,
       true},
      {"a cancel of another spell changes nothing of the current one",
       {"fire 104", "shoot", "fire 101", "cancel 104", "arrive"},
       {"FireStart"},
       {kMissile},
       {kAttack},
       1,
       false},
      {"a missile keeps its spell after the phases end",
       {"fire 104", "shoot", "end", "step", "step", "arrive"},
       {"FireStart", "FireLoop", "FireEnd", "None"},
       {kMissile},
       {},
       1},
      {"a channel update ends only the fire loop",
       {"fire 100", "channel0", "end", "channel0"},
       {"FireStart", "FireLoop", "FireEnd"},
       {},
       {kFull},
       0,
       false},
      {"an ignored spell plays without a stand at its end",
       {"fire 102", "step", "step", "step"},
       {"FireStart", "FireLoop", "FireEnd", "None"},
       {kIgnored},
       {},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The control is emptied before the probe's counters are reset, so that anything it reports
    // while letting go of the last case's spells is not counted in the next one. Missiles go too,
    // since "arrive" would pick a leftover one first.
    Spells().OnFreeItem();
    m_caster->ended.clear();
    m_caster->stands = 0;
    GProjectileMgr::Get()->RemoveAll();
    std::vector<std::string> states;
    // Matches the idle machine after the reset, so an event that leaves it idle adds no state.
    std::string last = "None";
    for (const std::string& e : c.events) {
      Do(e);
      const std::string now = ToString(Spells().GetActionCtrl().GetCurrentStateType());
      // Compares with the phase after the previous event. A phase entered and left within a single
      // event would not be seen here.
      if (now != last) states.push_back(now);
      last = now;
    }
    EXPECT_EQ(states, c.states);
    // The whole list is compared, so a spell reported as ended twice fails the case just like a
    // missing one.
    EXPECT_EQ(m_caster->ended, c.ended);
    EXPECT_EQ(Records(), c.records);
    EXPECT_EQ(m_caster->stands, c.stands);
    EXPECT_EQ(Spells().CanMove(), c.canMove);
  }
}

TEST_F(GSpellCtrlTest, TheSixthLiveRecordWarnsAndIsKept) {
  // Each new fire replaces the current spell, but the missile shot before keeps the older record
  // alive. The records therefore grow by one per round, to six.
  for (int i = 0; i < 6; ++i) {
    Do("fire 104");
    Do("shoot");
  }
  EXPECT_THAT(Records(), ElementsAre(kMissile, kMissile, kMissile, kMissile, kMissile, kMissile));
  // The message carries the count, so it shows at which record the warning began: 6 is reported
  // and 5 is not.
  EXPECT_TRUE(m_console->Contains("SpellData Count is over count! 6"));
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning) > 0, true);
  // Five were not over the limit.
  EXPECT_FALSE(m_console->Contains("SpellData Count is over count! 5"));
  while (InFlight()) Do("arrive");
  EXPECT_THAT(Records(), ElementsAre(kMissile));  // the current one still plays
}

TEST_F(GSpellCtrlTest, IgnoredSpellsAreThoseWithoutRowOrAnyClip) {
  EXPECT_TRUE(GSpellCtrl::IsIgnoreSpell(kIgnored));
  // 999 has no row, while 102 has one whose clip columns are all empty; both count as ignored.
  EXPECT_TRUE(GSpellCtrl::IsIgnoreSpell(999));
  EXPECT_FALSE(GSpellCtrl::IsIgnoreSpell(kAttack));  // one clip is enough
  EXPECT_FALSE(GSpellCtrl::IsIgnoreSpell(kFull));
}

// The steps build on each other: the failed cast leaves no record, and so the shoot signal and the
// channel update after it meet a control without a current spell.
TEST_F(GSpellCtrlTest, FailuresWarnAndLeaveTheMachineAlone) {
  Do("cast 999");
  EXPECT_TRUE(m_console->Contains("GSpellData.Create spell find fail. 999"));
  EXPECT_THAT(Records(), IsEmpty());
  Do("shoot");
  EXPECT_TRUE(m_console->Contains("Spell Info is null.!!"));
  Do("channel0");
  EXPECT_TRUE(m_console->Contains("OnSpellComplete m_SpellData is null"));
  // A null record is answered with a warning and nothing is removed.
  Spells().GetSpellDataList().DestroySpellData(nullptr);
  EXPECT_TRUE(m_console->Contains("RemoveSpellData spellData is null!!"));
  // Records taken and given back keep the pool's count.
  const size_t free = GSpellDataPool::Get()->FreeCount();
  // The fire takes one record and the cancel gives it back. A record that was not returned would
  // leave the free count one short.
  Do("fire 101");
  Do("cancel 101");
  EXPECT_EQ(GSpellDataPool::Get()->FreeCount(), free);
}

}  // namespace

namespace {

// Looks at what preloading leaves in the pools, without any unit or cast.
class GSpellPreLoadTest : public spelltest::SpellTest {
 protected:
  static std::vector<std::string> Loaded(GPrefabPool* pool) {
    std::vector<std::string> paths;
    // A path can be in the map with a null prefab; only those that really loaded are listed.
    // Effects are asked of GEffectMgr's pool, while GSoundMgr is handed in as a pool itself.
    for (const auto& [path, prefab] : pool->m_PrefabsByPath)
      if (prefab) paths.push_back(path);
    return paths;
  }
};

TEST_F(GSpellPreLoadTest, ACardListLoadsEachSpellsEffectsAndSoundsOnce) {
  // Cards 900 and 902 both name spell 100; card 999 has no row.
  const std::vector<int32_t> cards = {900, 902, 900, 999};
  // The list leads to spell 100 three times, by 900 twice and 902 once, and 999 leads to nothing.
  // The expected paths are spell 100's alone, and an additional path would fail the match.
  GSpellCtrl::PreLoad(&cards, nullptr);
  EXPECT_THAT(Loaded(GEffectMgr::Get()->GetPool()),
              ::testing::UnorderedElementsAre("Effects/EF_Cast", "Effects/EF_Fire", "Effects/EF_Hit", "Effects/EF_HitG"));
  EXPECT_THAT(Loaded(GSoundMgr::Get()),
              ::testing::UnorderedElementsAre("Sound/SO_Cast", "Sound/SO_Fire", "Sound/SO_Hit"));

  const std::vector<int32_t> none;
  // An empty list and a null one are both accepted, and each leaves its own line in the console.
  GSpellCtrl::PreLoad(&none, nullptr);
  GSpellCtrl::PreLoad(nullptr, nullptr);
  EXPECT_TRUE(m_console->Contains("spell preLoad function fail. card list count zero."));
  EXPECT_TRUE(m_console->Contains("spell preLoad function fail. card list is null."));
}

TEST_F(GSpellPreLoadTest, ASpellsFirstConnectedAuraIsLoadedWithItButNotTheAurasHit) {
  // The aura's loop effect and sound are written before the preload, because a path without a
  // prefab would not show up in Loaded.
  PutEffect("EF_AuraLoop");
  PutSound("SO_AuraLoop");
  GSpellCtrl::PreLoadSpell({105}, nullptr);
  // EF_Hit is the spell's own hit and EF_AuraLoop comes from the connected aura. The aura's
  // EF_AuraHit would make a third entry and fail the match.
  EXPECT_THAT(Loaded(GEffectMgr::Get()->GetPool()),
              ::testing::UnorderedElementsAre("Effects/EF_Hit", "Effects/EF_AuraLoop"));
  EXPECT_THAT(Loaded(GSoundMgr::Get()), ::testing::ElementsAre("Sound/SO_AuraLoop"));
}

}  // namespace
