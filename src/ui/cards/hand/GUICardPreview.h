#pragma once
// The enlarged card that follows the finger while a hand card is dragged.

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

class DBC_Card;
class GUICard_Base;

class GUICardPreview : public engine::Behaviour {
 public:
  engine::Ref<GUICard_Base> m_CardBase;
  BOOST_DESCRIBE_CLASS(GUICardPreview, (), (m_CardBase), (), ())

  void Awake() override { Init(); }
  void Init() { gameObject()->SetActive(false); }
  void SetUIFromDBC(const DBC_Card* card);
  void FadeIn();
  void FadeOut();
  void SetActive(bool value);

  GUITweenAlphaCtrl m_TweenAlphaCtrl;
  bool m_bFadeOut = true;
};
