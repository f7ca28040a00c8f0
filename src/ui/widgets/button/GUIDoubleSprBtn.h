#pragma once
// A button with an active and a disabled sprite and up to two caption labels
// (a main text and its shadow or outline copy).

#include <boost/describe/class.hpp>

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIDoubleSprBtn : public engine::Behaviour {
 public:
  engine::Ref<engine::Sprite> m_SprActive;
  engine::Ref<engine::Sprite> m_SprDisable;
  engine::Ref<GUIKavraFont> m_MainTex;
  engine::Ref<GUIKavraFont> m_SubTex;
  bool m_Acitve = false;
  BOOST_DESCRIBE_CLASS(GUIDoubleSprBtn, (), (m_SprActive, m_SprDisable, m_MainTex, m_SubTex, m_Acitve), (), ())

  bool Active() const { return m_Acitve; }
  // Nothing without the active sprite; otherwise shows it exactly when active
  // and the disabled sprite (when there is one) exactly when not.
  void SetActive(bool value) {
    engine::Sprite* active = m_SprActive.Get();
    if (!active) return;
    m_Acitve = value;
    active->gameObject()->SetActive(value);
    if (engine::Sprite* disable = m_SprDisable.Get()) disable->gameObject()->SetActive(!value);
  }
  // The caption on the main label and then on the second one.
  void SetContext(const std::string& str) {
    GUIKavraFont* main = m_MainTex.Get();
    if (!main) return;
    main->SetText(str);
    if (GUIKavraFont* sub = m_SubTex.Get()) sub->SetText(str);
  }
};
