#pragma once
// The hand-shuffle button beside the draw pile: shows the hand shuffles left,
// or, once the pile is used up, the recall items held, and on a press asks the
// server for a hand shuffle (CARD_SHUFFLE) or a recall (CARD_RECALL). It can
// be pressed only between the end of a fade-in and the next fade-out; once a
// battle started with a pile too small for the start hand it never shows.

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

class GUIKavraFont;
namespace engine {
class WidgetCollider;
}

class GUICardHandsShuffleButton : public engine::Behaviour {
 public:
  engine::Ref<engine::WidgetCollider> m_BoxCollider;
  engine::Ref<GUIKavraFont> m_HnadsShuffleLabel;
  BOOST_DESCRIBE_CLASS(GUICardHandsShuffleButton, (), (m_BoxCollider, m_HnadsShuffleLabel), (), ())

  void Awake() override { Init(); }
  void Init();
  void SetBoxCollier(bool enable);
  void OnButtonIn();
  void OnButtonOut();
  void UpdateRemainShuffle();
  void OnShuffle();

  GUITweenAlphaCtrl m_TweenAlphaCtrl;
  int32_t RECALLCARD_ITEM = 10010;

 private:
  void SetLabel(const std::string& text);
};
