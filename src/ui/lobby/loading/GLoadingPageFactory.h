#pragma once
// Makes the loading page that covers a mode change, by loading type: the tip,
// scenario, arena and PvP pages, and for card loading one of three card pages
// drawn at random (40 %, 30 %, 30 %). Every other type gets the tip page. A page
// is a loading window shown with its opening callback; none when the window
// cannot be shown. Owned by the loading-page manager (GUILoadingMgr); no state.

#include <functional>
#include <string>

#include "masterdata/types/Type_Loading.h"

class IUILoadingPage;

class GLoadingPageFactory {
 public:
  using Action = std::function<void()>;

  IUILoadingPage* CreatePage(Type_Loading type, Action onLoadingStartFinish);
  IUILoadingPage* SelectCardLoadingPage(Action onLoadingStartFinish);
  // The card page for a draw r of 0..9.
  static const char* CardLoadingWindow(int r);
  // The window of a loading type (the card type's is drawn by SelectCardLoadingPage).
  static const char* WindowOf(Type_Loading type);
  // Shows the loading window by class name with the callback and returns its
  // page; none without the window manager or for an unknown name.
  IUILoadingPage* CreateInstanceGUI(const std::string& window, Action onLoadingStartFinish);
  // Testing knob: shows the loading windows in place of the window manager.
  static inline std::function<IUILoadingPage*(const std::string& window, Action onLoadingStartFinish)> s_ShowWindow;
  // Always none; nothing calls it.
  IUILoadingPage* CreateInstanceUI(const std::string&) { return nullptr; }
};
