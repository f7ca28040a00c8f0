#pragma once
// Bodies of the login, character, field, warehouse and system messages
// (LOGIN_AUTH to GAME_LOGOUT, LOGIN to LOAD_FIELD_OK, PLAYER_DETAIL, PLAYER_VP,
// STORE_INFO to STORE_ADD_SLOT, GM_CARD to SYSTEM_NOTICE), the player summary
// NDSessionInfo (net/protocol/NDSessionInfo.h) that friend, duel and guild
// entries extend, and the causes of currency changes with their labels.
//
// Members that a request leaves unset travel as null: they are optional here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/codec/GDateTime.h"
#include "net/protocol/GPosition.h"
#include "core/codec/GPropertyBag.h"
#include "net/protocol/NDSessionInfo.h"

// LOGIN_AUTH, LOGIN and LOGIN_RESULT; each fills only some members.
// LOGIN_AUTH: Language 9, Country 7, OsInfo, Id and SessionKey; LOGIN: Id alone;
// LOGIN_RESULT: Id (the account id kept as the user id), JoinDate, ServerTime.
// Provider, Crystal, FirstLogin, Version and TutorialLog are neither set nor
// read by the client.
struct NDLogin {
  std::optional<std::string> OsInfo;
  std::optional<std::string> Id;
  int32_t Provider = 0;
  int32_t Crystal = 0;
  GDateTime JoinDate;
  bool FirstLogin = false;
  GDateTime ServerTime;
  int32_t Country = 0;
  std::optional<std::string> Version;
  int32_t Language = 0;
  std::optional<std::vector<int32_t>> TutorialLog;
  std::optional<std::string> SessionKey;
};
BOOST_DESCRIBE_STRUCT(NDLogin, (), (OsInfo, Id, Provider, Crystal, JoinDate, FirstLogin, ServerTime, Country, Version,
                                    Language, TutorialLog, SessionKey))

// TUTORIAL_LOG: a guide tutorial started (its tutorial row id), or 1000 when
// the battle tutorial is completed.
struct NDTutorial {
  int32_t Index = 0;
};
BOOST_DESCRIBE_STRUCT(NDTutorial, (), (Index))

// The cause of a currency change (NDCurrencyLog::Route).
enum class CurrencyRoute : int32_t {
  None = 0,
  BuyBasic = 1,
  ClearField = 2,
  RankReward = 3,
  LoginReward = 4,
  DarkStoneExtract = 5,
  GiveMedal = 6,
  TakeMedal = 7,
  HolyStoneUpgrade = 8,
  HolyStoneExtract = 9,
  Sell = 10,
  MissionReward = 11,
  QuestReward = 12,
  OpenFieldReward = 13,
  EventReward = 14,
  Revival = 15,
  AddCardSlot = 16,
  AddInvenSlot = 17,
  AddStoreSlot = 18,
  AddCharSlot = 19,
  ItemUpgrade = 20,
  ItemRoullet = 21,
  ItemReinforcement = 22,
  ItemExtract = 23,
  AttendReward = 24,
  CardAwaken = 25,
  CardUpgrade = 26,
  CardRoullet = 27,
  CardSynthesis = 28,
  BuyPackageItem = 29,
  UseVPItem = 30,
  AccessTime = 31,
};

// The fixed text attached to the analytics event of a route; "미확인 컨텐츠"
// for None and for every value without a label of its own.
std::string_view GetCurrencyRouteLabel(int32_t route);
inline std::string_view GetCurrencyRouteLabel(CurrencyRoute route) {
  return GetCurrencyRouteLabel(static_cast<int32_t>(route));
}

// CURRENCY_LOG: signed changes of the currencies (earned positive, spent
// negative) and their cause, a CurrencyRoute value. PlayerId is not read.
struct NDCurrencyLog {
  uint32_t PlayerId = 0;
  int32_t Crystal = 0;
  int32_t Gold = 0;
  int32_t Dena = 0;
  int32_t Medal = 0;
  int32_t MPoint = 0;
  int32_t Mileage = 0;
  int32_t Route = 0;
};
BOOST_DESCRIBE_STRUCT(NDCurrencyLog, (), (PlayerId, Crystal, Gold, Dena, Medal, MPoint, Mileage, Route))

// One character of the account; also the reply body of PLAYER_CREATE. Job is a
// Type_Job value. DeletedTime is absent while no deletion is scheduled;
// LastLogout preselects the character logged out last. FieldId is not read.
struct PlayerDispData {
  uint32_t PlayerId = 0;
  int32_t Job = 0;
  std::string Name;
  int32_t AvatarWeapon = 0;
  int32_t AvatarArmor = 0;
  int32_t AvatarBooster = 0;
  int32_t Level = 0;
  std::optional<GDateTime> DeletedTime;
  int32_t FieldId = 0;
  std::optional<GDateTime> LastLogout;
};
BOOST_DESCRIBE_STRUCT(PlayerDispData, (), (PlayerId, Job, Name, AvatarWeapon, AvatarArmor, AvatarBooster, Level,
                                           DeletedTime, FieldId, LastLogout))

// PLAYER_LIST reply: the account's characters in server order and the
// account-wide values (Vip is stored as it comes).
struct NDPlayerList {
  std::vector<PlayerDispData> PlayerLists;
  int32_t OpenedSlot = 0;
  int32_t Crystal = 0;
  int32_t Vip = 0;
  int32_t Dena = 0;
};
BOOST_DESCRIBE_STRUCT(NDPlayerList, (), (PlayerLists, OpenedSlot, Crystal, Vip, Dena))

// PLAYER_SELECT (both ways): the chosen character; the reply adds the object id
// by which the client recognises its own character in the field.
struct NDPlayerSelect {
  uint32_t PlayerId = 0;
  uint64_t ObjectId = 0;
};
BOOST_DESCRIBE_STRUCT(NDPlayerSelect, (), (PlayerId, ObjectId))

// PLAYER_CREATE request (the reply is a PlayerDispData).
struct NDPlayerCreate {
  std::string Name;
  int32_t Job = 0;
};
BOOST_DESCRIBE_STRUCT(NDPlayerCreate, (), (Name, Job))

// PLAYER_DELETE (both ways); the reply's DeletedTime is when the server
// deletes the character.
struct NDPlayerDelete {
  uint32_t PlayerId = 0;
  std::optional<GDateTime> DeletedTime;
};
BOOST_DESCRIBE_STRUCT(NDPlayerDelete, (), (PlayerId, DeletedTime))

// PLAYER_DELETE_CANCEL (both ways).
struct NDPlayerDeleteCancel {
  uint32_t PlayerId = 0;
};
BOOST_DESCRIBE_STRUCT(NDPlayerDeleteCancel, (), (PlayerId))

// PLAYER_ADD_SLOT reply: opened slots and crystals after the purchase.
struct NDPlayerAddSlot {
  int32_t OpenedSlot = 0;
  int32_t Crystal = 0;
};
BOOST_DESCRIBE_STRUCT(NDPlayerAddSlot, (), (OpenedSlot, Crystal))

// LOAD_FIELD: from the server, the field to load and the instance entered; the
// request form carries FieldId alone. Pos is not read.
struct NDLoadField {
  int32_t FieldId = 0;
  uint32_t InstanceId = 0;
  std::optional<GPosition> Pos;
};
BOOST_DESCRIBE_STRUCT(NDLoadField, (), (FieldId, InstanceId, Pos))

// LOAD_FIELD_OK: the loaded field's id.
struct NDLoadFieldOK {
  int32_t ZoneId = 0;
};
BOOST_DESCRIBE_STRUCT(NDLoadFieldOK, (), (ZoneId))

// PLAYER_DETAIL request: the other player's object id.
struct NDPlayerDetailReq {
  uint64_t ObjectId = 0;
};
BOOST_DESCRIBE_STRUCT(NDPlayerDetailReq, (), (ObjectId))

// PLAYER_DETAIL reply: another player's profile. EquipItems are property bags
// named as the item model's properties; CardTypes counts owned cards by
// Type_CardRare value; the shown rank row is MilitaryRank + 1.
struct NDPlayerDetail {
  uint64_t ObjectId = 0;
  int32_t Job = 0;
  int32_t Level = 0;
  std::string Name;
  std::vector<GPropertyBag> EquipItems;
  int32_t CombatScore = 0;
  std::vector<int32_t> CardTypes;
  int32_t PKWin = 0;
  int32_t PKLose = 0;
  int32_t PKScore = 0;
  int32_t HornorScore = 0;
  float ATK = 0;
  float DEF = 0;
  uint32_t PlayerId = 0;
  int32_t AvatarWeapon = 0;
  int32_t AvatarArmor = 0;
  int32_t AvatarBooster = 0;
  int32_t MilitaryRank = 0;
};
BOOST_DESCRIBE_STRUCT(NDPlayerDetail, (), (ObjectId, Job, Level, Name, EquipItems, CombatScore, CardTypes, PKWin,
                                           PKLose, PKScore, HornorScore, ATK, DEF, PlayerId, AvatarWeapon,
                                           AvatarArmor, AvatarBooster, MilitaryRank))

// PLAYER_VP: vitality points and the seconds until the next one regenerates.
struct NDPlayerVP {
  int32_t Vp = 0;
  int32_t LeftSec = 0;
};
BOOST_DESCRIBE_STRUCT(NDPlayerVP, (), (Vp, LeftSec))

// STORE_INFO: the number of warehouse slots.
struct NDSotreInfo {
  int32_t SlotCount = 0;
};
BOOST_DESCRIBE_STRUCT(NDSotreInfo, (), (SlotCount))

// STORE_ITEM_SWAP (both ways) and the reply of STORE_ITEM_SWAP_AMOUNT. Request:
// inventory slots whose items go to the store and store slots whose items go
// to the inventory; reply: the inventory slots touched (absent: none).
struct NDStoreItemSwap {
  std::vector<int32_t> InvenSlots;
  std::vector<int32_t> StoreSlots;
  std::optional<std::vector<int32_t>> InvenMoveSlots;
};
BOOST_DESCRIBE_STRUCT(NDStoreItemSwap, (), (InvenSlots, StoreSlots, InvenMoveSlots))

// STORE_ITEM_SWAP_AMOUNT request: part of a stack between inventory and store.
// InvenMoveSlots is not set (the reply is read as NDStoreItemSwap).
struct NDStoreItemSwapAmount {
  int32_t InvenSlot = 0;
  int32_t StoreSlot = 0;
  int32_t ItemAmount = 0;
  std::optional<std::vector<int32_t>> InvenMoveSlots;
};
BOOST_DESCRIBE_STRUCT(NDStoreItemSwapAmount, (), (InvenSlot, StoreSlot, ItemAmount, InvenMoveSlots))

// STORE_ADD_SLOT reply: the account's VIP value after the purchase.
struct NDStoreAddSlot {
  int32_t Vip = 0;
};
BOOST_DESCRIBE_STRUCT(NDStoreAddSlot, (), (Vip))

// GM_CARD: an operator command that creates a card.
struct NDGMCard {
  uint32_t CardId = 0;
};
BOOST_DESCRIBE_STRUCT(NDGMCard, (), (CardId))

// SWITCH_SERVER_READY: the node to move to and the code that admits the client
// there (sent back in NDSwitchServer).
struct NDSwitchServerReady {
  std::string NodeIp;
  int32_t Port = 0;
  std::string AuthCode;
};
BOOST_DESCRIBE_STRUCT(NDSwitchServerReady, (), (NodeIp, Port, AuthCode))

// SWITCH_SERVER: the first message on the new node's connection, sent by the
// network engine itself after SWITCH_SERVER_READY.
struct NDSwitchServer {
  std::string AuthCode;  // the AuthCode of the preceding SWITCH_SERVER_READY
};
BOOST_DESCRIBE_STRUCT(NDSwitchServer, (), (AuthCode))

// SYSTEM_NOTICE: an operator notice; an empty text shows nothing.
struct NDSystemNotice {
  std::string Notice;
};
BOOST_DESCRIBE_STRUCT(NDSystemNotice, (), (Notice))

// Declared in the protocol; no message of the client carries them.
struct NDLoginResult {
  int32_t Crystal = 0;
  GDateTime JoinDate;
  bool FirstLogin = false;
  GDateTime ServerTime;
};
BOOST_DESCRIBE_STRUCT(NDLoginResult, (), (Crystal, JoinDate, FirstLogin, ServerTime))

struct NDStoreToStore {
  int32_t FromSlot = 0;
  int32_t ToSlot = 0;
};
BOOST_DESCRIBE_STRUCT(NDStoreToStore, (), (FromSlot, ToSlot))

// Every record of this header, for code that walks them all: X(record).
#define G_LOGIN_MESSAGE_RECORDS(X) \
  X(NDLogin) X(NDTutorial) X(NDCurrencyLog) X(PlayerDispData) X(NDPlayerList) X(NDPlayerSelect) X(NDPlayerCreate) \
  X(NDPlayerDelete) X(NDPlayerDeleteCancel) X(NDPlayerAddSlot) X(NDLoadField) X(NDLoadFieldOK) X(NDPlayerDetailReq) \
  X(NDPlayerDetail) X(NDPlayerVP) X(NDSotreInfo) X(NDStoreItemSwap) X(NDStoreItemSwapAmount) X(NDStoreAddSlot) \
  X(NDGMCard) X(NDSwitchServerReady) X(NDSwitchServer) X(NDSystemNotice) X(NDLoginResult) X(NDStoreToStore)
