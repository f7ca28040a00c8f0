// The analytics events: their text forms, the funnel numbering and the events
// each builder makes from the avatar, the game state and the master data.

#include "account/CommandTest.h"
#include "account/GTapjoyIndicator.h"
#include "account/GTapjoyIndicatorCard.h"
#include "account/GTapjoyIndicatorEntry.h"
#include "account/GTapjoyIndicatorLogin.h"
#include "account/GTapjoyIndicatorMission.h"
#include "account/GTapjoyIndicatorParty.h"
#include "account/GTapjoyIndicatorQuest.h"
#include "account/GTapjoyIndicatorStartOpen.h"
#include "account/GTapjoyIndicatorStore.h"
#include "cards/collection/GCardDeckMgr.h"
#include "combat/auras/GAuraCtrl.h"
#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_EquipSlot.h"
#include "net/protocol/CardGuid.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GStageClearInfo.h"
#include "net/protocol/GStageEntryMember.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "stage/entry/GArenaMgr.h"
#include "stage/entry/GDungeonFunnel.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/WorldFixture.h"
#include "world/avatar/GAvatar.h"

namespace {

using TI = GTapjoyIndicator;

// The avatar is the real one (player id 7001).

std::string DBC_Item_Name(int32_t id) {
  // A missing row gives a readable text instead of a null dereference, so the comparison fails
  // with a clear message.
  const DBC_Item* item = DBC_Item::GetById(id);
  return item ? item->ItemName() : std::string("(no item)");
}

// "NULL;" n times.
std::string Nulls(int n) {
  // Fills up expected texts. Param_Str gives 16 fields, so a test that names three of them adds
  // Nulls(13).
  std::string s;
  for (int i = 0; i < n; ++i) s += "NULL;";
  return s;
}

// Runs the event builders against a real avatar, user data and master data, so the expected texts
// below are built from the values set here.
class GTapjoyIndicatorTest : public accounttest::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    MakeAdsBridge();
    testsupport::SetUpWorldContent();
    // The extra rows serve single tests. Auras 9001 and 9002 have types that the start event lists
    // and 9003 one that it leaves out; goods 77002 point to a store tab 99 that has no row.
    testsupport::InstallMasterData(
        {"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_cards.sql",
         "masterdata/content_items.sql", "masterdata/content_fields.sql", "masterdata/guild_mission_holystone.sql",
         "masterdata/quest_spell_reward_store.sql", "masterdata/content_units.sql"},
        R"(INSERT INTO "Spell_Aura" ("ID", "AuraDevName", "AuraType") VALUES (9001, 'Bless', 4), (9002, 'Event', 5),
             (9003, 'Poison', 1);
           INSERT INTO "Store_Goods" ("ID", "StoreTab", "ProductDevName") VALUES (77001, 2, 'CardPack_A'),
             (77002, 99, 'Lost_Tab');)");
    // All of this has to be set before avatar.Make(). Level 12 becomes the first parameter of most
    // events, Job 2 the second half of 7001_2, and EquipSet 4 shows up in the equipment event.
    avatar.data.Level = 12;
    avatar.data.Job = 2;
    avatar.data.CombatPoint = 1500;
    avatar.data.EquipSet = 4;
    GUserDataMgr* user = GUserDataMgr::Get();
    // The amounts all differ, so two currencies swapped in the number text would be noticed.
    user->VP = 30;
    user->Gold = 1000;
    user->Crystal = 50;
    user->Dena = 7;
    user->Medal = 3;
    ASSERT_TRUE(avatar.Make());
  }
  testsupport::LocalAvatar avatar{7001};
  // In order: CombatPoint, VP, Gold, Crystal, Dena, Medal, and a last number that is 0 here. Tests
  // append an eighth number where the event has one.
  static constexpr const char* kAvatarNumbers = "1500;30;1000;50;7;3;0;";
};

TEST(GTapjoyIndicatorTextTest, TheTextFormsKeepTheirFieldCounts) {
  EXPECT_EQ(TI::Param_Str({"a", "b", "c"}), "a;b;c;" + Nulls(13));
  // A null item leaves its field empty, while a field that was never given reads NULL. The two
  // must not be mixed up.
  EXPECT_EQ(TI::Param_Str({"a", nullptr, 5}), "a;;5;" + Nulls(13));
  TI::Items seventeen;
  // One more than the 16 fields, so the 17 has to vanish without a trace. Further fields would
  // shift the numbers that are appended after this text.
  for (int i = 1; i <= 17; ++i) seventeen.emplace_back(i);
  EXPECT_EQ(TI::Param_Str(seventeen), "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;");
  EXPECT_EQ(TI::Param_Str({}), Nulls(16));
  EXPECT_EQ(TI::Param_Num({}), "");
  // The number text has its own limit, nine, and is not padded: ten items lose the last one, and
  // no items give an empty text.
  TI::Items ten(seventeen.begin(), seventeen.begin() + 10);
  EXPECT_EQ(TI::Param_Num(ten), "1;2;3;4;5;6;7;8;9;");
  EXPECT_EQ(TI::BuildPhrase({7001, 2}), "7001_2");
  // A phrase without content brings its own semicolon, although a real phrase such as 7001_2 has
  // none. Whoever joins phrases has to allow for that.
  EXPECT_EQ(TI::BuildPhrase(nullptr), "NULL;");
  // The player phrase and two auras take three fields, which leaves 13 to fill.
  EXPECT_EQ(GTapjoyIndicatorStartOpen::CreateAuraString("7001_2", {9001, 9002}), "7001_2;9001;9002;" + Nulls(13));
}

TEST_F(GTapjoyIndicatorTest, TheAvatarNumbersAreSevenOrEightNumbers) {
  // -1 means that there is no eighth number. 0 is a real amount and is written, so the two are not
  // interchangeable.
  EXPECT_EQ(TI::GetAvatarNUM(-1), kAvatarNumbers);
  EXPECT_EQ(TI::GetAvatarNUM(0), std::string(kAvatarNumbers) + "0;");
  EXPECT_EQ(TI::GetAvatarNUM(250), std::string(kAvatarNumbers) + "250;");
  EXPECT_EQ(TI::GetPlayerIdClass(), "7001_2");
  EXPECT_EQ(TI::PlayerPhrase(), "7001_2");
  EXPECT_EQ(TI::Level(), "12");
}

TEST_F(GTapjoyIndicatorTest, CardsAndItemsByIdAndMissingRows) {
  EnableLog();
  // The two numbers after the id come from the card's row. For an item the last number is the one
  // passed in, here 5, and the one before it comes from the row.
  EXPECT_EQ(TI::CardStr(1001003), "1001003_3_3");
  EXPECT_EQ(TI::CardNameStr(1001003), "화염구_3_3");
  EXPECT_EQ(TI::ItemStr(3001, 5), DBC_Item_Name(3001) + "_3_5");
  EXPECT_EQ(TI::ItemUseStr(3001, 2), "3001_" + DBC_Item_Name(3001) + "_2");
  // An unknown id must not stop the event: its field becomes NULL and the log names the id, so the
  // missing row can be found.
  EXPECT_EQ(TI::CardStr(42), "NULL;");
  EXPECT_EQ(TI::ItemUseStr(43, 1), "NULL;");
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Card does not exist Id : 42"));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Item does not exist Id : 43"));
}

TEST_F(GTapjoyIndicatorTest, QuestFunnelEventsAreNumberedFromNinePerRun) {
  // The number in front follows the order of the calls, not the quest: quest 5 comes first and
  // gets 09, quest 3 gets 10. The last argument is the limit, so 50 would still count and 51 does
  // not.
  TI::QuestTrackEvent(5, 0, 50);
  TI::QuestTrackEvent(3, 0, 50);
  TI::QuestTrackEvent(51, 0, 50);  // beyond the limit: nothing, and no number used
  TI::QuestTrackEvent(10, 0, 50);
  TI::QuestTrackEvent(20, 0, 50);
  EXPECT_EQ(TrackedEvents(), (std::vector<std::string>{"QuestFunnel/09_Quest05", "QuestFunnel/10_Quest03",
                                                       "QuestFunnel/11_Quest10", "QuestFunnel/12_Quest20"}));
  // Of the four quests that were tracked, only 10 and 20 are milestones for the advertising bridge
  // as well.
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"trackingEvent(QUEST10)", "trackingEvent(QUEST20)"}));
  RestartEngine();
  // The offer wall class has to be named again after the restart, or no event could be received.
  // The number is back at 09, as the counter belongs to the run.
  DPAccountSettings::Get()->offerWallClassName = accounttest::kOfferWallClass;
  TI::QuestTrackEvent(1, 0, 50);
  EXPECT_EQ(TrackedEvents().back(), "QuestFunnel/09_Quest01");
}

TEST_F(GTapjoyIndicatorTest, TheSecondParameterIsTheParameterTextThenTheNumberTextAndIsLogged) {
  EnableLog();
  // The number text is joined to the parameter text without a separator, which works because the
  // latter already ends in a semicolon. Without a value nothing is added. The last argument
  // travels apart from the text, as the value of the event.
  TI::TrackEvent("Play", "Party", "12", "a;b;", std::optional<std::string>("1;2;"), 5);
  TI::TrackEvent("Play", "Party", "12", "a;b;", std::nullopt, 0);
  EXPECT_EQ(TrackedEvents(), (std::vector<std::string>{"Play/Party 12 | a;b;1;2;", "Play/Party 12 | a;b;"}));
  EXPECT_EQ(m_offers->events()[0].value, 5);
  EXPECT_TRUE(m_console->Contains("[TAPJOYLOG] _C:Play _E:Party _P1:12 _P2:a;b;1;2;"));
  EXPECT_FALSE(m_console->Contains("Maybe TapjoyLog is too long"));
  // 300 characters are enough for the length warning, which the short texts above do not set off.
  TI::TrackEvent("Battle", "Long", "1", std::string(300, 'x'), std::nullopt, 0);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Maybe TapjoyLog is too long.... "));
  EXPECT_EQ(m_offers->events().back().parameter2.size(), 300u);  // the event is sent whole
}

TEST_F(GTapjoyIndicatorTest, TheLogLineMasksThePlayersIdThatTheEventCarriesWhole) {
  EnableLog();
  // 70011 begins with the same four digits as the player's id 7001. A mask that replaced the
  // digits wherever they occur would spoil this other number.
  TI::TrackEvent("Play", "Friend", "12", "수신;" + TI::GetPlayerIdClass() + ";70011;", std::nullopt, 0);
  EXPECT_EQ(TrackedEvents().back(), "Play/Friend 12 | 수신;7001_2;70011;");
  EXPECT_FALSE(m_console->Contains("7001_2"));
  EXPECT_TRUE(m_console->Contains("70011;"));  // another number that only starts like the id
}

TEST_F(GTapjoyIndicatorTest, CurrencyRankAndMedalEvents) {
  TI::EarnCommodity(Type_Price::Gold, "퀘스트보상", 100);
  TI::UseCommodity(Type_Price::Crystal, "상점", 20);
  TI::UseCommodityAddCharSlot(Type_Price::Crystal, "캐릭터구매", 300);
  // Price type 0 is not an error but stands for rank points, while 99 has no name and gets an
  // error label. The event is sent in both cases.
  TI::EarnCommodity(static_cast<Type_Price>(0), "전투", 5);
  TI::EarnCommodity(static_cast<Type_Price>(99), "전투", 5);
  // With grade 1 the event names rank 2 and ends in 200. Grade 3 has no rank above it, so the name
  // is NULL and the eighth number is left out. The 40 points gained do not appear in either text.
  avatar.data.MilGrade = 1;
  TI::GainMilPoint("PVP", 0);  // nothing below 1
  TI::GainMilPoint("PVP", 40);
  avatar.data.MilGrade = 3;
  TI::GainMilPoint("PVP", 40);  // no next rank
  TI::GainMedal(0);
  TI::GainMedal(2);
  const std::string n = kAvatarNumbers;
  // Ten calls give eight events, as the two with amount 0 send nothing. The endings differ and are
  // fixed as they are: 100; when earned, 20;; when spent, and a bare 300 for the character slot.
  // That last event also carries NULL for the level and the player.
  EXPECT_EQ(TrackedEvents(),
            (std::vector<std::string>{
                "Currency/Commodity 12 | NULL;7001_2;재화 획득;Gold;퀘스트보상;" + Nulls(11) + n + "100;",
                "Currency/Commodity 12 | NULL;7001_2;재화 소모;Crystal;상점;" + Nulls(11) + n + "20;;",
                "Currency/Commodity NULL | NULL;NULL;재화 소모;Crystal;캐릭터구매;" + Nulls(11) + "300",
                "Currency/Commodity 12 | NULL;7001_2;재화 획득;계급포인트;전투;" + Nulls(11) + n + "5;",
                "Currency/Commodity 12 | NULL;7001_2;재화 획득;소분류 에러;전투;" + Nulls(11) + n + "5;",
                "Play/RankPoint 12 | 획득;7001_2;2;PVP;" + Nulls(12) + n + "200;",
                "Play/RankPoint 12 | 획득;7001_2;NULL;PVP;" + Nulls(12) + n,  // numbers(-1): seven
                "Play/Friend 12 | 소셜포인트 수신;7001_2;" + Nulls(14) + n + "2;",
            }));
}

TEST_F(GTapjoyIndicatorTest, EnteringABattleSendsFiveEventsWithTheDeckInTwoHalves) {
  const DBC_Field* stage = DBC_Field::GetById(10012);  // an adventure stage of scenario 2, difficulty 1
  ASSERT_NE(stage, nullptr);
  auto helmetData = std::make_shared<GItemData>();
  helmetData->TableId = 3002;
  helmetData->Level = 2;
  auto helmet = std::make_shared<GItem>();
  ASSERT_TRUE(helmet->Create(helmetData));
  // Only the helmet slot is filled, so a wrong slot order in the equipment event would show: the
  // helmet has to stand in the second of the seven fields.
  GItemMgr::Get()->GetEquip()[Type_EquipSlot::Helmet] = helmet;
  // The second deck is the default: 30 owned cards, Frost Arrows (defence) at
  // positions 14 and 29, Fireballs (attack) elsewhere; its score counts the
  // cards up to the fourth Fireball, which breaks the group rule.
  NDCardDeckList list;
  list.InvenCount = 40;
  GCardDeck second{"B", {}, 1};
  for (uint32_t i = 0; i < 30; ++i) {
    // The deck refers to cards by the ids 100 to 129 given here, so position i in the deck is card
    // 100 + i.
    list.Cards.push_back(CardGuid(100 + i, i == 14 || i == 29 ? 1002009 : 1001003));
    second.Cards.push_back(100 + i);
  }
  list.Decks = {GCardDeck{"A", {}, 0}, second};
  // The default deck is found by its name. Deck A is empty, so taking the first one by mistake
  // would leave the card events without cards.
  list.DefaultDeck = "B";
  ASSERT_TRUE(GCardDeckMgr::Get()->InitRecvData(&list, 0));
  // The lobby's members as the server's last update listed them.
  GEntryCommonStageMgr::Get()->UpdateStageInfo.emplace().Members = {{2, 501, 0, 0, "gm", 1}, {3, 8001, 0, 2, "p1", 2}, {4, 8002, 0, 1, "waiting", 3},
                    {2, 502, 0, 0, "gm", 1}, {4, 8003, 0, 2, "p2", 3}};
  GTapjoyIndicatorEntry::Indicate(4242, *stage);

  ASSERT_EQ(m_offers->events().size(), 5u);
  for (const auto& e : m_offers->events()) {
    EXPECT_EQ(e.category, "Battle");
    EXPECT_EQ(e.name, "모험(Underground)");
    EXPECT_EQ(e.parameter1, "12");
    // rfind with position 0 can only match at the very start, so this asks whether the text begins
    // with the battle number.
    EXPECT_EQ(e.parameter2.rfind("Battle_4242;", 0), 0u) << e.parameter2;
  }
  // Members of kind 2 are named with GM_ and come first, then the players, although the lobby
  // lists them mixed. 8002 is left out, since its state is 1 and not 2. That makes four names for
  // five places, so the fifth reads NULL. The eighth number is the power points that the stage
  // asks for.
  EXPECT_EQ(m_offers->events()[0].parameter2,
            "Battle_4242;입장;Underground_Stage1;Normal;7001_2;GM_501;GM_502;8001;8003;NULL;" + Nulls(6) +
                kAvatarNumbers + std::to_string(stage->ReqPowerPoint) + ";");
  // Battle number and label take two fields, the slots seven and the filling seven, which makes
  // 16. Behind them stand the equipment set 4 and the combat points 1500 in place of the usual
  // avatar numbers.
  EXPECT_EQ(m_offers->events()[1].parameter2,
            "Battle_4242;입장장비1;NULL;" + DBC_Item_Name(3002) + "_3_2;NULL;NULL;NULL;NULL;NULL;" + Nulls(7) +
                "4;1500;");
  EXPECT_EQ(m_offers->events()[2].parameter2, "Battle_4242;입장장비2;" + Nulls(14));
  // Cards 0 to 13, then 15 to 28: the 15th card of each half has no field left.
  std::string half;
  // Battle number and label use two of the 16 fields, so 14 are left for a half of 15 cards. The
  // Frost Arrows at 14 and 29 are the ones cut, which is why only Fireballs appear.
  for (int i = 0; i < 14; ++i) half += "화염구_3_3;";
  // The deck's numbers follow the first half only. 28 and 2 are its Fireballs and Frost Arrows,
  // counted over the whole deck and so including the two that had no field.
  EXPECT_EQ(m_offers->events()[3].parameter2, "Battle_4242;입장배틀덱1;" + half + "2;90;28;2;0;");
  EXPECT_EQ(m_offers->events()[4].parameter2, "Battle_4242;입장배틀덱2;" + half);

  // An arena names the opponent and no party; a field of the world sends nothing.
  m_offers->ClearEvents();
  NDStageModeArenaPrepare opponent;
  opponent.PlayerId = 9100;
  GArenaMgr::Get()->SetTargetData(&opponent);
  GTapjoyIndicatorEntry::Indicate(1, *DBC_Field::GetById(80001));
  ASSERT_EQ(m_offers->events().size(), 5u);
  EXPECT_EQ(m_offers->events()[0].name, "도전(아레나)");
  // The opponent takes the fifth place, behind the four for the party, which all read NULL even
  // though the lobby members from before are still stored.
  EXPECT_NE(m_offers->events()[0].parameter2.find(";NULL;NULL;NULL;NULL;9100;"), std::string::npos);
  m_offers->ClearEvents();
  // Field 1001 belongs to the open world, so entering it is not a battle.
  GTapjoyIndicatorEntry::Indicate(1, *DBC_Field::GetById(1001));
  EXPECT_TRUE(m_offers->events().empty());
}

TEST_F(GTapjoyIndicatorTest, AFirstClearOfAFunnelStageSendsTheFunnelEventAndItsMilestone) {
  struct Case {
    int32_t field;  // funnel number 12, 51 or 0
    int32_t clears;
    const char* funnel;  // "" for none
  };
  // Only the very first clear counts: the same stage with ClearCount 2 sends nothing. Nor do the
  // stages with funnel number 51 or 0. For stage 10011 the funnel number 12 turns into the event
  // number 20, which also names the milestone.
  const Case cases[] = {{10011, 1, "20_Dungeon12"}, {10011, 2, ""}, {10013, 1, ""}, {10012, 1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " cleared " + std::to_string(c.clears));
    // The current field and the clear record have to be in place before OnStageWin(), which takes
    // no arguments and finds the stage through them. The events are emptied last, so what the
    // preparation sent does not count.
    GUserDataMgr::Get()->SetCurrentField(c.field, 1);
    auto clear = std::make_shared<GStageClearInfo>();
    clear->FieldId = c.field;
    clear->ClearCount = c.clears;
    GUserDataMgr::Get()->UpdateStageClearInfo(clear);
    m_offers->ClearEvents();
    // The advertising events are not emptied between the cases, so the check compares with their
    // number before the win.
    const size_t ads = AdEvents().size();
    GDungeonFunnel::OnStageWin();
    if (*c.funnel) {
      ASSERT_EQ(m_offers->events().size(), 1u);
      EXPECT_EQ(m_offers->events()[0].category, "DungeonFunnel");
      EXPECT_EQ(m_offers->events()[0].name, c.funnel);
      ASSERT_EQ(AdEvents().size(), ads + 1);
      EXPECT_EQ(AdEvents().back(), "trackingEvent(DUNGEON20)");
    } else {
      EXPECT_TRUE(m_offers->events().empty());
      EXPECT_EQ(AdEvents().size(), ads);
    }
  }
}

TEST_F(GTapjoyIndicatorTest, ACardPlayedInBattleTellsTheFieldAndTheAutomaticPlay) {
  // The second argument is the number of the battle and comes back as Battle_31 in the event.
  ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(10012, 31));
  GAutoPlayMgr::Get()->IsAutoRevive = true;
  GTapjoyIndicatorCard::Use(*DBC_Card::GetById(1001003));
  ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(1001, 32));  // the world: no event
  GTapjoyIndicatorCard::Use(*DBC_Card::GetById(1001003));
  // Sent while the avatar is still in the world field, so managing cards does not depend on a
  // battle as playing them does.
  GTapjoyIndicatorCard::Indicate("카드합성", "1001001_3_1", "1001001_3_1", "1001003_3_3");
  EXPECT_EQ(TrackedEvents(),
            (std::vector<std::string>{
                "Card/Use 12 | Battle_31;7001_2;모험(Underground);Underground_Stage1;Normal;1001003_3_3;" + Nulls(10) +
                    "1;0;",
                "Card/Management 12 | 카드합성;7001_2;1001001_3_1;1001001_3_1;1001003_3_3;NULL;NULL;NULL;" + Nulls(8) +
                    kAvatarNumbers,
            }));
}

TEST_F(GTapjoyIndicatorTest, LobbyMissionPartyQuestAndStoreEvents) {
  EnableLog();
  GLog::Get()->AddType(eGLog::TapJoyLog);
  PlayerDispData a, b;
  a.PlayerId = 7001, a.Job = 2, a.Level = 12;
  b.PlayerId = 7002, b.Job = 3, b.Level = 1;
  // No character is chosen yet, so the level reads NONE and the combat points 0, while the
  // currencies of the account are still told. Each character is written as id, job and level, and
  // the last number is how many there are.
  GTapjoyIndicatorLogin::CharacterLobby({a, b});
  GTapjoyIndicatorMission::Indicate(10, Type_MissionCategory::PeriodMission);
  GTapjoyIndicatorParty::Indicate("요청");
  GTapjoyIndicatorQuest::Indicate(301, "수락", 0);
  // The last argument is the result of the request. Anything but 0 means that the quest was not
  // changed, so there is nothing to tell.
  GTapjoyIndicatorQuest::Indicate(302, "수락", 17);  // refused: nothing
  ShopItem goods;
  goods.ItemId = 77001;
  GTapjoyIndicatorStore::Indicate(goods);
  goods.ItemId = 77002;  // its tab has no row
  GTapjoyIndicatorStore::Indicate(goods);
  goods.ItemId = 1;  // no such goods
  GTapjoyIndicatorStore::Indicate(goods);
  // A purchase from an NPC shop has no store row. The item's name is joined with the shop id 103
  // into one field, so this event has one field less than a store purchase and one more NULL.
  NDNpcShopBuy secret;
  secret.ShopId = 103;
  GTapjoyIndicatorStore::Indicate(secret);
  const std::string n = kAvatarNumbers;
  // Nine calls give six events: the refused quest, the goods whose tab has no row and the unknown
  // goods leave none behind.
  EXPECT_EQ(TrackedEvents(),
            (std::vector<std::string>{
                "Login/CharacterLobby NONE | 7001_2_12;7002_3_1;" + Nulls(14) + "0;30;1000;50;7;3;0;2;",
                "Play/Mission 12 | 일일미션_10;7001_2;" + Nulls(14) + n,
                "Play/Party 12 | 요청;7001_2;" + Nulls(14) + n,
                "Play/Quest 12 | NULL;7001_2;301;수락;" + Nulls(12) + n,
                "Currency/Store 12 | NULL;7001_2;NULL;Card;CardPack_A;" + Nulls(11) + n,
                "Currency/Store 12 | NULL;7001_2;NULL;Relic_A_103;" + Nulls(12) + n,
            }));
  // The message about the missing tab gives the id of the goods, 77002, and not the tab number 99
  // that could not be found.
  EXPECT_TRUE(m_console->Contains("DBC_Type_ShopTab does not exist id : 77002"));
  EXPECT_TRUE(m_console->Contains("DBC_Store_Goods does not exist id : 1"));
}

TEST_F(GTapjoyIndicatorTest, MissionTextsByCategory) {
  using C = Type_MissionCategory;
  // A period mission needs its row to learn which kind it is, so the unknown id 99 gives the error
  // text. General, sequential and monthly missions take their text from the category alone.
  // EventMission has none and also ends in the error text.
  const std::pair<std::pair<int32_t, C>, const char*> cases[] = {
      {{10, C::PeriodMission}, "일일미션_10"},   {{99, C::PeriodMission}, "미션 카테고리 오류"},
      {{4, C::GeneralMission}, "일반미션_4"},    {{5, C::SequentialMission}, "순차임무_5"},
      {{6, C::MonthlySequentialMission}, "이달의미션_6"}, {{7, C::EventMission}, "미션 카테고리 오류"},
  };
  for (const auto& [in, text] : cases) EXPECT_EQ(GTapjoyIndicatorMission::MissionText(in.first, in.second), text);
}

TEST_F(GTapjoyIndicatorTest, TheOpenFieldStartIsToldOncePerRunWithTheBuffAuras) {
  // The avatar's auras as the server gave them; 42 has no row and is not held.
  for (int32_t id : {9003, 9001, 42, 9002}) GAvatar::Get()->GetAuraCtrl()->Add(NDAura{id, 1, 1000, 1});
  // 9003 is held but has a type that is not listed. The two others appear in the order in which
  // they were added, not sorted by id.
  GTapjoyIndicatorStartOpen::Indicate();
  GTapjoyIndicatorStartOpen::Indicate();
  EXPECT_EQ(TrackedEvents(),
            std::vector<std::string>{"Login/EnterField 12 | 7001_2;9001;9002;" + Nulls(13) + kAvatarNumbers});
  // The counter is what keeps the second call silent. It stays at 1, so the repeated call is not
  // counted either.
  EXPECT_EQ(GTapjoyIndicatorStartOpen::m_Index(), 1);
}

}  // namespace
