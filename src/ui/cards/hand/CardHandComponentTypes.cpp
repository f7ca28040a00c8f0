/*
 * Gives the battle hand's widget classes the names by which object templates refer to them. Each
 * registered name is spelled exactly like its class, and handlers are added only where something
 * has to call a method by name. No widget is made here: the function only describes types, so it
 * must run before a template that uses them is built.
 */
#include "ui/cards/hand/CardHandComponentTypes.h"

#include "engine/ObjectTemplate.h"
#include "engine/TemplateFields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetCollider.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/cards/hand/GUI3DCard.h"
#include "ui/cards/hand/GUI3DCardWindow.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardBaseList.h"
#include "ui/cards/hand/GUICardChase.h"
#include "ui/cards/hand/GUICardCoroutine.h"
#include "ui/cards/hand/GUICardDeck.h"
#include "ui/cards/hand/GUICardDeckBG.h"
#include "ui/cards/hand/GUICardFullHandsExchange.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardHandsShuffle.h"
#include "ui/cards/hand/GUICardHandsShuffleButton.h"
#include "ui/cards/hand/GUICardLeftName.h"
#include "ui/cards/hand/GUICardName.h"
#include "ui/cards/hand/GUICardNode.h"
#include "ui/cards/hand/GUICardOutList.h"
#include "ui/cards/hand/GUICardPreview.h"
#include "ui/cards/hand/GUICardRecall.h"
#include "ui/cards/hand/GUICardRemain.h"
#include "ui/cards/hand/GUICardTitle.h"
#include "ui/cards/hand/GUICardUsed.h"
#include "ui/hud/GUICombo.h"
#include "ui/hud/GUIShuffle.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUILongTapUseGuide.h"

void RegisterCardHandComponentTypes() {
  // The host of the hand's states. It and GUI3DCardWindow are the two entries here that name a
  // base; the others stand alone.
  engine::RegisterComponent<GUI3DCard>("GUI3DCard").Base("GUIWndBase");
  // The card's five touch handlers are reachable by these strings. The compiler checks the
  // pointers only, so a misspelt string would still build and leave that touch event without its
  // handler.
  engine::RegisterComponent<GUICard>("GUICard")
      .Method("OnCardPress", &GUICard::OnCardPress)
      .Method("OnCardRelease", &GUICard::OnCardRelease)
      .Method("OnCardDragOver", &GUICard::OnCardDragOver)
      .Method("OnCardDragOut", &GUICard::OnCardDragOut)
      .Method("OnCardTouch", &GUICard::OnCardTouch);
  engine::RegisterComponent<GUICardNode>("GUICardNode");
  engine::RegisterComponent<GUICardName>("GUICardName");
  engine::RegisterComponent<GUICardBaseList>("GUICardBaseList");
  // Registering a part does not initialise it. GUI3DCard::Init later calls Init on the parts it is
  // linked to, such as its deck and hands, and skips a link that is empty.
  engine::RegisterComponent<GUICardDeck>("GUICardDeck");
  engine::RegisterComponent<GUICardDeckBG>("GUICardDeckBG");
  // The button is a type of its own, apart from GUICardHandsShuffle below, and OnShuffle is its
  // one method callable by name.
  engine::RegisterComponent<GUICardHandsShuffleButton>("GUICardHandsShuffleButton")
      .Method("OnShuffle", &GUICardHandsShuffleButton::OnShuffle);
  engine::RegisterComponent<GUICardRemain>("GUICardRemain");
  engine::RegisterComponent<GUICardTitle>("GUICardTitle");
  engine::RegisterComponent<GUICardChase>("GUICardChase");
  engine::RegisterComponent<GUICardCoroutine>("GUICardCoroutine");
  engine::RegisterComponent<GUICardHands>("GUICardHands");
  engine::RegisterComponent<GUICardUsed>("GUICardUsed");
  engine::RegisterComponent<GUICardOutList>("GUICardOutList");
  engine::RegisterComponent<GUICardFullHandsExchange>("GUICardFullHandsExchange");
  engine::RegisterComponent<GUICardHandsShuffle>("GUICardHandsShuffle");
  engine::RegisterComponent<GUICardPreview>("GUICardPreview");
  engine::RegisterComponent<GUICardLeftName>("GUICardLeftName");
  engine::RegisterComponent<GUICardRecall>("GUICardRecall");
  // The windows, by class name (GUIMgr::ShowUIByName opens each).
  engine::RegisterComponent<GUI3DCardWindow>("GUI3DCardWindow").Base("GUIWndBase");
}
