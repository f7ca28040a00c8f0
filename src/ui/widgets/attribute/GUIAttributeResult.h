#pragma once
// The result frame of an attribute (school) change: the item's slot with the
// school before the change (SetInfo) and, once the server answered, the item
// with its new school (SetInfoAfter).

#include <memory>

#include "engine/Component.h"
#include "masterdata/types/Type_School.h"

class GItem;
class GUIContentSlot;
class GUIKavraFont;
namespace engine {
class Button;
class Grid;
class Sprite;
}  // namespace engine

class GUIAttributeResult : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> ItemRare;
  engine::Ref<GUIKavraFont> ItemName;
  engine::Ref<GUIContentSlot> ItemIcon;
  engine::Ref<engine::Grid> ItemIconGrid;
  engine::Ref<engine::Sprite> PrevSchoolSprite;
  engine::Ref<engine::Sprite> CurrentSchoolSprite;
  engine::Ref<GUIKavraFont> PrevSchool;
  engine::Ref<GUIKavraFont> CurrentSchool;
  engine::Ref<engine::Button> ConfirmBtn;

  // Takes the slot into the frame's grid and shows the school before the change.
  void SetInfo(Type_School school, const std::shared_ptr<GItem>& newItem, GUIContentSlot* instanceSlot);
  // Shows the item and its school after the change.
  void SetInfoAfter();

 private:
  std::shared_ptr<GItem> m_NewItem;
};
