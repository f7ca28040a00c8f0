// The client's handler table checked against the protocol's op codes: every
// handler class is bound to a named op code, one handler per op code (the one
// op code that two classes declare keeps the update handler), each class ends
// the wait of the request the protocol pairs it with, every message is bound
// to its class, and the table's totals are the protocol's.

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <typeinfo>

#include <gmock/gmock.h>

#include "net/KavraEngine.h"
#include "handlers/KavraHandlerCatalog.h"
#include "net/KavraHandlerList.h"
#include "net/protocol/OperationCode.h"
#include "core/GLog.h"
#include "support/EngineTest.h"

namespace {

using Op = OperationCode;

// Compares three descriptions of the same bindings: the attributes that the handler classes
// declare, the tables written out here, and the table that the engine builds. Handlers are
// identified by their demangled class name, which links a live object to a row of text. The first
// test reads the attributes straight from a fresh handler list, so a wrong declaration shows
// there; the other two read the engine's table, so a mistake in registering shows there. A new
// handler therefore needs its row, its wait rule and the changed totals together.
std::string ClassName(const KavraHandler& handler) {
  int status = 0;
  // With a null buffer the function allocates the result with malloc, and the caller owns it.
  // typeid on a reference to a polymorphic object gives the dynamic type, so the name is that of
  // the concrete handler and not of KavraHandler.
  char* name = abi::__cxa_demangle(typeid(handler).name(), nullptr, nullptr, &status);
  // The text is copied before the buffer is freed. If demangling fails, the raw type name is used,
  // which the prefix check in the first test then rejects.
  std::string out = status == 0 && name ? name : typeid(handler).name();
  // Freeing null is allowed, so the failed case needs no branch.
  std::free(name);
  return out;
}

// The replies that end the wait of a request with their own op code.
bool EndsItsOwnWait(int32_t op) {
  // Both ends of a pair are included, so a single code is written twice, as in {451, 451}.
  // Neighbouring pairs must not be merged across a gap: 1152 lies between {1150, 1151} and {1153,
  // 1153} and does not end its own wait.
  const std::pair<int32_t, int32_t> ranges[] = {
      {102, 107}, {119, 121}, {151, 153}, {451, 451}, {513, 514}, {517, 517}, {519, 521}, {523, 524}, {527, 530},
      {610, 610}, {612, 612}, {614, 614}, {619, 619}, {622, 623}, {631, 631}, {633, 634}, {920, 926},
      {928, 938}, {940, 940}, {950, 953}, {955, 969}, {983, 992}, {1000, 1000}, {1003, 1005}, {1030, 1031},
      {1033, 1033}, {1037, 1050}, {1130, 1134}, {1150, 1151}, {1153, 1153}, {1160, 1160}, {1163, 1163}};
  // For 105 the first pair matches, since 102 <= 105 <= 107, and the result is true. For 108 no
  // pair matches, as the next one starts at 119, and the result is false.
  return std::any_of(std::begin(ranges), std::end(ranges), [op](auto r) { return op >= r.first && op <= r.second; });
}

// The classes that end the wait of another request.
const std::map<std::string, Op>& OtherWaits() {
  // The map is static and returned by reference, because the caller compares an iterator from one
  // call with end() from another; a map built anew on each call would make that comparison
  // invalid. The key is the class name and not the op code, since UPDATE_OBJECT is shared by two
  // classes of which one, Handler_GuildCreate, ends another request's wait.
  static const std::map<std::string, Op> waits = {{"Handler_LoginResult", Op::LOGIN},
                                                  {"Handler_GuildCreate", Op::GUILD_CREATE},
                                                  {"Handler_CommonEntryUpdate", Op::STAGE_ENTRY_READY},
                                                  {"Handler_GameGiveUp", Op::GAME_RESULT},
                                                  {"Handler_LoadField", Op::LEAVE_BATTLE_FIELD},
                                                  {"Handler_CardDeckList", Op::CARD_LIST}};
  return waits;
}

// One expected binding, looked up by op and checked by name. Handler_GuildCreate has no row,
// because the engine's table keeps Handler_UpdateObject for the op code they share.
struct Row {
  // Must equal the demangled name, including any enclosing class: a handler nested in
  // Handler_GuildQuery is written as Handler_GuildQuery::Handler_GuildJoin, and the short name
  // alone would not match.
  const char* className;
  Op op;
};

// Every handled message and the class bound to it.
const Row kRows[] = {
    {"Handler_Test", Op::Test},
    {"Handler_CurrencyLog", Op::CURRENCY_LOG},
    {"Handler_GameExit", Op::GAME_EXIT},
    {"Handler_GameLogout", Op::GAME_LOGOUT},
    {"Handler_LoginResult", Op::LOGIN_RESULT},
    {"Handler_PlayerList", Op::PLAYER_LIST},
    {"Handler_PlayerSelect", Op::PLAYER_SELECT},
    {"Handler_PlayerCreate", Op::PLAYER_CREATE},
    {"Handler_PlayerDelete", Op::PLAYER_DELETE},
    {"Handler_PlayerDeleteCancen", Op::PLAYER_DELETE_CANCEL},
    {"Handler_PlayerAddSlot", Op::PLAYER_ADD_SLOT},
    {"Handler_LoadField", Op::LOAD_FIELD},
    {"Handler_KnockBack", Op::UNIT_KNOCKBACK},
    {"Handler_KnockDown", Op::UNIT_KNOCKDOWN},
    {"Handler_Rush", Op::UNIT_RUSH},
    {"Handler_Teleport", Op::UNIT_TELEPORT},
    {"Handler_UnitFlags", Op::UNIT_FLAGS},
    {"Handler_Pull", Op::UNIT_PULL},
    {"Handler_FallDown", Op::UNIT_FALLDOWN},
    {"Handler_UnitRevival", Op::UNIT_REVIVAL},
    {"Handler_PlayerDetail", Op::PLAYER_DETAIL},
    {"Handler_PlayerVp", Op::PLAYER_VP},
    {"Handler_SpellCast", Op::SPELL_CAST},
    {"Handler_SpellFire", Op::SPELL_FIRE},
    {"Handler_SpellCancle", Op::SPELL_CANCEL},
    {"Handler_Damage", Op::SPELL_DAMAGE},
    {"Handler_Heal", Op::SPELL_HEAL},
    {"Handler_SpellChannelStart", Op::SPELL_CHANNEL_START},
    {"Handler_SpellChannelUpdate", Op::SPELL_CHANNEL_UPDATE},
    {"Handler_MoveTo", Op::MOVE_TO_LOCATION},
    {"Handler_MoveStrafe", Op::MOVE_STRAFE},
    {"Handler_MoveStop", Op::MOVE_STOP},
    {"Handler_MoveStick", Op::MOVE_STICK},
    {"Handler_MoveAuto", Op::MOVE_AUTO},
    {"Handler_MoveAutoResume", Op::MOVE_AUTO_RESUME},
    {"Handler_CreateObject", Op::CREATE_OBJECT},
    {"Handler_UpdateObject", Op::UPDATE_OBJECT},
    {"Handler_RemoveObject", Op::REMOVE_OBJECT},
    {"Handler_DestroyObject", Op::DESTROY_OBJECT},
    {"Handler_BattleFieldMonster", Op::BATTLE_FIELD_MONSTER},
    {"Handler_AuraAdd", Op::AURA_ADD},
    {"Handler_AuraRemove", Op::AURA_REMOVE},
    {"Handler_AuraAll", Op::AURA_ALL},
    {"Handler_AuraLink", Op::AURA_LINK},
    {"Handler_AuraLinkEnd", Op::AURA_LINK_END},
    {"Handler_CardAddToHands", Op::CARD_ADD_TO_HANDS},
    {"Handler_CardUse", Op::CARD_USE},
    {"Handler_CardUseControl", Op::CARD_USE_CONTROL},
    {"Handler_CardFullHand", Op::CARD_FULL_HAND},
    {"Handler_CardChase", Op::CARD_CHASE_SHOW},
    {"Handler_CardQuickReturn", Op::CARD_QUICK_RETURN},
    {"Handler_CardIgnoreMp", Op::CARD_IGNORE_MP},
    {"Handler_CardReCall", Op::CARD_RECALL},
    {"Handler_CardMpMod", Op::CARD_MPMODIFIER},
    {"Handler_CardBlock", Op::CARD_BLOCKMODIFIER},
    {"Handler_CardShuffle", Op::CARD_SHUFFLE},
    {"Handler_CardDeckList", Op::CARD_DECK_LIST},
    {"Handler_CardDeckUpdate", Op::CARD_DECK_UPDATE},
    {"Handler_CardChangeDefault", Op::CARD_DECK_CHANGE_DEFAULT},
    {"Handler_CardClearInDecks", Op::CARD_DECK_CLEAR_CARD},
    {"Handler_CardUpgrade", Op::CARD_UPGRADE},
    {"Handler_CardProtect", Op::CARD_PROTECT},
    {"Handler_CardExtractHolyStone", Op::CARD_EXTRACT_HOLY},
    {"Handler_CardExtractDarkStone", Op::CARD_EXTRACT_DARK},
    {"Handler_CardSell", Op::CARD_SELL},
    {"Handler_CardAdd", Op::CARD_ADD},
    {"Handler_CardDestroy", Op::CARD_DESTROY},
    {"Handler_CardAwake", Op::CARD_AWAKEN},
    {"Handler_CardSynthesis", Op::CARD_SYNTHESIS},
    {"Handler_CardInvenExtension", Op::CARD_INVEN_EXTENSION},
    {"Handler_CardGenerate", Op::CARD_GENERATE},
    {"Handler_PhaseStart", Op::PHASE_START},
    {"Handler_PhaseNext", Op::PHASE_NEXT},
    {"Handler_PhaseEnd", Op::PHASE_END},
    {"Handler_PhaseCamera", Op::PHASE_CAMERA},
    {"Handler_PhaseStartSequence", Op::PHASE_START_SEQUENCE},
    {"Handler_LeaveBattleField", Op::LEAVE_BATTLE_FIELD},
    {"Handler_CommonEntryReady", Op::STAGE_ENTRY_READY},
    {"Handler_CommonEntryUpdate", Op::STAGE_ENTRY_UPDATE},
    {"Handler_CommonEntryStart", Op::STAGE_ENTRY_START},
    {"Handler_CommonEntryCancel", Op::STAGE_ENTRY_CANCEL},
    {"Handler_CommonEntryJoinRequest", Op::STAGE_JOIN_REQUEST},
    {"Handler_CommonEntryJoinAccept", Op::STAGE_JOIN_ACCEPT},
    {"Handler_CommonEntryJoinCancel", Op::STAGE_JOIN_CANCEL},
    {"Handler_StageLog", Op::STAGE_LOG_INFO},
    {"Handler_StageLogUpdate", Op::SATGE_LOG_UPDATE},
    {"Handler_ModeTrainStart", Op::STAGE_MODE_TRAIN},
    {"Handler_ModePveInfo", Op::STAGE_MODE_ARENA},
    {"Handler_ModePvePrepare", Op::STAGE_MODE_ARENA_PREPARE},
    {"Handler_ModeTrainResult", Op::STAGE_TRAIN_RESULT},
    {"Handler_ModeRaidResult", Op::STAGE_RAID_RESULT},
    {"Handler_ModePVPResult", Op::STAGE_PVP_RESULT},
    {"Handler_ModePveResult", Op::STAGE_ARENA_RESULT},
    {"Handler_ModeWeekDay", Op::STAGE_MODE_WEEKDAY},
    {"Handler_ModeWeekDayResult", Op::STAGE_MODE_WEEKDAY_RESULT},
    {"Handler_RaidInfo", Op::STAGE_RAID_INFO},
    {"Handler_ItemUseConsume", Op::USE_ITEM_CONSUME},
    {"Handler_ItemUseBuff", Op::USE_ITEM_BUFF},
    {"Handler_StoreInfo", Op::STORE_INFO},
    {"Handler_StoreItemSwap", Op::STORE_ITEM_SWAP},
    {"Handler_StoreItemSwapAmount", Op::STORE_ITEM_SWAP_AMOUNT},
    {"Handler_StoreAddSlot", Op::STORE_ADD_SLOT},
    {"Handler_GameStart", Op::GAME_START},
    {"Handler_GameFail", Op::GAME_FAIL},
    {"Handler_GameResult", Op::GAME_RESULT},
    {"Handler_GameGiveUp", Op::GAME_GIVEUP},
    {"Handler_GameDeckShow", Op::GAME_DECK_SHOW},
    {"Handler_GameDeckChoice", Op::GAME_DECK_CHOICE},
    {"Handler_GameCardList", Op::GAME_CARD_LIST},
    {"Handler_GameSelectTarget", Op::GAME_SELECT_TARGET},
    {"Handler_GroupInvite", Op::GROUP_INVITE},
    {"Handler_GroupInviteAccept", Op::GROUP_INVITE_ACCEPT},
    {"Handler_GroupInviteDecline", Op::GROUP_INVITE_DECLINE},
    {"Handler_GroupInviteCancel", Op::GROUP_INVITE_CANCEL},
    {"Handler_GroupUpdate", Op::GROUP_UPDATE},
    {"Handler_GroupDestroy", Op::GROUP_DESTROY},
    {"Handler_GroupKick", Op::GROUP_MEMBER_KICK},
    {"Handler_GroupMemberStat", Op::GROUP_MEMBER_STAT},
    {"Handler_GroupMemberFullStats", Op::GROUP_MEMBER_FULL_STATS},
    {"Handler_GroupMemberInfo", Op::GROUP_MEMBER_INFO},
    {"Handler_Chat", Op::CHAT_MESSAGE},
    {"Handler_ChatContent", Op::CHAT_MESSAGE_CONTENT},
    {"Handler_QuestListRecv", Op::QUEST_LIST},
    {"Handler_QuestAccept", Op::QUEST_ACCEPT},
    {"Handler_QuestReward", Op::QUEST_REWARD},
    {"Handler_QuestUpdate", Op::QUEST_UPDATE},
    {"Handler_QuestRemove", Op::QUEST_REMOVE},
    {"Handler_ItemInvenSwap", Op::ITEM_SWAP_INV},
    {"Handler_EquipItem", Op::ITEM_EQUIP},
    {"Handler_ItemUnEquip", Op::ITEM_UNEQUIP},
    {"Handler_ItemUnEquipAll", Op::ITEM_UNEQUIPALL},
    {"Handler_ItemEquipSet", Op::ITEM_CHANGE_EQUIP_SET},
    {"Handler_ItemUpgradeLevel1", Op::ITEM_UPGRADE_LEVEL_1},
    {"Handler_UpgradeItemLevel2", Op::ITEM_UPGRADE_LEVEL_2},
    {"Handler_ItemAddSocket", Op::ITEM_ADD_SOCKET},
    {"Handler_ItemExtract", Op::ITEM_EXTRACT},
    {"Handler_ItemProtect", Op::ITEM_PROTECT},
    {"Handler_ItemChangeSchool", Op::ITEM_CHANGE_SCHOOL},
    {"Handler_ItemAddStone", Op::ITEM_ADD_STONE},
    {"Handler_ItemStoneSwap", Op::ITEM_STONE_SWAP},
    {"Handler_ItemRemoveStone", Op::ITEM_REMOVE_STONE},
    {"Handler_ItemUpgradeStone", Op::ITEM_UPGRADE_STONE},
    {"Handler_ItemSell", Op::ITEM_SELL},
    {"Handler_ItemRandomBox", Op::ITEM_RANDOMBOX},
    {"Handler_CardRandomBox", Op::CARD_RANDOMBOX},
    {"Handler_InvenInfo", Op::INVEN_INFO},
    {"Handler_InvenAddSlot", Op::INVEN_ADD_SLOT},
    {"Handler_Mail", Op::MAIL_LIST},
    {"Handler_MailDelete", Op::MAIL_DELETE},
    {"Handler_MailTakeItem", Op::MAIL_TAKE_ITEM},
    {"Handler_MailMarkRead", Op::MAIL_MARK_READ},
    {"Handler_MailSend", Op::MAIL_SEND},
    {"Handler_MailSendGuildMember", Op::MAIL_SEND_GUILDMEMEBER},
    {"Handler_MailExistPlayer", Op::MAIL_EXIST_PLAYER},
    {"Handler_Msn", Op::MSN_LIST},
    {"Handler_MsnDeleteFriend", Op::MSN_DELETE},
    {"Handler_MsnFind", Op::MSN_FIND},
    {"Handler_MsnReadyToAccept", Op::MSN_READY_TO_ACCEPT},
    {"Handler_MsnReadyToRequest", Op::MSN_READY_TO_REQUEST},
    {"Handler_MsnSuggest", Op::MSN_SUGGEST},
    {"Handler_MsnSendMedal", Op::MSN_GIVE_MEDAL},
    {"Handler_MsnRecvMedal", Op::MSN_TAKE_MEDAL},
    {"Handler_MsnRequestFriend", Op::MSN_REQUEST},
    {"Handler_MsnAcceptAddFriend", Op::MSN_ACCEPT},
    {"Handler_MsnRejectAddFriend", Op::MSN_DECLINE},
    {"Handler_MsnCancelRequestFriend", Op::MSN_CANCEL},
    {"Handler_OpenfieldReward", Op::REWARD_INFO},
    {"Handler_OpenfieldRewardUpdate", Op::REWARD_UPDATE},
    {"Handler_RewardTakeItem", Op::REWARD_TAKE_ITEM},
    {"Handler_RewardArena", Op::REWARD_ARENA},
    {"Handler_RewardArenaRise", Op::REWARD_ARENA_RISE},
    {"Handler_RewardBP", Op::REWARD_COMBAT},
    {"Handler_RewardBPRise", Op::REWARD_COMBAT_RISE},
    {"Handler_RewardTrain", Op::REWARD_TRAIN},
    {"Handler_RewardTrainRise", Op::REWARD_TRAIN_RISE},
    {"Handler_RewardFame", Op::REWARD_FAME},
    {"Handler_RewardFameRise", Op::REWARD_FAME_RISE},
    {"Handler_RewardRaid", Op::REWARD_RAID},
    {"Handler_RewardRaidRise", Op::REWARD_RAID_RISE},
    {"Handler_PvpRequest", Op::PVP_REQUEST},
    {"Handler_PvpRequestAccept", Op::PVP_REQUEST_ACCEPT},
    {"Handler_PvpRequestDecline", Op::PVP_REQUEST_DECLINE},
    {"Handler_PvpSocialSuggest", Op::PVP_SOCIAL_SUGGEST},
    {"Handler_PvpSocialFriend", Op::PVP_SOCIAL_FRIEND},
    {"Handler_PvpSocialSearch", Op::PVP_SOCIAL_SEARCH},
    {"Handler_Guild", Op::GUILD_INFO},
    {"Handler_GuildQuery::Handler_GuildModInfo", Op::GUILD_MOD_INFO},
    {"Handler_GuildFind", Op::GUILD_FIND},
    {"Handler_GuildQuery", Op::GUILD_QUERY},
    {"Handler_GuildDisband", Op::GUILD_DISBAND},
    {"Handler_GuildQuery::Handler_GuildJoinAccept", Op::GUILD_ACCEPT},
    {"Handler_GuildQuery::Handler_GuildJoinReject", Op::GUILD_REJECT},
    {"Handler_GuildQuery::Handler_GuildJoin", Op::GUILD_JOIN},
    {"Handler_GuildQuery::Handler_GuildJoinList", Op::GUILD_JOIN_LIST},
    {"Handler_GuildQuery::Handler_GuildLeave", Op::GUILD_LEAVE},
    {"Handler_GuildQuery::Handler_GuildRemove", Op::GUILD_REMOVE},
    {"Handler_GuildQuery::Handler_GuildLeaderChange", Op::GUILD_LEADER},
    {"Handler_GuildQuery::Handler_GuildLevelUp", Op::GUILD_LEVELUP},
    {"Handler_GuildQuery::Handler_GuildAssignManager", Op::GUILD_ASSIGN_MANAGER},
    {"Handler_GuildQuery::Handler_GuildReleaseManager", Op::GUILD_RELEASE_MANAGER},
    {"Handler_GuildQuery::Handler_GuildAttendanceReward", Op::GUILD_REWARD},
    {"Handler_GuildQuery::Handler_GuildAttendance", Op::GUILD_ATTENDANCE},
    {"Handler_GuildQuery::Handler_GuildSkillUp", Op::GUILD_SKILL_UP},
    {"Handler_MissionList", Op::MISSION_LIST},
    {"Handler_MissionReward", Op::MISSION_REWARD},
    {"Handler_MissionUpdate", Op::MISSION_UPDATE},
    {"Handler_RankArena", Op::RANK_ARENA},
    {"Handler_RankBP", Op::RANK_COMBAT},
    {"Handler_RankTrain", Op::RANK_TRAIN},
    {"Handler_RankRaid", Op::RANK_RAID},
    {"Handler_RankFame", Op::RANK_FAME},
    {"Handler_NpcShopInfo", Op::NPC_SHOP_INFO},
    {"Handler_NpcShopBuy", Op::NPC_SHOP_BUY},
    {"Handler_ShopBuy", Op::SHOP_BUY},
    {"Handler_MemberShip", Op::MEMBERSHIP_BENEFIT},
    {"Handler_AttendanceInfo", Op::ATTEND_INFO},
    {"Handler_MilitaryRank", Op::MILITARY_GROW},
    {"Handler_SwitchServerReady", Op::SWITCH_SERVER_READY},
    {"Handler_SystemNotice", Op::SYSTEM_NOTICE},
};

// Op codes of the handled ranges that no class declares.
const Op kUnhandled[] = {Op::GROUP_LEAVE,      Op::GROUP_LEADER,       Op::GROUP_LEADER_CHANGE, Op::MAIL_RESULT,
                         Op::GUILD_MEMBER_INFO, Op::GUILD_QUERY_MEMBER, Op::SHOP_INFO,           Op::BLESS_INFO};

class HandlerBindingTest : public testsupport::EngineTest {
 protected:
  // Logging is switched on before a test asks for the engine, because the second test counts a
  // line that is written while handlers are registered; enabled later, the log would miss it.
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    if (GLog* log = GLog::Get()) log->AddType(eGLog::Network);
  }
};

// Reads the classes without the engine, so two classes on one op code are both still visible here.
TEST_F(HandlerBindingTest, EveryClassIsBoundToANamedOpCodeAndEndsTheWaitItsProtocolPairsItWith) {
  const auto handlers = CreateKavraHandlers();
  std::set<std::string> names;
  // Keeps the names of the classes for each op code, so that sharing can be judged once the whole
  // list has been read.
  std::map<int32_t, std::vector<std::string>> byOp;
  for (const auto& h : handlers) {
    const std::string name = ClassName(*h);
    const TCPCommandAttribute attr = h->GetTCPCommandAttribute();
    SCOPED_TRACE(name);
    // insert() returns false in second when the name is already there, which catches a class that
    // was put in the list twice.
    EXPECT_TRUE(names.insert(name).second) << "listed twice";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // match gives 0 and anything else gives npos. A raw name such as 12Handler_Test fails too, so
    // a failed demangling does not go unnoticed.
    EXPECT_EQ(name.rfind("Handler_", 0), 0u);
    // A code without an enumerator has an empty name; the number is printed because there is no
    // name to show.
    EXPECT_FALSE(EnumName(attr.Opcode).empty()) << static_cast<int32_t>(attr.Opcode);
    byOp[static_cast<int32_t>(attr.Opcode)].push_back(name);

    // The exceptions are looked up first, since their reply's op code differs from the request it
    // ends. Handler_LoginResult, for example, is bound to LOGIN_RESULT but must name LOGIN as the
    // request.
    const auto other = OtherWaits().find(name);
    if (other != OtherWaits().end()) {
      EXPECT_TRUE(attr.IsWait);
      EXPECT_EQ(attr.WaitSendOpCode, other->second);
    } else {
      // The flag must agree with the ranges in both directions, so a class that waits without
      // being listed fails just as one that is listed and does not wait.
      EXPECT_EQ(attr.IsWait, EndsItsOwnWait(static_cast<int32_t>(attr.Opcode)));
      // A waiting class names its own op code as the request; one that does not wait must leave
      // the request at None, so a leftover request code is also caught.
      EXPECT_EQ(attr.WaitSendOpCode, attr.IsWait ? attr.Opcode : Op::None);
    }
  }
  // Runs after the first loop, as the number of classes on a code is known only when every handler
  // has been read.
  for (const auto& [op, classes] : byOp) {
    // The one code that may have two classes. The limit is an upper bound, so this test also
    // accepts a single class; the exact number is fixed by the totals in the last test.
    if (op == static_cast<int32_t>(Op::UPDATE_OBJECT)) {
      EXPECT_LE(classes.size(), 2u);
      continue;
    }
    EXPECT_EQ(classes.size(), 1u) << ToString(static_cast<Op>(op));
  }
  // These codes must stay without a class. Whoever adds a handler for one of them has to move it
  // from this list to the rows.
  for (Op op : kUnhandled) EXPECT_FALSE(byOp.contains(static_cast<int32_t>(op))) << ToString(op);
}

// Looks at the result of registering, where one class per op code remains, and at the wait rules,
// which are kept apart from the handlers.
TEST_F(HandlerBindingTest, TheEnginesTableBindsEachMessageToItsClass) {
  // Cleared before Get(), so that the engine is asked for with no other handler source set.
  KavraEngine::HandlerSource = nullptr;
  KavraEngine* engine = KavraEngine::Get();
  const KavraHandlerList& table = *engine->HandlerDispatcher;
  // The guild creation's class declares the update's op code too: it is left
  // out once, and a guild creation still waits for the update.
  size_t repeated = 0;
  // The comparison yields a bool that adds 1 for each matching line. The total must be exactly 1:
  // 0 would mean that the clash went unreported, and 2 that the class was registered again.
  for (const auto& line : m_console->lines())
    repeated += line.text.find("Already Protocol:UPDATE_OBJECT was registered.") != std::string::npos;
  EXPECT_EQ(repeated, 1u);
  // The arguments are the request and then the reply. The class left out as a handler still
  // contributes its wait rule, without which nothing would end the wait of a guild creation.
  EXPECT_TRUE(table.IsWaitProtocol(Op::GUILD_CREATE, Op::UPDATE_OBJECT));
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.className);
    KavraHandler* bound = table.Find(row.op);
    // Stops the test on a missing handler, because the next check dereferences the pointer.
    ASSERT_NE(bound, nullptr);
    // For the UPDATE_OBJECT row this also settles which of the two classes won: the bound one has
    // to be Handler_UpdateObject.
    EXPECT_EQ(ClassName(*bound), row.className);
  }
  // The set merges the shared op code, so its size is the number of distinct codes. Together with
  // the rows above, equal sizes mean that no declared code was lost and no extra one was added.
  std::set<Op> declared;
  for (const auto& h : CreateKavraHandlers()) declared.insert(h->GetTCPCommandAttribute().Opcode);
  EXPECT_EQ(table.Handlers.size(), declared.size());
  // The direct login waits for its result; the web-login key's login shows no indicator.
  EXPECT_TRUE(table.IsWaitProtocol(Op::LOGIN, Op::LOGIN_RESULT));
  // GetRecvOpCodes is asked by request and gives null when no reply is registered to end that
  // request's wait.
  EXPECT_EQ(table.GetRecvOpCodes(Op::LOGIN_AUTH), nullptr);
  EXPECT_TRUE(table.IsWaitProtocol(Op::PLAYER_SELECT, Op::PLAYER_SELECT));
  // The field's load ends the wait of LEAVE_BATTLE_FIELD, but is not itself a request that is
  // waited on, so looking it up as a request finds nothing.
  EXPECT_EQ(table.GetRecvOpCodes(Op::LOAD_FIELD), nullptr);
}

// The whole protocol's table: 220 classes on 219 op codes (the update's op
// code is declared twice), 119 classes ending a wait, 117 requests waited on;
// either of two replies ends the stage entry's ready request (the ready reply
// or the entry's update) and the leave of the battle field (its refusal or
// the field's load).
TEST_F(HandlerBindingTest, TheTableHoldsEveryClassOfTheProtocolAndItsWaitRules) {
  KavraEngine::HandlerSource = nullptr;
  const KavraHandlerList& table = *KavraEngine::Get()->HandlerDispatcher;
  // The two sizes differ by the class that was left out: HandlerCount() still includes it, while
  // Handlers has one entry per op code.
  EXPECT_EQ(table.HandlerCount(), 220u);
  EXPECT_EQ(table.Handlers.size(), 219u);
  size_t waiting = 0;
  // Counted from a fresh list and not from the table, so the number of waiting classes is checked
  // independently of how the engine stored them.
  for (const auto& h : CreateKavraHandlers()) waiting += h->GetTCPCommandAttribute().IsWait;
  EXPECT_EQ(waiting, 119u);
  // The totals fit together: 115 requests with one reply and 2 with two replies give 115 + 4 = 119
  // waiting classes. A new waiting class raises the first total, and this one only if its request
  // was not waited on before.
  EXPECT_EQ(table.WaitProtocol.size(), 117u);
  // Keys are plain integers and are cast back to name the request in a failure. The replies of the
  // two special requests are compared without regard to order, so the order of registration may
  // change freely.
  for (const auto& [request, replies] : table.WaitProtocol) {
    SCOPED_TRACE(ToString(static_cast<Op>(request)));
    if (request == static_cast<int32_t>(Op::STAGE_ENTRY_READY))
      EXPECT_THAT(replies, ::testing::UnorderedElementsAre(Op::STAGE_ENTRY_READY, Op::STAGE_ENTRY_UPDATE));
    else if (request == static_cast<int32_t>(Op::LEAVE_BATTLE_FIELD))
      EXPECT_THAT(replies, ::testing::UnorderedElementsAre(Op::LEAVE_BATTLE_FIELD, Op::LOAD_FIELD));
    else
      EXPECT_EQ(replies.size(), 1u);
  }
}

}  // namespace
