#pragma once
// The duel request frame: the own equipment (with the equipment-set buttons)
// beside the opponent's, the request button and the wait for the answer. A
// request past the day's duel score asks first; the opponent must still be
// in the field. After the server took the request the frame waits up to 6 s
// with every touch blocked; the acceptance ends the wait (the entrance opens
// over the frame), a refusal or no answer shows the refusal. Closing the
// frame while it waits ends the wait and frees the touches.
//
// Shown with the opponent's NDPlayerDetail, in the shell GUIWindowPvpMode.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/GTimer.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "net/protocol/records/LoginMessages.h"
#include "ui/framework/GUIWndBase.h"

class GItem;
class GUICharEquipInfoBase;
class GUIKavraFont;

class GUIPvpMode : public GUIWndBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> m_MyEquipSet;
  engine::Ref<GUIKavraFont> EquipInfo;
  engine::Ref<GUICharEquipInfoBase> MyEquip;
  engine::Ref<GUICharEquipInfoBase> EnemyEquip;
  engine::Ref<engine::GameObject> GuideLabel;
  engine::Ref<engine::GameObject> WaitSprite;
  BOOST_DESCRIBE_CLASS(GUIPvpMode, (), (m_MyEquipSet, EquipInfo, MyEquip, EnemyEquip, GuideLabel, WaitSprite), (), ())

  GUIPvpMode();

  GTimer m_WaitTimer;
  int32_t m_WaitTime = 6;
  uint64_t enemyObjId = 0;

  // The opponent of the coming show (its window's Begin hands it over); a
  // show without one shows no opponent.
  void SetNextEnemy(const NDPlayerDetail& enemy) { m_NextEnemy = enemy; }
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onDestory() override;
  void onUpdate() override;

  void ResetUI(bool isWaitMode);
  void OnRequest();
  void OnRequestStep2();
  void WaitForEnemy();
  void DeclineEnemy();
  void StopWaitTimer();
  void MyPopup(const std::shared_ptr<GItem>& item);
  void EnemyPopup(const std::shared_ptr<GItem>& item);
  void EmptyFunction(const std::shared_ptr<GItem>&) {}
  void OnEquipSet1();
  void OnEquipSet2();
  void OnEquipSet3();
  void OnEquipSet4();
  void OnBack();

  bool IsWaiting() const { return m_Waiting; }

 private:
  std::optional<NDPlayerDetail> m_NextEnemy;
  void RefreshMine();
  void ShowItemPopup(int side, const std::shared_ptr<GItem>& item, float x, float y);
  engine::Action m_Refresh;
  bool m_Waiting = false;  // the touches are blocked for the wait
};
