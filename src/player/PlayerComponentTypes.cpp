/*
 * Enters the mail data component and the badge widgets in the engine's component registry, each
 * under its class name as a string. The C++ type is passed as a template argument, which is why
 * the header of each type is included. The specialised badge widgets also name GNewMarkUI as their
 * base.
 */
#include "player/PlayerComponentTypes.h"

#include "engine/TemplateFields.h"
#include "player/badges/GNewMarkUI.h"
#include "player/badges/GNewMarkUI_Adventure.h"
#include "player/badges/GNewMarkUI_Card.h"
#include "player/badges/GNewMarkUI_Challenge.h"
#include "player/badges/GNewMarkUI_Chat.h"
#include "player/badges/GNewMarkUI_Friend.h"
#include "player/badges/GNewMarkUI_Guild.h"
#include "player/badges/GNewMarkUI_Item.h"
#include "player/badges/GNewMarkUI_Mail.h"
#include "player/badges/GNewMarkUI_Mission.h"
#include "player/badges/GNewMarkUI_Rank.h"
#include "player/badges/GNewMarkUI_RankHud.h"
#include "player/badges/GNewMarkUI_RankTab.h"
#include "player/badges/GNewMarkUI_Store.h"
#include "player/social/GMailData.h"

// A new badge widget needs its include and its own registration here. The names are plain strings,
// so the compiler does not notice one that differs from its class.
void RegisterPlayerComponentTypes() {
  engine::RegisterComponent<GMailData>("GMailData");
  // The common base goes in before the widgets that refer to it by name.
  engine::RegisterComponent<GNewMarkUI>("GNewMarkUI");
  engine::RegisterComponent<GNewMarkUI_Adventure>("GNewMarkUI_Adventure").Base("GNewMarkUI");
  engine::RegisterComponent<GNewMarkUI_Card>("GNewMarkUI_Card").Base("GNewMarkUI");
  engine::RegisterComponent<GNewMarkUI_Challenge>("GNewMarkUI_Challenge")
      .Base("GNewMarkUI");
  engine::RegisterComponent<GNewMarkUI_Chat>("GNewMarkUI_Chat").Base("GNewMarkUI");
  engine::RegisterComponent<GNewMarkUI_Friend>("GNewMarkUI_Friend").Base("GNewMarkUI");
  engine::RegisterComponent<GNewMarkUI_Guild>("GNewMarkUI_Guild").Base("GNewMarkUI");
  engine::RegisterComponent<GNewMarkUI_Item>("GNewMarkUI_Item").Base("GNewMarkUI");
  engine::RegisterComponent<GNewMarkUI_Mail>("GNewMarkUI_Mail").Base("GNewMarkUI");
  engine::RegisterComponent<GNewMarkUI_Mission>("GNewMarkUI_Mission")
      .Base("GNewMarkUI");
  engine::RegisterComponent<GNewMarkUI_Rank>("GNewMarkUI_Rank")
      .Base("GNewMarkUI");
  engine::RegisterComponent<GNewMarkUI_RankHud>("GNewMarkUI_RankHud").Base("GNewMarkUI");
  engine::RegisterComponent<GNewMarkUI_RankTab>("GNewMarkUI_RankTab")
      .Base("GNewMarkUI");
  engine::RegisterComponent<GNewMarkUI_Store>("GNewMarkUI_Store").Base("GNewMarkUI");
}
