/*
 * Animates bar widths in two ways over one list of bars, addressed by position. In step mode,
 * SetMaterialCount2 turns an amount into a target step and SetGauge2 starts BuildGauge, a state
 * machine that fills or empties through whole steps and then settles on the share within the
 * target step. CalculateGaugeRatio2 sets the width at a step change, and SetLabelText reports to
 * the owner. In direct mode, SetMaterialCount queues a move and SetGauge advances the queue.
 * Amounts must be set before the animation starts, since both modes work from the stored targets.
 */
#include "ui/widgets/gauge/GUIGauge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/widgets/Widget.h"

GUIGauge::GUIGauge() = default;

GUIGauge::GaugeInfo* GUIGauge::Info(int i) {
  if (i < 0 || static_cast<size_t>(i) >= m_GaugeInfo.size()) return nullptr;
  return &m_GaugeInfo[static_cast<size_t>(i)];
}

// -- step mode

void GUIGauge::AddCore(engine::Widget* widget, int maxWidth, int curIndex, int maxIndex, float eventTime,
                       Action action, bool isPause, bool isFirst, int requireLevelExp, std::vector<int> list) {
  // A null widget adds no bar, so the next bar added takes the position this one would have had.
  if (!widget) return;
  GaugeInfo info;
  info.obj.Reset(widget->gameObject());
  widget->gameObject()->SetActive(false);
  info.widget.Reset(widget);
  widget->SetWidth(0);
  info.prevWidth = info.nextWidth = widget->width();
  // At least 1, because SetLabelText divides by it.
  info.maxWidth = std::max(1, maxWidth);
  info.curIndex = info.targetIndex = info.prevIndex = curIndex;
  info.maxIndex = maxIndex;
  info.requireLevelExp = requireLevelExp;
  info.requireLevelExpList = std::move(list);
  info.targetCount = 0;
  info.eventTime = eventTime;
  info.EachStepPause = isPause;
  if (action) info.action = std::move(action);
  info.IsFirst = isFirst;
  m_GaugeInfo.push_back(std::move(info));
  m_GaugeCoroutineInfo.emplace_back();
}

void GUIGauge::AddGaugeForLevel(engine::Widget* widget, int maxWidth, int curIndex, int maxIndex, int indexInfo,
                                float eventTime, Action action, bool isFirst) {
  AddCore(widget, maxWidth, curIndex, maxIndex, eventTime, std::move(action), false, isFirst, indexInfo, {});
}

void GUIGauge::AddGaugeForLevel(engine::Widget* widget, int maxWidth, int curIndex, int maxIndex,
                                const std::vector<int>& indexInfoList, float eventTime, Action action, bool isPause,
                                bool isFirst) {
  AddCore(widget, maxWidth, curIndex, maxIndex, eventTime, std::move(action), isPause, isFirst, 0, indexInfoList);
}

// Sets targetIndex, not curIndex. With 100 per step, 250 gives k = 2 and step 3. With the list
// {100, 200, 300}, the sums are 100 and 300, so 250 stops at k = 1 and falls in step 2. An amount
// equal to a sum already counts as the next step. The result is capped at maxIndex.
void GUIGauge::SetCurIndex(int targetCount, int index) {
  GaugeInfo* g = Info(index);
  if (!g) return;
  int k = 0;
  if (g->requireLevelExp >= 1) {
    k = targetCount / g->requireLevelExp;
  } else if (!g->requireLevelExpList.empty()) {
    int64_t sum = 0;
    const int entries = static_cast<int>(g->requireLevelExpList.size());
    for (k = 0; k < g->maxIndex && k < entries; ++k) {
      sum += g->requireLevelExpList[static_cast<size_t>(k)];
      if (sum > targetCount) break;
    }
  }
  g->targetIndex = k < g->maxIndex ? k + 1 : g->maxIndex;
}

void GUIGauge::SetMaterialCount2(int count, int index) {
  GaugeInfo* g = Info(index);
  if (!g) return;
  g->targetCount = count;
  // Must come before the ratio call, which compares curIndex with the new targetIndex.
  SetCurIndex(count, index);
  CalculateGaugeRatio2(index, false);
}

// Prepares the width for the direction of travel. With levelChange, a rising bar restarts at the
// minimum and a falling one at full width. On the target step, prevIndex tells from which side the
// bar came; if it equals curIndex, the width stays as it is.
void GUIGauge::CalculateGaugeRatio2(int index, bool levelChange) {
  GaugeInfo* g = Info(index);
  engine::Widget* w = g ? g->widget.Get() : nullptr;
  if (!w) return;
  const int cur = g->curIndex, target = g->targetIndex;
  // The last step is drawn full, except on a bar with a single step, which still has to show its
  // share.
  const bool top = cur == g->maxIndex && g->maxIndex != 1;
  if (cur < target) {
    if (levelChange) w->SetWidth(MinimumGaugeWidth);
    g->prevWidth = w->width();
    g->nextWidth = g->maxWidth;
  } else if (cur > target) {
    if (top) return;
    if (levelChange) w->SetWidth(g->maxWidth);
    g->prevWidth = w->width();
    g->nextWidth = MinimumGaugeWidth;
  } else if (top) {
    w->SetWidth(g->maxWidth);
  } else if (g->prevIndex < cur) {
    w->SetWidth(MinimumGaugeWidth);
  } else if (g->prevIndex > cur) {
    w->SetWidth(g->maxWidth);
  }
}

// Hides a bar at its minimum width only if its target is below 1; a small positive amount keeps a
// visible stub. A hidden bar is shown once it is wider than the minimum.
void GUIGauge::SetGaugeOnOff(int index) {
  GaugeInfo* g = Info(index);
  engine::Widget* w = g ? g->widget.Get() : nullptr;
  engine::GameObject* obj = g ? g->obj.Get() : nullptr;
  if (!w || !obj) return;
  if (obj->activeSelf()) {
    if (w->width() > w->minWidth()) return;
    if (g->targetCount < 1)
      obj->SetActive(false);
    else
      w->SetWidth(w->minWidth());
  } else if (w->width() > w->minWidth()) {
    obj->SetActive(true);
  }
}

void GUIGauge::SetLabelText(GaugeInfo& info) {
  if (!info.action) return;
  // Raised before the callback, so that a callback which calls OnContinue at once is not held. The
  // flag is shared by all bars of this gauge.
  if (info.EachStepPause) IsPause = true;
  const engine::Widget* w = info.widget.Get();
  // Integer percent: width 45 of 120 gives 37.
  info.action(info.curIndex, w ? w->width() * 100 / info.maxWidth : 0);
}

void GUIGauge::SetGauge2(engine::Behaviour* updater, int index) {
  auto restart = [&](int i) -> bool {
    if (static_cast<size_t>(i) >= m_GaugeCoroutineInfo.size()) m_GaugeCoroutineInfo.resize(static_cast<size_t>(i) + 1);
    engine::Coroutine& handle = m_GaugeCoroutineInfo[static_cast<size_t>(i)];
    // The old routine is stopped first, or two routines would write the same bar.
    if (handle.IsValid()) {
      if (updater) updater->StopCoroutine(handle);
      handle = engine::Coroutine();
    }
    if (!updater || !updater->isActiveAndEnabled()) return false;
    // Indexed afresh instead of through handle, in case the vector grows while the routine starts.
    m_GaugeCoroutineInfo[static_cast<size_t>(i)] = updater->StartCoroutine(BuildGauge(i));
    return true;
  };
  if (index >= 0) {
    restart(index);
    return;
  }
  // A failure comes from the updater, which is the same for all bars, so the loop stops at the
  // first one.
  for (int i = 0; i < static_cast<int>(m_GaugeInfo.size()); ++i)
    if (!restart(i)) break;
}

// Changes widths only; steps and targets stay as they were.
void GUIGauge::FullGauge() {
  for (GaugeInfo& g : m_GaugeInfo)
    if (engine::Widget* w = g.widget.Get()) w->SetWidth(g.maxWidth);
}

// Stops all coroutines of the updater, including those that this gauge did not start.
void GUIGauge::ClearGauge(engine::Behaviour* updater) {
  if (updater) updater->StopAllCoroutines();
  m_GaugeInfo.clear();
}

// The step animation of bar i. Widths written are the interpolated values
// truncated toward zero; a step's clock t runs from 0 to 1 over divTimeLerp.
// Ends are tested on the values computed, not on the widget's width, which
// the toolkit keeps at or above its minimum.
engine::Routine GUIGauge::BuildGauge(int i) {
  // Held weakly so the routine does not keep the token alive. After a wait it is tested before
  // Info, which reads this object. The bar pointer is fetched again as well, because adding or
  // removing bars can move the vector's elements.
  const std::weak_ptr<int> life = m_Life;
  GaugeInfo* g = Info(i);
  if (!g) co_return;
  // After every wait: the gauge and the bar must still be there.
#define GAUGE_NEXT_FRAME()                             \
  co_await engine::NextFrame{};                        \
  if (life.expired() || !(g = Info(i))) co_return;     \
  if (!g->widget) co_return;

  // The whole run shares eventTime: going from step 2 to 4 in 1.5 seconds makes 3 parts of 0.5
  // each, the last one for the move inside the target step.
  const int steps = std::abs(g->targetIndex - g->curIndex) + 1;
  const float divTimeLerp = g->eventTime / static_cast<float>(steps);
  float lerpStart = engine::Time::time();
  auto t = [&] { return divTimeLerp > 0 ? (engine::Time::time() - lerpStart) / divTimeLerp : 1.0f; };
  // Shown first, because SetGaugeOnOff alone would leave a hidden bar at minimum width hidden even
  // with a positive target.
  if (engine::GameObject* obj = g->obj.Get()) obj->SetActive(true);
  SetGaugeOnOff(i);

  enum class Stage { Decision, Filling, Emptying, Arrival, Final };
  Stage stage = Stage::Decision;
  bool moving = true;
  int startWidth = 0;
  for (;;) {
    engine::Widget* w = g->widget.Get();
    if (!w) co_return;
    switch (stage) {
      case Stage::Decision:
        if (g->curIndex == g->targetIndex) {
          stage = Stage::Arrival;
          break;
        }
        SetLabelText(*g);
        stage = g->curIndex < g->targetIndex ? Stage::Filling : Stage::Emptying;
        break;

      case Stage::Filling:
        SetLabelText(*g);
        if (g->curIndex == g->targetIndex) {
          moving = false;
          stage = Stage::Decision;
          break;
        }
        if (w->width() < g->maxWidth) {
          // Starts from the current width, not from the step's first width, so the bar speeds up.
          // From 4 to 100, t = 0.1 gives 13, and t = 0.2 then gives 30, where a straight move
          // would give 23.
          const int v = static_cast<int>(engine::Mathf::Lerp(static_cast<float>(w->width()),
                                                             static_cast<float>(g->maxWidth), t()));
          w->SetWidth(std::min(v, g->maxWidth));
          GAUGE_NEXT_FRAME();
          break;
        }
        // Saved before the step changes, so that CalculateGaugeRatio2 can tell the direction.
        g->prevIndex = g->curIndex;
        ++g->curIndex;
        lerpStart = engine::Time::time();
        CalculateGaugeRatio2(i, true);
        SetLabelText(*g);
        if (g->curIndex != g->targetIndex) {
          while (IsPause) {
            GAUGE_NEXT_FRAME();
            // Moves the clock along with the pause, so the waiting time is not taken from the next
            // step.
            lerpStart = engine::Time::time();
          }
        }
        break;

      case Stage::Emptying:
        SetLabelText(*g);
        // The widget may not shrink below its own minimum, so the larger of the two limits is
        // used; otherwise this stage might never end.
        if (w->width() > std::max(MinimumGaugeWidth, w->minWidth())) {
          // A bar on the last step is drawn full, so it drops to the step below before it starts
          // to shrink. With maxIndex 5 and target 4, this reaches the target step at once and the
          // later stages do the rest.
          if (g->curIndex == g->maxIndex) {
            --g->curIndex;
            CalculateGaugeRatio2(i, true);
            GAUGE_NEXT_FRAME();
            w = g->widget.Get();
          }
          w->SetWidth(static_cast<int>(engine::Mathf::Lerp(static_cast<float>(w->width()), 0.0f, t())));
          GAUGE_NEXT_FRAME();
        } else {
          g->prevIndex = g->curIndex;
          --g->curIndex;
          lerpStart = engine::Time::time();
          CalculateGaugeRatio2(i, true);
        }
        if (g->curIndex <= g->targetIndex) {
          moving = false;
          stage = Stage::Decision;
        }
        break;

      case Stage::Arrival: {
        SetLabelText(*g);
        moving = true;
        lerpStart = engine::Time::time();
        const int cur = g->curIndex, target = g->targetIndex;
        const auto& list = g->requireLevelExpList;
        int64_t below = 0;
        // Amount used up by the steps before this one; the current step equals the target here.
        // With 100 per step and a target of 250, step 3 starts at 200, which leaves 50, so half
        // the width.
        if (cur > 1) {
          if (g->requireLevelExp >= 1) {
            below = static_cast<int64_t>(g->requireLevelExp) * (cur - 1);
          } else {
            for (int k = 0; k < target - 1 && static_cast<size_t>(k) < list.size(); ++k) below += list[static_cast<size_t>(k)];
          }
        }
        const float inStep = static_cast<float>(g->targetCount - below);
        float fraction = 0;
        if (g->requireLevelExp >= 1) {
          fraction = std::min(1.0f, inStep / static_cast<float>(g->requireLevelExp));
        } else if (!list.empty()) {
          // Entry target - 1 is the size of the target step. With {100, 200, 300} and 250, step 2
          // has 150 of 200, so a maxWidth of 120 gives 90. The last step, or one without a usable
          // entry, counts as full.
          const size_t k = static_cast<size_t>(std::max(0, target - 1));
          if (target >= g->maxIndex || k >= list.size() || list[k] <= 0)
            fraction = 1;
          else
            fraction = std::min(1.0f, inStep / static_cast<float>(list[k]));
        }
        fraction = std::max(0.0f, fraction);
        g->prevWidth = w->width();
        g->nextWidth = static_cast<int>(fraction * static_cast<float>(g->maxWidth));
        // The first arrival jumps to its share without a move; clearing the flag lets later ones
        // animate.
        if (g->IsFirst) {
          g->IsFirst = false;
          w->SetWidth(g->nextWidth);
          g->prevWidth = g->nextWidth;
        }
        if (g->nextWidth == 0) g->nextWidth = MinimumGaugeWidth;
        // A bar with a single step keeps its share here: 40 of 100 stays at 40 percent.
        if (cur == g->maxIndex && g->maxIndex != 1) g->nextWidth = g->maxWidth;
        startWidth = w->width();
        g->prevIndex = cur;
        stage = Stage::Final;
        break;
      }

      case Stage::Final: {
        SetLabelText(*g);
        const int width = w->width(), next = g->nextWidth;
        if (width < next) {
          int v = static_cast<int>(engine::Mathf::Lerp(static_cast<float>(width), static_cast<float>(next), t()));
          if (v >= next) {
            v = next;
            moving = false;
          }
          w->SetWidth(v);
        } else if (width > next) {
          // Unlike growth, shrinking starts from the width held at arrival and so moves evenly:
          // from 100 to 40, t = 0.5 gives 70.
          int v =
              static_cast<int>(engine::Mathf::Lerp(static_cast<float>(startWidth), static_cast<float>(next), t()));
          if (v <= next) {
            v = next;
            moving = false;
          }
          w->SetWidth(v);
        } else {
          moving = false;
        }
        GAUGE_NEXT_FRAME();
        // Reports are made before the frame's width is written, so one more is needed to pass on
        // the final width.
        if (!moving) {
          SetLabelText(*g);
          SetGaugeOnOff(i);
          GAUGE_NEXT_FRAME();
          co_return;
        }
        break;
      }
    }
  }
#undef GAUGE_NEXT_FRAME
}

// -- direct mode

void GUIGauge::AddGauge(engine::Widget* widget, int maxWidth, float maxCount) {
  if (!widget) return;
  GaugeInfo info;
  info.obj.Reset(widget->gameObject());
  widget->gameObject()->SetActive(false);
  info.widget.Reset(widget);
  // The present width is the starting goal, against which the first SetMaterialCount measures its
  // change.
  info.prevWidth = info.nextWidth = widget->width();
  info.maxCount = maxCount;
  info.maxWidth = std::max(1, maxWidth);
  m_GaugeInfo.push_back(std::move(info));
}

// With maxWidth 100 and maxCount 50, going from 25 to 40 moves the goal from 50 to 80, a change of
// 30 per call. A bar already at 50 gets there in one call, and the next call ends the move. A
// maxCount of 0 gives width 0.
void GUIGauge::SetMaterialCount(int count, int index) {
  GaugeInfo* g = Info(index);
  if (!g) return;
  g->prevWidth = g->nextWidth;
  g->nextWidth = g->maxCount != 0
                     ? static_cast<int>(static_cast<float>(count) / g->maxCount * static_cast<float>(g->maxWidth))
                     : 0;
  const float change = static_cast<float>(g->nextWidth - g->prevWidth);
  bool found = false;
  // One entry per bar: a newer goal replaces the step of a move still pending.
  for (UpdateGaugeInfo& u : m_UpdateGaugeInfo)
    if (u.index == index) {
      u.width = change;
      found = true;
    }
  if (!found) m_UpdateGaugeInfo.push_back({index, change});
}

bool GUIGauge::UpdateGauge2(size_t pending) {
  if (pending >= m_UpdateGaugeInfo.size()) return false;
  // Copied, because the entry may be erased before its index is used again below.
  const UpdateGaugeInfo u = m_UpdateGaugeInfo[pending];
  GaugeInfo* g = Info(u.index);
  engine::Widget* w = g ? g->widget.Get() : nullptr;
  if (!w) return false;
  const bool shrinking = IsAdd(*g);
  const bool short_of = shrinking ? w->width() > g->nextWidth : w->width() < g->nextWidth;
  bool done = false;
  if (short_of) {
    w->SetWidth(w->width() + static_cast<int>(u.width));
  } else {
    w->SetWidth(g->nextWidth);
    m_UpdateGaugeInfo.erase(m_UpdateGaugeInfo.begin() + static_cast<std::ptrdiff_t>(pending));
    done = true;
  }
  SetGaugeOnOff(u.index);
  if (w->width() > g->maxWidth) w->SetWidth(g->maxWidth);
  return done;
}

void GUIGauge::SetGauge() {
  // Advances only when nothing was removed, since erasing brings the next entry to position k.
  // Entries without a bar stay queued.
  for (size_t k = 0; k < m_UpdateGaugeInfo.size();) {
    if (!Info(m_UpdateGaugeInfo[k].index)) {
      ++k;
      continue;
    }
    if (!UpdateGauge2(k)) ++k;
  }
}

// Later bars move down one position, so indices held for them change.
void GUIGauge::RemoveGauge(engine::Widget* widget) {
  auto it = std::find_if(m_GaugeInfo.begin(), m_GaugeInfo.end(),
                         [&](const GaugeInfo& g) { return g.widget.Get() == widget; });
  if (it != m_GaugeInfo.end()) m_GaugeInfo.erase(it);
}
