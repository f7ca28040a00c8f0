#pragma once
// What happens in the game that other parts listen to (the analytics and the
// ad-tracking listen to all of it): the place where it happens publishes one of
// these records with GEventHub::Publish (core/GEventHub.h), and a listener that
// subscribed at start-up reads it for the length of the call. The records stand
// on the master data and the protocol records they carry, so they live with
// the network; a pointer in a record is never null. A record says what
// happened, never how a listener reports it.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "core/GEventHub.h"
#include "masterdata/types/Type_Field.h"
#include "masterdata/types/Type_MissionCategory.h"

class DBC_Card;
class DBC_Field;
struct NDCurrencyLog;
struct PlayerDispData;
struct ShopItem;

namespace GameEvent {

// The steps of a new player's way into the game.
enum class eMilestone : int32_t {
  DownloadComplete,       // the first patch is downloaded
  Tutorial01,             // the tutorial battle's first card is played
  Tutorial02,             // the simulated server's second tutorial step
  Tutorial03,             // the tutorial battle's third card step
  TutorialComplete,       // the tutorial field is left for the game
  CharacterNameComplete,  // the first character is made
};

struct Milestone {
  eMilestone step = eMilestone::DownloadComplete;
};
BOOST_DESCRIBE_STRUCT(Milestone, (), (step))

// A field of the stage cleared for the first time.
struct DungeonFirstCleared {
  const DBC_Field* field = nullptr;
};
BOOST_DESCRIBE_STRUCT(DungeonFirstCleared, (), (field))

// The avatar reached a level.
struct LevelReached {
  int32_t level = 0;
};
BOOST_DESCRIBE_STRUCT(LevelReached, (), (level))

// The friend list was read; it holds this many friends.
struct FriendsCounted {
  int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(FriendsCounted, (), (count))

// The reward of a quest with a funnel number was taken.
struct QuestFunnelReached {
  int32_t funnelNumber = 0;
};
BOOST_DESCRIBE_STRUCT(QuestFunnelReached, (), (funnelNumber))

// A party invitation was sent or accepted ("요청", "수락").
struct PartyInvitation {
  std::string state;
};
BOOST_DESCRIBE_STRUCT(PartyInvitation, (), (state))

// A box opened from the bag (first opening or retry): its item row and how many.
enum class eOpenedBox : int32_t { CardPack, ItemBox };
struct BoxOpened {
  eOpenedBox box = eOpenedBox::CardPack;
  int32_t itemId = 0;
  int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(BoxOpened, (), (box, itemId, count))

// Something the player did with its category and name ("Item" "Use", "Play"
// "Mail", "Equipment" "Management", ...), the action, its details in order and
// a number (-1 for none).
struct PlayerActed {
  std::string category;
  std::string name;
  std::string action;
  std::vector<std::string> details;
  int32_t number = -1;
};
BOOST_DESCRIBE_STRUCT(PlayerActed, (), (category, name, action, details, number))

// A battle ended and its result was shown; texts are "NULL" where a value is
// not known.
struct BattleEnded {
  bool StageWin = false;
  Type_Field FieldType = Type_Field::None;
  std::string StarCount = "NULL";
  std::string ClearTime = "NULL";
  std::string AddTimeScore = "NULL";
  std::string OverHeatScore = "NULL";
  std::string KeepWin = "NULL";
  std::string FieldInstanceID = "NULL";
  std::string AutoPlayClear = "0";
  std::string AutoSkillUse = "0";
  std::string ReviveCount = "0";
};
BOOST_DESCRIBE_STRUCT(BattleEnded, (),
                      (StageWin, FieldType, StarCount, ClearTime, AddTimeScore, OverHeatScore, KeepWin, FieldInstanceID,
                       AutoPlayClear, AutoSkillUse, ReviveCount))

// The server's log of the currencies one action changed.
struct CurrencyLogged {
  const NDCurrencyLog* log = nullptr;
};
BOOST_DESCRIBE_STRUCT(CurrencyLogged, (), (log))

// The account's characters were listed (the character lobby).
struct CharactersListed {
  const std::vector<PlayerDispData>* characters = nullptr;
};
BOOST_DESCRIBE_STRUCT(CharactersListed, (), (characters))

// A character slot was bought for this many crystals.
struct CharacterSlotBought {
  int32_t crystal = 0;
};
BOOST_DESCRIBE_STRUCT(CharacterSlotBought, (), (crystal))

// The avatar entered a stage field (its instance and its row).
struct FieldEntered {
  uint32_t instanceId = 0;
  const DBC_Field* field = nullptr;
};
BOOST_DESCRIBE_STRUCT(FieldEntered, (), (instanceId, field))

// The open field was entered.
struct OpenFieldEntered {};
BOOST_DESCRIBE_STRUCT(OpenFieldEntered, (), ())

// One detail of a card operation: a card's row, an item used (its row and
// count), a text, or nothing.
struct CardDetail {
  enum class eKind : int32_t { None, Card, ItemUse, Text };
  eKind kind = eKind::None;
  int32_t id = 0;
  int32_t count = 0;
  std::string text;

  static CardDetail Card(int32_t tableId) { return {eKind::Card, tableId, 0, {}}; }
  static CardDetail ItemUse(int32_t tableId, int32_t count) { return {eKind::ItemUse, tableId, count, {}}; }
  static CardDetail Text(std::string text) { return {eKind::Text, 0, 0, std::move(text)}; }
};
BOOST_DESCRIBE_STRUCT(CardDetail, (), (kind, id, count, text))

// An operation on the card collection ("카드획득", "카드합성", "강화", ...)
// with its details in order: the cards, the option, the items used (at most
// six; the ones not given are nothing).
struct CardOperation {
  std::string operation;
  std::vector<CardDetail> details;
};
BOOST_DESCRIBE_STRUCT(CardOperation, (), (operation, details))

// The server confirmed a card as played in the current battle field.
struct CardPlayed {
  const DBC_Card* card = nullptr;
};
BOOST_DESCRIBE_STRUCT(CardPlayed, (), (card))

// A quest was accepted ("수락", with the answer's code) or completed ("완료").
struct QuestStep {
  int32_t questId = 0;
  std::string state;
  int32_t resCode = 0;
};
BOOST_DESCRIBE_STRUCT(QuestStep, (), (questId, state, resCode))

// A mission was completed.
struct MissionCompleted {
  int32_t missionId = 0;
  Type_MissionCategory category{};
};
BOOST_DESCRIBE_STRUCT(MissionCompleted, (), (missionId, category))

// Goods of the shop were bought.
struct GoodsBought {
  const ShopItem* goods = nullptr;
};
BOOST_DESCRIBE_STRUCT(GoodsBought, (), (goods))

}  // namespace GameEvent
