#pragma once
// An entry count-down on real time (game-time pauses and scaling do not stop
// it): after a delay, digits from the full time down to 0, red at 2 and below,
// with actions at given seconds into the count, each run once and in the order
// they were given; the count ends one second after 0 is due. The optional
// image spins one turn a second, also while no count runs.

#include <functional>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/widgets/Sprite.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIEntryCounter : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  // Seconds into the count and what to run then, in the order given.
  using Callbacks = std::vector<std::pair<float, Action>>;

  engine::Ref<GUIKavraFont> m_Count;
  engine::Ref<GUIKavraFont> m_CountRed;
  engine::Ref<engine::Sprite> m_CountImage;
  float ROT_SPEED = 360.0f;
  float RED_LIMITTIME = 2.0f;
  BOOST_DESCRIBE_CLASS(GUIEntryCounter, (), (m_Count, m_CountRed, m_CountImage, ROT_SPEED, RED_LIMITTIME), (), ())

  Callbacks m_Callbacks;
  std::vector<bool> m_CallbackChecker;
  float m_FullTime = 0;
  bool m_IsStart = false;
  float m_AccruedTime = 0;
  float m_Delay = 0;
  int m_Generation = 0;

  // Replaces a running count-down.
  void Begin(float fullTime, Callbacks callbacks, float delay);
  void End();
  bool IsStart() const { return m_IsStart; }
  void Update() override;

 private:
  void ShowNumber(int n);
};
