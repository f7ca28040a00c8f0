#pragma once
// The window shells of the front effect part, in the top and the top-most
// layer. Shown with (effect type, value) or (effect type, value, back flag);
// with the back flag the back key closes the shell, and the flag stays as the
// last three-value show left it.

#include "ui/framework/GUIWindowBase.h"

class GUIWindowGUIEffectFrontBase : public GUIWindow {
 public:
  bool m_Back = false;

  void onShow(const ObjectArray& Param) override;
  bool onBack() override;

 protected:
  void CreateIn(eZLayer layer);
};

class GUIWindowGUIEffectTop : public GUIWindowGUIEffectFrontBase {
 public:
  void onCreate() override { CreateIn(eZLayer::eTop); }
};
