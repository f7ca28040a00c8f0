/*
 * Expands one macro list several times, so that the forward declarations, the compile-time traits
 * and the run-time rows cannot drift apart. The order inside the header matters: tags and record
 * declarations come first, then the alternative requests, then OpCodeBody, which reads both.
 * Senders can check a record type against a code with the two constexpr tests while compiling,
 * whereas code that learns the op code from a frame looks up a row with FindOpCodeBody(). To add a
 * code, insert one row at its ascending place; the traits, the row count and the table follow from
 * it.
 */
#pragma once
// Which body each op code carries in each direction: the request the client
// sends and the message the server sends (its answer, or a message of its own).
// One row per named op code, ascending, in one list that the compile-time
// traits and the run-time table both come from, so that the request senders
// and the message handlers agree on it.
//
//   using Body = OpCodeBody<OperationCode::PLAYER_CREATE>;
//   Body::Request  // NDPlayerCreate
//   Body::Reply    // PlayerDispData
//   static_assert(IsRequestBodyOf<OperationCode::CHAT_MESSAGE, NDChatReponse>);  // the whisper form
//
//   const OpCodeBodyRow* row = FindOpCodeBody(code);  // nullptr for a code without a name
//
// A side is NotSent when nothing travels that way, NoBody when the frame is the
// header alone. Reply bodies marked Unread are not read by the client: it acts
// on the frame's return code alone, or ignores the message.

#include <cstdint>
#include <span>
#include <type_traits>

#include "net/protocol/OperationCode.h"

namespace protojson {
// A declaration is enough because the rows hold pointers to this class and nothing here looks
// inside it. That keeps the codec out of each includer of this header; code that follows such a
// pointer to read the field table has to include core/codec/ProtoJson.h itself, as the source file
// of the table does.
class RecordType;
}

// Who sends a message under an op code.
enum class MessageFlow : uint8_t { NotUsed, ClientToServer, ServerToClient, Both };

// Tags of the body columns: nothing travels that way; a frame without body.
struct NotSent {};
// Just the identity of the type counts: it is compared with std::is_same_v and carries no data.
// The difference from NotSent matters in the tests below, which accept NoBody as a body that may
// travel but reject NotSent. GAME_LOGOUT has NoBody on both sides, so a bare header goes each way,
// while the reply side of LOAD_FIELD_OK is NotSent, so no answer is expected under that code at
// all.
struct NoBody {};

// X(code, flow, request, reply, reply read or not) for every named op code.
#define G_OPCODE_BODIES(X) \
  X(None, NotUsed, NotSent, NotSent, Read)                                                  \
  X(Test, ServerToClient, NotSent, NoBody, Read)                                            \
  X(LOGIN_AUTH, ClientToServer, NDLogin, NotSent, Read)                                     \
  X(TUTORIAL_LOG, ClientToServer, NDTutorial, NotSent, Read)                                \
  X(CURRENCY_LOG, ServerToClient, NotSent, NDCurrencyLog, Read)                             \
  X(GAME_EXIT, Both, NoBody, NoBody, Read)                                                  \
  X(GAME_LOGOUT, Both, NoBody, NoBody, Read)                                                \
  X(LOGIN, ClientToServer, NDLogin, NotSent, Read)                                          \
  X(LOGIN_RESULT, ServerToClient, NotSent, NDLogin, Read)                                   \
  X(PLAYER_LIST, Both, NoBody, NDPlayerList, Read)                                          \
  X(PLAYER_SELECT, Both, NDPlayerSelect, NDPlayerSelect, Read)                              \
  X(PLAYER_CREATE, Both, NDPlayerCreate, PlayerDispData, Read)                              \
  X(PLAYER_DELETE, Both, NDPlayerDelete, NDPlayerDelete, Read)                              \
  X(PLAYER_DELETE_CANCEL, Both, NDPlayerDeleteCancel, NDPlayerDeleteCancel, Read)           \
  X(PLAYER_ADD_SLOT, Both, NoBody, NDPlayerAddSlot, Read)                                   \
  X(LOAD_FIELD, Both, NDLoadField, NDLoadField, Read)                                       \
  X(LOAD_FIELD_OK, ClientToServer, NDLoadFieldOK, NotSent, Read)                            \
  X(UNIT_KNOCKBACK, ServerToClient, NotSent, NDKnockBack, Read)                             \
  X(UNIT_KNOCKDOWN, ServerToClient, NotSent, NDKnockDown, Read)                             \
  X(UNIT_RUSH, ServerToClient, NotSent, NDRush, Read)                                       \
  X(UNIT_TELEPORT, ServerToClient, NotSent, NDTeleport, Read)                               \
  X(UNIT_FLAGS, ServerToClient, NotSent, NDUnitFlags, Read)                                 \
  X(UNIT_PULL, ServerToClient, NotSent, NDPull, Read)                                       \
  X(UNIT_FALLDOWN, ServerToClient, NotSent, NDFallDown, Read)                               \
  X(UNIT_REVIVAL, ServerToClient, NotSent, NDPlayerRevival, Read)                           \
  X(NPC_GOSSIP, NotUsed, NotSent, NotSent, Read)                                            \
  X(PLAYER_DETAIL, Both, NDPlayerDetailReq, NDPlayerDetail, Read)                           \
  X(USE_ITEM_CONSUME, Both, NDItemUse, NDItemUse, Read)                                     \
  X(USE_ITEM_BUFF, Both, NDItemUse, NDItemUse, Read)                                        \
  X(PLAYER_VP, ServerToClient, NotSent, NDPlayerVP, Read)                                   \
  X(PLAYER_LOGOUT, NotUsed, NotSent, NotSent, Read)                                         \
  X(STORE_INFO, ServerToClient, NotSent, NDSotreInfo, Read)                                 \
  X(STORE_ITEM_SWAP, Both, NDStoreItemSwap, NDStoreItemSwap, Read)                          \
  X(STORE_ITEM_SWAP_AMOUNT, Both, NDStoreItemSwapAmount, NDStoreItemSwap, Read)             \
  X(STORE_ADD_SLOT, Both, NoBody, NDStoreAddSlot, Read)                                     \
  X(SPELL_CAST, ServerToClient, NotSent, NDSpellCast, Read)                                 \
  X(SPELL_FIRE, ServerToClient, NotSent, NDSpellFire, Read)                                 \
  X(SPELL_CANCEL, ServerToClient, NotSent, NDSpellCancel, Read)                             \
  X(SPELL_DAMAGE, ServerToClient, NotSent, NDDamage, Read)                                  \
  X(SPELL_HEAL, ServerToClient, NotSent, NDHeal, Read)                                      \
  X(SPELL_CHANNEL_START, ServerToClient, NotSent, NDSpellChannelStart, Read)                \
  X(SPELL_CHANNEL_UPDATE, ServerToClient, NotSent, NDSpellChannelUpdate, Read)              \
  X(MOVE_TO_LOCATION, Both, NDMoveTo, NDMoveTo, Read)                                       \
  X(MOVE_STRAFE, ServerToClient, NotSent, NDMoveTo, Read)                                   \
  X(MOVE_STOP, Both, NDMoveStop, NDMoveStop, Read)                                          \
  X(MOVE_PLAYER, NotUsed, NotSent, NotSent, Read)                                           \
  X(MOVE_STICK, Both, NDStickMove, NDStickMove, Read)                                       \
  X(MOVE_AUTO, Both, NDMoveAuto, NDMoveAuto, Read)                                          \
  X(MOVE_AUTO_PAUSE, ClientToServer, NoBody, NotSent, Read)                                 \
  X(MOVE_AUTO_RESUME, Both, NoBody, NoBody, Read)                                           \
  X(CREATE_OBJECT, ServerToClient, NotSent, NDUpdateObject, Read)                           \
  X(UPDATE_OBJECT, ServerToClient, NotSent, NDUpdateObject, Read)                           \
  X(REMOVE_OBJECT, ServerToClient, NotSent, NDRemoveObject, Read)                           \
  X(DESTROY_OBJECT, ServerToClient, NotSent, NDDestroyObject, Read)                         \
  X(JOIN_BATTLE_FIELD, ClientToServer, NDJoinBattle, NotSent, Read)                         \
  X(LEAVE_BATTLE_FIELD, ClientToServer, NoBody, NotSent, Read)                              \
  X(MOVE_OPEN_FIELD, ClientToServer, NDMoveOpenField, NotSent, Read)                        \
  X(BATTLE_FIELD_MONSTER, ServerToClient, NotSent, NDBattleMonsterInfo, Read)               \
  X(AURA_ADD, ServerToClient, NotSent, NDAuraAll, Read)                                     \
  X(AURA_REMOVE, ServerToClient, NotSent, NDAuraAll, Read)                                  \
  X(AURA_ALL, ServerToClient, NotSent, NDAuraAll, Read)                                     \
  X(AURA_LINK, ServerToClient, NotSent, NDAuraLink, Read)                                   \
  X(AURA_LINK_END, ServerToClient, NotSent, NDAuraLinkStop, Read)                           \
  X(CARD_ADD_TO_HANDS, ServerToClient, NotSent, NDCardAddToHands, Read)                     \
  X(CARD_REMOVE_FROM_HANDS, ServerToClient, NotSent, NDCardRemoveFromHands, Unread)         \
  X(CARD_SELECT, NotUsed, NotSent, NotSent, Read)                                           \
  X(CARD_LIST, ClientToServer, NoBody, NotSent, Read)                                       \
  X(CARD_USE, Both, NDCardUse, NDCardUse, Read)                                             \
  X(CARD_USE_CONTROL, Both, NDCardUseControl, NDCardUseControl, Unread)                     \
  X(CARD_USE_CONTROL_UP, ClientToServer, NDCardUseControlUp, NotSent, Read)                 \
  X(CARD_FULL_HAND, ServerToClient, NotSent, NDCardFullHand, Read)                          \
  X(CARD_CHASE_SHOW, ServerToClient, NotSent, NDCardChaseShow, Read)                        \
  X(CARD_CHASE_SELECT, ClientToServer, NDCardChaseSelect, NotSent, Read)                    \
  X(CARD_QUICK_RETURN, ServerToClient, NotSent, NDCardQuickReturn, Unread)                  \
  X(CARD_IGNORE_MP, ServerToClient, NotSent, NDCardIgnoreMp, Read)                          \
  X(CARD_RECALL, Both, NoBody, NDCardReCall, Read)                                          \
  X(CARD_MPMODIFIER, ServerToClient, NotSent, NDCardMpMod, Read)                            \
  X(CARD_BLOCKMODIFIER, ServerToClient, NotSent, NDCardBlock, Read)                         \
  X(CARD_SHUFFLE, Both, NoBody, NDCardShuffle, Read)                                        \
  X(CARD_DECK_LIST, ServerToClient, NotSent, NDCardDeckList, Read)                          \
  X(CARD_DECK_UPDATE, Both, NDCardDeckUpdate, NDCardDeckUpdate, Unread)                     \
  X(CARD_DECK_CHANGE_DEFAULT, Both, NDChangeDefaultDeck, NDChangeDefaultDeck, Read)         \
  X(CARD_DECK_CLEAR_CARD, Both, NDCardDeckClearCard, NDCardDeckClearCard, Unread)           \
  X(CARD_UPGRADE, Both, NDCardUpgrade, NDCardUpgrade, Read)                                 \
  X(CARD_PROTECT, Both, NDCardProtected, NDCardProtected, Unread)                           \
  X(CARD_EXTRACT_HOLY, Both, NDCardExtractHolyStone, NDCardExtractHolyStone, Unread)        \
  X(CARD_EXTRACT_DARK, Both, NDCardExtractDarkStone, NDCardExtractDarkStone, Read)          \
  X(CARD_SELL, Both, NDCardSell, NDCardSell, Unread)                                        \
  X(CARD_ADD, ServerToClient, NotSent, NDCardAdd, Read)                                     \
  X(CARD_DESTROY, ServerToClient, NotSent, NDCardDestroy, Read)                             \
  X(CARD_AWAKEN, Both, NDCardAwaken, NDCardAwaken, Read)                                    \
  X(CARD_SYNTHESIS, Both, NDCardSynthesis, NDCardSynthesis, Read)                           \
  X(CARD_INVEN_EXTENSION, Both, NoBody, NDAddCardSlot, Read)                                \
  X(CARD_GENERATE, Both, NDCardGenerate, NDCardGenerate, Read)                              \
  X(ATTACK_START, NotUsed, NotSent, NotSent, Read)                                          \
  X(ATTACK_STOP, NotUsed, NotSent, NotSent, Read)                                           \
  X(PHASE_START, ServerToClient, NotSent, NoBody, Read)                                     \
  X(PHASE_NEXT, ServerToClient, NotSent, NoBody, Read)                                      \
  X(PHASE_END, ServerToClient, NotSent, NoBody, Read)                                       \
  X(PHASE_CAMERA, ServerToClient, NotSent, NoBody, Read)                                    \
  X(PHASE_START_SEQUENCE, ServerToClient, NotSent, NDPhaseStartSequence, Read)              \
  X(STAGE_ENTRY_READY, Both, NDStageEntryInfo, NoBody, Read)                                \
  X(STAGE_ENTRY_UPDATE, ServerToClient, NotSent, NDStageEntryUpdate, Read)                  \
  X(STAGE_ENTRY_START, Both, NoBody, NDStageEntryStart, Read)                               \
  X(STAGE_ENTRY_CANCEL, Both, NoBody, NoBody, Read)                                         \
  X(STAGE_JOIN_REQUEST, ServerToClient, NotSent, NDStageJoinRequest, Read)                  \
  X(STAGE_JOIN_ACCEPT, Both, NDStageJoinAccept, NoBody, Read)                               \
  X(STAGE_JOIN_CANCEL, Both, NDStageJoinCancel, NoBody, Read)                               \
  X(STAGE_LOG_INFO, ServerToClient, NotSent, NDStageClear, Read)                            \
  X(SATGE_LOG_UPDATE, ServerToClient, NotSent, NDStageClearUpdate, Read)                    \
  X(STAGE_MODE_TRAIN, Both, NDStageModeTrain, NoBody, Read)                                 \
  X(STAGE_MODE_RAID, NotUsed, NotSent, NotSent, Read)                                       \
  X(STAGE_MODE_PVP, NotUsed, NotSent, NotSent, Read)                                        \
  X(STAGE_MODE_ARENA, Both, NoBody, NDStageModeArena, Read)                                 \
  X(STAGE_MODE_ARENA_PREPARE, Both, NDStageModeArenaPrepare, NDStageModeArenaPrepare, Read) \
  X(STAGE_MODE_ARENA_START, ClientToServer, NoBody, NotSent, Read)                          \
  X(STAGE_INTERACTION, ClientToServer, NoBody, NotSent, Read)                               \
  X(STAGE_TRAIN_RESULT, ServerToClient, NotSent, NDTrainResult, Read)                       \
  X(STAGE_RAID_RESULT, ServerToClient, NotSent, NDRaidResult, Read)                         \
  X(STAGE_PVP_RESULT, ServerToClient, NotSent, NDPvpResult, Read)                           \
  X(STAGE_ARENA_RESULT, ServerToClient, NotSent, NDArenaResult, Read)                       \
  X(STAGE_TIME_UPDATE, NotUsed, NotSent, NotSent, Read)                                     \
  X(STAGE_MODE_WEEKDAY, Both, NoBody, NDWeekDayInfo, Read)                                  \
  X(STAGE_MODE_WEEKDAY_START, ClientToServer, NDWeekDayEnter, NotSent, Read)                \
  X(STAGE_MODE_WEEKDAY_RESULT, ServerToClient, NotSent, NDWeekDayResult, Read)              \
  X(STAGE_RAID_INFO, Both, NoBody, NDStageModeRaid, Read)                                   \
  X(GAME_START, ServerToClient, NotSent, NoBody, Read)                                      \
  X(GAME_FAIL, ServerToClient, NotSent, NoBody, Read)                                       \
  X(GAME_OUT, ClientToServer, NoBody, NotSent, Read)                                        \
  X(GAME_RESTART, ClientToServer, NoBody, NotSent, Read)                                    \
  X(GAME_RESULT, ServerToClient, NotSent, NDGameResult, Read)                               \
  X(GAME_JOIN, NotUsed, NotSent, NotSent, Read)                                             \
  X(GAME_JOIN_RES, NotUsed, NotSent, NotSent, Read)                                         \
  X(GAME_GIVEUP, Both, NoBody, NoBody, Read)                                                \
  X(GAME_DECK_SHOW, Both, NoBody, NoBody, Read)                                             \
  X(GAME_DECK_CHOICE, Both, NDGameDeckChoice, NoBody, Read)                                 \
  X(GAME_CARD_LIST, ServerToClient, NotSent, NDGameCardList, Read)                          \
  X(GAME_SELECT_TARGET, Both, NDGameSelectTarget, NDGameSelectTarget, Read)                 \
  X(PLAYER_REVIVE, NotUsed, NotSent, NotSent, Read)                                         \
  X(GROUP_INVITE, Both, NDGroupInvite, NDGroupInvite, Read)                                 \
  X(GROUP_INVITE_ACCEPT, Both, NDGroupInviteAccept, NDGroupInviteAccept, Read)              \
  X(GROUP_INVITE_DECLINE, Both, NDGroupInviteDecline, NDGroupInviteDecline, Read)           \
  X(GROUP_INVITE_CANCEL, Both, NDGroupInviteCancel, NDGroupInviteCancel, Read)              \
  X(GROUP_LEAVE, ClientToServer, NoBody, NotSent, Read)                                     \
  X(GROUP_LEADER, NotUsed, NotSent, NotSent, Read)                                          \
  X(GROUP_UPDATE, ServerToClient, NotSent, NDGroupUpdate, Read)                             \
  X(GROUP_DESTROY, Both, NoBody, NoBody, Read)                                              \
  X(GROUP_LEADER_CHANGE, ClientToServer, NDGroupLeaderChange, NotSent, Read)                \
  X(GROUP_MEMBER_KICK, Both, NDGroupKick, NoBody, Read)                                     \
  X(GROUP_MEMBER_STAT, ServerToClient, NotSent, NDGroupMemberStats, Read)                   \
  X(GROUP_MEMBER_FULL_STATS, Both, NDGroupMemberStats, NDGroupMemberStats, Read)            \
  X(GROUP_MEMBER_INFO, Both, NDGroupMemberInfoUpdate, NDGroupMemberInfoUpdate, Read)        \
  X(CHAT_MESSAGE, Both, NDChat, NDChatReponse, Read)                                        \
  X(CHAT_MESSAGE_CONTENT, ServerToClient, NotSent, NDChatContent, Unread)                   \
  X(QUEST_LIST, ServerToClient, NotSent, NDQuestList, Read)                                 \
  X(QUEST_ACCEPT, Both, NDQuestBase, NDQuestAccept, Read)                                   \
  X(QUEST_REWARD, Both, NDQuestReward, NDQuestReward, Read)                                 \
  X(QUEST_UPDATE, ServerToClient, NotSent, NDQuestUpdate, Read)                             \
  X(QUEST_REMOVE, Both, NDQuestRemove, NDQuestRemove, Read)                                 \
  X(ITEM_SWAP_INV, Both, NDItemSwap, NoBody, Read)                                          \
  X(ITEM_EQUIP, Both, NDItemEquip, NDItemEquip, Read)                                       \
  X(ITEM_UNEQUIP, Both, NDItemUnEquip, NoBody, Read)                                        \
  X(ITEM_UNEQUIPALL, Both, NDItemUnEquipAll, NoBody, Read)                                  \
  X(ITEM_CHANGE_EQUIP_SET, Both, NDItemChangeEquipSet, NDItemChangeEquipSet, Read)          \
  X(ITEM_UPGRADE_LEVEL_1, Both, NDItemUpgradeLevel1, NoBody, Read)                          \
  X(ITEM_UPGRADE_LEVEL_2, Both, NDItemUpgradeLevel2, NDItemUpgradeLevel2, Read)             \
  X(ITEM_UPGRADE_LEVEL_3, NotUsed, NotSent, NotSent, Read)                                  \
  X(ITEM_ADD_SOCKET, Both, NDItemAddSocket, NoBody, Read)                                   \
  X(ITEM_EXTRACT, Both, NDItemExtract, NDItemExtract, Read)                                 \
  X(ITEM_PROTECT, Both, NDItemProtected, NoBody, Read)                                      \
  X(ITEM_CHANGE_SCHOOL, Both, NDItemChangeSchool, NoBody, Read)                             \
  X(ITEM_ADD_STONE, Both, NDItemAddStone, NoBody, Read)                                     \
  X(ITEM_STONE_SWAP, Both, NDItemStoneChange, NoBody, Read)                                 \
  X(ITEM_REMOVE_STONE, Both, NDItemStoneRemove, NoBody, Read)                               \
  X(ITEM_UPGRADE_STONE, Both, NDItemUpgradeStone, NoBody, Read)                             \
  X(ITEM_SELL, Both, NDItemSell, NDItemSell, Read)                                          \
  X(ITEM_RANDOMBOX, Both, NDRandomBoxItem, NDRandomBoxItem, Read)                           \
  X(CARD_RANDOMBOX, Both, NDRandomBoxCard, NDRandomBoxCard, Read)                           \
  X(INVEN_INFO, Both, NoBody, NDInvenInfo, Read)                                            \
  X(INVEN_ADD_SLOT, Both, NDInvenAddSlot, NoBody, Read)                                     \
  X(ITEM_SPLIT, ClientToServer, NDItemSplit, NotSent, Read)                                 \
  X(MAIL_LIST, Both, NoBody, NDMailList, Read)                                              \
  X(MAIL_DELETE, Both, NDMailDelete, NDMailDelete, Read)                                    \
  X(MAIL_TAKE_ITEM, Both, NDMailTakeItem, NDMailTakeItem, Read)                             \
  X(MAIL_MARK_READ, Both, NDMailMarkRead, NDMailMarkRead, Read)                             \
  X(MAIL_RESULT, NotUsed, NotSent, NotSent, Read)                                           \
  X(MAIL_SEND, Both, NDMailSend, NDMailSend, Read)                                          \
  X(MAIL_SEND_GUILDMEMEBER, Both, NDMailSendToGuildMember, NDMailSendToGuildMember, Read)   \
  X(MAIL_EXIST_PLAYER, Both, NDMailExistPlayer, NDMailExistPlayer, Read)                    \
  X(MSN_LIST, Both, NoBody, NDMsnList, Read)                                                \
  X(MSN_DELETE, Both, NDMsnDelete, NoBody, Read)                                            \
  X(MSN_FIND, Both, NDMsnFind, GFriendInfo, Read)                                           \
  X(MSN_READY_TO_ACCEPT, Both, NoBody, NDMsnList, Read)                                     \
  X(MSN_READY_TO_REQUEST, Both, NoBody, NDMsnList, Read)                                    \
  X(MSN_SUGGEST, Both, NoBody, NDMsnList, Read)                                             \
  X(MSN_GIVE_MEDAL, Both, NDMsnGiveMedal, NDMsnGiveMedal, Read)                             \
  X(MSN_TAKE_MEDAL, Both, NDMsnTakeMedal, NoBody, Read)                                     \
  X(MSN_REQUEST, Both, NDMsnRequest, NoBody, Read)                                          \
  X(MSN_ACCEPT, Both, NDMsnAccept, NoBody, Read)                                            \
  X(MSN_DECLINE, Both, NDMsnDecline, NoBody, Read)                                          \
  X(MSN_CANCEL, Both, NDMsnDecline, NoBody, Read)                                           \
  X(REWARD_INFO, ServerToClient, NotSent, NDRewardInfo, Read)                               \
  X(REWARD_UPDATE, ServerToClient, NotSent, NDRewardInfo, Read)                             \
  X(REWARD_TAKE_ITEM, Both, NDRewardGet, NoBody, Read)                                      \
  X(REWARD_ARENA, Both, NoBody, NoBody, Read)                                               \
  X(REWARD_ARENA_RISE, Both, NoBody, NoBody, Read)                                          \
  X(REWARD_COMBAT, Both, NoBody, NoBody, Read)                                              \
  X(REWARD_COMBAT_RISE, Both, NoBody, NoBody, Read)                                         \
  X(REWARD_TRAIN, Both, NoBody, NoBody, Read)                                               \
  X(REWARD_TRAIN_RISE, Both, NoBody, NoBody, Read)                                          \
  X(REWARD_FAME, Both, NoBody, NoBody, Read)                                                \
  X(REWARD_FAME_RISE, Both, NoBody, NoBody, Read)                                           \
  X(REWARD_RAID, Both, NoBody, NoBody, Read)                                                \
  X(REWARD_RAID_RISE, Both, NoBody, NoBody, Read)                                           \
  X(PVP_REQUEST, Both, NDPvp, NDPvp, Read)                                                  \
  X(PVP_REQUEST_ACCEPT, Both, NDPvp, NDPvpUserInfo, Read)                                   \
  X(PVP_REQUEST_DECLINE, Both, NDPvp, NoBody, Read)                                         \
  X(PVP_SOCIAL_SUGGEST, Both, NoBody, NDPvpSuggest, Read)                                   \
  X(PVP_SOCIAL_FRIEND, Both, NoBody, NDPvpSuggest, Read)                                    \
  X(PVP_SOCIAL_SEARCH, Both, NDPvpUserFind, NDPvpSuggest, Read)                             \
  X(GUILD_INFO, Both, NoBody, NDGuildInfo, Read)                                            \
  X(GUILD_MOD_INFO, Both, NDGuildModInfo, NoBody, Read)                                     \
  X(GUILD_MEMBER_INFO, NotUsed, NotSent, NotSent, Read)                                     \
  X(GUILD_FIND, Both, NDGuildFind, NDGuildFind, Read)                                       \
  X(GUILD_QUERY, Both, NDGuildQuery, NDGuildInfo, Read)                                     \
  X(GUILD_QUERY_MEMBER, NotUsed, NotSent, NotSent, Read)                                    \
  X(GUILD_CREATE, ClientToServer, NDGuildCreate, NotSent, Read)                             \
  X(GUILD_DISBAND, Both, NoBody, NoBody, Read)                                              \
  X(GUILD_ACCEPT, Both, NDGuildAccept, NoBody, Read)                                        \
  X(GUILD_REJECT, Both, NDGuildAccept, NoBody, Read)                                        \
  X(GUILD_JOIN, Both, NDGuildJoin, NDGuildJoin, Read)                                       \
  X(GUILD_JOIN_LIST, Both, NoBody, NDGuildJoinList, Read)                                   \
  X(GUILD_LEAVE, Both, NoBody, NoBody, Read)                                                \
  X(GUILD_REMOVE, Both, NDGuildRemove, NoBody, Read)                                        \
  X(GUILD_LEADER, Both, NDGuildManagerChange, NoBody, Read)                                 \
  X(GUILD_LEVELUP, Both, NoBody, NoBody, Read)                                              \
  X(GUILD_ASSIGN_MANAGER, Both, NDGuildManagerChange, NoBody, Read)                         \
  X(GUILD_RELEASE_MANAGER, Both, NDGuildManagerChange, NoBody, Read)                        \
  X(GUILD_REWARD, Both, NoBody, NoBody, Read)                                               \
  X(GUILD_ATTENDANCE, Both, NoBody, NoBody, Read)                                           \
  X(GUILD_SKILL_UP, Both, NDGuildSkill, NoBody, Read)                                       \
  X(MISSION_LIST, Both, NoBody, NDMissionList, Read)                                        \
  X(MISSION_REWARD, Both, NDMissionReward, NDMissionRewardUpdate, Read)                     \
  X(MISSION_UPDATE, ServerToClient, NotSent, NDMissionUpdate, Read)                         \
  X(RANK_ARENA, Both, NoBody, NDRankArena, Read)                                            \
  X(RANK_COMBAT, Both, NoBody, NDRankCombat, Read)                                          \
  X(RANK_TRAIN, Both, NoBody, NDRankTrain, Read)                                            \
  X(RANK_RAID, Both, NoBody, NDRankRaid, Read)                                              \
  X(RANK_FAME, Both, NoBody, NDRankFame, Read)                                              \
  X(NPC_SHOP_INFO, Both, NoBody, NDShopInfo, Read)                                          \
  X(NPC_SHOP_BUY, Both, NDNpcShopBuy, NDNpcShopBuy, Read)                                   \
  X(SHOP_INFO, NotUsed, NotSent, NotSent, Read)                                             \
  X(SHOP_BUY, Both, NDShopBuy, ShopItem, Read)                                              \
  X(MEMBERSHIP_BENEFIT, Both, NDMemberShipBenefit, NDMemberShipBenefit, Read)               \
  X(BLESS_INFO, NotUsed, NotSent, NotSent, Read)                                            \
  X(ATTEND_INFO, ServerToClient, NotSent, NDAttend, Read)                                   \
  X(MILITARY_GROW, Both, NDMilitaryGrow, NDMilitaryGrow, Read)                              \
  X(GM_CARD, ClientToServer, NDGMCard, NotSent, Read)                                       \
  X(SWITCH_SERVER_READY, ServerToClient, NotSent, NDSwitchServerReady, Read)                \
  X(SWITCH_SERVER, ClientToServer, NDSwitchServer, NotSent, Read)                           \
  X(SYSTEM_NOTICE, ServerToClient, NotSent, NDSystemNotice, Read)

// X(code, record): a second record the client may send under an op code.
#define G_OPCODE_ALTERNATE_REQUESTS(X) X(CHAT_MESSAGE, NDChatReponse)

// Declares the two body types of a row without defining them, so this header need not include the
// message headers. Repeating a declaration is legal, which the list relies on: NDLogin stands in
// the rows of LOGIN_AUTH, LOGIN and LOGIN_RESULT, and the tags are declared again in many rows.
// The names are pasted after the word struct at global scope, so a body column must hold the plain
// name of a global struct; a qualified name, a template or an alias would not compile. The other
// three columns are ignored here.
#define G_OPCODE_DECLARE_RECORDS(code, flow, request, reply, read) \
  struct request;                                                  \
  struct reply;
// For CHAT_MESSAGE this yields declarations of NDChat and NDChatReponse; for LOAD_FIELD it
// declares NDLoadField twice. It must run before OpCodeBody is specialised, because the aliases
// there need names that are already known. The types stay incomplete until the header that defines
// them is included, which is enough for aliases and type comparisons but not for creating a
// record. The alternative list gets its own pass below, so that a record named there alone would
// be declared as well.
G_OPCODE_BODIES(G_OPCODE_DECLARE_RECORDS)
#undef G_OPCODE_DECLARE_RECORDS
#define G_OPCODE_DECLARE_RECORD(code, record) struct record;
G_OPCODE_ALTERNATE_REQUESTS(G_OPCODE_DECLARE_RECORD)
#undef G_OPCODE_DECLARE_RECORD

// The record the client may send instead of OpCodeBody<C>::Request (NotSent: none).
template <OperationCode C>
struct OpCodeRequestAlternative {
  using type = NotSent;
};
// Overrides the NotSent default of the primary template for one code. Since a template can be
// specialised just once for the same value, a code may appear at most once in the alternative
// list, which limits a request to two possible records. A second entry for the same code stops
// compilation as a redefinition rather than silently replacing the first.
#define G_OPCODE_ALTERNATIVE(code, record)               \
  template <>                                            \
  struct OpCodeRequestAlternative<OperationCode::code> { \
    using type = record;                                 \
  };
// Has to stay ahead of the OpCodeBody specialisations, which read the type member at once;
// specialising the template after such a use is an error. The list gives CHAT_MESSAGE the
// alternative NDChatReponse, so IsRequestBodyOf is true for that code with NDChat and with
// NDChatReponse. LOGIN has no entry and keeps NotSent, which the test refuses before it compares
// anything.
G_OPCODE_ALTERNATE_REQUESTS(G_OPCODE_ALTERNATIVE)
#undef G_OPCODE_ALTERNATIVE

// The bodies of op code C; defined for every named op code.
template <OperationCode C>
struct OpCodeBody;
// Gives the last column of the list its value: G_OPCODE_BODY pastes the word behind this prefix,
// so Read becomes G_OPCODE_READ_Read and then true. Any spelling other than Read or Unread forms
// an undeclared name and fails to compile, which catches a mistyped column. Rows without a reply
// also say Read, as LOGIN does, because the column must hold one of the two words; there the value
// tells nothing.
#define G_OPCODE_READ_Read true
// Marks a reply whose content the client does not use. The row still names the record, so the
// layout of the message stays known: CARD_SELL is Unread, yet its Reply is NDCardSell and its
// table row carries a record pointer.
#define G_OPCODE_READ_Unread false
// Turns one row into a full specialisation whose members are compile-time facts. Flow is copied
// from its column and not checked against the bodies, so a new row must keep the two in step as
// the list does: ClientToServer goes with a NotSent reply, ServerToClient with a NotSent request,
// NotUsed with NotSent on both sides, and Both with neither side NotSent. MakeRow() in the source
// file reads these same members by name, so renaming or removing one means changing it there too.
#define G_OPCODE_BODY(code, flow, request, reply, read)                             \
  template <>                                                                       \
  struct OpCodeBody<OperationCode::code> {                                          \
    static constexpr MessageFlow Flow = MessageFlow::flow;                          \
    using Request = request;                                                        \
    using RequestAlternative = OpCodeRequestAlternative<OperationCode::code>::type; \
    using Reply = reply;                                                            \
    static constexpr bool ReplyRead = G_OPCODE_READ_##read;                         \
  };
// For PLAYER_CREATE this gives Flow Both, Request NDPlayerCreate, RequestAlternative NotSent,
// Reply PlayerDispData and ReplyRead true. The primary template is declared but not defined, so
// using a code that has no row is a compile error, also inside IsRequestBodyOf and IsReplyBodyOf,
// where one might expect false. Listing a code twice is a redefinition error. Neither check looks
// at the order of the rows, on which the run-time search depends.
G_OPCODE_BODIES(G_OPCODE_BODY)
#undef G_OPCODE_BODY

// True when T is a body the client may send under C (a record, or NoBody).
template <OperationCode C, class T>
inline constexpr bool IsRequestBodyOf =
    !std::is_same_v<T, NotSent> && (std::is_same_v<T, typename OpCodeBody<C>::Request> ||
                                    std::is_same_v<T, typename OpCodeBody<C>::RequestAlternative>);

// True when T is the body the server sends under C (a record, or NoBody).
template <OperationCode C, class T>
inline constexpr bool IsReplyBodyOf = !std::is_same_v<T, NotSent> && std::is_same_v<T, typename OpCodeBody<C>::Reply>;

// The same at run time.
struct OpCodeBodyRow {
  // Run-time counterpart of the two tag types, with Record for any other body type; FormOf() in
  // the source file does the mapping. It is needed beside the record pointers because a null
  // pointer alone cannot tell a bare header from no message. The enumeration is scoped, so
  // Form::NotSent and the struct NotSent can share a name without clashing, but inside the table
  // code the two must not be mixed up: one is a value, the other a type.
  enum class Form : uint8_t { NotSent, NoBody, Record };

  // Key of the table: FindOpCodeBody() searches on it, and no two rows share it. MakeRow() fills
  // the row by position, so the order of the members from here down is part of the contract;
  // moving, adding or removing one requires the same change in the initialiser there.
  OperationCode Code;
  // Says which of the two sides can occur under this code. Both means that messages go each way,
  // not that one is the answer to the other, since the server may also send on its own account.
  // With NotUsed, as for NPC_GOSSIP, both forms below are NotSent and the record pointers are
  // null, although the code has a row and is found by the search.
  MessageFlow Flow;
  // Check this before following RequestRecord. INVEN_INFO has NoBody here, so the client sends a
  // header alone, and REWARD_INFO has NotSent, so it sends nothing; the pointer is null for both.
  // It describes the main request, and the alternative has no form of its own.
  Form Request;
  // Null when the form is NotSent or NoBody. The table object belongs to the codec, which hands
  // out a reference to it, so the row just borrows it and must not delete it. For CHAT_MESSAGE
  // this is the table of NDChat, the main request; code that accepts whatever a client may send
  // has to consider the next pointer as well.
  const protojson::RecordType* RequestRecord;             // when Request is Record
  // Set for CHAT_MESSAGE, where it describes NDChatReponse, and null in the other rows. An
  // alternative of NoBody would also come out as null and look like no alternative, so the second
  // list should name real records. This pointer has the same type as the one before it, so
  // swapping the two in MakeRow() would still compile and quietly exchange the meanings.
  const protojson::RecordType* RequestAlternativeRecord;  // the second record the client may send, or nullptr
  // Set independently of Request, and the two often differ. CARD_RECALL is asked for with a bare
  // header and answered with a record, so this is Record; STAGE_ENTRY_READY is the reverse,
  // sending NDStageEntryInfo and getting NoBody. With NoBody a frame does arrive, so a handler is
  // still needed, but there is no body to decode.
  Form Reply;
  // Null unless Reply is Record, and borrowed from the codec like the request tables. Do not
  // assume it equals the request record: STORE_ITEM_SWAP_AMOUNT sends NDStoreItemSwapAmount but is
  // answered with NDStoreItemSwap. It is also set when ReplyRead is false.
  const protojson::RecordType* ReplyRecord;  // when Reply is Record
  // Meaningful just when Reply is Record, so test that first. It is true for LOGIN, which gets no
  // reply under its own code, and for GAME_START, whose frame has no body. False, as for
  // CARD_PROTECT, means the reply has a record but the client does not take its values from it, so
  // a change that starts using such a body must also turn the column to Read.
  bool ReplyRead;
};

// Every row, ascending by op code.
std::span<const OpCodeBodyRow> OpCodeBodyRows();
// The row of `code`; nullptr for a value without a name.
const OpCodeBodyRow* FindOpCodeBody(OperationCode code);
