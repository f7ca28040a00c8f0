#pragma once
// The shell of the title banner with the mode's name and the field's title (middle layer).

#include "ui/framework/GUIWindowBase.h"

struct StageTitleArgs;

class GUIWindowStageName_Line2 : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Com_TitleFieldName_Line02";
  void onCreate() override;
  // Shown by class name: the banner begins without a title.
  void onShow(const ObjectArray& Param) override;
  // Shows the shell and begins its banner with the title.
  void Begin(const StageTitleArgs& title);
};
