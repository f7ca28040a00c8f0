#pragma once
// The name plate of a hand card: the card's name ("{0} +{1}" from level 2 on),
// faded in while the card is laid out in play and out when it is lowered,
// hidden or used.

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

class DBC_Card;
class GUIKavraFont;

class GUICardName : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> m_NameLabel;
  BOOST_DESCRIBE_CLASS(GUICardName, (), (m_NameLabel), (), ())

  void Awake() override { Init(); }
  void Init();
  void SetCardName(const DBC_Card* card);
  void OnNameFadeIn(const DBC_Card* card);
  void OnNameFadeOut();
  void OnUse() { OnNameFadeOut(); }

  GUITweenAlphaCtrl m_TweenAlphaCtrl;
  bool bFadeIn = false;
};
