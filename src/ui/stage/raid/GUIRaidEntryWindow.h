#pragma once
// The raid entry: the common level select in a raid frame, opened by Begin on
// the raid NPC's entry record (no automatic entry, no wait, Normal, fixed
// difficulty) in the RaidField mode, with the small chat view begun once at
// the level select's ChatPosition. Modal, covering, middle layer; in the top
// bar while shown; the back key closes it.

#include "ui/framework/GUIWindowBase.h"

class GChatViewTypeSimple;
class GUISelectLevel;
struct GStageEntryMember;
struct StageEntryArgs;

class GUIRaidEntryWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_Raid_Entry";

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
  // The typed show: the level select on the record, in the raid mode.
  void Begin(const StageEntryArgs& args);

  GUISelectLevel* Entry();
  GChatViewTypeSimple* Chat() const { return m_Chat.Get(); }
  void MemberChangedbyGroup();
  void ChangeMemberData(const GStageEntryMember* member, int idx);
  void AutoEntryStop();

 private:
  engine::Ref<GUISelectLevel> m_Entry;
  engine::Ref<GChatViewTypeSimple> m_Chat;
};
