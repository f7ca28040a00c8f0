#pragma once
// The membership screen's window shell: modal, in the top layer; its close
// button acts as the back key.

#include "ui/widgets/menu/GUIMenuWindow.h"

class GUIMemberShipWindow : public GUIMenuWindow {
 public:
  GUIMemberShipWindow() { m_AutoCloseSub = true; }
  void onCreate() override;
  bool onClick(engine::GameObject* go) override;
};
