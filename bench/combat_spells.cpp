// 200 units replaying the server's spells each round: a cast, its fire at a
// neighbour, the shoot signal (one missile of the projectile manager, landed
// at the end of the round), a damage of the spell and the cancel that ends
// its phases, with the records
// taken from and given back to the spell-record pool, against the same replay
// with a record made and freed for each spell. Both check that every damage
// reached its target (each round's damage number floats over every unit) and
// that no record was left behind.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "BenchWorld.h"
#include "combat/projectiles/GMovementData.h"
#include "combat/projectiles/GProjectile.h"
#include "combat/projectiles/GProjectileCtrl.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "combat/spells/GSpellCtrl.h"
#include "combat/spells/GSpellData.h"
#include "combat/spells/GSpellDataPool.h"
#include "engine/Application.h"
#include "net/protocol/GMonsterData.h"
#include "presentation/effects/GFontAnimationMgr.h"
#include "app/GClientStartup.h"
#include "support/FloatingTexts.h"
#include "ui/framework/GUIFontAnimation.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"

namespace {

constexpr int kUnits = 200;
constexpr int32_t kSpell = 104;

// The missiles of the round land as the flight engine ends their flights
// (callback, flight over) and go back to their pools.
void LandMissiles() {
  GProjectileMgr* missiles = GProjectileMgr::Get();
  std::vector<GProjectile*> landing;
  for (const auto& live : missiles->GetDatas()) landing.push_back(live.projectile.get());
  for (GProjectile* missile : landing) {
    GMovementData& data = missile->CurCtrl->Datas;
    if (data.OnCompleted) data.OnCompleted(missile, data.CustomData);
    data.SetEnd(true);
    missiles->Remove(missile);
  }
}

const char* const kSpellSql = R"SQL(
CREATE TABLE IF NOT EXISTS "Spell" ("ID" INT PRIMARY KEY, "FireAniStart" TEXT, "CastingAniStart" TEXT,
  "MissileSpeed" INT, "MissileType" INT, "MissileResource" TEXT, "MissileScale" REAL, "MissileStyle" INT,
  "MissileCount" INT, "FakeMissileCount" INT, "AttackRange" REAL, "ShootPos" INT);
INSERT INTO "Spell" VALUES (104, 'Shoot', 'Cast', 20, 1, 'EF_Arrow', 1, 1, 1, 0, 5, 1);
)SQL";

class ReplayWorld : BenchEngine {
 public:
  ReplayWorld() : BenchEngine("bench_combat_spells", {"Monster", "Manager"}) {
    std::filesystem::create_directories(dataPath() + "/Resources/Effects");
    std::ofstream(dataPath() + "/Resources/Effects/EF_Arrow.prefab") << R"({"root": {"name": "EF_Arrow"}})";
    GClientStartup::RegisterSubsystems();  // the floating-text window's parts too
    benchworld::LoadSampleUnits(kSpellSql);
    for (int i = 0; i < kUnits; ++i) {
      auto data = GMonster::IndexToMonsterData(2002);
      data->X = static_cast<float>(i % 20);
      data->Z = static_cast<float>(i / 20);
      data->Hp = 1000000;
      GMonster* m = GObjectMgr::Get()->CreateMonster(data->ObjectId, data);
      if (!m) continue;
      m->Spawn();
      units.push_back(m);
    }
    Step(2);
    ready = units.size() == static_cast<size_t>(kUnits) && testsupport::FloatingTexts::Open();
  }
  using BenchEngine::Step;

  // The messages of one unit's spell at its neighbour.
  struct Messages {
    NDSpellCast cast;
    NDSpellFire fire;
    NDDamage damage;
  };
  Messages For(int i) const {
    Messages m;
    GMonster* caster = units[i];
    GMonster* target = units[(i + 1) % kUnits];
    m.cast.ObjectId = caster->GetObjectID();
    m.cast.SpellId = kSpell;
    m.fire.ObjectId = caster->GetObjectID();
    m.fire.SpellId = kSpell;
    m.fire.HitTargets = {target->GetObjectID()};
    m.damage.Attacker = caster->GetObjectID();
    m.damage.Target = target->GetObjectID();
    m.damage.SpellId = kSpell;
    m.damage.Damage = 1;
    return m;
  }
  // Whether the damage number over every unit reads `value`.
  bool DamageShown(const std::string& value) const {
    GFontAnimationMgr* texts = GFontAnimationMgr::Get();
    for (GMonster* u : units) {
      const auto& kept = texts->m_mapDamageFontContainer[u->GetObjectID()];
      auto it = kept.find(Type_FontAnimation::Damage);
      const engine::GameObject* text = it == kept.end() ? nullptr : it->second.Get();
      const GUIFontAnimation* font = text ? text->GetComponent<GUIFontAnimation>() : nullptr;
      if (!font || !font->Label || font->Label->text() != value) return false;
    }
    return true;
  }
  bool NoRecordLeft() const {
    for (GMonster* u : units)
      if (!u->GetSpellCtrl()->GetSpellDataList().GetSpellInfos().empty()) return false;
    return true;
  }

  std::vector<GMonster*> units;
  bool ready = false;
};

// Rounds of the replay: `play(unit, its messages)` replays one unit's spell,
// then a frame passes, the missiles land and `landed()` runs. Each round's
// damage (the round's number) must have been shown over every unit, outside
// the timing, and no record may be left on a unit.
template <class Play, class Landed>
void Rounds(benchmark::State& state, Play&& play, Landed&& landed) {
  ReplayWorld world;
  if (!world.ready) {
    state.SkipWithError("world not built");
    return;
  }
  std::vector<ReplayWorld::Messages> messages;
  for (int i = 0; i < kUnits; ++i) messages.push_back(world.For(i));
  int64_t rounds = 0;
  for (auto _ : state) {
    ++rounds;
    for (auto& m : messages) m.damage.Damage = static_cast<float>(rounds);
    for (int i = 0; i < kUnits; ++i) play(*world.units[i]->GetSpellCtrl(), messages[i]);
    world.Step();
    LandMissiles();
    if (!landed()) state.SkipWithError("a missile did not land");
    state.PauseTiming();
    if (!world.DamageShown(std::to_string(rounds))) state.SkipWithError("a damage was not shown");
    state.ResumeTiming();
  }
  if (!world.NoRecordLeft()) state.SkipWithError("a spell record was left behind");
  state.SetItemsProcessed(state.iterations() * kUnits);
}

void BM_SpellReplay_PooledRecords(benchmark::State& state) {
  Rounds(
      state,
      [](GSpellCtrl& spells, const ReplayWorld::Messages& m) {
        spells.RecvCast(m.cast);
        spells.RecvFire(m.fire);
        spells.OnSignalShot(0);
        spells.AddDamageInfo(m.damage);
        spells.RecvSpellCancel(kSpell);
      },
      [] { return true; });
}
BENCHMARK(BM_SpellReplay_PooledRecords)->Unit(benchmark::kMicrosecond);

// The same replay with a record made for each spell and freed once its
// missile has landed, handed to the same phases by hand instead of taken from
// the pool through the unit's record list.
void BM_SpellReplay_RecordPerSpell(benchmark::State& state) {
  std::vector<std::unique_ptr<GSpellData>> live;
  Rounds(
      state,
      [&live](GSpellCtrl& spells, const ReplayWorld::Messages& m) {
        auto record = std::make_unique<GSpellData>();
        record->Create(&spells, kSpell);
        record->RecvCast(m.cast);
        spells.GetActionCtrl().CastStart(record.get());
        record->RecvFire(m.fire);
        spells.GetActionCtrl().FireStart(record.get());
        spells.OnSignalShot(0);
        record->RecvDamageInfo(m.damage);
        spells.RecvSpellCancel(kSpell);
        live.push_back(std::move(record));
      },
      [&live] {
        bool landed = true;
        for (const auto& record : live) landed = landed && record->GetMissileList().empty();
        live.clear();
        return landed;
      });
}
BENCHMARK(BM_SpellReplay_RecordPerSpell)->Unit(benchmark::kMicrosecond);

}  // namespace
