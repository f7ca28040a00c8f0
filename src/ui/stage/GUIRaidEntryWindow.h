#pragma once
// The raid entry: the common level select in a raid frame, shown with the
// six level-select parameters (raid NPC, no automatic entry, no wait,
// Normal, fixed difficulty, RaidField). Modal, covering, middle layer; in the
// top bar while shown; the back key closes it.

#include "ui/framework/GUIWindowBase.h"

class GUISelectLevel;
struct GStageEntryMember;

class GUIRaidEntryWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_Raid_Entry";

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;

  GUISelectLevel* Entry();
  void MemberChangedbyGroup();
  void ChangeMemberData(const GStageEntryMember* member, int idx);
  void AutoEntryStop();

 private:
  engine::Ref<GUISelectLevel> m_Entry;
};
