#pragma once
// The stage entry window: modal, covering, middle layer; its body is
// GUISelectLevel. The back key closes it.

#include "ui/framework/GUIWindowBase.h"

struct GStageEntryMember;
class GUISelectLevel;

class GUIEntryCommonWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Entry_Information";
  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
  void AutoEntryStop();
  void ChangeMemberData(const GStageEntryMember* data, int idx);
  void MemberChangedbyGroup();
  bool isEntryNPC(int npcId);
  GUISelectLevel* Entry();

 private:
  engine::Ref<GUISelectLevel> m_Entry;
};
