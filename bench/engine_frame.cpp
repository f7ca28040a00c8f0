// The engine's per-frame work and the life of many objects, each against a plain
// loop doing the same work.
//
//   BM_EngineFrame/N            one frame of N objects, each with a behaviour
//                               that has Update and LateUpdate
//   BM_PlainFrame/N             a plain loop of the same virtual calls over N
//                               objects, reading the frame time from a clock
//   BM_EngineFrameRoutines/N    as BM_EngineFrame, and a routine per object
//                               that waits for the next frame
//   BM_PlainFrameRoutines/N     as BM_PlainFrame, and a plain coroutine per
//                               object resumed once a frame
//   BM_EngineCreate/N           making N objects, each with a behaviour that
//                               starts a routine
//   BM_PlainCreate/N            allocating N plain objects and starting a plain
//                               coroutine for each
//   BM_EngineDestroy/N          destroying those N objects (destroy requests,
//                               then the frame that carries them out)
//   BM_PlainDestroy/N           destroying the plain coroutines and objects
//   BM_EngineTeardown/N         an engine going away with those N objects
//
// Items are objects (per frame, or made or destroyed).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/Console.h"
#include "engine/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Each side counts its calls, so that a case can check that every object got
// every callback once per frame.
struct Spinner : engine::Behaviour {
  float angle = 0;
  int updates = 0, lateUpdates = 0;
  void Update() override {
    angle += engine::Time::deltaTime();
    ++updates;
  }
  void LateUpdate() override {
    angle *= 0.999f;
    ++lateUpdates;
  }
};

engine::Routine Ticker(int& n) {
  for (;;) {
    ++n;
    co_await engine::NextFrame{};
  }
}

struct Ticking : Spinner {
  int ticks = 0;
  void Awake() override { StartCoroutine(Ticker(ticks)); }
};

// The plain side: virtual calls, a clock, a coroutine resumed by hand.
struct PlainClock {
  float deltaTime = 0;
  long frame = 0;
};
PlainClock g_clock;

struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
  virtual void LateUpdate() = 0;
};
struct PlainSpinner : PlainBase {
  float angle = 0;
  int updates = 0, lateUpdates = 0;
  void Update() override {
    angle += g_clock.deltaTime;
    ++updates;
  }
  void LateUpdate() override {
    angle *= 0.999f;
    ++lateUpdates;
  }
};

struct PlainTask {
  struct promise_type {
    PlainTask get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  std::coroutine_handle<promise_type> handle;
};

PlainTask PlainTicker(int& n) {
  for (;;) {
    ++n;
    co_await std::suspend_always{};
  }
}

struct PlainWorld {
  std::vector<std::unique_ptr<PlainSpinner>> objects;
  std::vector<std::coroutine_handle<>> routines;
  std::vector<int> ticks;

  void Create(int count, bool withRoutines) {
    ticks.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      objects.push_back(std::make_unique<PlainSpinner>());
      if (withRoutines) routines.push_back(PlainTicker(ticks[static_cast<size_t>(i)]).handle);
    }
  }
  void Destroy() {
    for (auto h : routines) h.destroy();
    routines.clear();
    objects.clear();
  }
  ~PlainWorld() { Destroy(); }
};

[[gnu::noinline]] void RunPlainFrame(PlainWorld& world) {
  ++g_clock.frame;
  g_clock.deltaTime = kFrame;
  for (auto& o : world.objects) o->Update();
  for (auto h : world.routines) h.resume();
  for (auto& o : world.objects) o->LateUpdate();
  benchmark::ClobberMemory();
}

template <class B>
std::vector<engine::GameObject*> MakeObjects(int count) {
  std::vector<engine::GameObject*> made;
  made.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    made.push_back(engine::GameObject::Create("spinner"));
    made.back()->AddComponent<B>();
  }
  return made;
}

// Whether every object had `frames` frames: both callbacks that often, and a
// routine (if any) one step more (its first step runs when it starts).
template <class B>
bool EveryObjectHad(const std::vector<engine::GameObject*>& objects, int frames) {
  for (engine::GameObject* go : objects) {
    const B* b = go->GetComponent<B>();
    if (!b || b->updates != frames || b->lateUpdates != frames) return false;
    if constexpr (std::is_same_v<B, Ticking>)
      if (b->ticks != frames + 1) return false;
  }
  return true;
}

template <class B>
void EngineFrame(benchmark::State& state) {
  engine::Console::SetStandardErrorEnabled(false);
  engine::Engine eng;
  const int count = static_cast<int>(state.range(0));
  const auto objects = MakeObjects<B>(count);
  eng.Step(kFrame);
  for (auto _ : state) eng.Step(kFrame);
  if (!EveryObjectHad<B>(objects, static_cast<int>(state.iterations()) + 1)) state.SkipWithError("an object missed a frame");
  state.SetItemsProcessed(state.iterations() * count);
}

void PlainFrame(benchmark::State& state, bool withRoutines) {
  PlainWorld world;
  const int count = static_cast<int>(state.range(0));
  world.Create(count, withRoutines);
  for (auto _ : state) RunPlainFrame(world);
  const int frames = static_cast<int>(state.iterations());
  for (size_t i = 0; i < world.objects.size(); ++i)
    if (world.objects[i]->updates != frames || world.objects[i]->lateUpdates != frames ||
        (withRoutines && world.ticks[i] != frames + 1)) {
      state.SkipWithError("an object missed a frame");
      break;
    }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_EngineFrame(benchmark::State& state) { EngineFrame<Spinner>(state); }
void BM_PlainFrame(benchmark::State& state) { PlainFrame(state, false); }
void BM_EngineFrameRoutines(benchmark::State& state) { EngineFrame<Ticking>(state); }
void BM_PlainFrameRoutines(benchmark::State& state) { PlainFrame(state, true); }

// Destroys the objects and carries the destruction out.
void DestroyAll(engine::Engine& eng, const std::vector<engine::GameObject*>& objects) {
  for (engine::GameObject* go : objects) engine::Object::Destroy(go);
  eng.Step(kFrame);
}

void BM_EngineCreate(benchmark::State& state) {
  engine::Console::SetStandardErrorEnabled(false);
  engine::Engine eng;
  const int count = static_cast<int>(state.range(0));
  bool whole = true;
  for (auto _ : state) {
    auto made = MakeObjects<Ticking>(count);
    state.PauseTiming();
    // Each made with its behaviour, whose routine took its first step.
    whole = whole && made.size() == static_cast<size_t>(count) && EveryObjectHad<Ticking>(made, 0);
    DestroyAll(eng, made);
    state.ResumeTiming();
  }
  if (!whole || eng.GameObjectCount() != 0) state.SkipWithError("objects were not made whole");
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_PlainCreate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  PlainWorld world;
  bool whole = true;
  for (auto _ : state) {
    world.Create(count, true);
    state.PauseTiming();
    whole = whole && world.routines.size() == static_cast<size_t>(count) &&
            std::all_of(world.ticks.begin(), world.ticks.end(), [](int t) { return t == 1; });
    world.Destroy();
    world.ticks.clear();
    state.ResumeTiming();
  }
  if (!whole) state.SkipWithError("objects were not made whole");
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_EngineDestroy(benchmark::State& state) {
  engine::Console::SetStandardErrorEnabled(false);
  engine::Engine eng;
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto made = MakeObjects<Ticking>(count);
    eng.Step(kFrame);
    state.ResumeTiming();
    DestroyAll(eng, made);
  }
  if (eng.GameObjectCount() != 0) state.SkipWithError("objects left");
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_PlainDestroy(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  PlainWorld world;
  for (auto _ : state) {
    state.PauseTiming();
    world.Create(count, true);
    RunPlainFrame(world);
    state.ResumeTiming();
    world.Destroy();
  }
  if (!world.objects.empty() || !world.routines.empty()) state.SkipWithError("objects left");
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_EngineTeardown(benchmark::State& state) {
  engine::Console::SetStandardErrorEnabled(false);
  const int count = static_cast<int>(state.range(0));
  bool whole = true;
  for (auto _ : state) {
    state.PauseTiming();
    auto eng = std::make_unique<engine::Engine>();
    MakeObjects<Ticking>(count);
    eng->Step(kFrame);
    whole = whole && eng->GameObjectCount() == static_cast<size_t>(count);
    state.ResumeTiming();
    eng.reset();
  }
  if (!whole || engine::Engine::Current() != nullptr) state.SkipWithError("the engine did not go with its objects");
  state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainFrame)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_EngineFrameRoutines)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainFrameRoutines)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_EngineCreate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCreate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineDestroy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainDestroy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineTeardown)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
