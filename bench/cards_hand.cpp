// The battle hand's work on every MP change: each card's cost under the MP
// modifiers in force and the layout of the hand (affordability, block test,
// pose and glide of every card), with a 10-card hand under 8 modifiers,
// against the plainest way to compute the same numbers: one loop over plain
// card records.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "ui/cards/hand/GUI3DCard.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardBaseList.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "masterdata/tables/DBC_Card.h"
#include "startup/GAssetBundleMgr.h"
#include "app/GClientStartup.h"
#include "ui/framework/GUIMgr.h"

namespace {

constexpr int kCards = 10;
constexpr float kSpacing = 100.0f;  // the card window template's offset points

// Each entry gives a condition, the value it must match and the MP change. Several can hit one
// card at once: card 3003 is matched by All, School 2, Usage 1, Target 3003 and OneTime.
std::vector<MpModifier> Modifiers() {
  return {{MpModifierType::All, 0, -1, 0},    {MpModifierType::School, 2, -1, 0}, {MpModifierType::Faction, 1, 2, 0},
          {MpModifierType::Usage, 1, 1, 0},   {MpModifierType::Target, 3003, -2, 0},
          {MpModifierType::School, 3, 1, 0},  {MpModifierType::OneTime, 0, 1, 0}, {MpModifierType::Usage, 3, -3, 0}};
}

struct PlainCard {
  int32_t id, school, faction, usage, cost;
};

// Card i has the same index here, in Hand::cards and in PlainResult, which Matches relies on. The
// cycles differ in length so that neighbours meet different modifiers; i = 4 gives id 3004, school
// 3, faction 1, usage 2, cost 5.
std::vector<PlainCard> PlainHand() {
  std::vector<PlainCard> out;
  for (int i = 0; i < kCards; ++i) out.push_back({3000 + i, 2 + i % 3, 1 + i % 2, 1 + i % 3, 1 + i % 6});
  return out;
}

// The rows vector owns the card rows, while each GUICard gets a raw pointer to its own, so the
// rows must live as long as the cards may read them.
struct Hand {
  std::unique_ptr<engine::Engine> eng;
  std::vector<std::unique_ptr<DBC_Card>> rows;
  std::vector<GUICard*> cards;

  Hand() {
    engine::Console::SetStandardErrorEnabled(false);
    engine::ApplicationSettings s;
    s.dataPath = CLIENT_DATA_DIR;
    s.persistentDataPath = (std::filesystem::temp_directory_path() / "bench_cards_hand").string();
    eng = std::make_unique<engine::Engine>(s);
    GClientStartup::RegisterSubsystems();
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
    GUIMgr::Get();
    GUICardMgr* mgr = GUICardMgr::Get();
    mgr->Create();
    // Steps at most 60 frames, two seconds of engine time, and stops early once the host reports
    // m_bInit or if there is no host.
    for (int i = 0; i < 60 && mgr->GetHost() && !mgr->GetHost()->m_bInit; ++i) eng->Step(1.0f / 30.0f);
    mgr->Init();
    mgr->MpModifiers = Modifiers();
    for (const PlainCard& p : PlainHand()) {
      auto row = std::make_unique<DBC_Card>();
      row->ID = p.id;
      row->CardSchool = p.school;
      row->CardFaction = p.faction;
      row->UsageType = p.usage;
      row->ConsumeMP = p.cost;
      GUICard* card = mgr->NewCard(mgr->GetCardBaseList()->gameObject());
      card->CardMDB = row.get();
      mgr->GetCardHands()->AddCard(card);
      cards.push_back(card);
      // Moving the unique_ptr does not move the DBC_Card, so the address in CardMDB stays valid,
      // even when the vector grows.
      rows.push_back(std::move(row));
    }
  }
  // The singletons are cleared while the engine still exists. The rows go last, as members are
  // destroyed only after this body has run.
  ~Hand() {
    GSingletoneMgr::Get()->Clear();
    eng.reset();
  }
  bool Ready() const { return GUICardMgr::Get()->GetCardHands() && static_cast<int>(cards.size()) == kCards; }
};

// The plain computation: costs, affordability and the row's x positions.
struct PlainResult {
  int32_t cost[kCards];
  bool affordable[kCards];
  float x[kCards];
};

void PlainPass(const std::vector<PlainCard>& hand, const std::vector<MpModifier>& mods, int32_t mp, PlainResult& r) {
  const int n = static_cast<int>(hand.size());
  // Up to seven cards sit 100 apart; a larger hand is squeezed into the same 600 units. Ten cards
  // get 600 / 9, about 66.7.
  const float h = n > 7 ? kSpacing * 6 / static_cast<float>(n - 1) : kSpacing;
  // Centres the row on x = 0. An even count has no middle card, hence the half step: ten cards
  // start at -333.3 + 33.3 = -300 and end at 300.
  const float x0 = -static_cast<float>(n / 2) * h + (n % 2 == 0 ? h / 2 : 0.0f);
  for (int i = 0; i < n; ++i) {
    const PlainCard& c = hand[static_cast<size_t>(i)];
    int32_t cost = c.cost;
    for (const MpModifier& m : mods) {
      const bool applies = m.Condition == MpModifierType::All || m.Condition == MpModifierType::OneTime ||
                           (m.Condition == MpModifierType::School && m.CondValue == c.school) ||
                           (m.Condition == MpModifierType::Faction && m.CondValue == c.faction) ||
                           (m.Condition == MpModifierType::Usage && m.CondValue == c.usage) ||
                           (m.Condition == MpModifierType::Target && m.CondValue == c.id);
      if (applies) cost += m.ModMp;
    }
    // The floor applies to the sum, not to each step. Card 3000 costs 1 and runs 0, -1, 1, 2, 3;
    // clamping at every modifier would end on 4.
    r.cost[i] = cost < 0 ? 0 : cost;
    r.affordable[i] = r.cost[i] <= mp;
    r.x[i] = x0 + static_cast<float>(i) * h;
  }
}

bool Matches(const Hand& hand, const PlainResult& r) {
  for (int i = 0; i < kCards; ++i) {
    const GUICard& c = *hand.cards[static_cast<size_t>(i)];
    // Cost must match exactly and ConsumeType::None has to coincide with affordable. The position
    // gets a small tolerance for float rounding.
    if (c.UseMp != r.cost[i] || (c.GetConsume() == GUICard::ConsumeType::None) != r.affordable[i] ||
        std::abs(c.TargetPosition().x - r.x[i]) > 1e-3f)
      return false;
  }
  return true;
}

void BM_HandOnMpChange(benchmark::State& state) {
  Hand hand;
  if (!hand.Ready()) {
    state.SkipWithError("the card window did not open");
    return;
  }
  GUICardMgr* mgr = GUICardMgr::Get();
  int32_t mp = 0;
  for (auto _ : state) {
    // MP runs through 0 to 7, so each pass brings a new value and affordability keeps changing.
    // Card 3004 ends up costing 8 and stays out of reach throughout.
    mp = (mp + 1) % 8;
    mgr->GetCardHands()->OnMpModifier();
    mgr->OnChangeMp(mp);
  }
  // Only the last state is checked, outside the timed loop: mp still holds the value sent in the
  // final pass.
  PlainResult expected{};
  PlainPass(PlainHand(), Modifiers(), mp, expected);
  if (!Matches(hand, expected)) state.SkipWithError("the hand's costs or layout differ from the plain computation");
}
BENCHMARK(BM_HandOnMpChange);

void BM_PlainLoopOnMpChange(benchmark::State& state) {
  const std::vector<PlainCard> hand = PlainHand();
  const std::vector<MpModifier> mods = Modifiers();
  PlainResult r{};
  int32_t mp = 0;
  for (auto _ : state) {
    mp = (mp + 1) % 8;
    PlainPass(hand, mods, mp, r);
    // Marks the result as used, so the compiler cannot drop passes whose output nobody reads.
    benchmark::DoNotOptimize(r);
  }
  if (r.x[kCards - 1] <= r.x[0]) state.SkipWithError("the plain row is not laid out left to right");
}
BENCHMARK(BM_PlainLoopOnMpChange);

}  // namespace
