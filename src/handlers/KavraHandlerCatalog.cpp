/*
 * Builds the whole set of message handlers, one heap object per listed class, for the network
 * engine to bind by op code. RegisterHandlerHooks gives the engine this function, so the handlers
 * come into being when the engine calls it and not at registration. Every call makes a fresh set,
 * which belongs to the caller. A class that has no line here is not created by this function, even
 * if its header is included. The headers are needed because constructing a class takes its full
 * definition.
 */
#include "handlers/KavraHandlerCatalog.h"

#include "handlers/BattleHandHandlers.h"
#include "handlers/CardCollectionHandlers.h"
#include "handlers/ChatQuestHandlers.h"
#include "handlers/GameHandlers.h"
#include "handlers/GroupHandlers.h"
#include "handlers/GuildHandlers.h"
#include "handlers/ItemHandlers.h"
#include "handlers/LoginHandlers.h"
#include "handlers/MailFriendHandlers.h"
#include "handlers/PvpHandlers.h"
#include "handlers/RewardRankHandlers.h"
#include "handlers/ShopHandlers.h"
#include "handlers/SpellAuraHandlers.h"
#include "handlers/StageHandlers.h"
#include "handlers/UnitActionHandlers.h"
#include "handlers/WorldObjectHandlers.h"

// One line per handler class, in the order of their op codes. Where two
// classes declare one op code, the one listed later keeps it (the network
// engine hands the table this list last first).
std::vector<std::unique_ptr<KavraHandler>> CreateKavraHandlers() {
  // The list owns the handlers through base pointers. When it grows, the pointers move and the
  // handlers stay where they are, so an address a handler gives out, as Handler_ItemExtract does
  // with its effect callback, stays valid while the handler lives.
  std::vector<std::unique_ptr<KavraHandler>> handlers;
  // Appends a T at the end, so the order of the calls is the order of the list. T must derive from
  // KavraHandler and be constructible without arguments. The lambda has no parameter to deduce T
  // from, hence the spelled-out add.operator()<T>() below.
  auto add = [&handlers]<class T>() { handlers.push_back(std::make_unique<T>()); };
  // Being first, it would give way to any later class that declares the same op code.
  add.operator()<Handler_Test>();
  add.operator()<Handler_CurrencyLog>();
  add.operator()<Handler_GameExit>();
  add.operator()<Handler_GameLogout>();
  add.operator()<Handler_LoginResult>();
  add.operator()<Handler_PlayerList>();
  add.operator()<Handler_PlayerSelect>();
  add.operator()<Handler_PlayerCreate>();
  add.operator()<Handler_PlayerDelete>();
  // The name is the class's own spelling, as with Handler_SpellCancle further down; it must change
  // in the class and here together.
  add.operator()<Handler_PlayerDeleteCancen>();
  add.operator()<Handler_PlayerAddSlot>();
  add.operator()<Handler_LoadField>();
  add.operator()<Handler_KnockBack>();
  add.operator()<Handler_KnockDown>();
  add.operator()<Handler_Rush>();
  add.operator()<Handler_Teleport>();
  add.operator()<Handler_UnitFlags>();
  add.operator()<Handler_Pull>();
  add.operator()<Handler_FallDown>();
  add.operator()<Handler_UnitRevival>();
  add.operator()<Handler_PlayerDetail>();
  // Declared in ItemHandlers.h like the long item block further down. This pair and the four
  // warehouse handlers stand apart from it because the list follows the op codes and not the
  // headers.
  add.operator()<Handler_ItemUseConsume>();
  add.operator()<Handler_ItemUseBuff>();
  add.operator()<Handler_PlayerVp>();
  add.operator()<Handler_StoreInfo>();
  add.operator()<Handler_StoreItemSwap>();
  add.operator()<Handler_StoreItemSwapAmount>();
  add.operator()<Handler_StoreAddSlot>();
  add.operator()<Handler_SpellCast>();
  add.operator()<Handler_SpellFire>();
  add.operator()<Handler_SpellCancle>();
  add.operator()<Handler_Damage>();
  add.operator()<Handler_Heal>();
  add.operator()<Handler_SpellChannelStart>();
  add.operator()<Handler_SpellChannelUpdate>();
  add.operator()<Handler_MoveTo>();
  add.operator()<Handler_MoveStrafe>();
  add.operator()<Handler_MoveStop>();
  add.operator()<Handler_MoveStick>();
  add.operator()<Handler_MoveAuto>();
  add.operator()<Handler_MoveAutoResume>();
  add.operator()<Handler_CreateObject>();
  // Not among the classes of GuildHandlers.h, and placed between the object handlers rather than
  // with the guild lines, so look for it here when changing the guild handlers.
  add.operator()<Handler_GuildCreate>();
  add.operator()<Handler_UpdateObject>();
  add.operator()<Handler_RemoveObject>();
  add.operator()<Handler_DestroyObject>();
  add.operator()<Handler_BattleFieldMonster>();
  add.operator()<Handler_AuraAdd>();
  add.operator()<Handler_AuraRemove>();
  add.operator()<Handler_AuraAll>();
  add.operator()<Handler_AuraLink>();
  add.operator()<Handler_AuraLinkEnd>();
  // The card handlers run from here to Handler_CardGenerate. Handler_CardRandomBox is not one of
  // them: it comes from ItemHandlers.h and stands next to the random box for items.
  add.operator()<Handler_CardAddToHands>();
  add.operator()<Handler_CardUse>();
  add.operator()<Handler_CardUseControl>();
  add.operator()<Handler_CardFullHand>();
  add.operator()<Handler_CardChase>();
  add.operator()<Handler_CardQuickReturn>();
  add.operator()<Handler_CardIgnoreMp>();
  add.operator()<Handler_CardReCall>();
  add.operator()<Handler_CardMpMod>();
  add.operator()<Handler_CardBlock>();
  add.operator()<Handler_CardShuffle>();
  add.operator()<Handler_CardDeckList>();
  add.operator()<Handler_CardDeckUpdate>();
  add.operator()<Handler_CardChangeDefault>();
  add.operator()<Handler_CardClearInDecks>();
  add.operator()<Handler_CardUpgrade>();
  add.operator()<Handler_CardProtect>();
  add.operator()<Handler_CardExtractHolyStone>();
  add.operator()<Handler_CardExtractDarkStone>();
  add.operator()<Handler_CardSell>();
  add.operator()<Handler_CardAdd>();
  add.operator()<Handler_CardDestroy>();
  add.operator()<Handler_CardAwake>();
  add.operator()<Handler_CardSynthesis>();
  add.operator()<Handler_CardInvenExtension>();
  add.operator()<Handler_CardGenerate>();
  add.operator()<Handler_PhaseStart>();
  add.operator()<Handler_PhaseNext>();
  add.operator()<Handler_PhaseEnd>();
  add.operator()<Handler_PhaseCamera>();
  add.operator()<Handler_PhaseStartSequence>();
  add.operator()<Handler_LeaveBattleField>();
  add.operator()<Handler_CommonEntryReady>();
  add.operator()<Handler_CommonEntryUpdate>();
  add.operator()<Handler_CommonEntryStart>();
  add.operator()<Handler_CommonEntryCancel>();
  add.operator()<Handler_CommonEntryJoinRequest>();
  add.operator()<Handler_CommonEntryJoinAccept>();
  add.operator()<Handler_CommonEntryJoinCancel>();
  add.operator()<Handler_StageLog>();
  add.operator()<Handler_StageLogUpdate>();
  add.operator()<Handler_ModeTrainStart>();
  add.operator()<Handler_ModePveInfo>();
  add.operator()<Handler_ModePvePrepare>();
  add.operator()<Handler_ModeTrainResult>();
  add.operator()<Handler_ModeRaidResult>();
  add.operator()<Handler_ModePVPResult>();
  add.operator()<Handler_ModePveResult>();
  add.operator()<Handler_ModeWeekDay>();
  add.operator()<Handler_ModeWeekDayResult>();
  add.operator()<Handler_RaidInfo>();
  add.operator()<Handler_GameStart>();
  add.operator()<Handler_GameFail>();
  add.operator()<Handler_GameResult>();
  add.operator()<Handler_GameGiveUp>();
  add.operator()<Handler_GameDeckShow>();
  add.operator()<Handler_GameDeckChoice>();
  add.operator()<Handler_GameCardList>();
  add.operator()<Handler_GameSelectTarget>();
  // The ten party handlers, in the order of GroupHandlers.h. Their op codes all differ, so their
  // order among themselves decides nothing.
  add.operator()<Handler_GroupInvite>();
  add.operator()<Handler_GroupInviteAccept>();
  add.operator()<Handler_GroupInviteDecline>();
  add.operator()<Handler_GroupInviteCancel>();
  add.operator()<Handler_GroupUpdate>();
  add.operator()<Handler_GroupDestroy>();
  add.operator()<Handler_GroupKick>();
  add.operator()<Handler_GroupMemberStat>();
  add.operator()<Handler_GroupMemberFullStats>();
  add.operator()<Handler_GroupMemberInfo>();
  add.operator()<Handler_Chat>();
  add.operator()<Handler_ChatContent>();
  add.operator()<Handler_QuestListRecv>();
  add.operator()<Handler_QuestAccept>();
  add.operator()<Handler_QuestReward>();
  add.operator()<Handler_QuestUpdate>();
  add.operator()<Handler_QuestRemove>();
  // The main item block, twenty lines down to Handler_InvenAddSlot. With the six further up it
  // makes the twenty-six handlers of ItemHandlers.h, a figure to check against when one is added
  // or removed.
  add.operator()<Handler_ItemInvenSwap>();
  add.operator()<Handler_EquipItem>();
  add.operator()<Handler_ItemUnEquip>();
  add.operator()<Handler_ItemUnEquipAll>();
  add.operator()<Handler_ItemEquipSet>();
  add.operator()<Handler_ItemUpgradeLevel1>();
  add.operator()<Handler_UpgradeItemLevel2>();
  add.operator()<Handler_ItemAddSocket>();
  // Declared last in its header but listed here by its op code. One object serves all extraction
  // replies, so each result overwrites the arrays of the one before.
  add.operator()<Handler_ItemExtract>();
  add.operator()<Handler_ItemProtect>();
  add.operator()<Handler_ItemChangeSchool>();
  add.operator()<Handler_ItemAddStone>();
  add.operator()<Handler_ItemStoneSwap>();
  add.operator()<Handler_ItemRemoveStone>();
  add.operator()<Handler_ItemUpgradeStone>();
  add.operator()<Handler_ItemSell>();
  add.operator()<Handler_ItemRandomBox>();
  add.operator()<Handler_CardRandomBox>();
  // Declared not to end a wait, like Handler_StoreInfo; the slot extension after it does end one.
  add.operator()<Handler_InvenInfo>();
  add.operator()<Handler_InvenAddSlot>();
  add.operator()<Handler_Mail>();
  add.operator()<Handler_MailDelete>();
  add.operator()<Handler_MailTakeItem>();
  add.operator()<Handler_MailMarkRead>();
  add.operator()<Handler_MailSend>();
  add.operator()<Handler_MailSendGuildMember>();
  add.operator()<Handler_MailExistPlayer>();
  add.operator()<Handler_Msn>();
  add.operator()<Handler_MsnDeleteFriend>();
  add.operator()<Handler_MsnFind>();
  add.operator()<Handler_MsnReadyToAccept>();
  add.operator()<Handler_MsnReadyToRequest>();
  add.operator()<Handler_MsnSuggest>();
  add.operator()<Handler_MsnSendMedal>();
  add.operator()<Handler_MsnRecvMedal>();
  add.operator()<Handler_MsnRequestFriend>();
  add.operator()<Handler_MsnAcceptAddFriend>();
  add.operator()<Handler_MsnRejectAddFriend>();
  add.operator()<Handler_MsnCancelRequestFriend>();
  add.operator()<Handler_OpenfieldReward>();
  add.operator()<Handler_OpenfieldRewardUpdate>();
  add.operator()<Handler_RewardTakeItem>();
  // Five pairs follow, a handler and its Rise counterpart. Each is a class of its own, so both
  // lines of a pair are needed. The five names return in the Rank handlers, where Raid comes
  // before Fame, so do not copy one order to the other.
  add.operator()<Handler_RewardArena>();
  add.operator()<Handler_RewardArenaRise>();
  add.operator()<Handler_RewardBP>();
  add.operator()<Handler_RewardBPRise>();
  add.operator()<Handler_RewardTrain>();
  add.operator()<Handler_RewardTrainRise>();
  add.operator()<Handler_RewardFame>();
  add.operator()<Handler_RewardFameRise>();
  add.operator()<Handler_RewardRaid>();
  add.operator()<Handler_RewardRaidRise>();
  add.operator()<Handler_PvpRequest>();
  add.operator()<Handler_PvpRequestAccept>();
  add.operator()<Handler_PvpRequestDecline>();
  add.operator()<Handler_PvpSocialSuggest>();
  add.operator()<Handler_PvpSocialFriend>();
  add.operator()<Handler_PvpSocialSearch>();
  add.operator()<Handler_Guild>();
  // A nested class needs its qualified name and a line of its own: adding Handler_GuildQuery
  // creates none of the handlers declared inside it.
  add.operator()<Handler_GuildQuery::Handler_GuildModInfo>();
  add.operator()<Handler_GuildFind>();
  // The enclosing class is one more independent handler. Nested ones may come before or after it,
  // since none of them needs an instance of it.
  add.operator()<Handler_GuildQuery>();
  add.operator()<Handler_GuildDisband>();
  // Thirteen nested handlers follow, which with Handler_GuildModInfo above makes the fourteen
  // declared in Handler_GuildQuery.
  add.operator()<Handler_GuildQuery::Handler_GuildJoinAccept>();
  add.operator()<Handler_GuildQuery::Handler_GuildJoinReject>();
  add.operator()<Handler_GuildQuery::Handler_GuildJoin>();
  add.operator()<Handler_GuildQuery::Handler_GuildJoinList>();
  add.operator()<Handler_GuildQuery::Handler_GuildLeave>();
  add.operator()<Handler_GuildQuery::Handler_GuildRemove>();
  add.operator()<Handler_GuildQuery::Handler_GuildLeaderChange>();
  add.operator()<Handler_GuildQuery::Handler_GuildLevelUp>();
  add.operator()<Handler_GuildQuery::Handler_GuildAssignManager>();
  add.operator()<Handler_GuildQuery::Handler_GuildReleaseManager>();
  add.operator()<Handler_GuildQuery::Handler_GuildAttendanceReward>();
  add.operator()<Handler_GuildQuery::Handler_GuildAttendance>();
  add.operator()<Handler_GuildQuery::Handler_GuildSkillUp>();
  add.operator()<Handler_MissionList>();
  add.operator()<Handler_MissionReward>();
  add.operator()<Handler_MissionUpdate>();
  add.operator()<Handler_RankArena>();
  add.operator()<Handler_RankBP>();
  add.operator()<Handler_RankTrain>();
  add.operator()<Handler_RankRaid>();
  add.operator()<Handler_RankFame>();
  add.operator()<Handler_NpcShopInfo>();
  // A separate class from Handler_ShopBuy on the next line; one does not stand in for the other.
  add.operator()<Handler_NpcShopBuy>();
  add.operator()<Handler_ShopBuy>();
  add.operator()<Handler_MemberShip>();
  add.operator()<Handler_AttendanceInfo>();
  add.operator()<Handler_MilitaryRank>();
  add.operator()<Handler_SwitchServerReady>();
  // As the last entry it would win over any earlier class with the same op code. A handler
  // appended below would take that precedence, so a new line belongs at the place of its op code
  // unless it is meant to replace another.
  add.operator()<Handler_SystemNotice>();
  // Ownership leaves with the list; unique pointers cannot be copied, so it is moved or built
  // directly in the caller's object.
  return handlers;
}
