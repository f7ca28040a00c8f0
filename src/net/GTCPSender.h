#pragma once
// The one place through which the client sends requests to the game server:
// one static sender per request, each filling its message record and handing it
// to the network engine (KavraEngine::SendData).
//
// Engine: every call looks the engine up anew (KavraEngine::Current), never
// creating it. While no engine exists, or once it has ended, a sender sends
// nothing and returns; a call made before the engine exists changes nothing for
// later calls.
//
// Requests are fire-and-forget: a sender returns nothing, never waits and never
// retries. A guarded request still unanswered (PLAYER_SELECT, PLAYER_CREATE,
// PLAYER_DELETE, CARD_USE) makes a second one a silent no-op inside the engine.
// A request without body is the 14-byte header alone; a record without members
// is a body of "{}". Arguments are not checked: they go into the record as they
// are. Main thread only.
//
// What the senders call in subsystems built later (the arena's stored opponent,
// the tutorials already done) goes through the seam ledger (core/GSeams.h);
// the record of an opened box is the item manager's (player/items/GItemMgr).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "masterdata/types/Type_Ability.h"
#include "masterdata/types/Type_Chat.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "masterdata/types/Type_ItemInven.h"
#include "masterdata/types/Type_ScenarioField.h"
#include "net/protocol/ModelEnums.h"

enum class RankType : int32_t;     // net/protocol/RankType.h
enum class Reward_Type : int32_t;  // net/protocol/RankType.h
struct NDAuth;
struct NDAuthResult;
struct KavraError;
struct NDLogin;
struct NDPlayerSelect;
struct NDPlayerCreate;
struct NDPlayerDelete;
struct NDPlayerDeleteCancel;
struct NDLoadFieldOK;
struct NDCardUse;
struct NDCardUseControl;
struct NDCardChaseSelect;
struct NDCardDeckUpdate;
struct NDChangeDefaultDeck;
struct NDCardDeckClearCard;
struct NDCardUpgrade;
struct NDCardProtected;
struct NDCardExtractHolyStone;
struct NDCardExtractDarkStone;
struct NDCardSell;
struct NDCardAwaken;
struct NDCardSynthesis;
struct NDCardGenerate;
struct NDStageEntryInfo;
struct NDStageJoinAccept;
struct NDStageJoinCancel;
struct NDStageModeArenaPrepare;
struct NDGameDeckChoice;
struct NDGameSelectTarget;
struct NDMissionReward;

class GTCPSender {
 public:
  GTCPSender() = delete;

  // The web login, the one request that does not go over the game connection:
  // posts the request to the web-login service (GNetPlayMgr) and returns at
  // once. On a reply with the return code 0 (or a negative one) the engine
  // connects to the game server it names, with its session key; MaxLimitUser
  // (612) disconnects and offers to log in again or quit; another code, and
  // every failure, ends in a native alert whose OK quits.
  static void WebLogin(const NDAuth& data);
  static void RecvWebLogin(const NDAuthResult& data);
  static void ResultWebLoginFail(const KavraError& error);

  // Login, characters, field and warehouse.
  static void LoginAuth(const std::string& id, const std::string& sessionKey);
  static void Login(const NDLogin& data);
  static void Login(const std::string& userID);
  // Sends GAME_EXIT and sets m_GameExit until its answer arrives.
  static void GameExit();
  static inline bool m_GameExit = false;
  static void GameLogout();
  static void TutorialLog(int32_t index);
  static void PlayerList();
  static void PlayerSelect(const NDPlayerSelect& data);
  static void PlayerSelect(uint32_t playerID);
  static void PlayerCreate(const NDPlayerCreate& data);
  static void PlayerDelete(const NDPlayerDelete& data);
  static void PlayerDeleteCancel(const NDPlayerDeleteCancel& data);
  static void PlayerAddSlot();
  static void LoadField(int32_t fieldID);
  static void LoadFieldOK(const NDLoadFieldOK& data);
  static void LoadFieldOK(int32_t filedId);
  static void GetPlayerDetailInfo(uint64_t objectId);
  static void ChangeItemStoreAndInven(const std::vector<int32_t>& inven, const std::vector<int32_t>& store);
  static void ItemSwapAmount(int32_t amount, int32_t invenSlot, int32_t storeSlot);
  static void StoreAddSlot();
  static void GMCardCreate(uint32_t cardId);

  // Movement and battle field.
  static void MoveToLocation(const engine::Vector3& currPos, const engine::Vector3& destPos);
  static void MoveStop(const engine::Vector3& currPos);
  static void StickMove(const engine::Vector3& location, const engine::Vector2& dir);
  static void MoveAuto(bool isAutoMoving);
  static void MoveAutoPause();
  static void MoveAutoResume();
  // The difficulty is not sent: the request leaves it at 0.
  static void JoinNpcBattleField(int32_t npcId, int32_t difficulty);
  static void JoinPortalBattleField(int32_t portalID, int32_t difficulty);
  static void LeaveBattleField();
  static void MoveOpenField(int32_t fieldId);

  // Cards.
  static void CardUse(const NDCardUse& data);
  static void CardUseControl(const NDCardUseControl& data);
  static void CardUseControlUp();
  static void CardChaseTakeOne(const NDCardChaseSelect& data);
  static void CardReCall();
  static void CardShuffle();
  static void CardDeckUpdate(const NDCardDeckUpdate& data);
  static void CardDeckChangeDefault(const NDChangeDefaultDeck& deck);
  static void CardDeckClearCard(const NDCardDeckClearCard& card);
  static void CardUpgrade(const NDCardUpgrade& card);
  static void CardProtect(const NDCardProtected& card);
  static void CardExtractHoly(const NDCardExtractHolyStone& card);
  static void CardExtractDark(const NDCardExtractDarkStone& card);
  static void CardSell(const NDCardSell& card);
  static void CardAwake(const NDCardAwaken& card);
  static void CardSynthesis(const NDCardSynthesis& data);
  static void CardInvenExtension();
  static void CardGenerate(const NDCardGenerate& data);
  // Asks the server for the whole collection again (answered by CARD_DECK_LIST).
  static void CardList();

  // Stage and game.
  static void CommonEntryReady(const NDStageEntryInfo& data);
  static void CommonEntryStart();
  static void CommonEntryCancel();
  static void CommonEntryJoinAccept(const NDStageJoinAccept& data);
  static void CommonEntryJoinCancel(const NDStageJoinCancel& data);
  static void JoinStageModeTrain(int32_t fieldId);
  static void GetPveInfo();
  // Clears the arena's stored opponent first: until the answer arrives the
  // arena windows see none.
  static void PvePrepare(bool useCrystal);
  static void PveStart();
  static void Interaction();
  static void WeekDayGetInfo();
  static void WeekDayEntrance(int32_t difficulty);
  static void RaidInfo();
  static void GameOut();
  static void GameRestart();
  static void GameGiveUp();
  static void GameDeckShow();
  static void GameDeckChoice(const NDGameDeckChoice& data);
  static void GameSelectTarget(const NDGameSelectTarget& data);

  // Party.
  static void GroupInvite(uint32_t leader, uint32_t target, const std::string& senderName);
  static void GroupInviteAccept(uint32_t leader, uint32_t sender, const std::string& leaderName,
                                const std::string& senderName);
  static void GroupInviteDecline(uint32_t leader, uint32_t sender, const std::string& leaderName,
                                 const std::string& senderName);
  static void GroupInviteCancel(uint32_t leader, uint32_t target);
  static void GroupLeave();
  static void GroupDestroy();
  static void GroupLeaderChange(uint32_t playerId);
  static void GroupMemberKick(uint32_t playerId);
  static void GroupMemberFullStats(uint32_t playerId);
  static void GroupInfo(uint32_t playerId);

  // Chat.
  static void ChatSend(Type_Chat type, const std::string& msgText);
  static void ChatWhisper(const std::string& targetPlayer, const std::string& msgText);

  // Mail.
  static void GetMaiList();
  static void MailDelete(int64_t mailId);
  static void MailTakeItem(int64_t mailId);
  static void MailMarkRead(int64_t mailId);
  static void MailSendPlayer(const std::string& playerId, const std::string& mainText);
  static void MailSendAllGuildMember(const std::string& mainText);
  static void CheckExistPlayerId(const std::string& playerId);

  // Friends.
  static void GetMsnList_Normal();
  static void MsnRemoveFriend(uint32_t playerId);
  static void GetMsnList_FindPlayer(const std::string& keyword);
  static void GetMsnList_Accept();
  static void GetMsnList_Request();
  static void GetMsnList_Suggest();
  static void MsnSendMedal(uint32_t targetId);
  static void MsnRecvMedal(uint32_t targetId);
  static void MsnRequestFriend(uint32_t playerId);
  static void MsnAcceptAddFriend(uint32_t playerId);
  static void MsnRejectAddFriend(uint32_t playerId);
  static void MsnCancelRequestFriend(uint32_t playerId);

  // Duel.
  static void Pvp_REQUEST(uint64_t objectId);
  static void Pvp_RequestAccept(uint64_t objectId);
  static void Pvp_RequestDecline(uint64_t objectId);
  static void Pvp_SocialSuggest();
  static void Pvp_SocialFriend();
  static void Pvp_SocialSearch(const std::string& name);

  // Guild.
  static void GuildMyInfo();
  static void GuildModInfo(const std::string& explain, int32_t emblemId, bool freeJoin);
  static void GuildSuggestList();
  static void GuildFindByString(const std::string& keyword);
  static void GuildOtherInfo(uint32_t guildId);
  static void GuildCreate(const std::string& guildName, const std::string& explain, int32_t markId, bool isFreeJoin);
  static void GuildDisband();
  static void GuildJoinAccept(uint32_t memberId);
  static void GuildJoinReject(uint32_t memberId);
  static void GuildJoin(uint32_t guildId);
  static void GuildJoinList();
  static void GuildLeave();
  static void GuildMemberRemove(uint32_t memberId);
  static void GuildLeaderChange(uint32_t userId);
  static void GuildLevelUp();
  static void GuildAssignManager(uint32_t userId);
  static void GuildReleaseManager(uint32_t userId);
  static void GuildAttendanceReward();
  static void GuildAttendance();
  static void GuildSkillUp(int32_t skillId);

  // Item use, quests and inventory.
  static void ItemUseConsumeable(int32_t slot, int32_t tableId, int32_t amount);
  static void ItemUseBuff(int32_t slot, int32_t tableId);
  static void QuestAccept(int32_t qID);
  static void QuestReward(int32_t questID, int32_t rewardSlot);
  static void QuestRemove(int32_t qID);
  static void ItemSwap(int32_t slot1, int32_t slot2);
  static void ItemEquip(int32_t equipSlot, int32_t invenSlot);
  static void ItemUnEquip(int32_t equipSlot);
  static void ItemUnEquipAll(int32_t slot);
  static void ChangeEquipSet(int32_t equipSet);
  static void ItemReinforce(int32_t itemSlot, const std::vector<int32_t>& materialSlot);
  static void ItemPromotion(int32_t itemSlot, int32_t treeCount);
  static void ItemPierce(int32_t itemSlot, bool isCrystal);
  static void ItemExtract(const std::vector<int32_t>& extractItem);
  static void ItemProtect(int32_t slot, bool isStore);
  static void ItemChangeSchool(int32_t itemSlot, bool isCrystal);
  static void ItemCarving(int32_t itemSlot, int32_t socketIndex, int32_t stoneSlot);
  static void ItemCarvingChange(int32_t itemSlot, int32_t socketSlot, int32_t stoneSlot);
  static void ItemCarvingRelease(int32_t itemSlot, int32_t socketSlot);
  // stoneSlot is the socket index of the stone levelled up; the material stone
  // is an inventory slot.
  static void ItemCarvingLevelUp(int32_t itemSlot, int32_t stoneSlot, int32_t materialStoneSlot);
  static void ItemSell(const std::vector<int32_t>& removeItem, const std::vector<int32_t>& removeItemCount);
  // The box senders record the box being opened first (the item store's SavePreBoxData)
  // and send nothing when the slot holds no item.
  static void ItemRandomBox(int32_t count, int32_t slot, bool isFirst);
  static void CardRandomBox(int32_t slot, bool isFirst);
  static void InvenAddSlot(Type_ItemInven type);
  // Asks the server for the bag again (its items, then INVEN_INFO).
  static void InvenInfo();
  static void ItemSplit(int32_t slot, int32_t amount);

  // Rewards, missions, ranks, shops, membership and military rank.
  static void OpenfieldReward(RewardCategoryType rewardType, int32_t fieldId, Type_ScenarioField scenarioType,
                              Type_DifficultyBattle diff);
  // One of ten claims by ranking and reward kind; other values send nothing.
  static void RankRewardRequest(RankType _eRankType, Reward_Type _eRewardType);
  static void MissionAllListCall();
  static void MissionCompleted(const NDMissionReward& data);
  // One of five ranking requests; another value warns and sends nothing.
  static void RequestRankData(RankType _RankType);
  static void CommonShopRequestInfo();
  static void NpcShopBuy(int32_t id);
  static void ShopBuy(int32_t id, bool isFirst, bool useMileage = false);
  static void RequestMemberShip(MemberShipBenefitFlag _flag);
  // Sends only for the five abilities Strength to Concentration (1 to 5).
  static void MilitaryRankUp(Type_Ability ability);
};
