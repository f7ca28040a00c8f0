#pragma once
// What the quest information popup and the quest reward popup share: the
// current quest's NPC portrait, its fixed reward and the three rewards of the
// avatar's job (icons and names), and the way to the quest's open field (a
// confirmation, then the move request with the quest step set to run once the
// field has loaded).
//
// Contract: the icons of the last showing are freed before new ones are taken
// and when the part closes, so icons never pile up; a missing master-data row
// is logged and leaves the labels as they were. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

class DBC_Quest;
class GUIKavraFont;

class GUIQuest_PopupBase : public GUIWndBase {
 public:
  GUIKavraFont* FixedRewardName() const { return m_FixedRewardName.Get(); }

  engine::Ref<GUIKavraFont> m_FixedRewardName;
  std::string m_PortraitPath;
  engine::Ref<engine::GameObject> m_PortraitDummy;
  GUIPrefab_Ctrl m_PortraitUICtrl;
  int32_t m_SlotsIndex = -1;
  int32_t m_SlotIndex = -1;
  engine::Ref<engine::GameObject> m_FixedRewardDummy;
  engine::Ref<engine::GameObject> m_JobRewardDummy;
  std::vector<engine::Ref<GUIKavraFont>> m_ItemTypes;
  BOOST_DESCRIBE_CLASS(GUIQuest_PopupBase, (),
                       (m_FixedRewardName, m_PortraitDummy, m_FixedRewardDummy, m_JobRewardDummy, m_ItemTypes), (),
                       ())

  void onInitialize() override;
  void onClose() override;

  // The fixed reward and the avatar's three job rewards of the quest.
  void ShowItem(const DBC_Quest& quest);
  void CloseItem();

  // The quest's field is the one the player is in.
  static bool InQuestField(const DBC_Quest& quest);
  // Asks whether to go to the quest's field; OK runs MoveField. A field
  // without a row is logged and asks nothing.
  static void ConfirmMove(const DBC_Quest& quest);
  // Sends the player to the active quest's field; the step runs by itself
  // once the field has loaded.
  static void MoveField();
  // Closes the adventure map (the quest continues in the open field).
  static void CloseAdventure();

 protected:
  void ShowPortrait(const DBC_Quest& quest);
};
