#pragma once
// The training window's body: the tower's floors (the training fields in
// table order) over the 3D set of rooms, one floor shown at a time with its
// title, stars, VP cost, first-clear and clear rewards, the star reward, and
// the start and repeat buttons.
//
// The current floor is the first one without a clear record; with every floor
// cleared the last floor is shown and counts as cleared (repeats allowed). A
// show selects the current floor, or during field auto play the floor of the
// last battle started from the window. The 3D set lives while the window is
// open and goes, rooms and all, when it closes or its part is disabled.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/stage/train/GUITrain.h"

class DBC_Field;
class GTrainModeRenderInfo;
class GUIActiveMgr;
class GUIKavraFont;
class GUITrainReward;
namespace engine {
class GameObject;
}

class GUITrainMainContents : public GUIWndBase {
 public:
  static constexpr const char* kSetTemplate = "Mode_Train_3DBG";
  static constexpr float kSetHeight = 3000.0f;

  engine::Ref<GUITrain> m_SlotInfo;
  engine::Ref<engine::GameObject> m_FirstRewardItem;
  engine::Ref<engine::GameObject> m_ClearRewardItem;
  engine::Ref<GUIKavraFont> m_ReqVP;
  engine::Ref<GUIKavraFont> m_CurrentSlot;
  engine::Ref<GUITrainReward> m_Reward;
  engine::Ref<engine::GameObject> m_GotFirstReward;
  engine::Ref<GUIActiveMgr> m_Left;
  engine::Ref<GUIActiveMgr> m_Right;
  BOOST_DESCRIBE_CLASS(GUITrainMainContents, (),
                       (m_SlotInfo, m_FirstRewardItem, m_ClearRewardItem, m_ReqVP, m_CurrentSlot, m_Reward,
                        m_GotFirstReward, m_Left, m_Right),
                       (), ())

  engine::Ref<engine::GameObject> m_ObjParEmpty;
  engine::Ref<engine::GameObject> m_Train3D;
  engine::Ref<GTrainModeRenderInfo> m_TrainScript;
  bool m_IsClose = true;
  int m_FirstKey = -1;
  int m_ClearKey = -1;
  std::vector<const DBC_Field*> m_TrainFields;
  int m_SelectNumber = 0;
  int m_CurFieldIndex = 0;
  int m_MaxClear = 0;
  // The floor of the last battle started from the window. Kept by the class:
  // the window goes with the open field's mode when the battle loads, and the
  // one the field opens on the way back goes on with that floor while auto
  // play repeats it.
  static inline int m_LastIndex = 0;
  // The training floors in the tower's order (the window reads them when it is
  // made), and the one of the last start (none when there are no floors).
  static std::vector<const DBC_Field*> TrainFields();
  static const DBC_Field* FloorOfLastStart();

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnMoveToward();
  void OnMoveBackward();
  void OnMoveCurrent();
  void On_StartBattle();
  void On_RepeatBattle();
  void On_CharacterInfo();
  void On_CardInfo();
  void On_TrainReward();
  void On_TrainRanking();
  void MoveToVPShop();
  GUITrain::eState GetState() const;
  const DBC_Field* GetCurrentSelectField() const;
  void SendStartPacket();

  void CheckClearField();
  void UpdateTopBox();
  void ItemSlotFree();
  void StartTrain3D(int index);
  void EndTrain3D();
  // Every floor has a clear record.
  bool AllCleared() const { return !m_TrainFields.empty() && m_MaxClear >= static_cast<int>(m_TrainFields.size()); }

 private:
  int LastFloor() const { return static_cast<int>(m_TrainFields.size()) - 1; }
  void ShowFloor(int index);
};
