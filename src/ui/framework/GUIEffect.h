#pragma once
// The part of the effect window "Com_UIEffect": a timed flash sequence of
// interface effects beside one widget that reports a middle point of the
// sequence to its caller (forge results, extraction, card packs and boxes).
//   EffectStart           0.4 s, the background flash and OnComplete, 2 s, the front flash
//   RandomBoxEffectStart  the result effect, 2.5 s, OnComplete
// Closing removes the effects and stops a running sequence (OnComplete then
// never runs); OnComplete stays set.

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/widgets/Widget.h"
#include "ui/framework/GUIWndBase.h"

class GUIFx;

class GUIEffect : public GUIWndBase {
 public:
  engine::Ref<engine::Widget> m_Widget;  // set in the template
  BOOST_DESCRIBE_CLASS(GUIEffect, (), (m_Widget), (), ())

  std::function<void()> OnComplete;

  void SetComplete(std::function<void()> complete) { OnComplete = std::move(complete); }
  void EffectStart();
  void RandomBoxEffectStart();
  void onClose() override;

  const std::vector<std::shared_ptr<GUIFx>>& FxList() const { return m_FxList; }

 private:
  engine::Routine FlashSequence();
  engine::Routine ResultSequence();
  void Run(engine::Routine routine);
  void AddFx(const char* name);
  void Complete();

  engine::Coroutine mainCoroutine;
  bool m_Running = false;
  std::vector<std::shared_ptr<GUIFx>> m_FxList;
};
