#pragma once
// Enables or disables a toolkit button and gives it the sprite of that state.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"

class GUIButtonCtrl : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> m_Button;
  BOOST_DESCRIBE_CLASS(GUIButtonCtrl, (), (m_Button), (), ())

  void ChangeEnabled(bool _bEnabled, const std::string& _bSpriteName) {
    engine::Button* button = m_Button.Get();
    if (!button) return;
    button->SetEnabled(_bEnabled);
    button->SetNormalSprite(_bSpriteName);
  }
  bool GetStatus() const {
    const engine::Button* button = m_Button.Get();
    return button && button->enabled();
  }
  // The status of the GUIButtonCtrl on `_go`; false when it has none.
  static bool GetCtrlStatusInGameObj(const engine::GameObject* _go) {
    const GUIButtonCtrl* ctrl = _go ? _go->GetComponent<GUIButtonCtrl>() : nullptr;
    return ctrl && ctrl->GetStatus();
  }
};
