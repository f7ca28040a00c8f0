#pragma once
// The shell of the title banner with one line (middle layer).

#include "ui/framework/GUIWindowBase.h"

class GUIWindowStageName_Line1 : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Com_TitleFieldName_Line01";
  void onCreate() override;
};
