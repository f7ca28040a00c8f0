// 2,000 battle messages through the client's own handler table: posted to the
// engine's main-thread queue as the socket reader posts them, drained in one
// engine frame, dispatched by the network engine to the bound handlers, each
// parsing its record and applying it to the units and the battle hand (an
// ignored cast, a damage, a heal, an aura added and removed, a replacement of
// all auras, block modifiers and a hand shuffle, in turn), against a plain
// Boost.JSON parse of the same bodies reading each body's unit id.
//
//   BM_BattleMessagesThroughHandlers   checks that every message was handled
//                                      with true and that the units and the
//                                      hand ended as the last messages left them
//   BM_PlainParse                      checks that every body parsed and named
//                                      one of the two units
//
// Items are messages.

#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "combat/auras/GAuraCtrl.h"
#include "engine/Engine.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "engine/MainThreadQueue.h"
#include "masterdata/store/DesignTableLoader.h"
#include "net/KavraEngine.h"
#include "handlers/KavraHandlerCatalog.h"
#include "net/KavraResponse.h"
#include "net/protocol/GMonsterData.h"
#include "support/MasterData.h"
#include "support/Wave.h"
#include "support/WorldFixture.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"

namespace {

constexpr int kMessages = 2000;

// One client handler, its binding unchanged, counting its answers.
class CountedHandler : public KavraHandler {
 public:
  CountedHandler(std::unique_ptr<KavraHandler> inner, int64_t* yes, int64_t* no)
      : m_inner(std::move(inner)), m_yes(yes), m_no(no) {}
  TCPCommandAttribute GetTCPCommandAttribute() const override { return m_inner->GetTCPCommandAttribute(); }

 protected:
  bool OnHandle(KavraClient* peer, const KavraResponse& response) override {
    const bool result = m_inner->HandlePacket(peer, response);
    ++*(result ? m_yes : m_no);
    return result;
  }

 private:
  std::unique_ptr<KavraHandler> m_inner;
  int64_t* m_yes;
  int64_t* m_no;
};

std::string Id(uint64_t id) { return std::to_string(id); }

class BattleWorld {
 public:
  BattleWorld() : m_engine("bench_battle_handlers") {
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/quest_spell_reward_store.sql"});
    DesignTableLoader::Get();
    // The hit and aura effects and the hit sound the messages play, as a
    // battle's assets are there.
    for (const char* effect : {"EF_Mon_Hit_Blade_N", "EF_Mon_Hit_Blade_G", "FX_Burn_S", "FX_Burn_L"})
      Put("Effects/" + std::string(effect) + ".prefab",
          R"({"root": {"name": ")" + std::string(effect) + R"(", "components": [{"type": "ParticleSystem"}]}})");
    const std::string sound = "Sound/SO_Ms_Hit_Blade_01";
    Put(sound + ".wav", testsupport::WaveBytes(0.1f));
    Put(sound + ".prefab", R"({"version": 1, "root": {"name": "SO_Ms_Hit_Blade_01", "components": [{"type": "AudioSource",
                               "fields": {"clip": {"$asset": ")" + sound + R"("}, "playOnAwake": false}}]}})");
    KavraEngine::HandlerSource = [this] {
      KavraEngine::HandlerSet set;
      for (auto& h : CreateKavraHandlers()) set.push_back(std::make_unique<CountedHandler>(std::move(h), &yes, &no));
      return set;
    };
    network = KavraEngine::Get();
    for (int i = 0; i < 2; ++i) {
      auto data = GMonster::IndexToMonsterData(2002);
      data->X = static_cast<float>(i * 3);
      data->Hp = 1000000;
      GMonster* m = GObjectMgr::Get()->CreateMonster(data->ObjectId, data);
      if (!m) return;
      m->Spawn();
      units.push_back(m);
    }
    engine::Engine::Current()->StepFrames(2, 1.0f / 30.0f);
  }
  ~BattleWorld() {
    units.clear();
    KavraEngine::HandlerSource = nullptr;
  }
  static void Put(const std::string& rel, const std::string& text) {
    engine::File::WriteAllBytesAtomic(engine::Resources::RootFolder() + "/" + rel, text);
  }
  bool Ready() const { return network && units.size() == 2; }

  // The messages of a battle, in turn, between the two units.
  std::vector<KavraResponse> Messages() const {
    const std::string a = Id(units[0]->GetObjectID()), b = Id(units[1]->GetObjectID());
    const std::string aura = R"({"AuraId": 2001, "SpellId": 1001, "Duration": 5000, "StackCount": 1})";
    std::vector<KavraResponse> out;
    for (int i = 0; i < kMessages; ++i) {
      switch (i % 7) {
        case 0: out.emplace_back(OperationCode::SPELL_CAST, "{\"ObjectId\": " + a + R"(, "SpellId": 1002, "CastTime": 300})", 0); break;
        case 1: out.emplace_back(OperationCode::SPELL_DAMAGE, "{\"Attacker\": " + a + ", \"Target\": " + b + R"(, "SpellId": 0, "Damage": 1})", 0); break;
        case 2: out.emplace_back(OperationCode::SPELL_HEAL, "{\"Attacker\": " + b + ", \"Victim\": " + a + R"(, "SpellId": 0, "Heal": 1})", 0); break;
        case 3: out.emplace_back(OperationCode::AURA_ADD, "{\"ObjectId\": " + b + ", \"Auras\": [" + aura + "]}", 0); break;
        case 4: out.emplace_back(OperationCode::AURA_REMOVE, "{\"ObjectId\": " + b + ", \"Auras\": [" + aura + "]}", 0); break;
        case 5: out.emplace_back(OperationCode::CARD_BLOCKMODIFIER, R"({"Blocks": [{}, {}]})", 0); break;
        default: out.emplace_back(OperationCode::CARD_SHUFFLE, R"({"ShuffleCount": )" + std::to_string(i) + "}", 0); break;
      }
    }
    return out;
  }
  // Posts every message to the main-thread queue and drains it in one frame.
  void Deliver(const std::vector<KavraResponse>& messages) {
    engine::MainThreadQueue& queue = *engine::Engine::Current()->mainThreadQueue();
    for (const KavraResponse& m : messages) queue.Post([this, &m] { network->OnReceived(m); });
    engine::Engine::Current()->Step(1.0f / 60.0f);
  }

  // Seven seconds of frames: every effect the messages started has ended.
  void Rest() { engine::Engine::Current()->StepFrames(70, 0.1f); }

  BenchEngine m_engine;
  KavraEngine* network = nullptr;
  std::vector<GMonster*> units;
  int64_t yes = 0;
  int64_t no = 0;
};

void BM_BattleMessagesThroughHandlers(benchmark::State& state) {
  BattleWorld world;
  if (!world.Ready()) {
    state.SkipWithError("the battle could not be set up");
    return;
  }
  const std::vector<KavraResponse> messages = world.Messages();
  int64_t rounds = 0;
  for (auto _ : state) {
    world.Deliver(messages);
    ++rounds;
    // The round's hit effects run out (6 s at most) before the next round.
    state.PauseTiming();
    world.Rest();
    state.ResumeTiming();
  }
  int32_t lastShuffle = 0;
  for (int i = 0; i < kMessages; ++i)
    if (i % 7 == 6) lastShuffle = i;
  if (world.yes != rounds * kMessages || world.no != 0 ||
      !world.units[1]->GetAuraCtrl()->GetAuraIds().empty() || GUICardMgr::Get()->BlockModifiers.size() != 2 ||
      GUICardMgr::Get()->HandsShuffleCount != lastShuffle) {
    state.SkipWithError("a message was not handled as sent");
    return;
  }
  state.SetItemsProcessed(rounds * kMessages);
}

void BM_PlainParse(benchmark::State& state) {
  BattleWorld world;
  if (!world.Ready()) {
    state.SkipWithError("the battle could not be set up");
    return;
  }
  const std::vector<KavraResponse> messages = world.Messages();
  const uint64_t a = world.units[0]->GetObjectID(), b = world.units[1]->GetObjectID();
  int64_t named = 0, rounds = 0;
  for (auto _ : state) {
    for (const KavraResponse& m : messages) {
      boost::json::value v = boost::json::parse(m.Buffer);
      const boost::json::object& o = v.as_object();
      const boost::json::value* id = o.if_contains("ObjectId");
      if (!id) id = o.if_contains("Attacker");
      if (!id) {
        named += o.if_contains("Blocks") || o.if_contains("ShuffleCount");
        continue;
      }
      const uint64_t unit = id->to_number<uint64_t>();
      named += unit == a || unit == b;
    }
    ++rounds;
  }
  if (named != rounds * kMessages) {
    state.SkipWithError("a body did not parse as sent");
    return;
  }
  state.SetItemsProcessed(rounds * kMessages);
}

}  // namespace

BENCHMARK(BM_BattleMessagesThroughHandlers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainParse)->Unit(benchmark::kMillisecond);
