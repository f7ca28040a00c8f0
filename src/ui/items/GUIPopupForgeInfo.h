#pragma once
// The forge shortcut panel of an item popup: Reinforce below the reinforcement
// maximum, Promotion at the maximum and rarity 5 or less (neither for
// accessories or avatar pieces), Carving with an open socket, Extract for all
// but avatar pieces. The offered buttons sit in the shown grid, the others in
// the hidden group; the background grows 50 a button from 70.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Grid;
class Sprite;
}  // namespace engine
class GItem;

class GUIPopupForgeInfo : public engine::Behaviour {
 public:
  static constexpr int def_OneLow = 70;
  static constexpr int def_TwoLow = 120;
  // The reinforcement maximum of an item.
  static constexpr int kReinforceMaxLevel = 30;

  engine::Ref<engine::GameObject> GroupObj;
  engine::Ref<engine::Grid> ActiveGroup;
  engine::Ref<engine::GameObject> DeactivateGroup;
  engine::Ref<engine::Sprite> BackBG;
  engine::Ref<engine::GameObject> BtnReinforce;
  engine::Ref<engine::GameObject> BtnPromotion;
  engine::Ref<engine::GameObject> BtnPierce;
  engine::Ref<engine::GameObject> BtnCarving;
  engine::Ref<engine::GameObject> BtnExtract;
  BOOST_DESCRIBE_CLASS(GUIPopupForgeInfo, (),
                       (GroupObj, ActiveGroup, DeactivateGroup, BackBG, BtnReinforce, BtnPromotion, BtnPierce,
                        BtnCarving, BtnExtract),
                       (), ())

  std::shared_ptr<GItem> m_Item;

  void Set(const std::shared_ptr<GItem>& item);
  void Reinforce();
  void Promotion();
  void Carving();
  void Extract();
  void Pierce() {}
  void ChangeSchool() {}
  void Close();
  // Closes every item popup.
  void ResetUI();
  void CheckEnableContents();
  void AllEnableContents();
  void ActiveCategory(engine::GameObject* button);
  void DeactivateCategory(engine::GameObject* button);
  // The buttons offered (in the shown grid).
  int ShownCount() const;
};
