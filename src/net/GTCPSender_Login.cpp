// Senders of the login, logout, character, field, warehouse and system requests.
// A record built here names the members it sets; every other keeps its default.

#include "engine/Application.h"
#include "net/GTCPSender.h"
#include "net/GTCPSenderImpl.h"
#include "net/protocol/records/LoginMessages.h"

using gtcpsender::Send;

// The operating system's text is read anew at each call; the id and the session key go in as the
// caller gives them.
void GTCPSender::LoginAuth(const std::string& id, const std::string& sessionKey) {
  // Language and country are fixed, whatever the device's own.
  Send(OperationCode::LOGIN_AUTH, NDLogin{.OsInfo = engine::SystemInfo::operatingSystem(),
                                          .Id = id,
                                          .Country = 7,
                                          .Language = 9,
                                          .SessionKey = sessionKey});
}

void GTCPSender::Login(const NDLogin& data) { Send(OperationCode::LOGIN, data); }
// Only the id is set, so the system text, country, language and session key keep the record's
// defaults, unlike in LoginAuth, which fills the same record type.
void GTCPSender::Login(const std::string& userID) { Login(NDLogin{.Id = userID}); }
void GTCPSender::GameExit() {
  // Set before the request is handed over, so the flag is already up whenever the answer is
  // handled.
  m_GameExit = true;
  Send(OperationCode::GAME_EXIT);
}
void GTCPSender::GameLogout() { Send(OperationCode::GAME_LOGOUT); }
void GTCPSender::TutorialLog(int32_t index) { Send(OperationCode::TUTORIAL_LOG, NDTutorial{.Index = index}); }
void GTCPSender::PlayerList() { Send(OperationCode::PLAYER_LIST); }
void GTCPSender::PlayerSelect(const NDPlayerSelect& data) { Send(OperationCode::PLAYER_SELECT, data); }
// Goes through the record overload, so both forms share one send and the engine's guard on
// PLAYER_SELECT.
void GTCPSender::PlayerSelect(uint32_t playerID) { PlayerSelect(NDPlayerSelect{.PlayerId = playerID}); }
void GTCPSender::PlayerCreate(const NDPlayerCreate& data) { Send(OperationCode::PLAYER_CREATE, data); }
void GTCPSender::PlayerDelete(const NDPlayerDelete& data) { Send(OperationCode::PLAYER_DELETE, data); }

void GTCPSender::PlayerDeleteCancel(const NDPlayerDeleteCancel& data) {
  Send(OperationCode::PLAYER_DELETE_CANCEL, data);
}

void GTCPSender::PlayerAddSlot() { Send(OperationCode::PLAYER_ADD_SLOT); }
void GTCPSender::LoadField(int32_t fieldID) { Send(OperationCode::LOAD_FIELD, NDLoadField{.FieldId = fieldID}); }
void GTCPSender::LoadFieldOK(const NDLoadFieldOK& data) { Send(OperationCode::LOAD_FIELD_OK, data); }
// The id that LoadField sends as FieldId is named ZoneId in this record.
void GTCPSender::LoadFieldOK(int32_t filedId) { LoadFieldOK(NDLoadFieldOK{.ZoneId = filedId}); }

void GTCPSender::GetPlayerDetailInfo(uint64_t objectId) {
  Send(OperationCode::PLAYER_DETAIL, NDPlayerDetailReq{.ObjectId = objectId});
}

void GTCPSender::ChangeItemStoreAndInven(const std::vector<int32_t>& inven, const std::vector<int32_t>& store) {
  // Both lists have the same type, so swapped arguments would compile: the bag's slots come first,
  // the warehouse's second.
  Send(OperationCode::STORE_ITEM_SWAP, NDStoreItemSwap{.InvenSlots = inven, .StoreSlots = store});
}

void GTCPSender::ItemSwapAmount(int32_t amount, int32_t invenSlot, int32_t storeSlot) {
  // The amount is the first parameter but the last member: ItemSwapAmount(5, 2, 7) sends InvenSlot
  // 2, StoreSlot 7, ItemAmount 5.
  Send(OperationCode::STORE_ITEM_SWAP_AMOUNT,
       NDStoreItemSwapAmount{.InvenSlot = invenSlot, .StoreSlot = storeSlot, .ItemAmount = amount});
}

void GTCPSender::StoreAddSlot() { Send(OperationCode::STORE_ADD_SLOT); }
void GTCPSender::GMCardCreate(uint32_t cardId) { Send(OperationCode::GM_CARD, NDGMCard{.CardId = cardId}); }
