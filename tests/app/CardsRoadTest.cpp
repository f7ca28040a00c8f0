// The keepers' shops and the growth of cards, run in-process as `bash
// scripts/run.sh --script scripts/road/cards.touch` runs it: the client against
// the stand-ins from a new account, the world checked after the steps of each
// section of the road; and each request kind the road sends that no earlier
// road's table covers refused, then left without an answer, each in a world
// of its own.

#include <map>
#include <sstream>

#include "RoadWorld.h"

namespace {

using namespace roadtest;

constexpr int32_t kRelicPiece = 10007, kOriharcon = 10005, kPack = 14303, kFeather = 14103, kEnchantStone = 14101,
                  kDarkStone = 10004, kHolyStone = 14201;
constexpr uint32_t kOath = 5501, kAwakenedOath = 5502, kDesertStorm = 5511, kSandstorm = 5512;

// The steps the fault tables share (as the road plays them).
namespace steps {
const std::string launch = "include " + std::string(ROAD_SCRIPT_DIR) + "/launch.touch\nwait seconds 1\n";
const std::string back = "tap _GUIMgr/RootVisible/GUITopBarWindow/ContentRoot/OF_TopBar/BtnBack\n"
                         "wait window GUIOpenFieldWindow 10\nwait seconds 1\n";
// A touch on the keeper at (x, 22), its spot, as the road touches it.
std::string Touch(const std::string& x) { return "tap-field " + x + " 22\n"; }
// A keeper walked up to (x) and touched: its shop opens.
std::string ToKeeper(const std::string& x, const std::string& window) {
  return "walk " + x + " 19.5 1.5 30\nwait seconds 1\n" + Touch(x) + "wait window " + window + " 30\nwait seconds 2\n";
}
// A row of a shop bought (its buy button at a pixel), asked once.
std::string Buy(const std::string& at) { return "tap-at " + at + "\nwait window GUIMsgBox 10\ntap OKButton\n"; }
const std::string bought = "wait answers 10\nwait window GUIMsgBox 10\ntap OnlyOKButton\nwait closed GUIMsgBox 10\n";
// The secret shop's ancient card pack bought: its popup offers it at once.
const std::string buyPack = ToKeeper("7", "GUINpcShopSecretWindow") + Buy("552 282") + bought +
                            "wait window GUIWndCompareCardPackPopup 10\nwait seconds 1\n";
// Oren's recipe asked once.
const std::string toMake = ToKeeper("15", "GUICardDeck_GenerateListWindow") +
                           "tap-text 강철의 맹세\nwait window GUICardDeck_GenerateReadyWindow 10\nwait seconds 1\n"
                           "tap Card_GenerateReady/Confirm/Accept\nwait window GUIMsgBox 10\ntap OKButton\n";
// The card menu's tab (its number) with a card of the list picked from its zoom.
std::string ToTab(int tab, const std::string& window) {
  return "tap Btn_CardInfo\nwait window GUICardDeck_EditWindow 10\nwait seconds 1\ntap Tab" + std::to_string(tab) +
         "\nwait window " + window + " 10\nwait seconds 1\n";
}
std::string Pick(const std::string& card) {
  return "tap-text " + card + " in GUICardDeck_CardsListScrollWindow\nwait window GUICardDeck_CardZoomInventoryWindow 5\n"
         "tap Growth/Select\nwait closed GUICardDeck_CardZoomInventoryWindow 5\nwait seconds 1\n";
}
// A page's accept asked once.
std::string Ask(const std::string& page) {
  return "tap " + page + "/Confirm/Accept\nwait window GUIMsgBox 10\ntap OKButton\n";
}
const std::string awaken = ToTab(2, "GUICardDeck_AwakenWindow") + Pick("강철의 맹세") + Ask("Card_Awaken");
const std::string synthesise =
    ToTab(3, "GUICardDeck_MultiplyWindow") + Pick("사막 폭풍") + Pick("사막 폭풍") + Ask("Card_Synthesis");
// After a refusal: its message (where the client shows one) taken; after a
// lost answer: the wait indicator's time-out; then the top bar's back.
const std::string refused = "wait answers 10\nwait seconds 1\nwhen window GUIMsgBox: tap OnlyOKButton\n"
                            "wait closed GUIMsgBox 10\nwait seconds 1\n" + back;
const std::string lost = "wait closed GPacketWaitWindow 30\nwait seconds 1\n" + back;
// The card maker's pages have no top bar: the back key leaves the ready page,
// then the list.
const std::string leaveMaker = "press back\nwait closed GUICardDeck_GenerateReadyWindow 10\nwait seconds 1\n"
                               "press back\nwait window GUIOpenFieldWindow 10\n";
const std::string makerRefused =
    "wait answers 10\nwait seconds 1\nwhen window GUIMsgBox: tap OnlyOKButton\nwait closed GUIMsgBox 10\n"
    "wait seconds 1\n" + leaveMaker;
const std::string makerLost = "wait closed GPacketWaitWindow 30\nwait seconds 1\n" + leaveMaker;
// The field takes touches: the chat opens.
const std::string toChat = "wait seconds 1\ntap Btn_Chat\nwait window GUIWindowChatWindow 10\n";
}  // namespace steps

// The pictures of the item icons that each "show WINDOW" of the run lists, in
// order ("Item_Box_01"), one list per show.
std::vector<std::vector<std::string>> IconsShown(const RoadRun& run, const std::string& window) {
  std::vector<std::vector<std::string>> out;
  const std::string icon = "ItemIcon [";
  for (size_t i = 0; i < run.lines.size(); ++i) {
    if (run.lines[i] != "show: " + window) continue;
    out.emplace_back();
    for (size_t k = i + 1; k < run.lines.size() && run.lines[k].rfind("  ", 0) == 0; ++k)
      if (const size_t at = run.lines[k].find(icon); at != std::string::npos) {
        const size_t from = at + icon.size();
        out.back().push_back(run.lines[k].substr(from, run.lines[k].find(']', from) - from));
      }
  }
  return out;
}

class CardsRoadTest : public WorldRoadTest {
 protected:
  CardsRoadTest() { m_logRoad = "cards"; }
  // The world after the launch, and after the keepers' shops and the card
  // making: an Oath of Steel, a fortune feather and two Desert Storms to grow.
  const std::string& Launched() { return SavedWorld("launched", steps::launch); }
  const std::string& Stocked() {
    const std::string road = engine::File::ReadAllBytes(std::string(ROAD_SCRIPT_DIR) + "/cards.touch").value_or("");
    // The road up to its growths, with the launch it includes.
    const size_t begin = road.find("\n# the keepers' shops"), end = road.find("\n# awakening");
    EXPECT_NE(begin, std::string::npos);
    EXPECT_NE(end, std::string::npos);
    return SavedWorld("stocked", steps::launch + road.substr(begin, end + 1 - begin));
  }
};

// ---------------------------------------------------------------------------------------

// From a new account: each purchase paid in gold or in the goods it asks,
// the pack's two cards, the card made, awakened and taken into dark stones,
// the two storms made one and taken into a holy stone, and the deck built;
// the bag ends as it began but for the stones.
TEST_F(CardsRoadTest, TheRoadBuysAtEachKeeperAndGrowsTheCardsItMakesIntoStones) {
  auto before = std::make_shared<standins::WorldCharacter>();
  auto gained = [before](const standins::StandInWorld& w, int32_t id) {
    int32_t was = 0;
    for (const standins::WorldItem& i : before->items.items) was += i.tableId == id ? i.stack : 0;
    return Held(w, id) - was;
  };
  auto cards = [before](const standins::StandInWorld& w, uint32_t entry) {
    int32_t was = 0;
    for (const standins::WorldCard& c : before->items.cards) was += c.entry == entry ? 1 : 0;
    return CardsOf(w, entry) - was;
  };
  auto spent = [before](const standins::StandInWorld& w) { return before->gold - Hero(w).gold; };
  const RoadRun run = PlayChecked(
      std::string(ROAD_SCRIPT_DIR) + "/cards.touch",
      {
          {"walk: the field at", [before](const standins::StandInWorld& w) { *before = Hero(w); }},
          // the keepers' shops
          {"  reply    <- NPC_SHOP_BUY",
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(gained(w, kRelicPiece), 1);
             EXPECT_EQ(spent(w), 50);
           }},
          {"  reply    <- NPC_SHOP_BUY",
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(gained(w, kOriharcon), 1);
             EXPECT_EQ(spent(w), 100);
           }},
          {"  reply    <- NPC_SHOP_BUY",
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(gained(w, kPack), 1);
             EXPECT_EQ(spent(w), 300);
           }},
          {"  reply    <- CARD_RANDOMBOX",
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(gained(w, kPack), 0);
             EXPECT_EQ(cards(w, kDesertStorm), 2);
           }},
          {"  reply    <- NPC_SHOP_BUY",  // Tova: the piece for a feather
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(gained(w, kRelicPiece), 0);
             EXPECT_EQ(gained(w, kFeather), 1);
             EXPECT_EQ(spent(w), 300);
           }},
          {"  reply    <- NPC_SHOP_BUY",  // Brann: the oriharcon for an enchant stone
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(gained(w, kOriharcon), 0);
             EXPECT_EQ(gained(w, kEnchantStone), 1);
           }},
          // card making
          {"  reply    <- CARD_GENERATE",
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(cards(w, kOath), 1);
             EXPECT_EQ(gained(w, kEnchantStone), 0);
             EXPECT_EQ(spent(w), 350);
           }},
          // awakening, synthesis and extractions
          {"  reply    <- CARD_AWAKEN",
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(cards(w, kOath), 0);
             EXPECT_EQ(cards(w, kAwakenedOath), 1);
             EXPECT_EQ(gained(w, kFeather), 0);
             EXPECT_EQ(spent(w), 450);
           }},
          {"  reply    <- CARD_EXTRACT_DARK",
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(cards(w, kAwakenedOath), 0);
             EXPECT_EQ(gained(w, kDarkStone), 3);
             EXPECT_EQ(spent(w), 450);
           }},
          {"  reply    <- CARD_SYNTHESIS",
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(cards(w, kDesertStorm), 0);
             EXPECT_EQ(cards(w, kSandstorm), 1);
             EXPECT_EQ(spent(w), 550);
           }},
          {"  reply    <- CARD_EXTRACT_HOLY",
           [=](const standins::StandInWorld& w) {
             EXPECT_EQ(cards(w, kSandstorm), 0);
             EXPECT_EQ(gained(w, kHolyStone), 1);
             EXPECT_EQ(spent(w), 600);
           }},
          // the deck's automatic build: four cards of the Warrior's
          {"  reply    <- CARD_DECK_UPDATE",
           [=](const standins::StandInWorld& w) {
             const standins::CharacterItems things = Hero(w).items;
             ASSERT_FALSE(things.decks.empty());
             EXPECT_EQ(things.decks[0].Cards.size(), 4u);
             EXPECT_EQ(things.items.size(), before->items.items.size() + 2);  // the dark and the holy stones
           }},
      });
  SCOPED_TRACE(run.Text());
  EXPECT_EQ(run.code, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
  // Logged in again beside Vex, the character opens the shop by a touch on
  // his head button, there without a step.
  const int relogin = run.Find("  reply    <- LOAD_FIELD", run.Find("window shown: GUIMsgBox [경고 | 접속이 종료 되었습니다."));
  ASSERT_GE(relogin, 0);
  const int touched = run.Find("tap: OF_Npc_Button", relogin);
  EXPECT_GT(run.Find("window shown: GUINpcShopSecretWindow", touched), touched);
  EXPECT_EQ(run.Find("walk: ", relogin), -1);
  // Vex's shop, opened twice: each row with its goods' icon both times.
  const std::vector<std::string> goods = {"Item_RelicPiece_01", "Item_Oriharcon_01", "Item_CardPack_02"};
  EXPECT_EQ(IconsShown(run, "GUINpcShopSecretWindow"), (std::vector<std::vector<std::string>>{goods, goods}));
  // Its goods bought so often a character keep the count the server answered
  // through the purchases after theirs and the second visit: the relic piece
  // one of thirty from its purchase on, the pack one of twenty from its.
  const std::string reply = "  reply    <- NPC_SHOP_BUY";
  const int pieceBought = run.Find(reply), packBought = run.Find(reply, run.Find(reply, pieceBought + 1) + 1);
  ASSERT_GE(pieceBought, 0);
  ASSERT_GE(packBought, 0);
  int drawn = 0, drawnAfterPack = 0;
  std::vector<std::string> stale;  // the window's texts without a count it should show
  for (int i = pieceBought; i < static_cast<int>(run.lines.size()); ++i) {
    const std::string& line = run.lines[static_cast<size_t>(i)];
    if (line.rfind("window GUINpcShopSecretWindow now [", 0) != 0 &&
        line.rfind("window shown: GUINpcShopSecretWindow [", 0) != 0)
      continue;
    ++drawn;
    const bool afterPack = i > packBought;
    drawnAfterPack += afterPack ? 1 : 0;
    if (line.find("캐릭터당 1/30회 구매") == std::string::npos ||
        (afterPack && line.find("캐릭터당 1/20회 구매") == std::string::npos))
      stale.push_back(line);
  }
  EXPECT_TRUE(stale.empty()) << stale.size() << " of " << drawn << ", the first: " << (stale.empty() ? std::string() : stale.front());
  EXPECT_GT(drawnAfterPack, 1);  // the second visit's too
  EXPECT_GT(drawn, drawnAfterPack);
  for (const char* window : {"GUINpcShopSecretWindow", "GUINpcShopLegacyWindow", "GUINpcShopAdamantiumWindow",
                             "GUIWndRandomCardStep3", "GUICardDeck_CardGenerateResWindow",
                             "GUICardDeck_CardAwakeResWindow", "GUICardDeck_CardExtractDarkResWindow",
                             "GUICardDeck_CardSynthesisResWindow", "GUICardDeck_CardExtractHolyResWindow"})
    EXPECT_TRUE(run.WindowsShown().count(window)) << window;
}

// The day after this road: the deck's automatic build left the list of cards
// in another order, and the day's enchantment finds a plain Hammer Down by
// its name wherever the list put it.
TEST_F(CardsRoadTest, TheDayAfterThisRoadEnchantsAHammerDownWhereverTheListPutsIt) {
  constexpr uint32_t kHammerDown = 5011, kHammerDownPlus = 5012;
  for (const char* road : {"cards.touch", "day.touch"}) {
    SCOPED_TRACE(road);
    const RoadRun run = Play(std::string(ROAD_SCRIPT_DIR) + "/" + road);
    SCOPED_TRACE(run.Text());
    EXPECT_EQ(run.code, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
  }
  EXPECT_EQ(CardsOf(*m_world, kHammerDown), 1);
  EXPECT_EQ(CardsOf(*m_world, kHammerDownPlus), 1);
}

// The server ends a walk on its own clock: a client that fell behind it (a
// paused or loaded device) is set at the stop's point, on the ground below the
// height the avatar stands at. The road's touch on each keeper opens it from
// there too, also where the road's walk from the south ends at the near edge
// of its circle.
TEST_F(CardsRoadTest, TheRoadsTouchOnEachKeeperOpensItWhenAStopSetTheAvatarOnTheGround) {
  // The road's touches on the keepers (tap-field X Z): Z by X.
  std::map<std::string, std::string> touches;
  std::istringstream road(engine::File::ReadAllBytes(std::string(ROAD_SCRIPT_DIR) + "/cards.touch").value_or(""));
  for (std::string line; std::getline(road, line);) {
    std::istringstream words(line);
    std::string verb, x, z;
    if (words >> verb >> x >> z && verb == "tap-field") touches[x] = z;
  }
  const std::vector<std::pair<std::string, std::string>> keepers = {{"7", "GUINpcShopSecretWindow"},
                                                                    {"3", "GUINpcShopLegacyWindow"},
                                                                    {"11", "GUINpcShopAdamantiumWindow"},
                                                                    {"15", "GUICardDeck_GenerateListWindow"}};
  ASSERT_EQ(touches.size(), keepers.size());
  // Each walk's stop comes at once and finds the avatar far behind.
  standins::WorldSettings settings = m_worldSettings;
  settings.walkSpeed = 1000.0f;
  const std::string launched = Launched();
  for (const auto& [x, window] : keepers) {
    const std::string touch = "tap-field " + x + " " + touches.at(x);
    SCOPED_TRACE(touch);
    NewWorld(launched, settings);
    // A walk south of the keeper, then touches on the ground 4 m apart, lead
    // the avatar to where the road's walk may end a metre short of its
    // circle's middle, (x, 18.5): the road's walk has arrived there.
    const std::string to = "walk " + x + " 11 1.5 30\nwait stop 10\n" + "tap-field " + x + " 14.5\nwait stop 10\n" +
                           "tap-field " + x + " 18.5\nwait stop 10\n" + "walk " + x + " 19.5 1.5 30\nwait stop 10\n";
    // The card maker's list has no top bar: the back key closes it.
    const std::string leave = window == "GUICardDeck_GenerateListWindow"
                                  ? "press back\nwait closed " + window + " 10\nwait seconds 1\n"
                                  : steps::back;
    const RoadRun run =
        PlayText(steps::launch + to + touch + "\nwait window " + window + " 30\nwait seconds 2\n" + leave);
    SCOPED_TRACE(run.Text());
    EXPECT_EQ(run.code, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
    // At the touch the avatar stood on the ground, where the stop set it.
    int at = run.Find("tap: the field at (" + x + ", " + touches.at(x) + ")");
    ASSERT_GE(at, 0);
    while (at >= 0 && run.lines[static_cast<size_t>(at)].rfind("avatar: at (", 0) != 0) --at;
    ASSERT_GE(at, 0);
    EXPECT_EQ(run.lines[static_cast<size_t>(at)], "avatar: at (" + x + ".0, 0.0, 18.5)");
  }
}

// The keepers' and the card menu's requests refused, then left without an
// answer: the page shows the server's message where the client shows one
// (or the wait indicator's time-out frees it), the top bar's back leads to
// the field, and the world holds nothing the request asked for.
TEST_F(CardsRoadTest, TheKeepersAndTheGrowthsRequestsRefusedOrLostLeaveTheWayOn) {
  using namespace steps;
  const auto nothingBought = [](const standins::StandInWorld& w) {
    EXPECT_EQ(Hero(w).gold, 2000);
    EXPECT_EQ(Held(w, kRelicPiece), 0);
  };
  const auto packKept = [](const standins::StandInWorld& w) {
    EXPECT_EQ(Held(w, kPack), 1);
    EXPECT_EQ(CardsOf(w, kDesertStorm), 0);
  };
  const auto nothingMade = [](const standins::StandInWorld& w) {
    EXPECT_EQ(CardsOf(w, kOath), 0);
    EXPECT_EQ(Hero(w).gold, 2000);
  };
  // From the stocked world: its card still there as it was.
  const auto stillThere = [](uint32_t card, int32_t count) {
    return [card, count](const standins::StandInWorld& w) { EXPECT_EQ(CardsOf(w, card), count); };
  };
  const std::string vex = launch + ToKeeper("7", "GUINpcShopSecretWindow");
  PlayFaultRows({
      // The keeper's shop refused: no goods; lost: the time-out frees it.
      {"NPC_SHOP_INFO refused", OperationCode::NPC_SHOP_INFO,
       Refusal(OperationCode::NPC_SHOP_INFO, ErrorCode::WrongRequest), Launched(),
       launch + "walk 7 19.5 1.5 30\nwait seconds 1\n" + Touch("7") + "wait answers 10\n" + toChat,
       {"  reply    <- NPC_SHOP_INFO", "window shown: GUIWindowChatWindow"}, nothingBought,
       "window shown: GUINpcShopSecretWindow"},
      {"NPC_SHOP_BUY refused", OperationCode::NPC_SHOP_BUY,
       Refusal(OperationCode::NPC_SHOP_BUY, ErrorCode::Shop_NotEnoughPrice), Launched(), vex + Buy("552 398") + refused,
       {"  reply    <- NPC_SHOP_BUY", "window closed: GUINpcShopSecretWindow"}, nothingBought},
      {"NPC_SHOP_BUY lost", OperationCode::NPC_SHOP_BUY, {}, Launched(), vex + Buy("552 398") + lost,
       {"console: WaitProtocol time-out: no answer to NPC_SHOP_BUY", "window closed: GUINpcShopSecretWindow"},
       nothingBought},
      // The pack's opening refused or lost: it stays in the bag.
      {"CARD_RANDOMBOX refused", OperationCode::CARD_RANDOMBOX,
       Refusal(OperationCode::CARD_RANDOMBOX, ErrorCode::NotEnoughInventorySlot), Launched(),
       launch + buyPack + "tap Button_Ok\n" + refused, {"  reply    <- CARD_RANDOMBOX"}, packKept},
      {"CARD_RANDOMBOX lost", OperationCode::CARD_RANDOMBOX, {}, Launched(), launch + buyPack + "tap Button_Ok\n" + lost,
       {"console: WaitProtocol time-out: no answer to CARD_RANDOMBOX"}, packKept},
      // The card making refused or lost: no card, no gold paid.
      {"CARD_GENERATE refused", OperationCode::CARD_GENERATE,
       Refusal(OperationCode::CARD_GENERATE, ErrorCode::NotEnoughMaterial), Launched(), launch + toMake + makerRefused,
       {"  reply    <- CARD_GENERATE", "window closed: GUICardDeck_GenerateListWindow"}, nothingMade},
      {"CARD_GENERATE lost", OperationCode::CARD_GENERATE, {}, Launched(), launch + toMake + makerLost,
       {"console: WaitProtocol time-out: no answer to CARD_GENERATE", "window closed: GUICardDeck_GenerateListWindow"},
       nothingMade},
      // The growths refused or lost: the card stays as it was.
      {"CARD_AWAKEN refused", OperationCode::CARD_AWAKEN, Refusal(OperationCode::CARD_AWAKEN, ErrorCode::NotEnoughGold),
       Stocked(), launch + awaken + refused, {"  reply    <- CARD_AWAKEN", "window closed: GUICardDeck_MainWindow"},
       stillThere(kOath, 1)},
      {"CARD_AWAKEN lost", OperationCode::CARD_AWAKEN, {}, Stocked(), launch + awaken + lost,
       {"console: WaitProtocol time-out: no answer to CARD_AWAKEN", "window closed: GUICardDeck_MainWindow"},
       stillThere(kOath, 1)},
      {"CARD_EXTRACT_DARK refused", OperationCode::CARD_EXTRACT_DARK,
       Refusal(OperationCode::CARD_EXTRACT_DARK, ErrorCode::CardExtractError), Stocked(),
       launch + ToTab(5, "GUICardDeck_ExtractDarkStoneWindow") + "tap-text 강철의 맹세 in GUICardDeck_CardsListScrollWindow\n"
                "wait seconds 1\n" + Ask("Card_ExtractDark") + refused,
       {"  reply    <- CARD_EXTRACT_DARK", "window closed: GUICardDeck_MainWindow"}, stillThere(kOath, 1)},
      {"CARD_EXTRACT_DARK lost", OperationCode::CARD_EXTRACT_DARK, {}, Stocked(),
       launch + ToTab(5, "GUICardDeck_ExtractDarkStoneWindow") + "tap-text 강철의 맹세 in GUICardDeck_CardsListScrollWindow\n"
                "wait seconds 1\n" + Ask("Card_ExtractDark") + lost,
       {"console: WaitProtocol time-out: no answer to CARD_EXTRACT_DARK", "window closed: GUICardDeck_MainWindow"},
       stillThere(kOath, 1)},
      {"CARD_SYNTHESIS refused", OperationCode::CARD_SYNTHESIS,
       Refusal(OperationCode::CARD_SYNTHESIS, ErrorCode::NotEnoughGold), Stocked(), launch + synthesise + refused,
       {"  reply    <- CARD_SYNTHESIS", "window closed: GUICardDeck_MainWindow"}, stillThere(kDesertStorm, 2)},
      {"CARD_SYNTHESIS lost", OperationCode::CARD_SYNTHESIS, {}, Stocked(), launch + synthesise + lost,
       {"console: WaitProtocol time-out: no answer to CARD_SYNTHESIS", "window closed: GUICardDeck_MainWindow"},
       stillThere(kDesertStorm, 2)},
      {"CARD_EXTRACT_HOLY refused", OperationCode::CARD_EXTRACT_HOLY,
       Refusal(OperationCode::CARD_EXTRACT_HOLY, ErrorCode::CardExtractError), Stocked(),
       launch + ToTab(4, "GUICardDeck_ExtractHolyStoneWindow") + Pick("강철의 맹세") + Ask("Card_ExtractHoly") + refused,
       {"  reply    <- CARD_EXTRACT_HOLY", "window closed: GUICardDeck_MainWindow"}, stillThere(kOath, 1)},
      // (The holy stone's request has no wait indicator: the page takes the
      // back at once.)
      {"CARD_EXTRACT_HOLY lost", OperationCode::CARD_EXTRACT_HOLY, {}, Stocked(),
       launch + ToTab(4, "GUICardDeck_ExtractHolyStoneWindow") + Pick("강철의 맹세") + Ask("Card_ExtractHoly") +
           "wait seconds 2\n" + back,
       {"  request  -> CARD_EXTRACT_HOLY", "window closed: GUICardDeck_MainWindow"},
       stillThere(kOath, 1)},
  });
}

}  // namespace
