#pragma once
// Windows opened by class name (GSeams::Windows()) go to the window manager:
// a window class that exists is loaded, shown (at once or behind the fade
// through black) and closed like any other, one that does not is a warning;
// a refresh asks a window that exists to rebuild itself from its manager (its
// "UpdateData" method). Bound at start-up; without a window manager (before
// it is made, after it is gone) the calls do nothing (a fade shows at once).

#include "core/GSeams.h"

class GUIWindowSeamImpl : public GWindowSeam {
 public:
  void ShowWindow(std::string_view window, const ObjectArray& params) override;
  void FadeWindow(std::string_view window, const ObjectArray& params) override;
  void CloseWindow(std::string_view window) override;
  void LoadWindow(std::string_view window) override;
  bool IsWindowVisible(std::string_view window) override;
  void RefreshWindow(std::string_view window) override;
};
