#pragma once
// The arena window's content: the player's own equipment view (a touched item
// opens the left item popup without buttons) and the main panel, both begun on
// every show, every re-activation (a covering window above closed) and every
// item change while active; ended on close, with the item popups and the stat
// detail closed.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Delegate.h"
#include "ui/framework/GUIWndBase.h"

class GItem;
class GUIArenaMain;
class GUICharEquipInfoBase;

class GUIArena : public GUIWndBase {
 public:
  static constexpr float kItemPopupX = -320;
  static constexpr float kItemPopupY = -41;

  engine::Ref<GUICharEquipInfoBase> EquipInfo;
  engine::Ref<GUIArenaMain> ArenaMain;
  BOOST_DESCRIBE_CLASS(GUIArena, (), (EquipInfo, ArenaMain), (), ())

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void OnEnable() override;
  void OnDisable() override;
  void Begin();
  void End();
  void ArenaEquipSlotClickEvent(const std::shared_ptr<GItem>& item);

 private:
  void AddItemRefresh();
  void RemoveItemRefresh();
  engine::Action m_ItemRefresh;
  bool m_Registered = false;
};
