#pragma once
// The small world of the stand-in game server: it answers the client's
// requests on a StandInGameServer (the frame layer) as a game server would,
// with the message records the client reads.
//
//   testsupport::StandInGameServer frames;
//   standins::StandInWorld world(frames, {});     // scripts installed at once
//   world.SetLog([](const std::string& line) { ... });
//
// It keeps accounts by login id (the Id of LOGIN_AUTH), their characters and
// slots; PLAYER_LIST, PLAYER_CREATE (the server's name rules: 2 to 8 UTF-16
// units of Latin letters, digits and Hangul syllables, unique in the world),
// PLAYER_DELETE (deletion scheduled a day ahead), PLAYER_DELETE_CANCEL,
// PLAYER_ADD_SLOT, PLAYER_SELECT (answered with the character's records and
// its vitality, PLAYER_VP, then LOAD_FIELD of the character's field),
// LOAD_FIELD_OK (CREATE_OBJECT of the own character with its bag, then of the
// field's NPCs and monsters), the movement requests (accepted, the
// character's place kept, and echoed; a walk's MOVE_STOP follows when the
// character would have arrived), TUTORIAL_LOG and GAME_EXIT; the cards and
// items of StandInItems.h; quests, missions and attendance (StandInQuests.h).
// Pings are the frame layer's.
//
// Each area of the world (accounts, field, forge, battle, ...) registers its
// requests in the handler table from its own file: a member `InstallX()` that
// calls On(op, handler) for each op-code, called by Install(). A request
// without a handler is logged and left unanswered.
//
// LOGIN_AUTH is answered only for a session key that the web login issued for
// its login id (SessionKeys, under the settings' secret); another key, or none,
// is refused with NotMatchToken.
//
// State lives in memory; with a state file it is read when the world is made
// and written (atomically) after every change. A state file that exists but
// cannot be read leaves the world unstarted (LoadError; it answers nothing and
// never writes over the file); a save that fails goes to the report. Thread-
// safe: every connection's reader thread calls in under one lock.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FightScript.h"
#include "StandInArena.h"
#include "StandInModes.h"
#include "SessionKeys.h"
#include "StandInSocial.h"
#include "StandInItems.h"
#include "StandInQuests.h"
#include "net/protocol/GPosition.h"
#include "net/protocol/OperationCode.h"
#include "support/StandInGameServer.h"

struct NDArenaResult;  // net/protocol/records/StageMessages.h

namespace standins {

// A unit that stands in a field: an NPC or a monster of the master data.
struct WorldUnit {
  uint32_t entry = 0;  // NPC or monster table id
  int32_t fieldId = 0;
  float x = 0, y = 0, z = 0;
  int32_t level = 1;
};

struct WorldCharacter {
  uint32_t playerId = 0;
  int32_t job = 0;
  std::string name;
  int32_t level = 1;
  int32_t exp = 0;             // experience within the level
  int32_t fieldId = 0;
  float x = 0, y = 0, z = 0, heading = 0;
  int64_t deleteAtMs = 0;      // 0: no deletion scheduled
  int64_t lastLogoutMs = 0;    // 0: never logged out
  int32_t gold = 0;
  // Vitality (VitalityRules): the points held (a new character holds the
  // maximum), and below the maximum when the point under way began to come back.
  int32_t vp = -1;             // -1: not given yet (the maximum)
  int64_t vpSinceMs = 0;
  std::map<int32_t, int32_t> stageClears;  // stage (battle field) id -> times cleared
  CharacterItems items;                    // cards, decks, items, gold (StandInItems.cpp)
  CharacterQuests quests;                  // quest line, missions, attendance (StandInQuests.cpp)
  WorldArena arena;                        // the arena record (StandInArena.cpp)
  WorldModes modes;                        // training, raids, weekday dungeon, duels (StandInModes.cpp)
};

struct WorldAccount {
  std::string loginId;
  int32_t openedSlot = 3;
  int32_t crystal = 0;
  std::vector<int32_t> tutorialLog;
  std::vector<WorldCharacter> characters;
};

// The characters' vitality (VP), which the entries into the modes' fields
// cost. A character holds at most `max` (a new one holds it); an entry into a
// field with a cost (the Field row's VitalPowerCount: the training floors, the
// weekday dungeons, the raids and the arena) takes it less the character's
// reduction as the client reckons it (`reduce` per cent of the cost, rounded
// half to even; below 1 no reduction), and is refused with NotEnoughVp when the
// character holds less. One point comes back every `regainSeconds` of the
// wall clock up to the maximum, offline too; each change is told by
// UPDATE_OBJECT (the avatar's Vp, while it stands in a field) and PLAYER_VP
// (the points and the seconds to the next one, 0 at the maximum).
struct VitalityRules {
  int32_t max = 80;
  double regainSeconds = 30;
  int32_t reduce = 0;                  // the characters' VPReduce
  std::map<int32_t, int32_t> costs;    // field -> VitalPowerCount
  // What an entry into `field` costs a character (0 for a field without a cost).
  int32_t Cost(int32_t field) const;
};

// The combat strength the world gives a character (its attack, defence and
// combat power in the player data): from its level and what it wears.
//   attack  = 10 x level + for each worn weapon 20 x rarity + 5 x its reinforcement level
//   defence =  5 x level + for every other worn item 8 x rarity + 2 x its reinforcement level
// A magician's attack is magic (MagicAp), every other class's physical
// (PhysicAp); the defence is physical (PhysicDp) and half of it magic
// (MagicDp, rounded down); no character has soul attack or defence. The combat
// power is the attack and the defence the client shows added:
// PhysicAp + MagicAp + PhysicDp + MagicDp.
struct CombatStrength {
  int32_t physicAp = 0, magicAp = 0, soulAp = 0;
  int32_t physicDp = 0, magicDp = 0, soulDp = 0;
  int32_t combatPoint = 0;
  // The attack and the defence as the client shows its own (a soul point
  // counts twice): another player's information carries them so.
  int32_t Attack() const { return physicAp + magicAp + 2 * soulAp; }
  int32_t Defence() const { return physicDp + magicDp + 2 * soulDp; }
  bool operator==(const CombatStrength&) const = default;
};
CombatStrength StrengthOf(const WorldCharacter& c, const ItemRules& rules);

struct WorldSettings {
  std::string stateFile;        // "" keeps the state in memory only
  std::string sessionSecret;    // the web login's (SessionKeys); "" accepts no LOGIN_AUTH
  int32_t startFieldId = 1;     // where new characters begin
  float startX = 0, startY = 0, startZ = 0;
  int32_t openedSlots = 3;      // slots of a new account
  int32_t startCrystal = 0;     // crystals of a new account
  int32_t maxSlots = 6;         // PLAYER_ADD_SLOT opens up to this many
  std::vector<WorldUnit> npcs;
  std::vector<WorldUnit> monsters;
  std::vector<FightScript> fights;  // the stages' fights, by their battle field
  double battleTickSeconds = 0.05;  // how often the world's clock runs (battles, walks' ends)
  float walkSpeed = 5.0f;           // metres a second of a walk (the characters' run speed)
  // The experience each level needs to reach the next, from level 1 (the
  // master data's Player_LevelEXP); a character stays at the last level listed.
  std::vector<int32_t> levelExp;
  SocialContent social;             // the second player, rankings, rank table, prices (StandInSocial.h)
  ItemRules items;                  // the item and card kinds, prices, boxes, shops, start content
  QuestRules quests;                // the quest line, the missions, the attendance calendar
  ArenaRules arena;                 // the arena's field, entries, scores and challenger
  ModesRules modes;                 // the training floors, raids, weekday dungeons, duels, ranking rewards
  VitalityRules vitality;           // the characters' VP: its maximum, regain and the fields' costs
};

class StandInWorld {
 public:
  StandInWorld(testsupport::StandInGameServer& server, WorldSettings settings);
  // Stops the battles' clock. The clock writes to the server, whose reader
  // threads call into the world: stop the clock, then destroy the server,
  // then the world (the destructor stops the clock too).
  ~StandInWorld();
  void StopClock();
  StandInWorld(const StandInWorld&) = delete;
  StandInWorld& operator=(const StandInWorld&) = delete;

  // One line per request handled ("PLAYER_CREATE 'Hero' -> PLAYER_CREATE 0");
  // called on the connection's reader thread.
  void SetLog(std::function<void(const std::string&)> log);

  // Failures the world meets, whatever the log: a state file it cannot write.
  // Called on the connection's reader thread.
  void SetReport(std::function<void(const std::string&)> report);

  // The state file exists and could not be read ("<file>: <reason>"): the world
  // did not start and leaves the file as it is.
  const std::string& LoadError() const { return m_loadError; }
  // The last save's failure ("" after a save that worked).
  std::string SaveError() const;

  std::optional<WorldAccount> Account(const std::string& loginId) const;
  // The characters' names and places, for tests.
  std::vector<WorldCharacter> Characters(const std::string& loginId) const;

  // The account `loginId` as a state file holds it (nullopt when the file has
  // none; with `error` set when the file does not read): what another process
  // (the web login) learns of the world.
  static std::optional<WorldAccount> ReadAccount(const std::string& stateFile, const std::string& loginId,
                                                 std::string* error);

  // The social area's state (mail, friends, guilds, ...), for tests.
  SocialState Social() const;

  // Writes the state file now (true without one).
  bool Save(std::string* error) const;

  // The name rule of the server: the return code of a creation with this
  // name (0 when the name may be used).
  int16_t CheckName(const std::string& name) const;

 private:
  using Replies = std::vector<testsupport::ServerReply>;
  // A stage fought by one connection (StandInBattle.cpp).
  struct BattleMonster {
    uint64_t id = 0;  // a monster's, or the duelist's player object
    const FightMonster* script = nullptr;
    int32_t hp = 0;
    double nextAttack = 0;
  };
  struct BattleAura {
    uint64_t target = 0;
    int32_t aura = 0, spell = 0;
    double until = 0;
  };
  struct Battle {
    enum class Step { Entered, Loading, Loaded, Prelude, Playing, Fallen, Over };
    // What the fight is fought for: its result's message and what the result changes.
    enum class Kind { Stage, Arena, Train, Raid, Weekday, Duel };
    const FightScript* fight = nullptr;
    Step step = Step::Entered;
    Kind kind = Kind::Stage;
    size_t wave = 0;  // the fight script's phase under way
    uint64_t avatar = 0;
    int32_t hp = 0, mp = 0;
    std::vector<uint32_t> hand;
    size_t drawn = 0;              // cards of the deck dealt so far
    std::optional<uint32_t> used;  // a card used, waiting for its CARD_USE_CONTROL
    uint64_t target = 0;           // the player's target (the last one a card hit)
    std::vector<BattleMonster> monsters;
    std::vector<BattleAura> auras;
    double clock = 0, nextDeal = 0, nextMp = 0;
    std::chrono::steady_clock::time_point last;
    std::chrono::steady_clock::time_point preludeEnds;  // the fight's prelude state gives way then
    int32_t afterPrelude = 0;         // the state that follows the prelude (a wave's after its title)
    bool spawnAfterPrelude = false;   // the wave `wave` comes with it
    // The open-field place the character left, restored on the way back.
    float x = 0, y = 0, z = 0, heading = 0;
  };
  struct Session {
    std::string loginId;
    uint32_t playerId = 0;  // selected character
    bool inField = false;
    std::optional<Battle> battle;
    // A walk under way: where it ends and when (the world's clock sends its MOVE_STOP).
    std::optional<GPosition> walkTo;
    std::chrono::steady_clock::time_point walkEnds;
    bool arenaPrepared = false;  // an arena opponent was found: the start may follow
    bool duelOffered = false;    // the second player challenged this character: its accept may follow
    // An accepted duel: its field loads once the entrance has counted down.
    std::optional<std::chrono::steady_clock::time_point> duelStarts;
    bool drop = false;           // the world's clock drops this connection
  };
  // A request's handler: called under the world's lock with the connection's session.
  using Handler = std::function<Replies(Session&, const testsupport::ServerFrame&)>;
  struct Entry {
    Handler handle;
    bool needsAccount = true;  // refused with InvalidAccountPlayer before a login
  };

  // Each area of the world registers its requests here, from its own file.
  void On(OperationCode op, Handler handler, bool needsAccount = true);
  void InstallAccounts();  // login, characters, tutorial log, exit
  void InstallField();     // loading a field, movement
  void InstallItems();     // cards and decks, bag, storage, equipment, forge, shops, boxes (StandInItems.cpp)
  void InstallBattle();    // stage entry, the fight, its result and the way back (StandInBattle.cpp)
  void InstallSocial();    // mail, friends, guild, chat, party, rankings, military rank (StandInSocial.cpp)
  void InstallArena();     // the arena's record, opponent and fight (StandInArena.cpp)
  void InstallModes();     // training, raids, weekday dungeon, duels, rewards (StandInModes.cpp); after the battle's
  void InstallQuests();    // quests, missions, attendance (StandInQuests.cpp); after the areas it adds to
  void Install(testsupport::StandInGameServer& server);
  Replies Handle(const testsupport::ServerFrame& f);
  Replies OnLogin(Session& s, const testsupport::ServerFrame& f);
  Replies OnPlayerList(Session& s);
  Replies OnPlayerCreate(Session& s, const testsupport::ServerFrame& f);
  Replies OnPlayerDelete(Session& s, const testsupport::ServerFrame& f, bool cancel);
  Replies OnAddSlot(Session& s);
  Replies OnPlayerSelect(Session& s, const testsupport::ServerFrame& f);
  Replies OnLoadField(Session& s, const testsupport::ServerFrame& f);
  Replies OnLoadFieldOK(Session& s);
  Replies OnMove(Session& s, const testsupport::ServerFrame& f);
  Replies OnTutorialLog(Session& s, const testsupport::ServerFrame& f);
  Replies OnGameExit(Session& s);

  // The character's cards, bag and storage sizes, sent on its selection (the
  // class's start content given at the first); its items as CREATE_OBJECT entries.
  Replies ItemsOnSelect(WorldCharacter& c, int32_t crystal);
  // Puts a reward's items into the character's bag as the item requests do,
  // their CREATE_OBJECT / UPDATE_OBJECT into `out` (null: they come with the
  // character's own object at the field's load); false, and nothing given,
  // when they do not all fit.
  bool GiveItems(WorldCharacter& c, int32_t crystal, const std::vector<RewardItem>& items, Replies* out);
  static std::string ItemObjects(const WorldCharacter& c);

  Replies OnEntryReady(Session& s, const testsupport::ServerFrame& f);
  Replies OnEntryStart(Session& s);
  // The battle's field loaded (the session's battle made, not yet entered).
  Replies EnterBattle(Session& s);
  // The arena record's change by a fight, as its result tells it.
  NDArenaResult ArenaResult(WorldCharacter& c, bool won);
  Replies OnEntryCancel(Session& s);
  Replies BattleObjects(Session& s);
  Replies OnDeckChoice(Session& s);
  Replies OnCardUse(Session& s, const testsupport::ServerFrame& f);
  Replies OnCardUseControl(Session& s, const testsupport::ServerFrame& f);
  Replies OnGiveUp(Session& s);
  Replies OnLeaveBattle(Session& s);
  Replies Deal(Battle& b, size_t count);
  // The monsters of the fight script's wave `wave`, as CREATE_OBJECT (none: no message).
  Replies SpawnWave(Session& s, size_t wave);
  // A monster fell: the next wave when the current one has fallen, else the won fight's end.
  Replies AfterFall(Session& s);
  Replies Finish(Session& s, bool won);
  // The end of a fight of a mode (StandInModes.cpp): its result's message and record.
  Replies FinishMode(Session& s, WorldCharacter& c, bool won);
  // Experience for a character, level by level (a character at the last level
  // of the table keeps gaining within it); true when it rose a level.
  bool GainExp(WorldCharacter& c, int32_t exp);
  // Vitality (VitalityRules): the points that came back by `nowMs` (true
  // when some did); the messages that tell the character's points (its
  // avatar's Vp only while `inField`).
  bool Regain(WorldCharacter& c, int64_t nowMs) const;
  Replies VitalityNews(const WorldCharacter& c, bool inField, int64_t nowMs) const;
  // Takes what an entry into `field` costs, its news into `out`; false (and
  // nothing taken) when the character holds less.
  bool SpendVitality(Session& s, WorldCharacter& c, int32_t field, Replies& out);
  // Gives back `points` (a vitality potion's), up to the maximum: their news.
  Replies GiveVitality(Session& s, WorldCharacter& c, int32_t points);
  // The battle kind a fight in the field is (the modes' fields; else a stage).
  Battle::Kind KindOf(int32_t fieldId) const;
  Replies Advance(Session& s, double seconds);
  void TickLoop();
  int32_t ClearScore(int32_t stageField) const;  // the stars a clear of the stage gives

  WorldAccount* AccountOf(const Session& s);
  WorldCharacter* Selected(Session& s);
  std::string FieldObjects(int32_t fieldId) const;
  void Changed();
  bool SaveLocked(std::string* error) const;
  bool Load(std::string* error);
  static bool ParseState(const std::string& text, std::map<std::string, WorldAccount>& accounts,
                         uint32_t& nextPlayerId, std::string* error, SocialState* social = nullptr);
  void Log(const std::string& line) const;

  WorldSettings m_settings;
  mutable std::mutex m_mutex;
  std::map<std::string, WorldAccount> m_accounts;
  std::map<int, Session> m_sessions;  // by connection index
  std::map<OperationCode, Entry> m_handlers;
  SocialState m_social;
  testsupport::StandInGameServer* m_server = nullptr;
  std::thread m_ticker;
  std::condition_variable m_tickWait;
  bool m_stopping = false;
  uint32_t m_nextPlayerId = 1001;
  std::string m_loadError;
  std::string m_saveError;
  SessionKeys m_keys;
  std::function<void(const std::string&)> m_log;
  std::function<void(const std::string&)> m_report;
};

}  // namespace standins
