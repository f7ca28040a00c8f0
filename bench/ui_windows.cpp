// The window manager's per-frame pass (onUpdate and onLateUpdate of every shown
// window and, through it, of each of its parts) with 30 shown windows of 50
// widget parts each, against the plainest way to do the same work: one loop of
// virtual calls over the same 1,500 parts.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/GClientStartup.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/widgets/Sprite.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GComponentTypes.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/UIComponentTypes.h"

namespace {

constexpr int kWindows = 30;
constexpr int kPartsPerWindow = 50;

struct Part : GUIWndBase {
  float value = 0;
  void onUpdate() override { value += 1.0f; }
  void onLateUpdate() override { value *= 0.999f; }
};

class BenchWindow : public GUICommonWindow {
 public:
  void onCreate() override {
    m_bDontWaitInitialize = true;
    m_eZLayer = static_cast<eZLayer>(count++ % 3);
    GUICommonWindow::onCreate();
  }
  static inline int count = 0;
};

struct Scene {
  std::unique_ptr<engine::Engine> eng;
  GUIMgr* mgr = nullptr;
  std::vector<GUIWndBase*> parts;

  Scene() {
    engine::Console::SetStandardErrorEnabled(false);
    engine::ApplicationSettings s;
    s.dataPath = CLIENT_DATA_DIR;
    s.persistentDataPath = (std::filesystem::temp_directory_path() / "bench_ui_windows").string();
    eng = std::make_unique<engine::Engine>(s);
    RegisterStartupComponentTypes();
    RegisterUIComponentTypes();
    GClientStartup::RegisterSubsystems();
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
    mgr = GUIMgr::Get();
    for (int w = 0; w < kWindows; ++w) {
      auto* wnd = mgr->LoadUI<BenchWindow>();
      for (int p = 0; p < kPartsPerWindow; ++p) {
        auto* go = engine::GameObject::Create("Widget", wnd->ContentRoot()->transform());
        go->AddComponent<engine::Sprite>();
        auto* part = go->AddComponent<Part>();
        part->m_bInit = true;
        wnd->m_listChild.emplace_back(part);
        parts.push_back(part);
      }
      mgr->ShowUI(wnd);
    }
    eng->Step(1.0f / 30.0f);
  }
  ~Scene() {
    GSingletoneMgr::Get()->Clear();
    eng.reset();
  }
};

// Whether every part had `passes` passes (onUpdate adds one, onLateUpdate
// scales it, so a part's value is the same function of its pass count).
bool EveryPartHad(const Scene& scene, benchmark::IterationCount passes, float start) {
  float expected = start;
  for (benchmark::IterationCount i = 0; i < passes; ++i) expected = (expected + 1.0f) * 0.999f;
  for (GUIWndBase* p : scene.parts)
    if (static_cast<Part*>(p)->value != expected) return false;
  return true;
}

void BM_WindowManagerFramePass(benchmark::State& state) {
  Scene scene;
  const float start = static_cast<Part*>(scene.parts.front())->value;
  for (auto _ : state) {
    scene.mgr->Update();
    scene.mgr->LateUpdate();
  }
  if (!EveryPartHad(scene, state.iterations(), start)) state.SkipWithError("a part missed a pass");
  state.SetItemsProcessed(state.iterations() * kWindows * kPartsPerWindow);
}
BENCHMARK(BM_WindowManagerFramePass);

void BM_PlainLoopOverTheSameParts(benchmark::State& state) {
  Scene scene;
  const float start = static_cast<Part*>(scene.parts.front())->value;
  for (auto _ : state) {
    for (GUIWndBase* p : scene.parts) p->onUpdate();
    for (GUIWndBase* p : scene.parts) p->onLateUpdate();
  }
  if (!EveryPartHad(scene, state.iterations(), start)) state.SkipWithError("a part missed a pass");
  state.SetItemsProcessed(state.iterations() * kWindows * kPartsPerWindow);
}
BENCHMARK(BM_PlainLoopOverTheSameParts);

// The whole engine frame with those windows (panels, widgets and input included).
void BM_EngineFrameWithTheWindows(benchmark::State& state) {
  Scene scene;
  const float start = static_cast<Part*>(scene.parts.front())->value;
  for (auto _ : state) scene.eng->Step(1.0f / 30.0f);
  if (!EveryPartHad(scene, state.iterations(), start)) state.SkipWithError("a part missed a frame");
  state.SetItemsProcessed(state.iterations() * kWindows * kPartsPerWindow);
}
BENCHMARK(BM_EngineFrameWithTheWindows);

}  // namespace
