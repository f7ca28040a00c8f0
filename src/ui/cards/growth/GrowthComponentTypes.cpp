/*
 * Ties the C++ classes of card growth to the strings under which the component registry knows
 * them. Each entry gives a class its name and, where needed, the name of its base and the methods
 * that can be called by name. The compiler checks the method pointers but not the strings, so a
 * renamed class or method needs its string changed together with whatever refers to it.
 * RegisterGrowthComponentTypes has to run before these names are looked up.
 */
#include "ui/cards/growth/GrowthComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/cards/GUICardDeck_ResultInfo.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/cards/GUICard_Supplier.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/items/GUIMaterialInfo.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/GUIAmountDisplay.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/cards/growth/GUICardDeck_Awaken.h"
#include "ui/cards/growth/GUICardDeck_Enchant.h"
#include "ui/cards/growth/GUICardDeck_ExtractDark.h"
#include "ui/cards/growth/GUICardDeck_ExtractHoly.h"
#include "ui/cards/growth/GUICardDeck_Generate.h"
#include "ui/cards/growth/GUICardDeck_Multiply.h"
#include "ui/cards/growth/GUICardDeck_SelectCardSellWindow.h"

void RegisterGrowthComponentTypes() {
  // The growth pages.
  engine::RegisterComponent<GUICardDeck_Enchant>("GUICardDeck_Enchant")
      .Base("GUICardDeck_SelectedCardsList")
      .Method("OnUseOptionItem", &GUICardDeck_Enchant::OnUseOptionItem)
      .Method("OnMoveStore", &GUICardDeck_Enchant::OnMoveStore)
      .Method("OnMoveExtractDark", &GUICardDeck_Enchant::OnMoveExtractDark);
  engine::RegisterComponent<GUICardDeck_Awaken>("GUICardDeck_Awaken").Base("GUICardDeck_SelectedCardsList");
  engine::RegisterComponent<GUICardDeck_Multiply>("GUICardDeck_Multiply").Base("GUICardDeck_SelectedCardsList");
  // No methods are listed: onInitialize hands OnAccept and OnDecline to the confirm buttons as
  // callbacks, so they need no name here.
  engine::RegisterComponent<GUICardDeck_SelectCardSellWindow>("GUICardDeck_SelectCardSellWindow")
      .Base("GUICardDeck_SelectedCardsList");
  engine::RegisterComponent<GUICardDeck_ExtractHolyWindow>("GUICardDeck_ExtractHolyWindow")
      .Base("GUICardDeck_SelectedCardsList");
  // Asked for by class name: a card tapped while it is open is picked, not shown.
  engine::RegisterComponent<GUICardDeck_ExtractDarkStoneWindow>("GUICardDeck_ExtractDarkStoneWindow");
  // Differs from the name above only by the missing "Stone", and unlike that entry it names the
  // selected-cards list as its base.
  engine::RegisterComponent<GUICardDeck_ExtractDarkWindow>("GUICardDeck_ExtractDarkWindow")
      .Base("GUICardDeck_SelectedCardsList");

  // Their result screens.
  engine::RegisterComponent<GUICardDeck_EnchantRes>("GUICardDeck_EnchantRes")
      .Base("GUIResult_Window")
      .Method("On_Back", &GUICardDeck_EnchantRes::On_Back);
  // The result screens name one of two bases: GUIWndBase for awakening, synthesis and the card
  // maker's reveal, GUIResult_Window for enchantment and both extractions.
  engine::RegisterComponent<GUICardDeck_AwakenRes>("GUICardDeck_AwakenRes").Base("GUIWndBase");
  // GUICardDeck_SynthesisRes derives from GUICardDeck_ResultPart in C++, while its description
  // lists no bases, so the string given here is what names a base to the registry. OnCloseButton
  // is inherited too, which makes the pointer's type that of a member of the declaring base class.
  engine::RegisterComponent<GUICardDeck_SynthesisRes>("GUICardDeck_SynthesisRes")
      .Base("GUIWndBase")
      .Method("OnCloseButton", &GUICardDeck_SynthesisRes::OnCloseButton);
  engine::RegisterComponent<GUICardDeck_ExtractHolyRes>("GUICardDeck_ExtractHolyRes").Base("GUIResult_Window");
  engine::RegisterComponent<GUICardDeck_ExtractDarkRes>("GUICardDeck_ExtractDarkRes").Base("GUIResult_Window");

  // The card maker: the talk panel, the recipe list, the ready page and the reveal.
  engine::RegisterComponent<GUICardDeck_GenerateNpc>("GUICardDeck_GenerateNpc")
      .Base("GUIStateMessenger")
      .Method("On_Special", &GUICardDeck_GenerateNpc::On_Special)
      .Method("On_General", &GUICardDeck_GenerateNpc::On_General)
      .Method("On_Click", &GUICardDeck_GenerateNpc::On_Click);
  // Its second choice is On_Normal where the talk panel has On_General; On_Special is registered
  // separately on each of the two types.
  engine::RegisterComponent<GUICardDeck_GenerateList>("GUICardDeck_GenerateList")
      .Base("GUIWndBase")
      .Method("On_Special", &GUICardDeck_GenerateList::On_Special)
      .Method("On_Normal", &GUICardDeck_GenerateList::On_Normal);
  engine::RegisterComponent<GUICardDeck_GenerateReady>("GUICardDeck_GenerateReady").Base("GUIWndBase");
  engine::RegisterComponent<GUICardDeck_GenerateRes>("GUICardDeck_GenerateRes")
      .Base("GUIWndBase")
      .Method("OnCloseButton", &GUICardDeck_GenerateRes::OnCloseButton);
  // The card-making window opens by name (the shortcut command).
  engine::RegisterComponent<GUICardDeck_GenerateNpcWindow>("GUICardDeck_GenerateNpcWindow");
}
