#pragma once
// The on-screen line with the versions and the network latency: every frame
// while shown, "Ver:<client>.<resource> <latency> ms" (0 ms without a
// connection) on its label.

#include <boost/describe/class.hpp>

#include <string>

#include "core/GTimer.h"
#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class Label;
}  // namespace engine

class GFPSDisplay : public GUIWndBase {
 public:
  void onShow(const ObjectArray& Param) override;
  void onUpdate() override;

  engine::Ref<engine::Label> m_Label;
  BOOST_DESCRIBE_CLASS(GFPSDisplay, (), (m_Label), (), ())

  float m_DeltaTime = 0;
  int m_Fps = 0;
  std::string m_ResouceRevision;
  GTimer m_UpdateTimer;
};
