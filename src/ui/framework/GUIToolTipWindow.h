#pragma once
// The tooltip window: top-most at order 100, not modal, holding one tooltip
// part per tooltip template; a show activates the part asked for (by template
// and class) and hides the others. The back key closes it and stops there.

#include <cstdint>
#include <string>

#include "ui/framework/GUIWindowBase.h"

class GUIToolTipWindow : public GUIWindow {
 public:
  enum class eToolTip_Path : int32_t { ToolTip_Default = 0, Max = 1 };
  static std::string PathName(eToolTip_Path path);

  void onCreate() override;
  // (path kind, part class name, target, pivot, the part's values).
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
};
