#pragma once
// The awakening entry of the item option lists: it shows nothing and is never
// visible, whatever it is given.

#include <string>

#include "masterdata/types/Type_UIGameString.h"
#include "ui/items/GUIOptionTextBase.h"

class GUIAwakenOptionText : public GUIOptionTextBase {
 public:
  bool IsVisible() override { return false; }
  void SetOption(const std::shared_ptr<GItem>&, engine::Transform*) override {}
  void SetOption(const DBC_Item*, engine::Transform*) override {}
  void SetOption(const std::shared_ptr<GItem>&, const DBC_Item*, engine::Transform*) override {}
  void CreateUI(Type_UIGameString /*titleValue*/, const std::string& /*optionValue*/) {}
};
