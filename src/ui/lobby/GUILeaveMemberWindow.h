#pragma once
// The account withdrawal window: a modal box on the top-most layer, built from
// the template "Com_Leave_member"; its content is the part GUILeaveMember. The
// back key closes and destroys it (the next opening starts with an empty input).

#include "ui/framework/GUIWindowBase.h"

class GUILeaveMember;

class GUILeaveMemberWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Com_Leave_member";

  void onCreate() override;
  bool onBack() override;

  GUILeaveMember* GetUi() const;
};
