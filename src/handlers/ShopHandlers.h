#pragma once
// Handlers of the shop purchases, the membership benefits, the attendance
// record and the military-rank growth. The shop replies go with their return
// code to the shop manager (GShopMgr), which answers its waiting request; a
// membership benefit not held yet joins the player's set and lights the
// membership badge; the attendance goes to the account store; a rank growth
// opens the military-rank window and is tracked.

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_NpcShopInfo, OperationCode::NPC_SHOP_INFO, true)
G_KAVRA_HANDLER(Handler_NpcShopBuy, OperationCode::NPC_SHOP_BUY, true)
G_KAVRA_HANDLER(Handler_ShopBuy, OperationCode::SHOP_BUY, true)
G_KAVRA_HANDLER(Handler_MemberShip, OperationCode::MEMBERSHIP_BENEFIT, true)
G_KAVRA_HANDLER(Handler_AttendanceInfo, OperationCode::ATTEND_INFO, false)
G_KAVRA_HANDLER(Handler_MilitaryRank, OperationCode::MILITARY_GROW, true)
