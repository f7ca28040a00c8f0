#pragma once
// Fixture of the battle-control tests: a combat field (an instant mode that
// counts as one), the local avatar at the origin (faction 1), the touch
// control of a battle field, the window manager with the title window, battle
// control from its template, and the client connected to the stand-in game
// server on the main thread, which catches the guides' answers.
//
// Spells (BattleControl, default, time ms, range, targets, move distance):
//   700 enemy  CurrentTarget 1000 8 1      701 enemy  RandomTarget 1000 8 3
//   702 multiple-enemy RandomTarget 1000 8 3   703 multiple-enemy 1000 8 1
//   704 ally   Self 1000 8 1               705 ally   Self 1000 8 2
//   706 summon RandomSummon 1000 8 1       707 summon RandomSummon 1000 8 2
//   710-716 ground with the defaults 0 to 6, 1000 8 1 move 5
//   720 ground SelfPosition 1000 8 2       730 flick 1000 8
//   740 hold 2000                          750 self cast, 751 none, 752 type 9
//   760 enemy RandomTarget, 761 ally FrontDirection, 762 summon Self
// Titles: "<Type>" for the single texts, "<Type> {0}" for those with a count.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "core/GSeams.h"
#include "engine/Math.h"
#include "support/LocalAvatar.h"
#include "support/StandInGameServer.h"

enum class eModeType : int32_t;

class GBattleControl;
class GBattleControlHUD;
class GMinion;
class GUnit;
namespace engine {
class GameObject;
}

namespace battletest {

// One CARD_USE_CONTROL as the server read it.
struct Answer {
  std::optional<std::vector<uint64_t>> TargetList;
  uint64_t TargetId = 0;
  std::optional<engine::Vector4> Pos;  // X, Y, Z, Heading
};

class BattleControlTest : public BattleTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string ExtraRows() const override;

  // Changes into the mode (an instant combat field or plain instant mode) and
  // waits for the change to finish.
  bool EnterMode(eModeType mode, bool combatField = true);
  // Starts the choice of the spell row, as the card hand does on the server's yes.
  void Use(int32_t spellId);
  // The scene object a tap on the unit picks (its model).
  static engine::GameObject* PickOf(GUnit* unit);
  GMinion* MakeMinion(const engine::Vector3& pos);
  // The next `count` answers the server receives; empty when they do not come.
  std::vector<Answer> Answers(size_t count);
  // A frame on, the server, once it holds all the client wrote, has no
  // CARD_USE_CONTROL beyond those taken and no hold's end
  // (CARD_USE_CONTROL_UP; no caller has a hold end its charge): an answer put
  // off to the next frame is in too.
  bool NoMoreAnswers();
  // The same once the clock of the spell's control (its control time) and a
  // frame more have been stepped from now: a guide that would still answer
  // when that clock runs out has done so.
  bool NoMoreAnswers(int32_t spellId);
  size_t Count(int16_t opCode) const;
  // The title's text.
  std::string Title() const;
  // The title part of the battle control window, when the window is made.
  GBattleControlHUD* Hud() const;

  testsupport::LocalAvatar me{77};
  testsupport::StandInGameServer server;
  GBattleControl* control = nullptr;
  size_t m_taken = 0;
};

}  // namespace battletest
