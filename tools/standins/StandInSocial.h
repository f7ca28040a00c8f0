#pragma once
// The social area of the stand-in world: mail, friends and medals, another
// player's information, rankings, guilds, chat, the party invitation and the
// military rank, answered by the server's own small rules (StandInSocial.cpp).
// Its state (SocialState) is kept by character id beside the accounts and goes
// into the world file under "social"; its content (SocialContent: the second,
// scripted player, the rankings, the rank table, prices and limits) is read
// from a text file of the sample content (data/Social/social.json).
//
// The scripted player stands in its field (CREATE_OBJECT after LOAD_FIELD_OK);
// it accepts every friend request and party invitation at once, has its
// information for PLAYER_DETAIL (with the items it wears, as the world's
// characters have theirs), gives a medal to each new friend and answers every
// mail sent to it with a mail of its own carrying gold.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/value.hpp>

#include "StandInItems.h"
#include "net/protocol/records/QuestMessages.h"

namespace standins {

struct SocialMail {
  int64_t id = 0;
  int32_t mailType = 11;  // a player's mail
  int32_t itemId = 0, itemCount = 0;
  int32_t gold = 0;
  bool taken = false, read = false;
  std::string body, senderName;
  int32_t senderJob = 0;
  int64_t expireAtMs = 0;  // 0: never expires
};

struct SocialFriend {
  uint32_t playerId = 0;
  int32_t medalSentDay = 0;   // the day (days since 1970, UTC) a medal was last given to this friend
  bool medalWaiting = false;  // this friend's medal waits to be taken
};

// What the social area keeps of one character.
struct SocialCharacter {
  std::vector<SocialMail> mails;
  int32_t mailDay = 0;        // the day the free sends were counted on
  int32_t freeMailsUsed = 0;  // free mails sent that day
  int32_t freeGuildMailsUsed = 0;
  std::vector<SocialFriend> friends;
  std::vector<uint32_t> requestsSent, requestsReceived;
  int32_t medal = 0;
  uint32_t guildId = 0;
  int32_t guildGrade = 0;  // 1 master, 2 vice master, 3 member
  int32_t milGrade = 0, milPoint = 0;
  std::array<int32_t, 5> milAbilities{};  // Strength, Vitality, Wisdom, Concentration, Intelligence
};

struct SocialGuild {
  uint32_t id = 0;
  std::string name;
  int32_t emblem = 0;
  bool freeJoin = false;
  std::string comment;
  int32_t level = 1;
  std::vector<uint32_t> members;  // the master first
};

struct SocialState {
  std::map<uint32_t, SocialCharacter> characters;  // by character id
  std::map<uint32_t, SocialGuild> guilds;           // by guild id
  int64_t nextMailId = 1;
  uint32_t nextGuildId = 1;
  // Parties live as long as the world runs: the leader's id -> the members.
  std::map<uint32_t, std::vector<uint32_t>> parties;

  boost::json::value ToJson() const;
  // False with the reason when `v` is not a social state.
  static bool FromJson(const boost::json::value& v, SocialState& out, std::string* error);
};

// The second player of the world, played by the server.
struct ScriptedPlayer {
  uint32_t playerId = 0;  // 0: no such player
  std::string name;
  int32_t job = 1, level = 1, fieldId = 0;
  float x = 0, y = 0, z = 0;
  std::string guildName;
  int32_t combatScore = 0, militaryRank = 0;
  int32_t pkWin = 0, pkLose = 0, pkScore = 0, honorScore = 0;
  float atk = 0, def = 0;
  std::vector<int32_t> cardTypes;
  // What it wears: items of the world's kinds, each in the slot its kind is
  // worn in (one a slot), with their reinforcement levels.
  std::vector<WorldItem> equipItems;
  // Its answer to a mail: the text and the gold attached.
  std::string replyBody;
  int32_t replyGold = 0;
};

struct MilitaryRankRow {
  int32_t order = 0, maxGrade = 0, requirePoint = 0;
};

struct RankingRows {
  std::vector<RankInfo> top;  // in ranking order
  int32_t seasonLeftSeconds = 0;
};

struct SocialContent {
  ScriptedPlayer other;
  int32_t freeMails = 5, mailPrice = 100, mailMaxLength = 100;
  std::vector<SocialMail> welcomeMails;  // in a new character's mailbox
  int32_t maxFriends = 30, medalGift = 10, medalMax = 1000;
  int32_t guildPrice = 0, guildLevel = 1, guildMembers = 20;
  int32_t startMilPoint = 0;
  std::vector<MilitaryRankRow> ranks;  // by order from 1
  std::map<int32_t, RankingRows> rankings;  // by ranking kind: BP 0, Train 1, Raid 2, Arena 3, Fame 4
};

// Reads the social content from `file`; false with the reason. The scripted
// player's worn items must be kinds of `items` that its class wears, one a slot.
bool ReadSocialContent(const std::string& file, const ItemRules& items, SocialContent& out, std::string& error);

}  // namespace standins
