#pragma once
// A read-only view of one character's equipment: the worn items as icons at
// their slot anchors around a 3D model, the level-and-name, attack and defence
// labels and the equipment-set markers, with a button for the stat detail
// window and four set buttons. It shows the own avatar (from the item store)
// or another player (from the server's player-detail record, at most 15 items
// read, each shown at the anchor of its table slot; the name with its markup
// escaped). The model is made only for a character present in the field.
//
// Order of use: Initialize, then SetEquipInfoByPlayer or
// SetEquipInfoByOtherPlayer (again when the data changes), End when the
// embedding window ends. The view subscribes to nothing itself.

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GItem;
class GUI3dUITexture;
class GUIItemSlot;
class GUIPlayerDispInfo;
struct NDPlayerDetail;

class GUICharEquipInfoBase : public GUIWndBase {
 public:
  static constexpr int kSlotCount = 15;
  static constexpr float kOutOfView = 100000.0f;
  using ItemPtr = std::shared_ptr<GItem>;
  using Items = std::array<ItemPtr, kSlotCount>;
  using ClickEvent = std::function<void(const ItemPtr&)>;

  std::vector<engine::Ref<engine::GameObject>> m_EquipSlotDummy;
  engine::Ref<GUI3dUITexture> m_TargetTexture;
  engine::Ref<GUIPlayerDispInfo> DispInfo;
  std::vector<engine::Ref<engine::GameObject>> m_EquipSetOnSprite;
  engine::Ref<engine::GameObject> StatDetailPos;
  BOOST_DESCRIBE_CLASS(GUICharEquipInfoBase, (),
                       (m_EquipSlotDummy, m_TargetTexture, DispInfo, m_EquipSetOnSprite, StatDetailPos), (), ())

  std::vector<engine::Ref<GUIItemSlot>> m_EquipSlot;

  // Without a click event a touched icon opens the item's simple popup.
  void Initialize(ClickEvent clickEvent, uint64_t playerId);
  void SetEquipInfoByPlayer();
  void SetEquipInfoByOtherPlayer(const NDPlayerDetail& info);
  void End();
  void RefreshEquipSlot(const Items& items);
  void Set3DUITexture(uint64_t playerId);
  // The items shown by the last refresh.
  const Items& ShownItems() const { return m_Shown; }
  bool HasModel() const { return m_HasModel; }

  void OnShowDetailBox();
  void EquipSet1() { ChangeEquipSet(0); }
  void EquipSet2() { ChangeEquipSet(1); }
  void EquipSet3() { ChangeEquipSet(2); }
  void EquipSet4() { ChangeEquipSet(3); }

 private:
  static void ChangeEquipSet(int index);
  Items m_Shown;
  bool m_HasModel = false;
  // The set markers were registered by this view: only then does End make the
  // set manager forget its registrations (a second view beside it, the
  // opponent's, would otherwise drop those of its window).
  bool m_SetRegistered = false;
};
