#pragma once
// The tutorial's small image window (template "Tutorial_Image": an image with a
// close button bound to its part's OnBtnClose): it runs CloseAction when it
// closes. No step shows it; it completes the tutorial's window set, as does
// the empty talk-box component.

#include <functional>

#include "engine/Behaviour.h"
#include "ui/framework/GUIWindowBase.h"

class GUIWindowTutorialTemp : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Tutorial_Image";

  void onCreate() override;
  void onClose() override;
  void SetCloseAction(std::function<void()> action) { m_CloseAction = std::move(action); }
  const std::function<void()>& CloseAction() const { return m_CloseAction; }

 private:
  std::function<void()> m_CloseAction;
};

class GUIWndTutorialTemp : public GUIWndBase {
 public:
  // Closes the window that owns this part, destroying it.
  void OnBtnClose();
};

class GUISimpleTalkBox : public engine::Behaviour {};
