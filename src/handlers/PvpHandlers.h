#pragma once
// Handlers of the duel handshake and of the social duel window's opponent
// lists. PVP_REQUEST serves both directions: with a body it is another
// player's proposal (its popup opens, or it is refused at once while a guide
// tutorial plays), without one the answer to the player's own proposal (the
// window that proposed starts waiting). The duel mode window is addressed
// before the social duel window when both are shown. An accepted duel stores
// the opponent (GPvpMgr) and opens the duel entrance.

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_PvpRequest, OperationCode::PVP_REQUEST, true)
G_KAVRA_HANDLER(Handler_PvpRequestAccept, OperationCode::PVP_REQUEST_ACCEPT, false)
G_KAVRA_HANDLER(Handler_PvpRequestDecline, OperationCode::PVP_REQUEST_DECLINE, false)
G_KAVRA_HANDLER(Handler_PvpSocialSuggest, OperationCode::PVP_SOCIAL_SUGGEST, true)
G_KAVRA_HANDLER(Handler_PvpSocialFriend, OperationCode::PVP_SOCIAL_FRIEND, true)
G_KAVRA_HANDLER(Handler_PvpSocialSearch, OperationCode::PVP_SOCIAL_SEARCH, true)
