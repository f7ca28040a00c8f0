#pragma once
// The stage entry window: modal, covering, middle layer; its body is
// GUISelectLevel, with the small chat view placed once where the body's
// ChatPosition is. The back key closes it. Opened with a StageEntryArgs
// record (ShowEntry, FadeEntry) or by a show's list, which its body reads.

#include "ui/framework/GUIWindowBase.h"

struct GStageEntryMember;
struct StageEntryArgs;
class GChatViewTypeSimple;
class GUISelectLevel;

class GUIEntryCommonWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Entry_Information";
  // The entry window on `args`, at once or behind the fade through black
  // (at once without a ready fade window); nothing without a window manager.
  static GUIEntryCommonWindow* ShowEntry(const StageEntryArgs& args);
  static void FadeEntry(const StageEntryArgs& args);
  void Begin(const StageEntryArgs& args);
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
