#pragma once
// The checks that refuse selecting an item with a message (a locked item, a
// worn item or equipment-set member, more than ten selected) and the questions
// that offer to unlock or take off the item of the last check.

#include <memory>
#include <string>

class GItem;

class GItemMessage {
 public:
  GItemMessage() = delete;

  // The item of the last check, on which the questions' confirm actions act.
  static inline std::shared_ptr<GItem> ItemInfo;

  // True when the item must not be selected; the reason has been shown.
  static bool HasError(const std::shared_ptr<GItem>& item, bool alreadySelect, bool lockAllow);
  // True (with the unlock question shown) when the item is locked.
  static bool HasErrorOnlyProtected(const std::shared_ptr<GItem>& item);
  // The sale warning for a +2 or better item or one of rarity Hero or higher.
  static std::string CheckWarning(const GItem* item);
  static void UnProtectedMessage();
  static void UnEquipedMessage();
  // The confirm actions: the lock toggle and taking the item off.
  static void Protected();
  static void UnEquiped();
};
