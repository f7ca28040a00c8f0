// The town's windows, run in-process as `bash scripts/run.sh --script
// scripts/road/town.touch` runs it: the client against the stand-ins from a
// new account, the world checked after the steps of each section of the
// road; each request kind the road sends that no earlier road's table
// covers refused, then left without an answer, each in a world of its own;
// and the login's bag when the rest of the field comes late.

#include "RoadWorld.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/codec/ProtoJson.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/CombatMessages.h"
#include "player/badges/GNewMarkInfo_Item.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"

namespace {

using namespace roadtest;

constexpr int32_t kScroll = 14401;
constexpr uint32_t kMira = 900001;  // the scripted player of the sample social content

// The steps the fault tables share (as the road plays them).
namespace steps {
const std::string launch = "include " + std::string(ROAD_SCRIPT_DIR) + "/launch.touch\nwait seconds 1\n";
const std::string topBack = "tap _GUIMgr/RootVisible/GUITopBarWindow/ContentRoot/OF_TopBar/BtnBack\n"
                            "wait window GUIOpenFieldWindow 10\nwait seconds 1\n";
// The shop's blessing scrolls, three bought.
const std::string buyScrolls =
    "tap Btn_Shop\nwait window GUIShopWindow 10\n"
    "when window GUIAccountInfoWindow: tap GUIAccountInfoWindow/Btn_Close\nwait closed GUIAccountInfoWindow 5\n"
    "tap Tab5\nwait text 사막의 축복 두루마리 in 10\ntap-text 60 in GUIShopWindow\nwait window GUIShopPopUpWindow 10\n"
    "tap GeneralBuyBtn\n"
    "wait answers 10\nwait window GUIMsgBox 10\ntap OnlyOKButton\nwait closed GUIMsgBox 10\n" + topBack;
// The scrolls' popup in the bag's consumables.
const std::string toScrolls = "tap Btn_CharacterInfo\nwait window GUIWndEquipment 10\nwait seconds 1\n"
                              "tap Tab_Consumable\nwait object ConsumableList/New 10\ntap ConsumableList/New\n"
                              "wait window GUIWndRandomBoxRight 5\nwait text 사막의 축복 두루마리 in 5\n"
                              "wait seconds 1\n";
const std::string useScroll = toScrolls + "tap BtnCenter\nwait window GUIMsgBox 10\ntap OKButton\n";
const std::string sellOne = toScrolls + "tap BtnRight\nwait window GUIWindowPopupItemDivide 10\nwait seconds 1\n"
                                        "tap Button_Confirm\nwait window GUIMsgBox 10\ntap OKButton\n";
// The ranking window, and one of its pages.
const std::string toRanking = "tap Btn_Ranking\nwait window GUIRankingWindow 10\nwait seconds 1\n";
const std::string leaveRanking = "wait seconds 1\ntap BtnBack\nwait window GUIOpenFieldWindow 10\nwait seconds 1\n";
// The community's friends, and their suggestions.
const std::string toCommunity = "tap Btn_Community\nwait window GUISocialMainWindow 10\nwait seconds 1\n";
const std::string toFriends = toCommunity + "wait answers 10\ntap Tab_Friend\n";
const std::string toSuggestions = toFriends + "wait answers 10\ntap Button_FriendAddMenu\nwait answers 10\n"
                                              "tap Tab_SuggestMenu\n";
const std::string leaveCommunity = "wait seconds 1\ntap Btn_Back\nwait closed GUISocialMainWindow 10\nwait seconds 1\n";
// The mailbox, and its first letter's gold taken and the letter asked to go.
const std::string toMail = "tap Btn_Message\nwait window GUIWindowMailWindow 10\nwait seconds 1\n";
const std::string toDelete = toMail + "wait answers 10\ntap RecvMail/Buttons/Button_Attach\nwait answers 10\n"
                                      "wait window GUIMsgBox 10\ntap OKButton\n";
const std::string leaveMail = "wait seconds 1\ntap BtnBack\nwait window GUIOpenFieldWindow 10\nwait seconds 1\n";
// The missions' sequence, its first mission claimed.
const std::string toMissions = "tap Btn_Mission\nwait window GUIMission_PeriodWindow 10\nwait seconds 1\n";
const std::string claimSequence =
    toMissions + "tap Menu2\nwait window GUIMission_SequentialWindow 10\nwait seconds 1\n"
                 "tap GUIMission_SequentialWindow/BtnReward/On\n";
const std::string leaveMissions = "wait seconds 1\npress back\nwait closed GUIMissionMenuWindow 10\nwait seconds 1\n";
// After a refusal: its message (where the client shows one) taken; after a
// lost answer: the wait indicator's time-out.
const std::string refused =
    "wait answers 10\nwait seconds 1\nwhen window GUIMsgBox: tap OnlyOKButton\nwait closed GUIMsgBox 10\n";
const std::string lost = "wait closed GPacketWaitWindow 30\nwait seconds 1\n";
// The field takes touches: the chat opens.
const std::string toChat = "wait seconds 1\ntap Btn_Chat\nwait window GUIWindowChatWindow 10\n";
}  // namespace steps

class TownRoadTest : public WorldRoadTest {
 protected:
  // The world after the launch.
  const std::string& Launched() { return SavedWorld("launched", steps::launch); }

  // The client's saved setting of the shadows (-1: none saved).
  int SavedShadow() const {
    const std::string prefs = engine::File::ReadAllBytes(Persistent() + "/prefs.json").value_or("");
    const std::string key = "\"GGameSetting_m_Shadow\":{\"int\":";
    const size_t at = prefs.find(key);
    return at == std::string::npos ? -1 : std::atoi(prefs.c_str() + at + key.size());
  }
  static bool Friends(const standins::StandInWorld& w) {
    const standins::SocialCharacter me = HeroSocial(w);
    return std::any_of(me.friends.begin(), me.friends.end(),
                       [](const standins::SocialFriend& f) { return f.playerId == kMira; });
  }
};

// ---------------------------------------------------------------------------------------

// From a new account: the scrolls bought, two used and one sold of the
// stack (its proceeds told), the shadows kept, a quest handed in, the
// missions' three claims paid, the friend asked, the two welcome letters'
// gold taken and the letters gone, a letter sent.
TEST_F(TownRoadTest, TheRoadUsesEachTownWindowForWhatItIsForAndTheWorldKeepsIt) {
  auto before = std::make_shared<standins::WorldCharacter>();
  auto gold = [before](const standins::StandInWorld& w) { return Hero(w).gold - before->gold; };
  auto mails = std::make_shared<size_t>(0);
  const RoadRun run = PlayChecked(
      std::string(ROAD_SCRIPT_DIR) + "/town.touch",
      {
          {"tap: Btn_Shop",
           [=](const standins::StandInWorld& w) {
             *before = Hero(w);
             *mails = HeroSocial(w).mails.size();
             EXPECT_EQ(*mails, 2u);  // the operator's welcome and the event manager's present
             EXPECT_EQ(Held(w, kScroll), 0);
           }},
          // hot times and blessings
          {"  reply    <- SHOP_BUY",
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(Held(w, kScroll), 3);
             EXPECT_EQ(gold(w), -60);
           }},
          {"  reply    <- USE_ITEM_BUFF", [](const standins::StandInWorld& w) { EXPECT_EQ(Held(w, kScroll), 2); }},
          {"  reply    <- ITEM_SELL",
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(Held(w, kScroll), 1);
             EXPECT_EQ(gold(w), -57);
           }},
          {"window shown: GUIMsgBox [공지 | 3 골드를 받았습니다. | 확인]", [](const standins::StandInWorld&) {}},
          {"  reply    <- USE_ITEM_BUFF", [](const standins::StandInWorld& w) { EXPECT_EQ(Held(w, kScroll), 0); }},
          {"window shown: GUIBlessInfoWindow [사막의 축복", [](const standins::StandInWorld&) {}},
          // the top bar: the shadows turned on, saved, and on when the options open again
          {"tap: OnShadow", [this](const standins::StandInWorld&) { EXPECT_NE(SavedShadow(), 1); }},
          {"window closed: GUIGameOptionWindow", [this](const standins::StandInWorld&) { EXPECT_EQ(SavedShadow(), 1); }},
          // the books, a quest's chapter
          {"window shown: GUIEntryMemberSelWindow", [](const standins::StandInWorld&) {}},
          {"  reply    <- QUEST_REWARD",
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(Hero(w).quests.questsRewarded, before->quests.questsRewarded + 1);
           }},
          {"window shown: GUIQuestChapterWindow", [](const standins::StandInWorld&) {}},
          // the missions: the general one (the quest handed in), the sequence's and the month's
          {"  reply    <- MISSION_REWARD", [=](const standins::StandInWorld& w) { EXPECT_EQ(gold(w), 143); }},
          {"window shown: GUIChallengeWindow", [](const standins::StandInWorld&) {}},
          {"  reply    <- MISSION_REWARD", [=](const standins::StandInWorld& w) { EXPECT_EQ(gold(w), 293); }},
          {"  reply    <- MISSION_REWARD", [=](const standins::StandInWorld& w) { EXPECT_EQ(gold(w), 543); }},
          // friends and letters
          {"  reply    <- MSN_REQUEST", [](const standins::StandInWorld& w) { EXPECT_TRUE(Friends(w)); }},
          {"  reply    <- MAIL_TAKE_ITEM", [=](const standins::StandInWorld& w) { EXPECT_EQ(gold(w), 643); }},
          {"  reply    <- MAIL_DELETE",
           [=](const standins::StandInWorld& w) { EXPECT_EQ(HeroSocial(w).mails.size(), *mails - 1); }},
          {"  reply    <- MAIL_TAKE_ITEM", [=](const standins::StandInWorld& w) { EXPECT_EQ(gold(w), 693); }},
          {"  reply    <- MAIL_DELETE",
           [=](const standins::StandInWorld& w) { EXPECT_EQ(HeroSocial(w).mails.size(), *mails - 2); }},
          {"  reply    <- MAIL_SEND", [](const standins::StandInWorld& w) { EXPECT_EQ(HeroSocial(w).freeMailsUsed, 1); }},
          // the world map's close-up: the move refused below the field's level
          {"window shown: GUIWndWorldMapCloseup", [](const standins::StandInWorld&) {}},
          {"window shown: GUIMsgBox [공지 | 필드가 열리지 않아 이동 할 수 없습니다 | 확인]", [](const standins::StandInWorld&) {}},
      });
  SCOPED_TRACE(run.Text());
  EXPECT_EQ(run.code, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
  for (const char* window :
       {"GUIHotTimeWindow", "GUIHotTimeInfoWindow", "GUIBlessInfoWindow", "GUIWindowPopupItemDivide",
        "GUIWindowStatDetail", "GUIMiniPopupWindow", "GUIMiniPopupVPWindow", "GUIGameOptionWindow",
        "GInfoMonsterBookWindow", "GUIMission_GeneralWindow", "GUIMission_SequentialWindow",
        "GUIMission_MonthlySequentialWindow", "GUIWndRankBP_Popup", "GUIWndRankFame_Popup", "GUIWindowSocialDuel",
        "GUIWindowMailSenderList"})
    EXPECT_TRUE(run.WindowsShown().count(window)) << window;
}

// The town's requests refused, then left without an answer: the window shows
// the server's message where the client shows one (or the wait indicator's
// time-out frees it), the window closes and the field takes touches, and the
// world holds nothing the request asked for.
TEST_F(TownRoadTest, TheTownsRequestsRefusedOrLostLeaveTheWayOn) {
  using namespace steps;
  const auto scrollsKept = [](const standins::StandInWorld& w) { EXPECT_EQ(Held(w, kScroll), 3); };
  const auto mailsKept = [](size_t n) {
    return [n](const standins::StandInWorld& w) { EXPECT_EQ(HeroSocial(w).mails.size(), n); };
  };
  const auto notClaimed = [](const standins::StandInWorld& w) {
    for (const standins::WorldMission& m : Hero(w).quests.missions) EXPECT_FALSE(m.category == 3 && m.rewarded);
  };
  const std::string closeBag = "wait seconds 1\npress back\nwait closed GUIWndRandomBoxRight 5\n" + topBack;
  const std::string fame = "tap Tab_Fame\n", raid = "tap Tab_Raid\n";
  PlayFaultRows({
      // The blessing refused or lost: the scrolls stay. (The bag marks them new
  // in the session that bought them: its row finds them.)
      {"USE_ITEM_BUFF refused", OperationCode::USE_ITEM_BUFF,
       Refusal(OperationCode::USE_ITEM_BUFF, ErrorCode::ItemNotFound), Launched(), launch + buyScrolls + useScroll + refused + topBack,
       {"  reply    <- USE_ITEM_BUFF", "window closed: GUIWndEquipment"}, scrollsKept},
      {"USE_ITEM_BUFF lost", OperationCode::USE_ITEM_BUFF, {}, Launched(), launch + buyScrolls + useScroll + lost + topBack,
       {"console: WaitProtocol time-out: no answer to USE_ITEM_BUFF", "window closed: GUIWndEquipment"}, scrollsKept},
      // The sale of one refused or lost: the stack stays whole, no gold.
      {"ITEM_SELL refused", OperationCode::ITEM_SELL, Refusal(OperationCode::ITEM_SELL, ErrorCode::WrongRequest),
       Launched(), launch + buyScrolls + sellOne + refused + topBack, {"  reply    <- ITEM_SELL", "window closed: GUIWndEquipment"},
       scrollsKept, "window shown: GUIMsgBox [공지 | 3 골드를 받았습니다. | 확인]"},
      {"ITEM_SELL lost", OperationCode::ITEM_SELL, {}, Launched(), launch + buyScrolls + sellOne + lost + topBack,
       {"console: WaitProtocol time-out: no answer to ITEM_SELL", "window closed: GUIWndEquipment"}, scrollsKept},
      // The rankings' pages refused or lost: the page shows nothing, the window closes.
      // (The ranking window opens with its first page's answer: without it, not at all.)
      {"RANK_COMBAT lost", OperationCode::RANK_COMBAT, {}, Launched(), launch + "tap Btn_Ranking\n" + lost + toChat,
       {"console: WaitProtocol time-out: no answer to RANK_COMBAT", "window shown: GUIWindowChatWindow"}},
      {"RANK_FAME refused", OperationCode::RANK_FAME, Refusal(OperationCode::RANK_FAME, ErrorCode::WrongRequest),
       Launched(), launch + toRanking + "wait answers 10\n" + fame + refused + leaveRanking + toChat,
       {"  reply    <- RANK_FAME", "window shown: GUIWindowChatWindow"}},
      {"RANK_FAME lost", OperationCode::RANK_FAME, {}, Launched(),
       launch + toRanking + "wait answers 10\n" + fame + lost + leaveRanking + toChat,
       {"console: WaitProtocol time-out: no answer to RANK_FAME", "window shown: GUIWindowChatWindow"}},
      {"RANK_RAID refused", OperationCode::RANK_RAID, Refusal(OperationCode::RANK_RAID, ErrorCode::WrongRequest),
       Launched(), launch + toRanking + "wait answers 10\n" + raid + refused + leaveRanking + toChat,
       {"  reply    <- RANK_RAID", "window shown: GUIWindowChatWindow"}},
      {"RANK_RAID lost", OperationCode::RANK_RAID, {}, Launched(),
       launch + toRanking + "wait answers 10\n" + raid + lost + leaveRanking + toChat,
       {"console: WaitProtocol time-out: no answer to RANK_RAID", "window shown: GUIWindowChatWindow"}},
      // The friends' lists refused or lost: the community closes.
      {"MSN_LIST refused", OperationCode::MSN_LIST, Refusal(OperationCode::MSN_LIST, ErrorCode::WrongRequest),
       Launched(), launch + toFriends + refused + leaveCommunity + toChat,
       {"  reply    <- MSN_LIST", "window shown: GUIWindowChatWindow"}},
      {"MSN_LIST lost", OperationCode::MSN_LIST, {}, Launched(), launch + toFriends + lost + leaveCommunity + toChat,
       {"console: WaitProtocol time-out: no answer to MSN_LIST", "window shown: GUIWindowChatWindow"}},
      {"MSN_SUGGEST refused", OperationCode::MSN_SUGGEST, Refusal(OperationCode::MSN_SUGGEST, ErrorCode::WrongRequest),
       Launched(), launch + toSuggestions + refused + leaveCommunity + toChat,
       {"  reply    <- MSN_SUGGEST", "window shown: GUIWindowChatWindow"}},
      {"MSN_SUGGEST lost", OperationCode::MSN_SUGGEST, {}, Launched(),
       launch + toSuggestions + lost + leaveCommunity + toChat,
       {"console: WaitProtocol time-out: no answer to MSN_SUGGEST", "window shown: GUIWindowChatWindow"}},
      {"MSN_READY_TO_ACCEPT refused", OperationCode::MSN_READY_TO_ACCEPT,
       Refusal(OperationCode::MSN_READY_TO_ACCEPT, ErrorCode::WrongRequest), Launched(),
       launch + toFriends + "wait answers 10\ntap Button_FriendAddMenu\n" + refused +
           leaveCommunity + toChat,
       {"  reply    <- MSN_READY_TO_ACCEPT", "window shown: GUIWindowChatWindow"}},
      {"MSN_READY_TO_ACCEPT lost", OperationCode::MSN_READY_TO_ACCEPT, {}, Launched(),
       launch + toFriends + "wait answers 10\ntap Button_FriendAddMenu\n" + lost +
           leaveCommunity + toChat,
       {"console: WaitProtocol time-out: no answer to MSN_READY_TO_ACCEPT", "window shown: GUIWindowChatWindow"}},
      // The duels' page refused or lost: no players listed.
      {"PVP_SOCIAL_FRIEND refused", OperationCode::PVP_SOCIAL_FRIEND,
       Refusal(OperationCode::PVP_SOCIAL_FRIEND, ErrorCode::WrongRequest), Launched(),
       launch + toCommunity + "wait answers 10\ntap Tab_Duel\n" + refused + leaveCommunity + toChat,
       {"  reply    <- PVP_SOCIAL_FRIEND", "window shown: GUIWindowChatWindow"}},
      {"PVP_SOCIAL_FRIEND lost", OperationCode::PVP_SOCIAL_FRIEND, {}, Launched(),
       launch + toCommunity + "wait answers 10\ntap Tab_Duel\n" + lost + leaveCommunity + toChat,
       {"console: WaitProtocol time-out: no answer to PVP_SOCIAL_FRIEND", "window shown: GUIWindowChatWindow"}},
      // The mailbox's list and its letters refused or lost: the letters stay.
      {"MAIL_LIST refused", OperationCode::MAIL_LIST, Refusal(OperationCode::MAIL_LIST, ErrorCode::WrongRequest),
       Launched(), launch + toMail + refused + leaveMail + toChat,
       {"  reply    <- MAIL_LIST", "window shown: GUIWindowChatWindow"}, mailsKept(2)},
      {"MAIL_LIST lost", OperationCode::MAIL_LIST, {}, Launched(), launch + toMail + lost + leaveMail + toChat,
       {"console: WaitProtocol time-out: no answer to MAIL_LIST", "window shown: GUIWindowChatWindow"}, mailsKept(2)},
      {"MAIL_MARK_READ refused", OperationCode::MAIL_MARK_READ,
       Refusal(OperationCode::MAIL_MARK_READ, ErrorCode::WrongRequest), Launched(),
       launch + toMail + "wait answers 10\n" + refused + leaveMail + toChat,
       {"  reply    <- MAIL_MARK_READ", "window shown: GUIWindowChatWindow"}, mailsKept(2)},
      {"MAIL_MARK_READ lost", OperationCode::MAIL_MARK_READ, {}, Launched(),
       launch + toMail + "wait answers 10\n" + lost + leaveMail + toChat,
       {"  request  -> MAIL_MARK_READ", "window shown: GUIWindowChatWindow"}, mailsKept(2)},
      {"MAIL_DELETE refused", OperationCode::MAIL_DELETE, Refusal(OperationCode::MAIL_DELETE, ErrorCode::WrongRequest),
       Launched(), launch + toDelete + refused + leaveMail + toChat,
       {"  reply    <- MAIL_DELETE", "window shown: GUIWindowChatWindow"}, mailsKept(2)},
      {"MAIL_DELETE lost", OperationCode::MAIL_DELETE, {}, Launched(), launch + toDelete + lost + leaveMail + toChat,
       {"console: WaitProtocol time-out: no answer to MAIL_DELETE", "window shown: GUIWindowChatWindow"}, mailsKept(2)},
      // The missions' list refused or lost (the field asks for it as it
      // starts, without a wait indicator): the missions' window opens with
      // what the selection told, and closes.
      {"MISSION_LIST refused", OperationCode::MISSION_LIST,
       Refusal(OperationCode::MISSION_LIST, ErrorCode::Mission_Error), Launched(),
       launch + toMissions + refused + leaveMissions + toChat,
       {"  reply    <- MISSION_LIST", "window shown: GUIWindowChatWindow"}},
      {"MISSION_LIST lost", OperationCode::MISSION_LIST, {}, Launched(),
       launch + toMissions + leaveMissions + toChat,
       {"  request  -> MISSION_LIST", "window shown: GUIMission_PeriodWindow", "window shown: GUIWindowChatWindow"}},
      // The sequence's claim lost (its refusal is the day's; the claim has no
      // wait indicator): nothing paid.
      {"MISSION_REWARD lost", OperationCode::MISSION_REWARD, {}, Launched(),
       launch + claimSequence + "wait seconds 2\n" + leaveMissions + toChat,
       {"  request  -> MISSION_REWARD", "window shown: GUIWindowChatWindow"},
       notClaimed},
  });
}

// The login's bag when the field's other objects come well after the own
// character: the server sends the message that creates the character, then
// stalls (it reads nothing more) until the client's field has loaded and at
// least 200 ms have passed, and sends the rest of its answer to the load.
// What came with the character is what it had at the login: no item is
// marked new and none is offered to wear.
TEST_F(TownRoadTest, TheBagIsNotNewAfterTheLoginWhenTheFieldsOtherObjectsComeOnlyOnceItHasLoaded) {
  NewWorld(Launched(), m_worldSettings);
  const uint64_t me = ObjectGuid(Hero(*m_world).playerId, HighId::Player).Full;
  const size_t bag = Hero(*m_world).items.items.size();
  ASSERT_GT(bag, 0u);
  struct Hold {
    std::mutex mutex;
    std::condition_variable changed;
    bool split = false;       // the character's message sent, the rest held
    bool loaded = false;      // the client's field has loaded
    bool sentLater = false;   // the rest sent once it had
  };
  auto hold = std::make_shared<Hold>();
  const int16_t loadOk = static_cast<int16_t>(OperationCode::LOAD_FIELD_OK);
  const auto answer = m_game->ScriptOf(loadOk);
  m_game->Script(loadOk, [=, this](const testsupport::ServerFrame& f) {
    std::vector<testsupport::ServerReply> out = answer(f);
    std::unique_lock lock(hold->mutex);
    if (hold->split) return out;
    const auto own = std::find_if(out.begin(), out.end(), [&](const testsupport::ServerReply& r) {
      if (r.opCode != static_cast<int16_t>(OperationCode::CREATE_OBJECT)) return false;
      const auto objects = protojson::Parse<NDUpdateObject>(r.body);
      return objects && objects->Objects.find(me) != objects->Objects.end();
    });
    if (own == out.end()) return out;
    hold->split = true;
    const auto earliest = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    for (auto r = out.begin(); r <= own; ++r) m_game->SendTo(f.connection, r->opCode, r->returnCode, r->body);
    out.erase(out.begin(), own + 1);
    hold->changed.wait_for(lock, testsupport::StandInGameServer::kWait, [&] { return hold->loaded; });
    hold->sentLater = hold->loaded;
    lock.unlock();
    std::this_thread::sleep_until(earliest);
    return out;
  });
  // The bag as the field's NPCs come, the trader's name over her head: every
  // item has come by then.
  std::string marked = "(not looked at)";
  m_onLine = [&, hold](const std::string& line) {
    if (line == "mode: OpenField") {  // the mode's change ends once the field has loaded
      std::lock_guard lock(hold->mutex);
      hold->loaded = true;
      hold->changed.notify_all();
    }
    if (hold->loaded && marked == "(not looked at)" && line.find("GUIWndHeadup") != std::string::npos &&
        line.find("상인 미라") != std::string::npos) {
      const auto& items = GItemMgr::Get()->GetItemList();
      EXPECT_EQ(items.size(), bag);
      marked.clear();
      for (const auto& item : items)
        if (item->m_IsNew) marked += " " + std::to_string(item->GetTableId());
      EXPECT_EQ(GNewMarkMgr::Get()->GetInfoAs<GNewMarkInfo_Item>(NewMarkType::Item)->Count(), 0u);
    }
  };
  const RoadRun run = PlayText(steps::launch + "wait text 상인 미라 in 10\nwait seconds 1\n");
  m_onLine = nullptr;
  SCOPED_TRACE(run.Text());
  EXPECT_EQ(run.code, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
  {
    std::lock_guard lock(hold->mutex);
    EXPECT_TRUE(hold->split && hold->sentLater) << "the rest of the answer sent once the field had loaded";
  }
  EXPECT_EQ(marked, "") << "the items marked new";
  EXPECT_FALSE(run.Has("window shown: GUIWndCompareNewItemPopup"));
  EXPECT_FALSE(run.Has("window shown: GUIWndCompareCardPackPopup"));
}

}  // namespace
