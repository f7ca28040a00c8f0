#pragma once
// The item information popup that the left and right item windows carry: the
// base popup (title, icon, button bar) with the base information block, the
// option column, the protect toggle (bag items only) and the set markers.

#include <boost/describe/class.hpp>

#include "ui/items/GUIPopupBase.h"

class GUIPopupEquipSet;
class GUIPopupItemBaseInfo;
class GUIPopupOptionText;
class GUIPopupProtect;

class GUIPopupEquip : public GUIPopupBase {
 public:
  engine::Ref<GUIPopupItemBaseInfo> BaseInfo;
  engine::Ref<GUIPopupOptionText> OptionText;
  engine::Ref<GUIPopupProtect> Protect;
  engine::Ref<GUIPopupEquipSet> EquipSet;
  BOOST_DESCRIBE_CLASS(GUIPopupEquip, (), (BaseInfo, OptionText, Protect, EquipSet), (), ())

  void UpdateData() override;
  // `itemInfo` must not be null.
  void SetInfo(const std::shared_ptr<GItem>& itemInfo) override;
  void ClosePopup() override;
};

// A further item-popup part: two anchors and a touch blocker.
class GUIPopupItem : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> Left;
  engine::Ref<engine::GameObject> Right;
  engine::Ref<engine::GameObject> ColliderBox;
  BOOST_DESCRIBE_CLASS(GUIPopupItem, (), (Left, Right, ColliderBox), (), ())

  void ShowCollider(bool show);
};
