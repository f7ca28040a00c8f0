#pragma once
// The party entry popup: modal, top layer, over the stage entry window (which
// stays visible below it). Its parameters are not read. The leader's back key
// cancels the entry and closes the popup; a member's back key does nothing.

#include "ui/framework/GUIWindowBase.h"

class GUISelectLvPopup;

class GUIEntryCommonPopUpWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Entry_SubGroup";
  void onCreate() override;
  void onInitialize() override;
  bool onBack() override;
  void MemberChangedbyGroup() {}
  GUISelectLvPopup* Entry();

 private:
  engine::Ref<GUISelectLvPopup> m_Entry;
};
