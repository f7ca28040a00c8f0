#include "ui/items/ItemComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/items/GUICharSlot.h"
#include "ui/items/GUIISimpleSlot.h"
#include "ui/items/GUIInventorySlot.h"
#include "ui/items/GUIInventoryWindow.h"
#include "ui/items/GUIItemSimplePopup.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIMaterialInfo.h"
#include "ui/items/GUIMaterialSlot.h"
#include "ui/widgets/GUIAmountDisplay.h"
#include "ui/widgets/GUIIconSimpleCtrl.h"
#include "ui/widgets/GUIKavraFont.h"

void RegisterItemComponentTypes() {
  // Item slots.
  engine::RegisterComponent<GUIItemSlot>("GUIItemSlot")
      .Base("GUIScrollViewItemBase")
      .Method("SlotAction", &GUIItemSlot::SlotAction);
  engine::RegisterComponent<GUICharSlot>("GUICharSlot").Base("GUIItemSlot");
  engine::RegisterComponent<GUIContentSlot>("GUIContentSlot").Base("GUIItemSlot");
  engine::RegisterComponent<GUIInventorySlot>("GUIInventorySlot")
      .Base("GUIContentSlot")
      .Method("Click", &GUIInventorySlot::Click);
  engine::RegisterComponent<GUIInventoryWindow>("GUIInventoryWindow");
  engine::RegisterComponent<GUIISimpleSlot>("GUIISimpleSlot").Method("On_Click", &GUIISimpleSlot::On_Click);

  // Small popups and material widgets.
  engine::RegisterComponent<GUIItemSimplePopup>("GUIItemSimplePopup")
      .Base("GUIWndBase")
      .Method("OnExit", &GUIItemSimplePopup::OnExit);
  engine::RegisterComponent<GUIMaterialInfo>("GUIMaterialInfo");
  engine::RegisterComponent<GUIMaterialSlot>("GUIMaterialSlot");
}
