#pragma once
// The companion picker's window: top layer, not modal. Its Begin opens the
// picker at a position for a companion slot; a tap outside it or the back key
// closes it.

#include "engine/Math.h"
#include "ui/framework/GUIWindowBase.h"

class GUIEntryMemberPopUp;
struct GStageEntryMember;

class GUIEntryMemberSelWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Entry_SelectMember";
  void onCreate() override;
  // Shows the picker at `position` for the companion slot `index`, opening
  // upward or downward, with the slot's member (null: none) chosen.
  void Begin(const engine::Vector3& position, const GStageEntryMember* member, int index, bool up);
  bool onSelect(engine::GameObject* go, bool bSelect) override;
  bool onBack() override;
  GUIEntryMemberPopUp* PopUp();

 private:
  engine::Ref<GUIEntryMemberPopUp> m_PopUp;
};
