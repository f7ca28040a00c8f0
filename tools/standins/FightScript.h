#pragma once
// A stage's fight as the stand-in game server plays it: one text file per
// stage (data/Fights/*.fight), one statement per line, "#" to the end of a
// line is a comment. Times are in seconds, places in metres of the field.
//
//   stage 2101                 the battle field of the stage (a Field row of FieldType 2): the
//                              field a STAGE_ENTRY_READY names and the LOAD_FIELD of the start
//   start X Y Z [HEADING]      where the avatar stands in the battle field
//   phase ID                   the phase graph's state the fight begins in (PHASE_START_SEQUENCE)
//   wave ID [title STATE for SECONDS]
//                              a later phase: once every monster before it has fallen, the phase
//                              graph moves on to the state ID and the monsters listed after it come;
//                              with a title, the graph plays the state STATE first for a while (the
//                              phase's title), and the wave comes after it
//   prelude ID for SECONDS     a state the stage plays first for a while (a dialogue): no card is
//                              dealt and no monster attacks until the fight's phase begins
//   avatar hp N                the avatar's HP in this fight
//   mp START max MAX regen N every SECONDS
//   hand FIRST max MAX deal SECONDS
//                              FIRST cards in the first hand, at most MAX held, one more
//                              dealt every SECONDS while the deck lasts
//   card ID cost MP spell SPELL damage N [aura AURA for SECONDS]
//                              what a card does: its MP cost, the spell cast, the damage
//                              to its target, an aura left on the target for a while
//   deck ID ID ...             the deck in draw order (every ID has a card line)
//   monster ENTRY X Y Z hp N [level L] attack N spell SPELL every SECONDS
//                              a monster of the fight, attacking the avatar on its own clock
//   duelist X Y Z hp N [level L] attack N spell SPELL every SECONDS
//                              the opponent player: in a duel the world's second player,
//                              in an arena bout the arena's challenger
//   limit SECONDS              the time the fight has: when it runs out with an enemy standing,
//                              the fight is lost (a defence that did not hold)
//   reward gold N exp N stars N
//
// A fight is won when every monster (and duelist) of its last wave has
// fallen, lost when the avatar falls and the player gives up, or when its
// time limit runs out.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standins {

struct FightCard {
  uint32_t id = 0;
  int32_t cost = 0;
  int32_t spell = 0;
  int32_t damage = 0;
  int32_t aura = 0;         // 0: none
  double auraSeconds = 0;
};

struct FightMonster {
  uint32_t entry = 0;
  float x = 0, y = 0, z = 0;
  int32_t hp = 1;
  int32_t level = 1;
  int32_t attack = 0;
  int32_t spell = 0;
  double every = 1;
  size_t wave = 0;        // the phase it comes with (0: the first)
  bool duelist = false;   // the opponent player (a duel's, an arena bout's), not a monster of the master data
};

// A later phase of a fight.
struct FightWave {
  int32_t state = 0;
  int32_t title = 0;  // 0: none
  double titleSeconds = 0;
};

struct FightScript {
  std::string file;  // where it was read from, for messages
  int32_t stageField = 0;
  float startX = 0, startY = 0, startZ = 0, startHeading = 0;
  int32_t phase = 0;
  int32_t prelude = 0;  // 0: none
  double preludeSeconds = 0;
  std::vector<FightWave> waves;  // the later phases, in order
  double limitSeconds = 0;     // 0: no time limit
  int32_t avatarHp = 100;
  int32_t mpStart = 0, mpMax = 100, mpRegen = 0;
  double mpEvery = 1;
  int32_t firstHand = 0, maxHand = 5;
  double dealEvery = 1;
  std::vector<FightCard> cards;
  std::vector<uint32_t> deck;
  std::vector<FightMonster> monsters;
  int32_t gold = 0, exp = 0, stars = 0;

  const FightCard* Card(uint32_t id) const;

  // The script of a text; nullopt with "line N: reason" in `error` when it
  // does not read or does not hold together (no stage, a deck card without
  // its card line, no monster, a wave without its monsters, a hand larger
  // than its maximum).
  static std::optional<FightScript> Parse(const std::string& text, std::string& error);
  // Every *.fight file of a folder, in name order; false with the file and
  // the reason at the first one that does not read.
  static bool LoadFolder(const std::string& folder, std::vector<FightScript>& out, std::string& error);
};

}  // namespace standins
