#pragma once
// The quests, missions and attendance of the stand-in world, and the small
// rules by which the world answers them (StandInQuests.cpp):
//
// - Quests: each character follows one quest line. Its current quest is
//   offered (StandbyAccept), accepted by QUEST_ACCEPT (Progress), finished
//   when the character walks to the quest's goal (StandbyComplete, sent as
//   QUEST_UPDATE), and rewarded by QUEST_REWARD (the items of the chosen slot
//   for the character's class, refused while they do not fit the bag), after
//   which the next quest of the line is offered (QUEST_LIST). The active quest goes to the client as
//   QUEST_LIST with the selection (the open field takes it up when it starts). MOVE_OPEN_FIELD moves the character
//   to another open field (LOAD_FIELD).
// - Missions: the world counts what each mission counts (days attended,
//   quests rewarded); MISSION_LIST with every mission of the character
//   follows the selection and answers the client's own MISSION_LIST; MISSION_REWARD takes a mission whose count reached its value,
//   and the next mission of its chain takes its place (MISSION_UPDATE when
//   counts change).
// - Attendance: the first selection of a character on a day counts a day of
//   the calendar and grants its reward (its items come with the character's
//   own object; those that do not fit the bag are left out); ATTEND_INFO follows
//   every selection's answer.
//
// A character's state (CharacterQuests) lives on the character and goes into
// the world file with it (ToJson / FromJson). The rules (QuestRules) are the
// world's settings; the sample world's name the ids of the sample master data.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/json/value.hpp>

namespace standins {

// Pieces of an item kind a reward puts into the bag.
struct RewardItem {
  int32_t item = 0;
  int32_t count = 0;
};

// What a quest, a mission or a day of the calendar gives.
struct QuestReward {
  int32_t gold = 0;
  int32_t exp = 0;
  // The items, by class (Type_Job; 0: every class).
  std::map<int32_t, std::vector<RewardItem>> items{};

  // The items a character of the class gets: every class's, then its own.
  std::vector<RewardItem> ItemsFor(int32_t job) const;
};

// A quest of the line.
struct QuestRule {
  int32_t id = 0;
  int32_t next = 0;      // offered once this one is rewarded (0: the line ends)
  float goalX = 0, goalZ = 0, goalRadius = 3;  // reaching it finishes the progress
  std::vector<QuestReward> rewards;  // by reward slot (the client offers three); a full bag refuses it
};

// What a mission counts.
enum class MissionCondition : int32_t { DaysAttended = 1, QuestsRewarded = 2 };

// A mission: its category (Type_MissionCategory) and id name its row of the
// category's mission table.
struct MissionRule {
  int32_t id = 0;
  int32_t category = 0;
  MissionCondition condition = MissionCondition::DaysAttended;
  int32_t value = 1;     // the count at which it can be rewarded
  int32_t next = 0;      // the mission of the chain that follows (0: the last)
  bool first = false;    // a chain's first: every character has it from the start
  QuestReward reward;
};

struct QuestRules {
  std::vector<QuestRule> quests;  // the first is the line's first
  std::vector<MissionRule> missions;
  std::vector<QuestReward> calendar;  // day 1, 2, ...; the calendar starts over after its last day

  const QuestRule* Quest(int32_t id) const;
  const MissionRule* Mission(int32_t category, int32_t id) const;
};

struct WorldMission {
  int32_t id = 0;
  int32_t category = 0;
  int32_t count = 0;
  bool rewarded = false;
};

struct CharacterQuests {
  bool started = false;   // the line's first quest and the chains' first missions were given
  int32_t quest = 0;      // the current quest (0: the line is done)
  int32_t step = 0;       // its Type_QuestStep: 1 offered, 2 in progress, 3 to hand in
  int32_t questsRewarded = 0;
  std::vector<WorldMission> missions;
  int32_t daysAttended = 0;
  int64_t attendedDay = -1;  // the day (days since 1970, UTC) last counted
  // The experience the rewards gave (their gold goes to the character's).
  int32_t expEarned = 0;

  boost::json::value ToJson() const;
  // Throws (as the world's reading does) on a value that is not such a record.
  static CharacterQuests FromJson(const boost::json::value& v);
};

}  // namespace standins
