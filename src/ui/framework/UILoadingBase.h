#pragma once
// A loading page that covers the screen while a game mode changes. The mode
// change asks it to prepare (PreLoad) with a callback that runs once the page
// is fully in, and to close (PreClose) with one that runs once it is fully out.
// A page without an effect (UseVFX false) is in and out at once, so a mode
// change never waits on a missing effect. One callback slot: PreClose replaces
// what PreLoad left.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "ui/framework/UILoadingVFXBase.h"

class UILoadingBase : public engine::Behaviour {
 public:
  float m_fBeginDuration = 0.8f;
  float m_fEndDuration = 0.8f;
  BOOST_DESCRIBE_CLASS(UILoadingBase, (), (m_fBeginDuration, m_fEndDuration), (), ())

  engine::Action m_FuncCallBack;
  std::unique_ptr<UILoadingVFXBase> m_UILoadingVFX;

  virtual void PreLoad(engine::Action onStartFinished);
  // The loading progress, 0 to 1; nothing in the base.
  virtual void UpdateProgressBar(float /*val*/) {}
  virtual void PreClose(engine::Action onEndFinished);
  // Whether the page animates its appearance (it starts the begin effect when it does).
  virtual bool UseVFX() { return false; }

 protected:
  void OnBeginFinished();
  void OnEndFinished();
};

// The plainest page: only a fade of its own object, 0.8 s in and 0.8 s out.
class UILoadingPageNone : public UILoadingBase {
 public:
  bool UseVFX() override;
  // Its template fields are its base's (UILoadingBase has no entry of its own).
  BOOST_DESCRIBE_CLASS(UILoadingPageNone, (UILoadingBase), (), (), ())
};
