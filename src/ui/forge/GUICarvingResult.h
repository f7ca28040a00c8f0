#pragma once
// The two small presentations of carving: the level-up popup, which shows a
// set stone's effect at its current and next level and asks for the
// level-up, and the carving frame of the forge result screen, which shows the
// main item and the stone after an add, a swap or a level-up and reports the
// usage event of the add and of the level-up.

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>

#include "player/items/GHolystoneScriptTag.h"
#include "ui/framework/GUIWindowBase.h"

namespace engine {
class Grid;
}
class DBC_Item;
class GItem;
class GUIContentSlot;
class GUIItemSlot;
class GUIKavraFont;

class GUICarvingUpgradePopup : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> StoneIconPos;
  engine::Ref<GUIKavraFont> m_CurLabel;
  engine::Ref<GUIKavraFont> m_NextLabel;
  BOOST_DESCRIBE_CLASS(GUICarvingUpgradePopup, (), (StoneIconPos, m_CurLabel, m_NextLabel), (), ())

  std::function<void()> EndAction;
  const DBC_Item* m_Data = nullptr;
  engine::Ref<GUIItemSlot> StoneIcon;
  GHolystoneScriptTag holystoneTag;

  // A missing current row, next row or stone item closes the popup at once.
  void SetInfo(int32_t holystoneGroupId, int32_t curLevel, std::function<void()> completeAct);
  void OnConfirm();
  void OnCancel();
  void onClose() override;
};

class GUIWindowCarvingUpgradePopup : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  // Closes the popup and lets the key go on to the carving page.
  bool onBack() override;
  void SetInfo(int32_t holystoneGroupId, int32_t curLevel, std::function<void()> clickEvent);
  GUICarvingUpgradePopup* Popup() const { return m_Popup.Get(); }

 private:
  engine::Ref<GUICarvingUpgradePopup> m_Popup;
};

class GUICarvingResult : public engine::Behaviour {
 public:
  enum class CarvingType : int32_t { ADD = 0, CHANGE = 1, LEVELUP = 2 };

  engine::Ref<GUIKavraFont> WindowTitle;
  engine::Ref<GUIKavraFont> StoneName;
  engine::Ref<engine::Grid> ItemIconGrid_AddStone;
  engine::Ref<engine::Grid> ItemIconGrid_UpgradeStone;
  engine::Ref<engine::GameObject> StoneSlotPosition_AddStone;
  engine::Ref<engine::GameObject> StoneSlotPosition_UpgradeStone;
  engine::Ref<engine::GameObject> AddStoneGroup;
  engine::Ref<GUIKavraFont> StoneNewComment;
  engine::Ref<engine::GameObject> UpgradeStoneGroup;
  engine::Ref<GUIKavraFont> StonePrevComment;
  engine::Ref<GUIKavraFont> StoneCurrentComment;
  engine::Ref<engine::GameObject> ConfirmButton;
  BOOST_DESCRIBE_CLASS(GUICarvingResult, (),
                       (WindowTitle, StoneName, ItemIconGrid_AddStone, ItemIconGrid_UpgradeStone,
                        StoneSlotPosition_AddStone, StoneSlotPosition_UpgradeStone, AddStoneGroup, StoneNewComment,
                        UpgradeStoneGroup, StonePrevComment, StoneCurrentComment, ConfirmButton),
                       (), ())

  engine::Ref<GUIContentSlot> ItemIcon;
  engine::Ref<GUIItemSlot> StoneSlot;
  GHolystoneScriptTag holystoneTag;
  std::shared_ptr<GItem> m_NewItem;
  int32_t m_SocketIndex = 0;
  int32_t OldLevel = 0;

  void SetInfoAddStone(const std::shared_ptr<GItem>& upgradeItem, const std::shared_ptr<GItem>& stone,
                       GUIContentSlot* instanceSlot);
  // `sentLevel`: the stone's level when the level-up was sent (0: the level
  // the item's record holds now, which the bag's update may have raised).
  void SetInfoUpgradeStone(const std::shared_ptr<GItem>& upgradeItem, int32_t selectSocketIndex,
                           GUIContentSlot* instanceSlot, int32_t sentLevel = 0);
  void SetInfoUpgradeStoneAfter();
  void Close();
  // The level shown by the last level-up result.
  int32_t ShownLevel() const { return m_ShownLevel; }

 private:
  void PlaceIcon(GUIContentSlot* instanceSlot, engine::Grid* grid);
  void TakeStoneSlot(engine::GameObject* position);
  int32_t m_ShownLevel = 0;
};
