#pragma once
// A remaining-count badge for the pile: hidden below 1, else shown with a
// 0.3 s fade-in. The card window's template may use it.

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

class GUIKavraFont;

class GUICardRemain : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> m_RemainLabel;
  BOOST_DESCRIBE_CLASS(GUICardRemain, (), (m_RemainLabel), (), ())

  void Awake() override;
  void OnRefreshRemainCardCount(int32_t count);

  GUITweenAlphaCtrl m_TweenAlphaCtrl;
};
