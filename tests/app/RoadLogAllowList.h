#pragma once
// The warnings and errors of the client's log that a road may show: the
// Parts' own warnings for states the sample world meets by design, and, for a
// row of a fault table only, the warnings its fault provokes on purpose. Any
// other warning or error fails the road test that logged it (RoadFixture.h):
// a missing text, row, template, clip or signal of the sample content, or a
// fault of the client behind a warning.
//
// An entry matches a logged line that begins with its text.

#include <string>
#include <string_view>

namespace roadlog {

struct Allowed {
  const char* start;   // the line begins with it
  const char* reason;  // why a road may log it
};

// Every road.
inline constexpr Allowed kEveryRoad[] = {
    {"Start HolyStone_Cashing : ",
     "the item store's holy-stone cache logs its start at warning level, by its design, each time the store is made"},
    {"End HolyStone_Cashing : ", "the same cache's end, with the seconds it took"},
    {"SetCurrentField DBC_Field find fail. 0",
     "a character list empties the account's character data, whose current field becomes 0, a field without a row"},
    {"SetCurrentField fail. field id is equal. 0",
     "the same on a character list that finds the current field 0 already (a list after a login)"},
    {"[CarvingLevelUp]SelectStone 0",
     "the carving window's stone list asks the level-up price on every refresh, also before a stone is chosen"},
    {"CARD_USE refused: WrongRequest",
     "a card played as a fight ends (the play-cards step's last card) reaches the server after the end, which refuses "
     "it; the card comes back to the hand, and the handler logs the refusal"},
    {"No parmams.... don't call me",
     "the front flash window is shown with a show callback, and the window manager shows its part with no "
     "parameters before the callback starts the flash"},
};

// A road's own, by the road's name as its test names it: what the road does
// on purpose to the client logs these on every run of it and of its rows.
struct RoadAllowed {
  const char* road;
  const char* start;
  const char* reason;
};

inline constexpr RoadAllowed kRoads[] = {
    {"modes", "Malformed packet. Length:4",
     "the road asks the stand-in in the chat to drop the connection with a frame that does not read, which the "
     "network logs"},
    {"modes", "Hide is OnStatusChanged! SendOpCode:None StatusCode:ExceptionOnReceive",
     "the same connection's end, logged where the wait indicator hears of it"},
    {"cards", "Malformed packet. Length:4",
     "the road, as the modes road, has the stand-in drop the connection beside a keeper"},
    {"cards", "Hide is OnStatusChanged! SendOpCode:None StatusCode:ExceptionOnReceive",
     "the same connection's end, logged where the wait indicator hears of it"},
    {"windows", "show already waitpacketui.! Old OpCode[NPC_SHOP_INFO] NewOpCode:[STAGE_MODE_ARENA]",
     "back from the arena's bout the field asks the NPC shops' goods as it loads, and the arena's window opened on "
     "it asks its own before that answer came (a slow answer): the wait indicator passes to the second request and "
     "logs it"},
    {"day", "show already waitpacketui.! Old OpCode[MAIL_MARK_READ] NewOpCode:[MAIL_TAKE_ITEM]",
     "the town road leaves Mira's reply untaken, so a day played after towns finds more than one letter: in the "
     "take-all each deletion's answer refreshes the tab as a first open, which read-marks the next letter, and then "
     "calls the next take; the wait indicator passes from the read mark to the take and logs it (nothing is lost: "
     "the read mark's answer comes all the same)"},
    {"modes", "show already waitpacketui.! Old OpCode[NPC_SHOP_INFO] NewOpCode:[",
     "the field asks the NPC shops' goods as it loads, and the arena's or the raid's window opened on it asks its "
     "own before that answer came: the wait indicator passes to the second request and logs it"},
};

// A row of a fault table, by its name as its table names it ("*": every row),
// and a warning its fault provokes.
struct RowAllowed {
  const char* row;
  const char* start;
  const char* reason;
};

inline constexpr const char* kLost =
    "an answer that never comes ends in the wait indicator's time-out, which logs it; the fault tables shorten that "
    "time-out to a second (the road runner plays its last 0.75 s at the wall clock's pace, so that an answer late "
    "on a loaded machine still comes in time)";
inline constexpr const char* kLink = "the connection's end is logged where the wait indicator hears of it";
inline constexpr const char* kPatch = "the patch step logs the failed download and its prompt";
inline constexpr const char* kData = "the master data's load logs why it failed and its prompt";

inline constexpr RowAllowed kFaultRows[] = {
    // Requests that the server leaves unanswered.
    {"*", "WaitProtocol time-out: no answer to ", kLost},
    {"LEAVE_BATTLE_FIELD never answered", "[BattleResult] the leave of the battle field did not go through: TimedOut",
     "the result screen logs the leave it keeps offering"},
    {"a reinforcement's answer that never comes", "the reinforcement's answer did not come: the page starts over",
     "the reinforcement page logs its start over"},
    {"a take-all's first take that is never answered", "[Mail] no answer for ",
     "the mailbox's take-all logs the take it gives up on"},
    // Refusals whose handlers log them.
    {"LEAVE_BATTLE_FIELD refused", "LEAVE_BATTLE_FIELD refused: WrongRequest", "the leave's handler logs a refusal"},
    {"LEAVE_BATTLE_FIELD refused", "[BattleResult] the leave of the battle field did not go through: WrongRequest",
     "the result screen logs the leave it keeps offering"},
    {"QUEST_REWARD refused", "Quest Update Packet is Null", "the quest manager logs a reward answer it refuses"},
    {"REWARD_TRAIN_RISE refused", "GRankMgr - RecvRewardResult : Wrong Error Code Received",
     "the rank manager logs a reward answer with a code it does not take"},
    {"REWARD_RAID_RISE refused", "GRankMgr - RecvRewardResult : Wrong Error Code Received",
     "the rank manager logs a reward answer with a code it does not take"},
    {"STAGE_RAID_INFO refused", "resCode : ", "the raid menu's handler logs the refusal's code"},
    {"MISSION_LIST refused", "Recv Failed. Error : ", "the mission list's handler logs a refusal"},
    {"NPC_SHOP_INFO refused", "NDNpcShopInfo data is Null", "the NPC shop's handler logs a refusal, which carries no goods"},
    {"MSN_LIST refused", "[MSN]NetworkData is null", "the messenger's handler logs a refusal, which carries no list"},
    {"MSN_READY_TO_ACCEPT refused", "[MSN]NetworkData is null", "the messenger's handler logs a refusal"},
    {"MSN_SUGGEST refused", "[MSN]NetworkData is null", "the messenger's handler logs a refusal"},
    // Answers that cannot be read, or that miss their fields.
    {"a box's answer with its fields missing", "ITEM_RANDOMBOX answer without its List of items", "its handler logs it"},
    {"a purchase's answer with its fields missing", "SHOP_BUY answer names no goods", "its handler logs it"},
    {"an attachment's answer with its fields missing", "MAIL_TAKE_ITEM answer names no mail", "its handler logs it"},
    {"an enchantment's answer with its fields missing", "CARD_UPGRADE answer does not say what became of card ",
     "its handler logs it before it asks the cards and the bag again"},
    {"GAME_RESULT without a body", "[BattleResult] Initialize Error!", "the result screen logs a result it cannot read"},
    // Phase steps to states the cave's graph lacks: the graph starts over at
    // its start, the hand plays on, and the server refuses what it does not
    // expect in its own state.
    {"PHASE_START_SEQUENCE to an unknown state", "PHASE_START_SEQUENCE: the phase graph GoblinCave ",
     "the phase handler logs a state the graph lacks and where it begins"},
    {"PHASE_START_SEQUENCE to an unknown state", "[BattleResult] Initialize Error!",
     "the result that follows the broken steps is one the screen cannot read"},
    {"PHASE_START_SEQUENCE to an unknown state without a result", "PHASE_START_SEQUENCE: the phase graph GoblinCave ",
     "the phase handler logs a state the graph lacks and where it begins"},
    {"both PHASE_START_SEQUENCE steps to unknown states", "PHASE_START_SEQUENCE: the phase graph GoblinCave ",
     "the phase handler logs a state the graph lacks and where it begins"},
    {"damage values out of range and hits on the fallen", "Damage of ",
     "the damage handler logs a value no server means, which it does not show"},
    {"damage values out of range and hits on the fallen", "HP ", "the unit logs an HP it keeps within its bounds"},
    // Connections that end.
    {"a silent server", "No answer from the server for ", "the client logs the silence it takes for a lost connection"},
    {"a silent server", "Hide is OnStatusChanged! SendOpCode:None StatusCode:ExceptionOnReceive", kLink},
    {"connection reset mid-battle", "Hide is OnStatusChanged! SendOpCode:None StatusCode:DisconnectByServer", kLink},
    {"a connection reset mid take-all", "Hide is OnStatusChanged! SendOpCode:None StatusCode:DisconnectByServer",
     kLink},
    {"a connection reset mid take-all", "Hide is OnStatusChanged! SendOpCode:MAIL_DELETE StatusCode:DisconnectByServer",
     "the reset can come while the taken letter's deletion is owed, which the wait indicator then shows"},
    {"a connection reset mid take-all", "show already waitpacketui.! Old OpCode[MAIL_MARK_READ] NewOpCode:[MAIL_TAKE_ITEM]",
     "the take-all's request takes over the wait indicator of the letter's read mark, which logs it"},
    {"a connection reset mid take-all", "[Mail] no answer for ",
     "a take request the reset cut is never answered: on a slow run the take-all gives up before the alert"},
    {"game server reset after the login", "Hide is OnStatusChanged! SendOpCode:None StatusCode:DisconnectByServer",
     kLink},
    {"game server refused", "Hide is OnStatusChanged! SendOpCode:None StatusCode:ExceptionOnConnect", kLink},
    {"game server refused", "connect ", "the connection's attempt logs its refusal"},
    {"game server malformed reply", "Handler_LoginResult : Parsing NDLogin of LOGIN_RESULT failed",
     "the login handler logs an answer it cannot read"},
    {"web login refused", "소켓 에러 Code: ", "the web login logs its failed exchange"},
    {"web login reset mid-reply", "소켓 에러 Code: ", "the web login logs its failed exchange"},
    {"web login time-out", "소켓 에러 Code: ", "the web login logs its failed exchange"},
    {"web login malformed reply", "Protocol [login] reply is not a record", "the web login logs an answer it cannot read"},
    // The patch server's faults and a full disk.
    {"server refused", "http://", kPatch},
    {"server refused", "Patch is a server error.", kPatch},
    {"reset mid-reply", "http://", kPatch},
    {"reset mid-reply", "Patch is a server error.", kPatch},
    {"time-out", "http://", kPatch},
    {"time-out", "Patch is a server error.", kPatch},
    {"malformed reply", "http://", kPatch},
    {"malformed reply", "Patch is a server error.", kPatch},
    {"bundle of the wrong hash", "Failed downloading bundle ", kPatch},
    {"bundle of the wrong hash", "Patch is a server error.", kPatch},
    {"bundle of the wrong size", "Failed downloading bundle ", kPatch},
    {"bundle of the wrong size", "Patch is a server error.", kPatch},
    {"corrupted bundle", "Failed downloading bundle table.pack", kPatch},
    {"corrupted bundle", "GPrefabTool.GetPrefab fail. Table/Table", kData},
    {"corrupted bundle", "LoadError : pack = table.pack prefab = Assets/ResourceData/Table/Table.prefab", kData},
    {"corrupted bundle", "No master-data database: the template Table/Table is missing.", kData},
    {"corrupted bundle", "The game data could not be loaded.", kData},
    {"full disk", "Could not write the file: ", kData},
    {"full disk", "Failed to open database at the working path:", kData},
    {"full disk", "First. open database.", kData},
    {"full disk", "The game data could not be loaded.", kData},
};

inline bool Begins(std::string_view line, std::string_view start) {
  return !start.empty() && line.substr(0, start.size()) == start;
}

// Whether a road may log the line: by every road, by the road `road`, or by
// the fault row `row`.
inline bool IsAllowed(std::string_view line, std::string_view row, std::string_view road = {}) {
  for (const Allowed& a : kEveryRoad)
    if (Begins(line, a.start)) return true;
  for (const RoadAllowed& a : kRoads)
    if (road == a.road && Begins(line, a.start)) return true;
  if (row.empty()) return false;
  for (const RowAllowed& a : kFaultRows) {
    const std::string_view name = a.row;
    const bool matches = name == "*" || row == name;
    if (matches && Begins(line, a.start)) return true;
  }
  return false;
}

}  // namespace roadlog
