// The server's phase steps (PHASE_START_SEQUENCE) on a graph of 300 states,
// each with a main step and a command: 606 steps through the frame manager,
// which ends the current state's behaviours and begins the named state's,
// against a plain table of the same states looked up by id and walked by hand.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "stage/phase/PhaseFSM.h"
#include "stage/phase/StateBehaviour.h"

namespace {

constexpr int kStates = 300;
constexpr int kSteps = 606;

int64_t g_begins = 0;
int64_t g_ends = 0;

class CountingStep : public Phase::StateBehaviour {
 public:
  void OnStateBegin() override { ++g_begins; }
  void OnStateEnd() override { ++g_ends; }
};

class CountingCommand : public CountingStep {
 public:
  void Init() override { _SequenceType = Phase::Seq_Type::Command; }
};

// The ids the server names, in order: a walk over the states, jumping by 7.
std::vector<int32_t> Order(const std::vector<int32_t>& ids) {
  std::vector<int32_t> order;
  for (int i = 0; i < kSteps; ++i) order.push_back(ids[static_cast<size_t>(i * 7 % kStates)]);
  return order;
}

void BM_SequenceTransitions(benchmark::State& state) {
  engine::Engine e;
  auto* fsm = engine::GameObject::Create("Graph")->AddComponent<Phase::PhaseFSM>();
  std::vector<int32_t> ids;
  for (int i = 0; i < kStates; ++i) {
    Phase::State* s = fsm->CreateState();
    s->AddBehaviour<CountingStep>();
    s->AddBehaviour<CountingCommand>();
    ids.push_back(s->stateID());
  }
  e.Step(1.0f / 30.0f);  // start-up
  const std::vector<int32_t> order = Order(ids);
  Phase::GPhaseFrameMgr* mgr = Phase::GPhaseFrameMgr::Get();
  g_begins = g_ends = 0;
  for (auto _ : state)
    for (int32_t id : order) mgr->SequenceTransition(id);
  const int64_t rounds = static_cast<int64_t>(state.iterations());
  const Phase::State* current = fsm->currentState();
  if (g_begins != rounds * kSteps * 2 || g_ends != g_begins - 2 || !current || current->stateID() != order.back())
    state.SkipWithError("the graph did not follow the server's steps");
  state.SetItemsProcessed(rounds * kSteps);
}
BENCHMARK(BM_SequenceTransitions);

// The same work by hand: states in a vector, an id table, two plain steps each.
struct PlainStep {
  bool enabled = false;
  void Begin() { ++g_begins; }
  void End() { ++g_ends; }
};
struct PlainState {
  int32_t id = 0;
  std::vector<PlainStep> steps;
};

void BM_PlainTransitions(benchmark::State& state) {
  std::vector<PlainState> states(kStates);
  std::unordered_map<int32_t, size_t> byId;
  std::vector<int32_t> ids;
  for (int i = 0; i < kStates; ++i) {
    states[static_cast<size_t>(i)] = PlainState{1000 + i * 13, std::vector<PlainStep>(2)};
    byId.emplace(states[static_cast<size_t>(i)].id, static_cast<size_t>(i));
    ids.push_back(states[static_cast<size_t>(i)].id);
  }
  const std::vector<int32_t> order = Order(ids);
  PlainState* current = nullptr;
  g_begins = g_ends = 0;
  for (auto _ : state) {
    for (int32_t id : order) {
      auto it = byId.find(id);
      if (it == byId.end()) continue;
      if (current)
        for (PlainStep& s : current->steps)
          if (s.enabled) {
            s.End();
            s.enabled = false;
          }
      current = &states[it->second];
      for (PlainStep& s : current->steps) {
        s.enabled = true;
        s.Begin();
      }
    }
    benchmark::ClobberMemory();
  }
  const int64_t rounds = static_cast<int64_t>(state.iterations());
  if (g_begins != rounds * kSteps * 2 || g_ends != g_begins - 2 || !current || current->id != order.back())
    state.SkipWithError("the plain walk went wrong");
  state.SetItemsProcessed(rounds * kSteps);
}
BENCHMARK(BM_PlainTransitions);

}  // namespace
