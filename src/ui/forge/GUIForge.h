#pragma once
// The forge windows' shared display texts.

#include <memory>

class GItem;
class GUIKavraFont;

class GUIForge {
 public:
  // The label shows the item's grade name and its name, both in the grade's
  // colour, one blank between them; nothing without an item, its row or a label.
  static void SetItemName(const std::shared_ptr<GItem>& mainItem, GUIKavraFont* nameLabel);
};
