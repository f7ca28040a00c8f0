#pragma once
// The shell of a loading page: a modal window on the top-most layer built from
// its page's template; GetBase() is the page. Closed without being destroyed
// and reused by the next mode change.

#include <functional>
#include <string>

#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"

class GUILoadingBase;

class GUILoadingWindow : public GUIWindow {
 public:
  GUILoadingBase* GetBase() const { return m_UILoadingBase.Get(); }
  // The typed show of a mode change: shown as onShow does, its page fades in
  // and `onShown` runs once the page is fully in.
  void Begin(std::function<void()> onShown);

 protected:
  // Makes the window from `templateName` and takes its first part of class T.
  template <class T>
  void CreateShell(const std::string& templateName) {
    MakeShell(templateName);
    m_UILoadingBase.Reset(GetChildWnd<T>());
  }

 private:
  void MakeShell(const std::string& templateName);

  engine::Ref<GUILoadingBase> m_UILoadingBase;
};
