#pragma once
// The membership grade-up popup's window shell, in the top layer (not modal);
// its content part handles the clicks.

#include "ui/widgets/menu/GUIMenuWindow.h"

class GUIMemberShipPopupWindow : public GUIMenuWindow {
 public:
  GUIMemberShipPopupWindow() { m_AutoCloseSub = true; }
  void onCreate() override;
};
