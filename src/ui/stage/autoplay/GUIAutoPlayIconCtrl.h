#pragma once
// The open field's auto-play button: greyed and untouchable while a run is
// on, following GAutoPlayMgr's button refresh while it is enabled.

#include <boost/describe/class.hpp>

#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class WidgetCollider;
}

class GUIAutoPlayIconCtrl : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> m_GrayScale;
  engine::Ref<engine::WidgetCollider> m_Collider;
  BOOST_DESCRIBE_CLASS(GUIAutoPlayIconCtrl, (), (m_GrayScale, m_Collider), (), ())

  static constexpr int kGrayOrder = 100;

  void OnEnable() override;
  void OnDisable() override;
  void SetAutoIcon(bool running);

 private:
  engine::Delegate<void(bool)> m_Listener;
  bool m_Listening = false;
};
