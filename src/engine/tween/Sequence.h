#pragma once
// A sequence: tweens and callbacks placed on one timeline. Append puts a tween
// after everything so far, Join at the start of the last appended one, Insert
// at a time; intervals wait, callbacks run when the timeline passes their time.
// A tween put in a sequence leaves the driver: the sequence drives it (its own
// delay and loops count within its place) and reads its start values when the
// timeline first reaches it. The sequence's ease (Linear by default) bends the
// whole timeline; its loops (Yoyo too) replay it. Killing the sequence kills
// its tweens; completing it takes them to their ends.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence();

  Sequence& Append(const std::shared_ptr<Tween>& tween);
  Sequence& Join(const std::shared_ptr<Tween>& tween);
  Sequence& Insert(float atTime, const std::shared_ptr<Tween>& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atTime, std::function<void()> callback);

  size_t size() const { return m_items.size(); }

 protected:
  void Apply(float elapsed) override;
  void OnEnd(bool completed) override;

 private:
  struct Item {
    float start = 0;
    std::shared_ptr<Tween> tween;      // or
    std::function<void()> callback;  // run when the timeline passes `start`
  };
  void Place(float start, const std::shared_ptr<Tween>& tween);
  void Extend(float end);
  std::vector<Item> m_items;
  float m_lastAppendStart = 0;
  float m_timelinePosition = -1;
  bool m_walking = false;
};

}  // namespace engine
