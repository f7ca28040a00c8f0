#pragma once
// The shell of the title banner with the mode's name and the field's title (middle layer).

#include "ui/framework/GUIWindowBase.h"

class GUIWindowStageName_Line2 : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Com_TitleFieldName_Line02";
  void onCreate() override;
};
