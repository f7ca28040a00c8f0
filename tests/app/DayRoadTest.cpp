// A player's day in the open field, run in-process as `bash scripts/run.sh
// --script scripts/road/day.touch` runs it: the client against the stand-ins,
// the world checked after each step of the day, then a second run from the
// world the first left; and the day's requests answered wrongly or not at all.
//
// Each area of the day has its section: "cards and items", "social" and
// "quests, missions, attendance", with the checks of the first and the second
// run in a function of its own.

#include "RoadFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "net/GPacketWaitUiMgr.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/ModelEnums.h"
#include "net/protocol/OperationCode.h"

namespace {

using namespace roadtest;

// The road's account (scripts/road/account.json).
constexpr const char* kLogin = "100000000501";

class DayRoadTest : public RoadTest {
 protected:
  // A check of the world when the run prints the first line that starts with
  // `after`: the state after that step.
  struct StepCheck {
    std::string after;
    std::function<void(const standins::StandInWorld&)> check;
  };

  // Plays the day; each check runs when its line comes, and a check whose line
  // never came fails.
  RoadRun PlayDay(const std::vector<StepCheck>& checks) {
    std::vector<bool> done(checks.size(), false);
    m_onLine = [&](const std::string& line) {
      for (size_t i = 0; i < checks.size(); ++i)
        if (!done[i] && line.rfind(checks[i].after, 0) == 0) {
          done[i] = true;
          SCOPED_TRACE("after \"" + checks[i].after + "\"");
          checks[i].check(*m_world);
          break;  // one check a line: the next with the same line waits for the next such line
        }
    };
    RoadRun run = Play(std::string(ROAD_SCRIPT_DIR) + "/day.touch");
    m_onLine = nullptr;
    for (size_t i = 0; i < checks.size(); ++i) EXPECT_TRUE(done[i]) << "no line \"" << checks[i].after << "\"";
    return run;
  }

  // The checks of each section, for the first run (`run` 1) and the second (2).
  static std::vector<StepCheck> CardsAndItems(int run);
  static std::vector<StepCheck> CardEnchant(int run);
  static std::vector<StepCheck> ShopAndBox(int run);
  static std::vector<StepCheck> Forge(int run);
  static std::vector<StepCheck> Social(int run);
  static std::vector<StepCheck> Guild(int run);
  static std::vector<StepCheck> QuestsMissionsAttendance(int run);
};

// ---- cards and items -------------------------------------------------------

// The Warrior's default deck (the world's first deck).
std::vector<uint32_t> DefaultDeck(const standins::StandInWorld& world) {
  const auto heroes = world.Characters(kLogin);
  if (heroes.empty() || heroes[0].items.decks.empty()) return {};
  return heroes[0].items.decks[0].Cards;
}

std::vector<DayRoadTest::StepCheck> DayRoadTest::CardsAndItems(int run) {
  // The deck's fourth card is the collection's second Smash.
  auto deckOfFour = [](const standins::StandInWorld& world) {
    const auto heroes = world.Characters(kLogin);
    ASSERT_EQ(heroes.size(), 1u);
    const standins::CharacterItems& t = heroes[0].items;
    ASSERT_EQ(t.decks[0].Cards.size(), 4u);
    int smashes = 0;
    for (const standins::WorldCard& c : t.cards)
      if (c.entry == 5001 && std::count(t.decks[0].Cards.begin(), t.decks[0].Cards.end(), c.index)) ++smashes;
    EXPECT_EQ(smashes, 2);
  };
  if (run == 1)
    return {{"  reply    <- CARD_DECK_UPDATE", [deckOfFour](const standins::StandInWorld& world) {
               deckOfFour(world);
               // Nothing is paid for it, and the bag keeps the Warrior's start things.
               const auto heroes = world.Characters(kLogin);
               ASSERT_EQ(heroes.size(), 1u);
               EXPECT_EQ(heroes[0].gold, 2000);
               EXPECT_EQ(heroes[0].items.items.size(), 17u);
             }}};
  // The second run finds the deck full and sends nothing.
  return {{"script: skipped \"unless text 덱 1 | 4: tap-text", deckOfFour}};
}

// ---- cards and items: enchanting ------------------------------------------

// The Warrior's Hammer Downs (5011) and enchanted Hammer Downs (5012).
std::pair<int, int> HammerDowns(const standins::StandInWorld& world) {
  std::pair<int, int> out;
  const auto heroes = world.Characters(kLogin);
  if (heroes.empty()) return out;
  for (const standins::WorldCard& c : heroes[0].items.cards) {
    if (c.entry == 5011) ++out.first;
    if (c.entry == 5012) ++out.second;
  }
  return out;
}

// Pieces of the item kind in the road character's bag.
int32_t InBag(const standins::StandInWorld& world, int32_t tableId) {
  const auto heroes = world.Characters(kLogin);
  int32_t n = 0;
  if (!heroes.empty())
    for (const standins::WorldItem& item : heroes[0].items.items)
      if (item.tableId == tableId) n += item.stack;
  return n;
}

// Each run enchants one of the two Hammer Downs for 100 gold, an enchant stone
// (14101) and spirit dust (14102); the fortune feather (14103) is not asked for.
// The third finds both enchanted and asks for nothing.
std::vector<DayRoadTest::StepCheck> DayRoadTest::CardEnchant(int run) {
  if (run >= 3) {
    auto bothEnchanted = [](const standins::StandInWorld& world) {
      EXPECT_EQ(HammerDowns(world), std::make_pair(0, 2));
    };
    return {{"tap: Tab1", bothEnchanted},
            {"script: skipped \"when text 레벨 1 | 레벨 2: tap Confirm/Accept", bothEnchanted}};
  }
  struct Before {
    int32_t gold = 0, stones = 0, dust = 0, feathers = 0;
  };
  auto before = std::make_shared<Before>();
  return {
      {"tap: Tab1",
       [before, run](const standins::StandInWorld& world) {
         EXPECT_EQ(HammerDowns(world), std::make_pair(3 - run, run - 1));
         *before = {world.Characters(kLogin).at(0).gold, InBag(world, 14101), InBag(world, 14102), InBag(world, 14103)};
       }},
      {"  reply    <- CARD_UPGRADE",
       [before, run](const standins::StandInWorld& world) {
         EXPECT_EQ(HammerDowns(world), std::make_pair(2 - run, run));
         EXPECT_EQ(world.Characters(kLogin).at(0).gold, before->gold - 100);
         EXPECT_EQ(InBag(world, 14101), before->stones - 1);
         EXPECT_EQ(InBag(world, 14102), before->dust - 1);
         EXPECT_EQ(InBag(world, 14103), before->feathers);
       }},
  };
}

// A deck change the server refuses: the zoom says so, the deck stays as it
// was, and the menu goes on working: the box's OK, the zoom's close, then the
// top bar's back closes the menu into the field.
TEST_F(DayRoadTest, ARefusedDeckChangeIsShownAndTheDeckMenuStaysUsable) {
  m_game->Script(static_cast<int16_t>(OperationCode::CARD_DECK_UPDATE),
                 std::vector<testsupport::ServerReply>{
                     {static_cast<int16_t>(OperationCode::CARD_DECK_UPDATE),
                      static_cast<int16_t>(ErrorCode::DeckUpdateFailed), ""}});
  for (const char* file : {"launch.touch", "notice.touch"})
    fs::copy_file(std::string(ROAD_SCRIPT_DIR) + "/" + file, m_dir->File(file));
  const RoadRun run = PlayText(
      "include launch.touch\n"  // the day's attendance taken, the login's notices closed
      "wait seconds 1\n"
      "when window GUIAttendance_GeneralWindow: tap TouchArea\n"
      "tap Btn_CardInfo\n"
      "wait window GUICardDeck_EditWindow 10\n"
      "wait seconds 1\n"
      "when window GUIAttendance_GeneralWindow: tap TouchArea\n"
      "wait seconds 1\n"
      "tap-at 972 392\n"
      "wait window GUICardDeck_CardZoomInventoryWindow 5\n"
      "tap _GUIMgr/RootVisible/GUICardDeck_CardZoomInventoryWindow/ContentRoot/Card_InfomationAddon/Pos/Buttons/"
      "DeckEditor/Equip\n"
      "wait window GUIMsgBox 10\n"
      "tap OnlyOKButton\n"
      "wait seconds 1\n"
      "tap _GUIMgr/RootVisible/GUICardDeck_CardZoomInventoryWindow/ContentRoot/Card_InfomationAddon/Pos/Close\n"
      "wait seconds 1\n"
      "tap _GUIMgr/RootVisible/GUITopBarWindow/ContentRoot/OF_TopBar/BtnBack\n"
      "wait window GUIOpenFieldWindow 10\n");
  SCOPED_TRACE(run.Text());
  EXPECT_EQ(run.code, 0);
  const int refused = run.Find("  reply    <- CARD_DECK_UPDATE");
  ASSERT_GE(refused, 0);
  EXPECT_GE(run.Find("window shown: GUIMsgBox", refused), 0) << "the refusal is shown";
  EXPECT_GE(run.Find("window closed: GUICardDeck_MainWindow", refused), 0);
  EXPECT_EQ(DefaultDeck(*m_world).size(), 3u) << "the deck is as it was";
}

// ---- the shop and the box ----------------------------------------------------

constexpr int32_t kOldSword = 14001, kKnightSword = 14011, kBox = 14301, kCardPack = 14302, kBoxGoods = 16001;

int32_t Gold(const standins::StandInWorld& world) { return world.Characters(kLogin).at(0).gold; }

// How many of an item kind the road's character holds (stacks summed).
int32_t Held(const standins::StandInWorld& world, int32_t tableId) {
  const auto heroes = world.Characters(kLogin);
  int32_t n = 0;
  if (!heroes.empty())
    for (const standins::WorldItem& i : heroes[0].items.items) n += i.tableId == tableId ? i.stack : 0;
  return n;
}

// The kind of the worn weapon (0 none).
int32_t WornWeapon(const standins::StandInWorld& world) {
  const auto heroes = world.Characters(kLogin);
  if (!heroes.empty())
    for (const standins::WorldItem& i : heroes[0].items.items)
      if ((i.flags & static_cast<int32_t>(ItemFlags::Equipped)) && (i.tableId == kOldSword || i.tableId == kKnightSword))
        return i.tableId;
  return 0;
}

// The Warrior's box bought for 300 gold (each run buys one), opened from the
// bag: it goes, its content comes (a knight sword, two potions, an enchant
// stone, a card pack); the first run wears the box's sword from the compare
// popup, the second finds nothing better offered and keeps it worn.
std::vector<DayRoadTest::StepCheck> DayRoadTest::ShopAndBox(int run) {
  struct Before {
    int32_t gold = 0, swords = 0, packs = 0;
  };
  auto before = std::make_shared<Before>();
  std::vector<StepCheck> checks = {
      {"tap: Btn_Shop",
       [before](const standins::StandInWorld& world) {
         before->gold = Gold(world);
         before->swords = Held(world, kKnightSword);
         before->packs = Held(world, kCardPack);
       }},
      {"  reply    <- SHOP_BUY",
       [before, run](const standins::StandInWorld& world) {
         EXPECT_EQ(Gold(world), before->gold - 300);
         EXPECT_EQ(Held(world, kBox), 1);
         EXPECT_EQ(world.Characters(kLogin).at(0).items.bought.at(kBoxGoods), run);
       }},
      {"  reply    <- ITEM_RANDOMBOX",
       [before](const standins::StandInWorld& world) {
         EXPECT_EQ(Held(world, kBox), 0);
         EXPECT_EQ(Held(world, kKnightSword), before->swords + 1);
         EXPECT_EQ(Held(world, kCardPack), before->packs + 1);
       }},
  };
  if (run == 1)
    checks.push_back({"  reply    <- ITEM_SWAP_INV", [](const standins::StandInWorld& world) {
                        EXPECT_EQ(WornWeapon(world), kKnightSword);
                        EXPECT_EQ(Held(world, kOldSword), 1) << "the old sword back in the bag";
                      }});
  else
    checks.push_back({"script: skipped \"when window GUIWndCompareNewItemPopup",
                      [](const standins::StandInWorld& world) { EXPECT_EQ(WornWeapon(world), kKnightSword); }});
  return checks;
}

// ---- the forge -------------------------------------------------------------

// The worn sword (the box's knight sword) and its level and experience.
std::optional<standins::WorldItem> WornSword(const standins::StandInWorld& world) {
  const auto heroes = world.Characters(kLogin);
  if (!heroes.empty())
    for (const standins::WorldItem& i : heroes[0].items.items)
      if ((i.flags & static_cast<int32_t>(ItemFlags::Equipped)) && i.tableId == kKnightSword) return i;
  return std::nullopt;
}

// The worn sword reinforced with the spare knight sword (the Warrior's first,
// then each day's box's): its experience grows each run from where the last
// left it, a level now and then; 50 gold; the material gone, so that each day
// ends with the bag it began with.
std::vector<DayRoadTest::StepCheck> DayRoadTest::Forge(int /*run*/) {
  struct Before {
    int32_t gold = 0, swords = 0, level = 0, exp = 0;
  };
  auto before = std::make_shared<Before>();
  return {
      {"tap: Btn_Forge",
       [before](const standins::StandInWorld& world) {
         before->gold = Gold(world);
         before->swords = Held(world, kKnightSword);
         EXPECT_EQ(before->swords, 2) << "the worn sword and a spare";
         const auto sword = WornSword(world);
         ASSERT_TRUE(sword);
         before->level = sword->level;
         before->exp = sword->exp;
       }},
      {"  reply    <- ITEM_UPGRADE_LEVEL_1",
       [before](const standins::StandInWorld& world) {
         const auto sword = WornSword(world);
         ASSERT_TRUE(sword) << "still worn";
         EXPECT_TRUE(sword->level > before->level || (sword->level == before->level && sword->exp > before->exp))
             << "level " << sword->level << ", experience " << sword->exp;
         EXPECT_EQ(Held(world, kKnightSword), before->swords - 1);
         EXPECT_EQ(Gold(world), before->gold - 50);
       }},
  };
}

// ---- social ----------------------------------------------------------------

constexpr uint32_t kMira = 900001;  // the scripted player of the sample social content

// What the social area keeps of the road's character.
standins::SocialCharacter HeroSocial(const standins::StandInWorld& world) {
  const auto characters = world.Characters(kLogin);
  if (characters.empty()) return {};
  const standins::SocialState state = world.Social();
  auto it = state.characters.find(characters[0].playerId);
  return it == state.characters.end() ? standins::SocialCharacter{} : it->second;
}

// The players' letters among its mails (a new character's mailbox holds the
// operator's and the event manager's too, on the gift and account tabs).
std::vector<standins::SocialMail> Letters(const standins::StandInWorld& world) {
  std::vector<standins::SocialMail> out;
  for (const standins::SocialMail& m : HeroSocial(world).mails)
    if (m.mailType == 11) out.push_back(m);
  return out;
}

int32_t HeroGold(const standins::StandInWorld& world) {
  const auto characters = world.Characters(kLogin);
  return characters.empty() ? -1 : characters[0].gold;
}

std::vector<DayRoadTest::StepCheck> DayRoadTest::Social(int /*run*/) {
  auto goldBefore = std::make_shared<int32_t>(0);
  return {
      // The letter sent: Mira's answer waits with its gold.
      {"tap: Button_AllRecv",
       [goldBefore](const standins::StandInWorld& world) {
         const std::vector<standins::SocialMail> letters = Letters(world);
         ASSERT_EQ(letters.size(), 1u);
         EXPECT_EQ(letters[0].senderName, "Mira");
         EXPECT_EQ(letters[0].gold, 500);
         EXPECT_FALSE(letters[0].taken);
         *goldBefore = HeroGold(world);
       }},
      // The take-all took the gold and deleted the mail.
      {"tap: Btn_Community",
       [goldBefore](const standins::StandInWorld& world) {
         EXPECT_TRUE(Letters(world).empty());
         EXPECT_EQ(HeroGold(world), *goldBefore + 500);
       }},
      // Mira is the one friend, a medal given and hers taken (the second run's
      // day gives none again).
      {"tap: Btn_Ranking",
       [](const standins::StandInWorld& world) {
         const standins::SocialCharacter me = HeroSocial(world);
         ASSERT_EQ(me.friends.size(), 1u);
         EXPECT_EQ(me.friends[0].playerId, kMira);
         EXPECT_FALSE(me.friends[0].medalWaiting);
         EXPECT_EQ(me.medal, 20);
         EXPECT_EQ(me.guildId, 0u);  // the guild window is closed to the player (the content gate)
       }},
  };
}

// The guild is closed to the player: its button and the chat's guild channel
// only say so. No guild is made and nothing is paid, in either run.
std::vector<DayRoadTest::StepCheck> DayRoadTest::Guild(int /*run*/) {
  auto goldBefore = std::make_shared<int32_t>(0);
  return {
      {"tap: Btn_Guild", [goldBefore](const standins::StandInWorld& world) { *goldBefore = HeroGold(world); }},
      {"tap: GuildOff",
       [goldBefore](const standins::StandInWorld& world) {
         EXPECT_EQ(HeroSocial(world).guildId, 0u);
         EXPECT_TRUE(world.Social().guilds.empty());
         EXPECT_EQ(HeroGold(world), *goldBefore);
       }},
  };
}

// ---- quests, missions, attendance ------------------------------------------

// Pieces of the item kind among a Warrior's reward items.
int32_t Pieces(const standins::QuestReward& reward, int32_t item) {
  int32_t n = 0;
  for (const standins::RewardItem& i : reward.ItemsFor(1))
    if (i.item == item) n += i.count;
  return n;
}

// The day's attendance counted at the login (once a day: the second run is
// on the same day), a quest of the line accepted, finished by the walk to its
// goal and rewarded (each run plays the next of the line), and today's
// attendance mission claimed once. The day's potions and the quest's items
// are what the master data's calendar and quest rows give a Warrior.
std::vector<DayRoadTest::StepCheck> DayRoadTest::QuestsMissionsAttendance(int run) {
  const int32_t quest = 100100 + run;  // the line's first, second and third
  constexpr int32_t kPotion = 14004;
  const standins::QuestRules rules = standins::SampleQuestRules();
  // The quest's second reward slot (the one the day chooses), and the bag's potions before it.
  const int32_t rewardPotions = Pieces(rules.Quest(quest)->rewards.at(1), kPotion);
  auto potionsBefore = std::make_shared<int32_t>(0);
  int32_t startPotions = 0;  // the Warrior's own
  const standins::ItemRules items = standins::SampleItemRules();
  for (const standins::StartItem& i : items.start.at(1).items)
    if (i.item == kPotion) startPotions += i.count;
  auto quests = [](const standins::StandInWorld& world) { return world.Characters(kLogin).at(0).quests; };
  auto daily = [](const standins::CharacterQuests& q) {
    for (const standins::WorldMission& m : q.missions)
      if (m.category == 1 && m.id == 1101) return m;
    return standins::WorldMission{};
  };
  std::vector<StepCheck> checks = {
      {"  reply    <- ATTEND_INFO",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(quests(w).daysAttended, 1);
         // The first day's potion beside the Warrior's own (the second run's day gives none again).
         if (run == 1) {
           EXPECT_EQ(InBag(w, kPotion), startPotions + Pieces(rules.calendar.at(0), kPotion));
         }
       }},
      {"  reply    <- QUEST_ACCEPT",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(quests(w).quest, quest);
         EXPECT_EQ(quests(w).step, 2);
         *potionsBefore = InBag(w, kPotion);
       }},
      {"  reply    <- QUEST_UPDATE", [=](const standins::StandInWorld& w) { EXPECT_EQ(quests(w).step, 3); }},
      {"  reply    <- QUEST_REWARD",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(quests(w).questsRewarded, run);
         EXPECT_EQ(quests(w).quest, rules.Quest(quest)->next);
         EXPECT_EQ(quests(w).step, 1);
         EXPECT_EQ(InBag(w, kPotion), *potionsBefore + rewardPotions) << "the fixed reward and the second slot's";
       }},
      {"window closed: GUIMissionMenuWindow",
       [=](const standins::StandInWorld& w) { EXPECT_TRUE(daily(quests(w)).rewarded); }},
  };
  if (run == 1)
    checks.insert(checks.end() - 1, {"  reply    <- MISSION_REWARD", [=](const standins::StandInWorld& w) {
                                       EXPECT_TRUE(daily(quests(w)).rewarded);
                                     }});
  return checks;
}

// The item icons the step "show OtherUserInfo" lists on the screen, as
// "slot:picture" ("1:Item_Staff_01"). An empty slot's icon lies out of sight,
// hundreds of thousands of pixels away.
std::string WornIconsShown(const RoadRun& run) {
  const int at = run.Find("show: OtherUserInfo");
  if (at < 0) return "no show";
  std::string out;
  int slot = 0;  // the slot whose anchor's objects follow (0: not a slot)
  bool onScreen = false;
  for (size_t k = static_cast<size_t>(at) + 1; k < run.lines.size() && run.lines[k].rfind("  ", 0) == 0; ++k) {
    const std::string& line = run.lines[k];
    int x = 0, y = 0;
    if (line.size() > 2 && line[2] != ' ') {  // an object of the part itself: an anchor or another
      slot = line.rfind("  Slot_", 0) == 0 ? std::atoi(line.c_str() + 7) : 0;
      onScreen = false;
    } else if (std::sscanf(line.c_str(), " Char_ItemMediumSlot at (%d, %d)", &x, &y) == 2) {
      onScreen = x >= 0 && y >= 0 && x < 10000 && y < 10000;
    } else if (const size_t icon = line.find("ItemIcon ["); slot && onScreen && icon != std::string::npos) {
      const size_t from = icon + 10;
      out += (out.empty() ? "" : " ") + std::to_string(slot) + ":" + line.substr(from, line.find(']', from) - from);
    }
  }
  return out;
}

// ---------------------------------------------------------------------------

// Three days in a row: each after the first starts from the world the last
// left and plays every step that can repeat (the day ends with the bag it
// began with and beside Hans, where the next begins).
TEST_F(DayRoadTest, TheDayPlaysEveryStepAndEachNextRunStartsFromTheWorldTheLastLeft) {
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    std::vector<StepCheck> checks = {
        // The launch ends with the character in the open field.
        {"mode: OpenField",
         [](const standins::StandInWorld& world) { EXPECT_EQ(world.Characters(kLogin).size(), 1u); }},
    };
    for (auto* section : {&DayRoadTest::CardsAndItems, &DayRoadTest::CardEnchant, &DayRoadTest::ShopAndBox,
                          &DayRoadTest::Forge, &DayRoadTest::Social, &DayRoadTest::Guild,
                          &DayRoadTest::QuestsMissionsAttendance})
      for (StepCheck& c : section(run)) checks.push_back(std::move(c));
    // The second day's frames are of uneven length, as a phone's clock gives them.
    if (run == 2) m_unevenFrames = 2;
    const RoadRun day = PlayDay(checks);
    m_unevenFrames.reset();
    SCOPED_TRACE(day.Text());
    if (run == 2) {
      EXPECT_TRUE(day.Has("client: playing " + std::string(ROAD_SCRIPT_DIR) +
                          "/day.touch with frames of uneven length (seed 2)"));
    }
    EXPECT_EQ(day.code, 0);
    ASSERT_FALSE(day.lines.empty());
    EXPECT_THAT(day.lines.back(), ::testing::StartsWith("road: done ("));
    EXPECT_TRUE(day.Has("purse: gold ")) << "the currencies and the bag are printed after the steps";
    // Mira's information shows what she wears: her staff, +3, and the five
    // accessories, each with its grade, in their slots; the others stay empty.
    EXPECT_TRUE(day.Has(MiraInformationShown()));
    EXPECT_EQ(WornIconsShown(day),
              "1:Item_Staff_01 8:Item_Ring_01 9:Item_Earring_01 10:Item_Necklace_01 11:Item_Deco_01 12:Item_Charm_01");
    // A later run meets the character of the first: none is made again;
    // the day's attendance and mission were taken by the first.
    if (run >= 2) {
      EXPECT_FALSE(day.Has("  request  -> PLAYER_CREATE"));
      EXPECT_FALSE(day.Has("window shown: GUIAttendance_GeneralWindow"));
      EXPECT_FALSE(day.Has("  request  -> MISSION_REWARD"));
    }
  }
}

// Each social request refused in turn: the window shows the refusal's message
// and the next touch in it still works; and the connection reset while the
// mailbox takes every attachment, which takes no gold twice and loses none.
TEST_F(DayRoadTest, ASocialRequestRefusedShowsItsMessageAndAResetMidTakeAllLosesNoGold) {
  using testsupport::ServerReply;
  // The world in a file, so that a fresh world (its handlers installed again) keeps the account.
  m_world->StopClock();
  m_worldSettings.stateFile = m_dir->File("world.json");
  auto freshWorld = [this] {
    m_world->StopClock();
    m_world = std::make_unique<standins::StandInWorld>(*m_game, m_worldSettings);
  };
  freshWorld();
  // (launch.touch takes the day's attendance and closes the login's notices.)
  const std::string launch = "include " + std::string(ROAD_SCRIPT_DIR) + "/launch.touch\n";
  ASSERT_EQ(PlayText(launch).code, 0);  // the account and its character, once
  const std::string mailbox =
      "tap Btn_Message\nwait window GUIWindowMailWindow 10\nwait seconds 1\nwait answers 10\n";
  const std::string letter = mailbox +
                             "tap Tab_Send\ntype Recipient Mira\nwait answers 10\n"
                             "type Message Hello\ntap Button_Send\nwait answers 10\n";
  const std::string friends =
      "tap Btn_Community\nwait window GUISocialMainWindow 10\nwait seconds 1\nwait answers 10\n"
      "tap Tab_Friend\nwait answers 10\n";
  struct Case {
    std::string name;
    OperationCode op;
    ServerReply refusal;
    std::string steps;  // after the launch: up to the refused request and its message
    std::string shows;  // the message
    std::string after;  // a touch in the same window after the message, and what it shows
    std::string afterShows;
  };
  auto refuse = [](OperationCode op, ErrorCode code, std::string body = "") {
    return ServerReply{static_cast<int16_t>(op), static_cast<int16_t>(code), std::move(body)};
  };
  const std::vector<Case> cases = {
      {"a letter without the gold for it", OperationCode::MAIL_SEND,
       refuse(OperationCode::MAIL_SEND, ErrorCode::NotEnoughGold), letter, "골드가 부족합니다.",
       "tap CancelButton\ntap Tab_Friend\nwait answers 10\n", "친구 우편 ("},
      {"a recipient the check does not find", OperationCode::MAIL_EXIST_PLAYER,
       refuse(OperationCode::MAIL_EXIST_PLAYER, ErrorCode::WrongRequest), letter, "존재하지 않는 유저입니다.",
       "tap Tab_Friend\nwait answers 10\n", "친구 우편 ("},
      {"a friend request asked before", OperationCode::MSN_REQUEST,
       refuse(OperationCode::MSN_REQUEST, ErrorCode::Msn_AlreadyRequest),
       friends + "tap Button_FriendAddMenu\nwait answers 10\ntap Tab_SuggestMenu\nwait answers 10\n"
                 "tap Button_RequestFriend\nwait answers 10\n",
       "이미 친구 요청을 보냈습니다.", "tap Button_FriendMenu\nwait answers 10\n", ""},
      {"a medal to a friend who has all the medals a day allows", OperationCode::MSN_GIVE_MEDAL,
       refuse(OperationCode::MSN_GIVE_MEDAL, ErrorCode::Msn_MedalIsFull),
       friends + "tap Button_FriendAddMenu\nwait answers 10\ntap Tab_SuggestMenu\nwait answers 10\n"
                 "tap Button_RequestFriend\nwait answers 10\ntap Button_FriendMenu\nwait text 마법사 in 10\n"
                 "tap Button_SendMedal\nwait answers 10\n",
       "더 이상 메달을 보낼 수 없습니다.", "tap Button_FriendAddMenu\nwait answers 10\n", ""},
      {"another player's information", OperationCode::PLAYER_DETAIL,
       refuse(OperationCode::PLAYER_DETAIL, ErrorCode::NotExistPlayer), "tap-field 7 9\nwait answers 30\n",
       "준비 중인 기능입니다.", "tap OnlyOKButton\ntap Btn_Chat\nwait window GUIWindowChatWindow 10\n", ""},
      {"a whisper to nobody", OperationCode::CHAT_MESSAGE,
       refuse(OperationCode::CHAT_MESSAGE, ErrorCode::Chat_NoExistPlayer),
       "tap Btn_Chat\nwait window GUIWindowChatWindow 10\nwait seconds 1\ntap Btn_Local\ntype Input Hello\n"
       "wait seconds 1\n",
       "ErrorCode[1700]", "type Input Again\nwait seconds 1\n", "ErrorCode[1700]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogRow logRow(*this, c.name);
    freshWorld();
    m_game->Script(static_cast<int16_t>(c.op), {c.refusal});
    const RoadRun run = PlayText(launch + c.steps + "wait text " + c.shows + " in 10\n" + c.after +
                                 (c.afterShows.empty() ? "" : "wait text " + c.afterShows + " in 10\n"));
    SCOPED_TRACE(run.Text());
    EXPECT_EQ(run.code, 0);
    EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
  }

  // The reset: two letters answered with gold, the connection cut after the
  // first take; the world holds the first take and the second attachment.
  freshWorld();
  ASSERT_EQ(PlayText(launch + letter +
                     "wait window GUIMsgBox 10\ntap OnlyOKButton\ntap Tab_Send\ntype Recipient Mira\nwait answers 10\n"
                     "type Message Again\ntap Button_Send\nwait answers 10\n")
                .code,
            0);
  ASSERT_EQ(Letters(*m_world).size(), 2u);
  const int32_t gold = HeroGold(*m_world);
  const int16_t take = static_cast<int16_t>(OperationCode::MAIL_TAKE_ITEM);
  const size_t takesBefore = m_game->Bodies(take).size();
  std::thread resetter([&] {
    if (m_game->WaitForMessages(take, takesBefore + 1, std::chrono::seconds(60))) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      m_game->Reset();
    }
  });
  std::optional<LogRow> logRow(std::in_place, *this, "a connection reset mid take-all");
  const RoadRun cut = PlayText(launch + mailbox + "tap Tab_Friend\nwait text Thanks for the letter in 10\n"
                                                  "wait answers 10\ntap Button_AllRecv\nwait alert 30\n");
  logRow.reset();
  resetter.join();
  SCOPED_TRACE(cut.Text());
  EXPECT_EQ(cut.code, 0);
  EXPECT_TRUE(cut.Has("alert: 에러 / 네트워크 상태가 불안정하여 게임접속이 종료됩니다.(1)"));
  int32_t waiting = 0;
  for (const standins::SocialMail& m : Letters(*m_world)) waiting += m.taken ? 0 : m.gold;
  EXPECT_EQ(HeroGold(*m_world) + waiting, gold + 1000) << "every gold either taken once or still attached";
  EXPECT_GT(HeroGold(*m_world), gold) << "the first take went through";
}

// The ways to the day's requests after the launch, as the day plays them.
struct DayWays {
  std::string launch = "include " + std::string(ROAD_SCRIPT_DIR) + "/launch.touch\n";
  // The quest offered, told and accepted (as the day plays it).
  std::string toAccept =
      "tap QuestPopUp/Box\nwait window GUIQuestEpicPopUpWindow 10\ntap Btn_Start\n"
      "wait window GUIQuestEpicDialogWindow 30\nwhen shown Btn_Next: tap Btn_Next\nwait seconds 1\ntap Btn_Accept\n";
  // ... then finished and handed in, its reward asked for.
  std::string toReward = toAccept +
      "wait closed GUIQuestEpicDialogWindow 30\ntap QuestPopUp/Box\n"
      "wait text 한스에게 돌아가세요 in 30\ntap QuestPopUp/Box\n"
      "wait window GUIQuestEpicDialogWindow 30\ntap Btn_CallRes\n"
      "wait window GUIQuestEpicResultWindow 10\ntap Btn_Accept\n";
  // Today's mission claimed.
  std::string toMission =
      "tap Btn_Mission\nwait window GUIMission_PeriodWindow 10\nwait seconds 1\ntap Menu0\nwait seconds 1\n"
      "tap GUIMission_PeriodWindow/Mission_SlotScroll/BtnReward\n";
  // The shop past a guest's account window, its box's row bought in the purchase popup.
  std::string toBuy =
      "tap Btn_Shop\nwait window GUIShopWindow 10\nwait window GUIAccountInfoWindow 10\n"
      "tap GUIAccountInfoWindow/Btn_Close\nwait closed GUIAccountInfoWindow 5\ntap GUIShopWindow/PriceFace\n"
      "wait window GUIShopPopUpWindow 10\ntap GeneralBuyBtn\n";
  std::string shopBack =
      "tap _GUIMgr/RootVisible/GUITopBarWindow/ContentRoot/OF_TopBar/BtnBack\nwait window GUIOpenFieldWindow 10\n";
  // ... then opened from the bag.
  std::string toOpen = toBuy + "wait text 구매가 완료되었습니다. in 10\ntap OnlyOKButton\n" + shopBack +
      "wait seconds 1\ntap Btn_CharacterInfo\nwait window GUIWndEquipment 10\nwait seconds 1\n"
      "tap Tab_Consumable\ntap ConsumableList/New\nwait window GUIWndRandomBoxRight 5\nwait text 전사의 상자 in 5\n"
      "tap BtnCenter\n";
  // ... and its knight sword worn from the compare popup back in the field.
  std::string toWear = toOpen +
      "wait window GUIWndRandomItemOpen 10\ntap Skip\nwait window GUIWndRandomItemResult 10\n"
      "wait object _GUIMgr/RootVisible/GUIWndRandomItemResult/ContentRoot/RandomBox_ItemResult/"
      "Result/ButtonGroup/GridBtn/Confirm 5\ntap GUIWndRandomItemResult/Confirm\n"
      "wait window GUIWndEquipment 10\n" + shopBack +
      "wait window GUIWndCompareNewItemPopup 10\ntap Button_Equip\n";
  // A Hammer Down of the enchant tab picked, asked and sent.
  std::string toEnchant =
      "wait seconds 1\nwhen window GUIAttendance_GeneralWindow: tap TouchArea\ntap Btn_CardInfo\n"
      "wait window GUICardDeck_EditWindow 10\nwait seconds 1\ntap Tab1\nwait window GUICardDeck_CardEnchantWindow 10\n"
      "wait seconds 1\ntap-at 652 392\nwait window GUICardDeck_CardZoomInventoryWindow 5\ntap Growth/Select\n"
      "wait seconds 1\ntap Confirm/Accept\nwait window GUIMsgBox 10\ntap OKButton\n";
  // The worn sword chosen at the forge and reinforced with the second row
  // (a new account's bag: the old sword, then the training swords).
  std::string toReinforce =
      "tap Btn_Forge\nwait window GUIWindowReinforce 10\nwait seconds 1\ntap Forge_ContentSlot\n"
      "wait window GUIWndItemRightPopup 5\ntap GUIWndItemRightPopup/ButtonCenter\nwait closed GUIWndItemRightPopup 5\n"
      "tap-at 150 373\nwait text +2 in 5\ntap Button_Confirm\n";
};

// The day's requests answered wrongly or not at all, each in a new world: the
// window shows its message (where the client shows one) and stays usable, and
// the run goes on to its end. Each area adds its rows.
TEST_F(DayRoadTest, EachRefusedOrLostAnswerLeavesTheWindowUsable) {
  using testsupport::ServerReply;
  auto refuse = [](OperationCode op, ErrorCode code) {
    return std::vector<ServerReply>{{static_cast<int16_t>(op), static_cast<int16_t>(code), ""}};
  };
  const auto& [launch, toAccept, toReward, toMission, toBuy, shopBack, toOpen, toWear, toEnchant, toReinforce] =
      DayWays{};
  struct Case {
    std::string name;
    OperationCode op;
    std::vector<ServerReply> answer;  // empty: no answer ever comes
    std::string steps;                // after the launch
    std::vector<std::string> shows;   // lines the run prints ("console: ...": a warning of the client)
  };
  const std::vector<Case> cases = {
      // The field's shop badge asks when the field starts, behind the modal
      // wait window: its time-out frees the field (the login's notices, then
      // the quest's box, take touches again).
      {"an answer that never comes (the wait indicator's time-out frees the window)", OperationCode::NPC_SHOP_INFO,
       {}, "wait closed GPacketWaitWindow 30\ntap QuestPopUp/Box\nwait window GUIQuestEpicPopUpWindow 10\n",
       {"console: WaitProtocol time-out: no answer to NPC_SHOP_INFO", "window shown: GUIQuestEpicPopUpWindow"}},
      // The client shows no message for a refused accept (only its log): the
      // dialogue stays, its close closes it, the quest is still offered.
      {"QUEST_ACCEPT refused", OperationCode::QUEST_ACCEPT, refuse(OperationCode::QUEST_ACCEPT, ErrorCode::QuestCannotAccept),
       toAccept + "wait seconds 2\ntap Btn_Close\nwait closed GUIQuestEpicDialogWindow 10\ntap QuestPopUp/Box\n"
                  "wait window GUIQuestEpicPopUpWindow 10\n",
       {"  reply    <- QUEST_ACCEPT", "window shown: GUIQuestEpicPopUpWindow"}},
      // Nor for a refused reward: the reward window stays for another try, its cancel closes it.
      {"QUEST_REWARD refused", OperationCode::QUEST_REWARD, refuse(OperationCode::QUEST_REWARD, ErrorCode::QuestFinishFailed),
       toReward + "wait seconds 2\nwait window GUIQuestEpicResultWindow 1\ntap Btn_Cancel\n"
                  "wait closed GUIQuestEpicResultWindow 10\n",
       {"  reply    <- QUEST_REWARD", "window closed: GUIQuestEpicResultWindow"}},
      // A refused enchantment: the page's error message; the card stays picked, so
      // the accept asks again; the top bar's back closes the menu.
      {"CARD_UPGRADE refused", OperationCode::CARD_UPGRADE,
       refuse(OperationCode::CARD_UPGRADE, ErrorCode::NotEnoughMaterial),
       toEnchant + "wait text 서버 내부 오류입니다. in 10\ntap OnlyOKButton\nwait seconds 1\ntap Confirm/Accept\n"
                   "wait text 카드를 강화할까요? in 10\ntap CancelButton\nwait seconds 1\n"
                   "tap _GUIMgr/RootVisible/GUITopBarWindow/ContentRoot/OF_TopBar/BtnBack\n"
                   "wait window GUIOpenFieldWindow 10\n",
       {"  reply    <- CARD_UPGRADE", "window closed: GUICardDeck_MainWindow"}},
      // The client shows nothing for a refused ranking (its window opens with
      // its table): the field goes on taking touches.
      {"RANK_COMBAT refused", OperationCode::RANK_COMBAT, refuse(OperationCode::RANK_COMBAT, ErrorCode::WrongRequest),
       "tap Btn_Ranking\nwait answers 10\nwait seconds 1\ntap Btn_Chat\nwait window GUIWindowChatWindow 10\n",
       {"  reply    <- RANK_COMBAT", "window shown: GUIWindowChatWindow"}},
      // A refused mission claim: the server error's message, then the missions close.
      {"MISSION_REWARD refused", OperationCode::MISSION_REWARD, refuse(OperationCode::MISSION_REWARD, ErrorCode::Mission_Error),
       toMission + "wait window GUIMsgBox 10\npress back\nwait closed GUIMsgBox 10\npress back\n"
                   "wait closed GUIMissionMenuWindow 10\n",
       {"window shown: GUIMsgBox", "window closed: GUIMissionMenuWindow"}},
      // A refused purchase: the server error's message, nothing paid; the box's
      // row opens its popup again and the top bar's back closes the shop.
      {"SHOP_BUY refused", OperationCode::SHOP_BUY, refuse(OperationCode::SHOP_BUY, ErrorCode::Shop_NotEnoughPrice),
       toBuy + "wait window GUIMsgBox 10\ntap OnlyOKButton\nwait closed GUIMsgBox 10\ntap GUIShopWindow/PriceFace\n"
               "wait window GUIShopPopUpWindow 10\ntap CloseBtn\nwait closed GUIShopPopUpWindow 10\n" + shopBack,
       {"  reply    <- SHOP_BUY", "window shown: GUIMsgBox", "window closed: GUIShopWindow"}},
      // A refused opening: its warning (an OK box is titled as a notice), and the
      // box still in the bag opens its popup again.
      {"ITEM_RANDOMBOX refused", OperationCode::ITEM_RANDOMBOX,
       refuse(OperationCode::ITEM_RANDOMBOX, ErrorCode::NotEnoughInventorySlot),
       toOpen + "wait window GUIMsgBox 10\ntap OnlyOKButton\nwait closed GUIMsgBox 10\ntap ConsumableList/New\n"
                "wait window GUIWndRandomBoxRight 5\nwait text 전사의 상자 in 5\n",
       {"window shown: GUIMsgBox [공지 | ItemRandomOpenRecv Error | 확인]", "window shown: GUIWndRandomBoxRight"}},
      // A refused wear from the compare popup: the old sword stays worn, the
      // box's card pack is offered next and the field's shop opens again.
      {"ITEM_SWAP_INV refused", OperationCode::ITEM_SWAP_INV,
       refuse(OperationCode::ITEM_SWAP_INV, ErrorCode::ItemInValidEqupSlot),
       toWear + "wait answers 10\nwait window GUIWndCompareCardPackPopup 10\ntap Button_Cancel\n"
                "wait closed GUIWndCompareCardPackPopup 10\nwait seconds 1\ntap Btn_Shop\nwait window GUIShopWindow 10\n",
       {"  reply    <- ITEM_SWAP_INV", "window shown: GUIShopWindow"}},
      // A refused reinforcement: its message, the page back at item choice,
      // whose rows open their popup again.
      {"ITEM_UPGRADE_LEVEL_1 refused", OperationCode::ITEM_UPGRADE_LEVEL_1,
       refuse(OperationCode::ITEM_UPGRADE_LEVEL_1, ErrorCode::ItemNotFound),
       toReinforce + "wait text ERROR - 강화_존재하지않는아이템입니다. in 10\ntap OnlyOKButton\nwait closed GUIMsgBox 5\n"
                     "tap Forge_ContentSlot\nwait window GUIWndItemRightPopup 5\n",
       {"  reply    <- ITEM_UPGRADE_LEVEL_1", "window closed: GUIMsgBox"}},
  };
  const float timeOut = GPacketWaitUiMgr::TimeOutSeconds;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogRow logRow(*this, c.name);
    // A new account's first day, in a new world, with the fault.
    fs::remove_all(Persistent());
    m_world->StopClock();
    m_world = std::make_unique<standins::StandInWorld>(*m_game, m_worldSettings);
    m_game->Script(static_cast<int16_t>(c.op), c.answer);
    const RoadRun run = PlayText(launch + c.steps, [] { GPacketWaitUiMgr::TimeOutSeconds = 1.0f; });
    GPacketWaitUiMgr::TimeOutSeconds = timeOut;
    SCOPED_TRACE(run.Text());
    EXPECT_EQ(run.code, 0);
    EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
    for (const std::string& line : c.shows)
      EXPECT_TRUE(line.rfind("console: ", 0) == 0 ? run.Text().find(line) != std::string::npos : run.Has(line)) << line;
  }
}

// Answers the client cannot read (the world did what was asked, the answer
// came with its fields missing), answers that never come and one that comes
// late, each in a new world: the page ends agreeing with the server, or says
// what it could not read, and the run goes on to its end.
TEST_F(DayRoadTest, AnAnswerThatCannotBeReadOrComesLateOrNeverLeavesThePageAgreeingWithTheServer) {
  using testsupport::ServerFrame;
  using testsupport::ServerReply;
  using Answer = std::function<std::vector<ServerReply>(const ServerFrame&)>;
  const DayWays ways;
  // The world answers, then its answer of that op code loses every field.
  auto fieldsMissing = [](OperationCode op) {
    return [op](Answer world) -> Answer {
      return [op, world](const ServerFrame& f) {
        std::vector<ServerReply> out = world(f);
        for (ServerReply& r : out)
          if (r.opCode == static_cast<int16_t>(op)) r.body = "{}";
        return out;
      };
    };
  };
  // The world answers after a delay of real time.
  auto late = [](std::chrono::milliseconds delay) {
    return [delay](Answer world) -> Answer {
      return [delay, world](const ServerFrame& f) {
        std::this_thread::sleep_for(delay);
        return world(f);
      };
    };
  };
  const std::string mailbox =
      "tap Btn_Message\nwait window GUIWindowMailWindow 10\nwait seconds 1\nwait answers 10\n";
  const std::string letter = mailbox +
                             "tap Tab_Send\ntype Recipient Mira\nwait answers 10\n"
                             "type Message Hello\ntap Button_Send\nwait answers 10\n"
                             "wait text 우편을 보냈습니다 in 10\ntap OnlyOKButton\ntap BtnBack\nwait seconds 1\n"
                             "when window GUIAttendance_GeneralWindow: tap TouchArea\nwait seconds 1\n";
  struct Case {
    std::string name;
    OperationCode op;
    std::function<Answer(Answer world)> fault;  // the answer made of the world's; null: none ever comes
    std::string steps;                          // after the launch
    std::vector<std::string> shows;  // lines the run prints ("console: ...": a warning of the client)
    std::function<void(const standins::StandInWorld&)> check;
    // Texts the run must not print anywhere ("console: ...": a warning of the client).
    std::vector<std::string> never = {};
  };
  const std::vector<Case> cases = {
      // The server enchanted the card and took its price: the client asks for
      // the cards and the bag again and shows the enchanted card's result.
      {"an enchantment's answer with its fields missing", OperationCode::CARD_UPGRADE,
       fieldsMissing(OperationCode::CARD_UPGRADE),
       ways.toEnchant + "wait text 강화 성공 in 10\nwait seconds 2\npress back\n"
                        "wait closed GUICardDeck_CardEnchantResWindow 10\n"
                        "wait text Lv.2 | 8 | 단련된 일격으로 적을 더 세게 내려찍습니다. | 레벨 2 | 레벨 3 in 10\n",
       {"  request  -> CARD_LIST", "  request  -> INVEN_INFO", "window shown: GUICardDeck_CardEnchantResWindow"},
       [](const standins::StandInWorld& world) { EXPECT_EQ(HammerDowns(world), std::make_pair(1, 1)); }},
      // The server never answers the reinforcement (nor makes it): once the
      // wait is over the page starts over as after a refusal, its rows open
      // their popup again.
      {"a reinforcement's answer that never comes", OperationCode::ITEM_UPGRADE_LEVEL_1, nullptr,
       ways.toReinforce + "wait text Reinforce Error in 10\ntap OnlyOKButton\nwait closed GUIMsgBox 5\n"
                          "tap Forge_ContentSlot\nwait window GUIWndItemRightPopup 5\n",
       {"console: the reinforcement's answer did not come"}, nullptr},
      // The recipient check answers late, after its wait indicator gave up
      // and the send was tapped: the letter goes once the check has
      // confirmed the recipient.
      {"a letter sent before the recipient check answered", OperationCode::MAIL_EXIST_PLAYER,
       late(std::chrono::seconds(3)),
       mailbox + "tap Tab_Send\ntype Recipient Mira\nwait seconds 2\nwait closed GPacketWaitWindow 10\n"
                 "type Message Hello\ntap Button_Send\nwait text 우편을 보냈습니다 in 60\n",
       {"  request  -> MAIL_SEND"},
       [](const standins::StandInWorld& world) { EXPECT_EQ(Letters(world).size(), 1u) << "Mira's answer"; }},
      // The recipient check answers 300 ms late on the wall clock, as on a
      // loaded machine: the runner plays the last part of its wait (one game
      // second here) at the wall clock's pace, so the answer comes in time,
      // no wait gives up, and the letter goes as after a prompt answer.
      {"a recipient check that answers a little late", OperationCode::MAIL_EXIST_PLAYER,
       late(std::chrono::milliseconds(300)), letter, {"  request  -> MAIL_SEND"},
       [](const standins::StandInWorld& world) { EXPECT_EQ(Letters(world).size(), 1u) << "Mira's answer"; },
       {"console: WaitProtocol time-out: no answer to MAIL_EXIST_PLAYER"}},
      // The purchase, the box's opening and the mail's attachment went
      // through (their contents come with the world's updates), but their
      // answers name nothing: each says what it could not read.
      {"a purchase's answer with its fields missing", OperationCode::SHOP_BUY, fieldsMissing(OperationCode::SHOP_BUY),
       ways.toBuy + "wait text 구매한 상품을 읽을 수 없습니다 in 10\ntap OnlyOKButton\n" + ways.shopBack, {},
       [](const standins::StandInWorld& world) { EXPECT_EQ(Held(world, kBox), 1); }},
      {"a box's answer with its fields missing", OperationCode::ITEM_RANDOMBOX,
       fieldsMissing(OperationCode::ITEM_RANDOMBOX),
       ways.toOpen + "wait text 상자에서 나온 아이템을 읽을 수 없습니다 in 10\ntap OnlyOKButton\n", {},
       [](const standins::StandInWorld& world) { EXPECT_EQ(Held(world, kKnightSword), 2); }},
      {"an attachment's answer with its fields missing", OperationCode::MAIL_TAKE_ITEM,
       fieldsMissing(OperationCode::MAIL_TAKE_ITEM),
       letter + mailbox + "tap Tab_Friend\nwait text Thanks for the letter in 10\nwait answers 10\n"
                          "tap Button_AllRecv\nwait text 받은 첨부를 읽을 수 없습니다 in 10\n",
       {}, nullptr},
      // The server never answers the take-all's first take (nor makes it):
      // the take-all gives up on it without saying there is no mail to take,
      // and the letter stays in the tab with its gold: the client asks to
      // delete no letter whose take it never heard of. The 12 s are game
      // time, as the walk's 10 s wait is: the give-up falls inside them
      // whatever the machine's pace.
      {"a take-all's first take that is never answered", OperationCode::MAIL_TAKE_ITEM, nullptr,
       letter + mailbox + "tap Tab_Friend\nwait text Thanks for the letter in 10\nwait answers 10\n"
                          "tap Button_AllRecv\nwait seconds 12\nwait text Thanks for the letter in 10\n",
       {"console: [Mail] no answer for 10 s: the take-all ends"}, nullptr,
       {"받을 수 있는 우편이 없습니다.", "  request  -> MAIL_DELETE"}},
  };
  const float timeOut = GPacketWaitUiMgr::TimeOutSeconds;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogRow logRow(*this, c.name);
    fs::remove_all(Persistent());
    m_world->StopClock();
    m_world = std::make_unique<standins::StandInWorld>(*m_game, m_worldSettings);
    const int16_t op = static_cast<int16_t>(c.op);
    if (c.fault)
      m_game->Script(op, c.fault(m_game->ScriptOf(op)));
    else
      m_game->Script(op, std::vector<ServerReply>{});
    const RoadRun run = PlayText(ways.launch + c.steps, [] { GPacketWaitUiMgr::TimeOutSeconds = 1.0f; });
    GPacketWaitUiMgr::TimeOutSeconds = timeOut;
    SCOPED_TRACE(run.Text());
    EXPECT_EQ(run.code, 0);
    EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
    for (const std::string& line : c.shows)
      EXPECT_TRUE(line.rfind("console: ", 0) == 0 ? run.Text().find(line) != std::string::npos : run.Has(line)) << line;
    for (const std::string& text : c.never) EXPECT_EQ(run.Text().find(text), std::string::npos) << text;
    if (c.check) c.check(*m_world);
  }
}

}  // namespace
