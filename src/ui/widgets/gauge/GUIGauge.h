#pragma once
// Stepped gauges: bars whose width shows progress through numbered steps
// (levels, from 1). A window owns one GUIGauge (a plain object), adds its bars
// with their full width, current and last step and the amount of each step,
// sets a target amount (counted from the start of step 1) and starts the
// animation, a routine on one of its own components (the updater). The bar
// fills and rolls over into the next step as often as needed, or empties step
// by step, then moves to the target's share of its step; the window hears the
// step and the fill in percent on every frame, and may hold the animation
// after each step until OnContinue.
//
// A routine works on the bar at its position and ends when that position no
// longer holds a bar. Routines stop with their updater (deactivated or
// destroyed), with ClearGauge(updater), or when SetGauge2 starts the bar again.
//
// The direct mode (AddGauge, SetMaterialCount, SetGauge) moves a bar by fixed
// width steps, one per SetGauge call.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {
class Widget;
}

class GUIGauge {
 public:
  using Action = std::function<void(int step, int percent)>;
  static constexpr int MinimumGaugeWidth = 4;

  struct GaugeInfo {
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Widget> widget;
    int prevWidth = 0;
    int nextWidth = 0;
    int maxWidth = 1;
    float maxCount = 0;
    int prevIndex = 0;
    int curIndex = 0;
    int maxIndex = 0;
    int requireLevelExp = 0;
    std::vector<int> requireLevelExpList;
    int targetCount = 0;
    int targetIndex = 0;
    Action action;
    bool EachStepPause = false;
    float eventTime = 0;
    bool IsFirst = false;
  };
  struct UpdateGaugeInfo {
    int index = 0;
    float width = 0;
  };

  GUIGauge();
  GUIGauge(const GUIGauge&) = delete;
  GUIGauge& operator=(const GUIGauge&) = delete;

  std::vector<GaugeInfo> m_GaugeInfo;
  std::vector<engine::Coroutine> m_GaugeCoroutineInfo;
  std::vector<UpdateGaugeInfo> m_UpdateGaugeInfo;
  bool IsPause = false;

  // -- step mode
  // A bar with the fixed amount `indexInfo` per step (no pause after steps).
  void AddGaugeForLevel(engine::Widget* widget, int maxWidth, int curIndex, int maxIndex, int indexInfo,
                        float eventTime, Action action, bool isFirst);
  // A bar with per-step amounts: entry k is the amount from step k+1 to k+2.
  void AddGaugeForLevel(engine::Widget* widget, int maxWidth, int curIndex, int maxIndex,
                        const std::vector<int>& indexInfoList, float eventTime, Action action, bool isPause,
                        bool isFirst);
  // The target amount of a bar and its step; presets the width for it.
  void SetMaterialCount2(int count, int index);
  // (Re)starts the animation of bar `index`, or of every bar for a negative index.
  void SetGauge2(engine::Behaviour* updater, int index);
  void FullGauge();
  void OnContinue() { IsPause = false; }
  // Stops every routine of `updater` (when given) and forgets the bars.
  void ClearGauge(engine::Behaviour* updater);

  // -- direct mode
  void AddGauge(engine::Widget* widget, int maxWidth, float maxCount);
  void SetMaterialCount(int count, int index);
  void SetGauge();
  // One step of a pending move; true when the move is done (and removed).
  bool UpdateGauge2(size_t pending);
  void RemoveGauge(engine::Widget* widget);
  // True when the bar shrinks in its current move.
  static bool IsAdd(const GaugeInfo& info) { return info.nextWidth < info.prevWidth; }

  // -- the steps of the algorithm (public for windows that preset bars)
  // The step that the bar's target amount falls in.
  void SetCurIndex(int targetCount, int index);
  void CalculateGaugeRatio2(int index, bool levelChange);
  void SetGaugeOnOff(int index);
  void SetLabelText(GaugeInfo& info);

 private:
  engine::Routine BuildGauge(int i);
  GaugeInfo* Info(int i);
  void AddCore(engine::Widget* widget, int maxWidth, int curIndex, int maxIndex, float eventTime, Action action,
               bool isPause, bool isFirst, int requireLevelExp, std::vector<int> list);
  // Lets a routine notice that its gauge is gone.
  std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};
