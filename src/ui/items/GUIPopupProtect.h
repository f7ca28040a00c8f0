#pragma once
// The protect toggle of an item popup: ProtectOn is offered for an unprotected
// piece of equipment or holy stone, ProtectOff for a protected one; either
// asks the server to switch the protection (the refresh redraws the toggle).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "net/protocol/ModelEnums.h"

namespace engine {
class GameObject;
class TextureWidget;
}  // namespace engine
class GItem;

class GUIPopupProtect : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ProtectOn;
  engine::Ref<engine::GameObject> ProtectOff;
  BOOST_DESCRIBE_CLASS(GUIPopupProtect, (), (ProtectOn, ProtectOff), (), ())

  std::shared_ptr<GItem> m_ItemInfo;

  void SetInfo(const std::shared_ptr<GItem>& itemInfo);
  // The press handler of both controls.
  void Protect();
};

// The four equipment-set markers of an item popup: marker N is lit for an item
// of set N.
class GUIPopupEquipSet : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> EquipSetObj;
  engine::Ref<engine::GameObject> EquipSetOn1;
  engine::Ref<engine::GameObject> EquipSetOff1;
  engine::Ref<engine::GameObject> EquipSetOn2;
  engine::Ref<engine::GameObject> EquipSetOff2;
  engine::Ref<engine::GameObject> EquipSetOn3;
  engine::Ref<engine::GameObject> EquipSetOff3;
  engine::Ref<engine::GameObject> EquipSetOn4;
  engine::Ref<engine::GameObject> EquipSetOff4;
  BOOST_DESCRIBE_CLASS(GUIPopupEquipSet, (),
                       (EquipSetObj, EquipSetOn1, EquipSetOff1, EquipSetOn2, EquipSetOff2, EquipSetOn3, EquipSetOff3,
                        EquipSetOn4, EquipSetOff4),
                       (), ())

  std::shared_ptr<GItem> m_ItemInfo;

  void SetInfo(const std::shared_ptr<GItem>& itemInfo);
  void ResetEquipSet();
  void SetEquipSetUI(ItemFlags flags);
};

// The socket panel: a lock per closed socket, the stone's picture per open one.
class GUIPopupCarving : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> CarvingObj;
  engine::Ref<engine::TextureWidget> Option1Skill;
  engine::Ref<engine::TextureWidget> Option2Skill;
  engine::Ref<engine::TextureWidget> Option3Skill;
  engine::Ref<engine::GameObject> Option1Lock;
  engine::Ref<engine::GameObject> Option2Lock;
  engine::Ref<engine::GameObject> Option3Lock;
  BOOST_DESCRIBE_CLASS(GUIPopupCarving, (),
                       (CarvingObj, Option1Skill, Option2Skill, Option3Skill, Option1Lock, Option2Lock, Option3Lock),
                       (), ())

  void Set(const std::shared_ptr<GItem>& item);
  void PunchState(const std::shared_ptr<GItem>& item);
};
