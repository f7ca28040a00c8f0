#pragma once
// The forge's static entries: the answers of the server's forge replies
// (each reaches the page window's part through the window manager and lets
// the page decide what to show), the item popups the forge lists open, and
// the display texts shared by the reinforcement, promotion and result screens.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "masterdata/types/Type_ItemCategory.h"

class DBC_Item;
class DBC_Item_Reinforcement;
class GItem;
class GUICarving;
class GUIKavraFont;
class GUIPromotion;
class GUIReinforce;

class GUIForge {
 public:
  // -- answers (the item handlers, with the reply's return code)
  static void RecvReinforce(int32_t errorCode);
  static void RecvPromotion(int32_t errorCode);
  static void RecvCarvingAddStone(int32_t errorCode);
  static void RecvCarvingUpgradeStone(int32_t errorCode);
  // A swap is answered on the carving page like an insertion.
  static void RecvCarvingSwapStone(int32_t errorCode);
  // A refused release lets the carving page drop its answer callbacks.
  static void RecvCarvingReleaseStone(int32_t errorCode);

  // -- item popups of the forge lists
  // Each popup first looks its page's part up and keeps it here (null when
  // the page is not loaded); nothing else reads these.
  static inline engine::Ref<GUIReinforce> m_Reinforce;
  static inline engine::Ref<GUIPromotion> m_Promotion;
  static inline engine::Ref<GUICarving> m_Carving;
  static void ShowReinforce(const std::shared_ptr<GItem>& item);
  static void ShowPromotion(const std::shared_ptr<GItem>& item);
  static void ShowCarving(const std::shared_ptr<GItem>& item);
  static void ShowCarvingHolyStone(const std::shared_ptr<GItem>& item);

  // -- texts
  // The label shows the item's grade name and its name, both in the grade's
  // colour, one blank between them; nothing without an item, its row or a label.
  static void SetItemName(const std::shared_ptr<GItem>& mainItem, GUIKavraFont* nameLabel);
  // The three stat names of a weapon (attack) or a protection item (defence).
  static void ItemDescribeInfo(GUIKavraFont* info1, GUIKavraFont* info2, GUIKavraFont* info3, Type_ItemCategory type);
  // The difference text of main against old: higher, lower or the same.
  static std::string CalcResultArrow(int32_t main, int32_t old);
  // Each label: the other item's stat and its difference to the main item's
  // current stat (base and reinforcement; an item without a reinforcement row
  // counts no bonus).
  static void SetItemCompare(GUIKavraFont* physic, GUIKavraFont* magic, GUIKavraFont* soul,
                             const std::shared_ptr<GItem>& mainItem, const DBC_Item* otherItem, Type_ItemCategory type);
  // Before and after values of a reinforcement or promotion result: the old
  // item's values at its old level against the new item's current values.
  static void SetItemNewCompare(GUIKavraFont* physicOrigin, GUIKavraFont* physicNext, GUIKavraFont* magicOrigin,
                                GUIKavraFont* magicNext, GUIKavraFont* soulOrigin, GUIKavraFont* soulNext,
                                const std::shared_ptr<GItem>& newItem, const DBC_Item* oldItem, int32_t oldItemLevel);

  // The three stats of a category (attack for weapons, defence for protection)
  // of an item row plus a reinforcement row (either may be absent); false for
  // other categories.
  struct Stats {
    int32_t physic = 0, magic = 0, soul = 0;
  };
  static bool CategoryStats(Type_ItemCategory type, const DBC_Item* item, const DBC_Item_Reinforcement* reinforcementRow, Stats& out);
};
