#pragma once
// The stage entry window: modal, covering, middle layer; its body is
// GUISelectLevel, with the small chat view placed once where the body's
// ChatPosition is. The back key closes it.

#include "ui/framework/GUIWindowBase.h"

struct GStageEntryMember;
class GChatViewTypeSimple;
class GUISelectLevel;

class GUIEntryCommonWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Entry_Information";
  GChatViewTypeSimple* Chat() const { return m_Chat.Get(); }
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
  engine::Ref<GChatViewTypeSimple> m_Chat;
};
