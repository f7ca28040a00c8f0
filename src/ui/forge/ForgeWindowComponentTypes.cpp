/*
 * Makes the forge windows, their pages, panels, slots and popups known to the object templates by
 * text name. Each page usually comes as a pair: a window type registered with its base alone, and
 * a content type that carries the methods a template can call. Panels and slots that are parts of
 * a page are mostly registered without a base name. The function only adds entries to the engine's
 * registry, and the strings, not the C++ identifiers, are what a template has to match.
 */
#include "ui/forge/ForgeWindowComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/anim/Animation.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/items/GUIItemSlot.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "ui/forge/GUICarving.h"
#include "ui/forge/GUICarvingResult.h"
#include "ui/forge/GUIExtract.h"
#include "ui/forge/GUIForgeSlot.h"
#include "ui/forge/GUIForgeResultManager.h"
#include "ui/forge/GUIPromotion.h"
#include "ui/forge/GUIReinforce.h"
#include "ui/forge/GUIWindowForge.h"
#include "ui/items/GUIItemSort.h"
#include "ui/items/GUIPopupOptionText.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

// The member pointers are checked at compile time, but the strings are not, so a mistyped key
// shows up only when a template is used.
void RegisterForgeWindowComponentTypes() {
  // The forge and its tab switcher.
  engine::RegisterComponent<GUIWindowForge>("GUIWindowForge").Base("GUIWndBase");
  engine::RegisterComponent<GUIForgeCategory>("GUIForgeCategory");
  // Names GUIContentSlot as its base, the slot type that the forge lists look for when they set
  // the state of their rows.
  engine::RegisterComponent<GUIForgeSlot>("GUIForgeSlot").Base("GUIContentSlot");
  // Here the keys differ from the methods: "OnReinforce" runs OnReinforceTab and "Extract" runs
  // OnExtractTab. Take the string, not the method name, when wiring a tab.
  engine::RegisterComponent<GUIForgeContents>("GUIForgeContents")
      .Base("GUIWndBase")
      .Method("OnReinforce", &GUIForgeContents::OnReinforceTab)
      .Method("OnPromotion", &GUIForgeContents::OnPromotionTab)
      .Method("OnCarving", &GUIForgeContents::OnCarvingTab)
      .Method("Extract", &GUIForgeContents::OnExtractTab);

  // Reinforcement.
  engine::RegisterComponent<GUIWindowReinforce>("GUIWindowReinforce").Base("GUIWndBase");
  // This page and the promotion page offer weapon and armor tabs; the carving page further down
  // adds one for accessories.
  engine::RegisterComponent<GUIReinforce>("GUIReinforce")
      .Base("GUIWndBase")
      .Method("OnWeaponCategory", &GUIReinforce::OnWeaponCategory)
      .Method("OnArmorCategory", &GUIReinforce::OnArmorCategory)
      .Method("OnResetBtnEvt", &GUIReinforce::OnResetBtnEvt);
  engine::RegisterComponent<GUIReinforceInfo>("GUIReinforceInfo").Method("OnConfirm", &GUIReinforceInfo::OnConfirm);
  engine::RegisterComponent<GUIReinforceResult>("GUIReinforceResult");

  // Promotion.
  engine::RegisterComponent<GUIWindowPromotion>("GUIWindowPromotion").Base("GUIWndBase");
  engine::RegisterComponent<GUIPromotion>("GUIPromotion")
      .Base("GUIWndBase")
      .Method("OnWeaponCategory", &GUIPromotion::OnWeaponCategory)
      .Method("OnArmorCategory", &GUIPromotion::OnArmorCategory)
      .Method("OnResetBtnEvt", &GUIPromotion::OnResetBtnEvt);
  // One handler per branch, numbered from 1 to 3, so a fourth branch would need both a new method
  // and a new entry here.
  engine::RegisterComponent<GUIPromotionInfo>("GUIPromotionInfo")
      .Method("OnTree1", &GUIPromotionInfo::OnTree1)
      .Method("OnTree2", &GUIPromotionInfo::OnTree2)
      .Method("OnTree3", &GUIPromotionInfo::OnTree3)
      .Method("OnConfirm", &GUIPromotionInfo::OnConfirm);
  engine::RegisterComponent<GUIPromotionMaterialInfo>("GUIPromotionMaterialInfo")
      .Method("OnButton", &GUIPromotionMaterialInfo::OnButton);
  // The tree and its parts, like the result panel after them, expose no methods, so a template can
  // place them but has no handler of theirs to name in this list.
  engine::RegisterComponent<GUIPromotionTree>("GUIPromotionTree");
  engine::RegisterComponent<GUIPromotionTreeSlot>("GUIPromotionTreeSlot");
  engine::RegisterComponent<GUIPromotionTreeInfo>("GUIPromotionTreeInfo");
  engine::RegisterComponent<GUIPromotionResult>("GUIPromotionResult");

  // The result presentation.
  engine::RegisterComponent<GUIWindowForgeResultManager>("GUIWindowForgeResultManager").Base("GUIWndBase");
  // The manager has two entry points, OnConfirm and EventEnd; its window above has none.
  engine::RegisterComponent<GUIForgeResultManager>("GUIForgeResultManager")
      .Base("GUIWndBase")
      .Method("OnConfirm", &GUIForgeResultManager::OnConfirm)
      .Method("EventEnd", &GUIForgeResultManager::EventEnd);

  // Carving.
  engine::RegisterComponent<GUIWindowCarving>("GUIWindowCarving").Base("GUIWndBase");
  // Besides the general OnCancel, the page registers a separate cancel key for each of its two
  // stone steps, changing a stone and levelling one up.
  engine::RegisterComponent<GUICarving>("GUICarving")
      .Base("GUIWndBase")
      .Method("OnCancel", &GUICarving::OnCancel)
      .Method("OnWeaponCategory", &GUICarving::OnWeaponCategory)
      .Method("OnArmorCategory", &GUICarving::OnArmorCategory)
      .Method("OnAccessoryCategory", &GUICarving::OnAccessoryCategory)
      .Method("OnResetBtnEvt", &GUICarving::OnResetBtnEvt)
      .Method("OnChangeCancelEvt", &GUICarving::OnChangeCancelEvt)
      .Method("OnLvUpCancelEvt", &GUICarving::OnLvUpCancelEvt);
  // The numbered handlers follow the item's three sockets, 1 to 3, for changing, levelling and
  // releasing. The confirm methods carry no number, so the socket chosen earlier has to be
  // remembered by the panel.
  engine::RegisterComponent<GUICarvingInfo>("GUICarvingInfo")
      .Method("OnChangeStone1", &GUICarvingInfo::OnChangeStone1)
      .Method("OnChangeStone2", &GUICarvingInfo::OnChangeStone2)
      .Method("OnChangeStone3", &GUICarvingInfo::OnChangeStone3)
      .Method("OnLevelUp1", &GUICarvingInfo::OnLevelUp1)
      .Method("OnLevelUp2", &GUICarvingInfo::OnLevelUp2)
      .Method("OnLevelUp3", &GUICarvingInfo::OnLevelUp3)
      .Method("OnReleaseHolystone1", &GUICarvingInfo::OnReleaseHolystone1)
      .Method("OnReleaseHolystone2", &GUICarvingInfo::OnReleaseHolystone2)
      .Method("OnReleaseHolystone3", &GUICarvingInfo::OnReleaseHolystone3)
      .Method("OnAddStoneConfirm", &GUICarvingInfo::OnAddStoneConfirm)
      .Method("OnSwapStoneConfirm", &GUICarvingInfo::OnSwapStoneConfirm)
      .Method("OnLevelupConfirm", &GUICarvingInfo::OnLevelupConfirm)
      .Method("OnGoPierce", &GUICarvingInfo::OnGoPierce);
  engine::RegisterComponent<GUICarvingSlot>("GUICarvingSlot");
  // ShowPopup is the slot's one registered method; it opens the stone's popup if the slot has an
  // item, an event and a living owner.
  engine::RegisterComponent<GUIHolyStoneSlot>("GUIHolyStoneSlot").Method("ShowPopup", &GUIHolyStoneSlot::ShowPopup);
  engine::RegisterComponent<GUIWindowCarvingUpgradePopup>("GUIWindowCarvingUpgradePopup").Base("GUIWndBase");
  engine::RegisterComponent<GUICarvingUpgradePopup>("GUICarvingUpgradePopup")
      .Base("GUIWndBase")
      .Method("OnConfirm", &GUICarvingUpgradePopup::OnConfirm)
      .Method("OnCancel", &GUICarvingUpgradePopup::OnCancel);
  engine::RegisterComponent<GUICarvingResult>("GUICarvingResult");

  // Extraction.
  engine::RegisterComponent<GUIWindowExtract>("GUIWindowExtract").Base("GUIWndBase");
  // "Defnece" is a key like the others and has to stay spelled the way the templates spell it.
  // "Extract" is also a key of GUIForgeContents, without conflict, because keys belong to their
  // component.
  engine::RegisterComponent<GUIExtract>("GUIExtract")
      .Base("GUIWndBase")
      .Method("Weapon", &GUIExtract::Weapon)
      .Method("Defnece", &GUIExtract::Defnece)
      .Method("Accessory", &GUIExtract::Accessory)
      .Method("Extract", &GUIExtract::Extract)
      .Method("Cancel", &GUIExtract::Cancel)
      .Method("Back", &GUIExtract::Back);
  engine::RegisterComponent<GUIWindowExtractBonus>("GUIWindowExtractBonus").Base("GUIWndBase");
  // The bonus popup follows the same pairing, with Confirm as its single method.
  engine::RegisterComponent<GUIExtractBonus>("GUIExtractBonus")
      .Base("GUIWndBase")
      .Method("Confirm", &GUIExtractBonus::Confirm);
}
