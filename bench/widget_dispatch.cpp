// The widget toolkit's hot paths, each against the plainest way to do the same
// work:
//  - a tap (press, select, release, click) dispatched through a tree of 2,000
//    touchable widgets, against a loop over 2,000 rectangles that picks the
//    deepest one under the point and calls a handler;
//  - 1,000 tweens advanced per frame, against a loop that eases 1,000 values;
//  - the panels' refresh of 2,000 widgets (geometry, draw calls, queues).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "engine/widgets/InterfaceInput.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/InterfaceSystem.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetCollider.h"

namespace {

using namespace engine;

// Counts OnClick calls. The widget scene adds it to one item as a component, while the plain pick
// uses a local instance, so both benchmarks end in the same handler.
struct Clicks : Behaviour, InterfaceEventHandler {
  int count = 0;
  void OnClick() override { ++count; }
};

// 20 windows (panels) x 10 rows x 10 items: 2,000 sprites with colliders, and
// one catcher under all of them.
struct WidgetScene {
  std::unique_ptr<Engine> engine;
  // Points to the one item that receives the taps. The component is created inside the engine's
  // scene, so this struct does not delete it.
  Clicks* target = nullptr;
  WidgetScene() {
    Console::SetStandardErrorEnabled(false);
    engine = std::make_unique<Engine>();
    auto* camGo = GameObject::Create("camera");
    camGo->transform()->SetPosition({0, 0, -100});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    // Half of the 720 units that the back covers, so one world unit is one pixel on a 720-high
    // screen. The tap point is computed on that basis.
    cam->orthographicSize = 360;
    camGo->AddComponent<InterfaceCamera>();
    // Lives until the constructor returns, so it spans the building of the root, the windows and
    // their items. The camera is made before it.
    ConstructionScope scope;
    auto* root = GameObject::Create("root");
    root->AddComponent<InterfaceRoot>()->scaleTransform = false;
    root->AddComponent<Panel>();
    auto* atlas = GameObject::Create("atlas")->AddComponent<Atlas>();
    atlas->textureWidth = atlas->textureHeight = 512;
    atlas->sprites.push_back({"cell", Rect{0, 0, 60, 30}});
    auto* back = GameObject::Create("back", root->transform());
    back->AddComponent<Sprite>()->SetDimensions(1280, 720);
    back->AddComponent<WidgetCollider>()->size = {1280, 720, 0};
    for (int w = 0; w < 20; ++w) {
      auto* window = GameObject::Create(std::string("window") + std::to_string(w), root->transform());
      window->AddComponent<Panel>()->SetDepth(w);
      // Windows are shifted by only -40 to 40 across and 0 to 30 up, so they overlap heavily and a
      // tap has many candidates. Window 19 lands at (40, 30).
      window->transform()->SetLocalPosition({static_cast<float>(w % 5) * 20.0f - 40.0f, static_cast<float>(w / 5) * 10.0f, 0});
      for (int r = 0; r < 10; ++r) {
        auto* row = GameObject::Create("row", window->transform());
        row->transform()->SetLocalPosition({0, 300.0f - 64.0f * static_cast<float>(r), 0});
        for (int i = 0; i < 10; ++i) {
          auto* item = GameObject::Create("item", row->transform());
          item->transform()->SetLocalPosition({-560.0f + 124.0f * static_cast<float>(i), 0, 0});
          auto* s = item->AddComponent<Sprite>();
          s->atlas = atlas;
          s->SetSpriteName("cell");
          s->SetDimensions(120, 60);
          s->SetDepth(1 + i);
          // Fitted after SetDimensions, so the sprite already has its 120 x 60 size.
          item->AddComponent<WidgetCollider>()->FitTo(*s);
          // Window 19 has the highest panel depth, so its item wins over those of the windows
          // beneath. Items within one window do not overlap, as the 124 x 64 spacing exceeds their
          // 120 x 60 size.
          if (w == 19 && r == 5 && i == 5) target = item->AddComponent<Clicks>();
        }
      }
    }
  }
};

// Times input handling alone: the loop calls the input system directly and does not step the whole
// engine.
void BM_TapThrough2000Widgets(benchmark::State& state) {
  WidgetScene scene;
  // One full frame runs before timing, which keeps first-frame work out of the loop.
  scene.engine->Step(1.0f / 30.0f);
  InterfaceInput& input = InterfaceSystem::Current().input();
  // Centre of the target on a 1280 x 720 screen: x = 640 + 40 (window) + 60 (item) = 740, y = 360
  // + 30 (window) - 20 (row) = 370. Changing the layout in WidgetScene means changing this sum
  // too.
  const Vector2 point{640.0f + 20.0f * 4 - 40.0f - 560.0f + 124.0f * 5, 360.0f + 30.0f + 300.0f - 64.0f * 5};
  for (auto _ : state) {
    // Press and release each get their own BeginFrame and ProcessFrame, so one iteration is two
    // input frames and should yield exactly one click.
    Input::InjectTouchDown(0, point);
    Input::BeginFrame();
    input.ProcessFrame();
    Input::InjectTouchUp(0, point);
    Input::BeginFrame();
    input.ProcessFrame();
  }
  if (scene.target->count != static_cast<int>(state.iterations())) state.SkipWithError("the tap missed its target");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TapThrough2000Widgets);

// A widget reduced to its edges in world units, one combined depth and a handler it does not own.
struct PlainRect {
  float x0, y0, x1, y1;
  long depth;
  Clicks* handler;
};

void BM_PlainPickAmong2000Rects(benchmark::State& state) {
  Clicks handler;
  std::vector<PlainRect> rects;
  for (int w = 0; w < 20; ++w)
    for (int r = 0; r < 10; ++r)
      for (int i = 0; i < 10; ++i) {
        float x = static_cast<float>(w % 5) * 20.0f - 40.0f - 560.0f + 124.0f * static_cast<float>(i);
        float y = static_cast<float>(w / 5) * 10.0f + 300.0f - 64.0f * static_cast<float>(r);
        // Folds window and item depth into one number. The item part is at most 10, so the window
        // decides first: the target gets 19 * 1000 + 1 + 5 = 19006.
        rects.push_back({x - 60, y - 30, x + 60, y + 30, w * 1000L + 1 + i, &handler});
      }
  // The same target centre as in the tap benchmark, (100, 10), without the 640 and 360 that move
  // it to screen coordinates.
  const float px = 20.0f * 4 - 40.0f - 560.0f + 124.0f * 5, py = 30.0f + 300.0f - 64.0f * 5;
  for (auto _ : state) {
    // A press and a release: pick twice, call the handler once.
    for (int pass = 0; pass < 2; ++pass) {
      const PlainRect* best = nullptr;
      // Scans all rectangles without stopping at a hit, since a later one may lie higher. Equal
      // depths occur only in different rows of one window, which do not overlap, so ties cannot
      // affect the pick.
      for (const PlainRect& r : rects)
        if (px >= r.x0 && px <= r.x1 && py >= r.y0 && py <= r.y1 && (!best || r.depth > best->depth)) best = &r;
      // Keeps the first pass from being optimised away, as its result is not otherwise used.
      benchmark::DoNotOptimize(best);
      if (pass == 1 && best) best->handler->OnClick();
    }
  }
  if (handler.count != static_cast<int>(state.iterations())) state.SkipWithError("the pick missed");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainPickAmong2000Rects);

void BM_Advance1000Tweens(benchmark::State& state) {
  Console::SetStandardErrorEnabled(false);
  Engine eng;
  std::vector<Transform*> moved;
  for (int i = 0; i < 1000; ++i) {
    Transform* t = GameObject::Create("t")->transform();
    // Endless loops keep the tweens running for however many iterations the library chooses. The x
    // target differs per transform but y is 10 for all, so a single y can be compared across the
    // set afterwards.
    Tweens::LocalMove(t, {static_cast<float>(i), 10, 0}, 1.0f)->SetLoops(-1, LoopType::Yoyo);
    moved.push_back(t);
  }
  TweenDriver& driver = TweenDriver::Current();
  // Drives the tweens directly at 60 frames a second, leaving the rest of the engine's frame out
  // of the measurement.
  for (auto _ : state) driver.AdvanceFrame(1.0f / 60.0f, 1.0f / 60.0f);
  // Every transform on its way, all at the same point of their yoyo.
  const float y = moved.front()->localPosition().y;
  for (Transform* t : moved)
    if (t->localPosition().y != y || !(y > 0 && y <= 10)) {
      state.SkipWithError("a tween did not move its transform");
      break;
    }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Advance1000Tweens);

void BM_PlainEase1000Values(benchmark::State& state) {
  struct Plain {
    Vector3 from, to, value;
    float time = 0;
  };
  std::vector<Plain> values(1000);
  for (int i = 0; i < 1000; ++i) values[static_cast<size_t>(i)].to = {static_cast<float>(i), 10, 0};
  for (auto _ : state) {
    for (Plain& p : values) {
      // Wraps at 2 seconds, one trip out and back. At 1.5 the line below gives x = 0.5, which
      // OutQuad turns into 0.75 of the way to the target.
      p.time = std::fmod(p.time + 1.0f / 60.0f, 2.0f);
      float x = p.time < 1 ? p.time : 2 - p.time;
      p.value = p.from + (p.to - p.from) * EaseCurve::Evaluate(Ease::OutQuad, x);
    }
    // Makes the compiler assume memory is read here, so the stores of each round are kept.
    benchmark::ClobberMemory();
  }
  const float y = values.front().value.y;
  for (const Plain& p : values)
    if (p.value.y != y || !(y > 0 && y <= 10)) {
      state.SkipWithError("a value did not move");
      break;
    }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PlainEase1000Values);

void BM_RefreshPanelsOf2000Widgets(benchmark::State& state) {
  WidgetScene scene;
  // The first refresh is left untimed. Nothing changes between the timed ones, so they measure
  // refreshing a scene that stands still.
  Panel::RefreshAll();
  for (auto _ : state) Panel::RefreshAll();
  // Every cell drawn, each window's hundred in one draw call, in queues one
  // after another (the back, a sprite without an atlas, draws nothing).
  size_t widgets = 0, drawn = 0, calls = 0;
  int queue = Panel::kFirstRenderQueue;
  bool inOrder = true;
  for (Panel* p : Panel::List()) {
    widgets += p->widgets().size();
    for (const DrawCall& d : p->drawCalls()) {
      drawn += d.widgets.size();
      ++calls;
      // Once a queue is out of order the flag stays false, and the short circuit also stops the
      // counter.
      inOrder = inOrder && d.renderQueue == queue++;
    }
  }
  // 2001 is the 20 x 10 x 10 cells plus the back, and 20 calls is one per window.
  if (widgets != 2001 || drawn != 2000 || calls != 20 || !inOrder) state.SkipWithError("the panels draw the wrong widgets");
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_RefreshPanelsOf2000Widgets);

}  // namespace
