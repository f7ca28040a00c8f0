#pragma once
// Fixture of the card collection tests: the card master data of the shared
// fixtures plus the rows below, the local character (a Warrior of level 7),
// the requests recorded as the simulated server takes them ("OP body"), the
// card menu's shown tab as the card windows would tell it, and the analytics
// events read back from the log.
//
// Cards added here (id: group, job, rarity, illustration, level, usage, MP, score):
//   2001001 Slash+1   2001, Warrior, Rare, 1, 1, attack,  3, 10
//   2001002 Slash+2   2001, Warrior, Rare, 1, 2, attack,  3, 20
//   2001009 Slash+9   2001, Warrior, Rare, 1, 9, attack,  5, 90
//   2002001 Guard     2002, Warrior, Hero, 1, 1, defence, 2, 10
//   2003009 Myth      2003, Warrior, Myth, 2, 9, special, 8, 50
//   2004001 Plain     2004, none,    Legend, 1, 1, attack, 1, 10
//   2005001 Bolt      2005, Magician, Immortal, 1, 1, attack, 4, 99
//   2006001 Cut       2006, Warrior, Rare, 1, 1, attack, 1, 10
//   2006002 Cut II    2006, Warrior, Rare, 1, 2, attack, 1, 10
// All have faction 1. Decks hold 6 cards at level 7 (the first row of the
// level; by job a Magician's is 12) and 4 at level 3. Spells 2001001 and
// 2001002 have Dmg01 100 and 120; holy stones 6001 and 6002 (group 2001,
// levels 1 and 2) add Dmg01 5 and 7 and Radius 0.25 and 0.5. Making yields
// 2001001, awakening 2003009; the items 10010 to 10012 (the enchant materials
// of Rare level 1) and 10040 (the making material) have names.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "core/GSingletoneMgr.h"
#include "core/GSeams.h"
#include "net/KavraEngine.h"
#include "net/protocol/CardGuid.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/CardMessages.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/WorldFixture.h"
#include "support/SimulatedServerCapture.h"

namespace cardstest {

inline constexpr const char* kCardsSql = R"SQL(
  INSERT INTO "Card" ("ID", "CardDevName", "GroupId", "Job", "CardRare", "CardIllust", "CardLevel", "UsageType",
    "CardFaction", "ConsumeMP", "CardScore") VALUES
    (2001001, 'Slash_1', 2001, 1, 1, 1, 1, 1, 1, 3, 10),
    (2001002, 'Slash_2', 2001, 1, 1, 1, 2, 1, 1, 3, 20),
    (2001009, 'Slash_9', 2001, 1, 1, 1, 9, 1, 1, 5, 90),
    (2002001, 'Guard_1', 2002, 1, 2, 1, 1, 2, 1, 2, 10),
    (2003009, 'Myth_9', 2003, 1, 5, 2, 9, 3, 1, 8, 50),
    (2004001, 'Plain_1', 2004, 0, 3, 1, 1, 1, 1, 1, 10),
    (2005001, 'Bolt_1', 2005, 2, 4, 1, 1, 1, 1, 4, 99),
    (2006001, 'Cut_1', 2006, 1, 1, 1, 1, 1, 1, 1, 10),
    (2006002, 'Cut_2', 2006, 1, 1, 1, 2, 1, 1, 1, 10);
  INSERT INTO "Player_LevelAbility" ("ID", "Job", "Level", "CardCount") VALUES (70, 1, 7, 6), (71, 2, 7, 12),
    (72, 1, 3, 4);
  INSERT INTO "Spell" ("ID", "SpellDevName", "Dmg01") VALUES (2001001, 'Slash_1', 100), (2001002, 'Slash_2', 120);
  INSERT INTO "Item_HolyStone" ("ID", "HolyStonename", "HolyStoneGroupID", "Level", "Dmg01", "Radius") VALUES
    (6001, 'slash_1', 2001, 1, 5, 0.25), (6002, 'slash_2', 2001, 2, 7, 0.5);
  INSERT INTO "Card_Making" VALUES (20, 1, 1, 2001001, 10040, 10, 1000);
  INSERT INTO "Card_Awakening" VALUES (9, 2001009, 10030, 5, 25000, 2003009);
  INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang") VALUES
    (10010, 'Enchant_Stone', 12990001), (10011, 'Enchant_Powder', 12990002), (10012, 'Enchant_Oil', 12990003),
    (10040, 'Card_Dust', 12990004);
  INSERT INTO "Lang_ContentString_Kor" VALUES (12990001, '강화석'), (12990002, '강화가루'), (12990003, '강화유'),
    (12990004, '카드가루');
)SQL";

// What a request's callbacks were given: "<name> ok" or "<name> fail <code>".
struct Outcomes {
  std::vector<std::string> log;
  std::vector<std::any> answers;
  GCardDeckMgr::SuccessCallback Ok(const std::string& name) {
    return [this, name](const std::any& answer) {
      log.push_back(name + " ok");
      answers.push_back(answer);
    };
  }
  GCardDeckMgr::FailCallback Fail(const std::string& name) {
    return [this, name](int32_t code) { log.push_back(name + " fail " + std::to_string(code)); };
  }
};

class CardsTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    testsupport::SetUpWorldContent();
    InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_cards.sql",
                       "masterdata/content_items.sql", "masterdata/content_units.sql",
                       "masterdata/guild_mission_holystone.sql", "masterdata/quest_spell_reward_store.sql"},
                      kCardsSql);
    capture.emplace([this](OperationCode op, const std::string& json) { ClientToServer(op, json); });
    KavraEngine::HandlerSource = [] { return KavraEngine::HandlerSet{}; };
    KavraEngine::Get();  // requests go to the recorder below
    me.data.Job = 1;
    me.data.Level = 7;
    ASSERT_TRUE(me.Make());
    EnableLog();
    GLog::Get()->AddType(eGLog::Counter0 | eGLog::TapJoyLog);
  }
  void TearDown() override {
    MasterDataTest::TearDown();
    KavraEngine::HandlerSource = nullptr;
  }

  void ClientToServer(OperationCode op, const std::string& json) {
    requests.push_back(ToString(op) + (json.empty() ? "" : " " + json));
  }

  static GCardDeckMgr& Mgr() { return *GCardDeckMgr::Get(); }
  // Drops the manager: the next use makes a new one, without requests.
  static void FreshManager() { GSingletoneMgr::Get()->Remove(GCardDeckMgr::Get()); }
  static int64_t Id(uint32_t index, uint32_t entry) { return CardGuid(index, entry); }

  // Loads a card-deck list: (card index, table id) pairs in order, the decks
  // and the default deck's id.
  static bool Load(const std::vector<std::pair<uint32_t, uint32_t>>& cards, std::vector<GCardDeck> decks = {},
                   const std::string& defaultId = "", int32_t invenCount = 50) {
    NDCardDeckList list;
    for (const auto& [index, entry] : cards) list.Cards.push_back(Id(index, entry));
    list.Decks = std::move(decks);
    list.DefaultDeck = defaultId;
    list.InvenCount = invenCount;
    return Mgr().InitRecvData(&list, 0);
  }

  // The card analytics events since the last call, as "type card1 card2 option
  // material1" (the texts the event carries, "NULL" fields kept).
  std::vector<std::string> Events() {
    std::vector<std::string> out;
    const std::string marker = "_C:Card _E:Management";
    const auto& lines = m_console->lines();
    for (; m_eventsRead < lines.size(); ++m_eventsRead) {
      const auto& line = lines[m_eventsRead];
      if (line.text.find(marker) == std::string::npos) continue;
      std::vector<std::string> fields;
      std::string rest = line.text.substr(line.text.find("_P2:") + 4);
      for (size_t at; (at = rest.find(';')) != std::string::npos; rest.erase(0, at + 1))
        fields.push_back(rest.substr(0, at));
      fields.resize(8);
      out.push_back(fields[0] + " " + fields[2] + " " + fields[3] + " " + fields[4] + " " + fields[5]);
    }
    return out;
  }
  // The requests since the last call.
  std::vector<std::string> Sent() { return std::exchange(requests, {}); }

  testsupport::LocalAvatar me;
  std::vector<std::string> requests;
  // Whether a line with the fragment was logged since `mark` (a count of
  // console lines): any line, or a warning.
  bool LoggedSince(size_t mark, const std::string& fragment) const {
    const auto& lines = m_console->lines();
    for (size_t i = mark; i < lines.size(); ++i)
      if (lines[i].text.find(fragment) != std::string::npos) return true;
    return false;
  }
  bool WarnedSince(size_t mark, const std::string& fragment) const {
    const auto& lines = m_console->lines();
    for (size_t i = mark; i < lines.size(); ++i)
      if (lines[i].level == engine::LogLevel::Warning && lines[i].text.find(fragment) != std::string::npos) return true;
    return false;
  }
  size_t Mark() const { return m_console->lines().size(); }

  // Off: requests go to the connection.
  void SetSimulatedServer(bool on) { capture->SetOn(on); }
  // The simulated server in capture mode: requests go to ClientToServer.
  std::optional<testsupport::SimulatedServerCapture> capture;
  size_t m_eventsRead = 0;
};

}  // namespace cardstest
