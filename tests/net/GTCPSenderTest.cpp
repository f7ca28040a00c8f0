// The request senders: every sender's op code and body, byte for byte as the
// stand-in server receives them, and the senders that decide more than filling
// a record.

#include "net/GTCPSender.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <functional>
#include <vector>

#include "NetTest.h"
#include "engine/GameObject.h"
#include "net/KavraEngine.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/RankType.h"
#include "player/items/GItemMgr.h"
#include "stage/entry/GArenaMgr.h"
#include "support/SimulatedServerCapture.h"

using testsupport::ServerFrame;
using testsupport::StandInGameServer;

namespace {

using Op = OperationCode;

// Written in the expected bodies as 17392901760904855553. A sender that passed the id through a
// signed 64-bit type would print -1053842312804696063 instead, so the cases using it catch a lost
// unsigned type.
constexpr uint64_t kMonster = 0xF160000000000001;  // above the signed 64-bit range
// Appears as 17509995355511455746 in the bodies. Both ids live at namespace scope, which lets the
// captureless lambdas of the table use them.
constexpr uint64_t kPlayer = 0xF300000100000002;
// A macro and not a constant, because the table relies on the compiler joining neighbouring string
// literals. It brings its own quotes, and the backslash before each slash is a real character of
// the body, since the literal is raw.
#define NEVER_SET_DATE R"("\/Date(-62135596800000)\/")"

// One row of the table: a call to make and the frame it must produce. The arguments sit inside the
// call itself, so a new sender needs just one more row. The name becomes part of the gtest name,
// so it must be unique and hold nothing but letters, digits and underscores.
struct SenderCase {
  const char* name;
  // A plain function pointer, so a row's lambda can't capture anything. Whatever a call needs must
  // be built inside it or come from namespace scope.
  void (*send)();
  Op op;
  std::optional<std::string> body;  // none: the header alone
};

// gtest finds this by argument-dependent lookup when it prints a parameter. Without it a failing
// case would be shown as a dump of the struct's bytes.
void PrintTo(const SenderCase& c, std::ostream* os) { *os << c.name; }

// Converts to an empty optional in the body column. It differs from "{}", which is a body of two
// characters, as the CardUseControlUp row expects.
const std::nullopt_t kNoBody = std::nullopt;

// Puts a stack of `count` boxes into the bag slot of the item store.
void PutBox(int32_t slot, int32_t count = 5) {
  auto box = std::make_shared<GItemData>();
  // Ties the id to the slot, so boxes in different slots never share one: slot 28 gives
  // 0x020000000000001C and slot 29 gives 0x020000000000001D.
  box->ObjectId = 0x0200000000000000ull + static_cast<uint64_t>(slot);
  // The same id for each box made here. The box test reads it back as UseBoxItemId.
  box->TableId = 7001;
  box->Slot = slot;
  box->StackCount = count;
  // The box senders look in this store before they write, so the two random box rows must fill
  // their slot first. With an empty slot no frame would go out and the row would fail.
  GItemMgr::Get()->CreateItem(box);
}

// clang-format off
const SenderCase kCases[] = {
    // Login, characters, field and warehouse.
    {"LoginAuth", [] { GTCPSender::LoginAuth("acc-1", "sk-9"); }, Op::LOGIN_AUTH,
     R"({"OsInfo":"Android OS 9 / API-28","Id":"acc-1","Provider":0,"Crystal":0,"JoinDate":)" NEVER_SET_DATE
     R"(,"FirstLogin":false,"ServerTime":)" NEVER_SET_DATE
     R"(,"Country":7,"Version":null,"Language":9,"TutorialLog":null,"SessionKey":"sk-9"})"},
    {"LoginRecord", [] {
       // Members left unset are still written: null for OsInfo and SessionKey, 0 for Country and
       // Language, and the fixed date text for JoinDate and ServerTime. The LoginAuth row above
       // differs, as that sender fills in OsInfo, Country and Language itself.
       NDLogin r;
       r.Id = "acc-2";
       r.Version = "1.0.3";
       r.TutorialLog = std::vector<int32_t>{1000, 1001};
       GTCPSender::Login(r);
     }, Op::LOGIN,
     R"({"OsInfo":null,"Id":"acc-2","Provider":0,"Crystal":0,"JoinDate":)" NEVER_SET_DATE
     R"(,"FirstLogin":false,"ServerTime":)" NEVER_SET_DATE
     R"(,"Country":0,"Version":"1.0.3","Language":0,"TutorialLog":[1000,1001],"SessionKey":null})"},
    {"LoginUserId", [] { GTCPSender::Login("user-3"); }, Op::LOGIN,
     R"({"OsInfo":null,"Id":"user-3","Provider":0,"Crystal":0,"JoinDate":)" NEVER_SET_DATE
     R"(,"FirstLogin":false,"ServerTime":)" NEVER_SET_DATE
     R"(,"Country":0,"Version":null,"Language":0,"TutorialLog":null,"SessionKey":null})"},
    {"GameExit", [] { GTCPSender::GameExit(); }, Op::GAME_EXIT, kNoBody},
    {"GameLogout", [] { GTCPSender::GameLogout(); }, Op::GAME_LOGOUT, kNoBody},
    {"TutorialLog", [] { GTCPSender::TutorialLog(1000); }, Op::TUTORIAL_LOG, R"({"Index":1000})"},
    {"PlayerList", [] { GTCPSender::PlayerList(); }, Op::PLAYER_LIST, kNoBody},
    {"PlayerSelectRecord", [] {
       // This overload passes on the caller's record with both ids. The overload in the next row
       // takes just the player id and leaves ObjectId at 0; its argument is written 77u to match
       // an unsigned parameter.
       NDPlayerSelect r;
       r.PlayerId = 5;
       r.ObjectId = kPlayer;
       GTCPSender::PlayerSelect(r);
     }, Op::PLAYER_SELECT, R"({"PlayerId":5,"ObjectId":17509995355511455746})"},
    {"PlayerSelectId", [] { GTCPSender::PlayerSelect(77u); }, Op::PLAYER_SELECT, R"({"PlayerId":77,"ObjectId":0})"},
    {"PlayerCreate", [] {
       NDPlayerCreate r;
       r.Name = "전사왕";
       r.Job = 2;
       GTCPSender::PlayerCreate(r);
     }, Op::PLAYER_CREATE, R"({"Name":"전사왕","Job":2})"},
    {"PlayerDelete", [] {
       // An unset DeletedTime goes out as null, unlike the dates of the login record, which are
       // written as a date text even when nobody sets them.
       NDPlayerDelete r;
       r.PlayerId = 8;
       GTCPSender::PlayerDelete(r);
     }, Op::PLAYER_DELETE, R"({"PlayerId":8,"DeletedTime":null})"},
    {"PlayerDeleteCancel", [] {
       NDPlayerDeleteCancel r;
       r.PlayerId = 9;
       GTCPSender::PlayerDeleteCancel(r);
     }, Op::PLAYER_DELETE_CANCEL, R"({"PlayerId":9})"},
    {"PlayerAddSlot", [] { GTCPSender::PlayerAddSlot(); }, Op::PLAYER_ADD_SLOT, kNoBody},
    {"LoadField", [] { GTCPSender::LoadField(3001); }, Op::LOAD_FIELD,
     R"({"FieldId":3001,"InstanceId":0,"Pos":null})"},
    {"LoadFieldOKRecord", [] {
       // The record overload and the id overload in the next row must give the same frame, so both
       // rows use zone 7 and expect the same body.
       NDLoadFieldOK r;
       r.ZoneId = 7;
       GTCPSender::LoadFieldOK(r);
     }, Op::LOAD_FIELD_OK, R"({"ZoneId":7})"},
    {"LoadFieldOKId", [] { GTCPSender::LoadFieldOK(7); }, Op::LOAD_FIELD_OK, R"({"ZoneId":7})"},
    {"GetPlayerDetailInfo", [] { GTCPSender::GetPlayerDetailInfo(kPlayer); }, Op::PLAYER_DETAIL,
     R"({"ObjectId":17509995355511455746})"},
    {"ChangeItemStoreAndInven", [] { GTCPSender::ChangeItemStoreAndInven({1, 2}, {30}); }, Op::STORE_ITEM_SWAP,
     R"({"InvenSlots":[1,2],"StoreSlots":[30],"InvenMoveSlots":null})"},
    {"ItemSwapAmount", [] { GTCPSender::ItemSwapAmount(5, 11, 22); }, Op::STORE_ITEM_SWAP_AMOUNT,
     R"({"InvenSlot":11,"StoreSlot":22,"ItemAmount":5,"InvenMoveSlots":null})"},
    {"StoreAddSlot", [] { GTCPSender::StoreAddSlot(); }, Op::STORE_ADD_SLOT, kNoBody},
    {"GMCardCreate", [] { GTCPSender::GMCardCreate(1201); }, Op::GM_CARD, R"({"CardId":1201})"},

    // Movement and battle field.
    {"MoveToLocation", [] { GTCPSender::MoveToLocation({1.5f, 0, -3}, {4, 2.25f, 0.1f}); }, Op::MOVE_TO_LOCATION,
     R"({"ObjectId":0,"CurrentPos":{"X":1.5,"Y":0.0,"Z":-3.0,"Heading":0.0},)"
     R"("Destination":{"X":4.0,"Y":2.25,"Z":0.1,"Heading":0.0},"MoveFlag":0,"MoveType":0,"MoveSpeed":0.0})"},
    {"MoveStop", [] { GTCPSender::MoveStop({1.5f, 0, -3}); }, Op::MOVE_STOP,
     R"({"ObjectId":0,"Pos":{"X":1.5,"Y":0.0,"Z":-3.0,"Heading":0.0}})"},
    {"StickMove", [] { GTCPSender::StickMove({1, 2, 3}, {0.6f, -0.8f}); }, Op::MOVE_STICK,
     R"({"ObjectId":0,"CurrPos":{"X":1.0,"Y":2.0,"Z":3.0,"Heading":0.0},"DirX":0.6,"DirY":-0.8})"},
    {"MoveAuto", [] { GTCPSender::MoveAuto(true); }, Op::MOVE_AUTO, R"({"AutoMoving":true})"},
    {"MoveAutoPause", [] { GTCPSender::MoveAutoPause(); }, Op::MOVE_AUTO_PAUSE, kNoBody},
    {"MoveAutoResume", [] { GTCPSender::MoveAutoResume(); }, Op::MOVE_AUTO_RESUME, kNoBody},
    {"JoinNpcBattleField", [] { GTCPSender::JoinNpcBattleField(12, 2); }, Op::JOIN_BATTLE_FIELD,
     R"({"NpcId":12,"PortalId":0,"Difficulty":0})"},
    {"JoinPortalBattleField", [] { GTCPSender::JoinPortalBattleField(34, 3); }, Op::JOIN_BATTLE_FIELD,
     R"({"NpcId":0,"PortalId":34,"Difficulty":0})"},
    {"LeaveBattleField", [] { GTCPSender::LeaveBattleField(); }, Op::LEAVE_BATTLE_FIELD, kNoBody},
    {"MoveOpenField", [] { GTCPSender::MoveOpenField(1002); }, Op::MOVE_OPEN_FIELD, R"({"FieldId":1002})"},

    // Cards.
    {"CardUse", [] {
       // IsSucc, Combo and Faction are written with their defaults even though the caller sets
       // nothing but the card. This op code is also held back while an earlier one waits for its
       // answer; the row is unaffected because it runs on its own engine and sends it once.
       NDCardUse r;
       r.CardId = 1201;
       GTCPSender::CardUse(r);
     }, Op::CARD_USE, R"({"ObjectId":0,"CardId":1201,"IsSucc":false,"Combo":0,"Faction":0})"},
    {"CardUseControl", [] {
       NDCardUseControl r;
       // Mixes an id above the signed range with a small one, so the list elements are shown to be
       // written as unsigned numbers too. TargetId is a separate member and stays 0.
       r.TargetList = std::vector<uint64_t>{kMonster, 5};
       // The arguments land in the order X, Y, Z, Heading, so 90 becomes "Heading":90.0. Whole
       // floats keep one decimal in the body, which is why 2 is expected as 2.0.
       r.Pos = GPosition(2, 0, 1, 90);
       GTCPSender::CardUseControl(r);
     }, Op::CARD_USE_CONTROL,
     R"({"TargetList":[17392901760904855553,5],"TargetId":0,"Pos":{"X":2.0,"Y":0.0,"Z":1.0,"Heading":90.0}})"},
    {"CardUseControlUp", [] { GTCPSender::CardUseControlUp(); }, Op::CARD_USE_CONTROL_UP, "{}"},
    {"CardChaseTakeOne", [] {
       // The method name and the op code differ here: taking one card is sent as
       // CARD_CHASE_SELECT.
       NDCardChaseSelect r;
       r.CardId = 3;
       GTCPSender::CardChaseTakeOne(r);
     }, Op::CARD_CHASE_SELECT, R"({"CardId":3})"},
    {"CardReCall", [] { GTCPSender::CardReCall(); }, Op::CARD_RECALL, kNoBody},
    {"CardShuffle", [] { GTCPSender::CardShuffle(); }, Op::CARD_SHUFFLE, kNoBody},
    {"CardDeckUpdate", [] {
       // The deck id is a string, so it is quoted in the body, while the cards are bare numbers.
       // Index isn't set and goes out as 0 after the list.
       NDCardDeckUpdate r;
       r.Id = "deck-1";
       r.Cards = {4, 5};
       GTCPSender::CardDeckUpdate(r);
     }, Op::CARD_DECK_UPDATE, R"({"Id":"deck-1","Cards":[4,5],"Index":0})"},
    {"CardDeckChangeDefault", [] {
       NDChangeDefaultDeck r;
       r.Id = "deck-2";
       GTCPSender::CardDeckChangeDefault(r);
     }, Op::CARD_DECK_CHANGE_DEFAULT, R"({"Id":"deck-2"})"},
    {"CardDeckClearCard", [] {
       // Id is a number in this record, although the two deck records above use a string under the
       // same name.
       NDCardDeckClearCard r;
       r.Id = 44;
       GTCPSender::CardDeckClearCard(r);
     }, Op::CARD_DECK_CLEAR_CARD, R"({"Id":44})"},
    {"CardUpgrade", [] {
       // Entry is left at 0 and still appears between the two members that are set. The body
       // follows the record's own member order, not the order of assignment.
       NDCardUpgrade r;
       r.Id = 45;
       r.IsUseOptionMat = true;
       GTCPSender::CardUpgrade(r);
     }, Op::CARD_UPGRADE, R"({"Id":45,"Entry":0,"IsUseOptionMat":true})"},
    {"CardProtect", [] {
       NDCardProtected r;
       r.Id = 46;
       r.IsOn = true;
       GTCPSender::CardProtect(r);
     }, Op::CARD_PROTECT, R"({"Id":46,"IsOn":true})"},
    {"CardExtractHoly", [] {
       NDCardExtractHolyStone r;
       r.Id = 47;
       GTCPSender::CardExtractHoly(r);
     }, Op::CARD_EXTRACT_HOLY, R"({"Id":47})"},
    {"CardExtractDark", [] {
       // Id holds a list in spite of its singular name. EarnCount and IsLucky aren't filled by the
       // caller and go out as 0 and false.
       NDCardExtractDarkStone r;
       r.Id = std::vector<uint32_t>{48, 49};
       GTCPSender::CardExtractDark(r);
     }, Op::CARD_EXTRACT_DARK, R"({"Id":[48,49],"EarnCount":0,"IsLucky":false})"},
    {"CardSell", [] {
       // A single card must still be written as the array [50], not as the bare number 50.
       NDCardSell r;
       r.Id = std::vector<uint32_t>{50};
       GTCPSender::CardSell(r);
     }, Op::CARD_SELL, R"({"Id":[50]})"},
    {"CardAwake", [] {
       // The request names just the old card; NewCard travels as 0.
       NDCardAwaken r;
       r.OldCard = 51;
       GTCPSender::CardAwake(r);
     }, Op::CARD_AWAKEN, R"({"OldCard":51,"NewCard":0})"},
    {"CardSynthesis", [] {
       // As with awakening, NewCard is part of the record but is 0 in the request.
       NDCardSynthesis r;
       r.MaterialCard = std::vector<uint32_t>{52, 53, 54};
       GTCPSender::CardSynthesis(r);
     }, Op::CARD_SYNTHESIS, R"({"MaterialCard":[52,53,54],"NewCard":0})"},
    {"CardInvenExtension", [] { GTCPSender::CardInvenExtension(); }, Op::CARD_INVEN_EXTENSION, kNoBody},
    {"CardGenerate", [] {
       NDCardGenerate r;
       r.Card = 1201;
       GTCPSender::CardGenerate(r);
     }, Op::CARD_GENERATE, R"({"Card":1201})"},

    // Stage and game.
    {"CommonEntryReady", [] {
       // Covers a record nested in a list. MemberArmor is never assigned, yet the body must show
       // it as 0 between MemberId and MemberStatus, so a change in the member order of either
       // record breaks this row.
       NDStageEntryInfo r;
       r.Leader = kPlayer;
       r.FieldId = 2001;
       r.Difficulty = 2;
       GStageEntryMember m;
       m.MemberType = 1;
       m.MemberId = 6;
       m.MemberStatus = 2;
       m.MemberName = "동료";
       m.MemberJob = 3;
       r.Members = {m};
       GTCPSender::CommonEntryReady(r);
     }, Op::STAGE_ENTRY_READY,
     R"({"Leader":17509995355511455746,"FieldId":2001,"Difficulty":2,"Members":[{"MemberType":1,"MemberId":6,)"
     R"("MemberArmor":0,"MemberStatus":2,"MemberName":"동료","MemberJob":3}]})"},
    {"CommonEntryStart", [] { GTCPSender::CommonEntryStart(); }, Op::STAGE_ENTRY_START, kNoBody},
    {"CommonEntryCancel", [] { GTCPSender::CommonEntryCancel(); }, Op::STAGE_ENTRY_CANCEL, kNoBody},
    {"CommonEntryJoinAccept", [] {
       // Accepting and cancelling a join have bodies of the same shape, so the op code alone tells
       // them apart on the wire.
       NDStageJoinAccept r;
       r.Leader = 6;
       GTCPSender::CommonEntryJoinAccept(r);
     }, Op::STAGE_JOIN_ACCEPT, R"({"Leader":6})"},
    {"CommonEntryJoinCancel", [] {
       NDStageJoinCancel r;
       r.Leader = 7;
       GTCPSender::CommonEntryJoinCancel(r);
     }, Op::STAGE_JOIN_CANCEL, R"({"Leader":7})"},
    {"JoinStageModeTrain", [] { GTCPSender::JoinStageModeTrain(5001); }, Op::STAGE_MODE_TRAIN, R"({"FieldId":5001})"},
    {"GetPveInfo", [] { GTCPSender::GetPveInfo(); }, Op::STAGE_MODE_ARENA, kNoBody},
    {"PvePrepare", [] { GTCPSender::PvePrepare(true); }, Op::STAGE_MODE_ARENA_PREPARE,
     R"({"UseCrystal":true,"Job":0,"Level":0,"AvatarWeapon":0,"AvatarArmor":0,"AvatarBooster":0,"AttackPower":0,)"
     R"("Name":null,"PlayerId":0,"ArenaScore":0,"IsAiPlayer":false})"},
    {"PveStart", [] { GTCPSender::PveStart(); }, Op::STAGE_MODE_ARENA_START, kNoBody},
    {"Interaction", [] { GTCPSender::Interaction(); }, Op::STAGE_INTERACTION, kNoBody},
    {"WeekDayGetInfo", [] { GTCPSender::WeekDayGetInfo(); }, Op::STAGE_MODE_WEEKDAY, kNoBody},
    {"WeekDayEntrance", [] { GTCPSender::WeekDayEntrance(3); }, Op::STAGE_MODE_WEEKDAY_START, R"({"Difficulty":3})"},
    {"RaidInfo", [] { GTCPSender::RaidInfo(); }, Op::STAGE_RAID_INFO, kNoBody},
    {"GameOut", [] { GTCPSender::GameOut(); }, Op::GAME_OUT, kNoBody},
    {"GameRestart", [] { GTCPSender::GameRestart(); }, Op::GAME_RESTART, kNoBody},
    {"GameGiveUp", [] { GTCPSender::GameGiveUp(); }, Op::GAME_GIVEUP, kNoBody},
    {"GameDeckShow", [] { GTCPSender::GameDeckShow(); }, Op::GAME_DECK_SHOW, kNoBody},
    {"GameDeckChoice", [] {
       NDGameDeckChoice r;
       r.DeckId = "deck-3";
       GTCPSender::GameDeckChoice(r);
     }, Op::GAME_DECK_CHOICE, R"({"DeckId":"deck-3"})"},
    {"GameSelectTarget", [] {
       // Uses the monster id to check that a single ObjectId above the signed range is written
       // unsigned, as the list of CardUseControl does for its elements.
       NDGameSelectTarget r;
       r.ObjectId = kMonster;
       GTCPSender::GameSelectTarget(r);
     }, Op::GAME_SELECT_TARGET, R"({"ObjectId":17392901760904855553})"},

    // Party.
    {"GroupInvite", [] { GTCPSender::GroupInvite(1, 2, "리더"); }, Op::GROUP_INVITE,
     R"({"Leader":1,"Target":2,"LeaderName":"리더"})"},
    {"GroupInviteAccept", [] { GTCPSender::GroupInviteAccept(1, 3, "Lead", "Joiner"); }, Op::GROUP_INVITE_ACCEPT,
     R"({"Leader":1,"Sender":3,"LeaderName":"Lead","SenderName":"Joiner"})"},
    {"GroupInviteDecline", [] { GTCPSender::GroupInviteDecline(1, 4, "Lead", "Busy"); }, Op::GROUP_INVITE_DECLINE,
     R"({"Leader":1,"Sender":4,"LeaderName":"Lead","SenderName":"Busy"})"},
    {"GroupInviteCancel", [] { GTCPSender::GroupInviteCancel(1, 5); }, Op::GROUP_INVITE_CANCEL,
     R"({"Leader":1,"Target":5,"LeaderName":null})"},
    {"GroupLeave", [] { GTCPSender::GroupLeave(); }, Op::GROUP_LEAVE, kNoBody},
    {"GroupDestroy", [] { GTCPSender::GroupDestroy(); }, Op::GROUP_DESTROY, kNoBody},
    {"GroupLeaderChange", [] { GTCPSender::GroupLeaderChange(6); }, Op::GROUP_LEADER_CHANGE, R"({"NewLeader":6})"},
    {"GroupMemberKick", [] { GTCPSender::GroupMemberKick(7); }, Op::GROUP_MEMBER_KICK, R"({"Target":7})"},
    {"GroupMemberFullStats", [] { GTCPSender::GroupMemberFullStats(8); }, Op::GROUP_MEMBER_FULL_STATS,
     R"({"PlayerId":8,"Stats":null})"},
    {"GroupInfo", [] { GTCPSender::GroupInfo(9); }, Op::GROUP_MEMBER_INFO, R"({"PlayerId":9,"Stats":null})"},

    // Chat.
    {"ChatSend", [] { GTCPSender::ChatSend(Type_Chat::Party, "모두 \"안녕\""); }, Op::CHAT_MESSAGE,
     R"({"ChatType":3,"Message":"모두 \"안녕\""})"},
    {"ChatWhisper", [] { GTCPSender::ChatWhisper("Abc", "hi"); }, Op::CHAT_MESSAGE,
     R"({"Chatter":"Abc","ChattterId":0,"ChatType":2,"Message":"hi"})"},

    // Mail.
    {"GetMaiList", [] { GTCPSender::GetMaiList(); }, Op::MAIL_LIST, kNoBody},
    {"MailDelete", [] { GTCPSender::MailDelete(9007199254740993); }, Op::MAIL_DELETE, R"({"MailId":9007199254740993})"},
    {"MailTakeItem", [] { GTCPSender::MailTakeItem(-12); }, Op::MAIL_TAKE_ITEM, R"({"MailId":-12})"},
    {"MailMarkRead", [] { GTCPSender::MailMarkRead(13); }, Op::MAIL_MARK_READ, R"({"MailId":13})"},
    {"MailSendPlayer", [] { GTCPSender::MailSendPlayer("Bob", "hello"); }, Op::MAIL_SEND,
     R"({"RecvPlayerId":"Bob","body":"hello","entityId":0,"FreeSendCount":0})"},
    {"MailSendAllGuildMember", [] { GTCPSender::MailSendAllGuildMember("all"); }, Op::MAIL_SEND_GUILDMEMEBER,
     R"({"entityId":[],"body":"all","FreeGuildSendCount":0})"},
    {"CheckExistPlayerId", [] { GTCPSender::CheckExistPlayerId("Bob"); }, Op::MAIL_EXIST_PLAYER,
     R"({"PlayerId":"Bob","isExist":false})"},

    // Friends.
    {"GetMsnList_Normal", [] { GTCPSender::GetMsnList_Normal(); }, Op::MSN_LIST, kNoBody},
    {"MsnRemoveFriend", [] { GTCPSender::MsnRemoveFriend(21); }, Op::MSN_DELETE, R"({"PlayerId":21})"},
    {"GetMsnList_FindPlayer", [] { GTCPSender::GetMsnList_FindPlayer("Kim"); }, Op::MSN_FIND, R"({"Keyword":"Kim"})"},
    {"GetMsnList_Accept", [] { GTCPSender::GetMsnList_Accept(); }, Op::MSN_READY_TO_ACCEPT, kNoBody},
    {"GetMsnList_Request", [] { GTCPSender::GetMsnList_Request(); }, Op::MSN_READY_TO_REQUEST, kNoBody},
    {"GetMsnList_Suggest", [] { GTCPSender::GetMsnList_Suggest(); }, Op::MSN_SUGGEST, kNoBody},
    {"MsnSendMedal", [] { GTCPSender::MsnSendMedal(22); },
     Op::MSN_GIVE_MEDAL, R"({"FriendId":22,"MedalGiveAmount":0})"},
    {"MsnRecvMedal", [] { GTCPSender::MsnRecvMedal(23); }, Op::MSN_TAKE_MEDAL, R"({"FriendId":23})"},
    {"MsnRequestFriend", [] { GTCPSender::MsnRequestFriend(24); }, Op::MSN_REQUEST, R"({"PlayerId":24})"},
    {"MsnAcceptAddFriend", [] { GTCPSender::MsnAcceptAddFriend(25); }, Op::MSN_ACCEPT, R"({"PlayerId":25})"},
    {"MsnRejectAddFriend", [] { GTCPSender::MsnRejectAddFriend(26); }, Op::MSN_DECLINE, R"({"PlayerId":26})"},
    {"MsnCancelRequestFriend", [] { GTCPSender::MsnCancelRequestFriend(26); }, Op::MSN_CANCEL, R"({"PlayerId":26})"},

    // Duel.
    {"Pvp_REQUEST", [] { GTCPSender::Pvp_REQUEST(kPlayer); }, Op::PVP_REQUEST,
     R"({"Sender":null,"SenderId":0,"TargetId":17509995355511455746,"ATK":0,"DEF":0,"Win":0,"Lose":0,)"
     R"("PvPScore":0,"Level":0,"Job":0,"AvatarArmor":0})"},
    {"Pvp_RequestAccept", [] { GTCPSender::Pvp_RequestAccept(31); }, Op::PVP_REQUEST_ACCEPT,
     R"({"Sender":null,"SenderId":0,"TargetId":31,"ATK":0,"DEF":0,"Win":0,"Lose":0,"PvPScore":0,"Level":0,"Job":0,)"
     R"("AvatarArmor":0})"},
    {"Pvp_RequestDecline", [] { GTCPSender::Pvp_RequestDecline(32); }, Op::PVP_REQUEST_DECLINE,
     R"({"Sender":null,"SenderId":0,"TargetId":32,"ATK":0,"DEF":0,"Win":0,"Lose":0,"PvPScore":0,"Level":0,"Job":0,)"
     R"("AvatarArmor":0})"},
    {"Pvp_SocialSuggest", [] { GTCPSender::Pvp_SocialSuggest(); }, Op::PVP_SOCIAL_SUGGEST, kNoBody},
    {"Pvp_SocialFriend", [] { GTCPSender::Pvp_SocialFriend(); }, Op::PVP_SOCIAL_FRIEND, kNoBody},
    {"Pvp_SocialSearch", [] { GTCPSender::Pvp_SocialSearch("Lee"); }, Op::PVP_SOCIAL_SEARCH, R"({"Name":"Lee"})"},

    // Guild.
    {"GuildMyInfo", [] { GTCPSender::GuildMyInfo(); }, Op::GUILD_INFO, kNoBody},
    {"GuildModInfo", [] { GTCPSender::GuildModInfo("intro", 3, true); }, Op::GUILD_MOD_INFO,
     R"({"Explain":"intro","FreeJoin":true,"EmblemId":3})"},
    {"GuildSuggestList", [] { GTCPSender::GuildSuggestList(); }, Op::GUILD_FIND, R"({"Keyword":"","Datas":null})"},
    {"GuildFindByString", [] { GTCPSender::GuildFindByString("Knights"); }, Op::GUILD_FIND,
     R"({"Keyword":"Knights","Datas":null})"},
    {"GuildOtherInfo", [] { GTCPSender::GuildOtherInfo(31); }, Op::GUILD_QUERY, R"({"GuildId":31})"},
    {"GuildCreate", [] { GTCPSender::GuildCreate("Knights", "intro", 4, false); }, Op::GUILD_CREATE,
     R"({"Name":"Knights","Emblem":4,"FreeJoin":false,"Explain":"intro"})"},
    {"GuildDisband", [] { GTCPSender::GuildDisband(); }, Op::GUILD_DISBAND, kNoBody},
    {"GuildJoinAccept", [] { GTCPSender::GuildJoinAccept(32); }, Op::GUILD_ACCEPT, R"({"GuildId":0,"MemberId":32})"},
    {"GuildJoinReject", [] { GTCPSender::GuildJoinReject(33); }, Op::GUILD_REJECT, R"({"GuildId":0,"MemberId":33})"},
    {"GuildJoin", [] { GTCPSender::GuildJoin(34); }, Op::GUILD_JOIN, R"({"GuildId":34})"},
    {"GuildJoinList", [] { GTCPSender::GuildJoinList(); }, Op::GUILD_JOIN_LIST, kNoBody},
    {"GuildLeave", [] { GTCPSender::GuildLeave(); }, Op::GUILD_LEAVE, kNoBody},
    {"GuildMemberRemove", [] { GTCPSender::GuildMemberRemove(35); }, Op::GUILD_REMOVE, R"({"MemberId":35})"},
    {"GuildLeaderChange", [] { GTCPSender::GuildLeaderChange(36); }, Op::GUILD_LEADER, R"({"MemberId":36})"},
    {"GuildLevelUp", [] { GTCPSender::GuildLevelUp(); }, Op::GUILD_LEVELUP, kNoBody},
    {"GuildAssignManager", [] { GTCPSender::GuildAssignManager(37); }, Op::GUILD_ASSIGN_MANAGER, R"({"MemberId":37})"},
    {"GuildReleaseManager", [] { GTCPSender::GuildReleaseManager(38); }, Op::GUILD_RELEASE_MANAGER,
     R"({"MemberId":38})"},
    {"GuildAttendanceReward", [] { GTCPSender::GuildAttendanceReward(); }, Op::GUILD_REWARD, kNoBody},
    {"GuildAttendance", [] { GTCPSender::GuildAttendance(); }, Op::GUILD_ATTENDANCE, kNoBody},
    {"GuildSkillUp", [] { GTCPSender::GuildSkillUp(90001); }, Op::GUILD_SKILL_UP, R"({"SpellId":90001})"},

    // Item use, quests and inventory.
    {"ItemUseConsumeable", [] { GTCPSender::ItemUseConsumeable(3, 5001, 2); }, Op::USE_ITEM_CONSUME,
     R"({"ItemSlot":3,"ItemId":5001,"Amount":2})"},
    {"ItemUseBuff", [] { GTCPSender::ItemUseBuff(4, 5002); }, Op::USE_ITEM_BUFF,
     R"({"ItemSlot":4,"ItemId":5002,"Amount":1})"},
    {"QuestAccept", [] { GTCPSender::QuestAccept(101); }, Op::QUEST_ACCEPT, R"({"QuestId":101})"},
    {"QuestReward", [] { GTCPSender::QuestReward(102, 1); }, Op::QUEST_REWARD, R"({"RewardSlot":1,"QuestId":102})"},
    {"QuestRemove", [] { GTCPSender::QuestRemove(103); }, Op::QUEST_REMOVE, R"({"QuestId":103})"},
    {"ItemSwap", [] { GTCPSender::ItemSwap(1, 2); }, Op::ITEM_SWAP_INV, R"({"Slot1":1,"Slot2":2})"},
    {"ItemEquip", [] { GTCPSender::ItemEquip(3, 14); }, Op::ITEM_EQUIP, R"({"EquipSlot":3,"InvenSlot":14})"},
    {"ItemUnEquip", [] { GTCPSender::ItemUnEquip(3); }, Op::ITEM_UNEQUIP, R"({"EquipSlot":3})"},
    {"ItemUnEquipAll", [] { GTCPSender::ItemUnEquipAll(5); }, Op::ITEM_UNEQUIPALL, R"({"Slot":5})"},
    {"ChangeEquipSet", [] { GTCPSender::ChangeEquipSet(2); }, Op::ITEM_CHANGE_EQUIP_SET, R"({"EquipSetId":2})"},
    {"ItemReinforce", [] { GTCPSender::ItemReinforce(10, {11, 12}); }, Op::ITEM_UPGRADE_LEVEL_1,
     R"({"ItemSlot":10,"Material":[11,12],"IsUpgrade":false})"},
    {"ItemPromotion", [] { GTCPSender::ItemPromotion(10, 2); }, Op::ITEM_UPGRADE_LEVEL_2,
     R"({"MaterialList":[],"ItemSlot":10,"ItemTree":2,"IsPromotion":false})"},
    {"ItemPierce", [] { GTCPSender::ItemPierce(10, true); }, Op::ITEM_ADD_SOCKET,
     R"({"ItemSlot":10,"IsPierce":false,"IsCrystal":true})"},
    {"ItemExtract", [] { GTCPSender::ItemExtract({20, 21}); }, Op::ITEM_EXTRACT,
     R"({"SelectSlot":[20,21],"RewardItemCount":null,"RewardItemBonusCount":null,"IsLuck":null,"TotalGold":0})"},
    {"ItemProtect", [] { GTCPSender::ItemProtect(22, true); }, Op::ITEM_PROTECT, R"({"Slot":22,"IsStore":true})"},
    {"ItemChangeSchool", [] { GTCPSender::ItemChangeSchool(10, false); }, Op::ITEM_CHANGE_SCHOOL,
     R"({"ItemSlot":10,"IsCrystal":false})"},
    {"ItemCarving", [] { GTCPSender::ItemCarving(10, 1, 23); }, Op::ITEM_ADD_STONE,
     R"({"ItemSlot":10,"StoneSlot":23,"SocketIndex":1})"},
    {"ItemCarvingChange", [] { GTCPSender::ItemCarvingChange(10, 2, 24); }, Op::ITEM_STONE_SWAP,
     R"({"ItemSlot":10,"SocketIndex":2,"StoneSlot":24})"},
    {"ItemCarvingRelease", [] { GTCPSender::ItemCarvingRelease(10, 3); }, Op::ITEM_REMOVE_STONE,
     R"({"ItemSlot":10,"SocketSlot":3})"},
    {"ItemCarvingLevelUp", [] { GTCPSender::ItemCarvingLevelUp(10, 1, 25); }, Op::ITEM_UPGRADE_STONE,
     R"({"ItemSlot":10,"SocketSlot":1,"MaterialStoneSlot":25})"},
    {"ItemSell", [] { GTCPSender::ItemSell({26, 27}, {1, 5}); }, Op::ITEM_SELL,
     R"({"SelectSlot":[26,27],"SelectSlotCount":[1,5],"TotalGold":0})"},
    {"ItemRandomBox", [] { PutBox(28); GTCPSender::ItemRandomBox(3, 28, true); }, Op::ITEM_RANDOMBOX,
     R"({"Count":3,"Slot":28,"List":null,"IsFirst":true,"ShopId":0})"},
    {"CardRandomBox", [] { PutBox(29); GTCPSender::CardRandomBox(29, false); }, Op::CARD_RANDOMBOX,
     R"({"Slot":29,"List":null,"IsFirst":false,"ShopId":0})"},
    {"InvenAddSlot", [] { GTCPSender::InvenAddSlot(Type_ItemInven::Accessory); }, Op::INVEN_ADD_SLOT,
     R"({"Category":3})"},
    {"ItemSplit", [] { GTCPSender::ItemSplit(30, 4); }, Op::ITEM_SPLIT, R"({"Slot":30,"Amount":4})"},

    // Rewards, missions, ranks, shops, membership and military rank.
    {"OpenfieldReward", [] {
       // The body isn't in argument order: the scenario type comes before the field id. StageStar
       // is expected as 2, Underground as 2 and Hell as 3, so changing the values of these enums
       // changes what the server receives.
       GTCPSender::OpenfieldReward(RewardCategoryType::StageStar, 2001, Type_ScenarioField::Underground,
                                   Type_DifficultyBattle::Hell);
     }, Op::REWARD_TAKE_ITEM, R"({"RewardType":2,"ScenarioType":2,"FieldId":2001,"RewardDiff":3})"},
    {"RankRewardBP", [] { GTCPSender::RankRewardRequest(RankType::BP, Reward_Type::RewardRank); },
     Op::REWARD_COMBAT, kNoBody},
    {"RankRewardBPRise", [] { GTCPSender::RankRewardRequest(RankType::BP, Reward_Type::RewardRise); },
     Op::REWARD_COMBAT_RISE, kNoBody},
    {"RankRewardTrain", [] { GTCPSender::RankRewardRequest(RankType::Train, Reward_Type::RewardRank); },
     Op::REWARD_TRAIN, kNoBody},
    {"RankRewardTrainRise", [] { GTCPSender::RankRewardRequest(RankType::Train, Reward_Type::RewardRise); },
     Op::REWARD_TRAIN_RISE, kNoBody},
    {"RankRewardRaid", [] { GTCPSender::RankRewardRequest(RankType::Raid, Reward_Type::RewardRank); },
     Op::REWARD_RAID, kNoBody},
    {"RankRewardRaidRise", [] { GTCPSender::RankRewardRequest(RankType::Raid, Reward_Type::RewardRise); },
     Op::REWARD_RAID_RISE, kNoBody},
    {"RankRewardArena", [] { GTCPSender::RankRewardRequest(RankType::Arena, Reward_Type::RewardRank); },
     Op::REWARD_ARENA, kNoBody},
    {"RankRewardArenaRise", [] { GTCPSender::RankRewardRequest(RankType::Arena, Reward_Type::RewardRise); },
     Op::REWARD_ARENA_RISE, kNoBody},
    {"RankRewardFame", [] { GTCPSender::RankRewardRequest(RankType::Fame, Reward_Type::RewardRank); },
     Op::REWARD_FAME, kNoBody},
    {"RankRewardFameRise", [] { GTCPSender::RankRewardRequest(RankType::Fame, Reward_Type::RewardRise); },
     Op::REWARD_FAME_RISE, kNoBody},
    {"MissionAllListCall", [] { GTCPSender::MissionAllListCall(); }, Op::MISSION_LIST, kNoBody},
    {"MissionCompleted", [] {
       // Built by the caller and sent as it is; the mission category comes first in the body, then
       // the id.
       NDMissionReward r;
       r.MissionCategory = 2;
       r.MissionId = 3001;
       GTCPSender::MissionCompleted(r);
     }, Op::MISSION_REWARD, R"({"MissionCategory":2,"MissionId":3001})"},
    {"RankDataBP", [] { GTCPSender::RequestRankData(RankType::BP); }, Op::RANK_COMBAT, kNoBody},
    {"RankDataTrain", [] { GTCPSender::RequestRankData(RankType::Train); }, Op::RANK_TRAIN, kNoBody},
    {"RankDataRaid", [] { GTCPSender::RequestRankData(RankType::Raid); }, Op::RANK_RAID, kNoBody},
    {"RankDataArena", [] { GTCPSender::RequestRankData(RankType::Arena); }, Op::RANK_ARENA, kNoBody},
    {"RankDataFame", [] { GTCPSender::RequestRankData(RankType::Fame); }, Op::RANK_FAME, kNoBody},
    {"CommonShopRequestInfo", [] { GTCPSender::CommonShopRequestInfo(); }, Op::NPC_SHOP_INFO, kNoBody},
    {"NpcShopBuy", [] { GTCPSender::NpcShopBuy(41); }, Op::NPC_SHOP_BUY, R"({"ShopId":41,"Count":0})"},
    {"ShopBuy", [] { GTCPSender::ShopBuy(42, true); }, Op::SHOP_BUY,
     R"({"ShopId":42,"UseMileage":false,"Count":0,"IsFirst":true})"},
    {"RequestMemberShip", [] { GTCPSender::RequestMemberShip(MemberShipBenefitFlag::GoldPlus); },
     Op::MEMBERSHIP_BENEFIT,
     R"({"Flag":2})"},
    {"MilitaryStrength", [] { GTCPSender::MilitaryRankUp(Type_Ability::Strength); }, Op::MILITARY_GROW,
     R"({"Ability":1,"Grade":0,"NewGrade":0,"MilAbilitys":null,"MilPoint":0})"},
    {"MilitaryIntelligence", [] { GTCPSender::MilitaryRankUp(Type_Ability::Intelligence); }, Op::MILITARY_GROW,
     R"({"Ability":2,"Grade":0,"NewGrade":0,"MilAbilitys":null,"MilPoint":0})"},
    {"MilitaryVitality", [] { GTCPSender::MilitaryRankUp(Type_Ability::Vitality); }, Op::MILITARY_GROW,
     R"({"Ability":3,"Grade":0,"NewGrade":0,"MilAbilitys":null,"MilPoint":0})"},
    {"MilitaryWisdom", [] { GTCPSender::MilitaryRankUp(Type_Ability::Wisdom); }, Op::MILITARY_GROW,
     R"({"Ability":4,"Grade":0,"NewGrade":0,"MilAbilitys":null,"MilPoint":0})"},
    {"MilitaryConcentration", [] { GTCPSender::MilitaryRankUp(Type_Ability::Concentration); }, Op::MILITARY_GROW,
     R"({"Ability":5,"Grade":0,"NewGrade":0,"MilAbilitys":null,"MilPoint":0})"},
};
// clang-format on

// A fresh engine without handlers per test; the seams unbound.
class GTCPSenderTest : public nettest::NetTest {
 protected:
  // The empty handler set is assigned after the base set-up, so it is the value in place when a
  // test first creates the engine. With no handlers, replies from the server start no game code
  // that might send requests of its own.
  void SetUp() override {
    NetTest::SetUp();
    KavraEngine::HandlerSource = [] { return KavraEngine::HandlerSet{}; };
  }
  // The engine connected to `server` after a web login, its opening LOGIN_AUTH
  // received; no pings on the way.
  KavraEngine* Connect(StandInGameServer& server) {
    // Creates the engine if there is none yet. Its ping interval is set before connecting, because
    // a ping sent during a test would turn up among the captured frames and upset their count.
    KavraEngine* e = KavraEngine::Get();
    e->Peer->SetPingInterval(std::chrono::hours(1));
    e->Connect(server.address(), server.port(), "session");
    // EXPECT is used in this helper and in FramesOf because gtest's ASSERT macros work only in
    // functions that return void. A failure here is recorded and the test goes on.
    EXPECT_TRUE(WaitForStatus(StatusCode::Connected));
    // Waiting for the opening LOGIN_AUTH makes sure the server already holds it when FramesOf
    // takes its starting count. Otherwise it could arrive later and be taken for a frame of the
    // sender under test.
    EXPECT_TRUE(server.WaitForMessages(static_cast<int16_t>(Op::LOGIN_AUTH), 1));
    return e;
  }

  // The message frames that `send` writes, delimited by a marker frame sent
  // after it.
  std::vector<ServerFrame> FramesOf(StandInGameServer& server, KavraEngine* e, const std::function<void()>& send) {
    // Remembers how many messages the server held before the call, so that older frames, such as
    // the opening login, are left out of the result.
    size_t before = server.Messages().size();
    send();
    // The marker travels on the same connection, which keeps order. Once it has arrived, whatever
    // `send` wrote has arrived too. This is what lets a test show that a second frame was not
    // sent, without waiting for a timeout.
    e->SendData(Op::Test);
    // The wait is for the total number of markers so far, not for one more, hence the running
    // count. A second call in the same test waits for two of them; waiting for one would return at
    // once on the old marker.
    EXPECT_TRUE(server.WaitForMessages(static_cast<int16_t>(Op::Test), ++m_markers));
    std::vector<ServerFrame> all = server.Messages();
    // Takes the part between the starting count and the marker. With one login held before and one
    // frame written, the server holds three messages, and the range from index 1 to the end minus
    // one leaves exactly the sender's frame.
    std::vector<ServerFrame> out(all.begin() + static_cast<std::ptrdiff_t>(before), all.end() - 1);
    return out;
  }

  // Requests handed to the simulated server while it is on, in order.
  void TurnOnSimulatedServer() {
    // Stores each request as its op name, a space and its body. A request without a body therefore
    // ends in the space, as in "PLAYER_LIST ", and the tests compare against that form.
    m_capture.emplace([this](OperationCode op, const std::string& text) { m_events.push_back(ToString(op) + " " + text); });
  }
  // Optional because building the object is what starts the capture. Tests that talk to the socket
  // server leave it empty, so their requests go over the wire.
  std::optional<testsupport::SimulatedServerCapture> m_capture;

  // Filled by the capture callback; a test clears it when it wants to count from a later point.
  std::vector<std::string> m_events;
  // Markers sent by FramesOf since the test began. It belongs to the fixture, so one test should
  // keep to one server for its calls.
  size_t m_markers = 0;
};

// WithParamInterface adds just the parameter access. The fixture already derives from the gtest
// base class, so TestWithParam would bring in that base a second time.
class GTCPSenderTableTest : public GTCPSenderTest, public ::testing::WithParamInterface<SenderCase> {};

// Runs once per row, each time with its own server and engine, so state left by one sender, such
// as a request still waiting for its answer, can't reach the next row.
TEST_P(GTCPSenderTableTest, WritesItsOpCodeAndExactBody) {
  const SenderCase& c = GetParam();
  StandInGameServer server;
  KavraEngine* e = Connect(server);
  std::vector<ServerFrame> frames = FramesOf(server, e, c.send);
  // Asserted, not expected, because the lines below index the first frame. It also fails a sender
  // that writes a second frame.
  ASSERT_EQ(frames.size(), 1u);
  const ServerFrame& f = frames[0];
  EXPECT_EQ(f.opCode, static_cast<int16_t>(c.op));
  // A row without a body is compared with an empty string. The separate body and op code checks
  // give a readable message before the comparison of raw bytes.
  EXPECT_EQ(f.body, c.body.value_or(""));
  // Builds the whole expected frame and compares all bytes, header included. The sequence is
  // copied from the received frame, so this line checks how it is laid out but not which number
  // the engine chose.
  EXPECT_EQ(f.raw, StandInGameServer::Frame(0, static_cast<int16_t>(c.op), 0, c.body.value_or(""), f.sequence));
  if (!c.body) {
    // A header-only frame is 14 bytes long, so any body, even "{}", would make it longer.
    EXPECT_EQ(f.raw.size(), 14u);
  }
}

// The last argument names each test after its row, for example
// AllSenders/GTCPSenderTableTest.WritesItsOpCodeAndExactBody/LoginAuth, so one sender can be
// picked with a filter. Two rows with the same name would stop gtest when it registers the tests.
INSTANTIATE_TEST_SUITE_P(AllSenders, GTCPSenderTableTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SenderCase>& info) { return info.param.name; });

// Walks through three phases: no engine yet, a live engine and an ended one. The senders must look
// the engine up on each call, since a pointer kept from an earlier phase would fail the second or
// the third.
TEST_F(GTCPSenderTest, SendsNothingWithoutAnEngineAndEverythingOnceOneExists) {
  TurnOnSimulatedServer();
  // The first phase means something only if no engine exists, so the test stops here if one is
  // left over.
  ASSERT_EQ(KavraEngine::Current(), nullptr);
  GTCPSender::PlayerList();
  GTCPSender::StickMove({1, 0, 1}, {1, 0});
  GTCPSender::MoveStop({1, 0, 1});
  GTCPSender::TutorialLog(5);
  EXPECT_TRUE(m_events.empty());
  EXPECT_EQ(KavraEngine::Current(), nullptr);  // no sender creates it

  // A later engine is seen at once by every sender.
  KavraEngine* e = KavraEngine::Get();
  // The same calls as in the first phase, now with an engine, so the only difference is that it
  // exists.
  GTCPSender::StickMove({1, 0, 1}, {1, 0});
  GTCPSender::PlayerList();
  // Both entries are indexed below, so the test must stop if one is absent.
  ASSERT_EQ(m_events.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // full body of a stick move is covered by the table.
  EXPECT_EQ(m_events[0].rfind("MOVE_STICK {", 0), 0u) << m_events[0];
  EXPECT_EQ(m_events[1], "PLAYER_LIST ");

  // Once the engine has ended, nothing goes out again.
  engine::Object::Destroy(e->gameObject());
  // The engine is expected to be gone one step after Destroy, not at once, so the check that it
  // has ended comes after this.
  Step();
  ASSERT_EQ(KavraEngine::Current(), nullptr);
  // Drops the two requests of the live phase, so the empty list at the end speaks for the last
  // three calls alone.
  m_events.clear();
  GTCPSender::MoveToLocation({0, 0, 0}, {1, 1, 1});
  GTCPSender::MoveAutoPause();
  GTCPSender::PlayerList();
  EXPECT_TRUE(m_events.empty());
}

// A request without a record and one whose record has no members look alike to a caller but not to
// the server: the first is a bare header, the second carries "{}". Sending both in one test shows
// the difference side by side.
TEST_F(GTCPSenderTest, TellsAHeaderOnlyRequestFromARecordWithoutMembers) {
  TurnOnSimulatedServer();
  KavraEngine::Get();
  GTCPSender::CardShuffle();
  GTCPSender::CardUseControlUp();
  EXPECT_EQ(m_events, (std::vector<std::string>{"CARD_SHUFFLE ", "CARD_USE_CONTROL_UP {}"}));
}

TEST_F(GTCPSenderTest, ClearsTheArenaOpponentBeforeAskingForANewOne) {
  TurnOnSimulatedServer();
  KavraEngine::Get();
  // Gives the arena manager data on an earlier opponent, so that there is something for PvePrepare
  // to clear.
  GArenaMgr::Get()->SetTargetName("old");
  GTCPSender::PvePrepare(false);
  // The old opponent must be gone as soon as the call returns; no answer from the server is
  // involved.
  EXPECT_FALSE(GArenaMgr::Get()->GetTarget().has_value());
  ASSERT_EQ(m_events.size(), 1u);
  // Checks the prefix with false, where the table row checks the whole body with true, so the flag
  // is shown to come from the argument.
  EXPECT_EQ(m_events[0].rfind(R"(STAGE_MODE_ARENA_PREPARE {"UseCrystal":false,)", 0), 0u) << m_events[0];
}

// The box senders note in the item store which box is being opened and then write the request. The
// slot is recorded even if the bag is empty there, but the request goes out only when a box is
// found.
TEST_F(GTCPSenderTest, RecordsTheOpenedBoxFirstAndSendsNothingForAnEmptySlot) {
  TurnOnSimulatedServer();
  KavraEngine::Get();
  GItemMgr* items = GItemMgr::Get();
  GTCPSender::CardRandomBox(7, true);
  GTCPSender::ItemRandomBox(3, 8, true);
  EXPECT_TRUE(m_events.empty());  // the bag holds nothing there
  // Both calls found nothing, yet the slot of the later one is kept: 8 has replaced 7.
  EXPECT_EQ(items->UseBoxSlotId, 8);

  // Fills one of the two slots tried above, so the same sender now gets past the lookup.
  PutBox(7, 4);
  GTCPSender::CardRandomBox(7, false);
  EXPECT_EQ(m_events, (std::vector<std::string>{R"(CARD_RANDOMBOX {"Slot":7,"List":null,"IsFirst":false,"ShopId":0})"}));
  // Back to 7, so each call overwrites the slot recorded by the one before.
  EXPECT_EQ(items->UseBoxSlotId, 7);
  EXPECT_EQ(items->UseBoxItemId, 7001);
  // One box is used up by the call: of the stack of 4 placed above, 3 remain.
  EXPECT_EQ(items->RemainBoxCount, 3);
}

// The senders choose an op code or a value by enum, and a cast can bring in a number with no
// entry. Such calls must send nothing. Ranking rewards and military growth refuse in silence,
// while the ranking list also logs a warning.
TEST_F(GTCPSenderTest, RefusesRankingAndMilitaryValuesOutsideTheirTables) {
  // Needed before the calls, since the warnings are read from the console it sets up.
  EnableLog();
  TurnOnSimulatedServer();
  KavraEngine::Get();
  // A valid rank with a reward kind beyond the two that the table uses. The next two calls do the
  // reverse, with a valid kind and a rank past the last entry or below the first. The negative
  // value matters because a check of the upper bound alone would let it through.
  GTCPSender::RankRewardRequest(RankType::Arena, static_cast<Reward_Type>(2));
  GTCPSender::RankRewardRequest(static_cast<RankType>(5), Reward_Type::RewardRank);
  GTCPSender::RankRewardRequest(static_cast<RankType>(-1), Reward_Type::RewardRise);
  // Must stay ahead of the RequestRankData call, which does log a warning and would spoil the
  // count.
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), 0u);  // refused without a word

  GTCPSender::RequestRankData(static_cast<RankType>(5));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "GTCPSender - RequestRankData : RankType is Wrong"));

  // Only the five abilities from Strength to Concentration, sent as 1 to 5, are accepted. None,
  // HPMax and Max are named members of the same enum and must still be refused, as must a negative
  // value.
  for (Type_Ability a : {Type_Ability::None, Type_Ability::HPMax, Type_Ability::Max, static_cast<Type_Ability>(-1)})
    GTCPSender::MilitaryRankUp(a);
  // One check at the end covers all the refused calls above, since nothing clears the list in
  // between.
  EXPECT_TRUE(m_events.empty());
}

// Uses the real connection because the hold lasts until an answer comes back: one card use may be
// under way at a time, and a further one is dropped, not queued.
TEST_F(GTCPSenderTest, SendsASecondCardUseOnlyAfterTheFirstIsAnswered) {
  StandInGameServer server;
  KavraEngine* e = Connect(server);
  NDCardUse use;
  use.CardId = 1201;
  // Both calls run before the marker is sent, so a second frame would lie in front of it and be
  // counted.
  auto frames = FramesOf(server, e, [&] {
    GTCPSender::CardUse(use);
    GTCPSender::CardUse(use);
  });
  EXPECT_EQ(frames.size(), 1u);

  // The answer carries the same op code as the request, which is how the engine can tell that the
  // card use is no longer in flight.
  server.Send(static_cast<int16_t>(Op::CARD_USE), 0, R"({"ObjectId":0,"CardId":1201,"IsSucc":true})");
  // The answer is handled while the engine is stepped, so the test steps until the flag clears.
  // Calling the sender right after Send could find the first request still open and write nothing.
  ASSERT_TRUE(StepUntil([&] { return !e->PacketRelation.IsInFlight(Op::CARD_USE); }));
  frames = FramesOf(server, e, [&] { GTCPSender::CardUse(use); });
  // Exactly one frame: the new call goes out, and the call refused earlier isn't sent late along
  // with it.
  EXPECT_EQ(frames.size(), 1u);
}

}  // namespace
