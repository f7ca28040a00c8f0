// One frame of a stage fight: the sample content's battle field (the goblin
// cave) in a combat-field mode with the floating-text window, the card window
// whose hand the server's start messages dealt, the battle HUD and the head-up
// templates; the avatar and N goblins, each attacking it once a second through
// the client's handler table (SPELL_CAST, SPELL_FIRE with a missile flying at
// the avatar, SPELL_DAMAGE, UPDATE_OBJECT of its HP), and the avatar's card
// twice a second on a goblin with an aura (AURA_ADD, AURA_REMOVE 1.5 s later),
// the MP it costs and gets back on the battle's clock, and a card dealt for
// each card played.
//
//   BM_BattleFrame/N   engine frames of that fight with N goblins; items are
//                      frames, so the time per item grows with N (linearly,
//                      as the ratio check holds it: 40 goblins at most 1.9x 20)
//
// Instruction counts (repeatable on a loaded machine) come from callgrind,
// counting only the frames (60 of them once the fight is under way):
//   valgrind --tool=callgrind --toggle-collect='*StepBattleFrames*'
//       build/bench/bench_battle_frame --benchmark_filter='BM_BattleFrame/20$' --benchmark_min_time=0
// (the instructions divided by 60: that filter and --benchmark_min_time=0 run
// one round).
//
// The benchmark fails when the fight is not what it should be after the
// frames: every goblin and the avatar alive and standing, the hand full and
// dealt again as it was played, every goblin's damage landed on the avatar
// (its HP as the server last said), the card's damage on the goblins, the
// missiles of the attacks flown, and the floating texts shown.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/cards/hand/GUI3DCard.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "core/GSeams.h"
#include "main/BenchRatios.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/MainThreadQueue.h"
#include "engine/Transform.h"
#include "masterdata/store/DesignTableLoader.h"
#include "net/KavraEngine.h"
#include "net/KavraResponse.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "player/social/GChatMgr.h"
#include "presentation/effects/GFontAnimationMgr.h"
#include "startup/GAssetBundleMgr.h"
#include "app/GClientStartup.h"
#include "startup/eModeType.h"
#include "support/InstantModes.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/headup/GHeadupUIMgr.h"
#include "world/avatar/GAvatar.h"
#include "presentation/signals/eEventType.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GCharacter.h"
#include "world/objects/GObjectMgr.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kMeasuredFrames = 60;
constexpr int kGoblinEntry = 3001;
constexpr int32_t kGoblinSpell = 53001;  // cave_goblin_hit, here with a missile
constexpr int32_t kCard = 5102;          // War Cry: damage and a shaken target
constexpr int32_t kCardSpell = 51102;
constexpr int32_t kCardAura = 61102;
constexpr int32_t kCardCost = 9;
constexpr int32_t kCardDamage = 18;
constexpr double kAuraSeconds = 1.5;
constexpr int32_t kGoblinAttack = 4;
constexpr int kHandMax = 5;
constexpr int32_t kMpMax = 60;
const std::vector<uint32_t> kDeck = {5001, 5101, 5102, 5001, 5101, 5001, 5102, 5001, 5101, 5001, 5001, 5102};

// What the bench adds to the sample master data: the goblins' hit throws a
// stone that flies at its target, and the War Cry's aura has a row (with its
// effects) so that the aura shows, unless the sample content has one.
const char* const kPatchSql = R"SQL(
UPDATE "Spell" SET "MissileSpeed" = 12, "MissileType" = 1, "MissileResource" = 'EF_Goblin_Stone',
  "MissileScale" = 1, "MissileStyle" = 1, "MissileCount" = 1, "ShootPos" = 1 WHERE "ID" = 53001;
INSERT OR IGNORE INTO "Spell_Aura" ("ID", "AuraDevName", "OpenFieldAura", "AuraType", "AuraDetail", "GroupID",
  "AuraUniqueType", "IconName", "OneshotEffect", "OneshotEffectpos", "OneshotEffectChase", "LoopEffect",
  "LoopEffectpos", "ShaderEffect", "LineEffectType", "EffectRenewal")
  VALUES (61102, 'cave_shaken', 0, 2, 0, 61102, 0, 'Icon_Burn', 'FX_Burn_S', 8, 1, 'FX_Burn_L', 1, 7, 0, 1);
)SQL";

std::string Id(uint64_t id) { return std::to_string(id); }

// The body of UPDATE_OBJECT of one property.
std::string Property(uint64_t id, const char* name, int32_t value) {
  return "{\"Objects\":{\"" + Id(id) + "\":{\"" + name + "\":" + std::to_string(value) + "}}}";
}

// A data folder that is the built sample content but for the patched master
// data and the effects the patch names: links to everything else.
bool MakeDataFolder(const std::string& root, std::string& why) {
  const fs::path content = SAMPLE_CONTENT_DIR;
  std::error_code ec;
  fs::create_directories(fs::path(root) / "Resources" / "Table", ec);
  fs::create_directories(fs::path(root) / "Resources" / "Effects", ec);
  for (const auto& entry : fs::directory_iterator(content))
    if (entry.path().filename() != "Resources") fs::create_directory_symlink(entry.path(), fs::path(root) / entry.path().filename(), ec);
  for (const auto& entry : fs::directory_iterator(content / "Resources")) {
    const auto name = entry.path().filename();
    if (name == "Table" || name == "Effects") continue;
    fs::create_directory_symlink(entry.path(), fs::path(root) / "Resources" / name, ec);
  }
  for (const char* sub : {"Table", "Effects"})
    for (const auto& entry : fs::directory_iterator(content / "Resources" / sub))
      if (entry.path().filename() != "Table.bytes")
        fs::create_symlink(entry.path(), fs::path(root) / "Resources" / sub / entry.path().filename(), ec);
  const fs::path db = fs::path(root) / "Resources" / "Table" / "Table.bytes";
  fs::copy_file(content / "Resources" / "Table" / "Table.bytes", db, ec);
  if (ec) {
    why = "no master data to copy: " + ec.message();
    return false;
  }
  sqlite3* handle = nullptr;
  char* error = nullptr;
  const bool patched = sqlite3_open(db.c_str(), &handle) == SQLITE_OK &&
                       sqlite3_exec(handle, kPatchSql, nullptr, nullptr, &error) == SQLITE_OK;
  if (!patched) why = std::string("the master data's patch failed: ") + (error ? error : sqlite3_errmsg(handle));
  sqlite3_free(error);
  sqlite3_close(handle);
  for (const char* effect : {"EF_Goblin_Stone", "FX_Burn_S", "FX_Burn_L"})
    engine::File::WriteAllBytesAtomic((fs::path(root) / "Resources" / "Effects" / (std::string(effect) + ".prefab")).string(),
                                      R"({"root": {"name": ")" + std::string(effect) +
                                          R"(", "components": [{"type": "ParticleSystem"}]}})");
  return patched;
}

class BattleField {
 public:
  explicit BattleField(int goblins) { m_error = Build(goblins); }
  ~BattleField() {
    m_goblins.clear();
    KavraEngine::HandlerSource = nullptr;
    GSingletoneMgr::Get()->Clear();
    m_engine.reset();
    GSeams::Reset();
    fs::remove_all(m_root);
  }

  const std::string& error() const { return m_error; }
  engine::Engine& engine() { return *m_engine; }

  // One frame of the fight: the server's messages that fall due in it reach
  // the handlers through the main-thread queue (as the socket's reader posts
  // them), then the engine steps.
  void Frame() {
    m_clock += kFrame;
    Serve();
    engine::MainThreadQueue& queue = *m_engine->mainThreadQueue();
    for (auto& work : m_outbox) queue.Post(std::move(work));
    m_outbox.clear();
    m_engine->Step(kFrame);
    if (!GProjectileMgr::Get()->GetDatas().empty()) ++m_missilesSeen;
  }

  // Empty when the fight goes on as the server played it; else what is wrong.
  std::string Check() const {
    GAvatar* me = GAvatar::Get();
    if (!me || me->GetUnitData()->Hp <= 0) return "the avatar fell";
    if (me->GetUnitData()->Hp != m_avatarHp)
      return "the avatar's HP is " + std::to_string(me->GetUnitData()->Hp) + ", the server said " + std::to_string(m_avatarHp);
    if (m_hits == 0 || m_avatarHp >= kStartHp) return "no goblin hit the avatar";
    for (size_t i = 0; i < m_goblins.size(); ++i) {
      GMonster* g = GObjectMgr::Get()->Find<GMonster>(m_goblinIds[i]);
      if (!g) return "a goblin is gone";
      if (g->GetUnitData()->Hp != m_goblinHp[i]) return "a card's damage did not land on its goblin";
    }
    if (m_cardsPlayed == 0) return "no card was played";
    GUICardHands* hands = GUICardMgr::Get()->GetCardHands();
    if (!hands) return "no hand";
    size_t held = 0;
    for (const auto& c : hands->GetHands()) held += c ? 1 : 0;
    // The server's hand less the deals still flying in (a card a deal, two a
    // second, each a second on its way).
    if (held < 2 || held + 2 < m_hand.size())
      return "the hand holds " + std::to_string(held) + " cards, the server's " + std::to_string(m_hand.size());
    if (m_missilesSeen == 0) return "no missile flew";
    if (GFontAnimationMgr::Get()->m_mapDamageFontContainer.empty()) return "no floating text was shown";
    return {};
  }

 private:
  static constexpr int32_t kStartHp = 1000000;

  std::string Build(int goblins) {
    engine::Console::SetStandardErrorEnabled(std::getenv("BATTLE_FRAME_CONSOLE") != nullptr);
    m_root = (fs::temp_directory_path() / ("bench_battle_frame_" + std::to_string(::getpid()))).string();
    fs::remove_all(m_root);
    std::string why;
    if (!MakeDataFolder(m_root + "/data", why)) return why;
    engine::ApplicationSettings s;
    s.dataPath = m_root + "/data";
    s.persistentDataPath = m_root + "/persistent";
    fs::create_directories(s.persistentDataPath);
    m_engine = std::make_unique<engine::Engine>(s);
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;  // the content as built-in resources
    GClientStartup::Run();
    if (!DesignTableLoader::Get()->IsOpen()) return "no master data";
    if (!m_engine->scenes().LoadScene("Field_Sample", engine::LoadSceneMode::Additive)) return "no battle field";
    if (!GUIMgr::Get()) return "no window manager";
    if (!testsupport::EnterInstantCombatField(eModeType::BattleField)) return "no combat field";
    // What the combat field's start shows: the floating texts, the card
    // window, the battle chat, the HUD and the head-ups.
    GFontAnimationMgr::Get()->ModeStart();
    GChatMgr::Get()->SetBattleMode(true);
    GHUDMgr::Get()->LoadRes(eModeType::BattleField);
    GHUDMgr::Get()->Show();
    GHeadupUIMgr::Get()->PreLoadUI();
    GUICardMgr* cards = GUICardMgr::Get();
    cards->Create();
    for (int i = 0; i < 120 && !(cards->GetHost() && cards->GetHost()->m_bInit); ++i) m_engine->Step(kFrame);
    if (!cards->GetHost() || !cards->GetHost()->m_bInit) return "no card window";

    network();
    auto me = std::make_shared<GPlayerData>();
    me->Job = 1;
    me->Level = 7;
    me->X = 10;
    me->Z = 4;
    me->Hp = me->HpMax = m_avatarHp = kStartHp;
    me->Mp = m_mp = 30;
    me->MpMax = kMpMax;
    me->ObjectId = m_avatarId = ObjectGuid(77u, 0, HighId::Player).Full;
    GAvatar* avatar = GObjectMgr::Get()->CreateAvatar(me->ObjectId, me);
    if (!avatar) return "no avatar";
    avatar->Spawn();
    cards->Init();
    cards->DeckChoose();

    // The goblins, as the server's CREATE_OBJECT makes them: a half ring in
    // front of the avatar, 3 to 7 units away.
    std::string objects;
    for (int i = 0; i < goblins; ++i) {
      const float angle = 3.14159265f * (static_cast<float>(i) + 0.5f) / static_cast<float>(goblins);
      const float r = 3.0f + 4.0f * static_cast<float>(i % 5) / 4.0f;
      const uint64_t id = ObjectGuid::GetMonsterId(static_cast<uint32_t>(i + 1), kGoblinEntry).Full;
      m_goblinIds.push_back(id);
      m_goblinHp.push_back(kStartHp);
      m_nextAttack.push_back(1.0 * static_cast<double>(i) / static_cast<double>(goblins));
      char body[256];
      std::snprintf(body, sizeof body,
                    R"("%s":{"X":%.2f,"Y":0,"Z":%.2f,"Level":1,"Hp":%d,"HpMax":%d,"Faction":1,"RunSpeed":3,"WalkSpeed":1.5})",
                    Id(id).c_str(), 10.0f + r * std::cos(angle), 4.0f + r * std::sin(angle), kStartHp, kStartHp);
      objects += (objects.empty() ? "" : ",") + std::string(body);
    }
    Send(OperationCode::CREATE_OBJECT, "{\"Objects\":{" + objects + "}}");
    // The fight's start: the hand's first three cards, the phase.
    m_drawn = 3;
    m_hand.assign(kDeck.begin(), kDeck.begin() + m_drawn);
    NDGameCardList list;
    list.CardCount = static_cast<int32_t>(kDeck.size());
    list.Cards = m_hand;
    list.NextCardId = kDeck[m_drawn];
    Send(OperationCode::GAME_START, "");
    Send(OperationCode::GAME_CARD_LIST, protojson::Write(list));
    Send(OperationCode::PHASE_START, "");
    m_clock = 0;
    Frame();
    // What the stage's phase graph does on its game-start and phase-start
    // steps (PHASE_START_SEQUENCE): the start hand is dealt, the phase begins.
    cards->OnShuffleBegin();
    cards->OnPhaseStart();
    m_nextDeal = m_nextMp = 0.5;
    m_nextCard = 1.0;
    // Three seconds: the start hand flies in, the goblins begin their attacks.
    for (int i = 0; i < 90; ++i) Frame();
    m_goblins = GObjectMgr::Get()->FindMonster(kGoblinEntry);
    if (m_goblins.size() != static_cast<size_t>(goblins)) return "goblins made: " + std::to_string(m_goblins.size());
    return Check();
  }

  void network() {
    KavraEngine::HandlerSource = nullptr;  // the client's own handler table
    m_network = KavraEngine::Get();
  }

  void Send(OperationCode op, std::string body) {
    m_outbox.push_back([this, m = KavraResponse(op, std::move(body), 0)] { m_network->OnReceived(m); });
  }
  // The shoot signal of the caster's fire animation, which throws the spell's
  // missile (the sample goblin's model carries no signal track of its own).
  void Shoot(uint64_t caster) {
    m_outbox.push_back([caster] {
      if (GCharacter* c = GObjectMgr::Get()->Find<GCharacter>(caster)) c->OnSignalEvent(eEventType::Shoot, nullptr);
    });
  }

  // One attack of `attacker` on `target`: the cast, its fire (the missile),
  // the damage and the target's HP after it.
  void Hit(uint64_t attacker, uint64_t target, int32_t spell, int32_t damage, int32_t hpAfter) {
    Send(OperationCode::SPELL_CAST, protojson::Write(NDSpellCast{attacker, spell, 0, {}}));
    NDSpellFire fire;
    fire.ObjectId = attacker;
    fire.SpellId = spell;
    fire.HitTargets = {target};
    Send(OperationCode::SPELL_FIRE, protojson::Write(fire));
    if (spell == kGoblinSpell) Shoot(attacker);
    NDDamage d;
    d.Attacker = attacker;
    d.Target = target;
    d.SpellId = spell;
    d.Damage = static_cast<float>(damage);
    Send(OperationCode::SPELL_DAMAGE, protojson::Write(d));
    Send(OperationCode::UPDATE_OBJECT, Property(target, "Hp", hpAfter));
  }

  std::string Aura(uint64_t target, double seconds) const {
    NDAuraAll a;
    a.ObjectId = target;
    NDAura one;
    one.AuraId = kCardAura;
    one.SpellId = kCardSpell;
    one.Duration = static_cast<int32_t>(seconds * 1000);
    one.StackCount = 1;
    a.Auras.push_back(one);
    return protojson::Write(a);
  }

  // The server's battle clock: what falls due by now.
  void Serve() {
    while (m_clock >= m_nextMp) {
      m_nextMp += 0.5;
      if (m_mp >= kMpMax) continue;
      m_mp = std::min(kMpMax, m_mp + 6);
      Send(OperationCode::UPDATE_OBJECT, Property(m_avatarId, "Mp", m_mp));
    }
    // The avatar's card, twice a second, on the goblins in turn: its MP, the
    // hit, the aura; the card leaves the hand and the next one is dealt.
    while (m_clock >= m_nextCard) {
      m_nextCard += 0.5;
      if (m_mp < kCardCost || m_goblinIds.empty()) continue;
      const size_t t = static_cast<size_t>(m_cardsPlayed) % m_goblinIds.size();
      ++m_cardsPlayed;
      m_mp -= kCardCost;
      Send(OperationCode::UPDATE_OBJECT, Property(m_avatarId, "Mp", m_mp));
      m_goblinHp[t] -= kCardDamage;
      Hit(m_avatarId, m_goblinIds[t], kCardSpell, kCardDamage, m_goblinHp[t]);
      Send(OperationCode::AURA_ADD, Aura(m_goblinIds[t], kAuraSeconds));
      m_auras.push_back({m_goblinIds[t], m_clock + kAuraSeconds});
      PlayCard();
    }
    while (!m_auras.empty() && m_clock >= m_auras.front().until) {
      Send(OperationCode::AURA_REMOVE, Aura(m_auras.front().target, 0));
      m_auras.pop_front();
    }
    while (m_clock >= m_nextDeal) {
      m_nextDeal += 0.5;
      if (static_cast<int>(m_hand.size()) >= kHandMax) continue;
      NDCardAddToHands add;
      const uint32_t card = kDeck[static_cast<size_t>(m_drawn++) % kDeck.size()];
      add.Cards.push_back(card);
      add.NextCard = kDeck[static_cast<size_t>(m_drawn) % kDeck.size()];
      m_hand.push_back(card);
      Send(OperationCode::CARD_ADD_TO_HANDS, protojson::Write(add));
    }
    for (size_t i = 0; i < m_goblinIds.size(); ++i) {
      if (m_clock < m_nextAttack[i]) continue;
      m_nextAttack[i] += 1.0;
      m_avatarHp -= kGoblinAttack;
      ++m_hits;
      Hit(m_goblinIds[i], m_avatarId, kGoblinSpell, kGoblinAttack, m_avatarHp);
    }
  }

  // The card the server took leaves the client's hand as an accepted use
  // does: the oldest card of the hand.
  void PlayCard() {
    if (m_hand.empty()) return;
    m_hand.erase(m_hand.begin());
    GUICardHands* hands = GUICardMgr::Get()->GetCardHands();
    if (!hands) return;
    for (const auto& c : hands->GetHands())
      if (GUICard* card = c.Get()) {
        hands->RemoveHands(card);
        engine::Object::Destroy(card->gameObject());
        break;
      }
  }

  struct LiveAura {
    uint64_t target;
    double until;
  };

  std::string m_root;
  std::unique_ptr<engine::Engine> m_engine;
  KavraEngine* m_network = nullptr;
  std::vector<std::function<void()>> m_outbox;
  std::vector<GMonster*> m_goblins;
  std::vector<uint64_t> m_goblinIds;
  std::vector<int32_t> m_goblinHp;
  std::vector<double> m_nextAttack;
  std::deque<LiveAura> m_auras;
  std::vector<uint32_t> m_hand;
  uint64_t m_avatarId = 0;
  int32_t m_avatarHp = 0;
  int32_t m_mp = 0;
  int m_drawn = 0;
  int64_t m_hits = 0;
  int64_t m_cardsPlayed = 0;
  int64_t m_missilesSeen = 0;
  double m_clock = 0;
  double m_nextDeal = 0, m_nextMp = 0, m_nextCard = 0;
  std::string m_error;
};

// The timed frames, apart so that callgrind can count them alone.
__attribute__((noinline)) void StepBattleFrames(BattleField& field, int frames) {
  for (int i = 0; i < frames; ++i) field.Frame();
}

void BM_BattleFrame(benchmark::State& state) {
  const int goblins = static_cast<int>(state.range(0));
  BattleField field(goblins);
  if (!field.error().empty()) {
    state.SkipWithError(field.error().c_str());
    return;
  }
  for (auto _ : state) StepBattleFrames(field, kMeasuredFrames);
  if (std::string why = field.Check(); !why.empty()) state.SkipWithError(why.c_str());
  state.SetItemsProcessed(state.iterations() * kMeasuredFrames);
}
BENCHMARK(BM_BattleFrame)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
// Linear in the goblins: the frame of 40 costs at most 1.9 times that of 20.
BENCH_RATIO("BM_BattleFrame/40", "BM_BattleFrame/20", 1.9);

}  // namespace
