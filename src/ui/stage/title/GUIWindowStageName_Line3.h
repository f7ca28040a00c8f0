#pragma once
// The shell of the title banner with the mode's name, the boss's name and its sub name (middle layer).

#include "ui/framework/GUIWindowBase.h"

class GUIWindowStageName_Line3 : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Com_TitleFieldName_Line03";
  void onCreate() override;
};
