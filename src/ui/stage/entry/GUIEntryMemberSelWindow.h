#pragma once
// The companion picker's window: top layer, not modal. Opened with exactly
// { position, member or nothing, slot index, opens upward }; a tap outside it
// or the back key closes it.

#include "ui/framework/GUIWindowBase.h"

class GUIEntryMemberPopUp;

class GUIEntryMemberSelWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Entry_SelectMember";
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  bool onSelect(engine::GameObject* go, bool bSelect) override;
  bool onBack() override;
  GUIEntryMemberPopUp* PopUp();

 private:
  engine::Ref<GUIEntryMemberPopUp> m_PopUp;
};
