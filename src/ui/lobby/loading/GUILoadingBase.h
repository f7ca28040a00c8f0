#pragma once
// A loading page: the content part of a loading window. It opens with a fade
// of its window (the start callback runs once the page is fully in), follows
// the progress with the width of its bar, closes with a fade (the end callback
// runs once the page is out, then the window closes without being destroyed).
// Without a fade effect both happen at once.

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "ui/lobby/loading/IUILoadingPage.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/framework/UILoadingVFXBase.h"

namespace engine {
class Widget;
}

class GUILoadingBase : public GUIWndBase, public IUILoadingPage {
 public:
  using GUIWndBase::Close;
  static constexpr float kProgressMaxSize = 774.0f;
  static constexpr float kFadeDuration = 0.8f;

  // The show fades the page in and runs the start callback its window's
  // Begin handed over (none when the window is shown without one).
  void onShow(const ObjectArray& Param) override;
  // The start callback of the coming show.
  void SetStartCallback(std::function<void()> onStartFinished) { m_NextStart = std::move(onStartFinished); }
  void PreLoad(std::function<void()> onStartFinished) override;
  void UpdateProgressBar(float val) override;
  void PreClose(std::function<void()> onEndFinished) override;
  virtual void Init();
  virtual bool UseVFX();

  // The bar's width as last set (the widget keeps its own minimum).
  float BarWidth() const { return m_BarWidth; }

  engine::Ref<engine::Widget> m_ProgressBar;
  engine::Ref<engine::GameObject> m_Light;
  BOOST_DESCRIBE_CLASS(GUILoadingBase, (), (m_ProgressBar, m_Light), (), ())

  float m_ProgressMaxSize = kProgressMaxSize;
  float m_fBeginDuration = kFadeDuration;
  float m_fEndDuration = kFadeDuration;

 protected:
  // The class name the page's warnings carry.
  virtual const char* PageName() const { return "GUILoadingBase"; }
  void SetBarWidth(float width);
  void Close();

  std::function<void()> m_FuncCallBack;
  std::function<void()> m_NextStart;
  std::unique_ptr<UILoadingVFXBase> m_UILoadingVFX;
  float m_BarWidth = 0;
};
