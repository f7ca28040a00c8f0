// One step of the battle tutorial's simulated world with the Warrior, eight
// goblins around it, a boss and four minions (state machines, aggro sorts, MP,
// spells with their hits, auras, minion timers), beside the same step of an
// empty world. Each frame advances the engine's clock by 1/30 s. The fight
// checks itself: after three seconds of warm-up and the run the goblins must
// have been hit and the player must have cast.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchEngine.h"
#include "engine/Engine.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Spell.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "support/MasterData.h"
#include "tutorial/simulation/GVirtualMonster.h"
#include "tutorial/simulation/GVirtualPlayer.h"
#include "tutorial/simulation/GVirtualWorld.h"
#include "tutorial/simulation/Minion.h"
#include "tutorial/simulation/SpellFactory.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int32_t kHp = 1000000000;

class SimulatedBattle {
 public:
  explicit SimulatedBattle(bool withUnits) : m_engine("bench_tutorial_simulation") {
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/quest_spell_reward_store.sql"},
                                   testsupport::ReadFixture("tutorial/simulation.sql"));
    world = GVirtualWorld::Get();
    world->Create(nullptr);  // no client: the step alone is measured
    SpellFactory::Get()->Init();
    world->SetPlayState(GVirtualWorld::eWorldPlayState::Idle);
    if (withUnits) Populate();
  }

  void Frame() {
    engine::Engine::Current()->Step(kFrame);
    world->Update();
  }

  GVirtualWorld* world = nullptr;
  GVirtualPlayer* player = nullptr;
  std::vector<GVirtualMonster*> goblins;
  int casts = 0;

 private:
  void Populate() {
    auto me = std::make_shared<GPlayerData>();
    me->Job = 1;
    me->Faction = 1;
    me->Hp = me->HpMax = kHp;
    me->Mp = me->MpMax = 10;
    me->Level = 6;
    player = world->CreateAvatarPlayer(me, 10, 10).get();
    player->AddSpell(9101, 2);
    player->AddSpell(9102, 2);
    player->CallBackFunc += [this](const std::string& name, const ObjectArray&) { casts += name == "OnSpellCast"; };
    const DBC_Monster* row = DBC_Monster::GetById(2002);
    for (int i = 0; i < 9; ++i) {
      auto data = std::make_shared<GMonsterData>();
      data->ObjectId = ObjectGuid::GetMonsterId(static_cast<uint32_t>(i + 1), 2002).Full;
      data->X = static_cast<float>(i % 3) - 1.0f;
      data->Z = static_cast<float>(i / 3) + 1.0f;
      data->Hp = data->HpMax = kHp;
      data->Level = 1;
      std::shared_ptr<GVirtualMonster> unit = i == 8 ? std::static_pointer_cast<GVirtualMonster>(
                                                           world->CreateBossMonster(data, row, 10, 10))
                                                     : world->CreateMonster(data, row, 10, 10);
      unit->AddSpell(9201, 2);
      unit->AddSpell(9202, 2);
      if (i == 8) unit->AddSpell(9205, 2);
      goblins.push_back(unit.get());
    }
    for (int i = 0; i < 4; ++i) {
      std::shared_ptr<Minion> minion = Minion::Create(3001, goblins[static_cast<size_t>(i)], {0, 0, 1}, 1, 1, 1);
      const DBC_Spell* spell = DBC_Spell::GetById(9204);
      minion->UpdateHandler = [spell](Minion* m) {
        for (GVirtualObject* unit : m->GetHostileUnitInRadius(3)) m->SpellDamage(unit, spell, 1, HitFlags::SignalHit);
      };
      minion->SetPeriodTick(500);
    }
  }

  BenchEngine m_engine;
};

void BM_WorldStepBattle(benchmark::State& state) {
  SimulatedBattle battle(true);
  for (int i = 0; i < 90; ++i) battle.Frame();  // three seconds into the fight
  for (auto _ : state) battle.Frame();
  bool hit = false;
  for (GVirtualMonster* goblin : battle.goblins) hit = hit || goblin->Hp() < kHp;
  if (battle.world->ObjectCount() != 14 || !hit || battle.casts == 0)
    state.SkipWithError("the simulated fight did not run");
  state.counters["units"] = static_cast<double>(battle.world->ObjectCount());
}
BENCHMARK(BM_WorldStepBattle)->Unit(benchmark::kMicrosecond);

void BM_WorldStepEmpty(benchmark::State& state) {
  SimulatedBattle battle(false);
  for (auto _ : state) battle.Frame();
  if (battle.world->ObjectCount() != 0) state.SkipWithError("the empty world is not empty");
}
BENCHMARK(BM_WorldStepEmpty)->Unit(benchmark::kMicrosecond);

}  // namespace
