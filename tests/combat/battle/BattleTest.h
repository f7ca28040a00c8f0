#pragma once
// Fixture of the battle tests: the world's units and models, spell, monster
// and field rows of the tests' own, and the telegraph, ring and decal
// templates under "Effects/".
//
// Spells (SpellGuide): 600 circle R 3 cast 2 s, 601 semicircle R 2, 602 square
// 2 x 4, 603 rush R 1.5 over 10, 604 target circle R 1, 605 a following target
// circle (no telegraph), 606 none.
// Monsters: 2904 an elite goblin (it telegraphs), 2002 the normal goblin,
// 2001 the golem (a raid boss). Fields: 9101 plain, 9102 escort, 9103 defence.
// Telegraph templates carry their marking component with the inner part as
// their child "Cast"; the ring carries a scale tween.

#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "support/WorldFixture.h"

class GMonster;
class GOtherPlayer;

namespace battletest {

class BattleTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // More master-data rows of a fixture of its own, run after the ones above.
  virtual std::string ExtraRows() const { return {}; }

  GMonster* MakeMonster(uint32_t serial, int32_t tableId = 2904, const engine::Vector3& pos = {});
  GOtherPlayer* MakePlayer(uint64_t objectId, const engine::Vector3& pos = {});
  // The outline calls of the units' models since the last call ("<model>.EnableOutline 1").
  static std::vector<std::string> TakeOutlines();
};

}  // namespace battletest
