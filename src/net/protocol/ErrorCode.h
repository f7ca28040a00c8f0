#pragma once
// The return codes of the game server (0 = Success, anything else a refusal),
// plus three codes the web login makes up for transport failures. The names
// are data: error handling finds the handler of a code by its name. A value
// without a name stays a plain number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumNames.h"

// X(name, value) for every named return code, in ascending order of value.
#define G_ERROR_CODES(X) \
  X(Success, 0) \
  X(InternalError, 500) \
  X(TokenExpired, 501) \
  X(Unauthorized, 502) \
  X(NotMatchToken, 503) \
  X(Leave, 504) \
  X(WrongRequest, 600) \
  X(NotMember, 601) \
  X(NotRegisteredNick, 602) \
  X(LowClientVersion, 604) \
  X(DuplicatedNick, 605) \
  X(AlreadyJoined, 606) \
  X(RequireInit, 607) \
  X(SeveralInit, 608) \
  X(DuplicatedAuth, 609) \
  X(AllServerOffline, 610) \
  X(WaitForDuplicatedAuth, 611) \
  X(MaxLimitUser, 612) \
  X(NotEnoughMp, 700) \
  X(NotEnoughCrystal, 701) \
  X(NotEnoughGold, 702) \
  X(NotEnoughVip, 703) \
  X(NotEnoughDena, 704) \
  X(NotEnoughVp, 705) \
  X(NotExitsCardInHands, 800) \
  X(NotExitsCardInData, 801) \
  X(CannotOpenCardSlot, 802) \
  X(CannotOpenDeckSlot, 803) \
  X(NotExistDeck, 804) \
  X(WrongCardInDeck, 805) \
  X(CannotUseCard, 806) \
  X(DeckUpdateFailed, 807) \
  X(CardMaxLevel, 808) \
  X(CardUpgradeError, 809) \
  X(CardDeckCreateFailed, 810) \
  X(CardProtectedError, 811) \
  X(CardSellError, 812) \
  X(CardExtractError, 813) \
  X(CardAwakenError, 814) \
  X(CardSynthesisError, 815) \
  X(CardInvenExtension, 816) \
  X(CardGenerate, 817) \
  X(CardRecall_Error, 818) \
  X(CardRecall_NotEnoughItem, 819) \
  X(CardRecall_NotEnoughCount, 820) \
  X(CardShuffle_Error, 821) \
  X(CardShuffle_NotEnoughCount, 822) \
  X(AlreadyExistName, 850) \
  X(PlayerCreateError, 851) \
  X(PlayerSelectError, 852) \
  X(CannotOpenPlayerSlot, 853) \
  X(NotEnoughPlayerSlot, 854) \
  X(PlayerAddSlotError, 856) \
  X(PlayerCreateDBError, 857) \
  X(NotGroupLeader, 900) \
  X(GroupMemberIsFull, 901) \
  X(AlreadyInGroup, 902) \
  X(GroupLeaderIsNull, 903) \
  X(GroupTargetInBattleField, 904) \
  X(NeverInvited, 905) \
  X(ArleadyInviteOther, 906) \
  X(ArleadyInvitedOther, 907) \
  X(GroupTargetInRemote, 908) \
  X(GroupInfoError, 909) \
  X(QuestAlreadyAccept, 950) \
  X(QuestNotEnoughRequires, 951) \
  X(QuestCannotAccept, 952) \
  X(QuestFinishFailed, 953) \
  X(ItemNotFound, 1000) \
  X(ItemSlotIsEmpty, 1001) \
  X(ItemCannotEquip, 1002) \
  X(ItemInValidEqupSlot, 1003) \
  X(CannotUpgradeLevel1Max, 1004) \
  X(NotEnoughMaterial, 1005) \
  X(NotEnoughItemLevel, 1006) \
  X(ItemUpgradeLevel2Fail, 1007) \
  X(ItemSocketIsFull, 1008) \
  X(ItemUpgradeLevel3Fail, 1009) \
  X(NotEnoughInventorySlot, 1010) \
  X(InventorySlotFull, 1011) \
  X(StoreSlotFull, 1012) \
  X(NotEnoughStoreSlot, 1013) \
  X(ItemStoneIsFull, 1014) \
  X(ItemAddStoneError, 1015) \
  X(ItemUpgradeStoneError, 1016) \
  X(ItemJobMismatch, 1017) \
  X(InvalidAccountPlayer, 1050) \
  X(InvalidGroupPlayer, 1051) \
  X(InvalidRequire, 1052) \
  X(Entry_JoinAcceptFailed, 1053) \
  X(NotExistPlayer, 1100) \
  X(Pvp_Error, 1101) \
  X(Mail_NotExistMail, 1200) \
  X(Mail_AlreadyTakeItem, 1201) \
  X(Msn_AlreadyFriend, 1300) \
  X(Msn_MaxFriendCount, 1301) \
  X(Msn_AlreadyRequest, 1302) \
  X(Msn_Error, 1303) \
  X(Msn_NotFoundFriend, 1304) \
  X(Msn_NotExistPlayer, 1305) \
  X(Msn_MedalIsFull, 1306) \
  X(Msn_IsMyAccountChar, 1307) \
  X(Msn_TodayNotTakeMedal, 1308) \
  X(Guild_DuplicatedName, 1400) \
  X(Guild_RequireLevel, 1401) \
  X(Guild_NotMember, 1403) \
  X(Guild_AlreadyJoined, 1404) \
  X(Guild_AcceptError, 1405) \
  X(Guild_RejectError, 1406) \
  X(Guild_MemberMax, 1407) \
  X(Guild_NotFound, 1408) \
  X(Guild_NotFoundByKeyword, 1409) \
  X(Guild_CanNotReward, 1410) \
  X(Guild_AlreadyGetReward, 1411) \
  X(Guild_CanNotDisband, 1412) \
  X(Guild_NoPermission, 1413) \
  X(Guild_FullManager, 1414) \
  X(Guild_JoinListIsFull, 1415) \
  X(Guild_MaxLevel, 1416) \
  X(Guild_NotEnoughScore, 1417) \
  X(Guild_LeaderChange_RequireLevel, 1418) \
  X(Guild_Error, 1419) \
  X(Mission_Expired, 1450) \
  X(Mission_RewardToMail, 1451) \
  X(Mission_Error, 1452) \
  X(WeekDay_OverEntrance, 1500) \
  X(WeekDay_Error, 1501) \
  X(WeekDay_NeedClear, 1502) \
  X(Arena_Error, 1550) \
  X(Arena_JoinCount, 1551) \
  X(Arena_NotReady, 1552) \
  X(Arena_Closed, 1553) \
  X(DoneReward, 1554) \
  X(NotExistReward, 1555) \
  X(Shop_NotFoundItem, 1600) \
  X(Shop_SoldOut, 1601) \
  X(Shop_NotEnoughPrice, 1602) \
  X(Shop_NotEnoughSpace, 1603) \
  X(Shop_Error, 1604) \
  X(MemberShip_Error, 1620) \
  X(Military_NotEnoughPoint, 1621) \
  X(Military_AlreadyMax, 1622) \
  X(Military_Error, 1623) \
  X(SwitchServerError, 1650) \
  X(Chat_NoExistPlayer, 1700) \
  X(Chat_NotConnectPlayer, 1701) \
  X(TimedOut, 10035) \
  X(ConnectionRefused, 10061) \
  X(UnknownError, 77777)

// EnumName(code): its name, empty when it has none; ToString(code): its name,
// or its decimal number when it has none.
G_ENUM(ErrorCode, int32_t, G_ERROR_CODES)

// The code of a name, matched letter for letter.
std::optional<ErrorCode> ParseErrorCode(std::string_view name);
