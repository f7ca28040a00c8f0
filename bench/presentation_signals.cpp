// Animation signals on their hot path, the per-frame firing: one frame of 500
// models, each in a looping 1 s clip with 12 cues (events without receivers,
// so the cost is the controller's own), beside the plainest firing loop: a
// clip clock and an index into each model's sorted cue times.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"
#include "presentation/signals/GSignal_BkData.h"
#include "presentation/signals/GSignal_Ctrl.h"
#include "presentation/signals/GSignal_EventData.h"
#include "world/objects/GCharacterRes.h"
#include "world/objects/GObject.h"
#include "world/objects/GObjectResProxy.h"

namespace {

constexpr int kModels = 500;
constexpr int kCues = 12;
constexpr float kDt = 1.0f / 30.0f;

class ClipModel : public GCharacterRes {
 public:
  std::shared_ptr<engine::AnimationClip> clip = std::make_shared<engine::AnimationClip>("Run", 1.0f);
  std::shared_ptr<engine::AnimationClip> GetAnimClip(const GAnimPlayInfo&) override { return clip; }
};

void BM_SignalFiring500(benchmark::State& state) {
  engine::Console::SetStandardErrorEnabled(false);
  {
    engine::Engine eng;
    auto* bank = engine::GameObject::Create("Bank")->AddComponent<GSignal_BkData>();
    std::vector<std::shared_ptr<GSignal_EventData>> cues;
    for (int i = 0; i < kCues; ++i) {
      auto cue = std::make_shared<GSignal_EventData>();
      cue->m_Type = eEventType::Lookat;
      cue->m_Signal->m_InsertTime = static_cast<float>(i) / kCues;
      cues.push_back(cue);
    }
    bank->SerializeEvent("Run", cues);
    std::vector<std::unique_ptr<GSignal_Ctrl>> ctrls;
    for (int i = 0; i < kModels; ++i) {
      auto* go = engine::GameObject::Create("model");
      auto* owner = go->AddComponent<GObject>();
      owner->Create(std::make_shared<GObjectData>());
      owner->GetObjectRes()->TakeSyncModel(engine::GameObject::Create("res", go->transform())->AddComponent<ClipModel>());
      owner->GetObjectRes()->ChangeResLoadState(ResLoadState::ApplyComplete);
      auto& ctrl = *ctrls.emplace_back(std::make_unique<GSignal_Ctrl>());
      ctrl.Initialize();
      ctrl.AddData(*bank->DeSerialize(owner), 0);
      ctrl.SetOwner(owner);
      ctrl.Change("Run", true);
    }
    eng.Step(kDt);  // the frame time the clocks advance by
    for (auto _ : state)
      for (auto& ctrl : ctrls) ctrl->Update();
    // Every controller's clock ran alike within its looping clip, on its cues.
    const float first = ctrls.front()->GetTime();
    for (auto& ctrl : ctrls)
      if (ctrl->GetTime() != first || !(first >= 0 && first <= 1.0f + kDt) || !ctrl->GetCurSignal()) {
        state.SkipWithError("a controller's clock or cues are wrong");
        break;
      }
    state.SetItemsProcessed(state.iterations() * kModels);
    ctrls.clear();
    GSingletoneMgr::Get()->Clear();
  }
}
BENCHMARK(BM_SignalFiring500)->Unit(benchmark::kMicrosecond);

void BM_PlainCueLoop500(benchmark::State& state) {
  struct Model {
    float time = 0, old = 10000;
    size_t next = 0;
    std::vector<float> cues;
  };
  std::vector<Model> models(kModels);
  for (auto& m : models)
    for (int i = 0; i < kCues; ++i) m.cues.push_back(static_cast<float>(i) / kCues);
  int64_t fired = 0;
  for (auto _ : state) {
    for (auto& m : models) {
      m.time += kDt;
      const float t = m.time;
      if (m.time >= 1.0f) m.time = 0;
      if (t < m.old) m.next = 0;
      m.old = t;
      while (m.next < m.cues.size() && t > m.cues[m.next]) {
        ++fired;
        ++m.next;
      }
    }
    benchmark::DoNotOptimize(fired);
  }
  // Every model fired all its cues in every whole second of clip time.
  const int64_t seconds = static_cast<int64_t>(static_cast<double>(state.iterations()) * kDt);
  if (fired < seconds * kModels * kCues) state.SkipWithError("cues did not fire");
  state.SetItemsProcessed(state.iterations() * kModels);
}
BENCHMARK(BM_PlainCueLoop500)->Unit(benchmark::kMicrosecond);

}  // namespace
